/*
 * Checks the supplier register's rules: which tax documents pass, what a save demands, and how the
 * uses of one supplier code move to another. The first three tests need no database, as the rules
 * they call take plain values. The fixture's tests seed rows through the helpers of
 * LancamentosTeste.h, call substitui and then look at the result both through usos and by counting
 * rows directly. The last one also needs a second connection, to hold a row while the substitution
 * runs.
 */
#include "finance/Fornecedores.h"

#include "LancamentosTeste.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Fo = Fornecedores;
namespace F = zktest::financeiro;

TEST(Fornecedores, DocumentoConferido)
{
    // An empty document passes here; only the save refuses it. Punctuation and lower-case letters
    // do not matter, and fourteen nines pass although their check digits would be 62. The length
    // picks the message: 11 characters or fewer are judged as a CPF ("1234"), 12 or more as a CNPJ
    // ("112223330001").
    const struct {
        const char* documento;
        std::optional<QString> recusa;
    } casos[] = {
        { "", std::nullopt },
        { "529.982.247-25", std::nullopt },
        { "11222333000181", std::nullopt },
        { "12.abc.345/01de-35", std::nullopt },
        { "99999999999999", std::nullopt },
        { "52998224724", QStringLiteral("CPF inválido") },
        { "11222333000182", QStringLiteral("CNPJ inválido") },
        { "112223330001", QStringLiteral("CNPJ inválido") },
        { "1234", QStringLiteral("CPF inválido") },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Fo::recusaDocumento(QString::fromUtf8(c.documento)), c.recusa) << c.documento;
}

// The save checks the document too: leaving the field is not the only way out.
TEST(Fornecedores, GravacaoConfereODocumento)
{
    // Each row has one fault only, so the field and the message can come from no other check. The
    // empty document, accepted by recusaDocumento, is refused here with a message of its own.
    const struct {
        const char* razao;
        const char* documento;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        { "", "11222333000181", "RAZAO_SOCIAL", "Favor informar a Razão Social" },
        { "ACME", "", "CNPJ_CPF", "Favor informar o CNPJ" },
        { "ACME", "52998224724", "CNPJ_CPF", "CPF inválido" },
        { "ACME", "1122233300018", "CNPJ_CPF", "CNPJ inválido" },
    };
    for (const auto& c : casos) {
        try {
            Fo::valida(QString::fromUtf8(c.razao), QString::fromUtf8(c.documento));
            // Reached only when valida lets the row through; without it a check that stopped
            // throwing would go unnoticed.
            ADD_FAILURE() << c.mensagem;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QString::fromUtf8(c.campo));
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // The CNPJ with letters again, now in upper case and without punctuation.
    EXPECT_NO_THROW(Fo::valida(QStringLiteral("ACME"), QStringLiteral("12ABC34501DE35")));
}

TEST(Fornecedores, SubstituicaoRecusadaEPergunta)
{
    // Destination 0 means that no code was given; std::nullopt is the answer that lets the
    // substitution go on.
    EXPECT_EQ(Fo::recusaSubstituicao(3, 0), QStringLiteral("Favor informar o código de destino."));
    EXPECT_EQ(Fo::recusaSubstituicao(3, 3), QStringLiteral("O código de origem e destino sâo iguais"));
    EXPECT_EQ(Fo::recusaSubstituicao(3, 4), std::nullopt);
    EXPECT_EQ(Fo::perguntaSubstituicao(3, QStringLiteral("AÇÃO LTDA"), 4, QStringLiteral("JOSÉ")),
        QStringLiteral("Tem certeza que deseja efetuar a substituição abaixo?\n\n3-AÇÃO LTDA\nPor: 4-JOSÉ\n\n"));
}

class FornecedoresDb : public zktest::DbTest { };

// The company's payables and movements and the vaccine stock of another
// company move to the destination, the origin then free to delete there;
// the other company's payable keeps its supplier.
TEST_F(FornecedoresDb, SubstituicaoMoveTodosOsUsos)
{
    // All three belong to company 1. The third is the control: its payable must still be there,
    // untouched, after the substitution.
    const int origem = F::fornecedor(db(), 1, QStringLiteral("DUPLICADO"));
    const int destino = F::fornecedor(db(), 1, QStringLiteral("CERTO"));
    const int outro = F::fornecedor(db(), 1, QStringLiteral("OUTRO"));
    F::pagar(db(), 1, { { "CODIGO_FORNECEDOR", origem } });
    // Company 2 uses the same supplier code, so a substitution that forgot the company in its
    // condition would move this row too.
    F::pagar(db(), 2, { { "CODIGO_FORNECEDOR", origem } });
    F::pagar(db(), 1, { { "CODIGO_FORNECEDOR", outro } });
    F::movimento(db(), 1, { { "CODIGO_FORNECEDOR", origem } });
    // The only stock row is in company 2, yet usos of company 1 must report it: the vaccine stock
    // is looked up by supplier alone, unlike the payables.
    F::estoqueVacina(db(), 2, origem);

    const Fo::Usos antes = Fo::usos(db(), 1, origem);
    EXPECT_TRUE(antes.pagar && antes.movimentacao && antes.vacinas);
    EXPECT_EQ(Fo::textoUsos(antes),
        QStringLiteral(
            "Este fornecedor está lançado em:\nContas a Pagar: Sim\nMovimentação: Sim\nEstoque de Vacinas: "
            "Sim\n\nVocê poderá substituir o código deste(s) fornecedor(es) por um outro e então eliminá-lo."));

    Fo::substitui(db(), 1, origem, destino);

    // The other company's payable is its own: it keeps its supplier.
    EXPECT_FALSE(Fo::usos(db(), 1, origem).algum());
    // Asked for company 2, the payable still names the origin while the stock no longer does.
    EXPECT_TRUE(Fo::usos(db(), 2, origem).pagar);
    EXPECT_FALSE(Fo::usos(db(), 2, origem).vacinas);
    const auto conta = [this](const char* sql, int f) {
        return F::contaLinhas(db(), QString::fromUtf8(sql), { { "F", f } });
    };
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGAR WHERE ID_EMPRESA = 1 AND CODIGO_FORNECEDOR = :F", destino), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGAR WHERE ID_EMPRESA = 2 AND CODIGO_FORNECEDOR = :F", origem), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PAGAR WHERE CODIGO_FORNECEDOR = :F", outro), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MOVIMENTACAO WHERE CODIGO_FORNECEDOR = :F", destino), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM VACINAS_ESTOQUE WHERE ID_FORNECEDOR = :F", destino), 1);
    // The origin's own row stays: substitui moves the uses, and deleting the supplier is a
    // separate step.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM FORNECEDORES WHERE ID_FORNEC = :F", origem), 1);
}

// A row another desk holds makes the substitution fail whole: the payables
// it had already moved go back.
TEST_F(FornecedoresDb, SubstituicaoFalhaInteira)
{
    const int origem = F::fornecedor(db(), 1, QStringLiteral("DUPLICADO"));
    const int destino = F::fornecedor(db(), 1, QStringLiteral("CERTO"));
    F::pagar(db(), 1, { { "CODIGO_FORNECEDOR", origem } });
    F::estoqueVacina(db(), 1, origem);
    auto outra = outraMesa();
    zk::data::Transaction tr(*outra);
    // The value written is of no interest: the uncommitted UPDATE is what holds the row against
    // the other connection.
    zk::data::Sql::exec(*outra, QStringLiteral("UPDATE VACINAS_ESTOQUE SET ID_VACINA = 2 WHERE ID_FORNECEDOR = :F"),
        { { "F", origem } });

    EXPECT_THROW(Fo::substitui(db(), 1, origem, destino), zk::Error);
    // Frees the row and undoes this desk's change, so that what usos reads next depends on
    // substitui alone.
    tr.rollback();

    // Had each table been committed on its own, the payable would already be at the destination
    // and this would be false.
    EXPECT_TRUE(Fo::usos(db(), 1, origem).pagar);
    EXPECT_TRUE(Fo::usos(db(), 1, origem).vacinas);
}
