// Statements and row shapes the connection keeps across reads and
// transactions: a read repeated is prepared once, and still sees every
// change it must (another desk's commit, this desk's own writes, a schema
// changed by the update runner).
#include "platform/common/Error.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/StatementCache.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/ScriptRunner.h"
#include "support/TestDatabase.h"

#include <functional>

using namespace zk::data;

namespace {

class StatementReuseTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(firebird::countsPrepares());
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("CREATE TABLE T_REUSO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"));
        t.commit();
    }
    // Statements `f` made the driver prepare.
    static quint64 preparos(const std::function<void()>& f)
    {
        const quint64 antes = firebird::prepares();
        f();
        return firebird::prepares() - antes;
    }
    void escreve(Connection& c, const QString& comando)
    {
        Transaction t(c);
        Sql::exec(c, comando);
        t.commit();
    }
};

// The three helpers that read outside a transaction, each giving the rows
// as "ID:NOME" texts.
struct Leitura {
    const char* nome;
    std::function<QStringList(Connection&, const QString&)> le;
};

const Leitura kLeituras[] = {
    { "value",
        [](Connection& c, const QString& sql) {
            const QVariant v = Sql::value(
                c, QStringLiteral("SELECT LIST(ID || ':' || NOME, ',') FROM (") + sql + QStringLiteral(")"));
            return v.isNull() ? QStringList() : v.toString().split(u',');
        } },
    { "rows",
        [](Connection& c, const QString& sql) {
            QStringList out;
            for (const QSqlRecord& r : Sql::rows(c, sql))
                out << r.value(0).toString() + u':' + r.value(1).toString();
            return out;
        } },
    { "rowValues",
        [](Connection& c, const QString& sql) {
            QStringList out;
            const Sql::RowValues linhas = Sql::rowValues(c, sql);
            for (qsizetype i = 0; i < linhas.size(); ++i)
                out << linhas[i].value(0).toString() + u':' + linhas[i].value(1).toString();
            return out;
        } },
};

TEST_F(StatementReuseTest, AReadRepeatedOutsideATransactionIsPreparedOnceAndSeesEveryCommit)
{
    const std::unique_ptr<Connection> mesa = outraMesa();
    Connection& outra = *mesa;
    const QString sql = QStringLiteral("SELECT ID, NOME FROM T_REUSO ORDER BY ID");
    for (const Leitura& leitura : kLeituras) {
        SCOPED_TRACE(leitura.nome);
        escreve(db(), QStringLiteral("DELETE FROM T_REUSO"));
        QStringList lidas;
        const auto le = [&] { lidas = leitura.le(db(), sql); };
        // The first read prepares; every read after reuses it.
        preparos(le);
        EXPECT_EQ(lidas, QStringList());
        quint64 feitos = 0;
        for (int i = 0; i < 20; ++i)
            feitos += preparos(le);
        EXPECT_EQ(feitos, 0u);
        const struct {
            Connection* quem;
            const char* comando;
            QStringList linhas;
        } passos[] = {
            { &outra, "INSERT INTO T_REUSO (ID, NOME) VALUES (1, 'A')", { QStringLiteral("1:A") } },
            { &outra, "UPDATE T_REUSO SET NOME = 'B' WHERE ID = 1", { QStringLiteral("1:B") } },
            { &db(), "INSERT INTO T_REUSO (ID, NOME) VALUES (2, 'C')",
                { QStringLiteral("1:B"), QStringLiteral("2:C") } },
            { &outra, "DELETE FROM T_REUSO WHERE ID = 1", { QStringLiteral("2:C") } },
        };
        for (const auto& passo : passos) {
            SCOPED_TRACE(passo.comando);
            escreve(*passo.quem, QString::fromLatin1(passo.comando));
            le();
            EXPECT_EQ(lidas, passo.linhas);
        }
        // A write outside any transaction (its own), then the same read.
        Sql::exec(db(), QStringLiteral("UPDATE T_REUSO SET NOME = 'D'"));
        feitos = preparos(le);
        EXPECT_EQ(lidas, QStringList { QStringLiteral("2:D") });
        EXPECT_LE(feitos, 1u);
        // Another desk's commit between two reads with no transaction of
        // this desk between them: the kept statement sees it.
        le();
        escreve(outra, QStringLiteral("UPDATE T_REUSO SET NOME = 'E'"));
        feitos = preparos(le);
        EXPECT_EQ(lidas, QStringList { QStringLiteral("2:E") });
        EXPECT_EQ(feitos, 0u);
    }
}

// The shape of a statement's rows and a table's columns are learnt once per
// connection, not once per transaction: the driver asks the system tables
// for each column.
TEST_F(StatementReuseTest, ShapesAndColumnsOutliveTheTransactionThatLearntThem)
{
    escreve(db(), QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (1, 'A')"));
    const QString sql = QStringLiteral("SELECT ID, NOME FROM T_REUSO WHERE ID = :ID");
    const QVariantMap chave { { QStringLiteral("ID"), 1 } };
    const auto salva = [&] {
        Transaction t(db());
        const auto linhas = Sql::rows(db(), sql, chave);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas.front().count(), 2);
        requireUnchanged(db(), QStringLiteral("T_REUSO"), chave, loadRow(db(), QStringLiteral("T_REUSO"), chave));
        t.commit();
    };
    preparos(salva);
    // Each later transaction prepares nothing: neither its two selects and
    // the locking read, kept from the first, nor anything about the shapes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(preparos(salva), 0u);
}

// A statement prepared in one owner transaction runs, unprepared again, in
// each later one, and there: its writes are that transaction's (undone by
// its rollback, hidden from another desk until its commit, blobs
// included), its reads see that transaction's snapshot (another desk's
// commits before it began), and a select whose rows were not all read runs
// again.
TEST_F(StatementReuseTest, AStatementKeptAcrossTransactionsRunsInTheTransactionOfTheMoment)
{
    ASSERT_TRUE(firebird::redirectsExecutions());
    escreve(db(), QStringLiteral("CREATE TABLE T_TEXTO (ID INTEGER NOT NULL PRIMARY KEY, TEXTO BLOB SUB_TYPE TEXT)"));
    const std::unique_ptr<Connection> mesa = outraMesa();
    Connection& outra = *mesa;
    const QString insere = QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (:ID, :NOME)");
    const QString insereTexto = QStringLiteral("INSERT INTO T_TEXTO (ID, TEXTO) VALUES (:ID, :TEXTO)");
    const QString primeiro = QStringLiteral("SELECT NOME FROM T_REUSO ORDER BY ID");
    const auto linhas = [](Connection& c) {
        QStringList out;
        for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT ID, NOME FROM T_REUSO ORDER BY ID")))
            out << r.value(0).toString() + u':' + r.value(1).toString();
        for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT ID, TEXTO FROM T_TEXTO ORDER BY ID")))
            out << r.value(0).toString() + u'=' + r.value(1).toString().left(3) + QString::number(r.value(1).toString().size());
        return out;
    };
    const QString longo = QStringLiteral("abc").repeated(30000);
    const auto grava = [&](int id, const char* nome) {
        Sql::exec(db(), insere, { { QStringLiteral("ID"), id }, { QStringLiteral("NOME"), QString::fromLatin1(nome) } });
        Sql::exec(db(), insereTexto, { { QStringLiteral("ID"), id }, { QStringLiteral("TEXTO"), longo } });
    };
    {
        Transaction t(db());
        grava(1, "A");
        EXPECT_EQ(Sql::value(db(), primeiro).toString(), QStringLiteral("A"));
        linhas(db());
        t.commit();
    }
    escreve(outra, QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (2, 'B')"));
    // The other desk's reads, prepared once in its reader, are not counted.
    linhas(outra);

    // Rolled back: its rows go, the other desk never saw them.
    quint64 feitos = preparos([&] {
        Transaction t(db());
        grava(3, "C");
        EXPECT_EQ(linhas(db()),
            (QStringList { QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("3:C"), QStringLiteral("1=abc90000"),
                QStringLiteral("3=abc90000") }));
        EXPECT_EQ(linhas(outra), (QStringList { QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("1=abc90000") }));
        EXPECT_EQ(Sql::value(db(), primeiro).toString(), QStringLiteral("A"));
    });
    EXPECT_EQ(feitos, 0u);
    const QStringList antes { QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("1=abc90000") };
    EXPECT_EQ(linhas(outra), antes);
    EXPECT_EQ(linhas(db()), antes);

    // Committed: the other desk sees them after the commit, not before.
    feitos = preparos([&] {
        Transaction t(db());
        grava(4, "D");
        EXPECT_EQ(linhas(outra), antes);
        t.commit();
    });
    EXPECT_EQ(feitos, 0u);
    EXPECT_EQ(linhas(outra),
        (QStringList { QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("4:D"), QStringLiteral("1=abc90000"),
            QStringLiteral("4=abc90000") }));

    // A snapshot begun before another desk's commit does not see it; the
    // next transaction, with the same statements, does.
    {
        Transaction t(db());
        EXPECT_EQ(Sql::value(db(), primeiro).toString(), QStringLiteral("A"));
        escreve(outra, QStringLiteral("UPDATE T_REUSO SET NOME = 'Z' WHERE ID = 1"));
        EXPECT_EQ(Sql::value(db(), primeiro).toString(), QStringLiteral("A"));
        t.commit();
    }
    feitos = preparos([&] {
        Transaction t(db());
        EXPECT_EQ(Sql::value(db(), primeiro).toString(), QStringLiteral("Z"));
        t.commit();
    });
    EXPECT_EQ(feitos, 0u);

    // Reopened, the connection prepares again (the two statements and the
    // look at the tables' formats) and still runs them right.
    db().close();
    db().open(db().params());
    feitos = preparos([&] {
        Transaction t(db());
        grava(5, "E");
        t.commit();
    });
    EXPECT_EQ(feitos, 3u);
    EXPECT_EQ(linhas(outra).size(), 7);
}

// After a schema change (by the update runner, by a statement of this
// desk, or one rolled back) each read gives the table's shape of the
// moment.
TEST_F(StatementReuseTest, ASchemaChangeIsSeenByTheNextRead)
{
    escreve(db(), QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (1, 'A')"));
    const QString todas = QStringLiteral("SELECT * FROM T_REUSO");
    const QVariantMap chave { { QStringLiteral("ID"), 1 } };
    const auto colunas = [&] {
        const auto fora = Sql::rows(db(), todas);
        const int n = fora.empty() ? -1 : fora.front().count();
        EXPECT_EQ(Sql::rowValues(db(), todas).columnCount(), n);
        EXPECT_EQ(loadRow(db(), QStringLiteral("T_REUSO"), chave).size(), n);
        Transaction t(db());
        const auto dentro = Sql::rows(db(), todas);
        EXPECT_EQ(dentro.empty() ? -1 : dentro.front().count(), n);
        return n;
    };
    EXPECT_EQ(colunas(), 2);

    // The update runner, with a plain statement and with a block that runs
    // its DDL through EXECUTE STATEMENT, as the update scripts do.
    const struct {
        const char* script;
        int colunas;
    } scripts[] = {
        { "ALTER TABLE T_REUSO ADD EXTRA INTEGER;\n", 3 },
        { "SET TERM ^ ;\nEXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'ALTER TABLE T_REUSO ADD OUTRA INTEGER'; END^\n"
          "SET TERM ; ^\n",
            4 },
    };
    for (const auto& s : scripts) {
        SCOPED_TRACE(s.script);
        const zk::dbadmin::ScriptResult r = zk::dbadmin::ScriptRunner::run(db(), QString::fromLatin1(s.script));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(colunas(), s.colunas);
    }

    // Through another connection of this desk.
    const std::unique_ptr<Connection> mesa = outraMesa();
    Connection& outra = *mesa;
    EXPECT_EQ(colunas(), 4);
    escreve(outra, QStringLiteral("ALTER TABLE T_REUSO DROP OUTRA"));
    outra.close();
    EXPECT_EQ(colunas(), 3);

    // Rolled back after the table was read inside its transaction (where
    // the system tables list the new column already).
    const QVariantMap lida = loadRow(db(), QStringLiteral("T_REUSO"), chave);
    {
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("ALTER TABLE T_REUSO ADD DESFEITA INTEGER"));
        Sql::rows(db(), todas);
        Sql::rowValues(db(), todas);
        requireUnchanged(db(), QStringLiteral("T_REUSO"), chave, lida);
    }
    EXPECT_EQ(colunas(), 3);
}

// The update runner's scripts may drop what kept statements name: a table,
// an index of their plan. The statements kept across transactions do not
// hold them.
TEST_F(StatementReuseTest, AScriptDropsWhatKeptStatementsName)
{
    escreve(db(), QStringLiteral("CREATE INDEX IX_T_REUSO_NOME ON T_REUSO (NOME)"));
    const auto usa = [&] {
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (1, 'A')"));
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT ID FROM T_REUSO WHERE NOME = :N"),
                      { { QStringLiteral("N"), QStringLiteral("A") } })
                      .toInt(),
            1);
        t.commit();
    };
    usa();
    for (const char* script : { "DROP INDEX IX_T_REUSO_NOME;\n", "DROP TABLE T_REUSO;\n" }) {
        SCOPED_TRACE(script);
        const zk::dbadmin::ScriptResult r = zk::dbadmin::ScriptRunner::run(db(), QString::fromLatin1(script));
        EXPECT_TRUE(r.ok) << r.error.toStdString();
    }
    EXPECT_THROW(usa(), zk::DbError);
}

// A statement kept outside a transaction is not run again after a column it
// names was dropped by another connection: the engine would still run it on
// the table as it was, and the missing column would go unnoticed.
TEST_F(StatementReuseTest, AStatementKeptOverADroppedColumnIsPreparedAgain)
{
    escreve(db(), QStringLiteral("INSERT INTO T_REUSO (ID, NOME) VALUES (1, 'A')"));
    const QString nome = QStringLiteral("SELECT NOME FROM T_REUSO WHERE ID = 1");
    EXPECT_EQ(Sql::value(db(), nome).toString(), QStringLiteral("A"));
    EXPECT_EQ(preparos([&] { Sql::value(db(), nome); }), 0u);
    const std::unique_ptr<Connection> mesa = outraMesa();
    escreve(*mesa, QStringLiteral("ALTER TABLE T_REUSO DROP NOME"));
    EXPECT_THROW(Sql::value(db(), nome), zk::DbError);
    EXPECT_THROW(Sql::rows(db(), nome), zk::DbError);
}

// rowValues() gives each value as rows() does: CHAR padding removed, nulls
// kept, dates and times as written, whatever the zone.
TEST(SchemaChangeTest, StatementsThatMayChangeTheSchema)
{
    const struct {
        const char* sql;
        bool muda;
    } casos[] = {
        { "SELECT * FROM T", false },
        { "  (select 1 from rdb$database)", false },
        { "\n\tInsert into T values (1)", false },
        { "UPDATE T SET A = 1", false },
        { "delete from T", false },
        { "MERGE INTO T USING S ON 1 = 1 WHEN MATCHED THEN DELETE", false },
        { "WITH X AS (SELECT 1 A FROM RDB$DATABASE) SELECT A FROM X", false },
        { "EXECUTE PROCEDURE P", false },
        { "SAVEPOINT ZK_SP_1", false },
        { "RELEASE SAVEPOINT ZK_SP_1", false },
        { "ROLLBACK TO SAVEPOINT ZK_SP_1", false },
        { "SET TRANSACTION READ COMMITTED", false },
        { "CREATE TABLE T (A INTEGER)", true },
        { "alter table T add B integer", true },
        { "DROP INDEX IX", true },
        { "RECREATE VIEW V AS SELECT 1 A FROM RDB$DATABASE", true },
        { "EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'DROP TABLE T'; END", true },
        { "execute   block returns (A integer) as begin suspend; end", true },
        { "SET STATISTICS INDEX IX", true },
        { "SET GENERATOR G TO 1", true },
        { "GRANT SELECT ON T TO PUBLIC", true },
        { "COMMENT ON TABLE T IS 'X'", true },
        { "/* a comment */ SELECT 1 FROM RDB$DATABASE", true },
        { "", true },
    };
    for (const auto& c : casos)
        EXPECT_EQ(firebird::mayChangeSchema(c.sql), c.muda) << c.sql;
}

TEST_F(StatementReuseTest, RowValuesGiveWhatRowsGive)
{
    Transaction t(db());
    Sql::exec(db(),
        QStringLiteral("CREATE TABLE T_VALORES (ID INTEGER NOT NULL PRIMARY KEY, CODIGO CHAR(5), "
                       "NOME VARCHAR(20), QUANDO TIMESTAMP, DIA DATE, VALOR NUMERIC(15, 2))"));
    t.commit();
    const struct {
        QVariant codigo, nome, quando, dia, valor;
    } linhas[] = {
        { QStringLiteral("AB"), QStringLiteral("ção "), QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15, 250)),
            QDate(2024, 2, 29), 12.34 },
        { QVariant(), QVariant(), QVariant(), QVariant(), QVariant() },
        { QStringLiteral("ABCDE"), QString(), QDateTime(QDate(2018, 11, 4), QTime(0, 30)), QDate(1999, 12, 31), -0.01 },
        { QStringLiteral(" X"), QStringLiteral("Z"), QDateTime(QDate(2019, 2, 16), QTime(23, 59, 59)),
            QDate(2038, 1, 19), 0 },
    };
    int id = 0;
    for (const auto& l : linhas)
        Sql::exec(db(), QStringLiteral("INSERT INTO T_VALORES VALUES (:ID, :CODIGO, :NOME, :QUANDO, :DIA, :VALOR)"),
            { { QStringLiteral("ID"), ++id }, { QStringLiteral("CODIGO"), l.codigo },
                { QStringLiteral("NOME"), l.nome }, { QStringLiteral("QUANDO"), l.quando },
                { QStringLiteral("DIA"), l.dia }, { QStringLiteral("VALOR"), l.valor } });
    const QString sql = QStringLiteral("SELECT * FROM T_VALORES ORDER BY ID");
    const auto registros = Sql::rows(db(), sql);
    const Sql::RowValues valores = Sql::rowValues(db(), sql);
    ASSERT_EQ(valores.size(), qsizetype(std::size(linhas)));
    ASSERT_EQ(valores.columnCount(), 6);
    for (qsizetype i = 0; i < valores.size(); ++i) {
        SCOPED_TRACE(i);
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(valores[i].value(col), registros[size_t(i)].value(col)) << col;
            EXPECT_EQ(valores[i].value(col).isNull(), registros[size_t(i)].value(col).isNull()) << col;
        }
        const auto& l = linhas[i];
        EXPECT_EQ(valores[i].value(1).toString(), l.codigo.toString());
        EXPECT_EQ(valores[i].value(2).toString(), l.nome.toString());
        EXPECT_EQ(valores[i].value(3).toDateTime(), l.quando.toDateTime());
        EXPECT_EQ(valores[i].value(4).toDate(), l.dia.toDate());
        EXPECT_EQ(qRound64(valores[i].value(5).toDouble() * 100), qRound64(l.valor.toDouble() * 100));
    }
    EXPECT_EQ(Sql::rowValues(db(), QStringLiteral("SELECT * FROM T_VALORES WHERE ID < 0")).size(), 0);
}

// The names come in the select's order; a text blob, which the driver gives
// as bytes, comes as its text when asked (a null one as a null text), and
// other values as they are.
TEST_F(StatementReuseTest, RowValuesNameTheirColumnsAndGiveTextBlobsAsText)
{
    Transaction t(db());
    Sql::exec(db(), QStringLiteral("CREATE TABLE T_MEMO (ID INTEGER NOT NULL PRIMARY KEY, OBS BLOB SUB_TYPE TEXT)"));
    t.commit();
    Sql::exec(db(), QStringLiteral("INSERT INTO T_MEMO VALUES (1, :O)"), { { QStringLiteral("O"), QStringLiteral("ação\nfim") } });
    Sql::exec(db(), QStringLiteral("INSERT INTO T_MEMO VALUES (2, NULL)"));
    const QString sql = QStringLiteral("SELECT OBS, ID FROM T_MEMO ORDER BY ID");
    const Sql::RowValues lidos = Sql::rowValues(db(), sql);
    EXPECT_EQ(lidos.names(), QStringList({ QStringLiteral("OBS"), QStringLiteral("ID") }));
    ASSERT_EQ(lidos.size(), 2);
    EXPECT_EQ(lidos[0].value(0).typeId(), QMetaType::QByteArray);
    const Sql::RowValues textos = Sql::rowValues(db(), sql, {}, Sql::Bytes::AsText);
    EXPECT_EQ(textos.names(), lidos.names());
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0].value(0).typeId(), QMetaType::QString);
    EXPECT_EQ(textos[0].value(0).toString(), QStringLiteral("ação\nfim"));
    EXPECT_EQ(textos[0].value(1), lidos[0].value(1));
    EXPECT_TRUE(textos[1].value(0).isNull());
    EXPECT_EQ(textos[1].value(0).typeId(), QMetaType::QString);
}

} // namespace
