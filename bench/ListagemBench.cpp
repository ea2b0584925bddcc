// Employee listings over a large clinic's data: 2,000 clients of 5
// holdings, 100,000 employees (client 1 has 10,000 of them), birthdays spread
// over the year. Measures the total of lives for each kind of filter change,
// a month's birthday listing across all clients and the analytic listing of
// the large client prepared on its template.
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/employees/ListagemEmpregados.h"
#include "registry/employees/RelatoriosListagem.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace L = ListagemEmpregados;

namespace {

// Fills a database with clients, sectors, functions and employees by modular arithmetic, then
// times counting, birthday and report calls against it. The filter values in the benchmarks rely
// on the codes this arithmetic produces, so a change to the seeding can change what they match.
// The total benchmarks differ only in their filter and share one timing loop. Results are
// published as counters, which lets a run show how much data it covered. main() sets up Qt before
// the benchmarks run, since the seeding happens on first use.
constexpr int kClientes = 2000;
constexpr int kEmpregados = 100000;
constexpr int kDoGrande = 10000; // employees of client 1

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("LISTAGEM.FDB"), QStringLiteral("bench_listagem"))
    {
        // One transaction covers all the inserts, and commit() at the end is what keeps them.
        Transaction t(conn);
        for (int h = 1; h <= 5; ++h)
            Sql::exec(conn, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (:H, :D)"),
                { { QStringLiteral("H"), h }, { QStringLiteral("D"), QStringLiteral("HOLDING %1").arg(h) } });
        QSqlQuery cli(conn.db()), set(conn.db()), fun(conn.db()), emp(conn.db());
        cli.prepare(
            QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, ID_HOLDING) VALUES (?, ?, 'S', ?)"));
        set.prepare(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, ?)"));
        fun.prepare(QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, ?)"));
        for (int c = 1; c <= kClientes; ++c) {
            cli.addBindValue(c);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(c));
            // Spreads clients over holdings 1 to 5: client 1 falls in holding 2 and client 5 in
            // holding 1.
            cli.addBindValue(1 + c % 5);
            cli.exec();
            for (int k = 0; k < 2; ++k) {
                set.addBindValue(c);
                // Codes are unique across clients: client 1 gets 2 and 3, client 2 gets 4 and 5.
                // Functions use the same scheme.
                set.addBindValue(c * 2 + k);
                set.addBindValue(QStringLiteral("SETOR %1").arg(k));
                set.exec();
                fun.addBindValue(c);
                fun.addBindValue(c * 2 + k);
                fun.addBindValue(QStringLiteral("FUNÇÃO %1").arg(k));
                fun.exec();
            }
        }
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO, "
                                   "NR_PASTA, SEXO, DATA_NASCIMENTO, DATA_ADMISSAO, DEMITIDO) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, 'M', ?, '2015-01-01', ?)"));
        for (int i = 1; i <= kEmpregados; ++i) {
            // The first 10,000 go to client 1. The rest cycle over clients 2 to 2000, about 45
            // each: employee 10001 gives 10001 % 1999 = 6, hence client 8.
            const int c = i <= kDoGrande ? 1 : 2 + i % (kClientes - 1);
            // Values are bound by position, so these calls must keep the order of the column list
            // above.
            emp.addBindValue(c);
            emp.addBindValue(i);
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(i));
            emp.addBindValue(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            // Sector follows the lowest bit of i and function the next one, so all four pairings
            // occur in equal shares within client 1. Employee 2 gets sector 2 and function 3.
            emp.addBindValue(c * 2 + i % 2);
            emp.addBindValue(c * 2 + (i / 2) % 2);
            emp.addBindValue(i);
            // Birth years run from 1960 to 1999 and the day offset from 0 to 364. Employee 400
            // gives year 1960 and offset 35, which is 5 February 1960.
            emp.addBindValue(QDateTime(QDate(1960 + i % 40, 1, 1).addDays(i % 365), QTime(0, 0)));
            // One in ten is marked dismissed; the others get NULL, not 'N'.
            emp.addBindValue(i % 10 == 0 ? QVariant(QStringLiteral("S")) : QVariant());
            emp.exec();
        }
        t.commit();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void total(benchmark::State& state, const L::FiltroClientes& f)
{
    Banco& b = banco();
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = L::totalVidas(b.conn, f));
    // Reports the total from the last pass; the data does not change between passes.
    state.counters["vidas"] = n;
}

void BM_TotalVidas_TodosClientes(benchmark::State& s)
{
    total(s, {});
}
void BM_TotalVidas_TodosClientes_AdmissaoNulaEAvulso(benchmark::State& s)
{
    L::FiltroClientes f;
    // The seeding gives each employee an admission date, so no row has a null one.
    f.comum.admissaoNula = true;
    f.idAvulso = 7;
    total(s, f);
}
void BM_TotalVidas_UmCliente_SetorEFuncao(benchmark::State& s)
{
    L::FiltroClientes f;
    // Sector 2 with function 3 in client 1 fits the employees where i % 4 is 2, which is 2,500 of
    // its 10,000 before any status condition.
    f.idCliente = 1;
    f.setor = 2;
    f.funcao = 3;
    total(s, f);
}
void BM_TotalVidas_Holding(benchmark::State& s)
{
    L::FiltroClientes f;
    f.holding = true;
    // Holding 2 has 400 clients, among them client 1, so it covers about 28,000 employees.
    f.idHolding = 2;
    f.comum.status = L::TodosStatus;
    total(s, f);
}

void BM_AniversariantesDoMes_TodosClientes(benchmark::State& state)
{
    Banco& b = banco();
    size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = L::aniversariantes(b.conn, {}, { 5 }).linhas.size());
    state.counters["linhas"] = double(n);
}

void BM_AnaliticoDoClienteGrande_Preparado(benchmark::State& state)
{
    Banco& b = banco();
    L::FiltroCliente f;
    f.idCliente = 1;
    f.tipo = L::Analitico;
    f.comum.status = L::TodosStatus;
    int paginas = 0;
    for (auto _ : state) {
        // Reading the rows and laying out the pages are both timed. The layout is given the same
        // listing type as the filter.
        const auto linhas = L::linhas(b.conn, f);
        const auto r = RelatoriosListagem::cliente(linhas, L::Analitico, {});
        benchmark::DoNotOptimize(paginas = r.pageCount());
    }
    state.counters["paginas"] = paginas;
}

} // namespace

// With no fixed iteration count, the library may call a benchmark function several times to find
// one, which the shared static database makes cheap.
BENCHMARK(BM_TotalVidas_TodosClientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalVidas_TodosClientes_AdmissaoNulaEAvulso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalVidas_UmCliente_SetorEFuncao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalVidas_Holding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AniversariantesDoMes_TodosClientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnaliticoDoClienteGrande_Preparado)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin on construction. Offscreen lets
    // the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
