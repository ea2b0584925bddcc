// The ASO printed ahead of the exam for a holding's 500 employees (the
// database of AsoExternoBanco.h): the run prepared (the selection, every due
// test and the exam-grid listing) and written to PDF, the holding listing
// (`BM_ListagemHolding500Pdf`) and the A4 ASOs with their authorisation
// pages (`BM_AsoA4Holding500Pdf`). The rules alone, under a QGuiApplication
// offscreen: no window and no screen library.
#include "AsoExternoBanco.h"
#include "MainBench.h"
#include "platform/report/Render.h"
#include "printing/ImpressaoAsoExterno.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using asoexternobench::Banco;
using asoexternobench::banco;

ImpressaoAsoExterno::Execucao prepara(Banco& b)
{
    ImpressaoAsoExterno::Execucao e;
    e.tela.exames = b.opcoes;
    e.tela.tipoExame = QStringLiteral("PERIÓDICO");
    e.tela.holding = QStringLiteral("GRUPO");
    e.tela.nomeCliente = QStringLiteral("CLIENTE 0");
    e.autorizacao.tipoExame = e.tela.tipoExame;
    AsoExterno::DadosSelecao d;
    d.dataExame = b.opcoes.dataAso;
    d.nomeCliente = e.tela.nomeCliente;
    e.selecao = AsoExterno::selecao(b.conn, b.empregados, d);
    e.grade = AsoExterno::grade(
        b.conn, 1, b.empregados, b.opcoes, ExamesDevidos::parametros(b.conn), AsoExterno::Modo::Holding);
    return e;
}

void exporta(benchmark::State& state, const QString& modelo)
{
    Banco& b = banco();
    const QString pdf = b.dir.filePath(modelo + QStringLiteral(".pdf"));
    int paginas = 0;
    for (auto _ : state) {
        const auto e = prepara(b);
        const auto r = ImpressaoAsoExterno::monta(b.conn, modelo, e);
        paginas = r.pageCount();
        zk::report::exportPdf(r, pdf);
    }
    state.counters["paginas"] = paginas;
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}

void BM_ListagemHolding500Pdf(benchmark::State& state)
{
    exporta(state, QStringLiteral("frListagemHolding"));
}
BENCHMARK(BM_ListagemHolding500Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsoA4Holding500Pdf(benchmark::State& state)
{
    exporta(state, QStringLiteral("frxAsoA4Padrao"));
}
BENCHMARK(BM_AsoA4Holding500Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ZK_BENCH_RODA(argc, argv);
}
