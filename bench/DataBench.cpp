// Opening a DataSet of 100,000 rows and a parameterized search over them, on
// an embedded database generated once per run.
#include "MainBench.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// Fills one table once and lets three benchmarks query it through DataSet. banco() builds the
// shared fixture the first time a benchmark asks for it, before that benchmark's timed loop
// starts, and later ones reuse the connection. Every iteration constructs a new DataSet, so
// setting the SQL and parameters, opening and destroying it are all measured.
struct Banco {
    Banco()
    {
        path = dir.filePath(QStringLiteral("BENCH.FDB"));
        zktest::createEmptyDatabase(path);
        ConnectionParams p;
        p.database = path;
        conn.open(p);
        {
            // The table and index are committed in their own transaction because Firebird needs a
            // new table committed before other statements can insert into it.
            Transaction t(conn);
            Sql::exec(conn, QStringLiteral("CREATE TABLE EMPREGADO_B (CODIGO INTEGER NOT NULL PRIMARY KEY, ID_CLIENTE INTEGER, "
                                           "NOME VARCHAR(60), CPF VARCHAR(14), DATA_ADMISSAO DATE, DEMITIDO CHAR(1))"));
            Sql::exec(conn, QStringLiteral("CREATE INDEX IX_EMPB_NOME ON EMPREGADO_B (NOME)"));
            t.commit();
        }
        Transaction t(conn);
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral("INSERT INTO EMPREGADO_B VALUES (?, ?, ?, ?, ?, ?)"));
        static const char* nomes[] = {"JOSÉ", "MARIA", "JOÃO", "ANA", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULA"};
        static const char* sobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "LIMA", "PEREIRA", "CONCEIÇÃO"};
        // Values follow from i, so every run has the same rows: i = 10 gives client 11, "JOÃO
        // SOUZA 10", CPF text 00000000010, admission on 2000-01-11 and DEMITIDO 'S'.
        for (int i = 1; i <= 100000; ++i) {
            q.addBindValue(i);
            q.addBindValue(i % 2000 + 1);
            q.addBindValue(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(nomes[i % 8]), QString::fromUtf8(sobrenomes[i % 7])).arg(i));
            q.addBindValue(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            q.addBindValue(QDate(2000, 1, 1).addDays(i % 9000));
            q.addBindValue(i % 10 == 0 ? QStringLiteral("S") : QStringLiteral("N"));
            q.exec();
        }
        t.commit();
    }
    // Members are destroyed in reverse order, so conn goes before dir removes the database file;
    // keep dir declared first.
    QTemporaryDir dir;
    QString path;
    Connection conn{QStringLiteral("bench")};
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_OpenDataSet100k(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        DataSet ds(b.conn);
        ds.setSql(QStringLiteral("SELECT * FROM EMPREGADO_B"));
        ds.open();
        benchmark::DoNotOptimize(ds.rowCount());
    }
}
BENCHMARK(BM_OpenDataSet100k)->Unit(benchmark::kMillisecond);

void BM_SearchAnyPart(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        DataSet ds(b.conn);
        ds.setSql(QStringLiteral("SELECT FIRST 200 * FROM EMPREGADO_B WHERE NOME LIKE :P ORDER BY NOME"));
        ds.setParam(QStringLiteral("P"), QStringLiteral("%conceicao 99%"));
        ds.open();
        benchmark::DoNotOptimize(ds.rowCount());
    }
}
BENCHMARK(BM_SearchAnyPart)->Unit(benchmark::kMillisecond);

void BM_SearchPrefixIndexed(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        DataSet ds(b.conn);
        ds.setSql(QStringLiteral("SELECT FIRST 200 * FROM EMPREGADO_B WHERE NOME STARTING WITH :P ORDER BY NOME"));
        // One name in eight is MARIA, 12,500 rows, so FIRST 200 cuts the result, and the index on
        // NOME can serve both the prefix and the order.
        ds.setParam(QStringLiteral("P"), QStringLiteral("MARIA"));
        ds.open();
        benchmark::DoNotOptimize(ds.rowCount());
    }
}
BENCHMARK(BM_SearchPrefixIndexed)->Unit(benchmark::kMillisecond);

} // namespace

ZK_BENCH_MAIN
