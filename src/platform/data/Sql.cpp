#include "platform/data/Sql.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/StatementCache.h"

#include <QRegularExpression>
#include <QSqlError>

namespace zk::data::Sql {

namespace {
[[noreturn]] void fail(Connection& c, const QSqlQuery& q, const QString& sql, const Params& params, quint64 since)
{
    const DbError e = engineError(
        q.lastError(), firebird::lastStatus(since), QStringLiteral("Erro no banco de dados."), &c, sql, params);
    c.noteFailure(e);
    raise(e);
}
} // namespace

void bind(QSqlQuery& q, const Params& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

namespace {

// Plain DML, by its first word: what the cache may keep. Anything else (DDL,
// SET, GRANT, ...) drops the kept statements before it runs.
bool isDml(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^[\\s(]*(SELECT|INSERT|UPDATE|DELETE|MERGE|WITH|EXECUTE\\s+PROCEDURE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// A statement run for a helper; `key` is empty when it may not be kept.
struct Run {
    KeptStatement st;
    QSqlQuery& q = st.query;
    QString key;
};

// The fields of the rows, values empty.
const QSqlRecord& shape(Connection& c, Run& r)
{
    if (!r.st.shaped) {
        r.st.shape = fields(c, r.q);
        r.st.shaped = true;
    }
    return r.st.shape;
}

void run(Run& r, Connection& c, const QString& sql, const Params& params)
{
    c.reconnectIfLost();
    if (!isDml(sql))
        c.clearStatements();
    else if (c.inTransaction())
        r.key = sql + u'\n' + QStringList(params.keys()).join(u',');
    std::optional<KeptStatement> kept;
    if (!r.key.isEmpty())
        kept = c.statements().take(r.key);
    const quint64 since = firebird::statusSequence();
    if (kept) {
        r.st = std::move(*kept);
    } else {
        r.q = QSqlQuery(c.db());
        r.q.setForwardOnly(true);
        if (!r.q.prepare(sql))
            fail(c, r.q, sql, params, since);
    }
    bind(r.q, params);
    // A statement that failed is not given back: the next use prepares anew.
    if (!r.q.exec())
        fail(c, r.q, sql, params, since);
}

// Gives a statement back once its caller is done with it.
void giveBack(Connection& c, Run& r)
{
    if (!r.key.isEmpty() && c.inTransaction())
        c.statements().put(r.key, std::move(r.st));
}

} // namespace

QSqlQuery exec(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params);
    // Rows are the caller's to read: that statement stays the caller's. One
    // without rows goes back at once.
    if (r.q.isSelect())
        return std::move(r.q);
    giveBack(c, r);
    return QSqlQuery(c.db());
}

QSqlRecord fields(Connection& c, const QSqlQuery& q)
{
    const QString sql = q.lastQuery();
    if (const QSqlRecord* kept = c.statements().shape(sql))
        return *kept;
    QSqlRecord shape = q.record();
    // Before the first row or after the last the record carries no values.
    if (q.isValid())
        shape.clearValues();
    if (q.isActive() && q.isSelect())
        c.statements().keepShape(sql, shape);
    return shape;
}

bool next(Connection& c, QSqlQuery& q)
{
    const quint64 since = firebird::statusSequence();
    if (q.next())
        return true;
    if (q.lastError().type() != QSqlError::NoError)
        fail(c, q, q.lastQuery(), {}, since);
    return false;
}

bool isFixedChar(const QSqlField& field)
{
    // SQL_TEXT (452), with or without the null flag.
    return field.typeID() == 452 || field.typeID() == 453;
}

QVariant columnValue(const QSqlQuery& q, int column, bool fixedChar)
{
    QVariant v = q.value(column);
    if (fixedChar && !v.isNull() && v.typeId() == QMetaType::QString) {
        QString s = v.toString();
        int n = s.size();
        while (n > 0 && s[n - 1] == QLatin1Char(' '))
            --n;
        s.truncate(n);
        v = s;
    }
    return v;
}

QVariant value(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params);
    QVariant v;
    if (next(c, r.q))
        v = columnValue(r.q, 0, isFixedChar(shape(c, r).field(0)));
    r.q.finish();
    giveBack(c, r);
    return v;
}

std::vector<QSqlRecord> rows(Connection& c, const QString& sql, const Params& params)
{
    Run st;
    run(st, c, sql, params);
    QSqlQuery& q = st.q;
    std::vector<QSqlRecord> out;
    const QSqlRecord& campos = shape(c, st);
    QVector<bool> fixed(campos.count());
    for (int i = 0; i < campos.count(); ++i)
        fixed[i] = isFixedChar(campos.field(i));
    while (next(c, q)) {
        // What QSqlQuery::record() gives, without asking the driver again.
        QSqlRecord r = campos;
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, columnValue(q, i, fixed[i]));
        out.push_back(r);
    }
    q.finish();
    giveBack(c, st);
    return out;
}

int execAffected(Connection& c, const QString& sql, const Params& params)
{
    Run r;
    run(r, c, sql, params);
    const int n = r.q.numRowsAffected();
    giveBack(c, r);
    return n;
}

bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    return re.match(name).hasMatch();
}

void requireIdentifier(const QString& name)
{
    if (!isIdentifier(name))
        throw Error(QStringLiteral("Nome inválido no comando SQL."), name);
}

qint64 nextId(Connection& c, const QString& generator)
{
    requireIdentifier(generator);
    const QVariant v = value(c, QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(generator));
    if (!v.isValid())
        throw DbError(QStringLiteral("Erro ao gerar o código."), generator);
    return v.toLongLong();
}

} // namespace zk::data::Sql
