#pragma once
// Statements a Connection keeps prepared for the Sql helpers, keyed by their
// text and the names of their parameters, the least recently used dropped
// beyond the capacity. Preparing is most of the cost of a short look-up, and
// the rules units repeat the same texts with other values.
//
// Qt's Firebird driver ties a prepared statement to the transaction it was
// prepared in (it keeps that transaction's handle and executes on it later;
// outside a transaction it starts one of its own and keeps it open while a
// select's statement lives). Statements prepared inside an owner
// Transaction are kept across the connection's owner transactions: each
// run is sent to the transaction of the moment (firebird::ExecutionTarget),
// so a statement prepared in one runs in the next, and sees what that
// transaction sees. Without the client hooks that do this they are dropped
// when their transaction ends, and so are all of them when that transaction
// prepared a statement that may change the schema (it may have been rolled
// back). Statements outside a transaction are kept in the connection's
// reader (Connection::reader()), dropped when the next owner transaction
// starts or ends: the driver commits a reader statement's transaction when
// the statement goes, which must happen while the reader is still open.
// The connection drops them all too when it closes or opens, and before a
// statement that is not plain DML; and every cache drops them once such a
// statement was prepared on any connection of the process.
//
// A statement is taken out while it is in use and given back after, so a
// nested use of the same text prepares a second one instead of moving the
// first one's cursor.
//
// What the cache knows about the schema is kept across transactions: the
// shape of a text's rows (Sql::fields: the driver builds a record's fields
// by querying the system tables once per column), the columns of a table
// and the names of the stored procedures. It is dropped whenever a
// statement that may change the schema has been prepared on any connection
// of the process since it was learnt (firebird::schemaChanges()), and by a
// transaction that ran one, when it ends.
//
// Another desk's schema changes are not seen by those counts, and the
// engine still runs a statement prepared before them on the table as it was
// (an update of a dropped column reports its row written). So, once in each
// owner transaction that runs a statement kept across transactions, the
// engine is asked for the formats of the database's tables; when they moved,
// every statement and what is known about the schema go first
// (EngineSchema.h).
//
// Without the client hook that counts those statements, what is known
// about the schema goes with the statements, at each transaction's end.

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <list>
#include <optional>

namespace zk::data {

// A prepared statement and the shape of its rows (empty until known).
struct KeptStatement {
    QSqlQuery query;
    QSqlRecord shape;
    bool shaped = false;
};

class StatementCache {
public:
    explicit StatementCache(int capacity = 128)
        : m_capacity(capacity)
    {
    }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement kept for `key`, removed from the cache; none when absent.
    std::optional<KeptStatement> take(const QString& key);
    // Keeps a prepared statement for `key` (a statement already kept for it
    // is dropped), dropping the least recently used beyond the capacity.
    // `acrossTransactions`: it stays when a transaction ends.
    void put(const QString& key, KeptStatement statement, bool acrossTransactions = false);
    // The fields of the rows of a statement text (values empty), when known.
    const QSqlRecord* shape(const QString& sql);
    void keepShape(const QString& sql, const QSqlRecord& shape);
    // The columns of a table, upper case in their order, when known.
    const QStringList* columns(const QString& table);
    void keepColumns(const QString& table, const QStringList& columns);
    // The names of the database's stored procedures, when known.
    const QSet<QString>* procedures();
    const QSet<QString>& keepProcedures(const QSet<QString>& names);
    // Drops the statements, and what is known about the schema when a
    // statement that may change it was prepared since the previous call;
    // with `keepAcrossTransactions`, not those kept across transactions
    // unless the schema may have changed. True when those went too.
    bool dropStatements(bool keepAcrossTransactions = false);
    // Drops the statements and everything known about the schema.
    void clear();

    int size() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }
    // Statements found in the cache since it was made.
    quint64 hits() const { return m_hits; }

private:
    // Forgets what is known about the schema when it may have changed.
    void followSchema();
    void dropSchema();
    // Drops the statements when the schema may have changed since they were
    // kept.
    void followSchemaOfStatements();

    struct Entry {
        QString key;
        KeptStatement statement;
        bool acrossTransactions = false;
    };
    int m_capacity;
    quint64 m_hits = 0;
    std::list<Entry> m_entries; // most recently given back first
    QHash<QString, std::list<Entry>::iterator> m_index;
    QHash<QString, QSqlRecord> m_shapes;
    QHash<QString, QStringList> m_columns;
    std::optional<QSet<QString>> m_procedures;
    quint64 m_schema = 0; // firebird::schemaChanges() when it was learnt
    quint64 m_schemaAtDrop = 0; // the same at the last dropStatements()
    quint64 m_schemaOfStatements = 0; // the same when the statements were kept
};

} // namespace zk::data
