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
    if (!q.next())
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
    while (q.next()) {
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
