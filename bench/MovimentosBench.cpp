// The batch tools that move employees between clients, over generated data
// on a copy of the template database:
// - a split of 500 employees with 2,000 medical records and 1,000
//   appointments (records on 20 functions and 10 sectors of the source);
// - a clean-up over 2,000 clients of which 300 qualify (150 without
//   employees, 150 with one), the others with two employees; the plan and
//   the run, as the screen does them.
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/clients/LimpezaClientes.h"
#include "registry/clients/MoveEmpregados.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zk::data;

namespace {

// Made anew inside each iteration, unlike a shared static database, because both tools change the
// data they run on.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("MOVIMENTOS.FDB"))
    {
    }
};

void Desmembramento(benchmark::State& state)
{
    // The timer is stopped around the fill and the teardown, so the figure covers the call to
    // desmembra.
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the database can be destroyed at a chosen moment, while the
        // timer is stopped. The reference c points into it and is dead after the reset.
        auto b = std::make_unique<Banco>();
        Connection& c = b->conn;
        MoveEmpregados::Selecao selecao;
        int origem = 0, destino = 0;
        {
            Transaction t(c);
            origem = zktest::makeClient(c, { { "RAZAO_SOCIAL", "ORIGEM" } });
            destino = zktest::makeClient(c, { { "RAZAO_SOCIAL", "DESTINO" } });
            QList<int> funcoes, setores;
            for (int i = 0; i < 20; ++i)
                funcoes << zktest::makeFunction(c, origem, { { "DESCRICAO", QStringLiteral("FUNCAO %1").arg(i) } });
            for (int i = 0; i < 10; ++i)
                setores << zktest::makeSector(c, origem, { { "DESCRICAO", QStringLiteral("SETOR %1").arg(i) } });
            // Functions and sectors are dealt in turn: employee 37 gets function 17 and sector 7.
            for (int i = 0; i < 500; ++i) {
                const int e = zktest::makeEmployee(c, origem,
                    { { "NOME", QStringLiteral("EMPREGADO %1").arg(i, 4, 10, QLatin1Char('0')) },
                        { "CODIGO_FUNCAO", funcoes.at(i % 20) }, { "CODIGO_SETOR", setores.at(i % 10) } });
                // The shift by k gives each employee's four records different functions and
                // sectors. Employee 37 has functions 17, 18, 19 and 0, dated 1 January of 2020 to
                // 2023.
                for (int k = 0; k < 4; ++k)
                    zktest::makeRecord(c, e,
                        { { "ID_FUNCAO", funcoes.at((i + k) % 20) }, { "ID_SETOR", setores.at((i + k) % 10) },
                            { "DATA_EXAME", QDateTime(QDate(2020 + k, 1, 1), QTime()) } });
                // The offset 2 * i + k gives each of the 1,000 appointments its own minute for the
                // one doctor: employee 0 has 8:00 and 8:01, and employee 499 ends 999 minutes
                // after 8:00, past midnight.
                for (int k = 0; k < 2; ++k)
                    Sql::exec(c,
                        QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, "
                                       "CODIGO_EMPREGADO) VALUES (1, :D, :C, :E)"),
                        { { QStringLiteral("D"), QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(60 * (2 * i + k)) },
                            { QStringLiteral("C"), origem }, { QStringLiteral("E"), e } });
            }
            t.commit();
            // The selection is built employee by employee before the timer resumes, so its cost
            // stays out of the result.
            for (const auto& r : Sql::rows(c, QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE ID_CLIENTE = :C"),
                     { { QStringLiteral("C"), origem } }))
                selecao.append(
                    MoveEmpregados::incluiEmpregado(c, origem, r.value(0).toInt(), QStringLiteral("ORIGEM")));
        }
        state.ResumeTiming();
        MoveEmpregados::desmembra(c, { origem, destino, QStringLiteral("PARTICULAR"), 0 }, selecao);
        state.PauseTiming();
        b.reset();
        // The timer must be running again when the body ends, because the next PauseTiming, or the
        // end of the loop, stops it.
        state.ResumeTiming();
    }
}
// One iteration, since each would rebuild the whole database.
BENCHMARK(Desmembramento)->Unit(benchmark::kMillisecond)->Iterations(1);

void Limpeza(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Banco>();
        Connection& c = b->conn;
        {
            Transaction t(c);
            // The client named in the context below; with the 2,000 generated ones it makes the
            // 2001 of the final count.
            zktest::makeClient(c, { { "RAZAO_SOCIAL", "PARTICULAR" } });
            for (int i = 0; i < 2000; ++i) {
                const int cli = zktest::makeClient(
                    c, { { "RAZAO_SOCIAL", QStringLiteral("CLIENTE %1").arg(i, 4, 10, QLatin1Char('0')) } });
                zktest::makeSector(c, cli);
                zktest::makeFunction(c, cli);
                // Clients 0 to 149 get no employee, 150 to 299 get one and 300 to 1999 get two, or
                // 3,550 employees with one record each.
                const int vidas = i < 150 ? 0 : i < 300 ? 1 : 2;
                for (int k = 0; k < vidas; ++k) {
                    const int e = zktest::makeEmployee(c, cli);
                    zktest::makeRecord(c, e);
                }
            }
            t.commit();
        }
        state.ResumeTiming();
        const LimpezaClientes::Contexto ctx { QStringLiteral("PARTICULAR"), 0 };
        // The plan is taken before the run changes the clients, so its size is the number of
        // candidates found on the untouched data. Both calls are timed together.
        const auto plano = LimpezaClientes::planeja(c, ctx);
        const auto feito = LimpezaClientes::executa(c, ctx);
        state.PauseTiming();
        state.counters["candidatos"] = double(plano.size());
        // Counts the clients gone by subtracting those left, with the timer stopped. If 300 were
        // removed, 1701 would remain and the counter would show 300. The name filter keeps other
        // clients out of the count.
        state.counters["eliminados"] = double(Sql::value(c,
            QStringLiteral("SELECT 2001 - COUNT(*) FROM CLIENTE WHERE RAZAO_SOCIAL STARTING WITH "
                           "'CLIENTE ' OR RAZAO_SOCIAL = 'PARTICULAR'"))
                                                  .toInt());
        (void)feito;
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Limpeza)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
