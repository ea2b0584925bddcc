#pragma once
// Read-only table model over one SELECT that loads its rows in pages, so a
// list of 100,000 rows shows its first screenful at once and reads more as
// the view scrolls (canFetchMore/fetchMore). Each page is the same statement
// with "OFFSET :n ROWS FETCH NEXT :m ROWS ONLY" appended; the statement must
// end with its ORDER BY so pages follow one order.
//
// A walk of the order column's index stops early when matches are common but
// reads the whole index when they are rare; a caller may then pass a second
// statement for few matches (see setQuery) that the model tries first.
//
// Used by the registry screens' grids and anything else that lists a large
// table. Rows may be replaced, inserted or removed in the cache after the
// caller wrote them, so a save does not re-read the list. setQuery() and
// fetchMore() throw zk::DbError when the statement fails.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>

namespace zk::data {
class Connection;
}

namespace zk::grid {

struct Column {
    QString field;
    QString title;
    // Display text of the field's value; empty: the value as text.
    std::function<QString(const QVariant&)> format = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int width = 0; // 0: the grid sizes it
    // A name or description: takes the room the other columns leave.
    bool grows = false;
};

class PagedQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PagedQueryModel(zk::data::Connection& connection, QObject* parent = nullptr);

    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return m_columns; }
    void setPageSize(int rows) { m_pageSize = qMax(1, rows); }
    int pageSize() const { return m_pageSize; }

    // Replaces the statement and reads its first page. `poucas`, when given,
    // is read first with the same parameters: it must return the whole list
    // in the same order when the list has at most `limitePoucas` rows, and
    // more than `limitePoucas` rows otherwise (a natural scan with FIRST
    // limite+1, sorted outside); in the first case its rows are the complete
    // list, in the second they are dropped and `sql` is paged as usual.
    void setQuery(const QString& sql, const QVariantMap& params = {}, const QString& poucas = {},
                  int limitePoucas = 0);
    void clear();
    QString sql() const { return m_sql; }
    QVariantMap params() const { return m_params; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    void fetchAll();
    // Reads pages until `row` is loaded; false when the list is shorter.
    bool ensureRow(int row);

    QStringList fieldNames() const { return m_fields; }
    QVariant value(int row, const QString& field) const; // invalid when absent
    QVariantMap rowValues(int row) const;
    QString displayText(int row, const Column& column) const;

    // First row (from `from`) that satisfies `match`, reading pages as needed;
    // -1 when none.
    int find(const std::function<bool(int row)>& match, int from = 0);

    // Cache edits after the caller wrote the database.
    void setRowValues(int row, const QVariantMap& values);
    void insertRowValues(int row, const QVariantMap& values);
    void removeRowAt(int row);

private:
    void readPage();
    int readRows(const QString& sql, const QVariantMap& params);

    zk::data::Connection& m_conn;
    QList<Column> m_columns;
    QString m_sql;
    QVariantMap m_params;
    QStringList m_fields;
    QVector<QVector<QVariant>> m_rows;
    int m_pageSize = 100;
    int m_read = 0; // rows read from the database (cache edits aside)
    bool m_atEnd = true;
};

} // namespace zk::grid
