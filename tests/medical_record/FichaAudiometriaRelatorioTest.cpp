// The blank audiometry sheet from the rules alone: one page per copy with
// the clinic's header and both ears' grids drawn, exported to PDF and read
// back.
#include "medical_record/FichaAudiometria.h"

#include "platform/report/Render.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FichaAudiometriaRelatorio, CadaCopiaEUmaPaginaComOCabecalhoEOsDoisAudiogramas)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QVariantMap cabecalho = { { QStringLiteral("Nome_Empresa"), QStringLiteral("CLÍNICA AUDIO SAÚDE") },
        { QStringLiteral("Endereco"), QStringLiteral("RUA A-CENTRO") },
        { QStringLiteral("CEP_Cidade_Estado"), QStringLiteral("74000-123-GOIÂNIA-GO") },
        { QStringLiteral("Telefone"), QStringLiteral("FONE: 6233334444") } };
    for (const int copias : { 1, 3 }) {
        const zk::report::PreparedReport r = FichaAudiometria::relatorio(copias, cabecalho, {});
        ASSERT_EQ(r.pageCount(), copias);
        // Every page carries the drawn sheet, the right ear on the left half.
        for (const auto& p : r.pages) {
            const auto folha = std::find_if(p.items.cbegin(), p.items.cend(),
                [](const zk::report::PreparedItem& i) { return i.name == QStringLiteral("fotoAudio"); });
            ASSERT_NE(folha, p.items.cend());
            EXPECT_EQ(folha->image.size(), QSize(1600, 560));
        }
        const QString pdf = dir.filePath(QStringLiteral("ficha%1.pdf").arg(copias));
        zk::report::exportPdf(r, pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        for (const QString& t : { QStringLiteral("CLÍNICA AUDIO SAÚDE"), QStringLiteral("RUA A-CENTRO"),
                 QStringLiteral("74000-123-GOIÂNIA-GO"), QStringLiteral("FONE: 6233334444"),
                 QStringLiteral("Encaminhado por:") })
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("AVALIAÇÃO AUDIOMÉTRICA OCUPACIONAL")), copias) << texto.toStdString();
    }
    // The grid is drawn: the sheet is not blank white.
    const QImage folha = FichaAudiometria::folha();
    int escuros = 0;
    for (int y = 0; y < folha.height(); y += 4)
        for (int x = 0; x < folha.width(); x += 4)
            escuros += qGray(folha.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 100);
}
