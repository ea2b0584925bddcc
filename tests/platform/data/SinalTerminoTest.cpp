// The system's request to end (SIGTERM at logout) reaches the program as a
// Qt signal while the embedded engine stays up, so the program can close in
// order. Before, the client library shut the engine down on the signal and
// the program went on with no database (and did not end).

#include "platform/data/Connection.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/os/PedidoTermino.h"
#include "support/Desks.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

ZK_DESK(esperaTermino)
{
    // Our handlers first: the client library, attaching later, installs its
    // own in front of them (the program's start opens the database on
    // another thread, so either order happens there).
    PedidoTermino termino;
    zk::data::firebird::keepEngineOnSignals();
    zk::data::Connection c(QStringLiteral("termino"));
    c.open(zktest::deskParams());
    bool pedido = false;
    QObject::connect(&termino, &PedidoTermino::terminoPedido, [&] {
        pedido = true;
        QCoreApplication::exit(0);
    });
    // A guard: a desk the signal never reaches ends on its own.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(3); });
    zk::data::Sql::value(c, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    zktest::deskOutput(QStringLiteral("pronto"));
    const int r = QCoreApplication::exec();
    zktest::deskOutput(pedido ? QStringLiteral("pedido") : QStringLiteral("sem pedido"));
    // The engine is still there for what the program does while it closes.
    try {
        zktest::deskOutput(zk::data::Sql::value(c, QStringLiteral("SELECT 2 FROM RDB$DATABASE")).toString());
    } catch (const std::exception& e) {
        zktest::deskOutput(QStringLiteral("erro|") + QString::fromUtf8(e.what()));
    }
    c.close();
    return r;
}

TEST(SinalTermino, SigtermEndsTheEventLoopAndKeepsTheEngineForTheClosing)
{
    // The desk is the only process on its copy: the embedded engine of one
    // process holds the file.
    QTemporaryDir pasta;
    zk::data::ConnectionParams p;
    p.database = pasta.filePath(QStringLiteral("TERMINO.FDB"));
    ASSERT_TRUE(QFile::copy(zktest::templateDatabase(), p.database));
    QFile(p.database).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    zktest::Desk d(QStringLiteral("esperaTermino"), p);
    ASSERT_EQ(d.readLine(), QStringLiteral("pronto")) << d.errors().toStdString();
    ASSERT_EQ(::kill(pid_t(d.processId()), SIGTERM), 0);
    EXPECT_EQ(d.readLine(), QStringLiteral("pedido")) << d.errors().toStdString();
    EXPECT_EQ(d.readLine(), QStringLiteral("2")) << d.errors().toStdString();
    EXPECT_TRUE(d.finish(30000)) << d.errors().toStdString();
}
