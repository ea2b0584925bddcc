/*
 * Reads a child list into maps and later reads it again to see whether it still holds the same
 * rows. loadList upper-cases the names and stores them in the LoadedList, and requireListUnchanged
 * queries again with exactly those, so both reads have the same shape. The comparison ignores row
 * order but counts duplicates; neither read locks the list's own rows.
 */
#include "platform/data/ListCheck.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

#include <vector>

namespace zk::data {

namespace {

QList<QVariantMap> readRows(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns)
{
    Sql::requireIdentifier(table);
    if (columns.isEmpty())
        throw Error(QStringLiteral("Lista sem colunas."), table);
    for (const QString& col : columns)
        Sql::requireIdentifier(col);
    QVariantMap params;
    const QString sql
        = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(u','), table, keyCondition(key, params));
    QList<QVariantMap> out;
    for (const QSqlRecord& r : Sql::rows(c, sql, params)) {
        QVariantMap row;
        // Values go under the requested name by position, which is the name sameRow looks up
        // later.
        for (int i = 0; i < r.count(); ++i)
            row.insert(columns.at(i), r.value(i));
        out << row;
    }
    return out;
}

bool sameRow(const QVariantMap& a, const QVariantMap& b, const QStringList& columns)
{
    for (const QString& col : columns)
        if (!sameColumnValue(a.value(col), b.value(col)))
            return false;
    return true;
}

bool sameRows(const QList<QVariantMap>& a, const QList<QVariantMap>& b, const QStringList& columns)
{
    // The loop below only proves that each row of `a` has a partner in `b`; equal sizes make sure
    // `b` has no row left over.
    if (a.size() != b.size())
        return false;
    // Lists are short (a record's risks, a group's functions): match each
    // row of `a` with one unmatched row of `b`.
    std::vector<bool> used(size_t(b.size()), false);
    for (const QVariantMap& row : a) {
        bool found = false;
        for (qsizetype j = 0; j < b.size() && !found; ++j)
            if (!used[size_t(j)] && sameRow(row, b.at(j), columns)) {
                // A row is used up by its match: X, X, Y against X, Y, Y fails at the second X.
                used[size_t(j)] = true;
                found = true;
            }
        if (!found)
            return false;
    }
    return true;
}

} // namespace

LoadedList loadList(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns)
{
    LoadedList l;
    l.table = table.toUpper();
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        l.key.insert(it.key().toUpper(), it.value());
    for (const QString& col : columns)
        l.columns << col.toUpper();
    l.rows = readRows(c, l.table, l.key, l.columns);
    l.loaded = true;
    return l;
}

void requireListUnchanged(Connection& c, const LoadedList& loaded)
{
    // Tested by the flag, as a loaded list may rightly have no rows.
    if (!loaded.loaded)
        throw Error(QStringLiteral("Não foi possível gravar: a lista não foi carregada."), loaded.table);
    if (!c.inTransaction())
        throw Error(QStringLiteral("Verificação de alteração fora de uma transação."), loaded.table);
    const QList<QVariantMap> now = readRows(c, loaded.table, loaded.key, loaded.columns);
    if (!sameRows(now, loaded.rows, loaded.columns))
        throw ConflictError(loaded.table);
}

} // namespace zk::data
