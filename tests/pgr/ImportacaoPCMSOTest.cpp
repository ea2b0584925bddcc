// The PCMSO scope's groups as exposure groups of a revision: found by
// description (a hand-made GHE and two groups of one description end in one
// GHE), their functions and agents added once, an agent's missing hazard
// taken as "PERIGO INDEFINIDO", a present risk keeping its classification
// with only an empty map size filled, and a second import adding nothing.
#include "pgr/ImportacaoPCMSO.h"

#include "../pcmso/EscopoFixture.h"
#include "../pcmso/RiscosFixture.h"
#include "RevisoesPGR.h"
#include "pcmso/RiscosGrupo.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace P = ImportacaoPCMSO;
namespace Sql = zk::data::Sql;

class ImportacaoPCMSOTest : public zktest::DbTest { };

TEST_F(ImportacaoPCMSOTest, GroupsBecomeGHEsByDescriptionOnce)
{
    auto& c = db();
    const int cliente = zktest::makeClient(c);
    // The base year first: a client without any is given the current one.
    const ContextoEscopo ctx = zktest::escopo::anoBase(c, cliente, 2024);
    EXPECT_TRUE(P::grupos(c, cliente).isEmpty());
    const int pintura = zktest::makeSector(c, cliente, { { "DESCRICAO", "PINTURA" } });
    const int pintor = zktest::makeFunction(c, cliente, { { "DESCRICAO", "PINTOR" } });
    const int ajudante = zktest::makeFunction(c, cliente, { { "DESCRICAO", "AJUDANTE" } });
    const int g1 = zktest::escopo::grupo(c, ctx, pintura, "PINTURA", { pintor });
    zktest::escopo::grupo(c, ctx, pintura, "PINTURA", { ajudante });
    const int g3 = zktest::escopo::grupo(c, ctx, pintura, "AJUDANTES", { ajudante });
    const int tinta = zktest::pcmso::makeAgente(c, 'Q', "TINTA");
    const int ruido = zktest::pcmso::makeAgente(c, 'F', "RUIDO");
    RiscosGrupo::incluiAgente(c, 1, { g1, 'Q', tinta, "C", "G" });
    RiscosGrupo::incluiAgente(c, 1, { g3, 'F', ruido, "C", "P" });

    const PGR::Revisao r = zktest::novaRevisao(c, cliente, "202401");
    // A GHE made by hand under the groups' description, with a classified risk.
    const PGR::GHE manual = InventarioPGR::incluiGHE(c, r, pintura);
    QVariantMap k = PGR::parametros(manual);
    k.insert("A", tinta);
    Sql::exec(c,
        "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
        "ID_AGENTE, ID_PERIGO, AVALIA_RESULT_G) VALUES (:C, :R, :M, :S, :G, :A, 1, '3')",
        k);

    const QList<P::Grupo> grupos = P::grupos(c, cliente);
    ASSERT_EQ(grupos.size(), 3);
    EXPECT_EQ(grupos.at(0).formatacao, "AJUDANTES");
    EXPECT_THROW(P::importa(c, r, {}), zk::ValidationError);

    const P::Resultado feito = P::importa(c, r, grupos);
    EXPECT_EQ(feito.ghes, 1);
    EXPECT_EQ(feito.funcoes, 3);
    EXPECT_EQ(feito.riscos, 1);
    EXPECT_EQ(zktest::linhasSob(c, "PGR_INVENT_FUNCOES_PER_RSC", "ID_CODIGO_INVENT", manual), 2);
    const auto presente = Sql::rows(c,
        "SELECT MAPA_DE_RISCO, AVALIA_RESULT_G FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND "
        "ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G AND ID_AGENTE = :A",
        k);
    ASSERT_EQ(presente.size(), 1u);
    EXPECT_EQ(presente[0].value(0).toString(), "G");
    EXPECT_EQ(presente[0].value(1).toString(), "3");

    const auto novo = Sql::rows(c,
        "SELECT R.ID_PERIGO, P.DESCRICAO, R.MAPA_DE_RISCO, R.AVALIA_RESULT_S, R.AVALIA_RESULT_P, R.AVALIA_RESULT_E, "
        "R.AVALIA_RESULT_G, R.AVALIA_RESULT_RISCO, R.AVALIA_RESULT_PRAZO, R.COR_SEVERIDADE, I.DESCRICAO FROM "
        "PGR_INVENTARIO_PERIGOS_RISCOS R JOIN PGR_INVENTARIO I ON I.ID_CLIENTE = R.ID_CLIENTE AND I.ID_CODIGO = "
        "R.ID_CODIGO AND I.ID_SETOR = R.ID_SETOR AND I.ID_GHE = R.ID_GHE LEFT JOIN PGR_TAB_PERIGOS P ON "
        "P.ID_CODIGO = R.ID_PERIGO WHERE R.ID_CLIENTE = :C AND R.ID_AGENTE = :A",
        { { "C", cliente }, { "A", ruido } });
    ASSERT_EQ(novo.size(), 1u);
    const QStringList esperado { "PERIGO INDEFINIDO", "P", "A", "1", "1", "1", "Baixo", "Aceitável" };
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(novo[0].value(i + 1).toString(), esperado.at(i)) << i;
    EXPECT_TRUE(novo[0].value(9).isNull());
    EXPECT_EQ(novo[0].value(10).toString(), "AJUDANTES");

    const P::Resultado denovo = P::importa(c, r, grupos);
    EXPECT_EQ(denovo.ghes + denovo.funcoes + denovo.riscos, 0);
    EXPECT_EQ(Sql::value(c, "SELECT COUNT(*) FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C", { { "C", cliente } }), 2);
}

} // namespace
