// The table of contents: storing and reading a client's lines, the PGR
// lines and their numbering, the page each line gets from the band it
// printed in, and the display rule of the contents page.
#include "ModeloPCMSOFixture.h"

#include "documents/Sumario.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace S = Sumario;
namespace R = zk::report;
namespace Sql = zk::data::Sql;
using modelopcmso::linhas;

namespace {

// Fixture for the stored contents lines. The numbering, the display rule and the engine run are
// tested further down without a database, on lines held in memory.
class SumarioDb : public zktest::DbTest {
protected:
    // Reads the table directly and not through Le_Sumario, so a store is checked apart from the
    // read. A line looks like "1.1 Dados da Empresa/Identificação p3": item, sub-item, the two
    // titles and the page.
    QStringList guardadas(int cli, const QString& tipo)
    {
        QStringList out;
        for (const QSqlRecord& r : Sql::rows(db(),
                 QStringLiteral("SELECT ITEM, SUBITEM, TITULO_ITEM, TITULO_SUBITEM, PAGINA FROM SUMARIO "
                                "WHERE ID_CLIENTE = :C AND TIPO = :T ORDER BY ITEM, SUBITEM"),
                 { { QStringLiteral("C"), cli }, { QStringLiteral("T"), tipo } }))
            out << QStringLiteral("%1.%2 %3/%4 p%5")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toString(), r.value(3).toString())
                       .arg(r.value(4).toInt());
        return out;
    }
};

TEST_F(SumarioDb, ALaterRunReplacesTheStoredLinesOfItsClientAndTypeOnly)
{
    const int cli = zktest::makeClient(db()), outro = zktest::makeClient(db());
    S::Tabelas t;
    // The values of a line are page, title, sub-title, item and sub-item. A sub-item of 0 marks a
    // title that has no lines under it.
    t.pcmso = { { 3, QStringLiteral("Dados da Empresa"), QStringLiteral("Identificação"), 1, 1 },
        { 3, QStringLiteral("Dados da Empresa"), QStringLiteral("Responsável Legal"), 1, 2 },
        { 5, QStringLiteral("Introdução"), {}, 2, 0 }, { 9, QStringLiteral("Cronograma"), {}, 3, 0 },
        { 12, QStringLiteral("Bibliografia"), {}, 4, 0 } };
    t.pgr = { { 4, QStringLiteral("Inventário de Riscos"), {}, 1, 0 } };
    S::Grava_sumario(db(), cli, S::kTipoPCMSO, t);
    // t holds both tables, and each call stores just the one its type names; this is why the PGR
    // check below finds a single line.
    S::Grava_sumario(db(), cli, S::kTipoPGR, t);
    S::Grava_sumario(db(), outro, S::kTipoPCMSO, t);

    // A run that prints fewer sections, out of order in memory.
    t.pcmso = { { 6, QStringLiteral("Cronograma"), {}, 2, 0 },
        { 3, QStringLiteral("Dados da Empresa"), QStringLiteral("Identificação"), 1, 1 } };
    QStringList textos;
    zk::Progresso p;
    // The progress text is set once at the start and emptied at the end, so the list must hold
    // exactly kGravando and an empty string.
    p.texto = [&](const QString& s) { textos << s; };
    S::Grava_sumario(db(), cli, S::kTipoPCMSO, t, p);
    EXPECT_EQ(textos, (QStringList { S::kGravando, QString() }));
    // The five earlier lines are gone, including items 3 and 4, which the new run does not have;
    // an update by item number would have left them behind.
    EXPECT_EQ(guardadas(cli, S::kTipoPCMSO),
        (QStringList {
            QStringLiteral("1.1 Dados da Empresa/Identificação p3"), QStringLiteral("2.0 Cronograma/ p6") }));
    EXPECT_EQ(guardadas(cli, S::kTipoPGR).size(), 1);
    EXPECT_EQ(guardadas(outro, S::kTipoPCMSO).size(), 5);

    // Read back ordered; the other table untouched.
    S::Tabelas lidas;
    // A line that was never stored. It must survive the read of the PCMSO lines, which shows that
    // only the table of the requested type is replaced.
    lidas.pgr = { { 1, QStringLiteral("X"), {}, 9, 0 } };
    EXPECT_TRUE(S::Le_Sumario(db(), cli, S::kTipoPCMSO, lidas));
    // The lines were stored as item 2, item 1 and come back as item 1, item 2, with pages and
    // titles unchanged.
    EXPECT_EQ(lidas.pcmso, (QVector<S::Linha> { t.pcmso[1], t.pcmso[0] }));
    EXPECT_EQ(lidas.pgr.size(), 1);

    // An unknown type reads nothing and stores nothing.
    const S::Tabelas antes = lidas;
    // An unknown type is not reported as a failure: the call returns true and leaves both tables
    // as they were, so the result alone does not show that lines were read.
    EXPECT_TRUE(S::Le_Sumario(db(), cli, QStringLiteral("PPRA"), lidas));
    EXPECT_EQ(lidas.pcmso, antes.pcmso);
    EXPECT_EQ(lidas.pgr, antes.pgr);
    S::Grava_sumario(db(), cli, QStringLiteral("PPRA"), lidas);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM SUMARIO WHERE TIPO = 'PPRA'")).toInt(), 0);

    // A client without stored lines empties the table.
    EXPECT_TRUE(S::Le_Sumario(db(), zktest::makeClient(db()), S::kTipoPGR, lidas));
    // The line put there by hand is removed too: a successful read clears its table first, even
    // when there is nothing to load.
    EXPECT_TRUE(lidas.pgr.isEmpty());
}

TEST_F(SumarioDb, AFailedStoreChangesNoStoredLine)
{
    const int cli = zktest::makeClient(db());
    S::Tabelas t;
    t.pgr = { { 2, QStringLiteral("Anexos"), {}, 1, 0 } };
    S::Grava_sumario(db(), cli, S::kTipoPGR, t);
    // The second line's title does not fit its column: the first line's
    // removal and the new line are undone with it.
    t.pgr = { { 3, QStringLiteral("Conclusão"), {}, 2, 0 }, { 4, QString(201, u'x'), {}, 3, 0 } };
    // The first new line is valid and the second fails, so the error comes when part of the work
    // is already done. The caller gets the module's own message, kErroGravacao.
    try {
        S::Grava_sumario(db(), cli, S::kTipoPGR, t);
        FAIL() << "stored";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), S::kErroGravacao);
    }
    // The line of the first store is still there with page 2, so the removal and the inserts stand
    // or fall together.
    EXPECT_EQ(guardadas(cli, S::kTipoPGR), QStringList { QStringLiteral("1.0 Anexos/ p2") });
}

// Drives the recorder by hand, in the order a print run would: antesDoObjeto announces a title
// object, then bandaImpressa gives the page its band was printed on. The recorder adds its lines
// to l, which must outlive it.
TEST(Sumario, PGRLinesAndTheirNumbering)
{
    QVector<S::Linha> l;
    S::GravacaoPGR g(l);
    int pagina = 2;
    // Prints one object in a band of its own and moves on a page, so objects that add no line
    // still use up a page. This explains the gaps in the expected pages, such as 7 to 9.
    auto imprime = [&](const QString& objeto, const QString& intro = {}) {
        g.antesDoObjeto(objeto, pagina, false, intro);
        g.bandaImpressa(pagina++);
    };
    imprime(QStringLiteral("Sumario_PGR_IdentificacaoEmpresa"));
    // The other two company-data titles share a band.
    g.antesDoObjeto(QStringLiteral("Sumario_PGR_ResponsavelLegalEmpresa"), pagina, false);
    g.antesDoObjeto(QStringLiteral("Sumario_PGR_ResponsaveisElaboracao"), pagina, false);
    // One printed band settles every line still waiting for a page, so both titles get page 3.
    g.bandaImpressa(pagina++);
    for (const char* t : { "Primeira", "Segunda", "Terceira" })
        imprime(QStringLiteral("Sumario_Introducao_PGR"), QString::fromLatin1(t));
    // The standard text adds one line, "Introdução", on page 7; printing it again on page 8 adds
    // nothing. The object before it differs: it adds a line each time, with the title it is given.
    imprime(QStringLiteral("SumarioRTFTextoPadraoPGR"));
    imprime(QStringLiteral("SumarioRTFTextoPadraoPGR"));
    // A page-header object keeps the page it prints on.
    g.antesDoObjeto(QStringLiteral("Sumario_PGR_inventario"), 20, true);
    imprime(QStringLiteral("Sumario_AEP"));
    imprime(QStringLiteral("Sumario_AEP"));
    // Two object names stand for the same title. The first one printed gives the line its page,
    // 11, and the second adds no line.
    imprime(QStringLiteral("ghMapaRiscoPGR2"));
    imprime(QStringLiteral("ghMapaRisco"));
    imprime(QStringLiteral("Sumario_PGR_Anexos"));
    // An object that is not a contents title returns false and leaves the lines unchanged.
    EXPECT_FALSE(g.antesDoObjeto(QStringLiteral("mTitulo"), 1, false));
    // Each new title takes the next item number. Only the company data has sub-items, numbered 1
    // to 3 under item 1; the other titles have sub-item 0.
    EXPECT_EQ(linhas(l).toStdString(),
        "1.1 Dados da Empresa / Identificação p2\n"
        "1.2 Dados da Empresa / Responsável Legal p3\n"
        "1.3 Dados da Empresa / Responsáveis pela elaboração do PGR p3\n"
        "2.0 Primeira /  p4\n"
        "3.0 Segunda /  p5\n"
        "4.0 Terceira /  p6\n"
        "5.0 Introdução /  p7\n"
        "6.0 Inventário de Riscos /  p20\n"
        "7.0 Análise Ergonômica Preliminar /  p9\n"
        "8.0 Mapa de Risco /  p11\n"
        "9.0 Anexos /  p13");
}

TEST(Sumario, SubItemLinesPrintOnlyUnderATitleThatDoesNotEndWithAFullStop)
{
    const struct {
        const char* titulo;
        bool mostra;
    } casos[] = { { "Identificação", true }, { "", false }, { "   ", false }, { "Termo.", false },
        { "Termo.  ", false }, { " a ", true } };
    // Spaces at the ends are ignored before the test: "   " counts as empty and "Termo.  " still
    // ends with a full stop, while " a " is a title.
    for (const auto& k : casos)
        EXPECT_EQ(S::mostraSubItens(QString::fromUtf8(k.titulo)), k.mostra) << k.titulo;
}

// A small contents page and a recording run over the engine: the rule
// decides per item from its first line; a recorded line takes the page its
// band landed on, even when the band moved on to the next page.
TEST(Sumario, TheContentsPageAndARecordingRunOverTheEngine)
{
    // The group header prints the title of an item, the data band has no height of its own, and
    // the child band prints the sub-item lines. The tall Secoes band holds the object to be
    // recorded; if it were low enough to stay on page 1, the last check would see another page.
    const R::Template tpl = R::Template::fromJson(R"({"name": "T", "pages": [{"name": "P", "paper": "custom",
        "width": 100, "height": 60, "margins": {"left": 5, "top": 5, "right": 5, "bottom": 5},
        "bands": [
          {"type": "data", "name": "MasterData", "dataSet": "frxdsSumario", "height": 0,
           "groups": [{"name": "grSumario", "field": "Item", "height": 14, "objects": [
              {"name": "mItem", "left": 0, "top": 0, "width": 300, "height": 14,
               "text": "[frxdsSumario.\"Item\"] [frxdsSumario.\"TituloItem\"] [frxdsSumario.\"Pagina\"]"}]}]},
          {"type": "child", "name": "filha", "height": 14, "objects": [
              {"name": "mSub", "left": 0, "top": 0, "width": 300, "height": 14,
               "text": "[frxdsSumario.\"Item\"].[frxdsSumario.\"SubItem\"] [frxdsSumario.\"TituloSubItem\"]"}]},
          {"type": "data", "name": "Secoes", "dataSet": "secoes", "height": 160, "objects": [
              {"name": "Sumario_PGR_Anexos", "left": 0, "top": 0, "width": 100, "height": 14, "text": "ANEXOS"}]}
        ]}]})");
    // In item 2 the first sub-title ends with a full stop and the second does not. Since the first
    // line decides for the whole item, "Outro" must stay hidden although it would pass the rule by
    // itself.
    const QVector<S::Linha> lidas { { 2, QStringLiteral("Dados"), QStringLiteral("Identificação"), 1, 1 },
        { 2, QStringLiteral("Dados"), QStringLiteral("Responsável"), 1, 2 },
        { 3, QStringLiteral("Termos"), QStringLiteral("Termo."), 2, 1 },
        { 3, QStringLiteral("Termos"), QStringLiteral("Outro"), 2, 2 } };
    R::ReportData d;
    d.addDataSet(QStringLiteral("frxdsSumario"), S::dataSet(lidas));
    auto secoes = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("X") });
    // One row makes the Secoes band print once; its value is not used by the template.
    secoes->appendRow({ 1 });
    d.addDataSet(QStringLiteral("secoes"), secoes);
    // These names tie the rule to the template above: data set, group, data band and child band.
    // Renaming one of them there means changing it here as well.
    S::Exibicao ex { QStringLiteral("frxdsSumario"), QStringLiteral("grSumario"), QStringLiteral("MasterData"),
        QStringLiteral("filha") };
    QVector<S::Linha> gravadas;
    S::GravacaoPGR g(gravadas);
    d.beforeBand = [&](R::BandEvent& e) { ex.antesDaBanda(e); };
    // e.page is the page before the engine knows whether the band fits. The page reported after
    // the band is the one that counts, so the line must not be final until bandaImpressa has run.
    d.beforeObject = [&](R::ObjectEvent& e) { g.antesDoObjeto(e.object.name, e.page, false); };
    d.afterBand = [&](const R::PrintedBand& b) { g.bandaImpressa(b.page); };
    // Building the report runs the callbacks, and gravadas is filled as a side effect. The
    // callbacks hold references to ex and g, which must live until the build is over.
    const QString dump = R::build(tpl, d).dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("1.1 Identificação"))) << qPrintable(dump);
    EXPECT_TRUE(dump.contains(QStringLiteral("1.2 Responsável"))) << qPrintable(dump);
    // The title line of item 2 still prints, with its page 3: the rule hides the sub-item lines,
    // not the item.
    EXPECT_TRUE(dump.contains(QStringLiteral("2 Termos 3"))) << qPrintable(dump);
    EXPECT_FALSE(dump.contains(QStringLiteral("Termo."))) << qPrintable(dump);
    EXPECT_FALSE(dump.contains(QStringLiteral("Outro"))) << qPrintable(dump);
    // The section band did not fit under the contents: it printed on page 2.
    EXPECT_EQ(linhas(gravadas).toStdString(), "1.0 Anexos /  p2");
}

} // namespace
