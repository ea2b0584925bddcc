// The invoice by exam of a 10,000-exam month of 50 clients (about 400
// pages): the prepared pages, then the PDF.
#include "MainBench.h"
#include "billing/RelatoriosFaturamento.h"
#include "platform/report/Render.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace Faturamento;
namespace RF = RelatoriosFaturamento;

namespace {

// Builds the rows at the first call and hands out the same constant object afterwards, so both
// benchmarks work on identical input.
const RF::Dados& dados()
{
    static const RF::Dados d = [] {
        RF::Dados d;
        const QStringList exames { QStringLiteral("PERIÓDICO"), QStringLiteral("AUDIOMETRIA"),
            QStringLiteral("HEMOGRAMA"), QStringLiteral("ACUIDADE VISUAL") };
        for (int i = 0; i < 10000; ++i) {
            LinhaFatura l;
            // Blocks of 200 consecutive exams per client: i = 0 to 199 is client 100, and i = 9999
            // is client 149.
            l.ID_CLIENTE = 100 + i / 200;
            l.NOME_CLIENTE = QStringLiteral("CLIENTE %1 LTDA").arg(l.ID_CLIENTE);
            l.CNPJ = QStringLiteral("12.345.678/0001-95");
            // Within a client's 200 rows each exam takes 50 in a row, which makes 50 clinical and
            // 150 complementary ones.
            l.DESC_EXAME = exames[(i / 50) % exames.size()];
            l.TIPO_PROC = l.DESC_EXAME == exames[0] ? Tipo::ExamesClinicos : Tipo::Complementares;
            l.NOME_EMP = QStringLiteral("EMPREGADO DE TESTE %1").arg(i);
            l.DESC_FUNCAO = QStringLiteral("AUXILIAR");
            // Stops at day 28, within the March period set below.
            l.DATA_REALIZACAO = QDate(2024, 3, 1 + i % 28);
            // Evaluated as 4000 + ((i % 7) * 100), so values go from 40.00 to 46.00.
            l.VALOR = Moeda::fromCentavos(4000 + i % 7 * 100);
            d.t.mdTemp.push_back(std::move(l));
        }
        // Ordered once along with the data, not in each iteration.
        ordena(d.t.mdTemp, OrdemTemp::Index1);
        d.o.dataInicial = QDate(2024, 3, 1);
        d.o.dataFinal = QDate(2024, 3, 31);
        d.r.textoCliente = QStringLiteral("Todos");
        d.s.razaoSocialEmpresa = QStringLiteral("CLÍNICA");
        return d;
    }();
    return d;
}

void BM_FaturaDeUmMes(benchmark::State& s)
{
    int paginas = 0;
    for (auto _ : s)
        paginas = RF::prepara(dados(), QStringLiteral("frRelatorio")).pageCount();
    s.counters["paginas"] = paginas;
}

// Prepares the pages again in each iteration, so its time includes that of BM_FaturaDeUmMes. The
// file is removed after the loop, outside the timing.
void BM_FaturaDeUmMesEmPdf(benchmark::State& s)
{
    const QString pdf = QDir::temp().filePath(QStringLiteral("bench_fatura.pdf"));
    for (auto _ : s)
        zk::report::exportPdf(RF::prepara(dados(), QStringLiteral("frRelatorio")), pdf);
    QFile::remove(pdf);
}

} // namespace

BENCHMARK(BM_FaturaDeUmMes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FaturaDeUmMesEmPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

ZK_BENCH_MAIN_RELATORIOS
