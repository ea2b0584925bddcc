/*
 * Holds separate steps of a PCMSO print, each called on its own by the assistant. Some only return
 * a question or a refusal as text, while others store a choice in the database. verificaPartes
 * collects its refusals instead of stopping at the first, so the operator can see them together.
 */
#include "documents/ImpressaoPCMSO.h"

#include "core/ISO_8859.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace ImpressaoPCMSO {

namespace Sql = zk::data::Sql;

std::optional<QString> perguntaDatasRelatorio(
    const QDate& inicio, const QDate& fim, const QDate& filtroInicio, const QDate& filtroFim)
{
    // Both ends must match: a filter with the same start but an end one day later still raises the
    // question.
    if (inicio == filtroInicio && fim == filtroFim)
        return std::nullopt;
    const auto d = [](const QDate& x) { return x.toString(QStringLiteral("dd/MM/yyyy")); };
    const QString linha = QStringLiteral("---------------\n");
    return ISO_8859::ConvStr(QStringLiteral("As datas do período do PCMSO\ndiferem das datas inicias/finais de\n"
                                            "filtragem dos dados do Relatório Anual (QUADRO III):\n\n")
        + linha + QStringLiteral("Data Inicial do Periodo: ") + d(inicio) + QStringLiteral("\nData Final do Período: ")
        + d(fim) + u'\n' + linha + QStringLiteral("Data Inicial de Filtragem: ") + d(filtroInicio)
        + QStringLiteral("\nData Final de Filtragem: ") + d(filtroFim) + u'\n' + linha
        + QStringLiteral("\nDeseja manter as datas de filtragem dos dados?"));
}

std::optional<QString> semPreIntroducao(Connection& c, int idCliente, const Assistente::Partes& partes)
{
    // The client's introductions are queried only when the part is ticked.
    if (!partes.pcmso[Assistente::PcmsoIntroducao]
        || !Assistente::introducoesEscolhidas(c, idCliente, QStringLiteral("PCMSO")).isEmpty())
        return std::nullopt;
    return QStringLiteral("Não há pré-introducção selecionada no PCMSO");
}

Partes verificaPartes(Connection& c, int idEmpresa, int idCliente, const Assistente::Partes& partes, int anoIniCrono,
    const QString& periodo)
{
    Partes r;
    if (const auto recusa = semPreIntroducao(c, idCliente, partes))
        r.recusadas.append({ QStringLiteral("Pré-introdução"), *recusa });
    // The schedule is looked up even after the introduction was refused. The id is copied whether
    // or not a message came back, so callers should look at recusadas before using it.
    if (partes.pcmso[Assistente::PcmsoCronograma]) {
        const CronogramaDoc::Atribuicao a
            = CronogramaDoc::atribuiPCMSO(c, idEmpresa, idCliente, anoIniCrono, periodo, true, true);
        if (a.mensagem)
            r.recusadas.append({ QStringLiteral("Cronograma"), *a.mensagem });
        r.idCronograma = a.idCronograma;
    }
    return r;
}

bool gravaOcultarPagina(Connection& c, int idEmpresa, int idUsuario, bool ocultar)
{
    // Any standard exception becomes false, since this preference must not stop a print. True
    // means that the statement was committed, not that a row matched the company and user.
    try {
        zk::data::Transaction t(c);
        Sql::exec(c,
            QStringLiteral("UPDATE PARAMETROS SET OCULTAR_PAGINA = :V WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
            { { QStringLiteral("V"), ocultar ? 1 : 0 }, { QStringLiteral("E"), idEmpresa },
                { QStringLiteral("U"), idUsuario } });
        t.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QVector<AnexosSel::Selecionado> anexos(Connection& c, int idCliente, bool ordemPersonalizada)
{
    // The same order flag goes to reading and to storing, so the annexes are saved in the order in
    // which they were read.
    const QVector<AnexosSel::Item> itens
        = AnexosSel::processa(c, idCliente, AnexosSel::Lista::PCMSO, ordemPersonalizada);
    return AnexosSel::grava(c, idCliente, AnexosSel::Lista::PCMSO, itens, ordemPersonalizada);
}

} // namespace ImpressaoPCMSO
