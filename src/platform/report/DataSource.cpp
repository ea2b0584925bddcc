/*
 * Holds the row sources a report reads: an in-memory table, a query or record list copied into
 * such a table, and a live data set reached through a wrapper. The tables find columns by an
 * upper-cased index, with a second cache for names as they are asked. The wrapper keeps no rows of
 * its own; it moves the data set's cursor while a report prints and puts it back on moveTo(-1).
 */
#include "platform/report/DataSource.h"

#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"

#include <QSqlError>

namespace zk::report {

MemoryTable::MemoryTable(const QStringList& fields)
{
    for (const QString& f : fields)
        addField(f);
}

int MemoryTable::indexOf(const QString& field) const
{
    const auto hit = m_exact.constFind(field);
    if (hit != m_exact.constEnd())
        return *hit;
    const int i = m_index.value(field.toUpper(), -1);
    // Only hits are cached: a remembered -1 would hide a field added later.
    if (i >= 0)
        m_exact.insert(field, i);
    return i;
}

void MemoryTable::addField(const QString& field)
{
    if (hasField(field))
        return;
    // The new column's number is the field count before the name is appended. Existing rows then
    // gain a null cell, which keeps every row as wide as m_fields.
    m_index.insert(field.toUpper(), m_fields.size());
    m_fields << field;
    for (auto& r : m_rows)
        r.resize(m_fields.size());
}

int MemoryTable::appendRow(const QVariantList& values)
{
    QVector<QVariant> row(m_fields.size());
    // Values beyond the last field are dropped.
    for (int i = 0; i < values.size() && i < row.size(); ++i)
        row[i] = values.at(i);
    m_rows << row;
    return m_rows.size() - 1;
}

void MemoryTable::setValue(int row, const QString& field, const QVariant& value)
{
    const int i = indexOf(field);
    if (i < 0 || row < 0 || row >= m_rows.size())
        throw zk::Error(QStringLiteral("Campo inexistente: %1").arg(field));
    m_rows[row][i] = value;
}

QVariant MemoryTable::value(int row, const QString& field) const
{
    const int i = indexOf(field);
    if (i < 0 || row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).at(i);
}

QueryResult::QueryResult(QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    QVector<bool> fixed;
    for (int i = 0; i < rec.count(); ++i) {
        addField(rec.fieldName(i));
        fixed << zk::data::Sql::isFixedChar(rec.field(i));
    }
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < rec.count(); ++i)
            values << zk::data::Sql::columnValue(query, i, fixed.at(i));
        appendRow(values);
    }
    // A failed fetch ends the loop like the last row; a report must not
    // print a shorter list as if it were complete.
    if (query.lastError().type() != QSqlError::NoError)
        throw zk::DbError(QStringLiteral("Erro ao ler os dados do relatório."), query.lastError().text(),
                          query.lastError().nativeErrorCode());
}

QueryResult::QueryResult(const std::vector<QSqlRecord>& rows)
{
    if (rows.empty())
        return;
    for (int i = 0; i < rows.front().count(); ++i)
        addField(rows.front().fieldName(i));
    // Values go in by position, so the records must share the column order of the first one.
    for (const QSqlRecord& r : rows) {
        QVariantList values;
        for (int i = 0; i < r.count(); ++i)
            values << r.value(i);
        appendRow(values);
    }
}

DataSetSource::DataSetSource(zk::data::DataSet& dataSet)
    : m_ds(dataSet)
{
}

int DataSetSource::rowCount() const
{
    return m_ds.isOpen() ? m_ds.rowCount() : 0;
}

bool DataSetSource::hasField(const QString& field) const
{
    return m_ds.hasField(field);
}

QVariant DataSetSource::value(int row, const QString& field) const
{
    if (!m_ds.hasField(field))
        return {};
    return m_ds.value(row, field);
}

QStringList DataSetSource::fieldNames() const
{
    return m_ds.fieldNames();
}

void DataSetSource::moveTo(int row)
{
    if (!m_ds.isOpen() || m_ds.state() != zk::data::DataSet::State::Browse)
        return;
    // -2 means no row is remembered. With the data set on row 5, the first moveTo(0) stores 5;
    // moveTo(-1) seeks back to 5 and resets to -2, so the next print stores its own starting row.
    if (row < 0) {
        if (m_original >= 0)
            m_ds.seek(m_original);
        m_original = -2;
        return;
    }
    if (m_original == -2)
        m_original = m_ds.currentRow();
    if (m_ds.currentRow() != row)
        m_ds.seek(row);
}

} // namespace zk::report
