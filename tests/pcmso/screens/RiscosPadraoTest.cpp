// The standard risk screens offscreen: the list's letters and its delete
// without a question at the same row number, the category registry's
// refusals (an empty description, a category in use) and its search, and
// the agent catalogue's hand-over from the S-2240 page.
#include "pcmso/screens/RiscosPadrao.h"

#include "../RiscosFixture.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "pcmso/RiscosPadrao.h"
#include "pcmso/screens/PaginaNocivosGrupo.h"
#include "pcmso/screens/RiscosPadraoCategoria.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

class RiscosPadraoTela : public zktest::TelaTest {
protected:
    // A screen a test registered goes with it.
    void TearDown() override
    {
        // The registry outlives a single test, while the factory in the last test holds references
        // to that test's local variables. Left registered, it could be called later with those
        // references dangling.
        Telas::limpa();
        TelaTest::TearDown();
    }
    int categoria(int id, const char* d)
    {
        // No column list is given, so the statement depends on the table having exactly these two
        // columns in this order. The caller picks the key, and a repeated one within a test would
        // clash if the key is unique.
        Sql::exec(db(), QStringLiteral("INSERT INTO RISCOS_PADRAO_CATEGORIA VALUES (:K, :D)"),
            { { QStringLiteral("K"), id }, { QStringLiteral("D"), QString::fromUtf8(d) } });
        return id;
    }
};

TEST_F(RiscosPadraoTela, TheListShowsXAsAAndDeletesWithoutAskingKeepingTheRow)
{
    categoria(1, "GERAL");
    // The initials A, B and C follow the order of creation, and the checks rely on rows 0, 1 and 2
    // holding a, b and c.
    const int a = F::makeAgente(db(), QLatin1Char('X'), QStringLiteral("ATROPELAMENTO"));
    const int b = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("BARULHO"));
    const int c = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("CHUMBO"));
    for (int x : { a, b, c })
        RiscosPadrao::inclui(db(), x, 1);
    TfrmRiscosPadrao t(*dm);
    auto* m = t.dbgRiscos->pagedModel();
    ASSERT_EQ(m->rowCount(), 3);
    // The agent was stored with X; the letter A exists only in the displayed text.
    EXPECT_EQ(m->displayText(0, m->columns()[2]), QStringLiteral("A"));
    EXPECT_EQ(m->displayText(0, m->columns()[4]), QStringLiteral("GERAL"));
    // Row 1 of three is b. Once it is gone, c moves up from row 2 to row 1 and the cursor stays on
    // 1, so the same row number now means another agent and a second click would act on c.
    t.dbgRiscos->setCurrentRow(1);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_FALSE(RiscosPadrao::noPadrao(db(), b));
    EXPECT_EQ(t.dbgRiscos->currentRow(), 1);
    EXPECT_EQ(m->value(1, QStringLiteral("ID_AGENTE")).toInt(), c);
    // Lower case and only the start of the name: the search must still find ATROPELAMENTO, and the
    // selection must hand back that agent's id.
    digita(t, "mePesquisa", QStringLiteral("atro"));
    ASSERT_EQ(m->rowCount(), 1);
    clica(t, "bbSeleciona");
    EXPECT_EQ(t.saida(), a);
}

TEST_F(RiscosPadraoTela, ACategoryNeedsADescriptionAndIsKeptWhileInUse)
{
    categoria(1, "METAIS");
    categoria(2, "POEIRAS");
    // Ties an agent to category 1, which makes METAIS the one in use and leaves POEIRAS free.
    RiscosPadrao::inclui(db(), F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("CHUMBO")), 1);
    TfrmRiscosPadraoCategoria t(*dm);
    t.show();
    ASSERT_EQ(t.lista().rowCount(), 2);
    digita(t, "mePesquisa", QStringLiteral("eira"));
    ASSERT_EQ(t.lista().rowCount(), 1) << "a category found anywhere in its description";
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("POEIRAS"));
    // The filter has to go before a row is picked by number: while it is on, row 0 is POEIRAS, and
    // METAIS is row 0 only in the full list.
    digita(t, "mePesquisa", QString());
    ASSERT_EQ(t.lista().rowCount(), 2);

    t.grade()->setCurrentRow(0); // METAIS, in use
    clica(t, "bbElimina");
    // Fatal on failure, since the next checks read the first dialog.
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(dialogos->mostrados[0].texto,
        QStringLiteral("Esta categoria não pode ser eliminada pois existe referencia a ela nos Riscos Padrão"));
    EXPECT_FALSE(dialogos->mostrados[0].pergunta) << "the usage check comes before the question";
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM RISCOS_PADRAO_CATEGORIA")), 2);

    // Drops the refusal of the delete, so that what is recorded from here on comes from the save.
    dialogos->mostrados.clear();
    clica(t, "bbInclui");
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor informar a descrição da categoria.")));
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM RISCOS_PADRAO_CATEGORIA")), 2);
}

TEST_F(RiscosPadraoTela, AFailedCategorySaveIsShownAndKeepsTheEdit)
{
    // The trigger makes the database itself reject the insert. The description is filled in below,
    // so the screen's own check for an empty one cannot be what stops the save.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_CATEGORIA FOR RISCOS_PADRAO_CATEGORIA BEFORE INSERT AS BEGIN "
                       "EXCEPTION ZK_TESTE; END"));
    TfrmRiscosPadraoCategoria t(*dm);
    t.show();
    clica(t, "bbInclui");
    digita(t, "dbeDescricao", QStringLiteral("ruidos"));
    clica(t, "bbGrava");
    EXPECT_FALSE(dialogos->mostrados.isEmpty()) << "the failure went unreported";
    // The form stays in edit mode after the failure, so the typed description is not thrown away
    // and the save can be tried again.
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM RISCOS_PADRAO_CATEGORIA")), 0);
}

TEST_F(RiscosPadraoTela, TheAgentCatalogueGetsTheLaunchedRowAndTheAssociationCode)
{
    const int cliente = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cliente);
    ContextoEscopo ctx;
    ctx.idCliente = cliente;
    ctx.anoBase = 2026;
    ctx.editavel = true;
    // The group is created in the same year as the context's base year, and its key completes the
    // context that the page is shown with.
    ctx.idEscopo = F::makeGrupo(db(), cliente, setor, 2026);
    const int k = F::makeNocivo(db(), ctx.idEscopo, QStringLiteral("02.01.001"));
    // Collects what the catalogue's factory finds in the data module when it runs, for the checks
    // after each click.
    struct Visto {
        bool abriu = false;
        int trocar = 0;
        QString associar;
    } visto;
    TDMBase& d = *dm;
    // Both codes are read while the screen is being built, so the page has to set them before it
    // opens the catalogue; setting them afterwards would leave these copies stale.
    Telas::registra(Chaves::Agentes, [&visto, &d](QWidget* pai, const Telas::Nada&) -> QWidget* {
        auto* w = new QDialog(pai);
        visto.abriu = true;
        visto.trocar = d.RiscoCompostoATrocar_codigo;
        visto.associar = d.RiscoCompostoAAssociar_codigo;
        // Fires as soon as an event loop runs, so a dialog run modally closes by itself and the
        // click returns.
        QTimer::singleShot(0, w, &QDialog::reject);
        return w;
    });
    PaginaNocivosGrupo p(*dm);
    p.mostra(ctx);

    // The refusal is tried first, while abriu is still false: that flag then proves the factory
    // was not called at all.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifAgentes = false; });
    clica(p, "bbAgentes");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você não tem autorização para este módulo")));
    EXPECT_FALSE(visto.abriu);

    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifAgentes = true; });
    p.dbgAgentesNocivosLancados->selectRow(0);
    p.pcRiscosNocivo->setCurrentIndex(1); // Químicos: the first row is no association code
    auto* m = p.dbgAgentesNocivosCadastrados->pagedModel();
    // Rows are looked up by their code, so the test does not depend on the catalogue's order.
    const int assoc = m->find(
        [&](int r) { return m->value(r, QStringLiteral("COD_ESOCIAL")).toString() == QStringLiteral("01.01.001"); });
    const int comum = m->find(
        [&](int r) { return m->value(r, QStringLiteral("COD_ESOCIAL")).toString() == QStringLiteral("01.03.002"); });
    p.dbgAgentesNocivosCadastrados->setCurrentRow(assoc);
    clica(p, "bbAgentes");
    EXPECT_TRUE(visto.abriu);
    EXPECT_EQ(visto.trocar, k);
    EXPECT_EQ(visto.associar, QStringLiteral("01.01.001"));
    // The click before left 01.01.001 in the data module. With an ordinary code selected, the page
    // must overwrite it with an empty string, or the catalogue would receive the association code
    // of the earlier row.
    p.dbgAgentesNocivosCadastrados->setCurrentRow(comum);
    clica(p, "bbAgentes");
    EXPECT_TRUE(visto.associar.isEmpty());
}

} // namespace
