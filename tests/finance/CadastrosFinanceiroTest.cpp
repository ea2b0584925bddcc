/*
 * Checks when a cost centre or an account may be deleted, against rows written to a test database.
 * The tests create centres and rows that use them, then ask for the refusal text, where an empty
 * optional means nothing stands in the way. Cost centres are also actually deleted, to show that
 * the deletion throws for a used centre and clears the zero shares of a free one. Every check is
 * made per company.
 */
#include "finance/CadastrosFinanceiro.h"
#include "finance/Historicos.h"

#include "LancamentosTeste.h"
#include "platform/common/Error.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace CF = CadastrosFinanceiro;
namespace F = zktest::financeiro;

class CadastrosFinanceiroTest : public zktest::DbTest { };

// Each use refuses the delete with its own message; the seeded services
// name cost centre 1, which therefore is never free.
TEST_F(CadastrosFinanceiroTest, CentroDeCustoEmUsoNaoEEliminado)
{
    const int servicos = F::centroCusto(db(), 1, QStringLiteral("SERVIÇOS"));
    // The SERVIÇOS case below depends on this number, not on a row inserted here, so the test
    // stops if the first centre gets another one.
    ASSERT_EQ(servicos, 1);
    const int caixa = F::centroCusto(db(), 1, QStringLiteral("CAIXA"));
    const int pagar = F::centroCusto(db(), 1, QStringLiteral("PAGAR"));
    const int rateado = F::centroCusto(db(), 1, QStringLiteral("RATEADO"));
    const int outro = F::centroCusto(db(), 1, QStringLiteral("OUTRO"));
    F::movimento(db(), 1, { { "CODIGO_CENTRO_CUSTO", caixa } });
    F::pagar(db(), 1, { { "CODIGO_CENTRO_CUSTO", pagar } });
    // Built after all five centres exist, because the loop below needs an entry for RATEADO.
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    // Shares are in hundredths of a percent, so 10000 is 100 %. OUTRO keeps a share of 0 and must
    // still count as free.
    for (Historicos::Entrada& e : r)
        e.centesimos = e.centro == rateado ? 10000 : 0;
    Historicos::grava(db(), 1, { { "DESCRICAO", "ALUGUEL" }, { "RATEIO", "S" } }, true, {}, r);

    // Shared by three cases; the CONTAS A PAGAR text says "na tabela" in the singular and is
    // therefore written out whole.
    const QString dependentes
        = QStringLiteral("Este registro não pode ser eliminado pois existem registros dependentes na(s) tabela(s) ");
    const struct {
        int codigo;
        std::optional<QString> recusa;
    } casos[] = {
        { servicos, dependentes + QStringLiteral("SERVIÇOS") },
        { caixa, dependentes + QStringLiteral("MOVIMENTAÇÃO DIÁRIA/DESPESAS") },
        { pagar,
            QStringLiteral(
                "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTAS A PAGAR") },
        { rateado, dependentes + QStringLiteral("RATEIO DOS HISTÓRICOS") },
        { outro, std::nullopt },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CF::recusaEliminacaoCentroCusto(db(), 1, c.codigo), c.recusa) << c.codigo;
        // The deletion must refuse by itself, even when the caller has not asked first. OUTRO is
        // only asked about, not deleted.
        if (c.recusa) {
            EXPECT_THROW(CF::eliminaCentroCusto(db(), 1, c.codigo), zk::Error) << c.codigo;
        }
    }
    // Another company's use does not count.
    EXPECT_EQ(CF::recusaEliminacaoCentroCusto(db(), 2, caixa), std::nullopt);
}

// A cost centre holding only 0 % of an apportionment goes with its rows, so
// the history still adds up over the cost centres that exist.
TEST_F(CadastrosFinanceiroTest, CentroDeCustoLivreSaiComSuasLinhasDeZero)
{
    // Takes number 1, the one the seeded services name, leaving B unused.
    F::centroCusto(db(), 1, QStringLiteral("SERVIÇOS"));
    const int a = F::centroCusto(db(), 1, QStringLiteral("A"));
    const int b = F::centroCusto(db(), 1, QStringLiteral("B"));
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    for (Historicos::Entrada& e : r)
        e.centesimos = e.centro == a ? 10000 : 0;
    const int h = Historicos::grava(db(), 1, { { "DESCRICAO", "LUZ" }, { "RATEIO", "S" } }, true, {}, r);

    CF::eliminaCentroCusto(db(), 1, b);

    EXPECT_EQ(
        F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM CENTRO_CUSTOS WHERE CODIGO = :C"), { { "C", b } }),
        0);
    // Two entries remain of three: A with 10000 and SERVIÇOS with 0.
    const Historicos::Rateio depois = Historicos::monta(db(), 1, h);
    ASSERT_EQ(depois.size(), 2);
    for (const Historicos::Entrada& e : depois)
        EXPECT_FALSE(e.descricao.isEmpty());
    EXPECT_EQ(Historicos::total(depois), 10000);
}

TEST_F(CadastrosFinanceiroTest, ContaLancadaNoPagarRecusada)
{
    // The account is in CONTA for payables but in CODIGO_CONTA for the cash book, so each number
    // tests one source alone.
    F::pagar(db(), 1, { { "CONTA", 7 } });
    F::movimento(db(), 1, { { "CODIGO_CONTA", 8 } });
    // This text is plural and has no count even for a single payable, while the cash book's states
    // the number.
    EXPECT_EQ(CF::recusaEliminacaoConta(db(), 1, 7),
        QStringLiteral(
            "Esta Conta não pode ser eliminada,\npois existem lançamentos referentes a ela no Contas a Pagar."));
    // The cash book keeps an account too; another company's rows do not.
    EXPECT_EQ(CF::recusaEliminacaoConta(db(), 1, 8),
        QStringLiteral("Esta Conta não pode ser eliminada,\npois existe 1 lançamento referente a ela na Movimentação "
                       "Diária."));
    EXPECT_EQ(CF::recusaEliminacaoConta(db(), 2, 7), std::nullopt);
    EXPECT_EQ(CF::recusaEliminacaoConta(db(), 2, 8), std::nullopt);
}
