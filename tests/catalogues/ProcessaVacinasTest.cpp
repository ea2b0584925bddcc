// Geral::ProcessaVacinas over a real database: the rows of the controlled
// vaccines and of the group's vaccines, the one-time move of the old dose
// dates, and the caller's transaction left whole.
#include "VacinasFixture.h"
#include "core/GeralVacinas.h"

#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace vacinasteste;

namespace {

// Adds a row count by client to the database fixture, the figure by which these tests judge what a
// run wrote or left behind.
class ProcessaVacinasTest : public zktest::DbTest {
protected:
    // Without a type it counts all the client's rows in whatever state; with one, only rows of
    // that type whose SITUACAO is 1. Comparing the two totals shows whether rows of an unexpected
    // type or state were written.
    int linhas(int cliente, const QString& tipo = {})
    {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_CLIENTE = :C");
        zk::data::Params p { { QStringLiteral("C"), cliente } };
        if (!tipo.isEmpty()) {
            // The clause and its parameter are added together, so the statement and the bound
            // names always match.
            sql += QStringLiteral(" AND TIPO_LANCAMENTO = :T AND SITUACAO = 1");
            p.insert(QStringLiteral("T"), tipo);
        }
        return contagem(db(), sql, p);
    }
};

TEST_F(ProcessaVacinasTest, EveryEmployeeGetsTheControlledVaccinesAndHisGroupsOnce)
{
    const int cli = zktest::makeClient(db());
    const int outro = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cli);
    const int fGrupo = zktest::makeFunction(db(), cli);
    const int fFora = zktest::makeFunction(db(), cli);
    // Three employees cover the cases: one whose sector and function match the current group, one
    // in the same sector with another function, and a dismissed one without either. The employee
    // of the other client must stay untouched.
    const int noGrupo = zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", fGrupo } });
    const int fora = zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", fFora } });
    const int demitido = zktest::makeEmployee(db(), cli, { { "DEMITIDO", "S" } });
    zktest::makeEmployee(db(), outro);
    const int v1 = vacina(db(), QStringLiteral("HEPATITE B"), true, 2, 1);
    const int v2 = vacina(db(), QStringLiteral("GRIPE"), true, 0, 2);
    const int informativa = vacina(db(), QStringLiteral("FEBRE AMARELA"), false);
    // Neither controlled nor in a group, so it must produce no row; the total of 7 below would
    // reveal one.
    vacina(db(), QStringLiteral("NINGUEM"), false);
    anoBase(db(), cli, 2025);
    anoBase(db(), cli, 2026);
    // An older year's group holds the other function: it does not count.
    grupo(db(), cli, setor, 2025, { fFora }, { informativa });
    // v1 is in the group and also controlled. The employee must get it once, not once for each
    // reason.
    grupo(db(), cli, setor, 2026, { fGrupo }, { informativa, v1 });

    const auto r = Geral::ProcessaVacinas(db(), cli, true);
    // The dismissed employee is processed too; the other client's is not.
    EXPECT_EQ(r.empregados, 3);
    EXPECT_EQ(r.falhas, 0);
    // Three employees times two controlled vaccines give 6. The group adds only FEBRE AMARELA for
    // the one matching employee, since HEPATITE B is already his, and 6 + 1 makes the total of 7.
    EXPECT_EQ(linhas(cli, QStringLiteral("FAIXA ETÁRIA")), 6);
    EXPECT_EQ(linhas(cli, QStringLiteral("FORMATAÇÃO")), 1);
    EXPECT_EQ(linhas(cli), 7);
    EXPECT_EQ(linhas(outro), 0);
    // Returns a count instead of a yes or no, so an expected 1 also rules out a duplicate row.
    const auto tem = [&](int emp, int vac) {
        return contagem(db(),
            QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_EMPREGADO = :E "
                           "AND ID_VACINA = :V"),
            { { QStringLiteral("E"), emp }, { QStringLiteral("V"), vac } });
    };
    EXPECT_EQ(tem(noGrupo, informativa), 1);
    EXPECT_EQ(tem(fora, informativa), 0);
    EXPECT_EQ(tem(demitido, v2), 1);

    // A repeated run must find all rows in place and add none, so processing the same client again
    // is harmless to the totals.
    const auto segunda = Geral::ProcessaVacinas(db(), cli, true);
    EXPECT_EQ(segunda.lancadas, 0);
    EXPECT_EQ(linhas(cli), 7);
}

TEST_F(ProcessaVacinasTest, OldDoseDatesMoveOnceAndTheEmptyDateIsNoDose)
{
    const int cli = zktest::makeClient(db());
    const int emp = zktest::makeEmployee(db(), cli);
    const int v = vacina(db(), QStringLiteral("HEPATITE B"), true, 2);
    // Has no old dates at all: the run must not invent a dose for it, which the last check
    // confirms.
    const int semDoses = vacina(db(), QStringLiteral("GRIPE"), true);
    // DOSE_03 repeats a dose already recorded.
    dose(db(), cli, emp, v, QDate(2020, 1, 5));
    // Each column is a case of its own: DOSE_01 holds the 30/12/1899 zero date that stands for
    // empty, DOSE_02 a real dose to move, DOSE_03 the repeated one, and DOSE_04 a date that must
    // stay where it is.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA, "
                       "TIPO_LANCAMENTO, SITUACAO, DOSE_01, DOSE_02, DOSE_03, DOSE_04) "
                       "VALUES (:C, :E, :V, 'FAIXA ETÁRIA', 1, :D1, :D2, :D3, :D4)"),
        { { QStringLiteral("C"), cli }, { QStringLiteral("E"), emp }, { QStringLiteral("V"), v },
            { QStringLiteral("D1"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)) },
            { QStringLiteral("D2"), QDateTime(QDate(2019, 3, 10), QTime(0, 0)) },
            { QStringLiteral("D3"), QDateTime(QDate(2020, 1, 5), QTime(0, 0)) },
            { QStringLiteral("D4"), QDateTime(QDate(2021, 2, 2), QTime(0, 0)) } });

    // Reads the dose dates afresh on each call, in date order, so both rounds compare against the
    // same list.
    const auto doses = [&] {
        QList<QDate> out;
        for (const auto& r : Sql::rows(db(),
                 QStringLiteral("SELECT DATA_REFORCO FROM VACINACAO_REFORCOS WHERE "
                                "ID_EMPREGADO = :E AND ID_VACINA = :V ORDER BY DATA_REFORCO"),
                 { { QStringLiteral("E"), emp }, { QStringLiteral("V"), v } }))
            out.append(r.value(0).toDate());
        return out;
    };
    const QList<QDate> esperadas { QDate(2019, 3, 10), QDate(2020, 1, 5) };
    // The first round moves one dose, that of 2019; the empty date and the repeated one are
    // cleared without adding a record. The second finds nothing left to move, and the list must
    // not grow.
    for (int rodada = 0; rodada < 2; ++rodada) {
        const auto r = Geral::ProcessaVacinas(db(), cli, true);
        EXPECT_EQ(r.dosesMovidas, rodada == 0 ? 1 : 0) << rodada;
        EXPECT_EQ(doses(), esperadas) << rodada;
        const auto l = Sql::rows(db(),
            QStringLiteral("SELECT DOSE_01, DOSE_02, DOSE_03, DOSE_04 FROM EMPREGADOS_VAC_INDIVIDUAL "
                           "WHERE ID_EMPREGADO = :E AND ID_VACINA = :V"),
            { { QStringLiteral("E"), emp }, { QStringLiteral("V"), v } });
        // The existing row must be reused. A second one for the same vaccine would also make the
        // reads by index below ambiguous.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_TRUE(l[0].value(0).isNull() && l[0].value(1).isNull() && l[0].value(2).isNull()) << rodada;
        EXPECT_EQ(l[0].value(3).toDate(), QDate(2021, 2, 2)); // carried unchanged
    }
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM VACINACAO_REFORCOS WHERE ID_VACINA = :V"),
                  { { QStringLiteral("V"), semDoses } }),
        0);
}

TEST_F(ProcessaVacinasTest, InsideTheCallersTransactionNothingIsCommittedForIt)
{
    const int cli = zktest::makeClient(db());
    zktest::makeEmployee(db(), cli);
    zktest::makeEmployee(db(), cli);
    vacina(db(), QStringLiteral("HEPATITE B"), true);
    {
        // The run happens inside a transaction it did not open, so the decision to commit or undo
        // has to remain with this block.
        zk::data::Transaction t(db());
        // Created inside the open transaction, this employee must be seen by the run: with the two
        // before him, one vaccine gives 3 rows.
        const int antes = zktest::makeEmployee(db(), cli, { { "NOME", "DO CHAMADOR" } });
        (void)antes;
        const auto r = Geral::ProcessaVacinas(db(), cli, true);
        EXPECT_EQ(r.lancadas, 3);
        EXPECT_EQ(linhas(cli), 3);
        t.rollback();
    }
    // Had the run committed on its own, its 3 rows and the caller's employee would survive the
    // rollback.
    EXPECT_EQ(linhas(cli), 0);
    EXPECT_EQ(contagem(db(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE NOME = 'DO CHAMADOR'")), 0);
}

TEST_F(ProcessaVacinasTest, AFailingEmployeeIsUndoneAloneAndTheRunGoesOn)
{
    const int cli = zktest::makeClient(db());
    QList<int> emp;
    for (int i = 0; i < 3; ++i)
        emp << zktest::makeEmployee(db(), cli);
    const int v = vacina(db(), QStringLiteral("HEPATITE B"), true);
    // Only the middle employee has an old dose, so his processing has to write to
    // VACINACAO_REFORCOS, where the constraint added below refuses him.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO EMPREGADOS_VAC_INDIVIDUAL (ID_CLIENTE, ID_EMPREGADO, ID_VACINA, DOSE_01) "
                       "VALUES (:C, :E, :V, :D)"),
        { { QStringLiteral("C"), cli }, { QStringLiteral("E"), emp[1] }, { QStringLiteral("V"), v },
            { QStringLiteral("D"), QDateTime(QDate(2019, 3, 10), QTime(0, 0)) } });
    vacina(db(), QStringLiteral("GRIPE"), true);
    // The middle employee's rows cannot be written.
    Sql::exec(db(),
        QStringLiteral("ALTER TABLE VACINACAO_REFORCOS ADD CONSTRAINT CK_TESTE CHECK (ID_EMPREGADO <> %1)")
            .arg(emp[1]));
    const auto r = Geral::ProcessaVacinas(db(), cli, true);
    // The failure is counted and not thrown. The other two employees get two vaccines each, hence
    // 4 rows added; nothing done for the failing one may enter that number.
    EXPECT_EQ(r.falhas, 1);
    EXPECT_EQ(r.lancadas, 4);
    const auto deles = [&](int e) {
        return contagem(db(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), e } });
    };
    EXPECT_EQ(deles(emp[0]), 2);
    EXPECT_EQ(deles(emp[1]), 1); // as it was, its old dose kept for the next run
    EXPECT_EQ(deles(emp[2]), 2);
    // Clearing the old column and recording the dose must be undone together; otherwise the date
    // would be lost from both tables.
    EXPECT_FALSE(
        Sql::value(db(), QStringLiteral("SELECT DOSE_01 FROM EMPREGADOS_VAC_INDIVIDUAL WHERE ID_EMPREGADO = :E"),
            { { QStringLiteral("E"), emp[1] } })
            .isNull());
}

} // namespace
