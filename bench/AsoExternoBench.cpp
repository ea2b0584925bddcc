// The ASO printed ahead of the exam for a holding of five clients and 500
// employees, 10 scope exams each and half of them with an earlier record:
// the exam grid with every due test and listing mark
// (`BM_GradeHolding500`), and the text-mode run of the same employees to
// ESC/P bytes (`BM_AsoTexto500`).
#include "MainBench.h"
#include "AsoExternoBanco.h"
#include "printing/AsoTexto.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using asoexternobench::Banco;
using asoexternobench::banco;

void BM_GradeHolding500(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        const auto g = AsoExterno::grade(
            b.conn, 1, b.empregados, b.opcoes, ExamesDevidos::parametros(b.conn), AsoExterno::Modo::Holding);
        benchmark::DoNotOptimize(g.listagem.size());
    }
    state.counters["empregados"] = double(b.empregados.size());
}
BENCHMARK(BM_GradeHolding500)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AsoTexto500(benchmark::State& state)
{
    Banco& b = banco();
    AsoTexto::Layout l;
    l.nome = { 5, 3 };
    l.exames = { 20, 2 };
    QVector<int> ids;
    for (const auto& e : b.empregados)
        ids << e.idEmpregado;
    AsoTexto::Opcoes o;
    o.exames = b.opcoes;
    for (auto _ : state) {
        const auto r = AsoTexto::imprime(b.conn, ids, o, l);
        benchmark::DoNotOptimize(r.trabalho.bytes.size());
    }
}
BENCHMARK(BM_AsoTexto500)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

ZK_BENCH_MAIN
