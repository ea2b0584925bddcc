// Splitting and running update scripts on the program's own connection.
#include "platform/dbadmin/ScriptRunner.h"
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

using namespace zk::dbadmin;
using zk::data::Sql::value;

namespace {

// SET TERM changes the terminator for what follows and is not returned as a statement, so the
// script gives four: the trigger and three inserts. While ^ is in force the semicolons of the body
// are ordinary text.
TEST(ScriptSplitTest, TriggerBodyAfterSetTermIsOneStatement)
{
    const QString script = QStringLiteral(
        "/* a comment line before SET TERM does not hide it */\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T1 FOR X BEFORE INSERT AS\n"
        "BEGIN\n"
        "  NEW.A = ';';   -- a terminator in a literal and a comment;\n"
        "  NEW.B = 1;\n"
        "END^\n"
        "SET TERM ; ^\n"
        "INSERT INTO Y VALUES (1); INSERT INTO Y VALUES (2);\n"
        "INSERT INTO Y VALUES (3)\n");
    const auto st = ScriptRunner::split(script);
    ASSERT_EQ(st.size(), 4u);
    EXPECT_TRUE(st[0].text.startsWith(QStringLiteral("CREATE TRIGGER")));
    EXPECT_TRUE(st[0].text.contains(QStringLiteral("NEW.B = 1;")));
    EXPECT_EQ(st[0].line, 3);
    EXPECT_EQ(st[1].text, QStringLiteral("INSERT INTO Y VALUES (1)"));
    EXPECT_EQ(st[2].text, QStringLiteral("INSERT INTO Y VALUES (2)")); // text after a terminator is kept
    EXPECT_EQ(st[3].text, QStringLiteral("INSERT INTO Y VALUES (3)")); // the last statement needs no terminator
}

// split refuses a script as a whole, by throwing, so its caller never gets the good statements
// that came before the bad one.
TEST(ScriptSplitTest, RefusesStatementsThatLeaveTheProgramsConnection)
{
    // COMMIT and ROLLBACK are here because they would end the transaction that lets a failed
    // script be undone. The keyword is recognised in small letters and behind a comment, and a
    // comment left open is refused as well.
    const QStringList recusados = {
        QStringLiteral("CONNECT \"server:/db.fdb\" USER 'SYSDBA' PASSWORD 'x';"),
        QStringLiteral("/* hidden */ connect 'db.fdb' user 'a' password 'b';"),
        QStringLiteral("CREATE DATABASE 'x.fdb' USER 'SYSDBA' PASSWORD 'x' PAGE_SIZE 4096;"),
        QStringLiteral("DROP DATABASE;"),
        QStringLiteral("DISCONNECT;"),
        QStringLiteral("COMMIT;"),
        QStringLiteral("ROLLBACK;"),
        QStringLiteral("SET AUTODDL OFF;"),
        QStringLiteral("SET SQL DIALECT 1;"),
        QStringLiteral("CREATE TABLE A (B INTEGER); /* unclosed"),
    };
    // A valid statement goes first, so the refusal has to work anywhere in the script and not just
    // at its start.
    for (const QString& s : recusados)
        EXPECT_THROW(ScriptRunner::split(QStringLiteral("CREATE TABLE OK1 (A INTEGER);\n") + s), zk::Error)
            << s.toStdString();
    // Dialect 3 passes where dialect 1 is refused, and SET GENERATOR is accepted although it
    // begins with SET.
    EXPECT_NO_THROW(ScriptRunner::split(QStringLiteral("SET SQL DIALECT 3;\nSET GENERATOR G TO 5;\nSELECT 1 FROM RDB$DATABASE;")));
}

class ScriptRunTest : public zktest::DbTest {};

// Firebird keeps table and sequence creation inside the transaction, so one rollback takes back
// the schema changes together with the inserted row. The fourth line fails on purpose, after three
// statements that would work alone.
TEST_F(ScriptRunTest, FailingScriptLeavesDatabaseUnchangedAndReportsTheLine)
{
    const QString script = QStringLiteral("CREATE TABLE NOVA_A (ID INTEGER);\n"
                                          "CREATE SEQUENCE NOVA_G;\n"
                                          "INSERT INTO SCRIPTS (ARQUIVO) VALUES ('ZK99_9001.SQL');\n"
                                          "INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (1);\n");
    const ScriptResult r = ScriptRunner::run(db(), script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 4);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("FAILED - ")));
    // The runner must close its transaction on failure too, or the connection would come back to
    // the program with one still open.
    EXPECT_FALSE(db().inTransaction());
    // The system tables are asked because selecting from a missing table would raise an error
    // instead of giving a count. They hold unquoted names in capitals.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NOVA_A'")).toInt(), 0);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'NOVA_G'")).toInt(), 0);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE ARQUIVO = 'ZK99_9001.SQL'")).toInt(), 0);
}

// run reports the refusal in its result instead of letting the exception out. The valid INSERT
// ahead of the CONNECT must leave no row.
TEST_F(ScriptRunTest, RefusedConnectRunsNothing)
{
    const ScriptResult r = ScriptRunner::run(
        db(), QStringLiteral("INSERT INTO SCRIPTS (ARQUIVO) VALUES ('ZK99_9002.SQL');\nCONNECT 'outro.fdb' USER 'SYSDBA' PASSWORD 'segredo';\n"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.contains(QStringLiteral("segredo"))); // the password is never echoed
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE ARQUIVO = 'ZK99_9002.SQL'")).toInt(), 0);
}

TEST_F(ScriptRunTest, SchemaAndTriggerScriptRuns)
{
    const ScriptResult r = ScriptRunner::run(db(), QStringLiteral(
        "CREATE TABLE T_TRG (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));\n"
        "CREATE SEQUENCE G_TRG;\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_TRG_BI FOR T_TRG BEFORE INSERT AS\nBEGIN\n  IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR G_TRG;\n  NEW.NOME = UPPER(NEW.NOME);\nEND^\n"
        "SET TERM ; ^\n"
        "INSERT INTO SCRIPTS (ARQUIVO) VALUES ('ZK99_9003.SQL');\n"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The table, the sequence, the trigger and the insert make four. The two SET TERM lines are
    // not counted.
    EXPECT_EQ(r.executed, 4);
    // No ID is given, and the column is a NOT NULL key, so this insert works only if the trigger
    // fills it from the sequence. The capitals read back show that the rest of the body arrived
    // too.
    zk::data::Sql::exec(db(), QStringLiteral("INSERT INTO T_TRG (NOME) VALUES ('ação')"));
    EXPECT_EQ(value(db(), QStringLiteral("SELECT NOME FROM T_TRG")).toString(), QStringLiteral("AÇÃO"));
}

} // namespace

// Reference rows run many INSERTs in a row, which the runner hands to the
// engine in a few groups: every row arrives as written (comments,
// terminators and quotes inside literals), and a failing row, in any group,
// is reported with its own line and error while nothing of the script stays.
TEST_F(ScriptRunTest, ManyInsertsArriveWholeAndAFailingOneIsReportedByItsLine)
{
    constexpr int kLinhas = 450;
    struct Caso {
        const char* nome;
        int repetida; // the row whose key repeats the first row's; -1 for none
    };
    // The case that succeeds runs first and has to clean up after itself. The others repeat a key
    // near the start, in the middle and at row 449, the last one.
    for (const Caso& caso : { Caso { "all rows", -1 }, Caso { "first group", 7 }, Caso { "later group", 321 },
             Caso { "last row", kLinhas - 1 } }) {
        SCOPED_TRACE(caso.nome);
        QString script = QStringLiteral("CREATE SEQUENCE G_MUITOS;\n");
        int linha = 2, linhaRepetida = 0;
        for (int k = 0; k < kLinhas; ++k) {
            const int chave = k == caso.repetida ? 0 : k;
            if (k == caso.repetida)
                linhaRepetida = linha;
            // Both %1 markers receive the row number, and %2 the key padded to four digits. The
            // semicolon stands on its own line because, after "-- f", it would be part of the
            // comment.
            script += QStringLiteral("-- row %1\nINSERT INTO SCRIPTS (ARQUIVO, DESCRICAO)\n  VALUES ('T%2', /* x; */ "
                                     "'a;b:c ''d'' -- e %1') -- f\n;\n")
                          .arg(k)
                          .arg(chave, 4, 10, QLatin1Char('0'));
            linha += 4;
        }
        // The counter is read just before and just after the run, so the count queries below do
        // not add to the difference.
        const quint64 antes = zk::data::firebird::prepares();
        const ScriptResult r = ScriptRunner::run(db(), script);
        const quint64 preparados = zk::data::firebird::prepares() - antes;
        const int gravadas
            = value(db(), QStringLiteral("SELECT COUNT(*) FROM SCRIPTS WHERE ARQUIVO STARTING WITH 'T'")).toInt();
        const int sequencias
            = value(db(), QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'G_MUITOS'"))
                  .toInt();
        if (caso.repetida < 0) {
            ASSERT_TRUE(r.ok) << r.error.toStdString();
            EXPECT_EQ(r.executed, kLinhas + 1);
            EXPECT_EQ(gravadas, kLinhas);
            // Grouped: a few statements for the engine, not one per row.
            EXPECT_TRUE(zk::data::firebird::countsPrepares());
            // One prepare per statement would give 451. The check on countsPrepares comes first
            // because a counter that never moves would also be below 10.
            EXPECT_LT(preparados, 10u);
            // The doubled quotes arrive as single ones, and the dashes inside the literal are kept
            // as text.
            EXPECT_EQ(value(db(), QStringLiteral("SELECT DESCRICAO FROM SCRIPTS WHERE ARQUIVO = 'T0321'")).toString(),
                QStringLiteral("a;b:c 'd' -- e 321"));
            // The next case creates the same sequence and the same keys, so both must go first.
            // Failed runs need no such step, as they leave nothing behind.
            zk::data::Sql::exec(db(), QStringLiteral("DELETE FROM SCRIPTS WHERE ARQUIVO STARTING WITH 'T'"));
            zk::data::Sql::exec(db(), QStringLiteral("DROP SEQUENCE G_MUITOS"));
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, linhaRepetida);
        // Firebird's message for a repeated key names the constraint as primary or unique. This
        // makes sure the run failed for that reason and not for a badly split statement.
        EXPECT_TRUE(r.error.contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)
            || r.error.contains(QStringLiteral("unique"), Qt::CaseInsensitive))
            << r.error.toStdString();
        EXPECT_FALSE(db().inTransaction());
        // Rows sent before the failing one must be gone too: with row 321 as the repeated one, 321
        // good rows come ahead of it.
        EXPECT_EQ(gravadas, 0);
        EXPECT_EQ(sequencias, 0);
    }
}
