// The ASO printed ahead of the exam for a holding's employees (the database
// of AsoExternoBanco.h, 500 employees and 1,000 for the growth): the run
// prepared (the selection, every due test and the exam-grid listing) and
// written to PDF, the holding listing (`BM_ListagemHolding500Pdf`) and the A4
// ASOs with their authorisation pages (`BM_AsoA4HoldingPdf`). The rules alone,
// under a QGuiApplication offscreen: no window and no screen library.
// Reference (`BM_ReferenciaAsoA4HoldingPdf`): the same texts at the same
// places painted straight to QPdfWriter with QPainter, taken from pages built
// once before the timing. Each benchmark reports its peak resident memory
// (`MB_pico`) and how far it rose above where the run began (`MB_acima`).
#include "AsoExternoBanco.h"
#include "MainBench.h"
#include "platform/report/Render.h"
#include "printing/ImpressaoAsoExterno.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <map>

namespace {

using asoexternobench::Banco;
using asoexternobench::banco;

// 100 employees per client at 500, five clients.
Banco& bancoDe(const benchmark::State& state)
{
    return banco(int(state.range(0)) / 5);
}

// The process's resident memory in MB: the peak since the last reset, and now.
double memoria(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(qstrlen(campo)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Resets the peak to the present (Linux: "5" to clear_refs) and gives the
// present, after the heap has handed back what earlier runs freed.
double zeraPico()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return memoria("VmRSS:");
}

void contaMemoria(benchmark::State& state, double inicio)
{
    const double pico = memoria("VmHWM:");
    state.counters["MB_pico"] = pico;
    state.counters["MB_acima"] = pico - inicio;
}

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

void exporta(benchmark::State& state, Banco& b, const QString& modelo)
{
    const QString pdf = b.dir.filePath(modelo + QStringLiteral(".pdf"));
    int paginas = 0;
    const double inicio = zeraPico();
    for (auto _ : state)
        paginas = ImpressaoAsoExterno::exportaPdf(b.conn, modelo, prepara(b), pdf);
    contaMemoria(state, inicio);
    state.counters["paginas"] = paginas;
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}

void BM_ListagemHolding500Pdf(benchmark::State& state)
{
    exporta(state, banco(), QStringLiteral("frListagemHolding"));
}
BENCHMARK(BM_ListagemHolding500Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AsoA4HoldingPdf(benchmark::State& state)
{
    exporta(state, bancoDe(state), QStringLiteral("frxAsoA4Padrao"));
}
BENCHMARK(BM_AsoA4HoldingPdf)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The printed texts of a page: where, in which font, aligned how.
struct Texto {
    QRectF rect;
    QString texto;
    int fonte = 0;
    Qt::Alignment align;
};
struct Paginas {
    QVector<QFont> fontes;
    QVector<QVector<Texto>> paginas;
};

// The texts of the A4 ASOs as the product prints them, built once per size.
const Paginas& textos(Banco& b)
{
    static std::map<const Banco*, Paginas> feitos;
    auto it = feitos.find(&b);
    if (it != feitos.end())
        return it->second;
    Paginas& r = feitos[&b];
    QHash<QString, int> indice;
    const auto rel = ImpressaoAsoExterno::monta(b.conn, QStringLiteral("frxAsoA4Padrao"), prepara(b));
    for (const auto& p : rel.pages) {
        QVector<Texto> t;
        for (const auto& i : p.items) {
            if (i.kind != zk::report::ObjectKind::Text || i.text.isEmpty())
                continue;
            const QString chave
                = QStringLiteral("%1|%2|%3|%4").arg(i.font.family).arg(i.font.size).arg(i.font.bold).arg(i.font.italic);
            if (!indice.contains(chave)) {
                QFont f(i.font.family);
                f.setPointSizeF(i.font.size * 96.0 / 600); // under the painter's 600/96 scale
                f.setBold(i.font.bold);
                f.setItalic(i.font.italic);
                indice.insert(chave, int(r.fontes.size()));
                r.fontes << f;
            }
            t.push_back({ i.rect, i.text, indice.value(chave), i.align });
        }
        r.paginas << t;
    }
    return r;
}

void BM_ReferenciaAsoA4HoldingPdf(benchmark::State& state)
{
    Banco& b = bancoDe(state);
    const Paginas& t = textos(b);
    const QString pdf = b.dir.filePath(QStringLiteral("referencia.pdf"));
    const double inicio = zeraPico();
    for (auto _ : state) {
        QPdfWriter w(pdf);
        w.setResolution(600);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&w);
        p.scale(600 / 96.0, 600 / 96.0);
        int fonte = -1;
        for (int i = 0; i < t.paginas.size(); ++i) {
            if (i > 0)
                w.newPage();
            for (const Texto& x : t.paginas.at(i)) {
                if (x.fonte != fonte)
                    p.setFont(t.fontes.at(fonte = x.fonte));
                p.drawText(x.rect, int(x.align) | Qt::TextWordWrap, x.texto);
            }
        }
    }
    contaMemoria(state, inicio);
    state.counters["paginas"] = double(t.paginas.size());
    state.counters["kB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_ReferenciaAsoA4HoldingPdf)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

ZK_BENCH_MAIN_RELATORIOS
