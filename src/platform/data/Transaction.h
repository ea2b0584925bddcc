#pragma once
// A unit of work on a Connection that cannot be left open by mistake.
//
// The first Transaction on an idle connection starts the database
// transaction and is its only owner: only it commits or rolls back. A
// Transaction opened while another is active is a savepoint: its commit
// releases the savepoint, its rollback undoes just its own work, so a helper
// that "commits its own step" never commits or discards its caller's rows.
// The destructor rolls back unless commit() was called. Scopes must end in
// the reverse order of their creation.

#include <QString>

namespace zk::data {

class Connection;

class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();   // throws zk::DbError; the scope is over either way
    void rollback(); // never throws
    bool isSavepoint() const { return !m_savepoint.isEmpty(); }
    bool isActive() const { return m_active; }

private:
    Connection& m_conn;
    QString m_savepoint;
    int m_level = 0;
    bool m_active = false;
};

} // namespace zk::data
