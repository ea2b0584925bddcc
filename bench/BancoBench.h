#pragma once
// The database set-up the benchmarks share: a copy of the test template
// database in a temporary folder, open on one connection (BancoTemporario);
// statements of a data set-up run with their failure printed rather than
// thrown (roda), so a benchmark still runs and says what it could not build;
// and the index statistics a database in use has (atualizaEstatisticas),
// which a restore computes and a fresh copy lacks. Every benchmark builds its
// own rows on it: the figures stay comparable as long as the rows do.

#include "platform/data/Connection.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace zkbench {

// Runs one statement of a data set-up; a failure is printed with the statement.
inline void roda(QSqlQuery& q, const char* sql)
{
    if (!q.exec(QString::fromUtf8(sql)))
        std::fprintf(stderr, "%s\n%s\n", sql, qPrintable(q.lastError().text()));
}

// Recomputes the selectivity of every user index, in a transaction of its own.
inline void atualizaEstatisticas(zk::data::Connection& conn)
{
    zk::data::Transaction e(conn);
    QSqlQuery q(conn.db());
    q.exec(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    for (const QString& n : nomes)
        q.exec(QStringLiteral("SET STATISTICS INDEX %1").arg(n));
    e.commit();
}

// A copy of the template database named `arquivo` in a folder removed with
// it, writable by its owner, open on the connection `nomeConexao`.
struct BancoTemporario {
    explicit BancoTemporario(const QString& arquivo, const QString& nomeConexao = QStringLiteral("zorvik"))
        : conn(nomeConexao)
    {
        path = dir.filePath(arquivo);
        QFile::copy(zktest::templateDatabase(), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        zk::data::ConnectionParams p;
        p.database = path;
        conn.open(p);
    }
    QTemporaryDir dir;
    QString path;
    zk::data::Connection conn;
};

} // namespace zkbench
