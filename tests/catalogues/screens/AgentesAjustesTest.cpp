// The agent adjustments screen offscreen: picking A and B from the list,
// the merge's refusals, questions and result, and the clean-up with its
// messages, Esc during its scan removing nothing.
#include "catalogues/screens/AgentesAjustes.h"

#include "core/Aguarde.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>

using Dialogos::Botao;
namespace Sql = zk::data::Sql;

namespace {

// A wait window whose progress plays the operator pressing Esc.
class EscNaEspera : public Geral::ApresentadorEspera {
public:
    // Keeps each wait text so the test can tell afterwards which message the scan put up.
    void mostra(const QString& t, bool) override { textos << t; }
    void esconde() override { }
    // The cancel flag is raised from inside the running scan, at its first progress report, so the
    // test needs neither a timer nor a second thread to press Esc.
    void progresso(int) override { Geral::SetCancelaProcesso(true); }
    void processaEventos() override { }
    QStringList textos;
};

// The tests insert their agents before they build the screen, so the list already holds them when
// it is shown.
class AjustesTela : public zktest::TelaTest {
protected:
    // The number comes from the generator CODIGO_AGENTE and is returned for later lookups. Without
    // `codigo` the column is stored as NULL, which is what makes an agent one without an eSocial
    // code.
    int agente(const QString& letra, const QString& descricao, const QVariant& codigo = QVariant())
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL) VALUES (1, :A, :R, :D, :D, :C)"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), letra }, { QStringLiteral("D"), descricao },
                { QStringLiteral("C"), codigo } });
        return id;
    }
    // When no row has the number, the current row stays where it was and nothing is reported.
    static void vaiPara(TfrmAgentesAjustes& t, int id)
    {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, QStringLiteral("ID_AGENTE")).toInt() == id)
                t.grade()->setCurrentRow(r);
    }
    // Selects the constant 1, so a valid value means the row is there and an invalid one that it
    // is gone.
    bool existe(int id)
    {
        return Sql::value(
            db(), QStringLiteral("SELECT 1 FROM AGENTE WHERE ID_AGENTE = :A"), { { QStringLiteral("A"), id } })
            .isValid();
    }
};

TEST_F(AjustesTela, MergeOfPickedAgents)
{
    const int a = agente(QStringLiteral("F"), QStringLiteral("RUIDO"));
    const int b = agente(QStringLiteral("F"), QStringLiteral("RUÍDO CONTÍNUO"), QStringLiteral("01.01.001"));
    // Gives A a reference in scope 1, so the last check can tell whether the merge moved it to B.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (1, 'F', :A)"),
        { { QStringLiteral("A"), a } });
    TfrmAgentesAjustes t(*dm);
    t.show();
    clica(t, "bbAjusta");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Agente origem ou destino não selecionado.")));
    vaiPara(t, a);
    // Both buttons take the current row. As the row does not move between them, A and B become the
    // same agent and the second refusal is reached.
    clica(t, "bbOrigem");
    clica(t, "bbDestino");
    clica(t, "bbAjusta");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O agente origem é igual ao agente de destino. Operação impossível")));
    // Only the destination is picked again; A keeps its earlier choice.
    vaiPara(t, b);
    clica(t, "bbDestino");
    EXPECT_EQ(acha<QLineEdit>(t, "pCodigoEsocialB")->text(), QStringLiteral("01.01.001"));
    // No to the first warning: nothing changes.
    dialogos->respostas.enqueue(Botao::Nao);
    clica(t, "bbAjusta");
    EXPECT_TRUE(existe(a));
    EXPECT_EQ(t.AgenteA().id, a);
    dialogos->mostrados.clear();
    // The queue held a single answer, already used by the click above, so this run gets the
    // default answers and goes through.
    clica(t, "bbAjusta");
    ASSERT_EQ(dialogos->mostrados.size(), 3);
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Cuidado"));
    EXPECT_TRUE(dialogos->mostrados[0].texto.contains(QStringLiteral("serão substituídos pelo agente:")));
    EXPECT_EQ(dialogos->mostrados[2].texto, QStringLiteral("Ajustes efetuados com sucesso!!!"));
    EXPECT_FALSE(existe(a));
    // Number 0 stands for nothing picked: the merged agent no longer exists and must not stay as
    // origin.
    EXPECT_EQ(t.AgenteA().id, 0);
    EXPECT_TRUE(acha<QLineEdit>(t, "pCodigoA")->text().isEmpty());
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT ID_AGENTE FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = 1")).toInt(), b);
}

TEST_F(AjustesTela, CleanUpCancelledWithEscAndItsResults)
{
    // Three agents that nothing refers to. The clean-up takes the two without a code and keeps the
    // coded one, hence 3 before, 1 after and 2 removed.
    const int livre = agente(QStringLiteral("F"), QStringLiteral("SEM USO"));
    agente(QStringLiteral("Q"), QStringLiteral("OUTRO SEM USO"));
    const int codificado = agente(QStringLiteral("Q"), QStringLiteral("BENZENO"), QStringLiteral("02.01.001"));
    TfrmAgentesAjustes t(*dm);
    t.show();
    {
        // The raw pointer is kept because ownership passes to the installed presenter; its texts
        // must be read before that presenter is replaced.
        auto* esc = new EscNaEspera;
        Geral::instalaApresentadorEspera(std::unique_ptr<Geral::ApresentadorEspera>(esc));
        clica(t, "bbRemove");
        EXPECT_TRUE(esc->textos.contains(QStringLiteral("Selecionando agentes não utilizados no sistema...")));
        // Without this the next clean-up would be cancelled as well. That it then succeeds also
        // shows that the raised flag does not carry over to a new run.
        Geral::instalaApresentadorEspera(nullptr);
    }
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Processo Cancelado...")));
    EXPECT_TRUE(existe(livre));
    dialogos->mostrados.clear();
    clica(t, "bbRemove");
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_EQ(dialogos->mostrados[1].texto,
        QStringLiteral("Sucesso na remoção de agentes não utilizados.\n\nTotal antes da remoção: 3\nTotal após a "
                       "remoção: 1\nQuantidade removidos: 2"));
    EXPECT_FALSE(existe(livre));
    EXPECT_TRUE(existe(codificado));
    // Just the coded agent is left, so this run finds nothing to remove and says so instead of
    // giving totals.
    clica(t, "bbRemove");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não houve remoção de nenhum agente pois todos os agentes cadastrados "
                                                 "estão sendo utilizados no sistema.")));
}

TEST_F(AjustesTela, FilterByGroupAndEsocialBox)
{
    const int f = agente(QStringLiteral("F"), QStringLiteral("CALOR"));
    const int q = agente(QStringLiteral("Q"), QStringLiteral("ACIDO"), QStringLiteral("02.01.001"));
    const int s = agente(QStringLiteral("S"), QStringLiteral("PENOSO"), QStringLiteral("99.99.999"));
    TfrmAgentesAjustes t(*dm);
    t.show();
    EXPECT_EQ(t.lista().rowCount(), 3);
    // Index 1 leaves group F alone, index 0 shows all groups.
    acha<QComboBox>(t, "rgTipoBusca")->setCurrentIndex(1);
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("ID_AGENTE")).toInt(), f);
    acha<QComboBox>(t, "rgTipoBusca")->setCurrentIndex(0);
    // "Todos" with the box keeps to the nine groups.
    clica(t, "cgAgentesSocial");
    // Of the three agents, CALOR drops out for having no code and PENOSO because its group S is
    // outside the nine, although it has a code.
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("ID_AGENTE")).toInt(), q);
    Q_UNUSED(s);
}

} // namespace
