#pragma once
// A Firebird server of the test's own on 127.0.0.1, for tests that need a
// second process on one database (the embedded engine serves one process).
//
// It runs /usr/sbin/firebird with a private configuration (free port, its
// own security database with a random SYSDBA password) in a temporary
// folder, and stops it when destroyed. available() is false when the server
// binary is not installed; tests then skip.

#include "platform/data/Connection.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zktest {

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();

    static bool available();
    // Starts the server; throws zk::Error with the reason when it cannot.
    void start();
    void stop();

    int port() const { return m_port; }
    QString password() const { return m_password; }
    QString folder() const { return m_dir.path(); }
    // Connection parameters for a database file inside folder().
    zk::data::ConnectionParams params(const QString& databaseFile) const;

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    int m_port = 0;
    QString m_password;
};

} // namespace zktest
