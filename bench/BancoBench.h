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
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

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
// Runs a reference's prepared statement and reads every value of every row,
// as a program reading the same rows would, handing each row to `porLinha`;
// a failure is the benchmark's error. False when the statement failed.
inline bool leTudo(QSqlQuery& q, const std::function<void(const char*)>& falha,
    const std::function<void(const std::vector<QVariant>&)>& porLinha)
{
    if (!q.exec()) {
        falha(q.lastError().text().toUtf8().constData());
        return false;
    }
    const int n = q.record().count();
    std::vector<QVariant> lidos(static_cast<size_t>(n));
    while (q.next()) {
        for (int i = 0; i < n; ++i)
            lidos[size_t(i)] = q.value(i);
        porLinha(lidos);
    }
    return true;
}

// A reference statement prepared, given those of `parametros` its text
// names, and read whole (leTudo); a statement that does not prepare is
// printed with the engine's message and reported through `falha`.
inline bool preparaELe(QSqlQuery& q, const char* sql,
    std::initializer_list<std::pair<const char*, QVariant>> parametros, const std::function<void(const char*)>& falha,
    const std::function<void(const std::vector<QVariant>&)>& porLinha)
{
    const QString texto = QString::fromLatin1(sql);
    if (!q.prepare(texto)) {
        std::fprintf(stderr, "%s\n%s\n", sql, qPrintable(q.lastError().text()));
        falha("a reference statement failed");
        return false;
    }
    for (const auto& [nome, valor] : parametros)
        if (texto.contains(QLatin1String(nome)))
            q.bindValue(QLatin1String(nome), valor);
    return leTudo(q, falha, porLinha);
}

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
