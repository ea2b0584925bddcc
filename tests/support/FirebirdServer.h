#pragma once
// A Firebird server of the test's own on 127.0.0.1, for tests that need a
// second process on one database (the embedded engine serves one process).
//
// It runs /usr/sbin/firebird with a private configuration (a free port or
// the one asked for, its own security database with a random SYSDBA
// password) in a temporary folder, and stops it when destroyed. It can be
// stopped and started again on the same port and files, as a clinic's
// server that goes down and comes back. The server holds every character set
// (WIN1252 with WIN_PTBR included), so tests may store and read any text.
// A test that needs it starts with ZK_REQUIRE_FIREBIRD_SERVER() (skipped
// without the packages, failed in CI). ServerDbTest (ServerDatabase.h) gives
// each test a database of the program's schema on one such server, and
// desks (Desks.h) in other processes.

#include "platform/data/Connection.h"
#include "support/ToolCheck.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zktest {

class FirebirdServer {
public:
    // `port` 0: a free port, chosen at the first start. `pastaBase`: where its
    // temporary folder goes (the system's temporary folder when empty).
    explicit FirebirdServer(int port = 0, const QString& pastaBase = {});
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // True when the server, its character sets and isql-fb are installed.
    static bool available();
    // Starts the server: the first time it prepares its folder, port and
    // security database; later (after stop()) it starts the same server
    // again. Throws zk::Error with the reason when it cannot.
    void start();
    // Ends the server process (its clients lose their attachments).
    void stop();
    bool running() const { return m_proc.state() != QProcess::NotRunning; }

    int port() const { return m_port; }
    QString password() const { return m_password; }
    QString folder() const { return m_dir.path(); }
    // Connection parameters for a database file inside folder().
    zk::data::ConnectionParams params(const QString& databaseFile) const;

private:
    void prepare();

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    bool m_prepared = false;
    QProcess m_proc;
    int m_port = 0;
    QString m_password;
};

} // namespace zktest

#define ZK_REQUIRE_FIREBIRD_SERVER()                                                                                   \
    ZK_REQUIRE_TOOLS(QStringLiteral("/usr/sbin/firebird"),                                                             \
        QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/intl/libfbintl.so"), QStringLiteral("isql-fb"))
