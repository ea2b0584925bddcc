// DataSet: browse, insert, edit, cancel, post and delete against a real
// table, with generator keys, new-row defaults and calculated fields.
#include "platform/data/DataSet.h"
#include "platform/common/Error.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/StatementCache.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>

using namespace zk::data;

namespace {

// The fixture gives each test a fresh T_CLI with three committed rows and an open data set from
// clientes(). A test drives that set through seek or append, setValue, and post or cancel, then
// asks noBanco() what the table really holds. The two views are compared because a data set keeps
// its own rows in memory: a right value there does not show that the row was written.
class DataSetTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Firebird lets a new table be used only once the transaction that created it has
        // committed, so the DDL gets its own transaction, ended before the first INSERT.
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("CREATE TABLE T_CLI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40) NOT NULL, "
                                       "ATIVO CHAR(1), CIDADE INTEGER)"));
        Sql::exec(db(), QStringLiteral("CREATE SEQUENCE G_CLI"));
        t.commit();
        // Gives IDs 1 to 3, so row index n holds ID n + 1. CIDADE is left out and stays null; the
        // test with another desk relies on that null to show that nothing was written.
        for (int i = 1; i <= 3; ++i)
            Sql::exec(db(), QStringLiteral("INSERT INTO T_CLI (ID, NOME, ATIVO) VALUES (:I, :N, 'S')"),
                      {{QStringLiteral("I"), i}, {QStringLiteral("N"), QStringLiteral("CLIENTE %1").arg(i)}});
        // The next key handed out is 100, well clear of the seeded 1 to 3. The tests that append
        // look for their row under that number.
        Sql::exec(db(), QStringLiteral("ALTER SEQUENCE G_CLI RESTART WITH 99"));
    }

    // Returns the set already open on its first row, ID 1. The caller owns it, and it works on the
    // fixture's connection. Table, key, generator, defaults and calculated field are all given
    // before open(), so the first load already has them.
    std::unique_ptr<DataSet> clientes()
    {
        auto ds = std::make_unique<DataSet>(db());
        ds->setSql(QStringLiteral("SELECT * FROM T_CLI ORDER BY ID"));
        ds->setTable(QStringLiteral("T_CLI"), {QStringLiteral("ID")});
        ds->setGenerator(QStringLiteral("ID"), QStringLiteral("G_CLI"));
        // Runs on the new row during append(), through the same setValue() a screen would use. A
        // test can therefore leave ATIVO and CIDADE alone and still post them.
        ds->setNewRowDefaults([](DataSet& d) {
            d.setValue(QStringLiteral("ATIVO"), QStringLiteral("S"));
            d.setValue(QStringLiteral("CIDADE"), 0);
        });
        // ROTULO is built from the row being asked for, which need not be the current one: with
        // the cursor on the third row, value(0, "ROTULO") must still give "1-CLIENTE 1".
        ds->addCalculatedField(QStringLiteral("ROTULO"), [](const DataSet& d) {
            return QVariant(d.value(QStringLiteral("ID")).toString() + QStringLiteral("-") + d.value(QStringLiteral("NOME")).toString());
        });
        ds->open();
        return ds;
    }

    // Reads one value straight from the table, past any data set. The parameter ID is always
    // bound, so the statement passed in has to contain :ID even when the question is not about a
    // key.
    QVariant noBanco(const QString& sql, int id)
    {
        return Sql::value(db(), sql, {{QStringLiteral("ID"), id}});
    }
};

TEST_F(DataSetTest, BrowsesRowsAndComputesCalculatedFields)
{
    auto ds = clientes();
    EXPECT_EQ(ds->rowCount(), 3);
    // Field names are matched without regard to case: the column comes back from the engine as
    // NOME.
    EXPECT_EQ(ds->value(QStringLiteral("nome")).toString(), QStringLiteral("CLIENTE 1"));
    EXPECT_TRUE(ds->next());
    EXPECT_TRUE(ds->next());
    // On the last row next() returns false and sets eof(), but the cursor stays on that row, so
    // the ROTULO read below still answers for ID 3.
    EXPECT_FALSE(ds->next());
    EXPECT_TRUE(ds->eof());
    EXPECT_EQ(ds->value(QStringLiteral("ROTULO")).toString(), QStringLiteral("3-CLIENTE 3"));
    EXPECT_EQ(ds->value(0, QStringLiteral("ROTULO")).toString(), QStringLiteral("1-CLIENTE 1"));
    // A hit moves the cursor: "cliente 2" is at index 1. CaseInsensitive concerns the value
    // compared here, not the field name.
    EXPECT_TRUE(ds->locate(QStringLiteral("NOME"), QStringLiteral("cliente 2"), DataSet::CaseInsensitive));
    EXPECT_EQ(ds->currentRow(), 1);
    EXPECT_FALSE(ds->locate(QStringLiteral("ID"), 99));
    // An unknown field is an error and not a null value, so a misspelt name cannot pass for an
    // empty column.
    EXPECT_THROW(ds->value(QStringLiteral("NAO_EXISTE")), zk::Error);
}

TEST_F(DataSetTest, InsertTakesGeneratorKeyAtOnceAndDefaultsThenPosts)
{
    auto ds = clientes();
    // Connected before append(), so it sees both changes: Browse to Insert, then Insert to Browse.
    // Setting values must add no further signal, or the count of 2 below fails.
    QSignalSpy states(ds.get(), &DataSet::stateChanged);
    ds->append();
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->value(QStringLiteral("ID")).toInt(), 100); // known before posting
    EXPECT_EQ(ds->value(QStringLiteral("ATIVO")).toString(), QStringLiteral("S"));
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("NOVO"));
    ds->post();
    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(ds->rowCount(), 4);
    EXPECT_EQ(noBanco(QStringLiteral("SELECT NOME FROM T_CLI WHERE ID = :ID"), 100).toString(), QStringLiteral("NOVO"));
    EXPECT_EQ(noBanco(QStringLiteral("SELECT CIDADE FROM T_CLI WHERE ID = :ID"), 100).toInt(), 0);
}

TEST_F(DataSetTest, CancelDiscardsInsertAndEdit)
{
    auto ds = clientes();
    // Puts the cursor on index 1, away from the first row, so that the check after cancel() can
    // tell a restored position from a mere reset to 0.
    ds->seek(1);
    ds->append();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("DESCARTADO"));
    ds->cancel();
    EXPECT_EQ(ds->rowCount(), 3);
    EXPECT_EQ(ds->currentRow(), 1);
    ds->edit();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("MUDOU"));
    ds->cancel();
    EXPECT_EQ(ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("CLIENTE 2"));
    // No row has ID 0; that half of the condition is there to use the :ID which noBanco() binds.
    // The count is thus about 'DESCARTADO' alone.
    EXPECT_EQ(noBanco(QStringLiteral("SELECT COUNT(*) FROM T_CLI WHERE NOME = 'DESCARTADO' OR ID = :ID"), 0).toInt(), 0);
}

TEST_F(DataSetTest, EditPostsOnlyChangedColumnsByOldKey)
{
    auto ds = clientes();
    ds->seek(2);
    ds->edit();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("ALTERADO"));
    // During an edit the set holds two values per field: value() gives the typed one, oldValue()
    // the one loaded, which stays until the post.
    EXPECT_EQ(ds->oldValue(QStringLiteral("NOME")).toString(), QStringLiteral("CLIENTE 3"));
    ds->post();
    EXPECT_EQ(noBanco(QStringLiteral("SELECT NOME FROM T_CLI WHERE ID = :ID"), 3).toString(), QStringLiteral("ALTERADO"));
    // ATIVO was not touched in the edit and must come through the UPDATE with its seeded value.
    EXPECT_EQ(noBanco(QStringLiteral("SELECT ATIVO FROM T_CLI WHERE ID = :ID"), 3).toString(), QStringLiteral("S"));
}

TEST_F(DataSetTest, FailedPostKeepsTypedValuesAndWritesNothing)
{
    auto ds = clientes();
    ds->append();
    // NOME is NOT NULL: the insert fails.
    ds->setValue(QStringLiteral("CIDADE"), 7);
    EXPECT_THROW(ds->post(), zk::DbError);
    // The failed post leaves the set in Insert with its values in place, so the user can correct
    // one field and post again.
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->value(QStringLiteral("CIDADE")).toInt(), 7);
    // post() opened its own transaction here and must also have ended it on failure; one left open
    // would swallow the statements that follow.
    EXPECT_FALSE(db().inTransaction());
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("AGORA VAI"));
    ds->post();
    // Two posts were tried and one row is expected: the failed attempt left nothing behind, and
    // the second did not insert twice.
    EXPECT_EQ(noBanco(QStringLiteral("SELECT COUNT(*) FROM T_CLI WHERE ID >= :ID"), 100).toInt(), 1);
}

TEST_F(DataSetTest, EditOfARowDeletedElsewhereIsReported)
{
    auto ds = clientes();
    // The set loaded its rows before this, so ID 1 is still in memory and can be edited. The loss
    // shows when post() finds no such row to update.
    Sql::exec(db(), QStringLiteral("DELETE FROM T_CLI WHERE ID = 1"));
    ds->edit();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("FANTASMA"));
    EXPECT_THROW(ds->post(), zk::DbError);
    EXPECT_EQ(ds->state(), DataSet::State::Edit);
}

TEST_F(DataSetTest, DeleteRemovesRowHereAndInDatabase)
{
    auto ds = clientes();
    ds->seek(1);
    ds->remove();
    EXPECT_EQ(ds->rowCount(), 2);
    // The row after the deleted one moves up into its place: index 1 held ID 2 and now holds ID 3,
    // with the cursor unmoved.
    EXPECT_EQ(ds->value(QStringLiteral("ID")).toInt(), 3);
    EXPECT_EQ(noBanco(QStringLiteral("SELECT COUNT(*) FROM T_CLI WHERE ID = :ID"), 2).toInt(), 0);
}

TEST_F(DataSetTest, PostInsideCallersTransactionIsUndoneByTheCallersRollback)
{
    auto ds = clientes();
    {
        // With a transaction already open on the connection, post() joins it and leaves the commit
        // to the caller. Were it to commit by itself, the rollback below would come too late and
        // ID 100 would be found.
        Transaction caller(db());
        ds->append();
        ds->setValue(QStringLiteral("NOME"), QStringLiteral("PENDENTE"));
        ds->post();
        caller.rollback();
    }
    EXPECT_EQ(noBanco(QStringLiteral("SELECT COUNT(*) FROM T_CLI WHERE ID = :ID"), 100).toInt(), 0);
}

TEST_F(DataSetTest, GivenStatementsUseNewAndOldValues)
{
    auto ds = clientes();
    // A plain parameter takes the typed value and an OLD_ one the loaded value. Here that gives
    // SET ID = 50 WHERE ID = 1; with the new ID in both places the statement would match no row.
    ds->setUpdateSql(QStringLiteral("UPDATE T_CLI SET NOME = UPPER(:NOME), ID = :ID WHERE ID = :OLD_ID"));
    ds->edit();
    ds->setValue(QStringLiteral("ID"), 50);
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("minúsculo"));
    ds->post();
    EXPECT_EQ(noBanco(QStringLiteral("SELECT NOME FROM T_CLI WHERE ID = :ID"), 50).toString(), QStringLiteral("MINÚSCULO"));
}

TEST_F(DataSetTest, RefreshKeepsCurrentRowByKey)
{
    auto ds = clientes();
    ds->seek(2);
    // ID 0 sorts before the others, so ID 3 moves from index 2 to index 3. A refresh that kept the
    // index would land on ID 2.
    Sql::exec(db(), QStringLiteral("INSERT INTO T_CLI (ID, NOME) VALUES (0, 'PRIMEIRO')"));
    ds->refresh();
    EXPECT_EQ(ds->rowCount(), 4);
    EXPECT_EQ(ds->value(QStringLiteral("ID")).toInt(), 3);
}

TEST_F(DataSetTest, ModelMirrorsRowsAndFormatsDates)
{
    auto ds = clientes();
    DataSetModel model(ds.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome")}, {QStringLiteral("ROTULO"), QStringLiteral("Rótulo")}});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    // Model columns follow the order given to setColumns(), not that of the table: column 1 is
    // ROTULO, a calculated field, which the model shows like a stored one.
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("3-CLIENTE 3"));
    ds->seek(0);
    // The row is removed through the data set, and the model must follow without being told.
    ds->remove();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(DataSetModel::displayText(QDate(2026, 2, 3)), QStringLiteral("03/02/2026"));
}

} // namespace

namespace {

// A second desk: another connection on the same database file.
class OutraMesa {
public:
    // Each statement run on conn outside a Transaction commits by itself, so the fixture's
    // connection can see it at once. The member conn exists before this body runs; the body only
    // opens it.
    explicit OutraMesa(const QString& path)
    {
        ConnectionParams p;
        p.database = path;
        conn.open(p);
    }
    Connection conn{QStringLiteral("outra-mesa")};
};

TEST_F(DataSetTest, EditOfARowAnotherDeskChangedWritesNothing)
{
    auto ds = clientes();
    ds->seek(0);
    ds->edit();
    // This desk changes CIDADE and the other one NOME. The columns do not overlap, yet the post
    // must fail: the check covers the row as loaded, not just the columns being written.
    ds->setValue(QStringLiteral("CIDADE"), 7);

    OutraMesa outra(dbPath());
    Sql::exec(outra.conn, QStringLiteral("UPDATE T_CLI SET NOME = 'ALTERADO NA OUTRA MESA' WHERE ID = 1"));

    // A try block instead of EXPECT_THROW, because the text of the error is checked as well.
    // FAIL() leaves the test at once if post() succeeds.
    try {
        ds->post();
        FAIL() << "post() wrote over the other desk's change";
    } catch (const zk::ConflictError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
    }
    EXPECT_EQ(ds->state(), DataSet::State::Edit);
    EXPECT_EQ(ds->value(QStringLiteral("CIDADE")).toInt(), 7);
    EXPECT_EQ(noBanco(QStringLiteral("SELECT NOME FROM T_CLI WHERE ID = :ID"), 1).toString(),
              QStringLiteral("ALTERADO NA OUTRA MESA"));
    EXPECT_TRUE(noBanco(QStringLiteral("SELECT CIDADE FROM T_CLI WHERE ID = :ID"), 1).isNull());

    // Reloaded, the same edit goes through.
    ds->cancel();
    // cancel() first leaves the edit, then refresh() loads the other desk's NOME. The row in
    // memory again equals the one in the table, so the check before writing passes.
    ds->refresh();
    ds->seek(0);
    ds->edit();
    ds->setValue(QStringLiteral("CIDADE"), 7);
    ds->post();
    EXPECT_EQ(noBanco(QStringLiteral("SELECT CIDADE FROM T_CLI WHERE ID = :ID"), 1).toInt(), 7);
}

TEST_F(DataSetTest, EditOfARowAnotherDeskDeletedIsAConflict)
{
    auto ds = clientes();
    ds->seek(1);
    ds->edit();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("NOVO"));
    OutraMesa outra(dbPath());
    Sql::exec(outra.conn, QStringLiteral("DELETE FROM T_CLI WHERE ID = 2"));
    EXPECT_THROW(ds->post(), zk::ConflictError);
    EXPECT_EQ(noBanco(QStringLiteral("SELECT COUNT(*) FROM T_CLI WHERE ID = :ID"), 2).toInt(), 0);
}

TEST(RowCheck, ColumnValuesCompareAsTheProgramReadsThem)
{
    struct Caso {
        QVariant a, b;
        bool igual;
    } casos[] = {
        {QVariant(), QString(), true},
        {QString(QStringLiteral("ABC  ")), QString(QStringLiteral("ABC")), true},
        {QString(QStringLiteral("ABC")), QString(QStringLiteral("abc")), false},
        {QVariant(), QString(QStringLiteral("X")), false},
        {QVariant(), 0, false},
        {12, qlonglong(12), true},
        {12.5, 12.5, true},
        {12.5, 12.51, false},
        {QDate(2026, 1, 2), QDate(2026, 1, 2), true},
        {QDate(2026, 1, 2), QDate(2026, 1, 3), false},
        {QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2), true},
        {QByteArray("\x01\x02", 2), QByteArray("\x01\x03", 2), false},
    };
    for (const Caso& c : casos) {
        // Null equals empty text and trailing blanks do not count, but null is not 0 and letter
        // case matters. Numbers compare by value across types: int 12 equals qlonglong 12.
        EXPECT_EQ(sameColumnValue(c.a, c.b), c.igual) << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
        // The same pair the other way round: the answer may not depend on which side was loaded
        // first.
        EXPECT_EQ(sameColumnValue(c.b, c.a), c.igual);
    }
}

TEST_F(DataSetTest, RequireUnchangedComparesOnlyTheLoadedColumns)
{
    const QVariantMap key{{QStringLiteral("ID"), 3}};
    // Only NOME is loaded, so the map has one entry and the later comparison looks at that column
    // alone. That is why the change of CIDADE to 4 passes and the change of NOME to 'OUTRO' does
    // not.
    const QVariantMap carregado = loadRow(db(), QStringLiteral("T_CLI"), key, {QStringLiteral("NOME")});
    ASSERT_EQ(carregado.value(QStringLiteral("NOME")).toString(), QStringLiteral("CLIENTE 3"));
    Sql::exec(db(), QStringLiteral("UPDATE T_CLI SET CIDADE = 4 WHERE ID = 3"));
    {
        // The check locks the row, and a lock lasts as long as its transaction. The block ends
        // this one before the next UPDATE, which then runs and commits on its own.
        Transaction t(db());
        EXPECT_NO_THROW(requireUnchanged(db(), QStringLiteral("T_CLI"), key, carregado));
    }
    Sql::exec(db(), QStringLiteral("UPDATE T_CLI SET NOME = 'OUTRO' WHERE ID = 3"));
    Transaction t(db());
    EXPECT_THROW(requireUnchanged(db(), QStringLiteral("T_CLI"), key, carregado), zk::ConflictError);
}

} // namespace

namespace {

// Opened again outside a transaction, a data set runs the statement it kept
// (no new preparation) and still reads what another desk committed meanwhile,
// its own posts included; inside a transaction it reads that transaction's rows.
TEST_F(DataSetTest, OpenedAgainItReusesItsStatementAndSeesEveryCommit)
{
    auto ds = clientes();
    ASSERT_EQ(ds->rowCount(), 3);
    // Taken after the first open(), so a rise can come only from what runs afterwards.
    const quint64 achados = db().statements().hits();

    OutraMesa outra(dbPath());
    Sql::exec(outra.conn, QStringLiteral("UPDATE T_CLI SET NOME = 'ALTERADO NA OUTRA MESA' WHERE ID = 1"));
    Sql::exec(outra.conn, QStringLiteral("INSERT INTO T_CLI (ID, NOME) VALUES (4, 'NOVO NA OUTRA MESA')"));
    ds->open();
    EXPECT_GT(db().statements().hits(), achados);
    ASSERT_EQ(ds->rowCount(), 4);
    // open() also puts the cursor back on the first row, ID 1, which the other desk has renamed.
    EXPECT_EQ(ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("ALTERADO NA OUTRA MESA"));

    {
        Transaction t(db());
        Sql::exec(db(), QStringLiteral("DELETE FROM T_CLI WHERE ID = 4"));
        // Run inside t, the query must see t's own uncommitted delete: 3 rows. After the block the
        // delete is undone and the same query gives 4 again.
        ds->open();
        EXPECT_EQ(ds->rowCount(), 3); // the transaction's own delete
    } // rolled back
    ds->open();
    EXPECT_EQ(ds->rowCount(), 4);
    // Asked through the other connection, which sees only committed rows: the delete did not get
    // out of its transaction.
    EXPECT_EQ(Sql::value(outra.conn, QStringLiteral("SELECT COUNT(*) FROM T_CLI")).toInt(), 4);
}

} // namespace
