// The pre-annex pages of a PCMSO print: the chosen files of the client in
// stored order, pages numbered over all files, the page limit, and what a
// missing or unreadable file does to the print.

#include "documents/PreAnexosPCMSO.h"
#include "documents/Conteudos.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Copies fixture PDFs into the test's folder, stores them as a client's pre-annex choices and
// checks what PreAnexosPCMSO::prepara makes of them. A refusal comes back with no pages at all,
// while a warning only drops the file concerned. Page images are told apart by the width of a
// black bar, which shows both file order and page order.
const QString kErroProcessar = QString::fromUtf8("Erro ao processar arquivos do pré-anexos");

class PreAnexosPCMSODb : public zktest::DbTest {
protected:
    // The fixture PDF copied into this test's folder (a subfolder when given).
    PreAnexos::Vaga arquivo(const char* fixture, bool sel = true, const QString& sub = {})
    {
        // A subfolder keeps equal file names of different clients apart.
        const QString pasta = sub.isEmpty() ? tempDir() : tempDir() + u'/' + sub;
        QDir().mkpath(pasta);
        const QString destino = pasta + u'/' + QLatin1String(fixture);
        // Needs ZK_SOURCE_DIR to point at the source tree. QFile::copy does not overwrite, so
        // asking twice for the same fixture in one folder keeps the first copy.
        QFile::copy(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/pdf/fixtures/")
                + QLatin1String(fixture),
            destino);
        return PreAnexos::escolhido(destino, sel);
    }
    void grava(int cli, const PreAnexos::Vagas& v)
    {
        // The last argument is what the database holds at this moment, read just before the new
        // slots are written.
        PreAnexos::grava(
            db(), cli, QStringLiteral("PCMSO"), v, PreAnexos::gravadas(db(), cli, QStringLiteral("PCMSO")));
    }
};

// Width in points of the black bar of a fixture page at 72 dpi: 20 * page.
int barra(const QImage& pagina)
{
    // Counts dark pixels along row 70. At 72 dpi a pixel is a point, so page 3 gives about 60 and
    // 60 / 20 = 3; rounding absorbs a few blurred edge pixels. An image rendered at another
    // resolution would give a wrong page number.
    int n = 0;
    for (int x = 0; x < pagina.width(); ++x)
        if (qGray(pagina.pixel(x, 70)) < 64)
            ++n;
    return int(std::lround(n / 20.0));
}

TEST_F(PreAnexosPCMSODb, ThreeFilesGiveTheirPagesNumberedInFileOrder)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    PreAnexos::Vagas v;
    v[0] = arquivo("dois.pdf");
    v[1] = arquivo("cem.pdf", false); // not chosen: no page
    v[2] = arquivo("um.pdf", true, QStringLiteral("laudos"));
    v[3] = arquivo("tres.pdf");
    grava(cli, v);
    // Another client's and another document's files stay out.
    grava(outro, PreAnexos::Vagas { arquivo("cento_e_um.pdf") });
    // This file is over the page limit, so letting it into the PCMSO print would show up as a
    // refusal.
    PreAnexos::grava(db(), cli, QStringLiteral("PGR"), PreAnexos::Vagas { arquivo("cento_e_um.pdf") },
        PreAnexos::gravadas(db(), cli, QStringLiteral("PGR")));

    // Starts at -1 so that a progress callback that is never called cannot pass for a real
    // position.
    int ultimaPosicao = -1;
    QStringList textos;
    zk::Progresso prog;
    prog.texto = [&](const QString& t) { textos << t; };
    prog.posicao = [&](int p) { ultimaPosicao = p; };
    const PreAnexosPCMSO::Resultado r = PreAnexosPCMSO::prepara(db(), cli, prog, 72);

    EXPECT_TRUE(r.selecionado);
    EXPECT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
    EXPECT_TRUE(r.avisos.isEmpty());
    // Must stop the test on a mismatch, since the loop below indexes six pages.
    ASSERT_EQ(r.paginas.size(), 6);
    // File order, then page order: dois 1-2, um 1, tres 1-3.
    const int barras[] = { 1, 2, 1, 1, 2, 3 };
    for (int i = 0; i < 6; ++i) {
        // Numbers run on across files: the only page of um.pdf is item 3, after the two of
        // dois.pdf.
        EXPECT_EQ(r.paginas[i].item, i + 1);
        EXPECT_EQ(barra(r.paginas[i].imagem), barras[i]) << "item " << i + 1;
    }
    EXPECT_EQ(ultimaPosicao, 100);
    EXPECT_EQ(textos, (QStringList { QStringLiteral("Processando os pre-anexos..."), QString() }));
}

TEST_F(PreAnexosPCMSODb, AMissingOrOversizedFileStopsThePrintAndAnUnreadableOneIsSkipped)
{
    // Page counts include the neighbours: 2 + 100 + 1 = 103 for the largest file allowed, and 2 +
    // 0 + 1 = 3 when the middle one is skipped.
    const struct {
        const char* caso;
        const char* segundo; // between dois.pdf and um.pdf
        bool apaga; // removed from disk after being chosen
        const char* recusa; // empty: the print goes on
        int paginas;
        int avisos;
    } casos[] = {
        { "100 pages are allowed", "cem.pdf", false, "", 103, 0 },
        { "101 pages stop the print", "cento_e_um.pdf", false,
            "O arquivo selecionado: cento_e_um.pdf, ultrapassa o limite de 100 páginas.", 0, 0 },
        { "a missing file stops the print", "tres.pdf", true, "", 0, 0 },
        { "a file that is no PDF is skipped", "nao_pdf.pdf", false, "", 3, 1 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new client for each row, whose id also names the folder, keeps files and choices of
        // the rows apart.
        const int cli = zktest::makeClient(db());
        const QString sub = QString::number(cli);
        PreAnexos::Vagas v;
        v[0] = arquivo("dois.pdf", true, sub);
        if (QLatin1String(c.segundo) == QLatin1String("nao_pdf.pdf")) {
            QDir().mkpath(tempDir() + u'/' + sub);
            QFile f(tempDir() + u'/' + sub + QStringLiteral("/nao_pdf.pdf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1 nada}");
            f.close();
            v[1] = PreAnexos::escolhido(f.fileName(), true);
        } else {
            v[1] = arquivo(c.segundo, true, sub);
        }
        v[2] = arquivo("um.pdf", true, sub);
        grava(cli, v);
        // Removed only after the choice is stored, so prepara meets a stored slot whose file is
        // gone.
        if (c.apaga)
            QFile::remove(PreAnexos::caminho(v[1]));

        // Runs with no progress callbacks set. The bar is not measured here, so 20 dpi is enough.
        const PreAnexosPCMSO::Resultado r = PreAnexosPCMSO::prepara(db(), cli, {}, 20);
        QString recusa = QString::fromUtf8(c.recusa);
        // The message contains the folder, known only at run time, so the table leaves this row's
        // text empty and it is built here.
        if (c.apaga)
            recusa = QString::fromUtf8(
                         "O arquivo pdf em Pre-Anexos, abaixo, não foi encontrado.\nArquivo: tres.pdf\nPasta: ")
                + v[1].pasta;
        EXPECT_TRUE(r.selecionado);
        EXPECT_EQ(r.recusa, recusa);
        EXPECT_EQ(r.paginas.size(), c.paginas);
        // QStringList(n, text) holds n copies: an empty list for 0, one warning for 1.
        EXPECT_EQ(r.avisos, QStringList(c.avisos, kErroProcessar));
        for (int i = 0; i < r.paginas.size(); ++i)
            EXPECT_EQ(r.paginas[i].item, i + 1);
    }
}

TEST_F(PreAnexosPCMSODb, NoChosenFileGivesNoPageAndNoSelection)
{
    const int cli = zktest::makeClient(db());
    grava(cli, PreAnexos::Vagas { arquivo("dois.pdf", false) });
    const PreAnexosPCMSO::Resultado r = PreAnexosPCMSO::prepara(db(), cli);
    // Having only unticked files is no error: nothing is selected, and there is no refusal either.
    EXPECT_FALSE(r.selecionado);
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_TRUE(r.paginas.isEmpty());
}

} // namespace
