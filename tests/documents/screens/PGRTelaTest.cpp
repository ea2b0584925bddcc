// "Visualizar P&GR" on the document assistant offscreen: the checks'
// refusal reaches the operator and nothing is shown; a client's PGR goes
// through its data and pages to the shared preview, its delivery protocol
// after it with the programme's period.
#include "AssistenteFixture.h"
#include "documents/ImpressaoPGR.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "pgr/ControleRevisoesPGR.h"
#include "pgr/CopiasPGR.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/RevisoesPGR.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSqlRecord>

#include <gtest/gtest.h>

using Tela = TfrmRelRelatorioAnualAssistentePPRA;

namespace {

// Prints the PGR through the document assistant's own buttons and reads what reaches the preview.
// The handler installed in SetUp records each prepared report twice: title and text dump in
// vistos, the structured pages in relatorios. A test seeds a client with a sector, selects it in
// dm, builds the screen, brings its check boxes to a known state, clicks bbPGR and then reads
// those lists. Both lists keep growing from print to print, so a test that prints several times
// either counts upwards or clears them first.
class PGRTela : public zktest::AssistenteTelaTest {
protected:
    void SetUp() override
    {
        zktest::AssistenteTelaTest::SetUp();
        // The lambda holds a pointer to this fixture, so it may stay installed only as long as the
        // fixture lives.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            vistos << std::pair { titulo, r.dump() };
            relatorios << r;
        });
    }
    void TearDown() override
    {
        // The handler is set globally, not on a screen. Replacing it with an empty one before the
        // base class tears down keeps a later test's print from writing into lists that are
        // already destroyed.
        zk::report::setPreviewHandler({});
        zktest::AssistenteTelaTest::TearDown();
    }
    // The name must belong to an existing button: findChild gives null for an unknown one and the
    // result is used at once. The print runs inside click(), which is why the tests can read the
    // lists on the next line.
    static void clica(Tela& t, const char* nome) { t.findChild<QPushButton*>(QLatin1String(nome))->click(); }
    static QCheckBox* caixa(Tela& t, const char* nome) { return t.findChild<QCheckBox*>(QLatin1String(nome)); }
    // An entry here and the entry at the same index in relatorios come from the same print.
    QList<std::pair<QString, QString>> vistos;
    // Kept beside the dumps for checks that need to know on which page an item landed.
    QList<zk::report::PreparedReport> relatorios;
};

TEST_F(PGRTela, WithoutAPgrTheRefusalIsShownAndNothingPrints)
{
    dm->cliente().seleciona(cliente(QStringLiteral("BETA")));
    // This local guard hides the dialogos the fixture inherits, so the answers queued and the
    // texts read in this test go through the local one.
    zktest::DialogosGuard dialogos;
    Tela t(*dm);
    t.show();
    caixa(t, "cgOpcoesPGR_2")->setChecked(false); // no pre-introduction
    clica(t, "bbPGR");
    EXPECT_TRUE(dialogos->mostrou(ImpressaoPGR::kSemPGR)) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(PGRTela, TheClientsPgrAndItsProtocolReachThePreview)
{
    const int cli = cliente(QStringLiteral("ALFA [MATRIZ]"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    // The revision's date is what the protocol's period is checked against further down.
    zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    Tela t(*dm);
    t.show();
    caixa(t, "cgOpcoesPGR_2")->setChecked(false);
    // click() toggles, so the current state is read first: a bare click on a box that opens ticked
    // would switch the protocol off and leave only one preview. Unlike setChecked, it also emits
    // clicked, as an operator's click would.
    if (!caixa(t, "cgImprimirProtocolo")->isChecked())
        caixa(t, "cgImprimirProtocolo")->click();
    clica(t, "bbPGR");
    // The document and its protocol arrive as two separate previews, in that order. It has to be
    // an ASSERT because at(0) and at(1) are read below.
    ASSERT_EQ(vistos.size(), 2) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(vistos.at(0).first, QStringLiteral("Impressão do PGR"));
    const QString& pgr = vistos.at(0).second;
    // The quotation marks belong to the pattern. The dump puts an item's text between quotes, so
    // this finds an item whose whole text is PGR and not the letters inside a longer sentence.
    EXPECT_TRUE(pgr.contains(QStringLiteral("\"PGR\""))) << pgr.left(2000).toStdString();
    EXPECT_TRUE(pgr.contains(QStringLiteral("SETOR: ALMOXARIFADO")));
    // The sector was seeded without a single hazard, and the inventory has to say so rather than
    // leave the sector blank.
    EXPECT_TRUE(pgr.contains(QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS")));
    EXPECT_EQ(vistos.at(1).first, QStringLiteral("Protocolo de entrega do PGR"));
    // The period starts on the revision's date and ends on the same day one year later.
    EXPECT_TRUE(vistos.at(1).second.contains(QStringLiteral("01/03/2024 A 01/03/2025")))
        << vistos.at(1).second.toStdString();
    EXPECT_TRUE(vistos.at(1).second.contains(QStringLiteral("ALFA [MATRIZ]")));
}

} // namespace

namespace {

// "Gerar Sumario": the print asks first, records its sections, stores them
// for the client after the preview and unticks the box; the next print shows
// them on its contents page; a later generation without a section leaves no
// line of it stored.
TEST_F(PGRTela, GeneratedTableOfContentsIsStoredThenPrinted)
{
    const int cli = cliente(QStringLiteral("DELTA"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    // Flattens the stored contents into one string, so a single comparison covers number, titles,
    // page, order and row count. Item 1, subitem 1 becomes "1.1 Dados da Empresa Identificação
    // p3". An item without sub-items is stored with subitem 0 and no subtitle, which leaves two
    // blanks before the page, as in "2.0 Introdução  p5".
    const auto guardadas = [&] {
        QStringList l;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT ITEM, SUBITEM, TITULO_ITEM, TITULO_SUBITEM, PAGINA FROM SUMARIO "
                                "WHERE ID_CLIENTE = :C AND TIPO = 'PGRNR1' ORDER BY ITEM, SUBITEM"),
                 { { QStringLiteral("C"), cli } }))
            l << QStringLiteral("%1.%2 %3 %4 p%5")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toInt())
                     .arg(r.value(2).toString(), r.value(3).toString())
                     .arg(r.value(4).toInt());
        return l.join(u'|').toStdString();
    };
    Tela t(*dm);
    t.show();
    // Sets all nine sections explicitly, whatever the screen opened with. The page numbers
    // expected below hold for exactly this choice, every section but 2 and 8.
    for (int i = 0; i < 9; ++i)
        caixa(t, qPrintable(QStringLiteral("cgOpcoesPGR_%1").arg(i)))->setChecked(i != 2 && i != 8);
    // With the protocol off each print adds one entry to vistos, which the counts below rely on.
    if (caixa(t, "cgImprimirProtocolo")->isChecked())
        caixa(t, "cgImprimirProtocolo")->click();
    // One full generation. No answer is queued, and the scripted dialogs then let the print go
    // ahead. Afterwards the box must be clear, so that the next plain click on bbPGR prints
    // without generating again.
    const auto gera = [&] {
        if (!caixa(t, "cgGerarSumarioPGR")->isChecked())
            caixa(t, "cgGerarSumarioPGR")->click();
        clica(t, "bbPGR");
        EXPECT_TRUE(dialogos->mostrou(ImpressaoPGR::kPerguntaSumario));
        EXPECT_FALSE(caixa(t, "cgGerarSumarioPGR")->isChecked());
    };

    // No to the question: nothing prints, nothing is stored.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    // Done by hand instead of through gera, because gera also expects the box to be unticked
    // afterwards, and that is only required of a print that went through.
    if (!caixa(t, "cgGerarSumarioPGR")->isChecked())
        caixa(t, "cgGerarSumarioPGR")->click();
    clica(t, "bbPGR");
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_EQ(guardadas(), "");

    gera();
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    // Kept so that the ordinary print further down can be shown to leave the stored rows as they
    // were.
    const QString geradas = QString::fromStdString(guardadas());
    // The company data yields three sub-items that share page 3; the other sections yield one row
    // each. The gaps between the pages are the lengths of the sections: the inventory starts on 6
    // and the action plan on 9, so the inventory takes three pages.
    EXPECT_EQ(geradas.toStdString(),
        "1.1 Dados da Empresa Identificação p3|1.2 Dados da Empresa Responsável Legal p3|"
        "1.3 Dados da Empresa Responsáveis pela elaboração do PGR p3|2.0 Introdução  p5|"
        "3.0 Inventário de Riscos  p6|4.0 Plano de Ação  p9|5.0 Mapa de Risco  p12|6.0 Conclusão  p13");
    // Its own contents page lists nothing yet.
    EXPECT_FALSE(vistos.at(0).second.contains(QStringLiteral("mSumarioTituloItem")));

    // The generation has cleared the box, so this is an ordinary print that reads the stored rows.
    clica(t, "bbPGR");
    ASSERT_EQ(vistos.size(), 2);
    const QString& pgr = vistos.at(1).second;
    // The contents page: item, title and page, then the company data's sub-items.
    QStringList linhas;
    // The dump has one line for each item. The blank before mSumario ties the match to the start
    // of an object name, and cutting at the first quotation mark leaves only the printed text.
    for (const auto& linha : pgr.split(u'\n'))
        if (linha.contains(QLatin1String(" mSumario")))
            linhas << linha.mid(linha.indexOf(u'"'));
    // The three stored rows of item 1 print its heading once, with page 3, and then 1.1 to 1.3.
    // The items stored with subitem 0 print a plain number, "2" and not "2.0".
    EXPECT_EQ(linhas.join(u' ').toStdString(),
        "\"1\" \"Dados da Empresa\" \"3\" \"1.1\" \"Identificação\" \"3\" \"1.2\" \"Responsável Legal\" \"3\" "
        "\"1.3\" \"Responsáveis pela elaboração do PGR\" \"3\" \"2\" \"Introdução\" \"5\" "
        "\"3\" \"Inventário de Riscos\" \"6\" \"4\" \"Plano de Ação\" \"9\" \"5\" \"Mapa de Risco\" \"12\" "
        "\"6\" \"Conclusão\" \"13\"");
    EXPECT_EQ(guardadas(), geradas.toStdString());

    // Without the standard text: the items after it move up and the last
    // stored one goes.
    caixa(t, "cgOpcoesPGR_3")->setChecked(false);
    gera();
    // Dropping Introdução renumbers items 3 to 6 as 2 to 5 and brings each one page forward, for
    // example Conclusão from 13 to 12. A row 6.0 left over from the earlier generation would show
    // up here as a second Conclusão.
    EXPECT_EQ(guardadas(),
        "1.1 Dados da Empresa Identificação p3|1.2 Dados da Empresa Responsável Legal p3|"
        "1.3 Dados da Empresa Responsáveis pela elaboração do PGR p3|2.0 Inventário de Riscos  p5|"
        "3.0 Plano de Ação  p8|4.0 Mapa de Risco  p11|5.0 Conclusão  p12");
}

TEST_F(PGRTela, RuralAndErgonomicVariantsTitleTheDocument)
{
    const int cli = cliente(QStringLiteral("GAMA"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "CAMPO" } });
    zktest::novaRevisao(db(), cli, QStringLiteral("202403"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    // titulo carries its own quotation marks to match a whole item of the dump, while extenso may
    // be part of a longer text. Both are read as UTF-8 because of the accents.
    const struct {
        const char* opcao;
        const char* titulo;
        const char* extenso;
    } casos[] = { { "cgPGRTR", "\"PGRTR\"", "RISCOS NO TRABALHO RURAL" },
        { "cgPGRAET", "\"A.E.T.\"", "ANÁLISE ERGONÔMICA NO TRABALHO" } };
    for (const auto& c : casos) {
        vistos.clear();
        // Each variant gets a new screen, which opens with the choices saved by the previous pass.
        Tela t(*dm);
        t.show();
        caixa(t, "cgOpcoesPGR_2")->setChecked(false);
        if (caixa(t, "cgImprimirProtocolo")->isChecked())
            caixa(t, "cgImprimirProtocolo")->click();
        if (!caixa(t, c.opcao)->isChecked())
            caixa(t, c.opcao)->click();
        clica(t, "bbPGR");
        ASSERT_EQ(vistos.size(), 1) << c.opcao << " " << dialogos->textos().join(u'|').toStdString();
        EXPECT_TRUE(vistos.at(0).second.contains(QString::fromUtf8(c.titulo))) << c.opcao;
        EXPECT_TRUE(vistos.at(0).second.contains(QString::fromUtf8(c.extenso))) << c.opcao;
        // The box is ticked at this point, so the click clears it. It has to come before
        // gravaEscolhas, or the next variant's screen would open with this one still chosen.
        caixa(t, c.opcao)->click(); // remembered otherwise
        t.gravaEscolhas();
    }
}

} // namespace

namespace {

// Three revisions made by "Nova Revisão", two of them in the latest year:
// the assistant opens on that year's latest revision and prints it without
// the older-revision question; base year 2025 asks, prints its own caption
// and lists only the revision rows made before the next revision.
TEST_F(PGRTela, ABaseYearPrintsItsLatestRevisionWithTheRowsUpToIt)
{
    const int cli = cliente(QStringLiteral("OMEGA"), 1);
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    const QString resp = QStringLiteral("CONSULTORIA");
    // Without revision data this becomes the client's initial revision, the one captioned INICIAL
    // below.
    CopiasPGR::criaRevisao(db(), cli, resp, std::nullopt, QDate(2025, 3, 10));
    // Both fall in 2026, so that base year has two candidates and the print must pick September
    // over March. They are created on the 10th, yet the log rows looked for below carry the first
    // day of the month.
    for (const auto& [mes, descricao] :
        { std::pair { 3, "REVISÃO ANUAL" }, std::pair { 9, "INCLUSÃO DO SETOR ALMOXARIFADO" } }) {
        CopiasPGR::DadosNovaRevisao n;
        n.mes = mes;
        n.ano = 2026;
        n.descricao = QString::fromUtf8(descricao);
        CopiasPGR::criaRevisao(db(), cli, resp, n, QDate(2026, mes, 10));
    }
    // Called once all three revisions exist, since the printed log is expected to hold a row for
    // each of them.
    ControleRevisoesPGR::semeia(db(), cli);
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;
    Tela t(*dm);
    t.show();
    for (int i = 0; i < 9; ++i)
        caixa(t, qPrintable(QStringLiteral("cgOpcoesPGR_%1").arg(i)))->setChecked(i == 0);
    if (caixa(t, "cgImprimirProtocolo")->isChecked())
        caixa(t, "cgImprimirProtocolo")->click();
    if (!caixa(t, "cgControleRevisoes")->isChecked())
        caixa(t, "cgControleRevisoes")->click();
    // Tells which of the three log dates occur in a dump. The result follows the order of this
    // list, not that of the page, so it proves that rows are present or absent but not how they
    // are sorted.
    const auto linhas = [](const QString& dump) {
        QStringList l;
        for (const char* d : { "\"01/03/2025\"", "\"01/03/2026\"", "\"01/09/2026\"" })
            if (dump.contains(QLatin1String(d)))
                l << QString::fromLatin1(d);
        return l.join(u' ').toStdString();
    };

    clica(t, "bbPGR");
    // The screen opened on 2026 and its latest revision, so there is nothing older to confirm.
    EXPECT_FALSE(dialogos->mostrou(ImpressaoPGR::kPerguntaRevisao));
    ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
    const QString atual = vistos.at(0).second;
    EXPECT_TRUE(atual.contains(QStringLiteral("REVISÃO: SETEMBRO/2026 (INCLUSÃO DO SETOR ALMOXARIFADO)")))
        << atual.toStdString();
    EXPECT_EQ(linhas(atual), "\"01/03/2025\" \"01/03/2026\" \"01/09/2026\"");

    struct Caso {
        const char* ano;
        const char* legenda;
        const char* linhas;
    };
    const Caso casos[] = {
        { "2025", "REVISÃO: MARÇO/2025 (INICIAL)", "\"01/03/2025\"" },
        { "2026", "REVISÃO: SETEMBRO/2026 (INCLUSÃO DO SETOR ALMOXARIFADO)",
            "\"01/03/2025\" \"01/03/2026\" \"01/09/2026\"" },
    };
    auto* anos = t.findChild<QComboBox*>(QStringLiteral("cbAnoBase"));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ano);
        vistos.clear();
        // mostrou looks through everything shown so far. Without this the question asked for 2025
        // would still be found in the 2026 pass, which expects none.
        dialogos->mostrados.clear();
        const int i = anos->findText(QLatin1String(k.ano));
        ASSERT_GE(i, 0);
        anos->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit anos->activated(i);
        const bool anterior = QLatin1String(k.ano) == QLatin1String("2025");
        // The answer is queued only where the question is due; an unused Yes would stay in the
        // queue and answer some later dialog.
        if (anterior)
            dialogos->respostas.enqueue(Dialogos::Botao::Sim);
        clica(t, "bbPGR");
        EXPECT_EQ(dialogos->mostrou(ImpressaoPGR::kPerguntaRevisao), anterior);
        ASSERT_EQ(vistos.size(), 1) << dialogos->textos().join(u'|').toStdString();
        EXPECT_TRUE(vistos.at(0).second.contains(QString::fromUtf8(k.legenda))) << vistos.at(0).second.toStdString();
        // For 2025 the log stops before the March 2026 revision, which leaves one row; for 2026
        // nothing follows September and all three appear.
        EXPECT_EQ(linhas(vistos.at(0).second), k.linhas);
    }
}

} // namespace

namespace {

namespace Sql = zk::data::Sql;

// The assistant's layout options of the inventory and of the risk map, each
// ticked and unticked, as the prepared pages show them: a short sector
// before a long one whose hazard runs over a page.
TEST_F(PGRTela, InventoryAndMapOptionsReachThePages)
{
    auto& c = db();
    const int cli = cliente(QStringLiteral("SIGMA"), 1);
    const int almox = zktest::makeSector(c, cli, { { "DESCRICAO", "ALMOXARIFADO" } });
    const int prod = zktest::makeSector(c, cli, { { "DESCRICAO", "PRODUÇÃO" } });
    // All three employees go to PRODUÇÃO and none to ALMOXARIFADO, which gives the 0 and 3 checked
    // at the end.
    for (const char* nome : { "ANA", "BETO", "CAIO" })
        zktest::makeEmployee(c, cli, { { "NOME", nome }, { "CODIGO_SETOR", prod }, { "SEXO", "M" } });
    const PGR::Revisao rev
        = CopiasPGR::criaRevisao(c, cli, QStringLiteral("CONSULTORIA"), std::nullopt, QDate(2026, 3, 10));
    const PGR::GHE gAlmox = InventarioPGR::incluiGHE(c, rev, almox);
    const PGR::GHE gProd = InventarioPGR::incluiGHE(c, rev, prod);
    Sql::exec(c, QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'MÁQUINAS')"));
    // The first agent goes to ALMOXARIFADO and the other thirteen to PRODUÇÃO. One hazard entry
    // keeps the first sector short enough for the second to start on the same page, and thirteen
    // push the second over a page end; the page break and repeated heading cases need both.
    for (int i = 1; i <= 14; ++i) {
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                "CODIGO_ESOCIAL, GRUPO_ESOCIAL, EFEITOS_NO_ORGANISMO) VALUES (1, :I, 'A', :D, :D, '05.01.001', "
                "'ACIDENTES', 'FERIMENTOS')"),
            { { QStringLiteral("I"), 100 + i },
                { QStringLiteral("D"), QStringLiteral("AGENTE %1").arg(i, 2, 10, QLatin1Char('0')) } });
        PerigosRiscos::Risco r = PerigosRiscos::novo();
        r.idPerigo = 5;
        // Must match the ID_AGENTE inserted just above, 101 to 114.
        r.idAgente = 100 + i;
        r.idRisco = QStringLiteral("A");
        r.tipoAvaliacao = QString::fromLatin1(PerigosRiscos::kTipoQualitativa);
        r.mapa = QStringLiteral("G");
        r.fontes = QStringLiteral("- PRENSAS");
        r.normatizacao = QStringLiteral("NR-12");
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        r.criterio = QStringLiteral("ANUAL");
        PerigosRiscos::grava(c, i == 1 ? gAlmox : gProd, r, 0);
    }
    dm->cliente().seleciona(cli);
    zktest::DialogosGuard dialogos;

    // The pages an object of that name printed on, once per print of it.
    const auto onde = [](const zk::report::PreparedReport& r, const char* nome) {
        // Page indexes count from zero, in print order. A result of 0, 0, 1 means two prints on
        // the first page and one on the second, so the size gives the number of prints and the
        // values show where pages break.
        QList<int> l;
        for (int p = 0; p < r.pages.size(); ++p)
            for (const zk::report::PreparedItem& it : r.pages[p].items)
                if (it.name == QLatin1String(nome))
                    l << p;
        return l;
    };
    using Rel = zk::report::PreparedReport;
    // Each predicate states what the pages must show with the option on or off. They capture onde
    // by reference and so are valid only inside this test.
    struct Caso {
        const char* opcao;
        std::function<bool(const Rel&)> marcada, desmarcada;
    };
    const Caso casos[] = {
        { "cgOcultarQtdFuncMapaRiscoPGR", [&](const Rel& r) { return onde(r, "mMapaEmpregados").isEmpty(); },
            [&](const Rel& r) { return !onde(r, "mMapaEmpregados").isEmpty(); } },
        { "cgOcultarQtdEmpPGR",
            [&](const Rel& r) { return onde(r, "mTitQtdEmp_Inv").isEmpty() && onde(r, "mDadosQtdEmp_Inv").isEmpty(); },
            [&](const Rel& r) {
                // One title and one count for each of the two sectors.
                return onde(r, "mTitQtdEmp_Inv").size() == 2 && onde(r, "mDadosQtdEmp_Inv").size() == 2;
            } },
        { "cgSaltarPaginaPGR_Setor_GHE",
            [&](const Rel& r) {
                // The size is tested first because p[0] and p[1] do not exist when fewer headings
                // were printed.
                const QList<int> p = onde(r, "mSetorInv");
                return p.size() == 2 && p[0] != p[1];
            },
            [&](const Rel& r) {
                const QList<int> p = onde(r, "mSetorInv");
                return p.size() == 2 && p[0] == p[1];
            } },
        // Two hazard groups: the long one's heading again on its next page
        // unless told not to.
        { "cgNaoRepetirCabecalhoPerigo", [&](const Rel& r) { return onde(r, "mPerigo").size() == 2; },
            [&](const Rel& r) { return onde(r, "mPerigo").size() > 2; } },
    };
    // The order matters after the loop: the last pass is the final option unticked, and its report
    // is read again for the employee counts.
    for (const Caso& k : casos)
        for (const bool marca : { true, false }) {
            SCOPED_TRACE(std::string(k.opcao) + (marca ? " ticked" : " unticked"));
            relatorios.clear();
            vistos.clear();
            Tela t(*dm);
            t.show();
            // Sections 4 and 6 are enough to produce the pages these four options change.
            for (int i = 0; i < 9; ++i)
                caixa(t, qPrintable(QStringLiteral("cgOpcoesPGR_%1").arg(i)))->setChecked(i == 4 || i == 6);
            // Clears all four options first, whatever the screen opened with, so that at most the
            // one under test is on and the click below can only tick it.
            for (const Caso& outro : casos)
                if (caixa(t, outro.opcao)->isChecked())
                    caixa(t, outro.opcao)->click();
            if (caixa(t, "cgImprimirProtocolo")->isChecked())
                caixa(t, "cgImprimirProtocolo")->click();
            if (marca)
                caixa(t, k.opcao)->click();
            clica(t, "bbPGR");
            ASSERT_EQ(relatorios.size(), 1) << dialogos->textos().join(u'|').toStdString();
            EXPECT_TRUE((marca ? k.marcada : k.desmarcada)(relatorios.at(0)));
        }
    // The count beside each sector is its employees'.
    QStringList qtd;
    // This is the report of the last pass, printed with cgOcultarQtdEmpPGR cleared, so the counts
    // are on its pages.
    for (const zk::report::PreparedPage& p : relatorios.at(0).pages)
        for (const zk::report::PreparedItem& it : p.items)
            if (it.name == QLatin1String("mDadosQtdEmp_Inv"))
                qtd << it.text;
    EXPECT_EQ(qtd.join(u'|'), QStringLiteral("0|3"));
}

} // namespace
