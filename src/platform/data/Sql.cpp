#include "platform/data/Sql.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"

#include <QRegularExpression>
#include <QSqlError>

namespace zk::data::Sql {

namespace {
[[noreturn]] void fail(const QSqlQuery& q, const QString& sql)
{
    const QSqlError e = q.lastError();
    throw DbError(QStringLiteral("Erro no banco de dados."), e.text() + QStringLiteral("\nSQL: ") + sql,
                  e.nativeErrorCode());
}
} // namespace

void bind(QSqlQuery& q, const Params& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

QSqlQuery exec(Connection& c, const QString& sql, const Params& params)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q, sql);
    bind(q, params);
    if (!q.exec())
        fail(q, sql);
    return q;
}

QVariant value(Connection& c, const QString& sql, const Params& params)
{
    QSqlQuery q = exec(c, sql, params);
    if (!q.next())
        return {};
    return q.value(0);
}

std::vector<QSqlRecord> rows(Connection& c, const QString& sql, const Params& params)
{
    QSqlQuery q = exec(c, sql, params);
    std::vector<QSqlRecord> out;
    while (q.next())
        out.push_back(q.record());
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
