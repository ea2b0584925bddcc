// Opening a connection ahead on a worker thread: open() takes over the one
// attachment the worker made, works with it on the caller's thread as with
// any other, reports the worker's failure as its own, and drops the worker's
// attachment when it is asked for another database or closed instead.
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/dbadmin/DbAdmin.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QUuid>

#include <functional>
#include <optional>

using namespace zk::data;

namespace {

QString nomeUnico()
{
    return QStringLiteral("ahead-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ConnectionParams banco(const QString& caminho)
{
    ConnectionParams p;
    p.database = caminho;
    return p;
}

// What open() threw, none when it opened.
std::optional<zk::DbError> erroAoAbrir(Connection& c, const ConnectionParams& p)
{
    try {
        c.open(p);
    } catch (const zk::DbError& e) {
        return e;
    }
    return std::nullopt;
}

class ConnectionAheadTest : public zktest::DbTest { };

TEST_F(ConnectionAheadTest, OpenTakesOverTheAttachmentMadeAheadAndUsesItOnItsOwnThread)
{
    Connection c(nomeUnico());
    c.openAhead(banco(dbPath()));
    c.open(banco(dbPath()));
    ASSERT_TRUE(c.isOpen());
    // One attachment besides the fixture's: the worker's, not a second one.
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 1);
    EXPECT_EQ(c.params(), banco(dbPath()));

    // Reads, a transaction and its commit, as on a connection opened here.
    EXPECT_GT(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 0);
    {
        Transaction t(c);
        Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET NOME_CLIENTE_SEM_CONTRATO = :N"),
            { { QStringLiteral("N"), QStringLiteral("PARTICULAR") } });
        t.commit();
    }
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT FIRST 1 NOME_CLIENTE_SEM_CONTRATO FROM PARAMETROS_GERAIS"))
                  .toString()
                  .trimmed(),
        QStringLiteral("PARTICULAR"));
    c.close();
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 0);
}

// Each failing opening gives, opened ahead, the error a plain opening gives;
// the next opening (the settings corrected) then works.
TEST_F(ConnectionAheadTest, FailureAheadComesFromOpenAsAPlainOpeningsDoes)
{
    const QString cortado = tempDir() + QStringLiteral("/CORTADO.FDB");
    ASSERT_TRUE(QFile::copy(dbPath(), cortado));
    QFile f(cortado);
    ASSERT_TRUE(f.resize(f.size() / 2));
    const struct {
        const char* nome;
        QString caminho;
        zk::DbError::Kind tipo;
    } casos[] = {
        { "arquivo ausente", tempDir() + QStringLiteral("/NAO_EXISTE.FDB"), zk::DbError::Kind::DatabaseMissing },
        { "arquivo cortado", cortado, zk::DbError::Kind::Damaged },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Connection simples(nomeUnico());
        const auto esperado = erroAoAbrir(simples, banco(caso.caminho));
        ASSERT_TRUE(esperado);
        EXPECT_EQ(esperado->kind(), caso.tipo);

        Connection c(nomeUnico());
        c.openAhead(banco(caso.caminho));
        const auto erro = erroAoAbrir(c, banco(caso.caminho));
        ASSERT_TRUE(erro);
        EXPECT_EQ(erro->kind(), esperado->kind());
        EXPECT_EQ(erro->message(), esperado->message());
        EXPECT_EQ(erro->detail(), esperado->detail());
        EXPECT_FALSE(c.isOpen());

        EXPECT_FALSE(erroAoAbrir(c, banco(dbPath())));
        EXPECT_GT(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 0);
    }
}

// Asked for another database, or closed or gone before open(), the
// connection leaves no attachment of the worker's behind.
TEST_F(ConnectionAheadTest, OtherParametersCloseOrTheEndDropTheOpeningAhead)
{
    const QString outro = tempDir() + QStringLiteral("/OUTRO.FDB");
    ASSERT_TRUE(QFile::copy(dbPath(), outro));
    QFile(outro).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        Connection c(nomeUnico());
        c.openAhead(banco(dbPath()));
        c.open(banco(outro));
        EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 0);
        EXPECT_EQ(c.params().database, outro);
        EXPECT_GT(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 0);
    }
    const std::function<void(Connection&)> finais[] = {
        [](Connection& c) { c.close(); }, [](Connection&) {}, // the destructor
    };
    for (const auto& fim : finais) {
        {
            Connection c(nomeUnico());
            c.openAhead(banco(dbPath()));
            fim(c);
        }
        EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 0);
    }
}

// A connection opened before is opened again by open() alone.
TEST_F(ConnectionAheadTest, OpeningAheadAConnectionOpenedBeforeLeavesItToOpen)
{
    Connection c(nomeUnico());
    c.open(banco(dbPath()));
    c.close();
    c.openAhead(banco(dbPath()));
    EXPECT_FALSE(c.isOpen());
    c.open(banco(dbPath()));
    EXPECT_GT(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM SCRIPTS")).toInt(), 0);
    EXPECT_EQ(zk::dbadmin::otherAttachments(db()), 1);
}

} // namespace
