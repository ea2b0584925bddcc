// The revision control list as the operator keeps it: seeded from the
// revisions at the first opening, a row included with its date asked for,
// the page held while editing, and a row deleted after the question.
#include "pgr/screens/ControleRevisoesTela.h"

#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QTabWidget>
#include <QTableWidget>

namespace {

namespace K = ControleRevisoesPGR;

class ControleRevisoesTela : public zktest::TelaTest { };

TEST_F(ControleRevisoesTela, SeededThenKeptByHand)
{
    const int cliente = zktest::makeClient(db());
    dm->cliente().seleciona(cliente);
    zktest::novaRevisao(db(), cliente, "202401");
    TfrmPGRControleRevisoes t(*dm);
    t.show();
    auto* lista = acha<QTableWidget>(t, "dbgRevisoes");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 1)->text(), "INICIAL");
    EXPECT_EQ(lista->item(0, 2)->text(), "01/01/2024");

    clica(t, "bbInclui");
    auto* paginas = acha<QTabWidget>(t, "pcPrincipal");
    EXPECT_EQ(paginas->currentWidget(), acha<QWidget>(t, "tsManutencao"));
    EXPECT_FALSE(paginas->isTabEnabled(0));
    digita(t, "dbeOrdem", "2");
    digita(t, "dbeDescricao", "nova visita");
    clica(t, "bbGrava");
    EXPECT_EQ(dialogos->textos(), QStringList { K::kSemData });
    digita(t, "dbeData", "10052024");
    clica(t, "bbGrava");
    EXPECT_EQ(paginas->currentWidget(), acha<QWidget>(t, "tsListagem"));
    ASSERT_EQ(lista->rowCount(), 2);
    EXPECT_EQ(lista->item(1, 1)->text(), "NOVA VISITA");
    EXPECT_EQ(lista->item(1, 2)->text(), "10/05/2024");

    lista->setCurrentCell(0, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbElimina");
    EXPECT_EQ(lista->rowCount(), 2);
    clica(t, "bbElimina");
    EXPECT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(K::lista(db(), cliente).size(), 1);
}

} // namespace
