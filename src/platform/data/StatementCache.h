#pragma once
// Statements a Connection keeps prepared for the Sql helpers, keyed by their
// text and the names of their parameters, the least recently used dropped
// beyond the capacity. Preparing is most of the cost of a short look-up, and
// the rules units repeat the same texts with other values.
//
// Qt's Firebird driver ties a prepared statement to the transaction it was
// prepared in (it keeps that transaction's handle and executes on it later;
// outside a transaction it starts one of its own and keeps it open while a
// select's statement lives). So only statements prepared inside an owner
// Transaction are kept, and the connection drops them all when that
// transaction ends, when it closes or opens, and before a statement that is
// not plain DML (DDL changes what a statement and the shape of its rows
// describe). clear() is the one way to drop them.
//
// A statement is taken out while it is in use and given back after, so a
// nested use of the same text prepares a second one instead of moving the
// first one's cursor. The shape of a text's rows is kept too, for any query
// (Sql::fields): the driver builds a record's fields by querying the system
// tables once per column. Shapes outside a transaction rest on what the
// update runner ensures: the schema changes only through this connection
// (DDL clears them) while no other desk is attached.

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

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
    void put(const QString& key, KeptStatement statement);
    // The fields of the rows of a statement text (values empty), when known.
    const QSqlRecord* shape(const QString& sql) const;
    void keepShape(const QString& sql, const QSqlRecord& shape);
    // The names of the database's stored procedures, when known.
    const QSet<QString>* procedures() const { return m_procedures ? &*m_procedures : nullptr; }
    const QSet<QString>& keepProcedures(const QSet<QString>& names)
    {
        m_procedures = names;
        return *m_procedures;
    }
    // Drops the statements, the shapes and the procedure names.
    void clear();

    int size() const { return int(m_entries.size()); }
    int capacity() const { return m_capacity; }
    // Statements found in the cache since it was made.
    quint64 hits() const { return m_hits; }

private:
    struct Entry {
        QString key;
        KeptStatement statement;
    };
    int m_capacity;
    quint64 m_hits = 0;
    std::list<Entry> m_entries; // most recently given back first
    QHash<QString, std::list<Entry>::iterator> m_index;
    QHash<QString, QSqlRecord> m_shapes;
    std::optional<QSet<QString>> m_procedures;
};

} // namespace zk::data
