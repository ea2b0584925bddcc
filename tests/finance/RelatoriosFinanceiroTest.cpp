// The finance reports over payables settled by the payables' own writers:
// the cost report's lines, totals, summaries and shares, the open and paid
// payables reports with their days and filter texts, and one printed
// layout of each.
#include "finance/ImpressaoRelatoriosFinanceiro.h"

#include "LancamentosTeste.h"
#include "finance/Historicos.h"
#include "finance/Pagar.h"
#include "platform/common/Error.h"
#include "support/Construtores.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace C = RelatorioCustos;
namespace RP = RelatoriosPagar;
namespace I = ImpressaoRelatoriosFinanceiro;

namespace {

Moeda m(double v)
{
    return Moeda::fromDouble(v);
}

class RelatoriosFinanceiroTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto& c = db();
        aluguel = F::conta(c, 1, QStringLiteral("ALUGUEL"));
        energia = F::conta(c, 1, QStringLiteral("ENERGIA"));
        sol = F::fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
        luz = F::fornecedor(c, 1, QStringLiteral("COMPANHIA DE LUZ"));
        adm = F::centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
        med = F::centroCusto(c, 1, QStringLiteral("MEDICINA DO TRABALHO"));
        hAluguel = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
        hLuz = Historicos::grava(c, 1, { { "DESCRICAO", "CONTA DE LUZ" }, { "RATEIO", "N" } }, true, {}, {});
        // Settled with a fine and interest: a "P" row of 1.000,00 and an "M"
        // row of 12,50 on "DESPESAS FINANCEIRAS".
        Pagar::Titulo a = titulo(aluguel, sol, adm, hAluguel, QDate(2027, 4, 10), 1000);
        a.documento = QStringLiteral("NF-77");
        a.multa = m(10);
        a.juros = m(2.5);
        a.pagamento = QDate(2027, 4, 12);
        a.pago = m(1012.5);
        baixa(a);
        // Open.
        Pagar::grava(c, 1, titulo(energia, luz, med, hLuz, QDate(2027, 4, 5), 250), 0, {});
        // Settled with a discount: paid 140,00 of 150,00.
        Pagar::Titulo e = titulo(energia, luz, adm, hLuz, QDate(2027, 4, 20), 150);
        e.desconto = m(10);
        e.pagamento = QDate(2027, 4, 20);
        e.pago = m(140);
        baixa(e);
    }
    static Pagar::Titulo titulo(int conta, int fornecedor, int centro, int historico, QDate vencimento, double valor)
    {
        Pagar::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.centroCusto = centro;
        t.historico = historico;
        t.vencimento = vencimento;
        t.valor = m(valor);
        return t;
    }
    void baixa(const Pagar::Titulo& t)
    {
        Pagar::Titulo aberto = t;
        aberto.pagamento = {};
        aberto.pago = {};
        const int codigo = Pagar::grava(db(), 1, aberto, 0, {}).first();
        const QVariantMap carregado = Pagar::carrega(db(), 1, codigo);
        Pagar::Titulo lido = Pagar::titulo(carregado);
        lido.multa = t.multa;
        lido.juros = t.juros;
        lido.desconto = t.desconto;
        lido.pagamento = t.pagamento;
        lido.pago = t.pago;
        Pagar::baixa(db(), 1, lido, carregado, {}, false);
    }
    C::Filtro filtro(QDate inicio = {}, QDate fim = {})
    {
        C::Filtro f;
        f.criterios.inicio = inicio;
        f.criterios.fim = fim;
        return f;
    }
    int aluguel = 0, energia = 0, sol = 0, luz = 0, adm = 0, med = 0, hAluguel = 0, hLuz = 0;
    const QDateTime agora { QDate(2027, 5, 2), QTime(9, 15, 0) };
};

// The lines of each kind with their values, and the report's totals: an "M"
// row has no value at origin and is counted in "Multas e Juros:"; an open
// payable counts at its open value; "Total Pago:" adds up every cash-book
// row of the period; the cost centres come largest first.
TEST_F(RelatoriosFinanceiroTest, CustosLinhasTotaisEResumos)
{
    const C::Relatorio r = C::monta(db(), 1, filtro(), C::Agrupamento::Analitico);
    ASSERT_EQ(r.linhas.size(), 4);
    // Analytic order: due date first.
    EXPECT_EQ(r.linhas[0].vencimento, QDate(2027, 4, 5));
    const C::Linha& aberto = r.linhas[0];
    EXPECT_FALSE(aberto.valor.has_value());
    EXPECT_FALSE(aberto.pagamento.isValid());
    EXPECT_EQ(aberto.efetivo(), m(250));
    const C::Linha* multa = nullptr;
    for (const C::Linha& l : r.linhas)
        if (l.tipo == u"M")
            multa = &l;
    ASSERT_NE(multa, nullptr);
    EXPECT_EQ(multa->valorOrigem, Moeda());
    EXPECT_EQ(multa->valor, m(12.5));
    EXPECT_EQ(multa->conta, QStringLiteral("DESPESAS FINANCEIRAS"));
    EXPECT_EQ(multa->pagamento, QDate(2027, 4, 12));

    EXPECT_EQ(r.multasJuros, m(12.5));
    EXPECT_EQ(r.descontos, m(10));
    EXPECT_EQ(r.totalPendencia, m(250));
    // What the rows paid: 1.000,00 and its 12,50 of fine and interest, and 140,00.
    EXPECT_EQ(r.totalPago, m(1152.5));
    EXPECT_EQ(r.totalGeral, m(1000 + 12.5 + 250 + 140));
    EXPECT_EQ(r.custoInicial(), m(1400));
    EXPECT_EQ(r.totalConta(QStringLiteral("ENERGIA")), m(390));
    ASSERT_EQ(r.centros.size(), 2);
    EXPECT_EQ(r.centros[0].centroCusto, QStringLiteral("ADMINISTRATIVO"));
    EXPECT_EQ(r.centros[0].total, m(1152.5));

    // A document filters the lines, never what was paid or is still open.
    C::Filtro f = filtro();
    f.documento = QStringLiteral("NF-77");
    const C::Relatorio doc = C::monta(db(), 1, f, C::Agrupamento::Conta);
    EXPECT_EQ(doc.linhas.size(), 2);
    EXPECT_EQ(doc.totalPago, m(1152.5));
    EXPECT_EQ(doc.totalPendencia, m(250));

    // A period keeps its bound; an inverted one is refused.
    EXPECT_EQ(C::monta(db(), 1, filtro(QDate(2027, 4, 15)), C::Agrupamento::Analitico).linhas.size(), 1);
    EXPECT_THROW(C::monta(db(), 1, filtro(QDate(2027, 5, 1), QDate(2027, 4, 1)), C::Agrupamento::Analitico),
        zk::ValidationError);
}

// Grouped by account, the lines and the accounts' totals come in the
// database's Portuguese order: "ÁGUA" among the A's, not after "ENERGIA".
TEST_F(RelatoriosFinanceiroTest, ContasEmOrdemDoPortugues)
{
    const int agua = F::conta(db(), 1, QStringLiteral("ÁGUA E ESGOTO"));
    Pagar::grava(db(), 1, titulo(agua, luz, med, hLuz, QDate(2027, 4, 6), 80), 0, {});
    const C::Relatorio r = C::monta(db(), 1, filtro(), C::Agrupamento::Conta);
    QStringList linhas, totais, resumo;
    for (const C::Linha& l : r.linhas)
        if (linhas.isEmpty() || linhas.back() != l.conta)
            linhas << l.conta;
    for (const auto& [conta, total] : r.totaisContas)
        totais << conta;
    for (const auto& x : r.resumo)
        if (resumo.isEmpty() || resumo.back() != x.conta)
            resumo << x.conta;
    const QStringList esperado { QStringLiteral("ÁGUA E ESGOTO"), QStringLiteral("ALUGUEL"),
        QStringLiteral("DESPESAS FINANCEIRAS"), QStringLiteral("ENERGIA") };
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(totais, esperado);
    EXPECT_EQ(resumo, esperado);
}

// "Total Pago:" on the printed report is what the settlements paid, each in
// a month of its own: the quick entry's fines row repeats the bill's amount
// as its value at origin, which is not paid twice; a partial payment pays
// the amount paid, whatever charges were typed with it.
TEST_F(RelatoriosFinanceiroTest, TotalPagoEOQueFoiPago)
{
    const struct {
        int mes;
        double valor, multa, desconto, outros, pago;
        bool agil;
        const char* total;
    } casos[] = {
        { 6, 100, 5, 0, 0, 105, true, "105,00" },
        { 7, 100, 0, 2, 5, 103, true, "103,00" },
        { 8, 100, 10, 0, 0, 110, false, "110,00" },
        { 9, 200, 0, 3, 5, 50, false, "50,00" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mes);
        const QDate dia(2027, k.mes, 10);
        if (k.agil) {
            const Pagar::Cabecalho h { aluguel, sol, hAluguel, QStringLiteral("NF-%1").arg(k.mes), dia, dia };
            Pagar::Item i { adm, QStringLiteral("ADMINISTRATIVO"), m(k.valor), m(k.multa), Moeda(), m(k.desconto),
                m(k.outros), m(k.pago) };
            ASSERT_FALSE(Pagar::recusaItem(i, dia));
            Pagar::gravaAgil(db(), 1, h, { i });
        } else {
            Pagar::Titulo t = titulo(aluguel, sol, adm, hAluguel, dia, k.valor);
            const int codigo = Pagar::grava(db(), 1, t, 0, {}).first();
            const QVariantMap carregado = Pagar::carrega(db(), 1, codigo);
            t = Pagar::titulo(carregado);
            t.multa = m(k.multa);
            t.desconto = m(k.desconto);
            t.outros = m(k.outros);
            t.pagamento = dia;
            t.pago = m(k.pago);
            Pagar::baixa(db(), 1, t, carregado, {}, Pagar::ehParcial(t));
        }
        const C::Filtro f = filtro(QDate(2027, k.mes, 1), QDate(2027, k.mes, 28));
        const QString texto
            = I::custos(C::monta(db(), 1, f, C::Agrupamento::Analitico), C::Agrupamento::Analitico, f.texto(), 1,
                true, agora)
                  .dump();
        const QRegularExpression total(QStringLiteral("text mTotalPago \\[[^\\]]*\\] \"([^\"]*)\""));
        const QRegularExpressionMatch achado = total.match(texto);
        ASSERT_TRUE(achado.hasMatch()) << texto.toStdString();
        EXPECT_EQ(achado.captured(1).toStdString(), k.total);
    }
}

// A line whose paid value is 0 or below counts at its value at origin.
TEST(ValorEfetivo, PagoZeroOuNegativoContaAOrigem)
{
    const struct {
        std::optional<Moeda> pago;
        double esperado;
    } casos[] = { { m(80), 80 }, { m(0), 100 }, { m(-5), 100 }, { std::nullopt, 100 } };
    for (const auto& x : casos) {
        C::Linha l;
        l.valorOrigem = m(100);
        l.valor = x.pago;
        EXPECT_EQ(l.efetivo(), m(x.esperado));
    }
}

// Shares are whole percentages with halves rounded to the even number; a
// figure over no lives or no total reads "—".
TEST(Porcentagens, MetadesParaOParEZeroVidas)
{
    const struct {
        double parte, total;
        std::optional<qint64> esperado;
    } casos[] = { { 125, 1000, 12 }, { 135, 1000, 14 }, { 126, 1000, 13 }, { 124.99, 1000, 12 }, { 1000, 1000, 100 },
        { 5, 1000, 0 }, { 10, 0, std::nullopt } };
    for (const auto& x : casos)
        EXPECT_EQ(C::porcento(m(x.parte), m(x.total)), x.esperado) << x.parte << "/" << x.total;
    EXPECT_EQ(C::porVida(m(1000), 0), QStringLiteral("—"));
    EXPECT_EQ(C::porVida(m(1000), 3), QStringLiteral("333,33"));
    EXPECT_EQ(C::textoPorcento(m(10), Moeda()), QStringLiteral("—"));
}

// The lives are the active employees of active clients across the database.
TEST_F(RelatoriosFinanceiroTest, VidasDosClientesAtivos)
{
    const int ativo = zktest::makeClient(db());
    const int inativo = zktest::makeClient(db(), { { "ATIVO", "N" } });
    zktest::makeEmployee(db(), ativo);
    zktest::makeEmployee(db(), ativo);
    zktest::makeEmployee(db(), ativo, { { "DEMITIDO", "S" } });
    zktest::makeEmployee(db(), inativo);
    EXPECT_EQ(C::totalVidas(db()), 2);
}

// The filter texts: none, one bound only, and every line in order.
TEST_F(RelatoriosFinanceiroTest, TextosDoFiltro)
{
    EXPECT_EQ(C::textoFiltro(filtro().texto()), QStringLiteral("FILTRO: Sem Filtro"));
    EXPECT_EQ(
        C::textoFiltro(filtro(QDate(2027, 4, 1)).texto()), QStringLiteral("FILTRO: \n   A partir de: 01/04/2027\n"));
    C::Filtro f = filtro(QDate(2027, 4, 1), QDate(2027, 4, 30));
    f.documento = QStringLiteral("NF-77");
    f.criterios.fornecedor = QStringLiteral("IMOBILIARIA SOL");
    f.criterios.historico = QStringLiteral("ALUGUEL DA SEDE");
    EXPECT_EQ(f.texto(),
        QStringLiteral("   A partir de: 01/04/2027\n   Até: 30/04/2027\n    Documento: NF-77\n"
                       "   Fornecedor: IMOBILIARIA SOL\n   Historico: ALUGUEL DA SEDE\n"));
    EXPECT_EQ(RP::filtroPagos(f),
        QStringLiteral("   A partir de: 01/04/2027\n   Até: 30/04/2027\n"
                       "   Fornecedor: IMOBILIARIA SOL\n   Historico: ALUGUEL DA SEDE\n"));
    EXPECT_EQ(
        RP::textoFiltroAbertos(RP::filtroAbertos(filtro())), QStringLiteral("FILTRO: \n   Nenhum filtro selecionado"));
    EXPECT_EQ(RP::textoFiltroPagos(RP::filtroPagos(filtro())), QStringLiteral("FILTRO: Sem Filtro"));
    EXPECT_EQ(RP::filtroAbertos(filtro(QDate(2027, 4, 1))), QStringLiteral("   A Partir de : 01/04/2027\n"));
}

// A supplier chosen by name selects its rows; one of another company selects nothing.
TEST_F(RelatoriosFinanceiroTest, FiltroPorNomeDaEmpresa)
{
    const int outra = F::fornecedor(db(), 2, QStringLiteral("SO NA OUTRA"));
    (void)outra;
    C::Filtro f = filtro();
    f.criterios.fornecedor = QStringLiteral("COMPANHIA DE LUZ");
    Pagar::resolve(db(), 1, f.criterios);
    EXPECT_EQ(C::monta(db(), 1, f, C::Agrupamento::Fornecedor).linhas.size(), 2);
    f.criterios.fornecedor = QStringLiteral("SO NA OUTRA");
    Pagar::resolve(db(), 1, f.criterios);
    EXPECT_TRUE(C::monta(db(), 1, f, C::Agrupamento::Fornecedor).linhas.isEmpty());
}

// Days open and overdue around today: yesterday, today and tomorrow.
TEST_F(RelatoriosFinanceiroTest, DiasAbertoEAtraso)
{
    const QDate hoje(2027, 6, 15);
    for (int d : { -1, 0, 1 })
        Pagar::grava(db(), 1, titulo(aluguel, sol, med, hAluguel, hoje.addDays(d), 10 + d), 0, {});
    const auto l = RP::abertos(db(), 1, filtro(hoje.addDays(-1)), RP::Agrupamento::Analitico, hoje);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].diasAtraso, 1);
    EXPECT_FALSE(l[0].diasAberto);
    EXPECT_FALSE(l[1].diasAtraso);
    EXPECT_FALSE(l[1].diasAberto);
    EXPECT_EQ(l[2].diasAberto, 1);
    EXPECT_FALSE(l[2].diasAtraso);
}

// The paid report lists the principal and the fines-and-interest rows, each
// with its own value, by payment date; the open report by due date.
TEST_F(RelatoriosFinanceiroTest, PagosPorDataDePagamento)
{
    const auto todos = RP::pagos(db(), 1, filtro(), RP::Agrupamento::Analitico);
    ASSERT_EQ(todos.size(), 3);
    QList<Moeda> valores;
    for (const RP::Linha& l : todos)
        valores << l.valor;
    EXPECT_EQ(valores, (QList<Moeda> { m(1000), m(12.5), m(140) }));
    // Due on 10/04, paid on 12/04: the payment date decides.
    EXPECT_EQ(RP::pagos(db(), 1, filtro(QDate(2027, 4, 11), QDate(2027, 4, 12)), RP::Agrupamento::Conta).size(), 2);
    EXPECT_TRUE(RP::abertos(db(), 1, filtro(QDate(2027, 4, 6)), RP::Agrupamento::Conta, QDate(2027, 4, 1)).isEmpty());
}

// One layout of each report, and the per-life figures over no lives.
TEST_F(RelatoriosFinanceiroTest, Layouts)
{
    const C::Filtro f = filtro(QDate(2027, 4, 1));
    const C::Relatorio custos = C::monta(db(), 1, f, C::Agrupamento::Conta);
    zktest::confereReferencia(QStringLiteral("tests/finance/golden"), QStringLiteral("CustosConta"),
        I::custos(custos, C::Agrupamento::Conta, f.texto(), 4, true, agora).dump());
    const QString semVidas = I::custos(custos, C::Agrupamento::Conta, f.texto(), 0, false, agora).dump();
    EXPECT_TRUE(semVidas.contains(QStringLiteral("TOTAL DE VIDAS: 0"))) << semVidas.toStdString();
    EXPECT_TRUE(semVidas.contains(QStringLiteral("—"))) << semVidas.toStdString();
    EXPECT_FALSE(semVidas.contains(QStringLiteral("inf"))) << semVidas.toStdString();
    // Without "Imprimir Resumo" the lines do not print.
    EXPECT_FALSE(semVidas.contains(QStringLiteral("IMOBILIARIA SOL"))) << semVidas.toStdString();

    zktest::confereReferencia(QStringLiteral("tests/finance/golden"), QStringLiteral("ContasAPagarFornecedor"),
        I::abertos(RP::abertos(db(), 1, filtro(), RP::Agrupamento::Fornecedor, QDate(2027, 4, 10)),
            RP::Agrupamento::Fornecedor, RP::filtroAbertos(filtro()), agora)
            .dump());
    zktest::confereReferencia(QStringLiteral("tests/finance/golden"), QStringLiteral("ContasPagasAnalitico"),
        I::pagos(RP::pagos(db(), 1, filtro(), RP::Agrupamento::Analitico), RP::Agrupamento::Analitico,
            RP::filtroPagos(filtro()), agora)
            .dump());
}

} // namespace
