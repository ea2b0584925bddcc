/*
 * Checks the printed reports of the payables by comparing their text dump. The fixture saves four
 * payables through Pagar::grava; each test lists them in the order that the layout asks for and
 * hands the lines to relatorio. The whole list is compared with reference files, one for each
 * layout, and the filtered one by the pieces of text that must or must not be there. The date of
 * issue is fixed, since it goes into the report.
 */
#include "finance/ImpressaoPagar.h"

#include "LancamentosTeste.h"
#include "finance/Historicos.h"
#include "support/Referencia.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace I = ImpressaoPagar;

// The payables are crossed on purpose: each account has one supplier and one history, but both
// cost centres.
class ImpressaoPagarTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        auto& c = db();
        const int aluguel = F::conta(c, 1, QStringLiteral("ALUGUEL"));
        const int energia = F::conta(c, 1, QStringLiteral("ENERGIA"));
        const int sol = F::fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
        const int luz = F::fornecedor(c, 1, QStringLiteral("COMPANHIA DE LUZ"));
        const int adm = F::centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
        const int med = F::centroCusto(c, 1, QStringLiteral("MEDICINA"));
        const int hAluguel
            = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
        const int hLuz = Historicos::grava(c, 1, { { "DESCRICAO", "CONTA DE LUZ" }, { "RATEIO", "N" } }, true, {}, {});
        // By account the sums are 3000.00 and 618.55; by cost centre, 1798.10 for ADMINISTRATIVO
        // and 1820.45 for MEDICINA; 3618.55 in all. Changing a row here changes every reference
        // file.
        const struct {
            int conta, fornecedor, centro, historico;
            QDate vencimento;
            double valor;
        } titulos[] = {
            { aluguel, sol, adm, hAluguel, QDate(2027, 4, 10), 1500 },
            { energia, luz, med, hLuz, QDate(2027, 4, 5), 320.45 },
            { energia, luz, adm, hLuz, QDate(2027, 5, 5), 298.1 },
            { aluguel, sol, med, hAluguel, QDate(2027, 5, 10), 1500 },
        };
        for (const auto& x : titulos) {
            Pagar::Titulo t;
            t.conta = x.conta;
            t.fornecedor = x.fornecedor;
            t.centroCusto = x.centro;
            t.historico = x.historico;
            t.vencimento = x.vencimento;
            t.valor = Moeda::fromDouble(x.valor);
            Pagar::grava(c, 1, t, 0, {});
        }
    }
    // Fixed, so that the dump is the same on every run.
    const QDateTime agora { QDate(2027, 4, 1), QTime(14, 30, 5) };
};

// The five layouts over the whole list, each in its own order, with its
// groups, counts and sums.
TEST_F(ImpressaoPagarTest, CincoLayouts)
{
    // In the order of I::layouts(), as n walks both together. A layout added there needs its name
    // here, or the index would run past the array before the count below is checked.
    const char* nomes[] = { "Analitico", "Fornecedor", "Conta", "CentroCusto", "Historico" };
    int n = 0;
    for (const I::Descricao& d : I::layouts()) {
        // The order comes from the layout, so that the lines of one group arrive together.
        const auto linhas = Pagar::lista(db(), 1, {}, d.ordem);
        const auto r = I::relatorio(linhas, d.layout, QStringLiteral("   SEM FILTRO"), agora);
        zktest::confereReferencia(
            QStringLiteral("tests/finance/golden"), QStringLiteral("Pagar%1").arg(QLatin1String(nomes[n++])), r.dump());
    }
    EXPECT_EQ(n, 5);
}

// After a filter only the filtered payables print, with the filter's line.
TEST_F(ImpressaoPagarTest, AgrupadoPorContaFiltrado)
{
    Pagar::Criterios cr;
    // From 1 May on, the payables due on the 5th and the 10th remain, two of the four.
    cr.inicio = QDate(2027, 5, 1);
    Pagar::resolve(db(), 1, cr);
    const auto linhas = Pagar::lista(db(), 1, cr, I::descricao(I::Layout::Conta).ordem);
    ASSERT_EQ(linhas.size(), 2);
    const QString dump = I::relatorio(linhas, I::Layout::Conta, cr.descricao(), agora).dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("Filtro:    A Partir de : 01/05/2027"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("Total de Registros: 2"))) << dump.toStdString();
    // The April bill of the same power account: its amount would show if the filter had not
    // reached the report.
    EXPECT_FALSE(dump.contains(QStringLiteral("320,45")));
}
