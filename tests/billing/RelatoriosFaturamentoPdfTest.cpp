// The invoice of a billing run from the rules alone: a run over March made
// by the billing routines, its report gathered and prepared without a window,
// exported to PDF and read back with pdftotext.
#include "FaturamentoFixture.h"

#include "billing/RelatoriosFaturamento.h"
#include "platform/report/Render.h"
#include "support/TextoPdf.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Faturamento;
namespace RF = RelatoriosFaturamento;

namespace {

using zktest::textoDoPdf;

// Gives the test a suite name of its own. The database, the record builders and roda() come from
// FaturamentoTest.
class FaturaEmPdfTest : public zktest::FaturamentoTest { };

TEST_F(FaturaEmPdfTest, FaturaDeUmaExecucaoSaiEmPdf)
{
    // The PDF is read back with this tool, so its presence is checked before any record is
    // created.
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    const int acme = cliente(30, QStringLiteral("ACME INDUSTRIA LTDA"));
    const int beta = cliente(31, QStringLiteral("BETA COMERCIO SA"));
    const int f1 = ficha(empregado(acme, QStringLiteral("JOAO DA SILVA")), QStringLiteral("1"));
    exame(f1, "AUD");
    // The second client has another exam and another date, so the invoice has two groups with
    // different totals: 120,00 and 115,00, which add up to the 235,00 to pay.
    const int f2 = ficha(empregado(beta, QStringLiteral("MARIA SOUZA")), QStringLiteral("0"), em(12));
    exame(f2, "HEM", em(12));

    OpcoesFaturamento o = opcoes();
    o.imprimirFaturamento = true;
    o.agrupamento = Agrupamento::Exame;
    const Resultado r = roda(o);
    // Stops here with the run's own message if nothing was billed, since the report below is
    // gathered from r.tabelas.
    ASSERT_EQ(r.estado, Resultado::Estado::Faturado) << r.mensagem.toStdString();
    RF::OpcoesRelatorio opcoesRel;
    opcoesRel.textoCliente = QStringLiteral("Todos");
    RF::Sessao s;
    s.razaoSocialEmpresa = QStringLiteral("CLÍNICA MODELO");
    const RF::Dados d = RF::reune(db(), r.tabelas, o, opcoesRel, s);
    const std::vector<RF::Pedido> pedidos = RF::pedidos(d, r.relatorios);
    // front() is used below and needs a list that is not empty.
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.front().layout, QStringLiteral("frRelatorio"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("fatura.pdf"));
    // The layout comes from the run's own request, and the print time is fixed so the output does
    // not depend on the clock.
    zk::report::exportPdf(RF::prepara(d, pedidos.front().layout, QDateTime(QDate(2024, 4, 2), QTime(10, 30))), pdf);
    const QString texto = textoDoPdf(pdf);
    // A run for "Todos": each client's pages and totals, no client block.
    for (const QString& t :
        { QStringLiteral("CLÍNICA MODELO"), QStringLiteral("PERÍODO DE 1 DE MARÇO DE 2024 A 31 DE MARÇO DE 2024"),
            QStringLiteral("JOAO DA SILVA"), QStringLiteral("MARIA SOUZA"), QStringLiteral("AUDIOMETRIA"),
            QStringLiteral("HEMOGRAMA"), QStringLiteral("Valor Total de Exames neste Cliente: 120,00"),
            QStringLiteral("Valor Total de Exames neste Cliente: 115,00"),
            QStringLiteral("Qtd. Total de Exames Realizados: 4"), QStringLiteral("Valor Total a Pagar: 235,00") })
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n--- in ---\n" << texto.toStdString();
}

} // namespace
