// The vaccination report's pages from the rules alone: the lines, the
// summary and the chart drawn without widgets, exported to PDF and read back.
#include "catalogues/RelVacinacao.h"

#include "platform/report/Render.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace RV = RelVacinacao;

namespace {

// One employee of ACME, RITA, with two vaccine columns.
RV::Dados rita()
{
    RV::Dados d;
    d.colunas = QStringList { QStringLiteral("GRIPE"), QStringLiteral("HEPATITE B"), {}, {}, {}, {} };
    RV::Detalhe l;
    l.idCliente = 1;
    l.razaoSocial = QStringLiteral("ACME");
    l.nome = QStringLiteral("RITA");
    l.vacinas = { QStringLiteral("V.C."), QStringLiteral("E.D."), {}, {}, {}, {} };
    d.detalhe = { l };
    return d;
}

TEST(RelVacinacaoRelatorio, ThePrintedReportHasTheLinesTheSummaryAndTheChart)
{
    RV::Dados d = rita();
    RV::Resumo r;
    r.descVacina = QStringLiteral("GRIPE");
    r.contagem = { 0, 0, 0, 0, 4, 0, 0 };
    r.total = 4;
    d.resumo = { r };
    d.grafico = d.resumo;
    RV::Filtro f;
    const auto rel = RV::monta(d, f, false, QStringLiteral("CLINICA X"));
    EXPECT_EQ(rel.pageCount(), 3);
    const QString texto = rel.dump();
    for (const char* s : { "RELATÓRIO DE VACINAÇÃO", "RITA", "V.C.", "Total Geral:   1", "RESUMO DA VACINAÇÃO",
             "Levantamento quantitativo", "100.00", "Filtro por SITUAÇÃO: TODOS", "CLINICA X" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    f.resumo = false;
    EXPECT_EQ(RV::monta(d, f, false, {}).pageCount(), 1);
}

// The chart: one bar colour per vaccine, as high as its percentage; the
// report in PDF carries the summary's texts.
TEST(RelVacinacaoRelatorio, TheChartDrawsEachVaccineAndTheReportReadsBackFromPdf)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    RV::Resumo gripe, hepatite;
    gripe.descVacina = QStringLiteral("GRIPE");
    gripe.contagem = { 0, 0, 0, 0, 4, 0, 0 }; // all of them "V.C."
    gripe.total = 4;
    hepatite.descVacina = QStringLiteral("HEPATITE B");
    hepatite.contagem = { 0, 1, 0, 1, 0, 0, 0 }; // half "S.L.", half "E.D."
    hepatite.total = 2;
    const QImage g = RV::grafico({ gripe, hepatite });
    ASSERT_EQ(g.size(), QSize(1600, 1000));
    // The colours of the bars (areas, not blended edges): one per vaccine.
    QHash<QRgb, int> amostras;
    for (int y = 0; y < g.height(); y += 3)
        for (int x = 0; x < g.width(); x += 3) {
            const QColor c = g.pixelColor(x, y);
            if (c.saturation() > 100)
                ++amostras[c.rgb()];
        }
    int cores = 0;
    for (const int n : std::as_const(amostras))
        cores += n > 200;
    EXPECT_EQ(cores, 2);
    EXPECT_TRUE(RV::grafico({}).size() == QSize(1600, 1000));

    RV::Dados d = rita();
    d.resumo = { gripe, hepatite };
    d.grafico = d.resumo;
    RV::Filtro f;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("vacinacao.pdf"));
    zk::report::exportPdf(RV::monta(d, f, false, QStringLiteral("CLINICA X")), pdf);
    const QString texto = zktest::textoDoPdf(pdf, false);
    for (const char* s : { "RELATÓRIO DE VACINAÇÃO", "RITA", "RESUMO DA VACINAÇÃO", "HEPATITE B", "CLINICA X" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n--- in ---\n" << texto.toStdString();
}

} // namespace
