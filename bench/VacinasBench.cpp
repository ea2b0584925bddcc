// The vaccination status data of one client: Geral::ProcessaVacinas over
// 5,000 employees and 6 controlled vaccines, from empty lists (30,000 rows
// added, one savepoint each) and again over lists already complete (nothing
// to add). The wait window's progress runs after each employee.
#include "BancoBench.h"
#include "core/GeralVacinas.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kEmpregados = 5000;
constexpr int kVacinas = 6;

// One client with all the employees, plus the vaccines, committed before any benchmark uses them.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("VACINAS.FDB"), QStringLiteral("bench_vacinas"))
    {
        Transaction t(conn);
        cliente = zktest::makeClient(conn);
        for (int i = 0; i < kEmpregados; ++i)
            zktest::makeEmployee(conn, cliente, { { "NOME", QStringLiteral("EMPREGADO %1").arg(i) } });
        for (int v = 0; v < kVacinas; ++v)
            Sql::exec(conn,
                QStringLiteral("INSERT INTO VACINAS (ID_VACINA, DESCRICAO, MEDICINA_DO_TRABALHO) "
                               "VALUES (GEN_ID(CODIGO_VACINA, 1), :D, 1)"),
                { { QStringLiteral("D"), QStringLiteral("VACINA %1").arg(v) } });
        t.commit();
    }
    // Has no WHERE clause, so it empties the table for all clients.
    void esvazia() { Sql::exec(conn, QStringLiteral("DELETE FROM EMPREGADOS_VAC_INDIVIDUAL")); }
    int cliente = 0;
};

Banco& banco()
{
    // Built at the first call, which both benchmarks make ahead of their timed loops.
    static Banco b;
    return b;
}

void BM_ProcessaVacinas5000Empregados6Vacinas(benchmark::State& state)
{
    Banco& b = banco();
    int lancadas = 0;
    for (auto _ : state) {
        // The delete only restores the empty starting point, so it is kept out of the measured
        // time.
        state.PauseTiming();
        b.esvazia();
        state.ResumeTiming();
        // Overwritten on each pass, so the counter shows the last run's additions: 5,000 times 6,
        // or 30,000, when every pair was added.
        lancadas = Geral::ProcessaVacinas(b.conn, b.cliente, false).lancadas;
    }
    state.counters["lancadas"] = lancadas;
}
BENCHMARK(BM_ProcessaVacinas5000Empregados6Vacinas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProcessaVacinasListasCompletas(benchmark::State& state)
{
    Banco& b = banco();
    // Fills the lists before timing starts, so the loop finds them complete even when this
    // benchmark is run alone or the other one has just emptied them.
    Geral::ProcessaVacinas(b.conn, b.cliente, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Geral::ProcessaVacinas(b.conn, b.cliente, false).lancadas);
}
BENCHMARK(BM_ProcessaVacinasListasCompletas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
