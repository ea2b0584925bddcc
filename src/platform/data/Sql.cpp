#include "platform/data/Sql.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/FirebirdClient.h"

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

QSqlQuery exec(Connection& c, const QString& sql, const Params& params)
{
    c.reconnectIfLost();
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    const quint64 since = firebird::statusSequence();
    if (!q.prepare(sql))
        fail(c, q, sql, params, since);
    bind(q, params);
    if (!q.exec())
        fail(c, q, sql, params, since);
    return q;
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
    QSqlQuery q = exec(c, sql, params);
    if (!next(c, q))
        return {};
    return columnValue(q, 0, isFixedChar(q.record().field(0)));
}

std::vector<QSqlRecord> rows(Connection& c, const QString& sql, const Params& params)
{
    QSqlQuery q = exec(c, sql, params);
    std::vector<QSqlRecord> out;
    const QSqlRecord shape = q.record();
    QVector<bool> fixed(shape.count());
    for (int i = 0; i < shape.count(); ++i)
        fixed[i] = isFixedChar(shape.field(i));
    while (next(c, q)) {
        QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            if (fixed[i])
                r.setValue(i, columnValue(q, i, true));
        out.push_back(r);
    }
    return out;
}

int execAffected(Connection& c, const QString& sql, const Params& params)
{
    QSqlQuery q = exec(c, sql, params);
    return q.numRowsAffected();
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
