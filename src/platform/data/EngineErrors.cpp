#include "platform/data/EngineErrors.h"

#include "platform/data/Connection.h"
#include "platform/data/TextCheck.h"

#include <ibase.h>

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

namespace zk::data {

using Kind = DbError::Kind;

Kind errorKind(const firebird::EngineStatus& s, const QString& sqlcode)
{
    if (s.isEmpty()) {
        const int code = sqlcode.toInt();
        switch (code) {
        case -913:
            return Kind::Conflict;
        case -803:
            return Kind::UniqueKey;
        case -530:
            return Kind::ForeignKey;
        case -625:
            return Kind::NotNull;
        default:
            return Kind::Other;
        }
    }
    // A wait that ran out reports the conflict it waited for as well, so the
    // time-out comes first.
    if (s.has(isc_lock_timeout) || s.has(isc_lock_conflict))
        return Kind::LockTimeout;
    if (s.has(isc_update_conflict) || s.has(isc_deadlock))
        return Kind::Conflict;
    if (s.has(isc_transliteration_failed) || s.has(isc_malformed_string))
        return Kind::Transliteration;
    if (s.has(isc_string_truncation) || s.has(isc_trunc_limits))
        return Kind::Truncation;
    if (s.has(isc_unique_key_violation) || s.has(isc_no_dup))
        return Kind::UniqueKey;
    if (s.has(isc_foreign_key) || s.has(isc_foreign_key_target_doesnt_exist)
        || s.has(isc_foreign_key_references_present))
        return Kind::ForeignKey;
    if (s.has(isc_not_valid) && s.strings.contains(QStringLiteral("*** null ***")))
        return Kind::NotNull;
    // Opening: the login refused, or no file at the path (a local engine
    // gives errno, a server its text).
    if (s.has(isc_login))
        return Kind::LoginRefused;
    if (s.has(isc_io_error) && s.strings.value(0) == u"open"
        && (s.osCodes.contains(ENOENT) || s.strings.contains(QStringLiteral("No such file or directory"))))
        return Kind::DatabaseMissing;
    // A file that opens but cannot be read to its end is cut short (the
    // operation is the error's first argument); one that cannot be opened
    // is missing, locked or not readable, which is not damage.
    if (s.has(isc_bad_db_format) || s.has(isc_db_corrupt) || s.has(isc_bug_check) || s.has(isc_wrong_ods)
        || s.has(isc_badodsver) || s.has(isc_bad_checksum) || s.has(isc_page_type_err) || s.has(isc_badpage)
        || (s.has(isc_io_error) && (s.has(isc_io_read_err) || s.strings.value(0) == u"read")))
        return Kind::Damaged;
    if (s.has(isc_network_error) || s.has(isc_net_read_err) || s.has(isc_net_write_err) || s.has(isc_conn_lost)
        || s.has(isc_lost_db_connection) || s.has(isc_att_shutdown) || s.has(isc_shutdown))
        return Kind::ConnectionLost;
    return Kind::Other;
}

namespace {

const QRegularExpression::PatternOption kCi = QRegularExpression::CaseInsensitiveOption;

QString unquoted(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        return name.mid(1, name.size() - 2);
    return name.toUpper();
}

// The table an INSERT, UPDATE or MERGE writes; empty for other statements.
QString targetTable(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*(?:INSERT\s+INTO|UPDATE\s+OR\s+INSERT\s+INTO|UPDATE|MERGE\s+INTO)\s+("[^"]+"|[A-Za-z][\w$]*))"),
        kCi);
    const auto m = re.match(sql);
    return m.hasMatch() ? unquoted(m.captured(1)) : QString();
}

// The column a parameter is written to: "COL = :P" in a SET list, or its
// place in "INSERT INTO T (A, B) VALUES (:X, :Y)"; else the parameter's
// own name.
QString columnOf(const QString& sql, const QString& param)
{
    const QString p = QRegularExpression::escape(param);
    const QRegularExpression set(QStringLiteral(R"(([A-Za-z][\w$]*)\s*=\s*:%1\b)").arg(p), kCi);
    if (const auto m = set.match(sql); m.hasMatch())
        return m.captured(1).toUpper();
    static const QRegularExpression ins(
        QStringLiteral(R"(INSERT\s+INTO\s+\S+\s*\(([^)]*)\)\s*VALUES\s*\(([^)]*)\))"), kCi);
    if (const auto m = ins.match(sql); m.hasMatch()) {
        const QStringList cols = m.captured(1).split(u',');
        const QStringList vals = m.captured(2).split(u',');
        if (cols.size() == vals.size())
            for (int i = 0; i < vals.size(); ++i)
                if (vals[i].trimmed().compare(QLatin1Char(':') + param, Qt::CaseInsensitive) == 0)
                    return unquoted(cols[i]);
    }
    return param.toUpper();
}

// The text parameters in the order the statement names them.
QList<QPair<QString, QString>> textParams(const QString& sql, const Params& params)
{
    QList<QPair<int, QPair<QString, QString>>> found;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            continue;
        const QRegularExpression re(QStringLiteral(":%1\\b").arg(QRegularExpression::escape(it.key())), kCi);
        const auto m = re.match(sql);
        found.append({ m.hasMatch() ? int(m.capturedStart()) : int(sql.size()), { it.key(), it.value().toString() } });
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QPair<QString, QString>> out;
    for (const auto& f : found)
        out << f.second;
    return out;
}

// True while transaction `number` is still active: a wait for its row that
// ran out reports the same codes as a conflict with a transaction that has
// committed.
bool stillActive(Connection& c, const QString& number)
{
    bool ok = false;
    const qint64 n = number.toLongLong(&ok);
    if (!ok)
        return false;
    try {
        // Every transaction that has not ended is listed, busy or idle.
        return Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = :N"),
                   { { QStringLiteral("N"), n } })
                   .toInt()
            > 0;
    } catch (const Error&) {
        return false;
    }
}

// The single column of a constraint or unique index; empty when it has
// several or the lookup fails.
QString keyColumn(Connection& c, const QString& name)
{
    try {
        const auto recs = Sql::rows(c,
            QStringLiteral(
                "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$INDEX_SEGMENTS S WHERE S.RDB$INDEX_NAME = "
                "COALESCE((SELECT RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = :N), :N)"),
            { { QStringLiteral("N"), name } });
        return recs.size() == 1 ? recs.front().value(0).toString().trimmed() : QString();
    } catch (const Error&) {
        return {};
    }
}

struct Culprit {
    QString field;
    QString argument;
};

// The first text parameter longer than the column it is written to.
Culprit tooLong(Connection& c, const QString& sql, const Params& params)
{
    const QString table = targetTable(sql);
    if (table.isEmpty())
        return {};
    QHash<QString, TextColumn> cols;
    try {
        cols = textColumns(c, table);
    } catch (const Error&) {
        return {};
    }
    for (const auto& [name, text] : textParams(sql, params)) {
        const QString col = columnOf(sql, name);
        const auto it = cols.constFind(col);
        if (it != cols.cend() && it->length > 0 && text.size() > it->length)
            return { col, QString::number(it->length) };
    }
    return {};
}

Culprit unstorable(const QString& sql, const Params& params)
{
    for (const auto& [name, text] : textParams(sql, params)) {
        const QString bad = unstorableCharacters(text);
        if (!bad.isEmpty())
            return { targetTable(sql).isEmpty() ? name.toUpper() : columnOf(sql, name), bad };
    }
    return {};
}

// "TABLE"."COLUMN" in an error argument -> COLUMN.
QString columnOfArgument(const firebird::EngineStatus& s)
{
    static const QRegularExpression re(QStringLiteral(R"re("[^"]*"\."([^"]+)")re"));
    for (const QString& a : s.strings)
        if (const auto m = re.match(a); m.hasMatch())
            return m.captured(1);
    return {};
}

} // namespace

DbError engineError(const QSqlError& e, const firebird::EngineStatus& status, const QString& message,
    Connection* connection, const QString& sql, const Params& params)
{
    const QString code = e.nativeErrorCode();
    QString detail = e.text().trimmed();
    if (!sql.isEmpty())
        detail += QStringLiteral("\nSQL: ") + sql;
    Kind kind = errorKind(status, code);
    Culprit culprit;
    if (kind == Kind::Conflict && connection && status.has(isc_concurrent_transaction)
        && stillActive(*connection, status.strings.value(status.strings.size() - 1)))
        kind = Kind::LockTimeout;
    switch (kind) {
    case Kind::Transliteration:
        // Text cut by the driver at the parameter's byte length arrives as
        // a malformed string: a text too long is the cause then.
        if (connection && status.has(isc_malformed_string))
            culprit = tooLong(*connection, sql, params);
        if (!culprit.field.isEmpty())
            kind = Kind::Truncation;
        else
            culprit = unstorable(sql, params);
        break;
    case Kind::Truncation:
        if (connection)
            culprit = tooLong(*connection, sql, params);
        break;
    case Kind::NotNull:
        culprit.field = columnOfArgument(status);
        break;
    case Kind::UniqueKey:
        if (connection && !status.strings.isEmpty())
            culprit.field = keyColumn(*connection, status.strings.first());
        break;
    case Kind::ForeignKey:
        culprit.argument = status.has(isc_foreign_key_references_present) ? QStringLiteral("referenciado")
                                                                          : QStringLiteral("inexistente");
        if (connection && culprit.argument == u"inexistente" && !status.strings.isEmpty())
            culprit.field = keyColumn(*connection, status.strings.first());
        break;
    case Kind::Other:
        return DbError(message, detail, code);
    default:
        break;
    }
    return DbError(kind, detail, code, culprit.field, culprit.argument);
}

void raise(const DbError& e)
{
    if (e.kind() == Kind::Conflict)
        throw ConflictError(e.detail(), e.nativeCode());
    throw e;
}

} // namespace zk::data
