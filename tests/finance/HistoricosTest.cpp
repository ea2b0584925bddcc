/*
 * Checks the histories and their apportionment over cost centres: the sum of 100 %, the list built
 * in memory, the refusals of altering and deleting, and the conflict with another desk. A list
 * comes from monta, gets its percentages in hundredths and goes to grava, which for an existing
 * history also takes the values and the list as they were loaded. The fixture creates three cost
 * centres in company 1 before each test, and the expected positions and row counts rest on them.
 */
#include "finance/Historicos.h"

#include "LancamentosTeste.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace H = Historicos;
namespace F = zktest::financeiro;

namespace {

// Counts the rows of every history and company, so the numbers expected are those of the whole
// table.
int linhasRateio(zk::data::Connection& c)
{
    return F::contaLinhas(c, QStringLiteral("SELECT COUNT(*) FROM HISTORICOS_RATEIO"));
}

} // namespace

// Each test starts with the three cost centres and no history; the codes are kept to compare with
// the list.
class HistoricosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base comes first: the inserts below already use db().
        DbTest::SetUp();
        // Descriptions out of code order: the list follows the description.
        c = F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
        a = F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
        b = F::centroCusto(db(), 1, QStringLiteral("BANCO DE SANGUE"));
    }
    // The list of a new history with the percentages given in list order.
    H::Rateio rateio(std::initializer_list<double> porcentos)
    {
        // Id 0 stands for a history not saved yet: every cost centre of the company comes at 0 %.
        H::Rateio r = H::monta(db(), 1, 0);
        // Callers give one percentage for each cost centre, three here, because the iterator
        // advances with the list and not with its own end.
        auto p = porcentos.begin();
        for (H::Entrada& e : r)
            e.centesimos = H::emCentesimos(*p++);
        return r;
    }
    // The letters follow the list's order, not the order of creation: c is created first and comes
    // last.
    int a = 0, b = 0, c = 0;
};

// Compared in hundredths: a floating-point running sum of 67.89, 28.35 and
// 3.76 misses 100 and was refused.
TEST_F(HistoricosTest, SomaDoRateioEmCentesimos)
{
    // In hundredths, 3333 + 3333 + 3334 = 10000 is accepted and 3333 * 3 = 9999 refused; 6789 +
    // 2835 + 376 is exactly 10000, and 5000 + 5000 + 1 = 10001 is one too many. The sum has to
    // match exactly, with no tolerance either way.
    const struct {
        std::initializer_list<double> porcentos;
        bool aceito;
    } casos[] = {
        { { 33.33, 33.33, 33.34 }, true },
        { { 33.33, 33.33, 33.33 }, false },
        { { 67.89, 28.35, 3.76 }, true },
        { { 100.0, 0.0, 0.0 }, true },
        { { 50.0, 50.0, 0.01 }, false },
    };
    // Numbers the rows from 1, to give each history its own description and to name the row that
    // fails.
    int n = 0;
    for (const auto& caso : casos) {
        const QString descricao = QStringLiteral("HISTORICO %1").arg(++n);
        const H::Rateio r = rateio(caso.porcentos);
        if (!caso.aceito) {
            EXPECT_THROW(
                H::grava(db(), 1, { { "DESCRICAO", descricao }, { "RATEIO", "S" } }, true, {}, r), zk::ValidationError)
                << n;
            continue;
        }
        const int id = H::grava(db(), 1, { { "DESCRICAO", descricao }, { "RATEIO", "S" } }, true, {}, r);
        // Read back as stored, it still adds up and is saved again unchanged.
        zk::data::LoadedList gravado;
        // monta also fills gravado with the list as loaded; the save below hands it back, so that
        // grava can tell whether the stored rows are still the ones read.
        const H::Rateio lido = H::monta(db(), 1, id, &gravado);
        EXPECT_EQ(lido, r) << n;
        EXPECT_NO_THROW(H::grava(db(), 1, { { "ID_HISTORICO", id }, { "DESCRICAO", descricao }, { "RATEIO", "S" } },
            false, { { "DESCRICAO", descricao }, { "RATEIO", "S" } }, lido, gravado))
            << n;
    }
    // Three of the five rows of the table are accepted; saving them a second time altered them and
    // created none.
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM HISTORICOS")), 3);
    // Refused saves wrote nothing: three rows for each saved history only.
    EXPECT_EQ(linhasRateio(db()), 9);
}

// The list comes in the cost centres' description order, a cost centre
// created after the save at 0 %; building it never writes.
TEST_F(HistoricosTest, ListaMontadaEmMemoriaComCentroNovoAZero)
{
    H::Rateio novo = H::monta(db(), 1, 0);
    ASSERT_EQ(novo.size(), 3);
    EXPECT_EQ(novo[0].centro, a);
    EXPECT_EQ(novo[1].centro, b);
    EXPECT_EQ(novo[2].centro, c);
    EXPECT_EQ(linhasRateio(db()), 0);

    const H::Rateio r = rateio({ 50, 30, 20 });
    const int id = H::grava(db(), 1, { { "DESCRICAO", "ALUGUEL" }, { "RATEIO", "S" } }, true, {}, r);
    // Created after the save, so the history has no stored row for it; by description it comes
    // after COMERCIAL, in the fourth place.
    const int d = F::centroCusto(db(), 1, QStringLiteral("DIRETORIA"));

    const H::Rateio lido = H::monta(db(), 1, id);
    ASSERT_EQ(lido.size(), 4);
    EXPECT_EQ(lido[3], (H::Entrada { d, QStringLiteral("DIRETORIA"), 0 }));
    // 5000 + 3000 + 2000: the new cost centre at 0 does not disturb a sum that was already whole.
    EXPECT_EQ(H::total(lido), 10000);
    // Still the three rows of the save: the fourth entry exists only in the list.
    EXPECT_EQ(linhasRateio(db()), 3);
    // Another history's list is its own.
    EXPECT_EQ(H::total(H::monta(db(), 1, 0)), 0);
}

// A history saved with "Não" keeps the apportionment it had stored.
TEST_F(HistoricosTest, HistoricoSemRateioNaoTocaNasLinhas)
{
    const int id = H::grava(db(), 1, { { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } }, true, {}, rateio({ 40, 60, 0 }));
    // The list handed over is all zeros, which would fail the sum if it were checked and wipe out
    // the 40/60 if it were written. With "N" neither happens, and the stored total stays at 10000.
    H::grava(db(), 1, { { "ID_HISTORICO", id }, { "DESCRICAO", "AGUA" }, { "RATEIO", "N" } }, false,
        { { "DESCRICAO", "AGUA" }, { "RATEIO", "S" } }, H::monta(db(), 1, 0));
    EXPECT_EQ(H::total(H::monta(db(), 1, id)), 10000);
}

TEST_F(HistoricosTest, AlteracaoDeOutraMesaRecusada)
{
    const int id = H::grava(db(), 1, { { "DESCRICAO", "AGUA" }, { "RATEIO", "N" } }, true, {}, {});
    // Plays the other desk: the row changes between the loading and the save. The same connection
    // will do, since the save compares the row with the values given as loaded.
    zk::data::Sql::exec(
        db(), QStringLiteral("UPDATE HISTORICOS SET DESCRICAO = 'ESGOTO' WHERE ID_HISTORICO = :H"), { { "H", id } });
    // The loaded values still say AGUA while the row says ESGOTO, so the save must stop instead of
    // writing over it.
    EXPECT_THROW(H::grava(db(), 1, { { "ID_HISTORICO", id }, { "DESCRICAO", "AGUA 2" }, { "RATEIO", "N" } }, false,
                     { { "DESCRICAO", "AGUA" }, { "RATEIO", "N" } }, {}),
        zk::ConflictError);
}

// The seeded service PCMSO makes "PCMSO-PCMSO" a service history: altered,
// deleted or taken as a description, it is refused; a cut text is not one.
TEST_F(HistoricosTest, HistoricoDeServicoProtegido)
{
    const QString servico = QStringLiteral("PCMSO-PCMSO");
    // Inserted directly, because grava refuses this very description, as checked below.
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO HISTORICOS (ID_EMPRESA, ID_HISTORICO, DESCRICAO, RATEIO) VALUES (1, 90, :D, 'N')"),
        { { "D", servico } });
    EXPECT_EQ(H::recusaAlteracao(db(), 1, servico),
        QStringLiteral("Este histórico não pode ser alterado. \nEle identifica os serviços efetuados gerados no Contas "
                       "a Receber."));
    EXPECT_EQ(H::recusaEliminacao(db(), 1, 90, servico),
        QStringLiteral("Este histórico não pode ser eliminado. \nEle identifica os serviços efetuados gerados no "
                       "Contas a Receber."));
    try {
        // A new history may not take the description either, and this refusal has its own message.
        H::grava(db(), 1, { { "DESCRICAO", servico }, { "RATEIO", "N" } }, true, {}, {});
        ADD_FAILURE() << "a service history's description was accepted";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(),
            QStringLiteral(
                "A descrição deste histórico é inválida. \nO sistema usa esta descrição para lançar serviços "
                "no Contas a Receber."));
    }
    // One letter short, the text no longer matches: the description is compared whole, not by its
    // beginning.
    EXPECT_EQ(H::recusaAlteracao(db(), 1, QStringLiteral("PCMSO-PCMS")), std::nullopt);
    // The same text in company 2 is free: the protection goes by company.
    EXPECT_EQ(H::recusaAlteracao(db(), 2, servico), std::nullopt);
}

TEST_F(HistoricosTest, HistoricoLancadoNaoEEliminado)
{
    // No history 5, 6 or 7 is ever inserted: the refusal depends on the payable or the receivable
    // that names the code.
    F::pagar(db(), 1, { { "ID_HISTORICO", 5 } });
    zk::data::Sql::exec(db(),
        QStringLiteral("INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, CODIGO, "
                       "ID_HISTORICO) VALUES (1, 1, 1, 'PCMSO', 1, 6)"));
    EXPECT_EQ(H::recusaEliminacao(db(), 1, 5, QStringLiteral("X")),
        QStringLiteral("Este historico não pode ser eliminado, pois existem lançamentos dele no Contas a Pagar"));
    EXPECT_EQ(H::recusaEliminacao(db(), 1, 6, QStringLiteral("X")),
        QStringLiteral("Este histórico não pode ser eliminado, pois existem lançamentos fazendo referência a ele no "
                       "Contas a Receber"));
    // Nothing names 7, and "X" is no service description, so neither reason to refuse applies.
    EXPECT_EQ(H::recusaEliminacao(db(), 1, 7, QStringLiteral("X")), std::nullopt);
}

TEST_F(HistoricosTest, ChecagensDaGravacaoEmOrdem)
{
    // Each row has one fault, and the field in the exception tells which check stopped it. An
    // apportionment flag other than "S" or "N", even empty, is refused; the empty list is not a
    // fault, as the last check shows.
    const struct {
        const char* descricao;
        const char* rateio;
        const char* campo;
    } casos[] = {
        { "", "S", "DESCRICAO" },
        { "LUZ", "", "RATEIO" },
        { "LUZ", "X", "RATEIO" },
    };
    for (const auto& c : casos) {
        try {
            H::valida(db(), 1, QString::fromUtf8(c.descricao), QString::fromUtf8(c.rateio), {});
            ADD_FAILURE() << c.campo;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QString::fromUtf8(c.campo));
        }
    }
    // A company without cost centres saves "Sim" without a list.
    EXPECT_NO_THROW(H::valida(db(), 1, QStringLiteral("LUZ"), QStringLiteral("S"), {}));
}
