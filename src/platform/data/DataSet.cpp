/*
 * Holds the rows of a select in memory, with one current row that can be edited in a buffer and
 * written back. open() reads the whole result; navigation then only moves m_current and the two
 * end flags. insert(), append() and edit() fill m_buffer and m_old, post() writes them inside a
 * Transaction and only then changes m_rows, and cancel() throws the buffer away. Writes use the
 * data set's own SQL when it was given, otherwise statements built from m_table, m_keyFields and
 * the columns found in the catalogue. value() reads the buffer while editing and the stored row
 * otherwise, unless m_evalRow points a calculated field at another row.
 */
#include "platform/data/DataSet.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zk::data {

DataSet::DataSet(Connection& connection, QObject* parent) : QObject(parent), m_conn(connection) {}

DataSet::~DataSet() = default;

void DataSet::setSql(const QString& sql)
{
    close();
    m_sql = sql;
}

void DataSet::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name, value);
}

void DataSet::setParams(const QVariantMap& params)
{
    m_params = params;
}

void DataSet::setTable(const QString& table, const QStringList& keyFields)
{
    // These names are later pasted into SQL text, where parameters cannot stand, so they must be
    // plain identifiers. They are kept in upper case to match m_fields and the catalogue.
    Sql::requireIdentifier(table);
    for (const QString& k : keyFields)
        Sql::requireIdentifier(k);
    m_table = table.toUpper();
    m_keyFields.clear();
    for (const QString& k : keyFields)
        m_keyFields << k.toUpper();
    // Both column lists were read for the previous table; emptied, they are read again at the next
    // write.
    m_tableColumns.clear();
    m_textColumns.reset();
}

void DataSet::setGenerator(const QString& field, const QString& generator)
{
    Sql::requireIdentifier(generator);
    m_genField = field.toUpper();
    m_generator = generator;
}

void DataSet::addCalculatedField(const QString& name, CalcFn fn)
{
    // Names and functions are paired by index, so both lists must grow together. A select field of
    // the same name wins in value().
    m_calcNames << name.toUpper();
    m_calcFns << std::move(fn);
}

void DataSet::open()
{
    if (isOpen())
        close();
    // Read as a cursor: outside a transaction a plain select runs in the
    // connection's reader and its statement is kept, so opening the data
    // set again starts no transaction and prepares nothing.
    Sql::Cursor cursor(m_conn, m_sql, m_params);
    const QSqlRecord rec = cursor.fields();
    m_fields.clear();
    m_types.clear();
    // Decided once per column, so that the row loop does not examine the field description for
    // each cell.
    QVector<bool> fixed(rec.count());
    for (int i = 0; i < rec.count(); ++i) {
        m_fields << rec.fieldName(i).toUpper();
        m_types << rec.field(i).metaType();
        fixed[i] = Sql::isFixedChar(rec.field(i));
    }
    m_rows.clear();
    const int n = rec.count();
    while (cursor.next()) {
        const QSqlQuery& q = cursor.query();
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = fixed[i] ? Sql::columnValue(q, i, true) : q.value(i);
        m_rows.push_back(std::move(row));
    }
    setState(State::Browse);
    emit rowsReset();
    // After close() m_current is -1, so a result with rows signals the move to row 0 while an
    // empty one signals nothing.
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void DataSet::close()
{
    if (m_state == State::Inactive)
        return;
    m_rows.clear();
    m_buffer.clear();
    m_modified.clear();
    // Written directly, without currentRowChanged: the rowsReset below is what tells listeners
    // that the row is gone.
    m_current = -1;
    m_eof = m_bof = true;
    setState(State::Inactive);
    emit rowsReset();
}

void DataSet::refresh()
{
    // The key is read before open() replaces the rows. If the row is no longer found, the old
    // index is used, held to the last row: from row 5 with 3 rows left, qMin(5, 2) gives 2.
    // Without key fields the data set stays on the first row.
    QVariantList key;
    const bool keep = !m_keyFields.isEmpty() && m_current >= 0;
    if (keep)
        for (const QString& k : m_keyFields)
            key << value(k);
    const int oldRow = m_current;
    open();
    if (keep && !locate(m_keyFields, key))
        seek(qMin(oldRow, m_rows.size() - 1));
}

void DataSet::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

void DataSet::setCurrent(int row)
{
    // No change, no signal. That is why cancel(), post() and remove() set m_current to -1 first:
    // the row may differ although its index is the same.
    if (m_current == row)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

void DataSet::requireOpen() const
{
    if (m_state == State::Inactive)
        throw Error(QStringLiteral("Conjunto de dados fechado."), m_sql);
}

void DataSet::requireEditing() const
{
    if (m_state != State::Insert && m_state != State::Edit)
        throw Error(QStringLiteral("O registro não está em edição."), m_table);
}

bool DataSet::first()
{
    requireOpen();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    return !m_rows.isEmpty();
}

bool DataSet::last()
{
    requireOpen();
    // Standing on the last row is not yet the end: m_eof becomes true only when next() fails. With
    // 3 rows, last() gives row 2 and the following next() sets the flag.
    m_eof = m_rows.isEmpty();
    m_bof = m_rows.isEmpty();
    setCurrent(m_rows.size() - 1);
    return !m_rows.isEmpty();
}

bool DataSet::next()
{
    requireOpen();
    // The failed step leaves m_current on the last row. An empty set ends here too, as -1 + 1 is
    // not below 0.
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return false;
    }
    m_bof = false;
    setCurrent(m_current + 1);
    return true;
}

bool DataSet::prior()
{
    requireOpen();
    if (m_current <= 0) {
        m_bof = true;
        return false;
    }
    m_eof = false;
    setCurrent(m_current - 1);
    return true;
}

bool DataSet::seek(int row)
{
    requireOpen();
    // A row out of range changes neither the position nor the flags; refresh() relies on this when
    // it passes -1 for an empty result.
    if (row < 0 || row >= m_rows.size())
        return false;
    m_bof = row == 0;
    m_eof = false;
    setCurrent(row);
    return true;
}

QStringList DataSet::fieldNames() const
{
    return m_fields + m_calcNames;
}

bool DataSet::hasField(const QString& name) const
{
    const QString up = name.toUpper();
    return m_fields.contains(up) || m_calcNames.contains(up);
}

int DataSet::fieldIndex(const QString& name) const
{
    // Knows the select's fields only. A calculated field gives -1, and so cannot be set or
    // searched by locate().
    return m_fields.indexOf(name.toUpper());
}

QMetaType DataSet::fieldType(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? QMetaType() : m_types[i];
}

QVariant DataSet::value(const QString& name) const
{
    const QString up = name.toUpper();
    const int i = m_fields.indexOf(up);
    if (i < 0) {
        const int c = m_calcNames.indexOf(up);
        if (c < 0)
            throw Error(QStringLiteral("Campo inexistente: %1").arg(name), m_sql);
        // With no row to calculate from the result is null and the function is not called. An
        // insert into an empty set has m_current -1 but a filled buffer, so there it is called.
        if (m_evalRow < 0 && (m_state == State::Inactive || (m_current < 0 && m_buffer.isEmpty())))
            return {};
        return m_calcFns[c](*this);
    }
    // Must come before the buffer: while one row is edited, calculating another must see that
    // other row's stored values.
    if (m_evalRow >= 0)
        return m_rows[m_evalRow][i];
    if (m_state == State::Insert || m_state == State::Edit)
        return m_buffer[i];
    if (m_current < 0 || m_current >= m_rows.size())
        return {};
    return m_rows[m_current][i];
}

QVariant DataSet::value(int row, const QString& name) const
{
    // Unlike value(name), this gives null for an unknown field or row, and reads the stored row
    // even while it is being edited.
    if (row < 0 || row >= m_rows.size())
        return {};
    const int i = fieldIndex(name);
    if (i >= 0)
        return m_rows[row][i];
    const int c = m_calcNames.indexOf(name.toUpper());
    if (c < 0)
        return {};
    // The previous value is put back, not -1, because a calculated field may itself ask for a
    // value of another row. It must be restored on an exception as well, or later reads would stay
    // on this row.
    const int saved = m_evalRow;
    m_evalRow = row;
    QVariant v;
    try {
        v = m_calcFns[c](*this);
    } catch (...) {
        m_evalRow = saved;
        throw;
    }
    m_evalRow = saved;
    return v;
}

QVariant DataSet::oldValue(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        return {};
    if (m_state == State::Edit)
        return m_old[i];
    if (m_state == State::Insert)
        return {};
    return value(name);
}

void DataSet::setValue(const QString& name, const QVariant& v)
{
    requireEditing();
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Campo inexistente: %1").arg(name), m_sql);
    m_buffer[i] = v;
    // Marked even when the value is the same or null: writeInsert() then writes the null instead
    // of leaving the column's default, and writeUpdate() includes the column.
    m_modified.insert(i);
    emit valueChanged(m_fields[i]);
}

void DataSet::startNewRow(int position)
{
    requireOpen();
    if (m_state != State::Browse)
        throw Error(QStringLiteral("Grave ou cancele o registro em edição."), m_table);
    // Where cancel() returns to.
    m_beforeInsert = m_current;
    m_insertPos = position;
    m_buffer = QVector<QVariant>(m_fields.size());
    // Nulls that carry the column's type, so a field has its type before it gets a value.
    for (int i = 0; i < m_fields.size(); ++i)
        m_buffer[i] = QVariant(m_types[i]);
    m_old = m_buffer;
    m_modified.clear();
    // Before the generator, because setValue() accepts values only in an editing state. If the
    // number cannot be had, cancel() undoes the new row.
    setState(State::Insert);
    if (!m_generator.isEmpty() && fieldIndex(m_genField) >= 0) {
        try {
            setValue(m_genField, Sql::nextId(m_conn, m_generator));
        } catch (...) {
            cancel();
            throw;
        }
    }
    // Runs after the generated key is in place, so the callback can read it or replace it.
    if (m_onNewRow)
        m_onNewRow(*this);
}

void DataSet::insert()
{
    startNewRow(m_current < 0 ? 0 : m_current);
}

void DataSet::append()
{
    startNewRow(m_rows.size());
}

void DataSet::edit()
{
    requireOpen();
    // A second edit() must not copy again: it would lose the changes made so far.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_current < 0)
        throw Error(QStringLiteral("Não há registro para alterar."), m_table);
    m_buffer = m_rows[m_current];
    m_old = m_buffer;
    m_modified.clear();
    setState(State::Edit);
}

void DataSet::cancel()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return;
    const bool wasInsert = m_state == State::Insert;
    m_buffer.clear();
    m_modified.clear();
    setState(State::Browse);
    if (wasInsert) {
        m_current = -1;
        // Held to the last row in case there are now fewer rows than before the insert.
        setCurrent(m_beforeInsert < m_rows.size() ? m_beforeInsert : m_rows.size() - 1);
    }
    emit rowChanged(m_current);
}

QStringList DataSet::tableColumns()
{
    // The catalogue keeps unquoted names in upper case, as m_table is. Computed columns have
    // RDB$UPDATE_FLAG 0 and are left out, since they cannot be written. An empty answer is not
    // remembered, so the next call asks again.
    if (m_tableColumns.isEmpty() && !m_table.isEmpty()) {
        const auto recs = Sql::rows(m_conn,
                                    QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                   "WHERE RDB$RELATION_NAME = :T AND RDB$VIEW_CONTEXT IS NULL "
                                                   "AND RDB$UPDATE_FLAG = 1 ORDER BY RDB$FIELD_POSITION"),
                                    {{QStringLiteral("T"), m_table}});
        for (const QSqlRecord& r : recs)
            m_tableColumns << r.value(0).toString().trimmed();
        if (m_tableColumns.isEmpty())
            throw Error(QStringLiteral("Tabela inexistente: %1").arg(m_table));
    }
    return m_tableColumns;
}

const QHash<QString, TextColumn>& DataSet::tableTextColumns()
{
    // The optional tells a list not yet read from a table that has no text columns.
    if (!m_textColumns)
        m_textColumns = textColumns(m_conn, m_table);
    return *m_textColumns;
}

void DataSet::requireStorable(const QVariantMap& values)
{
    if (!m_table.isEmpty())
        zk::data::requireStorable(tableTextColumns(), values);
}

QVariantMap DataSet::rowParams(const QVector<QVariant>& values, const QVector<QVariant>& old) const
{
    QVariantMap p;
    for (int i = 0; i < m_fields.size(); ++i) {
        // A select column whose name is no identifier, such as an expression's, could not be
        // written as a placeholder.
        if (!Sql::isIdentifier(m_fields[i]))
            continue;
        p.insert(m_fields[i], values.value(i));
        // The prefix adds four characters, so a name of 27 gives one of 31; longer names get no
        // OLD_ parameter.
        if (m_fields[i].size() <= 27)
            p.insert(QStringLiteral("OLD_") + m_fields[i], old.value(i));
    }
    return p;
}

namespace {
// Keeps only the parameters a statement names, so unused ones are not bound.
QVariantMap usedParams(const QString& sql, const QVariantMap& all)
{
    QVariantMap out;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QString ph = QLatin1Char(':') + it.key();
        int pos = 0;
        // A hit counts only if the name ends there. For key ID, ":ID_CLIENT" is passed over
        // because "_" follows, and the search goes on; ":ID," or ":ID" at the end of the text is
        // taken.
        while ((pos = sql.indexOf(ph, pos, Qt::CaseInsensitive)) >= 0) {
            const int end = pos + ph.size();
            if (end >= sql.size() || !(sql[end].isLetterOrNumber() || sql[end] == QLatin1Char('_'))) {
                out.insert(it.key(), it.value());
                break;
            }
            pos = end;
        }
    }
    return out;
}
} // namespace

void DataSet::writeInsert()
{
    const QVariantMap all = rowParams(m_buffer, m_old);
    if (!m_insertSql.isEmpty()) {
        Sql::exec(m_conn, m_insertSql, usedParams(m_insertSql, all));
        return;
    }
    if (m_table.isEmpty())
        throw Error(QStringLiteral("Conjunto de dados somente para leitura."), m_sql);
    const QStringList cols = tableColumns();
    QStringList names, holders;
    QVariantMap p;
    for (int i = 0; i < m_fields.size(); ++i) {
        // The select may join other tables or compute fields; only columns of m_table can go into
        // the statement.
        if (!cols.contains(m_fields[i]))
            continue;
        // Leave untouched nulls to the column's default.
        if (m_buffer[i].isNull() && !m_modified.contains(i))
            continue;
        names << m_fields[i];
        holders << QLatin1Char(':') + m_fields[i];
        p.insert(m_fields[i], m_buffer[i]);
    }
    if (names.isEmpty())
        throw Error(QStringLiteral("Nenhum campo para gravar."), m_table);
    requireStorable(p);
    Sql::exec(m_conn,
              QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, names.join(u','), holders.join(u',')),
              p);
}

void DataSet::writeUpdate()
{
    const QVariantMap all = rowParams(m_buffer, m_old);
    // Comes before the choice of statement, so an update with its own SQL is checked against the
    // loaded values too.
    requireRowUnchanged();
    if (!m_updateSql.isEmpty()) {
        Sql::exec(m_conn, m_updateSql, usedParams(m_updateSql, all));
        return;
    }
    if (m_table.isEmpty() || m_keyFields.isEmpty())
        throw Error(QStringLiteral("Conjunto de dados somente para leitura."), m_sql);
    const QStringList cols = tableColumns();
    QStringList sets;
    QVariantMap p;
    // Only changed columns are written, so the others keep what the database has. The set's order
    // does not matter, the parameters being named.
    for (int i : m_modified) {
        if (!cols.contains(m_fields[i]))
            continue;
        sets << QStringLiteral("%1 = :%1").arg(m_fields[i]);
        p.insert(m_fields[i], m_buffer[i]);
    }
    // Only fields outside the table were changed: there is nothing to write, and post() goes on to
    // keep them in memory.
    if (sets.isEmpty())
        return;
    requireStorable(p);
    // The key is matched by its loaded value under a name of its own. A changed key ID thus gives
    // "SET ID = :ID WHERE ID = :K_0", with the new value in ID and the old in K_0.
    QStringList where;
    for (const QString& k : m_keyFields) {
        const int i = fieldIndex(k);
        if (i < 0)
            throw Error(QStringLiteral("Campo chave ausente: %1").arg(k), m_sql);
        where << QStringLiteral("%1 = :K_%2").arg(k).arg(where.size());
        p.insert(QStringLiteral("K_%1").arg(where.size() - 1), m_old[i]);
    }
    const int n = Sql::execAffected(
        m_conn, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(u','), where.join(QStringLiteral(" AND "))), p);
    // No row has the loaded key any more.
    if (n == 0)
        throw ConflictError(m_table);
}

void DataSet::requireRowUnchanged()
{
    if (m_table.isEmpty() || m_keyFields.isEmpty())
        return;
    const QStringList cols = tableColumns();
    QVariantMap key, loaded;
    for (const QString& k : m_keyFields) {
        const int i = fieldIndex(k);
        // The key cannot be matched, so nothing is compared here; the update built in
        // writeUpdate() reports the missing field itself.
        if (i < 0)
            return;
        key.insert(k.toUpper(), m_old[i]);
    }
    // What is compared is the row as loaded, not the buffer, and only the table's own columns.
    for (int i = 0; i < m_fields.size(); ++i)
        if (cols.contains(m_fields[i]))
            loaded.insert(m_fields[i], m_old.value(i));
    requireUnchanged(m_conn, m_table, key, loaded);
}

void DataSet::writeDelete(const QVector<QVariant>& row)
{
    if (!m_deleteSql.isEmpty()) {
        // The row serves as both current and old values, so :ID and :OLD_ID mean the same in a
        // delete statement.
        Sql::exec(m_conn, m_deleteSql, usedParams(m_deleteSql, rowParams(row, row)));
        return;
    }
    if (m_table.isEmpty() || m_keyFields.isEmpty())
        throw Error(QStringLiteral("Conjunto de dados somente para leitura."), m_sql);
    QStringList where;
    QVariantMap p;
    for (const QString& k : m_keyFields) {
        const int i = fieldIndex(k);
        if (i < 0)
            throw Error(QStringLiteral("Campo chave ausente: %1").arg(k), m_sql);
        where << QStringLiteral("%1 = :K_%2").arg(k).arg(where.size());
        p.insert(QStringLiteral("K_%1").arg(where.size() - 1), row[i]);
    }
    Sql::exec(m_conn, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, where.join(QStringLiteral(" AND "))), p);
}

void DataSet::post()
{
    requireEditing();
    // Kept now, because the state is back to Browse before the last use of this kind of
    // information would be possible.
    const bool inserting = m_state == State::Insert;
    {
        // The block ends the transaction before anything in memory changes. If a write or the
        // commit throws, state and buffer are as they were, and the user can correct the row or
        // cancel it.
        Transaction t(m_conn);
        if (inserting)
            writeInsert();
        else
            writeUpdate();
        t.commit();
    }
    m_modified.clear();
    if (inserting) {
        const int pos = qBound(0, m_insertPos, int(m_rows.size()));
        m_rows.insert(pos, m_buffer);
        m_buffer.clear();
        setState(State::Browse);
        emit rowInserted(pos);
        // An insert before row 0 ends on row 0 again; without the -1 that would signal nothing,
        // although the current row is a new one.
        m_current = -1;
        setCurrent(pos);
        m_eof = m_bof = false;
    } else {
        m_rows[m_current] = m_buffer;
        m_buffer.clear();
        setState(State::Browse);
        emit rowChanged(m_current);
    }
}

void DataSet::remove()
{
    requireOpen();
    // A row not yet posted exists only in the buffer, so dropping the buffer removes it.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0)
        throw Error(QStringLiteral("Não há registro para excluir."), m_table);
    {
        Transaction t(m_conn);
        writeDelete(m_rows[m_current]);
        t.commit();
    }
    // Memory follows only after the commit, so a refused delete leaves the row in place.
    const int row = m_current;
    m_rows.removeAt(row);
    emit rowRemoved(row);
    m_current = -1;
    // The next row moves up into the place of the removed one. Removing row 2 of 3 leaves 2 rows,
    // so row 1 becomes current; removing the only row gives -1.
    setCurrent(row < m_rows.size() ? row : m_rows.size() - 1);
    m_eof = m_rows.isEmpty();
}

bool DataSet::locate(const QString& field, const QVariant& v, int options)
{
    return locate(QStringList{field}, QVariantList{v}, options);
}

bool DataSet::locate(const QStringList& fields, const QVariantList& values, int options)
{
    requireOpen();
    QVector<int> idx;
    for (const QString& f : fields) {
        const int i = fieldIndex(f);
        if (i < 0)
            throw Error(QStringLiteral("Campo inexistente: %1").arg(f), m_sql);
        idx << i;
    }
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Scans from the first row and stops at the first match; without one the position stays as it
    // was.
    for (int r = 0; r < m_rows.size(); ++r) {
        bool ok = true;
        for (int k = 0; k < idx.size() && ok; ++k) {
            const QVariant& have = m_rows[r][idx[k]];
            // A value missing from a shorter list counts as null.
            const QVariant& want = values.value(k);
            // One text side is enough to compare as text, so "12" finds the number 12, and a null
            // text equals an empty one. PartialKey and CaseInsensitive have an effect only here.
            if (want.typeId() == QMetaType::QString || have.typeId() == QMetaType::QString) {
                const QString h = have.toString(), w = want.toString();
                ok = (options & PartialKey) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
            } else if (have.isNull() || want.isNull()) {
                // Outside text, null matches only null.
                ok = have.isNull() && want.isNull();
            } else {
                // Values that cannot be ordered against each other give Unordered, and so do not
                // match.
                ok = QVariant::compare(have, want) == QPartialOrdering::Equivalent;
            }
        }
        if (ok) {
            seek(r);
            return true;
        }
    }
    return false;
}

} // namespace zk::data
