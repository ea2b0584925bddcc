// Connection, transactions and the SQL helpers against a real embedded
// Firebird database.
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/StatementCache.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/DbAdmin.h"
#include "support/TestDatabase.h"

#include <QUuid>

using namespace zk::data;

namespace {

// Checks what a desk's connection sees and keeps as transactions, savepoints, failures and schema
// changes come and go. Tests built on the fixture start with an empty T_LINHA and work through
// insere() and count(), which run on db() and so join whatever Transaction the test has open
// there. Many run the same SQL text again on purpose, since db() keeps statements by text and a
// stale one would show old rows or old columns. A second Connection on the same file plays another
// desk, proving what was really committed. The cache and database creation are tested without the
// fixture, and the last test reaches a server over TCP.
class DataLayerTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first: db() is used on the next line.
        DbTest::SetUp();
        // The table is committed before the test body starts, so a rollback inside a test undoes
        // rows and never the table itself.
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("CREATE TABLE T_LINHA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
        t.commit();
    }
    // Inside an open Transaction this includes the rows still pending there; outside one it sees
    // committed rows only. The text never changes, so repeated calls also exercise the kept
    // statement.
    int count()
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM T_LINHA")).toInt();
    }
    // ID is the primary key, so a repeated id makes this throw zk::DbError; tests use that as
    // their ready-made failure.
    void insere(int id, const QString& nome = QStringLiteral("X"))
    {
        Sql::exec(db(), QStringLiteral("INSERT INTO T_LINHA (ID, NOME) VALUES (:ID, :NOME)"),
                  {{QStringLiteral("ID"), id}, {QStringLiteral("NOME"), nome}});
    }
};

TEST_F(DataLayerTest, TransactionCommitsOnlyWhenAskedAndRollsBackOnScopeExit)
{
    {
        Transaction t(db());
        insere(1);
    } // no commit
    EXPECT_EQ(count(), 0);
    // The row count alone would not reveal a transaction left open on the connection, hence this
    // second check.
    EXPECT_FALSE(db().inTransaction());
    {
        Transaction t(db());
        insere(2);
        t.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(DataLayerTest, FailingHelperKeepsCallersPendingRows)
{
    // The outer Transaction owns the real transaction; the one opened inside the try, on the same
    // connection, becomes a savepoint within it.
    Transaction caller(db());
    insere(1);
    try {
        Transaction helper(db());
        EXPECT_TRUE(helper.isSavepoint());
        insere(2);
        // The exception unwinds helper before its commit, so its destructor goes back to the
        // savepoint: row 2 disappears, row 1 stays pending.
        insere(2); // duplicate key
        helper.commit();
        FAIL() << "duplicate key accepted";
    } catch (const zk::DbError&) {
    }
    EXPECT_EQ(count(), 1); // the caller's row is still pending, the helper's is gone
    caller.commit();
    EXPECT_EQ(count(), 1);
    // A count of 1 would also fit if the wrong row had survived; the ID shows it is the caller's.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ID FROM T_LINHA")).toInt(), 1);
}

TEST_F(DataLayerTest, CallersRollbackRemovesHelpersCommittedStep)
{
    {
        Transaction caller(db());
        insere(1);
        {
            Transaction helper(db());
            insere(2);
            helper.commit(); // releases the savepoint only
        }
        EXPECT_EQ(count(), 2);
        // Both rows were visible just before, so going from 2 to 0 shows the helper's commit gave
        // its row no life of its own.
        caller.rollback();
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(DataLayerTest, NamedParametersCarryTextUnchanged)
{
    // Quotes and SQL in a value stay data.
    const QString nasty = QStringLiteral("O'Brien'); DROP TABLE T_LINHA; --");
    // The text has 33 characters and fits the 40 of NOME, so any difference on reading back comes
    // from how it was carried, not from its length.
    insere(1, nasty);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT NOME FROM T_LINHA WHERE ID = :ID"), {{QStringLiteral("ID"), 1}})
                  .toString(),
              nasty);
    // The same placeholder used twice.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM T_LINHA WHERE ID = :ID OR ID = :ID + 0"),
                         {{QStringLiteral("ID"), 1}})
                  .toInt(),
              1);
}

TEST_F(DataLayerTest, AccentAndCaseInsensitiveSearchUnderWinPtbr)
{
    Transaction t(db());
    // The column names no character set or collation, so the matches below rest on the database's
    // defaults. The table is committed before the inserts, which run outside this transaction.
    Sql::exec(db(), QStringLiteral("CREATE TABLE T_NOME (NOME VARCHAR(40))"));
    t.commit();
    for (const QString& n : {QStringLiteral("José da Conceição"), QStringLiteral("JOAO"), QStringLiteral("Ângela")})
        Sql::exec(db(), QStringLiteral("INSERT INTO T_NOME VALUES (:N)"), {{QStringLiteral("N"), n}});
    auto conta = [&](const QString& padrao) {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM T_NOME WHERE NOME LIKE :P"),
                          {{QStringLiteral("P"), padrao}})
            .toInt();
    };
    EXPECT_EQ(conta(QStringLiteral("jose%")), 1);
    EXPECT_EQ(conta(QStringLiteral("%CONCEICAO")), 1);
    // With no wildcard the whole value has to match, so only accent and case are ignored here.
    EXPECT_EQ(conta(QStringLiteral("angela")), 1);
    // Matches José da Conceição and JOAO, but not Ângela.
    EXPECT_EQ(conta(QStringLiteral("jo%")), 2);
}

TEST_F(DataLayerTest, TextOutsideWin1252IsAnErrorNotACrash)
{
    // Greek and Chinese characters have no code in WIN1252. The count afterwards also shows that
    // the connection still works and that no altered text was stored.
    EXPECT_THROW(insere(1, QStringLiteral("Ωμέγα 漢字")), zk::DbError);
    EXPECT_EQ(count(), 0);
}

TEST_F(DataLayerTest, GeneratorsAndIdentifiers)
{
    Transaction t(db());
    Sql::exec(db(), QStringLiteral("CREATE SEQUENCE G_TESTE"));
    t.commit();
    // Only the step between two calls is checked, so the test does not depend on the sequence's
    // first value.
    const qint64 a = Sql::nextId(db(), QStringLiteral("G_TESTE"));
    EXPECT_EQ(Sql::nextId(db(), QStringLiteral("G_TESTE")), a + 1);
    // An object name cannot be bound as a parameter the way a value can, so a text that is more
    // than a name has to be refused.
    EXPECT_THROW(Sql::nextId(db(), QStringLiteral("G_TESTE FROM RDB$DATABASE; --")), zk::Error);
    EXPECT_TRUE(Sql::isIdentifier(QStringLiteral("CODIGO_CLIENTE")));
    EXPECT_FALSE(Sql::isIdentifier(QStringLiteral("1ABC")));
    // Made of valid letters only: 32 of them are refused for the length alone.
    EXPECT_FALSE(Sql::isIdentifier(QString(32, QLatin1Char('A'))));
}

TEST_F(DataLayerTest, OtherAttachmentsCountsOnlyOtherUserConnections)
{
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 0);
    // The UUID keeps the name distinct from other connections in the process.
    Connection second(QStringLiteral("second-") + QUuid::createUuid().toString());
    ConnectionParams p;
    p.database = dbPath();
    second.open(p);
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 1);
    // Each side counts the other and not itself, so both get 1.
    EXPECT_EQ(zk::dbadmin::otherAttachments(second), 1);
    second.close();
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 0);
}

// Kept statements: the same texts run again across the ends of transactions
// and savepoints, each step checked against what a fresh statement would see.
TEST_F(DataLayerTest, KeptStatementsSeeEachTransactionsOwnRows)
{
    enum class Fim { Commit, Rollback, SavepointRollback };
    struct Caso {
        const char* nome;
        Fim fim;
        int depois; // rows a new transaction counts after the first one ended
    };
    // The savepoint case ends at 1 because its second row is rolled back and its third is deleted
    // before the commit, leaving the first.
    const Caso casos[] = {
        {"commit", Fim::Commit, 1},
        {"rollback", Fim::Rollback, 0},
        {"rollback to savepoint", Fim::SavepointRollback, 1},
    };
    // Grows across all cases and is never reset, so a row left behind by one step cannot turn the
    // next insert into a duplicate key.
    int id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs outside a transaction and empties the table, so the counts of each case start from
        // zero.
        Sql::exec(db(), QStringLiteral("DELETE FROM T_LINHA"));
        {
            Transaction t(db());
            insere(++id);
            EXPECT_EQ(count(), 1);
            if (c.fim == Fim::SavepointRollback) {
                Transaction passo(db());
                insere(++id);
                EXPECT_EQ(count(), 2);
                passo.rollback();
                EXPECT_EQ(count(), 1);
                insere(++id); // the kept insert still runs in the owner transaction
                EXPECT_EQ(count(), 2);
                // Removes the row just added, whose ID is still in id, so that one row is left to
                // commit, as the table of cases expects.
                Sql::exec(db(), QStringLiteral("DELETE FROM T_LINHA WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
            }
            if (c.fim == Fim::Rollback)
                t.rollback();
            else
                t.commit();
        }
        {
            Transaction t(db());
            // First read in a new transaction: a kept statement still tied to the ended one would
            // miss the commit or show rolled-back rows.
            EXPECT_EQ(count(), c.depois);
            insere(++id);
            EXPECT_EQ(count(), c.depois + 1);
            t.commit();
        }
        // Read again with no transaction open. After the rollback case, for example, 0 rows became
        // 1 with the insert just committed.
        EXPECT_EQ(count(), c.depois + 1);
    }
}

TEST_F(DataLayerTest, ReadsOutsideATransactionSeeAnotherDesksCommittedRows)
{
    Connection outra(QStringLiteral("outra-") + QUuid::createUuid().toString());
    ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    // Each turn counts before the other desk inserts, giving 0, 1 and 2, then 3 after the loop.
    // The query text is the same each time, so a kept statement holding an old view would stay at
    // 0.
    for (int esperado = 0; esperado < 3; ++esperado) {
        EXPECT_EQ(count(), esperado);
        Transaction t(outra);
        Sql::exec(outra, QStringLiteral("INSERT INTO T_LINHA (ID) VALUES (:ID)"), {{QStringLiteral("ID"), esperado}});
        t.commit();
    }
    EXPECT_EQ(count(), 3);
}

TEST_F(DataLayerTest, SchemaChangeInsideATransactionAfterAKeptStatement)
{
    insere(1);
    {
        Transaction t(db());
        // Leaves a two-column statement for this text behind, just before the ALTER TABLE in the
        // same transaction changes the table under it.
        ASSERT_EQ(Sql::rows(db(), QStringLiteral("SELECT * FROM T_LINHA")).front().count(), 2);
        EXPECT_EQ(count(), 1);
        Sql::exec(db(), QStringLiteral("ALTER TABLE T_LINHA ADD EXTRA INTEGER"));
        t.commit();
    }
    {
        Transaction t(db());
        // Same text as before the change: reusing the old two-column description would lose EXTRA.
        const auto linhas = Sql::rows(db(), QStringLiteral("SELECT * FROM T_LINHA"));
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas.front().count(), 3);
        EXPECT_TRUE(linhas.front().contains(QStringLiteral("EXTRA")));
        // Dropped by the transaction that has just read it.
        Sql::exec(db(), QStringLiteral("DROP TABLE T_LINHA"));
        t.commit();
    }
    // Asks the catalogue, since count() would fail on a table that no longer exists. Firebird
    // stores unquoted names in upper case, which is how the name is compared.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T_LINHA'"))
                  .toInt(),
              0);
}

TEST_F(DataLayerTest, RowsFollowASchemaChangeOutsideATransaction)
{
    insere(1);
    // One string serves both reads, so the second asks for exactly the text that was kept before
    // the ALTER.
    const QString todas = QStringLiteral("SELECT * FROM T_LINHA");
    EXPECT_EQ(Sql::rows(db(), todas).front().count(), 2);
    Sql::exec(db(), QStringLiteral("ALTER TABLE T_LINHA ADD EXTRA INTEGER"));
    // Filled in so that the new column's value is checked too, not just its presence.
    Sql::exec(db(), QStringLiteral("UPDATE T_LINHA SET EXTRA = 7"));
    const auto linhas = Sql::rows(db(), todas);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas.front().count(), 3);
    EXPECT_EQ(linhas.front().value(QStringLiteral("EXTRA")).toInt(), 7);
}

TEST_F(DataLayerTest, SameTextWhileItsRowsAreOpenAndAfterAFailure)
{
    Transaction t(db());
    for (int i = 1; i <= 3; ++i)
        insere(i);
    const QString sql = QStringLiteral("SELECT ID FROM T_LINHA WHERE ID >= :DE ORDER BY ID");
    // Stays open during the loop while the same text runs inside it. The inner run needs a
    // statement of its own; sharing this one would reset the outer rows midway.
    QSqlQuery fora = Sql::exec(db(), sql, {{QStringLiteral("DE"), 1}});
    QList<int> externas, internas;
    while (Sql::next(db(), fora)) {
        externas << fora.value(0).toInt();
        // Starting from 1, 2 and 3, the inner query finds 3, 2 and 1 rows, so each run also has to
        // use its own bound value.
        internas << int(Sql::rows(db(), sql, {{QStringLiteral("DE"), fora.value(0)}}).size());
    }
    EXPECT_EQ(externas, (QList<int>{1, 2, 3}));
    EXPECT_EQ(internas, (QList<int>{3, 2, 1}));
    // A statement that failed runs again afterwards.
    EXPECT_THROW(insere(1), zk::DbError);
    // The failed insert and this one share a text and a transaction: neither may be left unusable
    // by the duplicate key.
    insere(4);
    EXPECT_EQ(count(), 4);
    EXPECT_GT(db().statements().hits(), 0u);
}

TEST(StatementCacheTest, KeepsTheMostRecentlyGivenBackUpToItsCapacity)
{
    StatementCache cache(2);
    // With room for two, the third put pushes out A, the oldest, leaving B and C.
    for (const char* k : {"A", "B", "C"})
        cache.put(QString::fromLatin1(k), KeptStatement());
    EXPECT_EQ(cache.size(), 2);
    EXPECT_FALSE(cache.take(QStringLiteral("A")));
    ASSERT_TRUE(cache.take(QStringLiteral("B")));
    EXPECT_FALSE(cache.take(QStringLiteral("B"))); // taken while in use
    // Going back in makes B newer than C, so putting D next pushes out C. An order based on the
    // first put would have dropped B instead.
    cache.put(QStringLiteral("B"), KeptStatement());
    cache.put(QStringLiteral("D"), KeptStatement());
    EXPECT_TRUE(cache.take(QStringLiteral("B")));
    EXPECT_FALSE(cache.take(QStringLiteral("C")));
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
}

TEST(DbAdminTest, CreateDatabaseRefusesAnExistingFileAndReportsTheCause)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("NOVO.FDB"));
    ConnectionParams p;
    p.database = path;
    zk::dbadmin::createDatabase(p);
    try {
        zk::dbadmin::createDatabase(p);
        FAIL() << "second create accepted";
    } catch (const zk::DbError& e) {
        // The exception has to carry the cause in detail(), not merely signal that creation
        // failed.
        EXPECT_FALSE(e.detail().isEmpty());
    }
    // Opening it now also shows that the refused second creation left the first database usable.
    Connection c(QStringLiteral("created-") + QUuid::createUuid().toString());
    c.open(p);
    // The catalogue column is fixed width and padded with blanks, hence the TRIM.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")).toString(),
              QStringLiteral("WIN1252"));
}

// The rows of a cursor, as "ID:NOME" texts.
QStringList linhasDoCursor(Connection& c, const QString& sql)
{
    // Reads columns 0 and 1, so a query given here needs at least two; some callers add a constant
    // 'X' for that reason. The cursor ends with the call, so each call is a complete opening,
    // reading and closing.
    QStringList out;
    Sql::Cursor cur(c, sql);
    while (cur.next())
        out << cur.query().value(0).toString() + u':' + cur.query().value(1).toString();
    return out;
}

TEST_F(DataLayerTest, CursorOutsideATransactionKeepsItsStatementAndSeesAnotherDesksCommits)
{
    Connection outra(QStringLiteral("outra-") + QUuid::createUuid().toString());
    ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    const QString sql = QStringLiteral("SELECT ID, NOME FROM T_LINHA ORDER BY ID");
    const auto naOutra = [&](const QString& comando) {
        Transaction t(outra);
        Sql::exec(outra, comando);
        t.commit();
    };
    EXPECT_EQ(linhasDoCursor(db(), sql), QStringList());
    // Taken after a first read has left the statement kept, so each of the four steps below must
    // add exactly one hit; a step that prepared the text again would leave the total short.
    const quint64 hits = db().statements().hits();
    const struct {
        const char* comando;
        QStringList linhas;
    } passos[] = {
        { "INSERT INTO T_LINHA (ID, NOME) VALUES (1, 'A')", { QStringLiteral("1:A") } },
        { "INSERT INTO T_LINHA (ID, NOME) VALUES (2, 'B')", { QStringLiteral("1:A"), QStringLiteral("2:B") } },
        { "UPDATE T_LINHA SET NOME = 'C' WHERE ID = 1", { QStringLiteral("1:C"), QStringLiteral("2:B") } },
        { "DELETE FROM T_LINHA WHERE ID = 2", { QStringLiteral("1:C") } },
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.comando);
        naOutra(QString::fromLatin1(passo.comando));
        EXPECT_EQ(linhasDoCursor(db(), sql), passo.linhas);
    }
    EXPECT_EQ(db().statements().hits(), hits + std::size(passos));
    // The other desk writes the rows read without waiting for this one.
    firebird::setLockTimeout(0);
    // With a timeout of zero a lock conflict fails at once instead of waiting, so any lock left by
    // the reads would show as an exception. EXPECT rather than ASSERT lets the timeout be set
    // again even if this fails.
    EXPECT_NO_THROW(naOutra(QStringLiteral("UPDATE T_LINHA SET NOME = 'D'")));
    firebird::setLockTimeout(30);
}

// A transaction starting drops what was kept outside one; inside, a cursor
// sees the transaction's own rows and, after a schema change, the new shape.
TEST_F(DataLayerTest, CursorInsideAndAroundATransaction)
{
    insere(1, QStringLiteral("A"));
    const QString sql = QStringLiteral("SELECT * FROM T_LINHA ORDER BY ID");
    EXPECT_EQ(linhasDoCursor(db(), sql), QStringList { QStringLiteral("1:A") });
    // Shows there is something to drop, which gives the zero inside the transaction its meaning.
    EXPECT_EQ(db().statements().size(), 1);
    {
        Transaction t(db());
        EXPECT_EQ(db().statements().size(), 0);
        insere(2, QStringLiteral("B"));
        EXPECT_EQ(linhasDoCursor(db(), sql), (QStringList { QStringLiteral("1:A"), QStringLiteral("2:B") }));
        // The cursor has just read this table in the same transaction, so it must not keep a hold
        // on it that stops the change or its commit.
        Sql::exec(db(), QStringLiteral("ALTER TABLE T_LINHA ADD EXTRA INTEGER"));
        t.commit();
    }
    {
        Sql::Cursor cur(db(), sql);
        // ID, NOME and the new EXTRA, although the same text gave two columns before the
        // transaction.
        EXPECT_EQ(cur.fields().count(), 3);
        int n = 0;
        while (cur.next())
            ++n;
        EXPECT_EQ(n, 2);
    }
    // Closed with a statement kept and its transaction open: the attachment
    // goes (another desk no longer sees it) and opens again.
    Connection outra(QStringLiteral("outra-") + QUuid::createUuid().toString());
    ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    EXPECT_EQ(zk::dbadmin::otherAttachments(outra), 1);
    // Copied before closing, so reopening does not depend on what close() leaves in the
    // connection.
    const ConnectionParams meus = db().params();
    db().close();
    EXPECT_EQ(zk::dbadmin::otherAttachments(outra), 0);
    db().open(meus);
    EXPECT_EQ(linhasDoCursor(db(), sql).size(), 2);
}

// Reads whose rows depend on the transaction they run in, or that lock or
// write, give through a cursor, value() and rows() what they gave in a
// transaction of their own.
TEST_F(DataLayerTest, CursorReadsTiedToTheirTransactionRunInTheirOwn)
{
    // The procedure below needs a row to start from: on an empty table MAX(ID) + 1 is null, which
    // the NOT NULL key refuses.
    insere(1, QStringLiteral("A"));
    {
        Transaction t(db());
        // Each run inserts one row with the next ID but returns the fixed pair 1 and 'P'. SUSPEND
        // hands that row out, which is what lets a SELECT call the procedure.
        Sql::exec(db(),
            QStringLiteral("CREATE PROCEDURE ZK_GRAVA RETURNS (ID INTEGER, NOME VARCHAR(40)) AS BEGIN "
                           "INSERT INTO T_LINHA (ID, NOME) SELECT MAX(ID) + 1, 'P' FROM T_LINHA; "
                           "ID = 1; NOME = 'P'; SUSPEND; END"));
        t.commit();
    }
    Connection outra(QStringLiteral("outra-") + QUuid::createUuid().toString());
    ConnectionParams p;
    p.database = dbPath();
    // First row of a cursor read, or an empty text when there is none.
    const auto uma = [&](const QString& sql) {
        const QStringList l = linhasDoCursor(db(), sql);
        return l.isEmpty() ? QString() : l.front();
    };
    // Attachments seen before and after another desk comes in.
    const QString anexos = QStringLiteral("SELECT COUNT(*), 'X' FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0");
    // Firebird freezes its monitoring tables at a transaction's first look at them, so a read
    // reusing a transaction left open would go on giving this same count after the other desk
    // attaches.
    const QString antes = uma(anexos);
    outra.open(p);
    EXPECT_NE(uma(anexos), antes);
    // Each run's own transaction.
    const QString numero = QStringLiteral("SELECT CURRENT_TRANSACTION, 'X' FROM RDB$DATABASE");
    // Only the difference matters, so the order in which the two calls are evaluated does not.
    EXPECT_NE(uma(numero), uma(numero));
    // A locking read and a procedure that writes work as before; the write
    // is committed (the other desk sees it).
    EXPECT_EQ(uma(QStringLiteral("SELECT ID, NOME FROM T_LINHA WITH LOCK")), QStringLiteral("1:A"));
    EXPECT_EQ(uma(QStringLiteral("SELECT ID, NOME FROM ZK_GRAVA")), QStringLiteral("1:P"));
    // Read from the other connection, which cannot see uncommitted rows: the cursor's write must
    // already be committed.
    EXPECT_EQ(Sql::value(outra, QStringLiteral("SELECT COUNT(*) FROM T_LINHA WHERE NOME = 'P'")).toInt(), 1);
    // The same through the helpers that read one value or all rows.
    EXPECT_NE(Sql::value(db(), numero), Sql::value(db(), numero));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT NOME FROM ZK_GRAVA")).toString(), QStringLiteral("P"));
    EXPECT_EQ(Sql::rows(db(), QStringLiteral("SELECT NOME FROM ZK_GRAVA")).size(), 1u);
    // One row from the cursor, one from value() and one from rows(): 3 also shows that no helper
    // ran the procedure twice.
    EXPECT_EQ(Sql::value(outra, QStringLiteral("SELECT COUNT(*) FROM T_LINHA WHERE NOME = 'P'")).toInt(), 3);
}

} // namespace

#include "support/FirebirdServer.h"

#include <QProcess>
#include <QThread>

namespace {

// Server mode: the database is reached over TCP and a second process can
// attach while this one holds its connection.
TEST(ServerModeTest, SecondProcessIsSeenAsAnotherAttachment)
{
    ZK_REQUIRE_FIREBIRD_SERVER();
    zktest::FirebirdServer server;
    server.start();
    const ConnectionParams p = server.params(QStringLiteral("SERVIDOR.FDB"));
    zk::dbadmin::createDatabase(p);
    Connection c(QStringLiteral("server-") + QUuid::createUuid().toString());
    c.open(p);
    // Proves the connection really went through the network, as the protocol is empty for an
    // embedded attachment.
    EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = "
                                           "CURRENT_CONNECTION"))
                  .toString()
                  .trimmed(),
              QStringLiteral("TCPv4"));
    EXPECT_EQ(zk::dbadmin::otherAttachments(c), 0);

    // isql in another process holds an attachment until its input ends.
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                           QStringLiteral("-password"), server.password(),
                                           QStringLiteral("127.0.0.1/%1:%2").arg(p.port).arg(p.database)});
    // Only says the process is running, not that it has attached yet, hence the polling below.
    ASSERT_TRUE(isql.waitForStarted());
    int outros = 0;
    // Waits up to 50 times 100 ms, about 5 seconds, and stops as soon as another attachment
    // appears.
    for (int i = 0; i < 50 && outros == 0; ++i) {
        QThread::msleep(100);
        outros = zk::dbadmin::otherAttachments(c);
    }
    EXPECT_EQ(outros, 1);
    // Closing its input is what makes isql end and detach. The wait that follows has to come
    // before the last count, or the attachment could still be there.
    isql.closeWriteChannel();
    isql.waitForFinished(10000);
    EXPECT_EQ(zk::dbadmin::otherAttachments(c), 0);

    // A wrong password is refused.
    ConnectionParams errado = p;
    // The rest is copied from the parameters that just worked, so the password is the only reason
    // left for a refusal.
    errado.password = QStringLiteral("errada");
    Connection c2(QStringLiteral("server2-") + QUuid::createUuid().toString());
    EXPECT_THROW(c2.open(errado), zk::DbError);
}

} // namespace
