// The text libraries offscreen: a standard text chosen by a double click
// and one in use refused on delete; the introduction choice kept to one row
// and refused empty with the document type named.
#include "documents/screens/TextosCad.h"
#include "documents/Conteudos.h"
#include "platform/grid/DataGrid.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Covers the two screens for choosing document texts: the library of standard texts and the choice
// of an introduction. Both are opened for a document type such as PGR, which decides what they
// list. The tests store rows first, then send the grid's signals directly and check the outcome in
// the screen, in the stored text or in the caller's list.
class TextosTela : public zktest::TelaTest { };

TEST_F(TextosTela, AStandardTextIsChosenAndOneInUseIsNotDeleted)
{
    const int usado = TextosPadrao::grava(db(), QStringLiteral("PGR"), 0, QStringLiteral("TEXTO USADO"));
    // The client's reference to the text is what makes it count as in use.
    zktest::makeClient(db(), { { QStringLiteral("TEXTO_PADRAO_PGR_SEL"), usado } });
    {
        TfrmTextoPadraoCad t(*dm, QStringLiteral("PGR"));
        t.show();
        ASSERT_EQ(t.lista().rowCount(), 1);
        t.grade()->setCurrentRow(0);
        // The operator agrees to the deletion, so it is the reference that stops it and not a No.
        dialogos->respostas.enqueue(Dialogos::Botao::Sim);
        clica(t, "bbElimina");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral(
            "Este texto padrão não pode ser eliminado, \npois está configurado em um determinado cliente.")));
        EXPECT_FALSE(TextosPadrao::descricao(db(), usado).isEmpty());
        emit t.grade()->doubleClicked(t.lista().index(0, 1));
        EXPECT_EQ(t.escolhido(), std::optional<int>(usado));
    }
    // Texts are kept apart by document type: the one stored for PGR must not appear here.
    TfrmTextoPadraoCad outro(*dm, QStringLiteral("PCMSO"));
    outro.show();
    EXPECT_EQ(outro.lista().rowCount(), 0);
}

TEST_F(TextosTela, OneIntroductionIsChosen)
{
    const int cli = zktest::makeClient(db());
    dm->cliente().seleciona(cli);
    Introducoes::grava(db(), QStringLiteral("PGR"), { 0, QStringLiteral("A"), QStringLiteral("Sumário A") });
    Introducoes::grava(db(), QStringLiteral("PGR"), { 0, QStringLiteral("B"), QStringLiteral("Sumário B") });
    QVector<Introducoes::Item> itens = Introducoes::processa(db(), cli, QStringLiteral("PGR"));
    // The screen writes the choice back into itens, so the list has to outlive it.
    TfrmIntroducaoSel t(*dm, QStringLiteral("PGR"), itens);
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar a introdução a ser mostrada no PGR")));
    auto* g = acha<QTableWidget>(t, "dbgIntroducao");
    emit g->cellClicked(0, 0);
    // Ticking B must clear A, both in the caller's list and in the grid's check mark. The click
    // lands on column 1, so the choice is not tied to the check box column.
    emit g->cellClicked(1, 1);
    EXPECT_FALSE(itens[0].sel);
    EXPECT_TRUE(itens[1].sel);
    EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Unchecked);
    clica(t, "bbConfirma");
    EXPECT_EQ(t.result(), QDialog::Accepted);
}

} // namespace
