/*
 * Reads single rows and decides whether their loaded values still hold. loadRow and the check
 * share readRow, so both sides carry upper-case column names and the same CHAR trimming; only the
 * check locks. The overload with a column list narrows the loaded values and passes them to the
 * other one, which does the locked read and compares through sameColumnValue.
 */
#include "platform/data/RowCheck.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/StatementCache.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>

namespace zk::data {

namespace {

// A bool or a number held as text is not counted here; sameColumnValue then compares it as text
// unless the other value is binary or temporal.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString rightTrimmed(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Zero and false are not blank, nor is a byte array that holds only spaces.
bool isBlankText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return true;
    if (v.typeId() == QMetaType::QString)
        return rightTrimmed(v.toString()).isEmpty();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray().isEmpty();
    return false;
}

// Kept by the connection: the driver asks the system tables at each call.
QStringList tableColumns(Connection& c, const QString& table)
{
    if (const QStringList* kept = c.statements().columns(table))
        return *kept;
    const QSqlRecord r = c.db().record(table);
    QStringList out;
    for (int i = 0; i < r.count(); ++i)
        out << r.fieldName(i).toUpper();
    // Thrown before keepColumns, so an unknown table is not remembered as one without columns.
    if (out.isEmpty())
        throw DbError(QStringLiteral("Tabela não encontrada."), table);
    c.statements().keepColumns(table, out);
    return out;
}

// Reads one row of `columns`; `lock` adds WITH LOCK.
QVariantMap readRow(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns, bool lock)
{
    Sql::requireIdentifier(table);
    for (const QString& col : columns)
        Sql::requireIdentifier(col);
    QVariantMap params;
    const QString where = keyCondition(key, params);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                            .arg(columns.join(u','), table, where, lock ? QStringLiteral(" WITH LOCK") : QString());
    const auto rows = Sql::rows(c, sql, params);
    QVariantMap out;
    // An empty map tells the caller there is no such row; of several matches only the first is
    // used.
    if (rows.empty())
        return out;
    const QSqlRecord& r = rows.front();
    for (int i = 0; i < r.count(); ++i)
        out.insert(r.fieldName(i).toUpper(), r.value(i));
    return out;
}

} // namespace

QString keyCondition(const QVariantMap& key, QVariantMap& params)
{
    QStringList where;
    int i = 0;
    // The map gives the columns sorted by name: a key of EMPRESA 1 and CODIGO 7 becomes CODIGO =
    // :K_0 AND EMPRESA = :K_1, with K_0 = 7 and K_1 = 1. A null key value matches no row, since
    // SQL equality with null is never true.
    for (auto it = key.cbegin(); it != key.cend(); ++it, ++i) {
        Sql::requireIdentifier(it.key());
        where << QStringLiteral("%1 = :K_%2").arg(it.key()).arg(i);
        params.insert(QStringLiteral("K_%1").arg(i), it.value());
    }
    if (where.isEmpty())
        throw Error(QStringLiteral("Registro sem chave."));
    return where.join(QStringLiteral(" AND "));
}

bool sameColumnValue(const QVariant& a, const QVariant& b)
{
    const bool blankA = isBlankText(a);
    const bool blankB = isBlankText(b);
    // Past this point both values hold something; null against 0 has already ended as different.
    if (blankA || blankB)
        return blankA && blankB;
    if (isNumber(a) && isNumber(b)) {
        // Whole numbers are compared exactly, as a double cannot hold every 64-bit integer.
        if (a.typeId() != QMetaType::Double && a.typeId() != QMetaType::Float && b.typeId() != QMetaType::Double
            && b.typeId() != QMetaType::Float)
            return a.toLongLong() == b.toLongLong();
        const double x = a.toDouble();
        const double y = b.toDouble();
        // The allowed gap is 1e-9 for values up to 1 and grows with the larger one: 0.1 + 0.2
        // equals 0.3, while 1000000.00 and 1000000.01 differ, as 0.01 exceeds 0.001.
        return std::fabs(x - y) <= 1e-9 * std::max({ 1.0, std::fabs(x), std::fabs(y) });
    }
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    // Tested before plain dates, so a date against a date-time counts as the start of its day and
    // the other's time still matters.
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    if (a.typeId() == QMetaType::QTime || b.typeId() == QMetaType::QTime)
        return a.toTime() == b.toTime();
    return rightTrimmed(a.toString()) == rightTrimmed(b.toString());
}

QVariantMap loadRow(Connection& c, const QString& table, const QVariantMap& key, const QStringList& columns)
{
    QStringList cols;
    for (const QString& col : columns)
        cols << col.toUpper();
    return readRow(c, table, key, cols.isEmpty() ? tableColumns(c, table) : cols, false);
}

void requireUnchanged(Connection& c, const QString& table, const QVariantMap& key, const QVariantMap& loaded)
{
    if (!c.inTransaction())
        throw Error(QStringLiteral("Verificação de alteração fora de uma transação."), table);
    const QStringList existing = tableColumns(c, table);
    QStringList cols;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        const QString col = it.key().toUpper();
        if (existing.contains(col) && !cols.contains(col))
            cols << col;
    }
    // With nothing to compare, one key column is still read, so the row is locked and its absence
    // noticed.
    if (cols.isEmpty())
        cols << key.firstKey().toUpper();
    const QVariantMap now = readRow(c, table, key, cols, true);
    if (now.isEmpty())
        throw ConflictError(table);
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        const QString col = it.key().toUpper();
        if (!now.contains(col))
            continue;
        if (!sameColumnValue(it.value(), now.value(col)))
            throw ConflictError(table + QLatin1Char('.') + col);
    }
}

void requireUnchanged(
    Connection& c, const QString& table, const QVariantMap& key, const QVariantMap& loaded, const QStringList& columns)
{
    // Tested before narrowing: `comparar` may end up empty for a loaded row, and the call then
    // only locks the row and checks that it exists.
    if (loaded.isEmpty())
        throw Error(QStringLiteral("Não foi possível gravar: o registro não foi carregado."), table);
    QVariantMap lidos;
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        lidos.insert(it.key().toUpper(), it.value());
    QVariantMap chave;
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        chave.insert(it.key().toUpper(), it.value());
    QVariantMap comparar;
    for (const QString& col : columns) {
        const QString k = col.toUpper();
        if (!chave.contains(k) && lidos.contains(k))
            comparar.insert(k, lidos.value(k));
    }
    requireUnchanged(c, table, key, comparar);
}

} // namespace zk::data
