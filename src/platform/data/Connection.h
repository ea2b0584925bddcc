#pragma once
// The program's database connection: one QSqlDatabase over Qt's Firebird
// driver. A local path opens the file with the embedded engine (one process
// only); a server name reaches a Firebird server on its port. The connection
// character set is UTF8; the database itself is WIN1252 and the server
// transliterates. Transactions on it are managed only through `Transaction`.
// No transaction waits for a locked row longer than the lock time-out
// (firebird::setLockTimeout, an installation setting); errors carry their
// kind (EngineErrors.h).
//
// Several Connection objects may exist (tests, the adjustment tool); each has
// its own Qt connection name.

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace zk::data {

class StatementCache;

struct ConnectionParams {
    QString server;   // empty: embedded engine on a local file
    QString database; // the database path as the server sees it
    int port = 3050;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
};

class Connection {
public:
    explicit Connection(const QString& name = QStringLiteral("zorvik"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws zk::DbError when the database cannot be opened.
    void open(const ConnectionParams& params);
    void close();
    bool isOpen() const;

    QSqlDatabase db() const;
    const ConnectionParams& params() const { return m_params; }
    QString name() const { return m_name; }

    // True while a Transaction owns the database transaction.
    bool inTransaction() const { return m_depth > 0; }
    int transactionDepth() const { return m_depth; }

    // Statements the Sql helpers keep prepared (StatementCache.h).
    StatementCache& statements() { return *m_statements; }
    // Drops every kept statement; open(), close() and the end of each owner
    // transaction call it, and so must whatever replaces the attachment.
    void clearStatements();

private:
    friend class Transaction;
    QString m_name;
    ConnectionParams m_params;
    int m_depth = 0;
    int m_savepointSeq = 0;
    std::unique_ptr<StatementCache> m_statements;
};

} // namespace zk::data
