#pragma once
// A picture of the whole database for the tests that prove an action writes
// nothing: every user table's rows (as text, in a stable order) and every
// generator's value. Two pictures compare equal when nothing was written.

#include "platform/data/Sql.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSqlRecord>
#include <QStringList>

namespace retrato {

using Retrato = QMap<QString, QByteArray>; // table or generator -> digest of its content

inline Retrato tira(zk::data::Connection& c)
{
    namespace Sql = zk::data::Sql;
    Retrato r;
    for (const QSqlRecord& t : Sql::rows(c,
             QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                            "AND RDB$VIEW_BLR IS NULL ORDER BY 1"))) {
        const QString tabela = t.value(0).toString();
        Sql::requireIdentifier(tabela);
        QStringList linhas;
        for (const QSqlRecord& l : Sql::rows(c, QStringLiteral("SELECT * FROM %1").arg(tabela))) {
            QStringList campos;
            for (int i = 0; i < l.count(); ++i)
                campos << (l.isNull(i) ? QStringLiteral("<null>") : l.value(i).toString());
            linhas << campos.join(QChar(0x1f));
        }
        linhas.sort();
        r.insert(tabela, QCryptographicHash::hash(linhas.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha1));
    }
    for (const QSqlRecord& g : Sql::rows(c,
             QStringLiteral(
                 "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
        const QString nome = g.value(0).toString();
        Sql::requireIdentifier(nome);
        r.insert(QStringLiteral("gen:") + nome,
            Sql::value(c, QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(nome)).toString().toUtf8());
    }
    return r;
}

// The names whose content differs.
inline QStringList diferencas(const Retrato& a, const Retrato& b)
{
    QStringList d;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            d << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            d << it.key();
    return d;
}

} // namespace retrato
