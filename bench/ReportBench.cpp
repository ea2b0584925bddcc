// A 200-page registry list: build the prepared pages, then write the PDF.
// Budget: under 2 s for both.
#include "platform/report/ListaRegistros.h"
#include "platform/report/Render.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace zk::report;

namespace {

std::shared_ptr<MemoryTable> rows()
{
    static std::shared_ptr<MemoryTable> t = [] {
        auto m = std::make_shared<MemoryTable>(QStringList{"ID", "NOME", "CPF", "ADMISSAO"});
        for (int i = 1; i <= 200 * 60; ++i)
            m->appendRow({i, QStringLiteral("FUNCIONÁRIO DE TESTE NÚMERO %1").arg(i),
                          QStringLiteral("%1").arg(10000000000LL + i * 7919LL), QDate(2020, 1, 1).addDays(i % 2000)});
        return m;
    }();
    return t;
}

PreparedReport buildList()
{
    return listaRegistros(QStringLiteral("LISTAGEM DE FUNCIONÁRIOS"), rows(),
                          {{QStringLiteral("Código"), QStringLiteral("ID"), 70, Qt::AlignRight},
                           {QStringLiteral("Nome"), QStringLiteral("NOME")},
                           {QStringLiteral("CPF"), QStringLiteral("CPF"), 130},
                           {QStringLiteral("Admissão"), QStringLiteral("ADMISSAO"), 90, Qt::AlignLeft,
                            QStringLiteral("dd/mm/yyyy")}});
}

void BM_ListBuild(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state)
        pages = buildList().pageCount();
    state.counters["pages"] = pages;
}

void BM_ListBuildAndPdf(benchmark::State& state)
{
    const QString path = QDir::tempPath() + QStringLiteral("/zk-bench-lista.pdf");
    int pages = 0;
    for (auto _ : state) {
        const PreparedReport r = buildList();
        pages = r.pageCount();
        exportPdf(r, path);
    }
    state.counters["pages"] = pages;
    QFile::remove(path);
}

} // namespace

BENCHMARK(BM_ListBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuildAndPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
