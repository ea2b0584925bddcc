// The exam lines of a group: the month choices, the audiometry question, the
// write of a line and the free exam code of the import from another client.

#include "pcmso/ExamesGrupo.h"

#include "EscopoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using zk::data::Sql::exec;

namespace {

// Covers the exam lines of a group, from the pure rules on months and on the audiometry question
// to reading, writing and removing a line in the database. A stored number of months is mapped to
// a position in a fixed set of choices, and writing a line stores the month of that choice. The
// database tests share a fixture that prepares one empty group, into which they put lines with the
// zktest::escopo helpers. The last test looks for a free exam code across companies.
TEST(ExamesGrupoMeses, StoredValuesOutsideTheSetShowAsTwelve)
{
    // The positions follow the set 0, 3, 6, 12, 24, 36, 60. The last three values, 18, -1 and 1,
    // are outside it and fall on position 3, which is twelve months.
    for (auto [meses, indice] : { std::pair { 0, 0 }, { 3, 1 }, { 6, 2 }, { 12, 3 }, { 24, 4 }, { 36, 5 }, { 60, 6 },
             { 18, 3 }, { -1, 3 }, { 1, 3 } })
        EXPECT_EQ(ExamesGrupo::indiceMeses(meses), indice) << meses;
}

TEST(ExamesGrupoAudiometria, AskedOnlyForAudiometryOnAdmissionAtSixMonths)
{
    struct Caso {
        const char* exame;
        bool admissional;
        int aposAdmissao;
        bool pergunta;
    };
    // The first row meets all three conditions; each of the others breaks exactly one, so no
    // condition can be dropped unnoticed.
    for (const Caso& k : { Caso { "AUD", true, 6, true }, Caso { "AUD", true, 12, false },
             Caso { "AUD", false, 6, false }, Caso { "HMG", true, 6, false } }) {
        ExamesGrupo::Linha l;
        l.exame = QString::fromLatin1(k.exame);
        l.tipos[0] = k.admissional;
        // Another kind is ticked in all cases, so the third one proves that a kind other than
        // admission does not raise the question.
        l.tipos[1] = true;
        l.mesesAposAdmissao = k.aposAdmissao;
        EXPECT_EQ(ExamesGrupo::perguntaAudiometria(l), k.pergunta) << k.exame << k.admissional << k.aposAdmissao;
    }
}

class ExamesGrupoDb : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below already use db().
        DbTest::SetUp();
        const int cli = zktest::makeClient(db());
        const auto ctx = zktest::escopo::anoBase(db(), cli, 2025);
        grupo = zktest::escopo::grupo(db(), ctx, zktest::makeSector(db(), cli), QStringLiteral("SETOR"), {});
    }
    int grupo = 0;
};

TEST_F(ExamesGrupoDb, ALineIsWrittenOnceWithItsMonthsInTheSet)
{
    // The letters are the five kinds in order, here the first only. 18 is outside the set of
    // months and 60 is inside it.
    zktest::escopo::exame(db(), grupo, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 18, 60);
    auto l = ExamesGrupo::linha(db(), grupo, QStringLiteral("AUD"));
    ASSERT_TRUE(l);
    EXPECT_EQ(ExamesGrupo::indiceMeses(l->mesesAposAdmissao), 3);
    EXPECT_EQ(ExamesGrupo::indiceMeses(l->mesesPeriodicidade), 6);

    // No kind: refused, nothing written.
    ExamesGrupo::Linha vazia = *l;
    // The copy keeps the exam and months, so the missing kinds are the only reason for the
    // refusal.
    vazia.tipos = {};
    EXPECT_THROW(ExamesGrupo::gravaLinha(db(), grupo, vazia), zk::ValidationError);

    // Adds a kind to a line that already exists; the write must update it and not add a second
    // one.
    l->tipos[4] = true;
    ExamesGrupo::gravaLinha(db(), grupo, *l);
    const auto linhas = ExamesGrupo::linhasDoGrupo(db(), grupo);
    ASSERT_EQ(linhas.size(), 1);
    // Stored as 18, shown as twelve and now written as 12. The 60 below is in the set and stays.
    EXPECT_EQ(linhas[0].mesesAposAdmissao, 12);
    EXPECT_EQ(linhas[0].mesesPeriodicidade, 60);
    EXPECT_TRUE(linhas[0].tipos[0]);
    EXPECT_FALSE(linhas[0].tipos[1]);
    EXPECT_TRUE(linhas[0].tipos[4]);

    ExamesGrupo::eliminaLinha(db(), grupo, QStringLiteral("AUD"));
    EXPECT_TRUE(ExamesGrupo::linhasDoGrupo(db(), grupo).isEmpty());
}

TEST_F(ExamesGrupoDb, AFailedWriteLeavesTheLineAsItWas)
{
    zktest::escopo::exame(db(), grupo, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 12, 12);
    // Makes the write itself fail in the database, after the checks on the line have passed.
    zktest::escopo::falhaEm(db(), "ESCOPO_EXAMES", "UPDATE OR INSERT");
    auto l = *ExamesGrupo::linha(db(), grupo, QStringLiteral("AUD"));
    l.tipos[1] = true;
    EXPECT_THROW(ExamesGrupo::gravaLinha(db(), grupo, l), zk::DbError);
    // The first attempt altered an existing line; with another exam code the second tries to add
    // one. Both must fail without a trace.
    l.exame = QStringLiteral("HMG");
    EXPECT_THROW(ExamesGrupo::gravaLinha(db(), grupo, l), zk::DbError);
    const auto linhas = ExamesGrupo::linhasDoGrupo(db(), grupo);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_FALSE(linhas[0].tipos[1]);
}

TEST_F(ExamesGrupoDb, FreeExamCodeIsEmptyWhenEveryCodeIsTaken)
{
    const auto insere = [&](int empresa, const QString& codigo) {
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) "
                           "VALUES (:E, 'COMPLEMENT', :C, '.', :C)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("C"), codigo } });
    };
    // Clears the three-digit codes already in the database, so that the expected answer depends on
    // the inserts below alone.
    exec(db(), QStringLiteral("DELETE FROM TIPO_EXAME WHERE CODIGO BETWEEN '000' AND '999'"));
    insere(1, QStringLiteral("001"));
    insere(2, QStringLiteral("002")); // any company's code counts
    EXPECT_EQ(ExamesGrupo::ProcuraExameDisponivel(db()), QStringLiteral("003"));
    {
        // The 997 inserts, 003 to 999, run in one transaction with a single commit.
        zk::data::Transaction t(db());
        for (int i = 3; i <= 999; ++i)
            insere(1, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        t.commit();
    }
    // 000 was deleted above and is still free, yet the answer is empty, so the search covers 001
    // to 999.
    EXPECT_EQ(ExamesGrupo::ProcuraExameDisponivel(db()), QString());
}

} // namespace
