// The contract tools: the clone (what it copies, the receivables it
// regenerates for the target, one transaction that leaves nothing after a
// failure and never writes into a contract another desk made) and the price
// readjustment (rounding, the selected company's contract, refusals).
#include "contracts/ClonagemContratos.h"
#include "contracts/Contratos.h"
#include "contracts/ReajusteContratos.h"
#include "contracts/ServicosContrato.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include "../pcmso/EscopoFixture.h"
#include "ContratoFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace S = ServicosContrato;
namespace K = ClonagemContratos;
namespace R = ReajusteContratos;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Builds contracts and services with the modules that normally save them, runs a clone or a price
// readjustment on them, and reads the resulting rows back as text. The fixture's contrato() must
// come before servico(), which loads the contract it adds to; parcelado() and itens() prepare the
// input of that save. This date is handed to the saves and to the clone in place of the clock, so
// the due dates they derive can be written as literals.
const QDate hoje(2026, 6, 15);

using zktest::contratos::dia;

// Because the services are saved through S::grava, a source contract already has receivables
// before it is cloned; the clone test counts 5 of them on the source.
class FerramentasTest : public zktest::DbTest {
protected:
    // Returns the new contract's id. extra adds to what novo() fills by itself: the period and the
    // due day expected by the clone test are not passed in by it.
    int contrato(int empresa, int cliente, const QVariantMap& extra = {})
    {
        return zktest::contratos::novo(db(), empresa, cliente, extra);
    }
    // The standard services are ensured on each call, so tests may add several services in any
    // order. The contract is loaded again every time, so that a save starts from the state the
    // previous one left.
    void servico(int empresa, int k, const QVariantMap& v, const S::Itens& itens = {})
    {
        S::garanteServicosPadrao(db(), empresa);
        S::grava(db(), S::contrato(db(), empresa, k), v, itens, true, {}, hoje, false);
    }
    // A null value becomes an empty string, so a query that yields NULL fails its comparison
    // instead of passing unnoticed.
    QString texto(const QString& sql, const QVariantMap& p) { return value(db(), sql, p).toString(); }
};

// The down payment flag follows from entrada, and its date is filled in either way. With a total
// of 1000, 3 instalments and 100 down, the remaining 900 gives three of 300, due from 10 February
// on the tenth of each month.
QVariantMap parcelado(const char* codigo, double total, int parcelas, double entrada = 0)
{
    return { { "CODIGO_SERVICO", codigo }, { "VLR_TOTAL", total }, { "AVISTA", "N" },
        { "ENTRADA", entrada > 0 ? "S" : "N" }, { "VLR_ENTRADA", entrada }, { "DATA_DA_ENTRADA", dia(2026, 1, 5) },
        { "QTD_PARC", parcelas }, { "DATA_PRIMEIRA_PARCELA", dia(2026, 2, 10) }, { "DETALHAMENTO", "TEXTO" } };
}

// The code doubles as the description, since the tests compare only codes and prices.
S::Itens itens(std::initializer_list<std::pair<const char*, double>> l)
{
    S::Itens r;
    for (const auto& [c, v] : l)
        r << S::Item { QString::fromLatin1(c), QString::fromLatin1(c), Moeda::fromDouble(v) };
    return r;
}

} // namespace

TEST_F(FerramentasTest, ClonaPeriodoRegrasServicosItensEReceberSemOsPrecosESocial)
{
    const int origem = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int destino = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA SÃO JOSÉ" } });
    // The three ESOCIAL prices are non-zero so that their absence from the clone means something.
    // The other values must all reappear in the target's row.
    const int k = contrato(1, origem,
        { { "QTD_EXAMES", 7 }, { "CALCULO_POR_QTD_FUNC_MES", "S" }, { "QTD_MINIMA_CONSIDERAR", 5 },
            { "VLR_COBRAR_LIMITE_QTD_MIN", 12.5 }, { "ESOCIAL_VLR_GERAR_XML", 3 }, { "ESOCIAL_VLR_ENVIAR_XML", 4 },
            { "ESOCIAL_VLR_ENVIAR_2221", 5 } });
    servico(1, k, parcelado("HOM", 1000, 3, 100));
    servico(1, k, { { "CODIGO_SERVICO", "AVA" }, { "VLR_TOTAL", 50 }, { "AVISTA", "S" } });
    // A service with no amount must be cloned and yet produce no receivable.
    servico(1, k, { { "CODIGO_SERVICO", "ATE" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } });
    servico(1, k, { { "CODIGO_SERVICO", "PCMSO" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
        itens({ { "ADM", 55 }, { "PER", 40 } }));

    // An empty text accepts the target. The source is refused as a target because it already has a
    // contract in this company.
    EXPECT_EQ(K::recusaDestino(db(), 1, destino), "");
    EXPECT_EQ(K::recusaDestino(db(), 1, origem), K::kDestinoComContrato);
    // The accents of the target's name are dropped in the question, while the receivable's note
    // further down keeps them.
    EXPECT_EQ(K::pergunta("ALFA", "BETA SÃO JOSÉ"),
        "Confirma a clonagem do contrato do cliente origem:\nALFA\npara o cliente destino:\nBETA SAO JOSE ?");
    QStringList passos;
    // The first callback collects the progress steps. The second is left empty, and the clone must
    // work without it.
    const int novo = K::clona(db(), 1, k, destino, hoje, { [&](const QString& p) { passos << p; }, {} });
    EXPECT_EQ(passos.size(), 3);
    // Stops the test here, because with the source's id the queries below would read the source
    // and could look right.
    ASSERT_NE(novo, k);

    const QVariantMap n { { "K", novo } };
    // In SQL, joining text with a NULL gives NULL, so one missing column empties the whole string
    // and fails the check. The total of 1050.00 is HOM 1000 plus AVA 50; the PCMSO item prices, 55
    // and 40, do not enter it.
    EXPECT_EQ(texto("SELECT CODIGO_CLIENTE || ' ' || CAST(DATA_INICIO AS DATE) || ' ' || CAST(DATA_FIM AS DATE) || ' ' "
                    "|| DIA_VENCIMENTO || ' ' || QTD_EXAMES || ' ' || CALCULO_POR_QTD_FUNC_MES || ' ' || "
                    "QTD_MINIMA_CONSIDERAR || ' ' || VLR_COBRAR_LIMITE_QTD_MIN || ' ' || VLR_TOTAL || ' ' || ATIVO "
                    "FROM CONTRATO WHERE ID_CONTRATO = :K",
                  n),
        QStringLiteral("%1 2026-01-01 2026-12-31 10 7 S 5 12.50 1050.00 S").arg(destino));
    // COALESCE reaches -1 only if the three prices are NULL. A price copied, or stored as 0, would
    // be returned instead.
    EXPECT_EQ(texto("SELECT COALESCE(ESOCIAL_VLR_GERAR_XML, ESOCIAL_VLR_ENVIAR_XML, ESOCIAL_VLR_ENVIAR_2221, -1) "
                    "FROM CONTRATO WHERE ID_CONTRATO = :K",
                  n)
                  .toDouble(),
        -1);
    // LIST joins rows in the order it receives them, so the sorting is done in the inner query.
    EXPECT_EQ(texto("SELECT LIST(CODIGO_SERVICO, ' ') FROM (SELECT CODIGO_SERVICO FROM CONTRATO_SERVICOS "
                    "WHERE CODIGO_CONTRATO = :K ORDER BY 1)",
                  n),
        "ATE AVA HOM PCMSO");
    EXPECT_EQ(texto("SELECT LIST(ID_SERVICO || CODIGO || '=' || VALOR, ' ') FROM (SELECT * FROM CONTRATOS_SERV_ITENS "
                    "WHERE ID_CONTRATO = :K ORDER BY CODIGO)",
                  n),
        "PCMSOADM=55.00 PCMSOPER=40.00");
    // HOM: three instalments and the down payment; AVA: cash due today; ATE: none.
    EXPECT_EQ(texto("SELECT LIST(CODIGO_SERVICO || ' ' || CAST(DATA_VENCIMENTO AS DATE) || ' ' || VALOR || ' ' || "
                    "COALESCE(NUMERO_PARCELA, '-') || ' ' || ID_CLIENTE, ' | ') FROM (SELECT * FROM RECEBER WHERE "
                    "CODIGO_CONTRATO = :K ORDER BY CODIGO_SERVICO, DATA_VENCIMENTO)",
                  n),
        QStringLiteral("AVA 2026-06-15 50.00 - %1 | HOM 2026-01-05 100.00 - %1 | HOM 2026-02-10 300.00 1 %1 | "
                       "HOM 2026-03-10 300.00 2 %1 | HOM 2026-04-10 300.00 3 %1")
            .arg(destino));
    // The instalment is stored as 1 but written as 01 in the note, which must carry the target's
    // name and not the source's.
    EXPECT_EQ(texto("SELECT OBS FROM RECEBER WHERE CODIGO_CONTRATO = :K AND NUMERO_PARCELA = 1", n),
        QStringLiteral("Parcela n. 01 Cliente: BETA SÃO JOSÉ"));
    // The source stays as it was.
    EXPECT_EQ(value(db(), "SELECT COUNT(*) FROM RECEBER WHERE CODIGO_CONTRATO = :K", { { "K", k } }).toInt(), 5);
}

TEST_F(FerramentasTest, ClonagemQueFalhaNaoDeixaNadaENaoEscreveNoContratoDeOutraMesa)
{
    const int origem = zktest::makeClient(db());
    const int k = contrato(1, origem);
    servico(1, k, parcelado("HOM", 300, 3));
    // The item matters: the failure is provoked on the insert into the items table, and a contract
    // without items would not reach it.
    servico(1, k, { { "CODIGO_SERVICO", "PCMSO" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } }, itens({ { "ADM", 5 } }));
    // Gives the client's contracts, receivables and services as one text, such as "1 2 1".
    // RDB$DATABASE is Firebird's one-row table, used here to select plain expressions.
    const auto doDestino = [&](int destino) {
        return value(db(),
            "SELECT (SELECT COUNT(*) FROM CONTRATO WHERE CODIGO_CLIENTE = :C) || ' ' || (SELECT COUNT(*) FROM RECEBER "
            "WHERE ID_CLIENTE = :C) || ' ' || (SELECT COUNT(*) FROM CONTRATO_SERVICOS S JOIN CONTRATO K ON "
            "K.ID_CONTRATO = S.CODIGO_CONTRATO WHERE K.CODIGO_CLIENTE = :C) FROM RDB$DATABASE",
            { { "C", destino } })
            .toString();
    };

    // A failure at the last step (the items): the target has nothing.
    const int a = zktest::makeClient(db());
    // Makes every insert into the items table fail. The items come last, so the contract, services
    // and receivables were already written, and "0 0 0" can only result from a rollback.
    zktest::escopo::falhaEm(db(), "CONTRATOS_SERV_ITENS", "INSERT");
    EXPECT_THROW(K::clona(db(), 1, k, a, hoje), zk::Error);
    // Removed before the next case, so that a refusal there cannot come from this trigger.
    exec(db(), "DROP TRIGGER ZK_TESTE_FALHA");
    EXPECT_EQ(doDestino(a), "0 0 0");

    // The target got a contract from another desk after the dialog's check:
    // refused, and that contract keeps its own services and receivables.
    const int b = zktest::makeClient(db());
    // A service of 200 in two instalments gives this contract 2 receivables and 1 service. Any
    // other count after the refusal would be something the clone wrote or removed.
    const int deles = contrato(1, b);
    servico(1, deles, parcelado("ATE", 200, 2));
    try {
        // recusaDestino() is deliberately not called first: clona() has to check the target by
        // itself, because the earlier answer may have aged.
        K::clona(db(), 1, k, b, hoje);
        ADD_FAILURE() << "cloned into another desk's contract";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), K::kDestinoComContrato);
    }
    EXPECT_EQ(doDestino(b), "1 2 1");
    // The other desk's contract was saved without items, so a single row here would be the
    // source's PCMSO item.
    EXPECT_EQ(
        value(db(), "SELECT COUNT(*) FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K", { { "K", deles } }).toInt(), 0);
}

TEST(ReajusteValores, ArredondaNoCentavoAfastandoDoZero)
{
    // Worked values: 99.99 plus 3% is 102.9897 and becomes 102.99; 10 plus 2.125% is 10.2125 and
    // becomes 10.21; 0.01 plus 50% is 0.015, an exact half cent, and becomes 0.02. Zero stays
    // zero.
    const struct {
        double valor, percentual, esperado;
    } casos[] = { { 99.99, 3, 102.99 }, { 100, 10, 110 }, { 0, 3, 0 }, { 33.33, 1.5, 33.83 }, { 10, 2.125, 10.21 },
        { 0.01, 50, 0.02 } };
    for (const auto& c : casos)
        EXPECT_EQ(R::reajustado(Moeda::fromDouble(c.valor), c.percentual), Moeda::fromDouble(c.esperado))
            << c.valor << " + " << c.percentual << "%";
}

TEST_F(FerramentasTest, ReajusteNoContratoDaEmpresaSelecionadaComAsRecusas)
{
    const int a = zktest::makeClient(db());
    const int b = zktest::makeClient(db());
    const int semContrato = zktest::makeClient(db());
    // b's contract in company 2 comes first; company 1's is the one to raise.
    const int b2 = contrato(2, b);
    servico(2, b2, { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } },
        itens({ { "H01", 100 } }));
    const int ka = contrato(1, a);
    const int kb = contrato(1, b);
    // Saves under company 1 whichever contract is passed, so it must not be used for b2, which
    // belongs to company 2.
    const auto complemento = [&](int k, const S::Itens& l) {
        servico(1, k, { { "CODIGO_SERVICO", "COMPLEMENT" }, { "VLR_TOTAL", 0 }, { "AVISTA", "S" } }, l);
    };
    // Covers a price that needs rounding, a zero price and a whole one.
    complemento(ka, itens({ { "H01", 99.99 }, { "G01", 0 }, { "A01", 100 } }));
    complemento(kb, itens({ { "H01", 10 } }));
    // Reads by contract id alone, without the company, so it also serves to show that company 2's
    // contract is unchanged.
    const auto precos = [&](int k) {
        return value(db(),
            "SELECT LIST(CODIGO || '=' || VALOR, ' ') FROM (SELECT * FROM CONTRATOS_SERV_ITENS WHERE ID_CONTRATO = :K "
            "ORDER BY CODIGO)",
            { { "K", k } })
            .toString();
    };

    EXPECT_EQ(R::recusaPercentual({}, 3), "Você não selecionou nenhum Cliente");
    // Zero and negative percentages are both refused, so the tool cannot lower prices.
    for (double p : { 0.0, -1.0 })
        EXPECT_EQ(R::recusaPercentual({ a }, p), "Favor entrar com o valor do reajuste (%)") << p;
    EXPECT_EQ(R::recusaValores({ a }, {}), "Você não selecionou nenhum Exame");
    // The writing function repeats the check and throws, so a caller that skipped
    // recusaPercentual() changes nothing.
    EXPECT_THROW(R::aplicaPercentual(db(), 1, { a }, 0), zk::ValidationError);

    // The result agrees with the prices that change: A01 and H01 of the first client and H01 of
    // the second. G01 is zero and stays so, and the client without a contract is passed over
    // without an error.
    EXPECT_EQ(R::aplicaPercentual(db(), 1, { a, b, semContrato }, 3), 3);
    EXPECT_EQ(precos(ka), "A01=103.00 G01=0.00 H01=102.99");
    EXPECT_EQ(precos(kb), "H01=10.30");
    EXPECT_EQ(precos(b2), "H01=100.00"); // the other company's contract untouched

    // Typed prices: refused whole when one is missing; written only where the item exists.
    EXPECT_THROW(R::aplicaValores(db(), 1, { a, b }, { { "H01", Moeda::fromDouble(50) }, { "A01", std::nullopt } }),
        zk::ValidationError);
    // H01 had been given a valid price of 50, yet it keeps 102.99: one missing price holds back
    // the whole set.
    EXPECT_EQ(precos(ka), "A01=103.00 G01=0.00 H01=102.99");
    // The second client's contract has neither A01 nor G01, and the tool must not create them. A
    // typed price does replace the zero of G01, which a percentage could not raise.
    EXPECT_EQ(
        R::aplicaValores(db(), 1, { a, b }, { { "A01", Moeda::fromDouble(80) }, { "G01", Moeda::fromDouble(7) } }), 2);
    EXPECT_EQ(precos(ka), "A01=80.00 G01=7.00 H01=102.99");
    EXPECT_EQ(precos(kb), "H01=10.30");
}
