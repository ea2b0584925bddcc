// The S-2240 page over a small group fixture, offscreen: the include through
// the page (the absence question, the "05.01.001" picker, a refusal shown),
// the delete, the edit-or-replace dialog (the absence row refused, the agent
// editor opened through the opener registry and read-only on a closed year,
// the replacement over the client's groups with its refusals), and the
// event generation while no builder is registered.
#include "pcmso/screens/PaginaNocivosGrupo.h"

#include "../RiscosFixture.h"
#include "core/RegistroServicos.h"
#include "core/screens/Telas.h"
#include "pcmso/screens/AgentesNocivosOutros.h"
#include "pcmso/screens/AgentesNocivosTrocar.h"
#include "pcmso/screens/S2240_Edita_Troca_Risco.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

const QString kRuido = QStringLiteral("02.01.001");

// One client with one sector and one editable 2026 group. The tests show the page with
// mostra(ctx), pick a code with escolhe(), press the page's buttons and compare the stored rows
// from linhas() with what the page lists. Handlers for dialogs are armed with quandoAbrir before
// the click or call that opens them, since that call doesn't come back until the dialog has
// closed.
class NocivosTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // The session is set before any page exists. Company 1 is the starting point, and the test
        // of the picker in another company changes it to 2 afterwards.
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdEmpresaSel = 1;
            s.Direitos.VerifAgentes = true;
        });
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente);
        ctx = zktest::escopo::anoBase(db(), cliente, 2026);
        // anoBase only gives the context of the client's year; the page also needs the sector and
        // the group, so both are filled in here.
        ctx.idSetor = setor;
        ctx.idEscopo = F::makeGrupo(db(), cliente, setor, 2026);
    }
    void TearDown() override
    {
        // The screen registry outlives a test. An opener left behind would keep a reference to a
        // local variable of a finished test, and would also make the test without an agent editor
        // find one.
        Telas::limpa();
        TelaTest::TearDown();
    }
    // Shows the Table-24 page of `grupo` and moves its list to `codigo`.
    void escolhe(PaginaNocivosGrupo& p, const QString& codigo)
    {
        // The catalogue tells which Table-24 group a code belongs to, and the position of that
        // group in paginas() is also its tab index. The tab has to be changed before the search,
        // because the list holds only the codes of the current page.
        const QString grupo = Sql::value(db(),
            QStringLiteral("SELECT DESCRICAO_GRUPO FROM ES1_TABELA24_AGE_NOC_ATIV WHERE COD_ESOCIAL = :C"),
            { { QStringLiteral("C"),
                codigo } }).toString();
        for (size_t i = 0; i < NocivosGrupo::paginas().size(); ++i)
            if (NocivosGrupo::paginas()[i].grupo == grupo)
                p.pcRiscosNocivo->setCurrentIndex(int(i));
        auto* m = p.dbgAgentesNocivosCadastrados->pagedModel();
        const int l = m->find([&](int r) { return m->value(r, QStringLiteral("COD_ESOCIAL")).toString() == codigo; });
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with whatever row was current. The message names the code that wasn't found.
        ASSERT_GE(l, 0) << codigo.toStdString();
        p.dbgAgentesNocivosCadastrados->setCurrentRow(l);
    }
    // Each row reads as code/agent id, with 0 where no agent is linked: "02.01.001/0" for a plain
    // code, "05.01.001/12" for one that came with agent 12. With g left at 0 the fixture's own
    // group is read. The fixed order lets whole lists be compared.
    QStringList linhas(int g = 0)
    {
        QStringList l;
        for (const auto& r : Sql::rows(db(),
                 QStringLiteral("SELECT COD_ESOCIALTABELA24, COALESCE(ID_FATOR_RISCO_TAB_25, 0) FROM "
                                "ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :E ORDER BY 1, 2"),
                 { { QStringLiteral("E"), g ? g : ctx.idEscopo } }))
            l << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString();
        return l;
    }
    int cliente = 0, setor = 0;
    ContextoEscopo ctx;
};

TEST_F(NocivosTela, IncludeAsksBeforeTheAbsenceCodeReplacesEverything)
{
    F::makeNocivo(db(), ctx.idEscopo, kRuido);
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    // Created after mostra(), so signals from the first load aren't counted. The single signal
    // expected below belongs to the accepted include; the refused one must not announce a change.
    QSignalSpy alterado(&p, &PaginaEscopo::grupoAlterado);
    escolhe(p, QStringLiteral("09.01.001"));
    // Only the first click has a queued answer. The second finds the queue empty and so counts as
    // a yes.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(p, "bbIncluiAgenteNocivo");
    EXPECT_EQ(linhas(), QStringList { kRuido + QStringLiteral("/0") });
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Cuidado"));
    clica(p, "bbIncluiAgenteNocivo"); // Yes
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("09.01.001/0") });
    ASSERT_EQ(p.lancados().size(), 1u);
    EXPECT_EQ(p.dbgAgentesNocivosLancados->rowCount(), 1);
    EXPECT_EQ(alterado.count(), 1);

    // The rule also holds the other way round: while the absence code is launched, another code is
    // refused and the stored row stays as it was.
    escolhe(p, kRuido);
    clica(p, "bbIncluiAgenteNocivo");
    EXPECT_TRUE(dialogos->mostrados.last().texto.startsWith(QStringLiteral("Existe um código \"09.01.001\" lançado.")));
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("09.01.001/0") });
}

TEST_F(NocivosTela, AFailedIncludeOrDeleteIsShownAndTheListKept)
{
    // The row has to exist before the trigger is created, since the trigger refuses inserts as
    // well as deletes.
    const int k = F::makeNocivo(db(), ctx.idEscopo, QStringLiteral("02.01.002"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_NOCIVOS FOR ESCOPO_TABELA24_AGE_NOC BEFORE INSERT OR DELETE AS BEGIN "
                       "EXCEPTION ZK_TESTE; END"));
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    escolhe(p, kRuido);
    clica(p, "bbIncluiAgenteNocivo");
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(dialogos->mostrados[0].texto.startsWith(QStringLiteral("Ocorreram erros. Tente novamente.")));
    p.dbgAgentesNocivosLancados->selectRow(0);
    clica(p, "bbEliminaAgenteNocivo");
    // One more message than after the include, so the delete showed its error and asked no
    // question first.
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_TRUE(dialogos->mostrados[1].texto.startsWith(
        QStringLiteral("Ocorreram erros ao efetuar a exclusao. Tente novamente.")));
    // The page's list must still hold the row with its original id after both failures; a page
    // that dropped it before the database agreed would fail here.
    ASSERT_EQ(p.lancados().size(), 1u);
    EXPECT_EQ(p.lancados()[0].idCodigo, k);
}

TEST_F(NocivosTela, TheOtherAgentsCodeGoesThroughItsPicker)
{
    const int a = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("OUTRO AGENTE"), QStringLiteral("05.01.001"));
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    escolhe(p, QStringLiteral("05.01.001"));
    quandoAbrir<TfrmAgentesNocivosOutros>([](TfrmAgentesNocivosOutros& d) {
        ASSERT_EQ(d.dbgAgentes->rowCount(), 1);
        d.bbSeleciona->click();
    });
    clica(p, "bbIncluiAgenteNocivo");
    // The stored row keeps the id of the agent picked, not just the shared code, and the page then
    // shows the agent's own description instead of the code's.
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("05.01.001/%1").arg(a) });
    ASSERT_EQ(p.lancados().size(), 1u);
    EXPECT_EQ(p.lancados()[0].descricaoOrdenada, QStringLiteral("OUTRO AGENTE"));

    // Deleting the last row leaves the list empty.
    p.dbgAgentesNocivosLancados->selectRow(0);
    clica(p, "bbEliminaAgenteNocivo");
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(p.dbgAgentesNocivosLancados->rowCount(), 0);
}

// The agents of "05.01.001" are the catalogue's of own company 1, also for
// an operator working in another own company.
TEST_F(NocivosTela, TheOtherAgentsPickerOffersCompanyOnesAgentsInEveryCompany)
{
    const int deUm = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("OUTRO DA 1"), QStringLiteral("05.01.001"));
    // Same letter and same code, but filed under company 2, which is also the company the session
    // moves to. Only the company can therefore explain why this agent isn't offered.
    F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("OUTRO DA 2"), QStringLiteral("05.01.001"), {}, 2);
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.IdEmpresaSel = 2; });
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    escolhe(p, QStringLiteral("05.01.001"));
    QStringList oferecidos;
    quandoAbrir<TfrmAgentesNocivosOutros>([&](TfrmAgentesNocivosOutros& d) {
        // Column 2 of the picker holds the agent's description. The names are collected inside the
        // handler because the dialog is gone once the click returns.
        for (int r = 0; r < d.dbgAgentes->rowCount(); ++r)
            oferecidos << d.dbgAgentes->item(r, 2)->text();
        d.bbSeleciona->click();
    });
    clica(p, "bbIncluiAgenteNocivo");
    EXPECT_EQ(oferecidos, QStringList { QStringLiteral("OUTRO DA 1") });
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("05.01.001/%1").arg(deUm) });
}

TEST_F(NocivosTela, EditOpensTheAgentEditorReadOnlyOnAClosedYearAndRefusesTheAbsenceRow)
{
    const int k = F::makeNocivo(db(), ctx.idEscopo, kRuido);
    QVariantMap visto;
    // Registers a small dialog under the editor's name that records the properties it was given
    // and closes itself, so the test sees what the page passes without needing the real editor.
    Telas::registra(QStringLiteral("TfrmES1_S2240_EPIs"), [&visto](QWidget* pai) -> QWidget* {
        auto* d = new QDialog(pai);
        QObject::connect(d, &QDialog::finished, d, [] {});
        // The opener has to return the dialog before the page can set properties on it. The zero
        // timer delays the reading until the event loop runs, by which time they are set; reading
        // them directly in the opener would find them empty.
        QTimer::singleShot(0, d, [d, &visto] {
            for (const char* n : { "idEscopo", "idCodigo", "somenteLeitura" })
                visto.insert(QString::fromLatin1(n), d->property(n));
            d->reject();
        });
        return d;
    });
    ctx.editavel = false;
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    p.dbgAgentesNocivosLancados->selectRow(0);
    // Confirming without choosing takes the dialog's preset option, the edit; escolhe(1) further
    // down switches to the replacement. On a closed year the edit still opens, read-only, while
    // the replacement is refused.
    quandoAbrir<TfrmS2240_Edita_Troca_Risco>([](TfrmS2240_Edita_Troca_Risco& d) { d.bbConfirma->click(); });
    p.editaOuSubstitui();
    EXPECT_EQ(visto.value(QStringLiteral("idCodigo")).toInt(), k);
    EXPECT_EQ(visto.value(QStringLiteral("idEscopo")).toInt(), ctx.idEscopo);
    EXPECT_TRUE(visto.value(QStringLiteral("somenteLeitura")).toBool());

    // On a closed year the replacement is refused.
    quandoAbrir<TfrmS2240_Edita_Troca_Risco>([](TfrmS2240_Edita_Troca_Risco& d) {
        d.escolhe(1);
        d.bbConfirma->click();
    });
    p.editaOuSubstitui();
    EXPECT_TRUE(dialogos->mostrados.last().texto.startsWith(QStringLiteral("O ano base mostrado está encerrado.")));
    EXPECT_EQ(linhas(), QStringList { kRuido + QStringLiteral("/0") });

    // No WHERE is needed, as the fixture has a single launched row. The change goes past the page,
    // so mostra() has to load the list again before the row is selected.
    Sql::exec(db(), QStringLiteral("UPDATE ESCOPO_TABELA24_AGE_NOC SET COD_ESOCIALTABELA24 = '09.01.001'"));
    p.mostra(ctx);
    p.dbgAgentesNocivosLancados->selectRow(0);
    // No handler is armed here because the refusal must come before the choice dialog opens.
    p.editaOuSubstitui();
    EXPECT_EQ(dialogos->mostrados.last().texto, QStringLiteral("Risco Nocivo inexistente. Edição impossível."));
}

TEST_F(NocivosTela, WithoutTheAgentEditorTheEditSaysSo)
{
    F::makeNocivo(db(), ctx.idEscopo, kRuido);
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    p.dbgAgentesNocivosLancados->selectRow(0);
    quandoAbrir<TfrmS2240_Edita_Troca_Risco>([](TfrmS2240_Edita_Troca_Risco& d) { d.bbConfirma->click(); });
    p.editaOuSubstitui();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Esta tela ainda não está disponível nesta versão.")));
}

TEST_F(NocivosTela, ReplacementRunsOverTheClientsGroupsAndRefusesAnAssociationCode)
{
    // A second group of the same client with the same code, to show that the replacement reaches
    // beyond the group on the page.
    const int g2 = F::makeGrupo(db(), cliente, setor, 2026, QStringLiteral("G2"));
    F::makeNocivo(db(), ctx.idEscopo, kRuido);
    F::makeNocivo(db(), g2, kRuido);
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    const auto troca = [&](const QString& codigo) {
        p.dbgAgentesNocivosLancados->selectRow(0);
        // The handlers are nested because the dialogs are: the code picker opens only after the
        // choice dialog is confirmed, so its handler is armed while the first is already open. The
        // code is captured by copy in both.
        quandoAbrir<TfrmS2240_Edita_Troca_Risco>([this, codigo](TfrmS2240_Edita_Troca_Risco& d) {
            quandoAbrir<TfrmAgentesNocivosTrocar>([codigo](TfrmAgentesNocivosTrocar& t) {
                t.pcGrupos->setCurrentIndex(1); // Químicos
                auto* m = t.dbgTabela24->pagedModel();
                const int l
                    = m->find([&](int r) { return m->value(r, QStringLiteral("COD_ESOCIAL")).toString() == codigo; });
                t.dbgTabela24->setCurrentRow(l);
                t.bbSeleciona->click(); // Yes
            });
            d.escolhe(1);
            d.bbConfirma->click();
        });
        p.editaOuSubstitui();
    };
    troca(QStringLiteral("01.01.001"));
    EXPECT_TRUE(dialogos->mostrados.last().texto.startsWith(QStringLiteral("O código 01.01.001 é de associação")));
    // The association code is refused before anything is written. Only the second call, with
    // 01.03.002, changes the rows, and it does so in both groups.
    EXPECT_EQ(linhas(), QStringList { kRuido + QStringLiteral("/0") });

    troca(QStringLiteral("01.03.002"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Substituição efetuada com sucesso")));
    EXPECT_EQ(linhas(), QStringList { QStringLiteral("01.03.002/0") });
    EXPECT_EQ(linhas(g2), QStringList { QStringLiteral("01.03.002/0") });
    ASSERT_EQ(p.lancados().size(), 1u);
    EXPECT_EQ(p.lancados()[0].codigo, QStringLiteral("01.03.002"));
}

TEST_F(NocivosTela, EventGenerationWithoutTheBuilderSaysSo)
{
    // Makes sure that no builder is registered, whatever ran before, so that the first click meets
    // the missing service.
    Servicos::remove(QStringLiteral("Esocial.LancaEventosS2240"));
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);
    clica(p, "bbGerarEventos");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Esta função ainda não está disponível nesta versão.")));
    int chamado = 0;
    // The function type must match the one the page asks for. The same page object that just
    // reported the function as unavailable now calls it, so the service is looked up at each click
    // and not when the page is built.
    Servicos::registra<void(zk::data::Connection&, int, const QString&)>(QStringLiteral("Esocial.LancaEventosS2240"),
        [&chamado, this](zk::data::Connection&, int c, const QString& tipo) {
            EXPECT_EQ(c, cliente);
            EXPECT_EQ(tipo, QStringLiteral("INICIAL"));
            ++chamado;
        });
    clica(p, "bbGerarEventos");
    // The registered function refers to this test's local counter and to the fixture, so it has to
    // be removed before they go out of scope.
    Servicos::remove(QStringLiteral("Esocial.LancaEventosS2240"));
    EXPECT_EQ(chamado, 1);
}

} // namespace
