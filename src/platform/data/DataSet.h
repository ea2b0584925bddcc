#pragma once
// A query with a current row, as the screens use it: open a SELECT, walk its
// rows, insert, edit, post, cancel and delete rows of one table.
//
// - Rows are read when the data set opens (refresh() reads them again).
// - insert()/append() start a new row: its generator key (setGenerator) is
//   taken at once, so the key is known before the row is posted, then the
//   new-row defaults run.
// - post() writes the row with the given statements (setInsertSql, ...) or
//   with statements generated for the table (setTable), inside a
//   Transaction: a savepoint when the caller already has one, so a failed
//   post never leaves half a change and never discards the caller's work.
//   When post() fails the row stays in insert or edit state with the values
//   typed, so nothing is lost.
// - Before an edited row is written it is read again with a lock and
//   compared with the values it had when read; a row another desk changed
//   meanwhile is not written (ConflictError).
// - Calculated fields are read-only values computed from the current row.
//
// - Before a row is written with generated statements, its text values are
//   checked against their columns: a character WIN1252 cannot hold or a text
//   longer than its column throws DbError naming the column (field()), and
//   nothing is written.
//
// Given statements use ":FIELD" for the row's values and ":OLD_FIELD" for the
// values the row had when it was read.

#include "platform/data/TextCheck.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <optional>

namespace zk::data {

class Connection;

class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    Q_ENUM(State)

    enum LocateOption { NoOptions = 0, CaseInsensitive = 1, PartialKey = 2 };

    explicit DataSet(Connection& connection, QObject* parent = nullptr);
    ~DataSet() override;

    // Query --------------------------------------------------------------
    void setSql(const QString& sql); // closes the data set
    QString sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value);
    void setParams(const QVariantMap& params);
    QVariantMap params() const { return m_params; }

    // Table the row statements write; key fields identify a row.
    void setTable(const QString& table, const QStringList& keyFields);
    QString table() const { return m_table; }
    QStringList keyFields() const { return m_keyFields; }
    void setGenerator(const QString& field, const QString& generator);
    void setInsertSql(const QString& sql) { m_insertSql = sql; }
    void setUpdateSql(const QString& sql) { m_updateSql = sql; }
    void setDeleteSql(const QString& sql) { m_deleteSql = sql; }

    using RowHook = std::function<void(DataSet&)>;
    using CalcFn = std::function<QVariant(const DataSet&)>;
    void setNewRowDefaults(RowHook hook) { m_onNewRow = std::move(hook); }
    void addCalculatedField(const QString& name, CalcFn fn);

    // Life ---------------------------------------------------------------
    void open();    // throws zk::DbError
    void close();
    void refresh(); // re-reads the rows, keeping the current row by key when possible
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Rows ---------------------------------------------------------------
    int rowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int currentRow() const { return m_current; }
    bool first();
    bool last();
    bool next();  // false (and eof) past the last row
    bool prior();
    bool seek(int row);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    // Fields -------------------------------------------------------------
    QStringList fieldNames() const;     // data fields, then calculated fields
    QStringList dataFieldNames() const { return m_fields; }
    bool hasField(const QString& name) const;
    int fieldIndex(const QString& name) const; // data fields only, -1 when absent
    bool isCalculated(const QString& name) const { return m_calcNames.contains(name.toUpper()); }
    QMetaType fieldType(const QString& name) const;

    // Value of the current row (the edit buffer while inserting or editing).
    QVariant value(const QString& name) const;
    QVariant value(int row, const QString& name) const; // stored rows, calculated fields included
    QVariant oldValue(const QString& name) const;
    void setValue(const QString& name, const QVariant& value); // insert or edit state only
    bool isModified() const { return !m_modified.isEmpty(); }

    // Editing ------------------------------------------------------------
    void insert(); // new row before the current one
    void append(); // new row at the end
    void edit();
    void post();   // throws; on failure the state and the typed values remain
    // Throws DbError (Transliteration or Truncation, naming the column) for
    // the first text of `values` (column -> value) that its column of the
    // data set's table cannot hold, as post() checks before it writes;
    // nothing to check without a table.
    void requireStorable(const QVariantMap& values);
    void cancel();
    void remove(); // deletes the current row in the database, then here

    bool locate(const QString& field, const QVariant& value, int options = NoOptions);
    bool locate(const QStringList& fields, const QVariantList& values, int options = NoOptions);

signals:
    void stateChanged(zk::data::DataSet::State state);
    void currentRowChanged(int row);
    void rowsReset();
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void valueChanged(const QString& field);

private:
    void setState(State s);
    void setCurrent(int row);
    void startNewRow(int position);
    void requireOpen() const;
    void requireEditing() const;
    QStringList tableColumns();
    const QHash<QString, TextColumn>& tableTextColumns();
    QVariantMap rowParams(const QVector<QVariant>& values, const QVector<QVariant>& old) const;
    void writeInsert();
    void writeUpdate();
    void requireRowUnchanged(); // throws ConflictError when another desk changed the row
    void writeDelete(const QVector<QVariant>& row);

    Connection& m_conn;
    QString m_sql;
    QVariantMap m_params;
    QString m_table;
    QStringList m_keyFields;
    QString m_genField;
    QString m_generator;
    QString m_insertSql, m_updateSql, m_deleteSql;
    RowHook m_onNewRow;
    QStringList m_calcNames;
    QVector<CalcFn> m_calcFns;

    State m_state = State::Inactive;
    QStringList m_fields; // upper-case names
    QVector<QMetaType> m_types;
    QVector<QVector<QVariant>> m_rows;
    QStringList m_tableColumns;
    std::optional<QHash<QString, TextColumn>> m_textColumns;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;

    // Insert/edit buffer.
    QVector<QVariant> m_buffer;
    QVector<QVariant> m_old;
    QSet<int> m_modified;
    int m_insertPos = -1;
    mutable int m_evalRow = -1; // row a calculated field is computed for
    int m_beforeInsert = -1;
};

} // namespace zk::data
