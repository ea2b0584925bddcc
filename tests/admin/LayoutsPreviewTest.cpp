// The parameters screen's layout previews from the rules alone: the items at
// their lines and columns with the installation's variants, and the page
// exported to PDF and read back.
#include "admin/LayoutsPreviewRegras.h"

#include "admin/ItensRelatorio.h"
#include "platform/common/Error.h"
#include "platform/report/Render.h"
#include "support/InstalacaoGuard.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using ParametrosRegras::Layout;

using zktest::relatorio::item;

// Checks the layout previews at two points: first the prepared report in memory, where items are
// looked up by name and their rectangles compared with expected points, then the PDF exported from
// it, whose text is extracted again. Both tests feed LayoutsPreview::relatorio with the defaults
// from valoresPadrao, so the expected coordinates follow from those lines and columns. The header
// preview also depends on installation settings, which are defined through an InstalacaoGuard
// before the report is built.
TEST(LayoutsPreview, ItemsSitAtTheirLinesAndColumnsWithTheVariants)
{
    zktest::InstalacaoGuard inst;
    const QVariantMap cab = ParametrosRegras::valoresPadrao(Layout::Cabecalho);
    struct Caso {
        bool comAdmissao, semSetor;
    } casos[] = { { false, false }, { true, true } };
    // The two settings change together, so the rounds cover neither variant and both variants, not
    // one alone.
    for (const Caso& k : casos) {
        inst.define(QStringLiteral("VarianteCabecalhoComAdmissao"), k.comAdmissao ? 1 : 0);
        inst.define(QStringLiteral("VarianteCabecalhoSemSetor"), k.semSetor ? 1 : 0);
        const auto r = LayoutsPreview::relatorio(Layout::Cabecalho, cab);
        ASSERT_EQ(r.pageCount(), 1);
        ASSERT_NE(item(r, "NOME"), nullptr);
        EXPECT_EQ(item(r, "NOME")->rect.topLeft(), QPointF(68, 90));
        ASSERT_NE(item(r, "DEMISSIONAL"), nullptr);
        EXPECT_TRUE(item(r, "DEMISSIONAL")->checked);
        // Works both ways: the item must be absent with semSetor on and present with it off.
        EXPECT_EQ(item(r, "SETOR") == nullptr, k.semSetor);
        // The admission date on the mother's line, after the birth date.
        const int colunas[] = { 607, 632, 660 };
        const char* nomes[] = { "DATA_ADM_D", "DATA_ADM_M", "DATA_ADM_A" };
        for (int i = 0; i < 3; ++i) {
            const auto* a = item(r, nomes[i]);
            // The same check covers both rounds; with the variant off the pointer is null, hence
            // the test before it is used.
            ASSERT_EQ(a != nullptr, k.comAdmissao) << nomes[i];
            if (a) {
                EXPECT_EQ(a->rect.topLeft(), QPointF(colunas[i], 139)) << nomes[i];
            }
        }
    }
    // Model 4: the second copy ESPACO_2_VIAS + 397 lower.
    const auto r
        = LayoutsPreview::relatorio(Layout::AsoEspecifico4, ParametrosRegras::valoresPadrao(Layout::AsoEspecifico4));
    ASSERT_NE(item(r, "NOME"), nullptr);
    ASSERT_NE(item(r, "NOME_1"), nullptr);
    EXPECT_EQ(item(r, "NOME")->rect.topLeft(), QPointF(170, 91));
    // The copy keeps column 170 and moves down: 91 + 142 + 397 = 630.
    EXPECT_EQ(item(r, "NOME_1")->rect.topLeft(), QPointF(170, 630));
    EXPECT_EQ(item(r, "DATAEXTENSO_1")->rect.top(), 487 + 142 + 397);
}

TEST(LayoutsPreview, PagesSaemEmPdfEOLayoutSemVisualizacaoRecusa)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    zktest::InstalacaoGuard inst;
    // The SETOR text is expected in the PDF below, and this variant would leave that item out.
    inst.define(QStringLiteral("VarianteCabecalhoSemSetor"), 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso {
        Layout layout;
        QStringList textos;
    } casos[] = {
        { Layout::Cabecalho,
            { QStringLiteral("NOME NOME NOME NOME NOME"), QStringLiteral("MAE MAE MAE MAE MAE"),
                QStringLiteral("SETOR SETOR SETOR"), QStringLiteral("AAAA") } },
        { Layout::AsoEspecifico4,
            { QStringLiteral("NOME NOME NOME NOME"), QStringLiteral("EXAMES COMPLEMENTARES"),
                QStringLiteral("DATA POR EXTENSO") } },
    };
    for (const Caso& k : casos) {
        // The layout's number keeps the two files apart in one folder and lets the model 4 file be
        // found again after the loop.
        const QString pdf = dir.filePath(QStringLiteral("layout%1.pdf").arg(int(k.layout)));
        zk::report::exportPdf(LayoutsPreview::relatorio(k.layout, ParametrosRegras::valoresPadrao(k.layout)), pdf);
        const QString texto = zktest::textoDoPdf(pdf, false);
        for (const QString& t : k.textos)
            EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
    }
    // Model 4 prints both copies.
    const QString pdf = dir.filePath(QStringLiteral("layout%1.pdf").arg(int(Layout::AsoEspecifico4)));
    // Counting matters here: a contains check would pass with just one copy on the page.
    EXPECT_EQ(zktest::textoDoPdf(pdf, false).count(QStringLiteral("DATA POR EXTENSO")), 2);
    // Cheque has no preview, so the call must throw and not hand back an empty report.
    EXPECT_THROW(LayoutsPreview::relatorio(Layout::Cheque, ParametrosRegras::valoresPadrao(Layout::Cheque)), zk::Error);
}
