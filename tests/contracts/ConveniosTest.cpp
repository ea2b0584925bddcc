// The health-plan agreements' rules over a copy of the delivered database:
// the save's checks in order and the two usage refusals of the delete.
#include "contracts/Convenios.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = Convenios;
namespace Sql = zk::data::Sql;

namespace {
class ConveniosTest : public zktest::DbTest { };
} // namespace

TEST(Convenios, ChecagensDaGravacao)
{
    const QString semCH = QStringLiteral("Favor informar o valor do CH, ou mude para Real.");
    const struct {
        const char* caso;
        const char* nome;
        const char* documento;
        int moeda;
        QVariant ch;
        QString esperado;
    } casos[] = {
        { "no name", " ", "11222333000181", C::kReal, {}, QStringLiteral("Favor informar a Razão Social") },
        { "no document", "UNIMED", "", C::kReal, {}, QStringLiteral("Favor informar o CNPJ") },
        { "wrong CPF", "UNIMED", "12345678901", C::kReal, {}, QStringLiteral("CPF inválido") },
        { "no document at all", "UNIMED", "99999999999999", C::kReal, {}, {} },
        { "CH without its value", "UNIMED", "11222333000181", C::kCH, {}, semCH },
        { "CH at zero", "UNIMED", "11222333000181", C::kCH, 0.0, semCH },
        { "CH with its value", "UNIMED", "11222333000181", C::kCH, 0.45, {} },
        { "Real without a CH value", "UNIMED", "11222333000181", C::kReal, {}, {} },
    };
    for (const auto& c : casos) {
        const QVariantMap v { { QStringLiteral("RAZAO_SOCIAL"), QString::fromLatin1(c.nome) },
            { QStringLiteral("CNPJ_CPF"), QString::fromLatin1(c.documento) },
            { QStringLiteral("TIPO_REAL_CH"), c.moeda }, { QStringLiteral("VLR_CH"), c.ch } };
        QString msg;
        try {
            C::valida(v);
        } catch (const zk::ValidationError& e) {
            msg = e.message();
        }
        EXPECT_EQ(msg, c.esperado) << c.caso;
    }
}

TEST_F(ConveniosTest, UsoPeloEscopoOuPorAtendimentoImpedeAEliminacao)
{
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 1, 'A')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 2, 'B')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS (ID_EMPRESA, ID_CONVENIO, RAZAO_SOCIAL) VALUES (1, 3, 'C')"));
    Sql::exec(db(), QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ID_CONVENIO) VALUES (1, 'RX', 1)"));
    Sql::exec(db(), QStringLiteral("INSERT INTO CONVENIOS_PACIENTE (ID_PACIENTE, NR_PASTA) VALUES (1, 1)"));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO CONVENIOS_MOVIMENTACAO (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTACAO, "
                       "DATA_MOVIMENTO) VALUES (1, 2, 1, CURRENT_TIMESTAMP)"));
    EXPECT_EQ(C::verificaEliminacao(db(), 1),
        QStringLiteral("Este convenio não pode ser eliminado, pois existem lançamentos dele na Formatação do PCMSO"));
    EXPECT_EQ(C::verificaEliminacao(db(), 2),
        QStringLiteral(
            "Este convenio não pode ser eliminado, pois existem lançamentos dele na movimentação de convênios."));
    EXPECT_TRUE(C::verificaEliminacao(db(), 3).isEmpty());
}
