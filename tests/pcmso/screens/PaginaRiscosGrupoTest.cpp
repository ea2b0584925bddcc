// The risk page over a small group fixture, offscreen: the refusal of a held
// agent before the occurrence dialog opens, the include through the dialog
// with its exams, the alteration preset from the row and its delete, a
// failed delete shown, the closed base year that only shows, the page of
// letter S, the eSocial filter until the group changes, and the standard
// risk list's import and export.
#include "pcmso/screens/PaginaRiscosGrupo.h"

#include "../RiscosFixture.h"
#include "pcmso/RiscosPadrao.h"
#include "pcmso/screens/PCMSOLancRiscos.h"
#include "pcmso/screens/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoInclusao.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

// One client with a sector and an editable 2026 group, and an agent catalogue that each test fills
// before showing the page. Choices go through the page and its dialogs, while lancados() reads the
// result from the table. Handlers armed with quandoAbrir wait for the next dialog of their type,
// so one armed for a dialog that must not open has to be used up with abriu().
class RiscosTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente);
        ctx = zktest::escopo::anoBase(db(), cliente, 2026);
        ctx.idSetor = setor;
        ctx.idEscopo = F::makeGrupo(db(), cliente, setor, 2026);
    }
    // Moves the catalogue list to the agent (on the page of its letter).
    void escolhe(PaginaRiscosGrupo& p, int agente)
    {
        const auto* m = p.dbgAgentes->pagedModel();
        // The list holds only the current page's letter. Agents of letter F are on the page shown
        // at the start; for the other letters pagina() has to be called first, or the search comes
        // back negative and the check below reports it.
        const int l = const_cast<zk::grid::PagedQueryModel*>(m)->find(
            [&](int r) { return m->value(r, QStringLiteral("ID_AGENTE")).toInt() == agente; });
        ASSERT_GE(l, 0) << "agent not listed";
        p.dbgAgentes->setCurrentRow(l);
    }
    void pagina(PaginaRiscosGrupo& p, const QString& titulo)
    {
        // Tabs are found by their title. An unknown title changes nothing, and the next escolhe()
        // then fails because the agent isn't listed.
        for (int i = 0; i < p.pcRiscos->count(); ++i)
            if (p.pcRiscos->tabText(i) == titulo)
                p.pcRiscos->setCurrentIndex(i);
    }
    // Each row is joined without separators as letter, agent id, occurrence and degree, so agent
    // 12 of letter Q with "I" and "G" reads "Q12IG"; a null adds nothing. There is no filter by
    // group, because the fixture has only one.
    QStringList lancados()
    {
        QStringList l;
        for (const auto& r : Sql::rows(db(),
                 QStringLiteral("SELECT ID_RISCO, ID_AGENTE, INTENSIDADE, GRAU_DE_RISCO FROM ESCOPO_RISCOS_AGENTES "
                                "ORDER BY ID_AGENTE")))
            l << r.value(0).toString() + r.value(1).toString() + r.value(2).toString() + r.value(3).toString();
        return l;
    }
    // Whether a quandoAbrir<T> armed before a refusal ran; a dialog of T is
    // then shown so the armed watcher ends here, not in a later test.
    template <class T> bool abriu(const bool& marca, T&& isca)
    {
        // The mark is taken by reference so that it is read after this wait, when a dialog opened
        // late has had time to set it. It is copied before the extra dialog is shown, because that
        // dialog triggers the armed handler and would set the mark itself.
        QTest::qWait(30);
        const bool r = marca;
        isca.show();
        QTest::qWait(30);
        return r;
    }
    int cliente = 0, setor = 0;
    ContextoEscopo ctx;
};

TEST_F(RiscosTela, AHeldAgentIsRefusedBeforeTheDialogOpens)
{
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("RUÍDO"));
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES VALUES (:E, 'F', :A, 'C', 'P')"),
        { { QStringLiteral("E"), ctx.idEscopo }, { QStringLiteral("A"), a } });
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    escolhe(p, a);
    bool abriuDialogo = false;
    // The handler rejects the dialog as well as marking it, so a dialog opened by mistake makes
    // the test fail and doesn't leave it waiting.
    quandoAbrir<TfrmPCMSOLancRiscos>([&](TfrmPCMSOLancRiscos& d) {
        abriuDialogo = true;
        d.reject();
    });
    clica(p, "bIncluiAgente");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Agente já lançado")));
    EXPECT_FALSE(abriu(abriuDialogo, TfrmPCMSOLancRiscos()));
}

TEST_F(RiscosTela, IncludeTakesTheDialogsChoicesAndBringsTheExams)
{
    const int a = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("BENZENO"));
    F::makeAgenteExame(db(), a, QLatin1Char('Q'), QStringLiteral("HEM"));
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    pagina(p, QStringLiteral("Químico"));
    escolhe(p, a);
    QSignalSpy alterado(&p, &PaginaEscopo::grupoAlterado);
    QString barra;
    quandoAbrir<TfrmPCMSOLancRiscos>([&](TfrmPCMSOLancRiscos& d) {
        // The text is copied out here because the dialog no longer exists once the click below
        // returns.
        barra = d.pAgente->text();
        acha<QRadioButton>(d, "rgOcorrencia1")->setChecked(true);
        acha<QRadioButton>(d, "rgGrau2")->setChecked(true);
        EXPECT_FALSE(d.bbElimina->isVisible());
        d.bbGrava->click();
    });
    clica(p, "bIncluiAgente");
    EXPECT_EQ(barra, QStringLiteral("BENZENO"));
    // Occurrence button 1 is stored as "I" and degree button 2 as "G". Saving also brings the exam
    // linked to the agent into the group, which the next check counts.
    EXPECT_EQ(lancados(), QStringList { QStringLiteral("Q%1IG").arg(a) });
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_EXAME = 'HEM'")), 1);
    EXPECT_EQ(alterado.count(), 1);
    EXPECT_EQ(p.dbgLancados->pagedModel()->rowCount(), 1);
}

TEST_F(RiscosTela, AlterationPresetsFromTheRowAndItsEliminaDeletes)
{
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("CALOR"));
    // The occurrence is stored as null on purpose: the dialog has to show its first option for it,
    // and saving without a change then writes "C". The row goes from F, id, "M" to F, id, "CM".
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES VALUES (:E, 'F', :A, NULL, 'M')"),
        { { QStringLiteral("E"), ctx.idEscopo }, { QStringLiteral("A"), a } });
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    p.dbgLancados->setCurrentRow(0);
    quandoAbrir<TfrmPCMSOLancRiscos>([&](TfrmPCMSOLancRiscos& d) {
        EXPECT_EQ(d.itemOcorrencia(), 0) << "an empty occurrence shows Contínuo";
        EXPECT_EQ(d.itemGrau(), 1);
        d.bbGrava->click();
    });
    p.alteraAgente();
    EXPECT_EQ(lancados(), QStringList { QStringLiteral("F%1CM").arg(a) });

    // The save loaded the list again, so the row is made current once more before the second
    // alteration.
    p.dbgLancados->setCurrentRow(0);
    quandoAbrir<TfrmPCMSOLancRiscos>([](TfrmPCMSOLancRiscos& d) { d.bbElimina->click(); });
    p.alteraAgente();
    EXPECT_TRUE(lancados().isEmpty());
}

TEST_F(RiscosTela, AFailedDeleteIsShownAndTheRowStays)
{
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("FRIO"));
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES VALUES (:E, 'F', :A, 'C', 'P')"),
        { { QStringLiteral("E"), ctx.idEscopo }, { QStringLiteral("A"), a } });
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_RISCOS FOR ESCOPO_RISCOS_AGENTES BEFORE DELETE AS BEGIN EXCEPTION "
                       "ZK_TESTE; END"));
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    p.dbgLancados->setCurrentRow(0);
    clica(p, "bEliminaAgente");
    // Exactly one message means that the button goes straight to the delete without asking, and
    // that the database's refusal is what the user sees.
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].texto.startsWith(QStringLiteral("Ocorreram erros ao eliminar o agente.")));
    EXPECT_EQ(lancados().size(), 1);
}

TEST_F(RiscosTela, AClosedBaseYearOnlyShows)
{
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("UMIDADE"));
    ctx.editavel = false;
    PaginaRiscosGrupo p(*dm);
    // Without showing the page the buttons would count as invisible in any case, and the three
    // checks below would pass even on an open year.
    p.show();
    p.mostra(ctx);
    EXPECT_FALSE(p.bIncluiAgente->isVisible());
    EXPECT_FALSE(p.bEliminaAgente->isVisible());
    EXPECT_FALSE(p.bImportaRiscosPadrao->isVisible());
    escolhe(p, a);
    // The include can be reached without its button, so hiding the button isn't enough: the method
    // itself must do nothing on a closed year, without a row and without a message.
    p.incluiAgente(); // the catalogue's double click and Enter
    EXPECT_TRUE(lancados().isEmpty());
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
}

TEST_F(RiscosTela, PagesListTheirLetterAndTheESocialFilterLastsUntilTheGroupChanges)
{
    const int penoso = F::makeAgente(db(), QLatin1Char('S'), QStringLiteral("PENOSO"));
    const int comCodigo
        = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("COM CÓDIGO"), {}, QStringLiteral("01.01.001"));
    F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("SEM CÓDIGO"));
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    pagina(p, QStringLiteral("Penosos"));
    // The pointer is taken once and used after every change of page, filter and search, so the
    // test also relies on the list keeping the same model object.
    const auto* m = p.dbgAgentes->pagedModel();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->value(0, QStringLiteral("ID_AGENTE")).toInt(), penoso);
    // The filter is ticked on the page of letter S and must still apply on the chemical page,
    // where it leaves one of the two agents.
    p.cgAgentesSocial->setChecked(true);
    pagina(p, QStringLiteral("Químico"));
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->value(0, QStringLiteral("ID_AGENTE")).toInt(), comCodigo);
    // The context passed is the same one as before. mostra() clears the filter whenever it is
    // called, so both chemical agents are listed again.
    p.mostra(ctx); // another group
    EXPECT_EQ(m->rowCount(), 2);
    // The code search keeps only digits and searches the page's letter.
    digita(p, "meProcura", QString());
    // Button 1 searches by code. From then on the box drops anything that isn't a digit, so "x12"
    // becomes "12" and the list narrows to agent 12.
    p.rgProcura->button(1)->click();
    digita(p, "meProcura", QStringLiteral("x") + QString::number(comCodigo));
    EXPECT_EQ(p.meProcura->text(), QString::number(comCodigo));
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->value(0, QStringLiteral("ID_AGENTE")).toInt(), comCodigo);
}

// Up, Down, Page Up and Page Down in the search box go to the agent list;
// other keys stay in the box.
TEST_F(RiscosTela, ArrowKeysInTheSearchBoxGoToTheAgentList)
{
    F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("RUÍDO"));
    F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("CALOR"));
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    p.show();
    // A widget has keyboard focus only inside the active window, and offscreen no window manager
    // activates the page.
    QApplication::setActiveWindow(&p);
    for (const Qt::Key k : { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown }) {
        SCOPED_TRACE(k);
        // The focus is put back on every round, because the key sent in the previous one moved it
        // to the list.
        p.meProcura->setFocus();
        ASSERT_TRUE(p.meProcura->hasFocus());
        QTest::keyClick(p.meProcura, k);
        EXPECT_TRUE(p.dbgAgentes->hasFocus());
    }
    p.meProcura->setFocus();
    QTest::keyClick(p.meProcura, Qt::Key_C);
    EXPECT_TRUE(p.meProcura->hasFocus());
    EXPECT_EQ(p.meProcura->text().toUpper(), QStringLiteral("C"));
}

TEST_F(RiscosTela, ImportFromTheStandardListRunsTheInclude)
{
    const int a = F::makeAgente(db(), QLatin1Char('B'), QStringLiteral("BACTÉRIAS"));
    Sql::exec(db(), QStringLiteral("INSERT INTO RISCOS_PADRAO_CATEGORIA VALUES (1, 'GERAL')"));
    RiscosPadrao::inclui(db(), a, 1);
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);

    // Closing the list without a choice imports nothing.
    quandoAbrir<TfrmRiscosPadrao>([](TfrmRiscosPadrao& l) { l.LMDButton1->click(); });
    clica(p, "bImportaRiscosPadrao");
    EXPECT_TRUE(lancados().isEmpty());

    quandoAbrir<TfrmRiscosPadrao>([&](TfrmRiscosPadrao& l) {
        // Armed inside the first handler because the occurrence dialog opens only after an agent
        // is chosen in the standard list.
        quandoAbrir<TfrmPCMSOLancRiscos>([](TfrmPCMSOLancRiscos& d) { d.bbGrava->click(); });
        l.dbgRiscos->setCurrentRow(0);
        l.bbSeleciona->click();
    });
    clica(p, "bImportaRiscosPadrao");
    // The occurrence dialog was saved untouched, so the row shows its presets for a new agent: "C"
    // for the occurrence and "P" for the degree.
    EXPECT_EQ(lancados(), QStringList { QStringLiteral("B%1CP").arg(a) });

    // Again: the include's own refusal.
    quandoAbrir<TfrmRiscosPadrao>([](TfrmRiscosPadrao& l) { l.bbSeleciona->click(); });
    clica(p, "bImportaRiscosPadrao");
    // The import goes through the same check as the page's own include, so an agent already held
    // is refused before the occurrence dialog opens.
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Agente já lançado")));
}

TEST_F(RiscosTela, ExportRefusesAnAgentAlreadyListedAndOtherwiseFilesItUnderACategory)
{
    const int a = F::makeAgente(db(), QLatin1Char('X'), QStringLiteral("QUEDA"));
    const int b = F::makeAgente(db(), QLatin1Char('X'), QStringLiteral("CORTE"));
    Sql::exec(db(), QStringLiteral("INSERT INTO RISCOS_PADRAO_CATEGORIA VALUES (7, 'ACIDENTES')"));
    // Agent a is already in the standard list and b isn't, which gives the refusal and the
    // successful export on the same page.
    RiscosPadrao::inclui(db(), a, 7);
    PaginaRiscosGrupo p(*dm);
    p.mostra(ctx);
    pagina(p, QStringLiteral("Mecânico/Acidentes"));
    escolhe(p, a);
    bool abriuDialogo = false;
    quandoAbrir<TfrmRiscosPadraoInclusao>([&](TfrmRiscosPadraoInclusao& d) {
        abriuDialogo = true;
        d.reject();
    });
    p.exportaRiscoPadrao();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Fator de Risco já incluso nos Riscos Padrão")));
    // This also uses up the handler armed above. Left waiting, it would reject the dialog that the
    // second export opens.
    EXPECT_FALSE(abriu(abriuDialogo, TfrmRiscosPadraoInclusao(*dm)));

    escolhe(p, b);
    quandoAbrir<TfrmRiscosPadraoInclusao>([&](TfrmRiscosPadraoInclusao& d) {
        EXPECT_EQ(d.pRisco->text(), QStringLiteral("Fator de Risco: %1-(X)CORTE").arg(b));
        // Confirming with an empty category shows a message and keeps the dialog open, so the same
        // dialog can be confirmed again once the existing category 7 is typed in.
        d.confirma(); // no category yet
        EXPECT_TRUE(d.isVisible());
        d.edtCategoria->setText(QStringLiteral("7"));
        d.confirma();
    });
    p.exportaRiscoPadrao();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Categoria não cadastrada")));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Fator de Risco incluido com sucesso.")));
    EXPECT_TRUE(RiscosPadrao::noPadrao(db(), b));
}

} // namespace
