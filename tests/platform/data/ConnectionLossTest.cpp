// Connections to a Firebird server as a clinic lives with them: a failed
// opening says whether the server, the password or the database is the
// matter; a connection lost when the server stops fails its statements with
// the Portuguese message (a list is never shown empty for it) and comes back
// on the next statement once the server answers, without reopening the
// program; a transaction cut by the loss never goes on over the new
// connection.
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace zk::data;
using Kind = zk::DbError::Kind;

namespace zk {
static void PrintTo(DbError::Kind k, std::ostream* os)
{
    *os << "Kind " << int(k);
}
} // namespace zk

namespace {

const QString kPerdida = QStringLiteral("A conexão com o servidor de banco de dados foi perdida.");

class ServerConnectionTest : public ::testing::Test {
protected:
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        ZK_REQUIRE_FIREBIRD_SERVER();
        if (!s_server) {
            s_server = std::make_unique<zktest::FirebirdServer>();
            ASSERT_NO_THROW(s_server->start());
        }
        ASSERT_NO_THROW(s_server->start()); // a test that stopped it left it running again, or not
        m_params = s_server->params(QStringLiteral("PERDA%1.FDB").arg(++s_seq));
        ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), m_params.database));
        QFile(m_params.database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    static zktest::FirebirdServer& server() { return *s_server; }
    const ConnectionParams& params() const { return m_params; }

    static int clientes(Connection& c) { return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt(); }

    // The error a call gives; fails the test when it gives none.
    static zk::DbError erroDe(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const zk::DbError& e) {
            return e;
        }
        ADD_FAILURE() << "no error";
        return zk::DbError(QString(), QString());
    }

private:
    static inline std::unique_ptr<zktest::FirebirdServer> s_server;
    static inline int s_seq = 0;
    ConnectionParams m_params;
};

TEST_F(ServerConnectionTest, AFailedOpeningSaysWhetherServerPasswordOrDatabaseIsTheMatter)
{
    QTemporaryDir local;
    struct Caso {
        const char* nome;
        std::function<void(ConnectionParams&)> muda;
        Kind kind;
        QString inicio;
        QString motivo; // the engine's words in detail()
    };
    const Caso casos[] = {
        { "no server on the port", [](ConnectionParams& p) { p.port = server().port() + 1; }, Kind::ServerUnreachable,
            QStringLiteral("O servidor de banco de dados não pôde ser alcançado."),
            QStringLiteral("Unable to complete network request") },
        { "password refused", [](ConnectionParams& p) { p.password += QStringLiteral("x"); }, Kind::LoginRefused,
            QStringLiteral("O servidor de banco de dados recusou a senha."), QStringLiteral("password") },
        { "no database on the server",
            [](ConnectionParams& p) { p.database = server().folder() + QStringLiteral("/NAO_EXISTE.FDB"); },
            Kind::DatabaseMissing, QStringLiteral("O banco de dados não existe."), QStringLiteral("NAO_EXISTE.FDB") },
        { "no local database file",
            [&](ConnectionParams& p) {
                p.server.clear();
                p.database = local.filePath(QStringLiteral("NAO_EXISTE.FDB"));
            },
            Kind::DatabaseMissing, QStringLiteral("O banco de dados não existe."), QStringLiteral("NAO_EXISTE.FDB") },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ConnectionParams p = params();
        caso.muda(p);
        Connection c(QStringLiteral("abertura"));
        const zk::DbError e = erroDe([&] { c.open(p); });
        EXPECT_EQ(e.kind(), caso.kind);
        EXPECT_TRUE(e.message().startsWith(caso.inicio)) << e.message().toStdString();
        EXPECT_TRUE(e.detail().contains(caso.motivo)) << e.detail().toStdString();
        for (const QString& segredo : { params().password, p.password }) {
            EXPECT_FALSE(e.detail().contains(segredo));
            EXPECT_FALSE(e.message().contains(segredo));
        }
        EXPECT_FALSE(c.isOpen());
    }
}

TEST_F(ServerConnectionTest, AConnectionLostWhenTheServerStopsComesBackOnTheNextStatement)
{
    Connection c(QStringLiteral("perda"));
    c.open(params());
    ASSERT_EQ(clientes(c), 0);
    zk::grid::PagedQueryModel lista(c);
    lista.setQuery(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE ORDER BY ID_CLIENTE"));

    server().stop();
    // Each statement says the connection is lost, also while the server is
    // still down and the reconnection fails; none reads as an empty result.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const zk::DbError e = erroDe([&] { clientes(c); });
        EXPECT_EQ(e.kind(), Kind::ConnectionLost);
        EXPECT_TRUE(e.message().startsWith(kPerdida)) << e.message().toStdString();
        EXPECT_TRUE(c.isLost());
    }
    const zk::DbError e
        = erroDe([&] { lista.setQuery(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE ORDER BY ID_CLIENTE")); });
    EXPECT_EQ(e.kind(), Kind::ConnectionLost);
    EXPECT_EQ(erroDe([&] { Transaction t(c); }).kind(), Kind::ConnectionLost);

    server().start();
    EXPECT_EQ(clientes(c), 0);
    EXPECT_FALSE(c.isLost());
    EXPECT_EQ(c.reconnections(), 1);
    {
        Transaction t(c);
        Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'VOLTOU')"));
        t.commit();
    }
    lista.setQuery(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE ORDER BY ID_CLIENTE"));
    EXPECT_EQ(lista.rowCount(), 1);
    DataSet ds(c);
    ds.setSql(QStringLiteral("SELECT * FROM CLIENTE"));
    ds.open();
    EXPECT_EQ(ds.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed(), QStringLiteral("VOLTOU"));
}

// The rows a transaction wrote before the loss are gone with it: it must not
// carry on over a new connection and commit half its change.
TEST_F(ServerConnectionTest, ATransactionCutByTheLossNeverGoesOnOverTheNewConnection)
{
    Connection c(QStringLiteral("perda-transacao"));
    c.open(params());
    {
        Transaction t(c);
        Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'PRIMEIRA METADE')"));
        server().stop();
        server().start();
        const zk::DbError e = erroDe([&] {
            Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL) VALUES (2, 'SEGUNDA METADE')"));
        });
        EXPECT_EQ(e.kind(), Kind::ConnectionLost);
        EXPECT_EQ(erroDe([&] { clientes(c); }).kind(), Kind::ConnectionLost);
        EXPECT_THROW(t.commit(), zk::DbError);
    }
    EXPECT_EQ(clientes(c), 0);
    auto outra = std::make_unique<Connection>(QStringLiteral("perda-outra"));
    outra->open(params());
    EXPECT_EQ(clientes(*outra), 0);
}

} // namespace
