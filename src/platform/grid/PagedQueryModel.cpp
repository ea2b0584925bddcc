/*
 * Keeps the rows of one SELECT in memory beside their upper-case field names and reads more when a
 * view or a search asks. setQuery starts a statement and loads its first rows; canFetchMore and
 * fetchMore then go on from the offset in m_read until a short page sets m_atEnd. ensureRow, find
 * and fetchAll load through the same path. Inserting or removing a cached row moves m_read too, so
 * the next page still starts where the loaded rows end.
 */
#include "platform/grid/PagedQueryModel.h"

#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Sql.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zk::grid {

PagedQueryModel::PagedQueryModel(zk::data::Connection& connection, QObject* parent)
    : QAbstractTableModel(parent), m_conn(connection)
{
}

void PagedQueryModel::setColumns(const QList<Column>& columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void PagedQueryModel::clear()
{
    beginResetModel();
    m_sql.clear();
    m_params.clear();
    m_rows.clear();
    m_read = 0;
    m_atEnd = true;
    endResetModel();
}

void PagedQueryModel::setQuery(const QString& sql, const QVariantMap& params, const QString& poucas,
                               int limitePoucas)
{
    beginResetModel();
    m_sql = sql;
    m_params = params;
    m_rows.clear();
    m_fields.clear();
    m_read = 0;
    m_atEnd = false;
    try {
        // The short statement runs only when it has a text and a positive limit. With a limit of
        // 50, 30 rows are kept as the complete list and no page follows; 51 rows are dropped
        // together with their field names, because the paged statement then names its own.
        if (!poucas.isEmpty() && limitePoucas > 0 && readRows(poucas, params) <= limitePoucas) {
            m_read = int(m_rows.size());
            m_atEnd = true;
        } else {
            m_rows.clear();
            m_fields.clear();
            readPage();
        }
    } catch (...) {
        // The reset has to be closed before the exception goes on, or the views would stay in the
        // middle of it; they find an empty list that asks for no more pages.
        m_rows.clear();
        m_read = 0;
        m_atEnd = true;
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedQueryModel::readPage()
{
    // The paging values go into a copy, so params() still returns just what the caller gave.
    QVariantMap p = m_params;
    p.insert(QStringLiteral("ZK_PAGINA_INICIO"), m_read);
    p.insert(QStringLiteral("ZK_PAGINA_LINHAS"), m_pageSize);
    const int got = readRows(
        m_sql + QStringLiteral(" OFFSET :ZK_PAGINA_INICIO ROWS FETCH NEXT :ZK_PAGINA_LINHAS ROWS ONLY"), p);
    m_read += got;
    // A short page is the last one. With pages of 100, a list of 250 rows ends on the third read
    // with 50 rows, while a list of 200 needs a third read that brings none.
    m_atEnd = got < m_pageSize;
}

// Appends the statement's rows to the cache; the first read names the fields.
int PagedQueryModel::readRows(const QString& sql, const QVariantMap& params)
{
    // A cursor: the statement is kept for the next search of the same text.
    zk::data::Sql::Cursor cursor(m_conn, sql, params);
    const QSqlQuery& q = cursor.query();
    const QSqlRecord rec = cursor.fields();
    const int n = rec.count();
    QVector<bool> fixed(n);
    // Names are taken once, in upper case, so value() can ignore the case of the field asked for.
    // Later pages are stored by position and rely on the same column order.
    if (m_fields.isEmpty())
        for (int i = 0; i < n; ++i)
            m_fields << rec.fieldName(i).toUpper();
    for (int i = 0; i < n; ++i)
        fixed[i] = zk::data::Sql::isFixedChar(rec.field(i));
    int got = 0;
    while (cursor.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = zk::data::Sql::columnValue(q, i, fixed[i]);
        m_rows.push_back(std::move(row));
        ++got;
    }
    return got;
}

int PagedQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PagedQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString PagedQueryModel::displayText(int row, const Column& column) const
{
    const QVariant v = value(row, column.field);
    return column.format ? column.format(v) : zk::data::DataSetModel::displayText(v);
}

QVariant PagedQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const Column& c = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.row(), c);
    case Qt::EditRole:
        return value(index.row(), c.field);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(c.alignment);
    default:
        return {};
    }
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedQueryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd && !m_sql.isEmpty();
}

void PagedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // readRows appends to m_rows, so the loaded rows are set aside while the page is read. With
    // 100 rows loaded and 40 arriving, rows 100 to 139 are announced before they are added, as Qt
    // requires.
    const int before = m_rows.size();
    QVector<QVector<QVariant>> saved;
    // Read first, then announce exactly the rows that arrived.
    std::swap(saved, m_rows);
    try {
        readPage();
    } catch (...) {
        saved += m_rows;
        m_rows = std::move(saved);
        m_atEnd = true;
        throw;
    }
    QVector<QVector<QVariant>> page = std::move(m_rows);
    m_rows = std::move(saved);
    // Happens when the list ended exactly on a page boundary; an insertion of no rows must not be
    // announced.
    if (page.isEmpty())
        return;
    beginInsertRows({}, before, before + page.size() - 1);
    m_rows += page;
    endInsertRows();
}

void PagedQueryModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

bool PagedQueryModel::ensureRow(int row)
{
    while (row >= m_rows.size() && canFetchMore())
        fetchMore();
    return row >= 0 && row < m_rows.size();
}

QVariant PagedQueryModel::value(int row, const QString& field) const
{
    const int i = m_fields.indexOf(field.toUpper());
    if (i < 0 || row < 0 || row >= m_rows.size())
        return {};
    return m_rows[row][i];
}

QVariantMap PagedQueryModel::rowValues(int row) const
{
    QVariantMap m;
    if (row < 0 || row >= m_rows.size())
        return m;
    for (int i = 0; i < m_fields.size(); ++i)
        m.insert(m_fields[i], m_rows[row][i]);
    return m;
}

int PagedQueryModel::find(const std::function<bool(int)>& match, int from)
{
    for (int r = qMax(0, from);; ++r) {
        // Loads row r before `match` sees it; when no page brings it, the list is exhausted.
        if (r >= m_rows.size() && !ensureRow(r))
            return -1;
        if (match(r))
            return r;
    }
}

void PagedQueryModel::setRowValues(int row, const QVariantMap& values)
{
    if (row < 0 || row >= m_rows.size())
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int i = m_fields.indexOf(it.key().toUpper());
        if (i >= 0)
            m_rows[row][i] = it.value();
    }
    emit dataChanged(index(row, 0), index(row, qMax(0, columnCount() - 1)));
}

void PagedQueryModel::insertRowValues(int row, const QVariantMap& values)
{
    if (m_fields.isEmpty())
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            m_fields << it.key().toUpper();
    // A position past the end appends: 500 in a list of 100 rows becomes 100.
    row = qBound(0, row, int(m_rows.size()));
    QVector<QVariant> r(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        r[i] = values.value(m_fields[i]);
    beginInsertRows({}, row, row);
    m_rows.insert(row, r);
    endInsertRows();
    ++m_read; // the row now exists in the database, ahead of the next page
}

void PagedQueryModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // The database list is one row shorter too: after 100 rows read, the next page must start at
    // 99, or one row would be skipped.
    m_read = qMax(0, m_read - 1);
}

} // namespace zk::grid
