// The picker of the unregistered persons' ASO entries, driven as the
// operator would: both orders with the search only by name (accents
// ignored), the hand-over only after the operator agrees, and deletes that
// ask first and report a failure instead of passing over it.
#include "printing/screens/RelAsoPreenchidoSelecao.h"

#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace P = AsoPreenchido;
namespace Sql = zk::data::Sql;

namespace {

// Runs the picker over four stored entries and reads the outcome back from the grid's text, the
// chosen entry and the table itself. SetUp saves the entries before a test builds its screen, and
// keeps their ids in the order of saving, so a grid row has to be matched to its id by person and
// date, not by position. Answers to questions are queued ahead of the call that asks them. The
// selected row then decides what confirma() hands over and what elimina() deletes.
class RelAsoPreenchidoSelecaoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        for (const auto& [nome, data] :
            { std::pair { "JOSÉ DA SILVA", QDate(2025, 3, 10) }, std::pair { "ANA JOSEFA", QDate(2025, 5, 2) },
                std::pair { "ANA JOSEFA", QDate(2025, 1, 20) }, std::pair { "BRUNO", QDate(2025, 2, 1) } }) {
            // The order of saving matches neither listing order, so a grid that showed the entries
            // as stored would fail both checks.
            P::Registro r;
            r.empregado = QString::fromUtf8(nome);
            r.dataExame = data;
            r.exames = QStringLiteral("AUDIOMETRIA");
            // Positions in ids: 0 is JOSÉ, 1 is ANA of 02/05, 2 is ANA of 20/01 and 3 is BRUNO.
            ids << P::grava(db(), r);
        }
    }
    static QStringList linhas(const QWidget& tela)
    {
        // The pointers are used unchecked: the screen needs a table named "grid" with an item in
        // its first two columns, date and then name.
        auto* g = tela.findChild<QTableWidget*>(QStringLiteral("grid"));
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << g->item(i, 0)->text() + u' ' + g->item(i, 1)->text();
        return r;
    }
    QVector<int> ids;
};

TEST_F(RelAsoPreenchidoSelecaoTela, OrdersAndSearchIgnoringAccents)
{
    TfrmRelAsoPreenchidoSelecao tela(*dm);
    // Equal names follow by date, and by the real date: as text "02/05/2025" would come before
    // "20/01/2025".
    EXPECT_EQ(linhas(tela),
        (QStringList { QStringLiteral("20/01/2025 ANA JOSEFA"), QStringLiteral("02/05/2025 ANA JOSEFA"),
            QStringLiteral("01/02/2025 BRUNO"), QStringLiteral("10/03/2025 JOSÉ DA SILVA") }));

    // "jose" has to match inside ANA JOSEFA as well as the accented JOSÉ, while "josé da" leaves
    // one row. The empty text comes last, after a search that found nothing, to show that the full
    // list returns.
    const struct {
        const char* procura;
        QStringList esperado;
    } casos[] = {
        { "jose",
            { QStringLiteral("20/01/2025 ANA JOSEFA"), QStringLiteral("02/05/2025 ANA JOSEFA"),
                QStringLiteral("10/03/2025 JOSÉ DA SILVA") } },
        { "josé da", { QStringLiteral("10/03/2025 JOSÉ DA SILVA") } },
        { "x%", {} },
        { "",
            { QStringLiteral("20/01/2025 ANA JOSEFA"), QStringLiteral("02/05/2025 ANA JOSEFA"),
                QStringLiteral("01/02/2025 BRUNO"), QStringLiteral("10/03/2025 JOSÉ DA SILVA") } },
    };
    for (const auto& k : casos) {
        // Setting the text is enough to refresh the list, with no button pressed, and each case
        // replaces the search left by the one before.
        acha<QLineEdit>(tela, "edProcura")->setText(QString::fromUtf8(k.procura));
        EXPECT_EQ(linhas(tela), k.esperado) << k.procura;
    }

    // By date: every row, the search hidden and not applied.
    digita(tela, "edProcura", QStringLiteral("BRUNO"));
    // BRUNO is still typed at this point. Applied, it would leave one row instead of four.
    acha<QRadioButton>(tela, "rbPorData")->setChecked(true);
    EXPECT_TRUE(acha<QLineEdit>(tela, "edProcura")->isHidden());
    EXPECT_EQ(linhas(tela),
        (QStringList { QStringLiteral("20/01/2025 ANA JOSEFA"), QStringLiteral("01/02/2025 BRUNO"),
            QStringLiteral("10/03/2025 JOSÉ DA SILVA"), QStringLiteral("02/05/2025 ANA JOSEFA") }));
}

TEST_F(RelAsoPreenchidoSelecaoTela, HandsTheRowOverOnlyAfterTheOperatorAgrees)
{
    TfrmRelAsoPreenchidoSelecao tela(*dm);
    auto* g = acha<QTableWidget>(tela, "grid");
    // Row 3 in the opening order by name is JOSÉ, who was saved first; that is why ids.at(0) is
    // expected below.
    g->selectRow(3);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(tela.confirma());
    EXPECT_FALSE(tela.escolhido().has_value());
    // The whole list of texts is compared, so one question and nothing else has been shown so far.
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("A seleção do empregado limpará os dados do\naso preenchido e os subsituirá por "
                                     "estes.\nConfirma o processo?") });

    // The refusal left the row selected, so the same entry is confirmed without selecting again.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_TRUE(tela.confirma());
    // A fatal check, because the lines below read the optional's content.
    ASSERT_TRUE(tela.escolhido().has_value());
    EXPECT_EQ(tela.escolhido()->id, ids.at(0));
    EXPECT_EQ(tela.escolhido()->empregado, QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_EQ(tela.escolhido()->exames, QStringLiteral("AUDIOMETRIA"));
    EXPECT_EQ(tela.result(), QDialog::Accepted);
}

TEST_F(RelAsoPreenchidoSelecaoTela, DeletesAfterTheQuestionAndReportsAFailedDelete)
{
    TfrmRelAsoPreenchidoSelecao tela(*dm);
    auto* g = acha<QTableWidget>(tela, "grid");
    g->selectRow(2); // BRUNO
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(tela.elimina());
    // After a No the list keeps its four rows.
    EXPECT_EQ(g->rowCount(), 4);

    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_TRUE(tela.elimina());
    // Looks in the table for BRUNO's id, since a row missing from the grid alone would not prove
    // the delete.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM ASO_PREENCHIDO WHERE ID_CODIGO = :I"),
                  { { QStringLiteral("I"), ids.at(3) } })
                  .toInt(),
        0);
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma a eliminação do registro?")));

    // Another desk deleted the current row meanwhile: the failure is shown.
    g->selectRow(0);
    // Row 0 is ANA JOSEFA of 20/01, ids.at(2). The delete goes straight to the database, so the
    // grid still holds the row when elimina() runs.
    Sql::exec(db(), QStringLiteral("DELETE FROM ASO_PREENCHIDO WHERE ID_CODIGO = :I"),
        { { QStringLiteral("I"), ids.at(2) } });
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_FALSE(tela.elimina());
    EXPECT_TRUE(dialogos->mostrou(P::kErroEliminacao));
    // The count falls from 3 to 2 although elimina() returned false: the list is refreshed after
    // the failure too, and the vanished row leaves it.
    EXPECT_EQ(g->rowCount(), 2);
}

} // namespace
