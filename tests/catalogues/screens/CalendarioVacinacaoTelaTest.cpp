// The vaccination calendar offscreen: the rows made at opening, "Ignorar
// Todas" with "&Cancela" writing nothing, "&Grava" writing the marks, and a
// failure while preparing shown.
#include "catalogues/screens/CalendarioVacinacaoTela.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QTableWidget>

namespace Sql = zk::data::Sql;

namespace {

// Both helpers filter on cli, so a test has to store its client there before calling them; left at
// 0 they would look at another client's rows.
class CalendarioTela : public zktest::TelaTest {
protected:
    // A column name cannot be bound as a parameter, so it is put into the text. The marks are 0 or
    // 1, so the sum counts the marked rows, and COALESCE turns the NULL of an empty table into 0.
    int soma(const char* coluna)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM VACINACAO_CALENDARIO WHERE ID_CLIENTE = :C")
                .arg(QLatin1String(coluna)),
            { { QStringLiteral("C"), cli } })
            .toInt();
    }
    int linhas()
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM VACINACAO_CALENDARIO WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli } })
            .toInt();
    }
    int cli = 0;
};

TEST_F(CalendarioTela, OpeningMakesTheMissingRowsAndCancelWritesNothing)
{
    cli = zktest::makeClient(db());
    QList<int> f;
    for (const char* nome : { "PEDREIRO", "ALMOXARIFE", "MOTORISTA", "COZINHEIRO", "BOMBEIRO" })
        f << zktest::makeFunction(db(), cli, { { "DESCRICAO", nome } });
    // Two of the five functions already have a row with GRIPE marked. Opening must therefore add
    // three rows, and a GRIPE sum that stays at 2 shows that the existing ones were neither
    // doubled nor reset.
    for (int i : { 0, 1 })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO VACINACAO_CALENDARIO (ID_CALENDARIO, ID_CLIENTE, ID_FUNCAO, IGNORAR, "
                           "GRIPE) VALUES (GEN_ID(CODIGO_VACINACAO_CALENDARIO, 1), :C, :F, 0, 1)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("F"), f[i] } });
    // The client is selected before the screen is built, because the constructor already prepares
    // the rows: they are counted before show().
    dm->cliente().seleciona(cli);
    {
        TfrmCalendarioVacinacao t(*dm);
        EXPECT_EQ(linhas(), 5);
        EXPECT_EQ(soma("GRIPE"), 2);
        auto* g = t.grade();
        ASSERT_EQ(g->rowCount(), 5);
        // The grid goes by description, not by insertion: PEDREIRO was created first and comes
        // last.
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("ALMOXARIFE"));
        EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("PEDREIRO"));
        t.show();
        clica(t, "bbIgnorarTodas");
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(g->item(r, 2)->checkState(), Qt::Checked);
        clica(t, "bbCancela");
        EXPECT_EQ(t.result(), QDialog::Rejected);
    }
    // The five ticks lived in the grid alone, so the table still sums to 0 after the cancel.
    EXPECT_EQ(soma("IGNORAR"), 0);
    EXPECT_EQ(dialogos->textos(), QStringList());

    // "&Grava" writes what is marked.
    TfrmCalendarioVacinacao t(*dm);
    // Opening a second time finds every row present and adds none.
    EXPECT_EQ(linhas(), 5);
    t.show();
    clica(t, "bbIgnorarTodas");
    t.grade()->item(0, 3)->setCheckState(Qt::Checked); // ALMOXARIFE, Hepatite A
    clica(t, "bbGrava");
    EXPECT_EQ(t.result(), QDialog::Accepted);
    EXPECT_EQ(soma("IGNORAR"), 5);
    EXPECT_EQ(soma("HEPATITE_A"), 1);
    EXPECT_EQ(soma("GRIPE"), 2);
}

TEST_F(CalendarioTela, AFailureWhilePreparingIsShown)
{
    cli = zktest::makeClient(db());
    zktest::makeFunction(db(), cli);
    // The constraint refuses a row with IGNORAR 0 or 1, which makes the insert done at opening
    // fail.
    Sql::exec(db(), QStringLiteral("ALTER TABLE VACINACAO_CALENDARIO ADD CONSTRAINT CK_TESTE CHECK (IGNORAR > 5)"));
    dm->cliente().seleciona(cli);
    TfrmCalendarioVacinacao t(*dm);
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(t.grade()->rowCount(), 0);
    // Asserted before the first element is read, and it also proves that the failure is told once.
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_TRUE(
        dialogos->mostrados[0].texto.startsWith(QStringLiteral("Não foi possível preparar as funções do calendário.")));
}

} // namespace
