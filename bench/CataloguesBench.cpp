// The ICD-10 browser over the delivered codes (~14,000 rows): building the
// chapter tree (the rows read in tree order, the titles once, and the
// tree's items), and the first screenful of a "Qualquer posição"
// description search (win_ptbr) over the whole table.
#include "BancoBench.h"
#include "catalogues/CidRegras.h"
#include "core/RegistryPesquisa.h"
#include "platform/data/Connection.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zk::data;
namespace P = RegistryPesquisa;

namespace {

// Times two reads of one shared database, which banco() builds on first use, before the timed loop
// of the benchmark that asked for it. The tree benchmark turns nested nodes into QTreeWidgetItem
// objects by recursion, without a QTreeWidget; the search benchmark sets the same query on one
// paged model again and again. Each leaves its count in a counter, so a run that found nothing
// shows in the report.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("CATALOGOS.FDB"), QStringLiteral("bench_catalogues"))
    {
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// Recurses depth first through filhos. The new item is given its parent at construction, so the
// parent owns it and nothing here deletes it.
void adiciona(QTreeWidgetItem* pai, const CidRegras::No& no)
{
    auto* item = new QTreeWidgetItem(pai, QStringList { no.texto });
    for (const auto& f : no.filhos)
        adiciona(item, f);
}

void BM_ArvoreCid(benchmark::State& state)
{
    Banco& b = banco();
    int capitulos = 0;
    for (auto _ : state) {
        const auto nos = CidRegras::arvore(b.conn);
        // Top-level items have no parent or widget to delete them, so unique_ptr owns them. Their
        // destruction, children included, falls inside the timed iteration.
        std::vector<std::unique_ptr<QTreeWidgetItem>> topo;
        for (const auto& n : nos) {
            topo.push_back(std::make_unique<QTreeWidgetItem>(QStringList { n.texto }));
            for (const auto& f : n.filhos)
                adiciona(topo.back().get(), f);
        }
        capitulos = int(topo.size());
        benchmark::DoNotOptimize(topo.data());
    }
    state.counters["capitulos"] = capitulos;
}
BENCHMARK(BM_ArvoreCid)->Unit(benchmark::kMillisecond);

void BM_CidDescricaoQualquerPosicao(benchmark::State& state)
{
    Banco& b = banco();
    zk::grid::PagedQueryModel m(b.conn);
    m.setPageSize(100);
    // Arg(0) searches "TUBERCULOSE" and Arg(1) "COLERA DEVIDA"; the query is built once, outside
    // the timing.
    const P::Consulta c = P::listaFiltrada({ QStringLiteral("CID10"), { QStringLiteral("ID_CID") } },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao },
        QString::fromUtf8(state.range(0) == 0 ? "TUBERCULOSE" : "COLERA DEVIDA"), true);
    for (auto _ : state) {
        m.setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
        benchmark::DoNotOptimize(m.rowCount());
    }
    state.counters["linhas"] = m.rowCount();
}
BENCHMARK(BM_CidDescricaoQualquerPosicao)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
