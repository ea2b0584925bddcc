#pragma once
// Small helpers over QSqlQuery for the rules units. Every value goes in as a
// named parameter (":NAME" in the statement, "NAME" in the map); text is
// never pasted into a statement. Identifiers that cannot be parameters
// (generator names, table names chosen by code) must pass isIdentifier().
// All functions throw zk::DbError on failure, with the statement's error.
// Inside a Transaction the helpers reuse the statements they prepared for the
// same text (StatementCache.h). Outside one, value(), rows(), rowValues() and
// Cursor run a plain select (no lock, no procedure or function, nothing tied
// to its transaction) in the connection's reader, a read-only read-committed
// transaction (Connection::reader()), instead of starting and committing one
// of their own; each run sees what other desks have committed by then. They
// reuse their statements there too, until the next owner transaction
// starts: like the shapes of rows (Sql::fields), those kept statements rest
// on what the update runner ensures, that the schema changes only through
// this process (which drops them) while no other desk is attached. A select
// that writes after all runs as any other statement.

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace zk::data {

class Connection;

using Params = QVariantMap;

namespace Sql {

// Prepares and runs a statement; the returned query is positioned before its
// first row (forward only). For a statement without rows it is an unused
// query: execAffected gives the count.
QSqlQuery exec(Connection& c, const QString& sql, const Params& params = {});

// Moves to the next row; false after the last. A failure while fetching (a
// row another desk holds, for a select WITH LOCK; a lost connection) throws
// zk::DbError instead of ending the rows.
bool next(Connection& c, QSqlQuery& q);

// First column of the first row, or an invalid QVariant when there is no row.
QVariant value(Connection& c, const QString& sql, const Params& params = {});

// Every row of the result.
std::vector<QSqlRecord> rows(Connection& c, const QString& sql, const Params& params = {});

// How rowValues() hands over a byte value: as read, or as the UTF-8 text it
// holds (a text blob, which the driver gives as bytes; for a select that
// reads no binary column).
enum class Bytes { AsRead, AsText };

// Every row of the result as values only, by row and column, as rows()
// gives them: what a long read needs, without a QSqlRecord per row.
class RowValues {
public:
    class Row {
    public:
        const QVariant& value(int column) const { return m_values[column]; }

    private:
        friend class RowValues;
        explicit Row(const QVariant* values)
            : m_values(values)
        {
        }
        const QVariant* m_values;
    };
    qsizetype size() const { return m_columns > 0 ? qsizetype(m_values.size()) / m_columns : 0; }
    int columnCount() const { return m_columns; }
    // The columns' names, in their order.
    const QStringList& names() const { return m_names; }
    Row operator[](qsizetype row) const { return Row(m_values.data() + row * m_columns); }

private:
    friend RowValues rowValues(Connection&, const QString&, const Params&, Bytes);
    int m_columns = 0;
    QStringList m_names;
    std::vector<QVariant> m_values;
};
RowValues rowValues(Connection& c, const QString& sql, const Params& params = {}, Bytes bytes = Bytes::AsRead);

// The fields of an executed query's rows, values empty: QSqlQuery::record()
// without its cost (the driver queries the system tables once per column),
// kept by the connection per statement text like its statements.
QSqlRecord fields(Connection& c, const QSqlQuery& q);

namespace detail {
struct Run;
}

// A select read row by row to its end, after which the connection keeps its
// statement (exec() leaves it the caller's). No transaction may start or end
// on the connection while a cursor opened outside one reads.
class Cursor {
public:
    Cursor(Connection& c, const QString& sql, const Params& params = {});
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // As Sql::next; false after the last row, when the statement goes back.
    bool next();
    // The query, positioned on the current row.
    const QSqlQuery& query() const;
    // As Sql::fields.
    QSqlRecord fields() const;

private:
    Connection& m_c;
    std::unique_ptr<detail::Run> m_run;
    bool m_done = false;
};

// Rows affected by an INSERT/UPDATE/DELETE.
int execAffected(Connection& c, const QString& sql, const Params& params = {});

// Next value of a generator (sequence); the row's key is known before insert.
qint64 nextId(Connection& c, const QString& generator);

// True for a plain SQL identifier: a letter, then letters, digits, "_" or "$",
// at most 31 characters.
bool isIdentifier(const QString& name);

// Throws zk::Error unless isIdentifier(name).
void requireIdentifier(const QString& name);

// Binds the map to a prepared query (names without the colon).
void bind(QSqlQuery& q, const Params& params);

// True for a fixed-length CHAR column. Over a UTF8 connection the driver
// pads CHAR(n) values to four bytes per character, so readers trim them.
bool isFixedChar(const QSqlField& field);

// True for a blob column (the driver gives a text blob's value as bytes).
bool isBlob(const QSqlField& field);
// The value of a column as the program uses it (CHAR padding removed).
QVariant columnValue(const QSqlQuery& q, int column, bool fixedChar);

} // namespace Sql
} // namespace zk::data
