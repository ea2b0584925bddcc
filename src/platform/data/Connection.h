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
//
// The engine's start and the attachment are most of a program's start-up
// (tens of milliseconds for a local file). openAhead() does them on a worker
// thread while the caller's thread goes on with its windows; open() with the
// same parameters then takes over what the worker got, the attachment or
// the error, as if it had opened itself.
//
// A lost connection (the server stopped, the network went down) does not
// come back by itself: the engine's handle is dead for good. A statement
// that fails that way marks the connection lost (DbError::Kind::
// ConnectionLost, "A conexão com o servidor de banco de dados foi
// perdida."); the next statement or transaction started outside any
// transaction opens it again with the same parameters. Work of a
// transaction that was open when the connection went is gone: its
// statements keep failing until the transaction ends (rolled back).

#include "platform/data/FirebirdClient.h"

#include <QSqlDatabase>
#include <QString>

namespace zk {
class DbError;
}
#include <memory>

namespace zk::data {

class StatementCache;

struct ConnectionParams {
    QString server; // empty: embedded engine on a local file
    QString database; // the database path as the server sees it
    int port = 3050;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    bool operator==(const ConnectionParams&) const = default;
};

class Connection {
public:
    explicit Connection(const QString& name = QStringLiteral("zorvik"));
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws zk::DbError when the database cannot be opened: of kind
    // ServerUnreachable, LoginRefused or DatabaseMissing when the engine
    // says so, with its words in detail().
    void open(const ConnectionParams& params);
    // Starts open(params) on a worker thread and returns at once. The next
    // open() with the same parameters waits for it and takes its outcome:
    // the attachment, or the same zk::DbError open() would have thrown.
    // open() with other parameters, close() and the destructor wait for it
    // and drop it. Until then the connection is not used otherwise (db()
    // and isOpen() wait for it, and see its attachment; the other members
    // are the worker's meanwhile). Does nothing when this connection's name
    // is already registered with Qt (opened before): open() does it all
    // then.
    void openAhead(const ConnectionParams& params);
    // True from openAhead() until the open() or close() that settles it.
    bool openingAhead() const { return m_ahead != nullptr; }
    void close();
    bool isOpen() const;

    QSqlDatabase db() const;
    const ConnectionParams& params() const { return m_params; }
    QString name() const { return m_name; }

    // True while a Transaction owns the database transaction.
    bool inTransaction() const { return m_depth > 0; }
    int transactionDepth() const { return m_depth; }

    // Lost connection (see above). `e` is a failure of a statement on this
    // connection; a ConnectionLost one marks the connection lost.
    void noteFailure(const DbError& e);
    bool isLost() const { return m_lost; }
    // Opens the connection again when it was lost and no transaction is
    // active; throws DbError(ConnectionLost) when the server still does not
    // answer, or when a transaction of the lost connection is still open.
    void reconnectIfLost();
    // Times the connection was opened again after a loss.
    int reconnections() const { return m_reconnections; }
    // Statements the Sql helpers keep prepared (StatementCache.h).
    StatementCache& statements() { return *m_statements; }
    // Drops every kept statement and what is known about the schema;
    // open(), close() and a statement that is not plain DML call it, and so
    // must whatever replaces the attachment.
    void clearStatements();
    // Drops the kept statements but those kept across transactions (all of
    // them when the schema may have changed), keeping what is known about
    // the schema unless it may have changed (StatementCache.h); the start
    // and the end of each owner transaction call it.
    void dropStatements();
    // Changes whenever the kept statements are dropped: a statement taken
    // out before may not be given back after.
    quint64 statementEpoch() const { return m_statementEpoch; }
    // The same for the statements kept across transactions: changes only
    // when those are dropped.
    quint64 keptEpoch() const { return m_keptEpoch; }
    // The engine's handle of the owner transaction, 0 outside one or when
    // the client hooks cannot send a kept statement to it (FirebirdClient.h):
    // what a statement kept across transactions runs in.
    unsigned ownerTransaction() const { return m_depth > 0 ? m_ownerHandle : 0; }
    // The read-only read-committed transaction the Sql helpers run their
    // plain selects in outside an owner transaction (FirebirdClient.h).
    // clearStatements() and dropStatements() end it too, once no statement of it is in use (the
    // next read starts another: one begun before a schema change would not
    // see it); close() and the loss of the connection end it at once.
    firebird::ReaderTransaction& reader() { return m_reader; }
    // A statement of the reader in use outside the cache (an open cursor).
    void holdReader() { ++m_readerInUse; }
    void releaseReader();

private:
    // Everything kept for the old engine handle (prepared statements) must
    // be dropped before the connection is opened again.
    void dropStateOfLostHandle();
    // What dropping the statements ends: their epoch, and the reader.
    void endStatements();
    // open() on the calling thread, without closing first.
    void attach(const ConnectionParams& params);
    // Waits for the worker of openAhead(), whose outcome stays for open().
    struct Ahead;
    void waitAhead() const;

    friend class Transaction;
    QString m_name;
    ConnectionParams m_params;
    int m_depth = 0;
    int m_savepointSeq = 0;
    bool m_lost = false;
    int m_reconnections = 0;
    quint64 m_statementEpoch = 0;
    quint64 m_keptEpoch = 0;
    unsigned m_ownerHandle = 0;
    firebird::ReaderTransaction m_reader;
    int m_readerInUse = 0;
    bool m_readerStale = false;
    std::unique_ptr<StatementCache> m_statements;
    mutable std::unique_ptr<Ahead> m_ahead;
};

} // namespace zk::data
