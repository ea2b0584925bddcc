// A 200-page registry list: build the prepared pages, then write the PDF;
// beside it the reference, a program that paints the same texts at the same
// places straight to QPdfWriter (no engine, no protection step), and the
// export without the protection step, so the run prints the product's
// figure and its reference together. Goal: build and PDF within 1.2x of the
// reference (the protection rewrite is reported apart).
#include "MainBench.h"
#include "platform/report/ListaRegistros.h"
#include "platform/report/Render.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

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

QString pdfPath()
{
    return QDir::tempPath() + QStringLiteral("/zk-bench-lista.pdf");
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
    int pages = 0;
    for (auto _ : state) {
        const PreparedReport r = buildList();
        pages = r.pageCount();
        exportPdf(r, pdfPath());
    }
    state.counters["pages"] = pages;
    QFile::remove(pdfPath());
}

// The same pages painted by the engine's painter to QPdfWriter, without the
// protection rewrite: what the reference does, plus the engine.
void BM_ListBuildAndPaint(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        const PreparedReport r = buildList();
        pages = r.pageCount();
        QPdfWriter w(pdfPath());
        w.setResolution(600);
        w.setPageLayout(QPageLayout(r.pages.first().paper, r.pages.first().orientation, QMarginsF()));
        QPainter p(&w);
        for (int i = 0; i < r.pageCount(); ++i) {
            if (i > 0)
                w.newPage();
            paintPage(p, r.pages.at(i), w.resolution() / 96.0);
        }
    }
    state.counters["pages"] = pages;
    QFile::remove(pdfPath());
}

// Reference: the rows' texts painted straight to the PDF at the list's
// positions (four columns, 60 rows a page, a header line per page).
void directPdf()
{
    const auto t = rows();
    {
        QPdfWriter w(pdfPath());
        w.setResolution(600);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&w);
        p.scale(600 / 96.0, 600 / 96.0);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8 * 96.0 / 600);
        p.setFont(f);
        const double left = 38, top = 60, lh = 16;
        for (int r = 0; r < t->rowCount(); ++r) {
            const int line = r % 60;
            if (r > 0 && line == 0)
                w.newPage();
            if (line == 0)
                p.drawText(QRectF(left, 38, 700, lh), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("LISTAGEM DE FUNCIONÁRIOS"));
            const double y = top + line * lh;
            p.drawText(QRectF(left, y, 66, lh), Qt::AlignRight | Qt::AlignVCenter,
                t->value(r, QStringLiteral("ID")).toString());
            p.drawText(QRectF(left + 72, y, 400, lh), Qt::AlignLeft | Qt::AlignVCenter,
                t->value(r, QStringLiteral("NOME")).toString());
            p.drawText(QRectF(left + 480, y, 126, lh), Qt::AlignLeft | Qt::AlignVCenter,
                t->value(r, QStringLiteral("CPF")).toString());
            p.drawText(QRectF(left + 610, y, 86, lh), Qt::AlignLeft | Qt::AlignVCenter,
                t->value(r, QStringLiteral("ADMISSAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    QFile::remove(pdfPath());
}

void BM_DirectPdfReference(benchmark::State& state)
{
    for (auto _ : state)
        directPdf();
}

// Product and reference taken in turns within one run, so that a busy
// machine slows both alike: the ratio is the figure to watch (goal <= 1.2;
// "unprotected" leaves out the PDF protection rewrite).
void BM_ProductVsReference(benchmark::State& state)
{
    double product = 0, unprotected = 0, reference = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        exportPdf(buildList(), pdfPath());
        product += t.nsecsElapsed() / 1e6;
        t.restart();
        {
            const PreparedReport r = buildList();
            QPdfWriter w(pdfPath());
            w.setResolution(600);
            w.setPageLayout(QPageLayout(r.pages.first().paper, r.pages.first().orientation, QMarginsF()));
            QPainter p(&w);
            for (int i = 0; i < r.pageCount(); ++i) {
                if (i > 0)
                    w.newPage();
                paintPage(p, r.pages.at(i), w.resolution() / 96.0);
            }
        }
        unprotected += t.nsecsElapsed() / 1e6;
        t.restart();
        directPdf();
        reference += t.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["product_ms"] = product / n;
    state.counters["unprotected_ms"] = unprotected / n;
    state.counters["reference_ms"] = reference / n;
    state.counters["ratio"] = product / reference;
    state.counters["ratio_unprotected"] = unprotected / reference;
    QFile::remove(pdfPath());
}

} // namespace

BENCHMARK(BM_ListBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuildAndPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuildAndPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectPdfReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductVsReference)->Unit(benchmark::kMillisecond)->Iterations(5);

ZK_BENCH_MAIN_RELATORIOS
