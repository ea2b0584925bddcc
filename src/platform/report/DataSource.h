#pragma once
// What a report reads its rows from: rows, fields by name (case-insensitive)
// and a cursor the engine moves as the data band prints. Adapters for a
// zk::data::DataSet (follows and afterwards restores the data set's current
// row, so print-time handlers that read the data set see the printing row),
// a query result (read once into memory) and an in-memory table that the
// report screens fill themselves. value() of a field the source lacks
// returns an invalid QVariant; the engine reports it.

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

namespace zk::data {
class DataSet;
}

namespace zk::report {

class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual bool hasField(const QString& field) const = 0;
    virtual QVariant value(int row, const QString& field) const = 0;
    virtual QStringList fieldNames() const = 0;
    // The engine is about to read `row` (-1: the print has ended).
    virtual void moveTo(int row) { (void)row; }
};

// An in-memory table: fixed fields, rows appended by the caller.
class MemoryTable : public DataSource {
public:
    explicit MemoryTable(const QStringList& fields = {});
    void addField(const QString& field);
    int appendRow(const QVariantList& values = {}); // missing values are null; returns the row
    void setValue(int row, const QString& field, const QVariant& value); // throws for an unknown field
    void clear() { m_rows.clear(); }

    int rowCount() const override { return m_rows.size(); }
    bool hasField(const QString& field) const override { return indexOf(field) >= 0; }
    QVariant value(int row, const QString& field) const override;
    QStringList fieldNames() const override { return m_fields; }

private:
    // The field's column, -1 when none; names in any case.
    int indexOf(const QString& field) const;

    QStringList m_fields;
    QHash<QString, int> m_index; // by upper-cased name
    // The columns of names as the templates spell them, filled as they are
    // asked: a report asks the same few names for every value. Fields are
    // only ever added, so a column found stays right.
    mutable QHash<QString, int> m_exact;
    QVector<QVector<QVariant>> m_rows;
};

// The rows of a query, read at once (CHAR padding removed).
class QueryResult : public MemoryTable {
public:
    explicit QueryResult(QSqlQuery& query); // reads the query's remaining rows
    explicit QueryResult(const std::vector<QSqlRecord>& rows);
};

// A DataSet as it stands: its rows and calculated fields.
class DataSetSource : public DataSource {
public:
    explicit DataSetSource(zk::data::DataSet& dataSet);
    int rowCount() const override;
    bool hasField(const QString& field) const override;
    QVariant value(int row, const QString& field) const override;
    QStringList fieldNames() const override;
    void moveTo(int row) override;

private:
    zk::data::DataSet& m_ds;
    int m_original = -2; // row to return to when the print ends
};

} // namespace zk::report
