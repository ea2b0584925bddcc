/*
 * Shares one server among the tests of a suite and gives each test its own numbered database copy
 * and connection. The first SetUp starts the server and TearDownTestSuite destroys it.
 */
#include "support/ServerDatabase.h"

#include "platform/common/Error.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QUuid>

namespace zktest {

namespace {
std::unique_ptr<FirebirdServer> g_server;
int g_seq = 0;
} // namespace

void ServerDbTest::TearDownTestSuite()
{
    g_server.reset();
}

FirebirdServer& ServerDbTest::server()
{
    return *g_server;
}

void ServerDbTest::SetUp()
{
    ZK_REQUIRE_FIREBIRD_SERVER();
    try {
        if (!g_server) {
            auto s = std::make_unique<FirebirdServer>();
            s->start();
            // Stored only after start() returned, so a failed start leaves g_server empty and the
            // next test tries again.
            g_server = std::move(s);
        }
        const QString nome = QStringLiteral("TESTE%1.FDB").arg(++g_seq);
        m_params = g_server->params(nome);
        QFile::remove(m_params.database);
        if (!QFile::copy(templateDatabase(), m_params.database))
            FAIL() << "template database not copied to " << m_params.database.toStdString();
        // The copy inherits the template's permissions, and the database must be writable even
        // when the template is read-only.
        QFile(m_params.database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_conn = openConnection();
    } catch (const zk::Error& e) {
        FAIL() << e.fullText().toStdString();
    }
}

void ServerDbTest::TearDown()
{
    m_conn.reset();
}

std::unique_ptr<zk::data::Connection> ServerDbTest::openConnection()
{
    // A fresh UUID keeps the names of simultaneous connections apart.
    auto c = std::make_unique<zk::data::Connection>(QStringLiteral("servidor-") + QUuid::createUuid().toString());
    c->open(m_params);
    return c;
}

} // namespace zktest
