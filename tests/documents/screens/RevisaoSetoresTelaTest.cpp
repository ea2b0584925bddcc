// The assistant's side screens offscreen: the PCMSO revision log kept for a
// client, and the sector choice restricting a document to two sectors.
#include "AssistenteFixture.h"
#include "documents/Assistente.h"
#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/RevisaoSetores.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Works two side screens of the document assistant. The first test takes the PCMSO revision log
// through insert, change and delete, comparing the grid with what Assistente::ultimaRevisaoPCMSO
// reads from the database. The second opens the sector choice from the assistant's combo boxes;
// what happens inside that dialog is registered with quandoAbrir before the signal that opens it.
// The assistant keeps one sector dialog and one list of ticks, which the PCMSO and PGR tabs share.
class RevisaoSetoresTela : public zktest::AssistenteTelaTest { };

TEST_F(RevisaoSetoresTela, TheRevisionLogIsKeptWithItsChecksAndDeletion)
{
    const int cli = zktest::makeClient(db());
    dm->cliente().seleciona(cli);
    // Called for its effect, not its result: a client without a log gets its first row, "Emissão
    // Inicial". It has to run before the screen is built, which is expected to open with that row.
    Assistente::ultimaRevisaoPCMSO(db(), cli, QDate(2025, 1, 1));

    TfrmRevisaoPCMSO t(*dm);
    auto* grade = acha<QTableWidget>(t, "dbgRevisoes");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("Emissão Inicial"));
    EXPECT_FALSE(acha<QPushButton>(t, "bbGrava")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbAltera")->isEnabled());

    // Inserting moves the screen from browsing to editing: saving becomes possible, a second
    // insert does not, and the edit tab comes to the front.
    clica(t, "bbInclui");
    EXPECT_TRUE(acha<QPushButton>(t, "bbGrava")->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(t, "bbInclui")->isEnabled());
    EXPECT_EQ(acha<QTabWidget>(t, "pcRevisao")->currentIndex(), 1);
    // The checks in their order, each stopping the save.
    clica(t, "bbGrava");
    digita(t, "edtNumero", QStringLiteral("2"));
    clica(t, "bbGrava");
    digita(t, "edtData", QStringLiteral("31042025"));
    clica(t, "bbGrava");
    digita(t, "edtData", QStringLiteral("01042025"));
    clica(t, "bbGrava");
    // Four saves, four refusals: no number, number but no date, 31 April, which no calendar has,
    // and a valid date without a description. Each save stops at its first failing check, so no
    // text appears twice.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Favor informar o número da revisão."),
            QStringLiteral("Data inexistente ou inválida."), QStringLiteral("Data inválida."),
            QStringLiteral("Favor informar a alteração da revisão.") }));
    acha<QPlainTextEdit>(t, "edtAlteracoes")->setPlainText(QStringLiteral("Novo setor incluído"));
    clica(t, "bbGrava");
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(grade->item(1, 1)->text(), QStringLiteral("01/04/2025"));
    EXPECT_FALSE(acha<QPushButton>(t, "bbGrava")->isEnabled());
    // The stored number 2 is shown padded to two digits.
    EXPECT_EQ(Assistente::ultimaRevisaoPCMSO(db(), cli, QDate()), QStringLiteral("REVISÃO: 02"));

    // Changing the current row's number, then deleting it: "No" keeps it.
    grade->setCurrentCell(1, 0);
    clica(t, "bbAltera");
    digita(t, "edtNumero", QStringLiteral("3"));
    clica(t, "bbGrava");
    EXPECT_EQ(grade->item(1, 0)->text(), QStringLiteral("3"));
    // The row is selected again before each action, so the test does not depend on where the
    // grid's cursor stands after a save or a dialog.
    grade->setCurrentCell(1, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbElimina");
    EXPECT_EQ(grade->rowCount(), 2);
    grade->setCurrentCell(1, 0);
    // No answer is queued this time, and the scripted dialogs then confirm the deletion.
    clica(t, "bbElimina");
    EXPECT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(Assistente::ultimaRevisaoPCMSO(db(), cli, QDate()), QStringLiteral("REVISÃO: 01"));
}

TEST_F(RevisaoSetoresTela, ADocumentIsRestrictedToTwoSectorsAndTheTicksStay)
{
    QTemporaryDir pasta;
    // Points the session's documents folder at a temporary directory before the screen is built.
    // pasta is declared first, so it is removed only after the screen is gone.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.DirMeusDocumentosVelmorawork = pasta.path(); });
    const int cli
        = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" }, { "MES_PPRA", 3 }, { "DIA_INICIO_PCMSO_PPRA", 1 } });
    const int a = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUCAO" } });
    const int b = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRACAO" } });
    zktest::makeSector(db(), cli, { { "DESCRICAO", "MANUTENCAO" } });
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    dm->cliente().seleciona(cli);

    TfrmRelRelatorioAnualAssistentePPRA t(*dm);
    t.show();
    TfrmSelSetoresPPRA_PCMSO* sel = t.selecaoSetores();
    ASSERT_NE(sel, nullptr);
    auto* grade = acha<QTableWidget>(*sel, "mdSetoresSel");
    ASSERT_EQ(grade->rowCount(), 3); // the active ones only

    // Nothing ticked: refused and still open; the close button leaves.
    bool abriu = false;
    // abriu shows that the callback really ran; otherwise the expectations inside it could be
    // skipped without the test failing.
    quandoAbrir<TfrmSelSetoresPPRA_PCMSO>([&](TfrmSelSetoresPPRA_PCMSO& s) {
        abriu = true;
        s.confirma();
        EXPECT_TRUE(s.isVisible());
        s.reject();
    });
    auto* setor = acha<QComboBox>(t, "cbSetor_PCMSO");
    setor->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice.
    emit setor->activated(1);
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar pelo menos um setor.")));

    // Two sectors ticked with the cursor on the last row: accepted.
    quandoAbrir<TfrmSelSetoresPPRA_PCMSO>([&](TfrmSelSetoresPPRA_PCMSO& s) {
        auto* g = s.findChild<QTableWidget*>(QStringLiteral("mdSetoresSel"));
        g->item(0, 0)->setCheckState(Qt::Checked);
        g->item(2, 0)->setCheckState(Qt::Checked);
        g->setCurrentCell(2, 2);
        s.confirma();
    });
    // The combo box already stands on entry 1. Qt sends activated even when the same entry is
    // chosen again, and that is how an operator reopens the choice.
    emit setor->activated(1);
    EXPECT_EQ(sel->result(), QDialog::Accepted);
    QList<int> ticados;
    for (const SetoresSel::Setor& s : t.mdSetoresSel())
        if (s.sel)
            ticados << s.codigo;
    // The grid is sorted by description, so rows 0 and 2 are ADMINISTRACAO and PRODUCAO: b comes
    // before a although a was created first.
    EXPECT_EQ(ticados, (QList<int> { b, a }));

    // Shown again from the PGR tab: the ticks are still there.
    quandoAbrir<TfrmSelSetoresPPRA_PCMSO>([&](TfrmSelSetoresPPRA_PCMSO& s) {
        auto* g = s.findChild<QTableWidget*>(QStringLiteral("mdSetoresSel"));
        EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Checked);
        s.reject();
    });
    auto* pgr = acha<QComboBox>(t, "cbSetor_PGR");
    pgr->setCurrentIndex(1);
    emit pgr->activated(1);
    // "Todos" opens nothing.
    setor->setCurrentIndex(0);
    emit setor->activated(0);
}

} // namespace
