// The printed exam list from the rules alone: its pages exported to PDF and
// read back with pdftotext, the sale column only when asked for.
#include "catalogues/ImpressaoExames.h"

#include "platform/report/Render.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ImpressaoExamesRelatorio, ListaSaiEmPdfComAVendaSoQuandoPedida)
{
    // The text is read back through pdftotext, so the tool is required before any page is
    // exported.
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The second exam has a null group, so a row without one must still print. Its cost of 12.3 is
    // expected as "12,30" and the first exam's 20 as "20,00": two decimals with a decimal comma.
    const QList<ImpressaoExames::Exame> exames {
        { false, QStringLiteral("RX1"), QStringLiteral("RX TORAX"), QStringLiteral("0295"), 20, 95.5,
            QStringLiteral("RADIOLÓGICO") },
        { false, QStringLiteral("HEM"), QStringLiteral("HEMOGRAMA"), QStringLiteral("0295"), 12.3, 30, QString() },
    };
    // Each pass writes its own file name, so the run without the sale column cannot read back the
    // pages of the run with it.
    for (const bool venda : { true, false }) {
        const QString pdf = dir.filePath(venda ? QStringLiteral("com-venda.pdf") : QStringLiteral("sem-venda.pdf"));
        zk::report::exportPdf(ImpressaoExames::relatorio(exames, venda), pdf);
        const QString texto = zktest::textoDoPdf(pdf);
        for (const QString& t : { QStringLiteral("LISTAGEM DE EXAMES"), QStringLiteral("Serviço/Grupo"),
                 QStringLiteral("RX TORAX"), QStringLiteral("HEMOGRAMA"), QStringLiteral("RADIOLÓGICO"),
                 QStringLiteral("20,00"), QStringLiteral("12,30") })
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
        // Comparing with the flag tests both directions: the heading and the 95,50 must appear
        // when the column is asked for and be absent when it is not.
        EXPECT_EQ(texto.contains(QStringLiteral("Venda")), venda) << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("95,50")), venda) << texto.toStdString();
    }
}
