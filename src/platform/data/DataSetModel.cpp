/*
 * Presents a data set to Qt's views as a flat, read-only table. The data set's signals become
 * model resets or dataChanged, and the view then pulls counts, cells and headers back through the
 * overrides. No cell is cached here: data() asks the data set each time. columns() decides which
 * field stands behind a column number, so cells, headers and the column count all go through it.
 */
#include "platform/data/DataSetModel.h"

#include "platform/data/DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace zk::data {

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), m_ds(dataSet)
{
    connect(m_ds, &DataSet::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    // A change to a stored row keeps the view's selection and scroll position, which a reset would
    // lose. A row outside the current range is ignored.
    connect(m_ds, &DataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(m_ds, &DataSet::rowInserted, this, [this](int row) {
        // The data set already holds the row; a reset keeps the view in step.
        Q_UNUSED(row);
        beginResetModel();
        endResetModel();
    });
    connect(m_ds, &DataSet::rowRemoved, this, [this](int row) {
        Q_UNUSED(row);
        beginResetModel();
        endResetModel();
    });
}

void DataSetModel::setColumns(const QList<Column>& columns)
{
    // The number of columns may change, so the views must drop their indexes; a dataChanged would
    // not be enough.
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

QList<DataSetModel::Column> DataSetModel::columns() const
{
    // With no chosen columns the list is built again on each call, so it follows the fields the
    // data set has at that moment.
    if (!m_columns.isEmpty() || !m_ds)
        return m_columns;
    QList<Column> all;
    for (const QString& f : m_ds->fieldNames())
        all.push_back({f, f});
    return all;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows. A closed or destroyed data
    // set also counts as empty.
    if (parent.isValid() || !m_ds || !m_ds->isOpen())
        return 0;
    return m_ds->rowCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return columns().size();
}

// Doubles get Brazilian separators and two decimals, so 1234.5 shows as "1.234,50". Integers take
// the default branch and stay ungrouped: 1234 shows as "1234".
QString DataSetModel::displayText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm"));
    case QMetaType::Double:
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
    default:
        return v.toString();
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_ds)
        return {};
    const QList<Column> cols = columns();
    if (index.column() >= cols.size())
        return {};
    const QString& field = cols[index.column()].field;
    // The edit role hands out the raw value with its type; the display role hands out formatted
    // text, which would lose seconds and further decimals.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QVariant v = m_ds->value(index.row(), field);
        return role == Qt::DisplayRole ? QVariant(displayText(v)) : v;
    }
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QList<Column> cols = columns();
    return section < cols.size() ? QVariant(cols[section].title) : QVariant();
}

} // namespace zk::data
