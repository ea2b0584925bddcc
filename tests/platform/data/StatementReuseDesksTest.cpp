// Statements kept across transactions, with another desk (another process on
// the server) changing the schema under them: a save through a kept statement
// must not report a write into a column that desk dropped.
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/ServerDatabase.h"

using namespace zk::data;

namespace {

// Runs `args[0]` in a transaction of its own and prints "feito".
ZK_DESK(mudaEsquema)
{
    Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    Transaction t(c);
    Sql::exec(c, args.value(0));
    t.commit();
    zktest::deskOutput(QStringLiteral("feito"));
    return 0;
}

class KeptStatementDesks : public zktest::ServerDbTest {
protected:
    void SetUp() override
    {
        ServerDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(firebird::redirectsExecutions());
        Transaction t(db());
        Sql::exec(db(),
            QStringLiteral("CREATE TABLE T_MESAS (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                           "N INTEGER)"));
        t.commit();
        Transaction t2(db());
        Sql::exec(db(), QStringLiteral("INSERT INTO T_MESAS (ID, NOME, N) VALUES (1, 'A', 0)"));
        t2.commit();
    }
    // The other desk's change, committed before it answers.
    void outraMesa(const QString& ddl)
    {
        zktest::Desk d(QStringLiteral("mudaEsquema"), params(), { ddl });
        ASSERT_TRUE(d.finish()) << d.errors().toStdString();
        ASSERT_EQ(d.lines(), QStringList { QStringLiteral("feito") });
    }
    // A save as the rules units write one: the update through the helpers
    // (kept across transactions), its rows affected, the commit.
    int grava(const QString& sql, const QString& nome)
    {
        Transaction t(db());
        const int linhas
            = Sql::execAffected(db(), sql, { { QStringLiteral("NOME"), nome }, { QStringLiteral("ID"), 1 } });
        t.commit();
        return linhas;
    }
};

// Desk A saves through the kept statement; desk B drops the column; A's next
// save must fail as a fresh prepare does ("Column unknown"), not report one
// row written into a column that is gone.
TEST_F(KeptStatementDesks, ASaveThroughAKeptStatementFailsOnceAnotherDeskDroppedItsColumn)
{
    const QString atualiza = QStringLiteral("UPDATE T_MESAS SET NOME = :NOME WHERE ID = :ID");
    EXPECT_EQ(grava(atualiza, QStringLiteral("B")), 1);
    const quint64 antes = firebird::prepares();
    EXPECT_EQ(grava(atualiza, QStringLiteral("C")), 1);
    ASSERT_EQ(firebird::prepares(), antes) << "the save did not go through a kept statement";

    ASSERT_NO_FATAL_FAILURE(outraMesa(QStringLiteral("ALTER TABLE T_MESAS DROP NOME")));
    try {
        const int linhas = grava(atualiza, QStringLiteral("D"));
        ADD_FAILURE() << "the save reported " << linhas << " row(s) written into a dropped column";
    } catch (const zk::DbError& e) {
        EXPECT_TRUE(e.fullText().contains(QStringLiteral("NOME"))) << e.fullText().toStdString();
    }

    // The same when desk B changes a column's type under a kept statement
    // that a fresh prepare refuses over the new type; a statement that fits
    // the new type saves.
    const QString conta = QStringLiteral("UPDATE T_MESAS SET N = N + 1 WHERE ID = :ID AND :NOME IS NOT NULL");
    EXPECT_EQ(grava(conta, QStringLiteral("x")), 1);
    EXPECT_EQ(grava(conta, QStringLiteral("x")), 1);
    ASSERT_NO_FATAL_FAILURE(outraMesa(QStringLiteral("ALTER TABLE T_MESAS ALTER N TYPE VARCHAR(20)")));
    EXPECT_THROW(grava(conta, QStringLiteral("x")), zk::DbError);
    EXPECT_EQ(grava(QStringLiteral("UPDATE T_MESAS SET N = :NOME WHERE ID = :ID"), QStringLiteral("dois")), 1);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT N FROM T_MESAS WHERE ID = 1")).toString(), QStringLiteral("dois"));
}

} // namespace
