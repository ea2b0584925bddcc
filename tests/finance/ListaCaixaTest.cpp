/*
 * Checks the cash-book list of settled payables: its filters, order and titles, its printed
 * layouts and the view of an apportioned settlement. The fixture writes no movement by hand; it
 * saves payables and settles them through the payables' own functions, so the list is tested on
 * the rows that those produce. Criteria choose what lista returns, and the same criteria give the
 * description and the titles. The amounts in the fixture determine every expected list and
 * reference file below.
 */
#include "finance/ListaCaixa.h"
#include "finance/ImpressaoCaixa.h"

#include "LancamentosTeste.h"
#include "finance/Caixa.h"
#include "finance/Historicos.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = Caixa;
namespace F = zktest::financeiro;
namespace P = Pagar;

namespace {

// Short form for the many amounts of the tables below.
Moeda m(double v)
{
    return Moeda::fromDouble(v);
}

} // namespace

// Four settlements written by the payables' own writers over two months: an
// ordinary one with a fine, a partial payment, a whole one and a quick
// entry with interest.
class ListaCaixaTest : public zktest::DbTest, protected F::DoisDeCada {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto& c = db();
        // Assigns only the inherited part of the fixture, so that aluguel, sol and the others can
        // be used by name from here on.
        static_cast<F::DoisDeCada&>(*this) = F::doisDeCada(c);
        // 1500 + 15 of fine = 1515 paid, which the list shows as two movements, 1500 and 15.
        baixa(aluguel, sol, adm, hAluguel, QDate(2027, 4, 10), 1500, 15, QDate(2027, 4, 12), 1515, false);
        // Only 200 of the 320.45 is paid, hence the partial flag; the movement carries the 200.
        baixa(energia, luz, med, hLuz, QDate(2027, 4, 5), 320.45, 0, QDate(2027, 4, 5), 200, true);
        baixa(energia, luz, adm, hLuz, QDate(2027, 5, 5), 298.1, 0, QDate(2027, 5, 6), 298.1, false);
        // The quick entry saves and settles in one call, without going through baixa: 40 + 4 of
        // interest = 44 paid, again two movements.
        P::Cabecalho h { aluguel, sol, hAluguel, QStringLiteral("NF 90"), QDate(2027, 5, 10), QDate(2027, 5, 10) };
        P::Item i;
        i.centro = med;
        i.valor = m(40);
        i.juros = m(4);
        i.pago = m(44);
        P::gravaAgil(c, 1, h, { i });
    }
    // Goes the way of a real settlement: saves the payable, loads it back, fills in the payment on
    // a copy and settles it. The database gives the payable its code, so only the loaded row can
    // be settled.
    void baixa(int conta, int fornecedor, int centro, int historico, const QDate& vencimento, double valor,
        double multa, const QDate& pagamento, double pago, bool parcial)
    {
        P::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.centroCusto = centro;
        t.historico = historico;
        t.documento = QStringLiteral("NF %1").arg(++documento);
        t.vencimento = vencimento;
        t.valor = m(valor);
        // Used twice: x starts from it, and baixa receives it as the state the payable had when
        // loaded.
        const QVariantMap carregado = P::carrega(db(), 1, P::grava(db(), 1, t, 0, {}).first());
        P::Titulo x = P::titulo(carregado);
        x.multa = m(multa);
        x.pagamento = pagamento;
        x.pago = m(pago);
        P::baixa(db(), 1, x, carregado, {}, parcial);
    }
    C::Criterios criterios(C::Agrupamento a, int origem = 0)
    {
        C::Criterios cr;
        cr.agrupamento = a;
        cr.origem = origem;
        return cr;
    }
    // Counts the payables of baixa, giving NF 1 to NF 3; the quick entry has its own number, NF
    // 90.
    int documento = 0;
    // Fixed, so that the printed date and time do not change the reference files.
    const QDateTime agora { QDate(2027, 6, 1), QTime(14, 30, 5) };
};

// Each filter selects its movements in its order with its description; a
// name that the company does not hold selects nothing.
TEST_F(ListaCaixaTest, FiltrosOrdemEDescricao)
{
    // Takes the criteria by value: resolve changes the copy, and the table's row stays as written.
    const auto valores = [&](C::Criterios cr) {
        // Turns the names typed into what lista searches by, so it has to come first.
        P::resolve(db(), 1, cr.nomes);
        QList<double> l;
        for (const C::Linha& x : C::lista(db(), 1, cr))
            l << x.valor.toDouble();
        return l;
    };
    struct Caso {
        const char* nome;
        C::Criterios cr;
        QList<double> valores;
        QString descricao;
    };
    QList<Caso> casos;
    // Four settlements give six movements, by date: 200 in April, then 1500 with its fine of 15,
    // 298.1 in May, and last 40 with its interest of 4.
    casos.append({ "sem filtro", {}, { 200, 1500, 15, 298.1, 40, 4 }, C::Texto::SemFiltro });
    {
        C::Criterios cr;
        // The period leaves out the first settlement, of 5 April, and the last, of 10 May.
        cr.nomes.inicio = QDate(2027, 4, 6);
        cr.nomes.fim = QDate(2027, 5, 6);
        casos.append({ "periodo", cr, { 1500, 15, 298.1 },
            QStringLiteral("   Data de Lançamento a partir de: 06/04/2027\n   até: 06/05/2027\n") });
    }
    {
        C::Criterios cr;
        cr.nomes.conta = QStringLiteral("ENERGIA");
        casos.append({ "conta", cr, { 200, 298.1 }, QStringLiteral("   Conta: ENERGIA\n") });
    }
    {
        C::Criterios cr;
        cr.nomes.fornecedor = QStringLiteral("IMOBILIARIA SOL");
        // Origin 5 keeps only fines and interest. The supplier has both kinds: the 15 of the
        // ordinary settlement and the 4 of the quick entry.
        cr.origem = 5;
        casos.append({ "fornecedor e multas", cr, { 15, 4 },
            QStringLiteral("   Fornecedor: IMOBILIARIA SOL\n  Origem do Movimento: MULTAS E JUROS\n") });
    }
    {
        C::Criterios cr;
        // The result must be an empty list; ignoring the unknown name would bring all six
        // movements.
        cr.nomes.historico = QStringLiteral("NAO EXISTE");
        casos.append({ "nome desconhecido", cr, {}, QStringLiteral("   Historico: NAO EXISTE\n") });
    }
    // ADMINISTRATIVO comes first with 1500, 15 and 298.1, then MEDICINA with 200, 40 and 4; within
    // each, the dates still rule.
    casos.append({ "por centro de custo", criterios(C::Agrupamento::CentroCusto), { 1500, 15, 298.1, 200, 40, 4 },
        QStringLiteral("  Ordem: CENTRO DE CUSTOS\n") });
    // Origin 1 keeps the four principal amounts and drops the 15 and the 4.
    casos.append({ "por origem", criterios(C::Agrupamento::Origem, 1), { 200, 1500, 298.1, 40 },
        QStringLiteral("   Origem do Movimento: CONTAS A PAGAR \n  Ordem: ORIGEM DO MOVIMENTO\n") });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(valores(c.cr), c.valores);
        // Asked of criteria that were never resolved: the description needs only the names as
        // typed.
        EXPECT_EQ(c.cr.descricao(), c.descricao);
    }
}

// The preview's title and the report's name take the origin and the
// grouping, accented letters in upper case.
TEST_F(ListaCaixaTest, TitulosDaImpressao)
{
    const struct {
        int origem;
        C::Agrupamento a;
        const char* titulo;
    } casos[] = {
        { 5, C::Agrupamento::Conta, "Movimentação Diária - Documentos baixados - MULTAS E JUROS - POR CONTA" },
        { 0, C::Agrupamento::Analitico, "Movimentação Diária - Documentos baixados - TODOS - ANALÍTICO" },
        { 2, C::Agrupamento::Historico, "Movimentação Diária - Documentos baixados - ENTRADAS - POR HISTÓRICO" },
    };
    for (const auto& c : casos) {
        const C::Criterios cr = criterios(c.a, c.origem);
        EXPECT_EQ(cr.tituloVisualizador(), QString::fromUtf8(c.titulo));
        // The report's name repeats the title's end with one more piece in front, so the expected
        // text is made from the title: "DOCUMENTOS BAIXADOS - MULTAS E JUROS - POR CONTA" for the
        // first row.
        EXPECT_EQ(QStringLiteral("Movimentação Diária - Documentos baixados - ") + cr.nomeRelatorio(),
            QString::fromUtf8(c.titulo).replace(
                QStringLiteral("baixados - "), QStringLiteral("baixados - DOCUMENTOS BAIXADOS - ")));
    }
}

// The six layouts over the whole list, each in its grouping's order, with
// its groups and sums; the origin layout prints the label cut to 15
// characters.
TEST_F(ListaCaixaTest, SeisLayouts)
{
    // The names follow the values of Agrupamento from 0 to 5, because the loop turns the index
    // into the grouping; a new order there has to be repeated here.
    const char* nomes[] = { "Analitico", "Fornecedor", "Conta", "CentroCusto", "Historico", "Origem" };
    for (int i = 0; i < 6; ++i) {
        const C::Criterios cr = criterios(C::Agrupamento(i));
        const auto r = ImpressaoCaixa::relatorio(C::lista(db(), 1, cr), cr, agora);
        zktest::confereReferencia(
            QStringLiteral("tests/finance/golden"), QStringLiteral("Caixa%1").arg(QLatin1String(nomes[i])), r.dump());
    }
}

// An apportionment over two cost centres at 60 / 40 with a fine: one line
// per cost centre with the percentage the history holds now, the fine in
// its share, and the sums; another apportionment of the history stays out.
TEST_F(ListaCaixaTest, VisaoDoRateio)
{
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    ASSERT_EQ(r.size(), 2);
    // Chosen by code and not by position: 6000 + 4000 = 10000, the whole that grava demands.
    for (Historicos::Entrada& x : r)
        x.centesimos = Historicos::emCentesimos(x.centro == adm ? 60 : 40);
    const int rateado = Historicos::grava(db(), 1, { { "DESCRICAO", "LIMPEZA" }, { "RATEIO", "S" } }, true, {}, r);
    // Saves a payable with its fine, loads it back and settles it over the cost centres. cotas
    // splits the amount and the fine separately, so each share keeps its own part of the fine.
    const auto rateia = [&](double valor, double multa) {
        P::Titulo t;
        t.conta = aluguel;
        t.fornecedor = sol;
        t.historico = rateado;
        t.centroCusto = adm;
        t.documento = QStringLiteral("NF 500");
        t.vencimento = QDate(2027, 5, 20);
        t.valor = m(valor);
        t.multa = m(multa);
        t.pagamento = QDate(2027, 5, 20);
        // Comes after the amount and the fine, which it adds up: 100 + 10 = 110 for the first
        // call.
        t.pago = t.devido();
        const QVariantMap carregado = P::carrega(db(), 1, P::grava(db(), 1, t, 0, {}).first());
        return P::baixaRateada(
            db(), 1, P::titulo(carregado), carregado, P::cotas(db(), 1, rateado, { m(valor), m(multa) }), {});
    };
    // At 60 / 40 the shares are 60 + 6 = 66 and 40 + 4 = 44.
    const P::Baixa b = rateia(100, 10);
    // Same history, document, supplier and date as the first: if the view gathered its lines by
    // those, this settlement would get mixed in.
    rateia(50, 0);
    // The history's apportionment now.
    zk::data::LoadedList gravado;
    // Loaded again, since changing a saved history requires the list as stored. The shares go to
    // 70 / 30 after both settlements.
    r = Historicos::monta(db(), 1, rateado, &gravado);
    for (Historicos::Entrada& x : r)
        x.centesimos = Historicos::emCentesimos(x.centro == adm ? 70 : 30);
    Historicos::grava(db(), 1, { { "ID_HISTORICO", rateado }, { "DESCRICAO", "LIMPEZA" }, { "RATEIO", "S" } }, false,
        { { "DESCRICAO", "LIMPEZA" }, { "RATEIO", "S" } }, r, gravado);

    // Opened from a single movement, the view has to find the others of the same settlement.
    const C::Rateio v = C::rateio(db(), 1, C::carrega(db(), 1, b.movimentos.first()));
    ASSERT_EQ(v.linhas.size(), 2);
    EXPECT_EQ(v.linhas[0].centroCusto, QStringLiteral("ADMINISTRATIVO"));
    // The percentage is the history's present 70, while the 66 paid below is still 60 % of 110:
    // what was settled is not worked out again.
    EXPECT_DOUBLE_EQ(v.linhas[0].porcento, 70);
    EXPECT_EQ(v.linhas[0].pago, m(66));
    // 60 % of the fine of 10.
    EXPECT_EQ(v.linhas[0].multa, m(6));
    EXPECT_EQ(v.linhas[1].centroCusto, QStringLiteral("MEDICINA"));
    EXPECT_DOUBLE_EQ(v.linhas[1].porcento, 30);
    EXPECT_EQ(v.linhas[1].pago, m(44));
    // 66 + 44 = 110 paid with the fine; the origin below is the 100 without it.
    EXPECT_EQ(v.pago, m(110));
    EXPECT_EQ(v.origem, m(100));
    // The first movement of the list is the partial payment of 200, whose history has no
    // apportionment, so its view has no lines.
    EXPECT_TRUE(C::rateio(db(), 1, C::carrega(db(), 1, C::lista(db(), 1, {}).first().codigo)).linhas.isEmpty());
}
