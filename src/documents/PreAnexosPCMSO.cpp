/*
 * Reads the client's chosen PDF files and turns them into numbered page pictures in two passes.
 * The first pass opens and checks each file, and a missing or overlong one ends the call with a
 * refusal and no pages. The second pass draws the opened files in the same order, numbering their
 * pages on from one file to the next. A file that cannot be read or drawn costs only a notice.
 */
#include "documents/PreAnexosPCMSO.h"

#include "documents/Conteudos.h"
#include "platform/common/Error.h"
#include "platform/pdf/PdfDocument.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace PreAnexosPCMSO {

namespace {

const QString kErroProcessar = QStringLiteral("Erro ao processar arquivos do pré-anexos");

} // namespace

Resultado prepara(Connection& c, int idCliente, const zk::Progresso& progresso, int dpi, const QString& tipo)
{
    // Declared before the first return, so it is destroyed on each way out, refusals included.
    zk::FimDoProgresso fim(progresso);
    progresso.mostra(QStringLiteral("Processando os pre-anexos..."));
    Resultado r;
    QVector<PreAnexos::Vaga> escolhidos;
    for (const PreAnexos::Vaga& v : PreAnexos::carrega(c, idCliente, tipo))
        if (v.sel && !v.arquivo.isEmpty())
            escolhidos.append(v);

    // Every file is checked before any page is drawn: a print that stops
    // has spent nothing on pictures.
    std::vector<std::optional<zk::pdf::Document>> lidos;
    for (const PreAnexos::Vaga& v : escolhidos) {
        r.selecionado = true;
        const QString caminho = PreAnexos::caminho(v);
        if (!QFileInfo(caminho).isFile()) {
            r.recusa = QStringLiteral("O arquivo pdf em Pre-Anexos, abaixo, não foi encontrado.\nArquivo: ") + v.arquivo
                + QStringLiteral("\nPasta: ") + v.pasta;
            return r;
        }
        try {
            zk::pdf::Document d = zk::pdf::Document::open(caminho);
            // The limit holds for each file by itself: 100 pages pass, 101 refuse the print.
            if (d.pageCount() > kLimitePaginas) {
                r.recusa = QStringLiteral("O arquivo selecionado: %1, ultrapassa o limite de %2 páginas.")
                               .arg(v.arquivo)
                               .arg(kLimitePaginas);
                return r;
            }
            lidos.push_back(std::move(d));
        } catch (const zk::Error&) {
            r.avisos.append(kErroProcessar);
            // An empty entry marks the unreadable file, and both loops below step over it.
            lidos.emplace_back();
        }
    }

    int total = 0;
    for (const auto& d : lidos)
        total += d ? d->pageCount() : 0;
    int item = 0;
    for (const auto& d : lidos) {
        if (!d)
            continue;
        // A file that fails half-way gives none of its pages.
        QVector<Pagina> doArquivo;
        try {
            for (int p = 0; p < d->pageCount(); ++p) {
                doArquivo.append(Pagina { item + p + 1, d->renderPage(p, dpi) });
                // With files of 3 and 2 pages, the first page of the second file is item 4 and
                // shows 80 percent.
                progresso.avanca(total ? (item + p + 1) * 100 / total : 100);
            }
        } catch (const zk::Error&) {
            r.avisos.append(kErroProcessar);
            continue;
        }
        // Advanced only after the whole file is drawn, so a failed file leaves no gap in the
        // numbers.
        item += int(doArquivo.size());
        r.paginas += doArquivo;
    }
    return r;
}

} // namespace PreAnexosPCMSO
