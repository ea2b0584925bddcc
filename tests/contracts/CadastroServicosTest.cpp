// The services register's rules over a copy of the delivered database: the
// code as saved, the protected codes, the save checks in order and the
// delete refusals.
#include "contracts/CadastroServicos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace S = CadastroServicos;
using zk::data::Sql::exec;

namespace {

// Checks the service register's rules at two levels: the code's normalisation and protection as
// plain functions, and the save and delete checks against the database. A save refusal is an
// exception carrying field and message, which recusa turns into a pair; a delete or alteration
// refusal is a returned text, empty when allowed. Companies 1 and 2 are used side by side because
// codes and their use are counted per company.
class CadastroServicosTest : public zktest::DbTest {
protected:
    // The field and the message of the refusal, or empty ones when it passed.
    std::pair<QString, QString> recusa(QVariantMap v, bool incluindo = true)
    {
        // The map is this function's own copy, so the normalised code that validaGravacao writes
        // into it is lost here. A test that needs the code calls validaGravacao with its own map.
        try {
            S::validaGravacao(db(), 1, v, incluindo);
        } catch (const zk::ValidationError& e) {
            return { e.field(), e.message() };
        }
        return {};
    }
};

} // namespace

TEST(CadastroServicosCodigo, NormalizaEProtege)
{
    // Letters go to upper case without accents, spaces become underscores and the result is cut at
    // ten characters. The last case is cut right after the fifth letter's underscore, which stays:
    // "A_B_C_D_E_".
    const struct {
        const char* digitado;
        const char* salvo;
    } codigos[] = {
        { "exame 01", "EXAME_01" },
        { "ABCDEFGHIJKL", "ABCDEFGHIJ" },
        { "audição", "AUDICAO" },
        { "a b c d e f g", "A_B_C_D_E_" },
    };
    for (const auto& c : codigos)
        EXPECT_EQ(S::normalizaCodigo(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.salvo)) << c.digitado;

    // The flags say what is allowed, so the functions' answers are negated below. AVA may be
    // altered but not deleted. Blanks around a code are ignored, and the whole code is compared:
    // PCMSO2 is free although it begins with PCMSO.
    const struct {
        const char* codigo;
        bool altera, elimina;
    } protegidos[] = {
        { "PCMSO", false, false },
        { "COMPLEMENT", false, false },
        { "PPRA", false, false },
        { "EXA", false, false },
        { "A", false, false },
        { " PCMSO ", false, false },
        { "AVA", true, false },
        { "ATE", true, true },
        { "HOM", true, true },
        { "PCMSO2", true, true },
    };
    for (const auto& p : protegidos) {
        EXPECT_EQ(!S::protegidoDeAlteracao(QString::fromLatin1(p.codigo)), p.altera) << p.codigo;
        EXPECT_EQ(!S::protegidoDeEliminacao(QString::fromLatin1(p.codigo)), p.elimina) << p.codigo;
    }
}

TEST_F(CadastroServicosTest, ChecaNaOrdemEDevolveOCodigoNormalizado)
{
    const QVariantMap completo { { "CODIGO", "exame 01" }, { "DESCRICAO", "EXAME" }, { "CENTRO_CUSTO", 1 } };
    // Replaces one column in a copy of the valid map, so each refusal below has a single cause.
    // Blanks and a cost centre of 0 count as not informed.
    auto sem = [&](const char* coluna, QVariant valor) {
        QVariantMap v = completo;
        v.insert(QString::fromLatin1(coluna), valor);
        return v;
    };
    using R = std::pair<QString, QString>;
    EXPECT_EQ(recusa(sem("CODIGO", "  ")), R("CODIGO", "Favor informar o Código do Serviço/Grupo."));
    EXPECT_EQ(recusa(sem("DESCRICAO", "")), R("DESCRICAO", "Favor informar a Descrição do Serviço/Grupo."));
    EXPECT_EQ(recusa(sem("CENTRO_CUSTO", 0)), R("CENTRO_CUSTO", "Favor informar o Centro de Custos."));
    // The code is checked as it will be saved: "pcmso" exists in company 1.
    EXPECT_EQ(recusa(sem("CODIGO", "pcmso")), R("CODIGO", "Registro já existe"));

    QVariantMap v = completo;
    S::validaGravacao(db(), 1, v, true);
    // validaGravacao writes the normalised code back into the caller's map; whoever saves must use
    // the map after this call.
    EXPECT_EQ(v.value("CODIGO").toString(), "EXAME_01");
    // The same code in another company is free, and an alteration keeps its code.
    QVariantMap outra = sem("CODIGO", "PCMSO");
    EXPECT_NO_THROW(S::validaGravacao(db(), 2, outra, true));
    QVariantMap alterado = sem("CODIGO", "ATE");
    // With incluindo false the code's existence is no reason for refusal, otherwise no stored
    // service could be altered.
    EXPECT_NO_THROW(S::validaGravacao(db(), 1, alterado, false));
}

TEST_F(CadastroServicosTest, EliminacaoRecusadaPeloUso)
{
    // Protected codes are refused before anything uses them; ATE has neither protection nor use,
    // so its answer is empty.
    EXPECT_EQ(S::recusaEliminacao(db(), 1, "PCMSO"), "Serviço/Grupo não pode ser eliminado");
    EXPECT_EQ(S::recusaEliminacao(db(), 1, "AVA"), "Serviço/Grupo não pode ser eliminado");
    EXPECT_EQ(S::recusaEliminacao(db(), 1, "ATE"), QString());
    EXPECT_EQ(S::recusaAlteracao("AVA"), QString());
    EXPECT_EQ(S::recusaAlteracao("PCMSO"), "Serviço/Grupo não pode ser alterado.");

    // A contract service using HOM; exam types of another service in company 1.
    const int cliente = zktest::makeClient(db());
    exec(db(), "INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE, ATIVO) VALUES (1, 50, :C, 'S')",
        { { "C", cliente } });
    exec(db(),
        "INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VLR_TOTAL) "
        "VALUES (1, 50, 'HOM', 10)");
    // HOM is not protected, so this refusal can come only from the contract row. In company 2 the
    // same code has no contract and is free.
    EXPECT_EQ(S::recusaEliminacao(db(), 1, "HOM"),
        "Este serviço/grupo não pode ser eliminado pois \nexistem contratos cadastrados ligados a ele");
    EXPECT_EQ(S::recusaEliminacao(db(), 2, "HOM"), QString());

    // A fresh service with no contract is used, so the answer comes from the exam types and not
    // from the contracts message.
    exec(db(), "INSERT INTO SERVICOS (ID_EMPRESA, CODIGO, CENTRO_CUSTO, DESCRICAO) VALUES (1, 'AUD', 1, 'AUDIO')");
    exec(db(),
        "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) "
        "VALUES (1, 'AUD', 'AU1', 'AUDIOMETRIA', '')");
    EXPECT_EQ(S::recusaEliminacao(db(), 1, "AUD"),
        "Este serviço/grupo não pode ser eliminado pois \nexistem tipos de exames cadastrados ligados a ele");
}
