// Document checks and date arithmetic over a million generated inputs each:
// these run on every keystroke of the registry screens and over whole
// imports and reports.
#include "core/Geral.h"
#include "core/Geral2.h"

#include <QRandomGenerator>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Size of each input list, upper bound of the index loops and factor of the throughput figures, so
// the lists must hold exactly this many entries.
constexpr int kEntradas = 1'000'000;

// Modulo 11 check digit, in the range 0 to 9: a sum of 255 leaves 2 and gives 9, while 210 leaves
// 1 and gives 0.
int dv(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Half valid, half with a wrong check digit; a third of them masked.
const std::vector<QString>& cpfs()
{
    static const std::vector<QString> v = [] {
        std::vector<QString> r;
        r.reserve(kEntradas);
        // The fixed seed makes each run check the same numbers, so timings can be compared between
        // runs.
        QRandomGenerator g(42);
        for (int i = 0; i < kEntradas; ++i) {
            int d[11];
            int s1 = 0, s2 = 0;
            for (int k = 0; k < 9; ++k) {
                d[k] = static_cast<int>(g.bounded(10));
                // Both sums are gathered in one pass, with weights 10 down to 2 and 11 down to 3.
                // The second still lacks the first check digit, whose weight is 2 and which is
                // added below.
                s1 += d[k] * (10 - k);
                s2 += d[k] * (11 - k);
            }
            d[9] = dv(s1);
            // Odd entries get the second digit moved up by one, with 9 wrapping to 0, so it is
            // certain to be wrong. For 123456789 the sums give 0 and 9: an even entry ends in 09,
            // an odd one in 00.
            d[10] = (dv(s2 + 2 * d[9]) + (i % 2)) % 10;
            QString t;
            for (int k = 0; k < 11; ++k)
                t.append(QChar(u'0' + d[k]));
            r.push_back(i % 3 == 0 ? Geral::formataCPF(t) : t);
        }
        return r;
    }();
    return v;
}

// Same scheme as cpfs(), with a quarter of the entries drawn from letters as well as digits.
// Multiples of four are even, so the alphanumeric entries all carry the right check digit and the
// wrong ones are purely numeric.
const std::vector<QString>& cnpjs()
{
    static const std::vector<QString> v = [] {
        static const char16_t alfabeto[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        static const int w1[12] = { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
        static const int w2[12] = { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3 };
        std::vector<QString> r;
        r.reserve(kEntradas);
        QRandomGenerator g(7);
        for (int i = 0; i < kEntradas; ++i) {
            const bool alfanumerico = i % 4 == 0;
            QString t;
            int s1 = 0, s2 = 0;
            for (int k = 0; k < 12; ++k) {
                const QChar c(alfabeto[g.bounded(alfanumerico ? 36 : 10)]);
                t.append(c);
                // A character weighs its code minus that of '0': digits give 0 to 9, and letters
                // go from 17 for A to 42 for Z.
                s1 += (c.unicode() - u'0') * w1[k];
                s2 += (c.unicode() - u'0') * w2[k];
            }
            const int d1 = dv(s1);
            const int d2 = (dv(s2 + 2 * d1) + (i % 2)) % 10;
            t.append(QChar(u'0' + d1));
            t.append(QChar(u'0' + d2));
            r.push_back(i % 3 == 0 ? Geral::formatacnpj(t) : t);
        }
        return r;
    }();
    return v;
}

// Dates from 1 January 1940 to 6 December 2039, drawn as day numbers so that each one is valid.
const std::vector<QDate>& datas()
{
    static const std::vector<QDate> v = [] {
        std::vector<QDate> r;
        r.reserve(kEntradas);
        QRandomGenerator g(3);
        const qint64 inicio = QDate(1940, 1, 1).toJulianDay();
        for (int i = 0; i < kEntradas; ++i)
            r.push_back(QDate::fromJulianDay(inicio + g.bounded(36500)));
        return r;
    }();
    return v;
}

void BM_CPF(benchmark::State& state)
{
    // Fetched before the loop to keep the generation of the list out of the timing.
    const auto& v = cpfs();
    for (auto _ : state) {
        int validos = 0;
        for (const QString& t : v)
            validos += Geral::CPF(t);
        // Keeps the compiler from discarding the calls, whose result is otherwise unused.
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_Cgc(benchmark::State& state)
{
    const auto& v = cnpjs();
    for (auto _ : state) {
        int validos = 0;
        for (const QString& t : v)
            validos += Geral::Cgc(t);
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_TestaCNPJCPF(benchmark::State& state)
{
    const auto& a = cpfs();
    const auto& b = cnpjs();
    for (auto _ : state) {
        int validos = 0;
        // Parity chooses the list and also the validity: odd entries of a have the shifted digit
        // and even entries of b the right one, so this mixes wrong CPFs with right CNPJs.
        for (int i = 0; i < kEntradas; ++i)
            validos += Geral::TestaCNPJCPF(i % 2 ? a[i] : b[i]);
        benchmark::DoNotOptimize(validos);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_SomaMes(benchmark::State& state)
{
    const auto& v = datas();
    for (auto _ : state) {
        // Day numbers are near 2.4 million, so a million of them add up to far more than 32 bits
        // can hold.
        qint64 soma = 0;
        // Adds from 1 to 24 months, so year ends are crossed too.
        for (int i = 0; i < kEntradas; ++i)
            soma += Geral::SomaMes(v[i], 1 + i % 24).toJulianDay();
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_CalculaIdadeAnos(benchmark::State& state)
{
    const auto& v = datas();
    // A fixed day keeps the work the same whenever the benchmark runs. Some of the dates lie after
    // it, so births later than the reference day are exercised as well.
    const QDate hoje(2025, 6, 15);
    for (auto _ : state) {
        qint64 soma = 0;
        for (const QDate& d : v)
            soma += Geral::CalculaIdadeAnos(hoje, d);
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_StrDataIB(benchmark::State& state)
{
    const auto& v = datas();
    for (auto _ : state) {
        // Adding up the lengths uses each returned string without comparing its text.
        qsizetype soma = 0;
        for (const QDate& d : v)
            soma += Geral::StrDataIB(d).size();
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

void BM_Feriado(benchmark::State& state)
{
    const auto& v = datas();
    for (auto _ : state) {
        int n = 0;
        for (const QDate& d : v)
            n += Geral2::Feriado(d);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kEntradas);
}

} // namespace

// No iteration count is set here, so the library chooses how many passes over the million entries
// to time.
BENCHMARK(BM_CPF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cgc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestaCNPJCPF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SomaMes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculaIdadeAnos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrDataIB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Feriado)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
