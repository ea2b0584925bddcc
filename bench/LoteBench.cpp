// The employee batch tools over a large clinic's data: 2,000 clients,
// 100,000 employees and 400,000 medical records. Measures the batch
// deletion of 1,000 employees with 4,000 records and an S-2220 event each,
// and the dismissal-state adjustment of a client of 5,000 employees (a fifth
// of them with a dismissal exam as latest record). Each run is rolled back
// outside the timing, so every iteration works on the same data.
#include "BancoBench.h"
#include "platform/data/Transaction.h"
#include "registry/employees/LoteEmpregados.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace L = LoteEmpregados;

namespace {

constexpr int kClientes = 2000;
constexpr int kEmpregados = 100000;
constexpr int kFichas = 400000;
constexpr int kLote = 1000; // employees 1..1000: 4 records each
constexpr int kClienteGrande = 1; // its own 5,000 employees
constexpr int kEmpregadosGrande = 5000;

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("LOTE.FDB"), QStringLiteral("bench_lote"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db()), emp(conn.db()), fic(conn.db()), s2220(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (?, ?, 'S')"));
        for (int c = 1; c <= kClientes; ++c) {
            cli.addBindValue(c);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(c));
            cli.exec();
        }
        // Employees kLote+1 .. kLote+5000 belong to the large client; the
        // others spread over the remaining clients.
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO) VALUES (?, ?, ?, 'M')"));
        for (int i = 1; i <= kEmpregados; ++i) {
            emp.addBindValue(cliente(i));
            emp.addBindValue(i);
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(i));
            emp.exec();
        }
        fic.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                   "DATA_EXAME) VALUES (?, ?, ?, ?, ?)"));
        s2220.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, "
                                     "ID_FICHA_MEDICA, SITUACAO) VALUES (?, ?, ?, ?, 'A VALIDAR')"));
        int id = 0;
        const auto ficha = [&](int e, int n, const QString& tipo, bool evento) {
            ++id;
            fic.addBindValue(id);
            fic.addBindValue(cliente(e));
            fic.addBindValue(e);
            fic.addBindValue(tipo);
            fic.addBindValue(QDateTime(QDate(2020, 1, 1).addDays(n * 30), QTime()));
            fic.exec();
            if (evento) {
                s2220.addBindValue(id);
                s2220.addBindValue(cliente(e));
                s2220.addBindValue(e);
                s2220.addBindValue(id);
                s2220.exec();
            }
        };
        for (int e = 1; e <= kLote; ++e)
            for (int n = 0; n < 4; ++n)
                ficha(e, n, QStringLiteral("1"), true);
        // The large client: two records each, the latest a dismissal exam for a fifth.
        for (int k = 1; k <= kEmpregadosGrande; ++k) {
            const int e = kLote + k;
            ficha(e, 0, QStringLiteral("0"), false);
            ficha(e, 1, k % 5 == 0 ? QStringLiteral("4") : QStringLiteral("1"), false);
        }
        const int resto = kEmpregados - kLote - kEmpregadosGrande;
        for (int n = 0; id < kFichas; ++n)
            ficha(kLote + kEmpregadosGrande + 1 + n % resto, n / resto, QStringLiteral("1"), false);
        t.commit();
    }
    static int cliente(int e)
    {
        if (e > kLote && e <= kLote + kEmpregadosGrande)
            return kClienteGrande;
        return 2 + e % (kClientes - 1);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_EliminaEmLote1000Empregados(benchmark::State& state)
{
    Banco& b = banco();
    QList<int> codigos;
    for (int e = 1; e <= kLote; ++e)
        codigos << e;
    Empregados::Contexto ctx;
    ctx.idEmpresa = 1;
    ctx.idUsuario = 1;
    ctx.agora = QDateTime::currentDateTime();
    for (auto _ : state) {
        {
            Transaction desfaz(b.conn); // rolled back: the next run finds them again
            benchmark::DoNotOptimize(L::EliminaEmLote(b.conn, codigos, ctx));
            state.PauseTiming(); // the batch commits; the bench's rollback is not its cost
        }
        state.ResumeTiming();
    }
}

void BM_AjustaCadastro5000Empregados(benchmark::State& state)
{
    Banco& b = banco();
    int n = 0;
    for (auto _ : state) {
        {
            Transaction desfaz(b.conn);
            n = L::AjustaCadastro(b.conn, kClienteGrande);
            benchmark::DoNotOptimize(n);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["marcados"] = n;
}

} // namespace

BENCHMARK(BM_EliminaEmLote1000Empregados)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AjustaCadastro5000Empregados)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
