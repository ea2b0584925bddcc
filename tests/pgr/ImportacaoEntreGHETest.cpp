// The imports between two groups of one revision: a risk overwrites the
// target's risk of its agent but for the columns it leaves (its map, its
// remarks, its second photo), the source's EPIs merged once; plan items
// only for agents the target has, each once, starting in the source's start
// month but never after their end; and a failing row undoing the import.
#include "pgr/ImportacaoEntreGHE.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

namespace M = ImportacaoEntreGHE;
namespace Sql = zk::data::Sql;

// The fixture sets up two groups of the same sector and revision, one as source and one as target.
// Their contents overlap in part, so a single import meets both rows to overwrite and rows to
// insert. Values ending in -O belong to the source and those ending in -D to the target, which
// shows where each imported column came from.
class ImportacaoEntreGHETest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente);
        revisao = zktest::novaRevisao(db(), cliente, "202401");
        origem = InventarioPGR::incluiGHE(db(), revisao, setor);
        destino = InventarioPGR::incluiGHE(db(), revisao, setor);
        // The source has agents 7 and 8 and the target has 7 alone, so importing both overwrites
        // one risk and inserts the other.
        risco(origem, 7, "'3', 'FOTO-O', 'FOTO1-O', 'G', 'OBS-O'");
        risco(origem, 8, "'2', 'FOTO-O', 'FOTO1-O', 'G', 'OBS-O'");
        risco(destino, 7, "'1', NULL, 'FOTO1-D', 'P', 'OBS-D'");
        // EPI 5 is in both groups and EPI 6 in the source alone. A correct merge leaves the target
        // with two rows, not three.
        for (int e : { 5, 6 })
            epi(origem, e);
        epi(destino, 5);
    }
    QVariantMap chave(const PGR::GHE& g, int id)
    {
        QVariantMap p = PGR::parametros(g);
        p.insert("I", id);
        return p;
    }
    // The text in valores is spliced into the statement as SQL, so it must hold five quoted values
    // or NULLs in the order of the columns from AVALIA_RESULT_G to OBS_INF_ADICIONAIS. The hazard
    // is fixed at 1, which lets a test see when an import changes it.
    void risco(const PGR::GHE& g, int agente, const char* valores)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, "
                           "ID_SETOR, ID_GHE, ID_AGENTE, ID_PERIGO, AVALIA_RESULT_G, FOTO, FOTO1, MAPA_DE_RISCO, "
                           "OBS_INF_ADICIONAIS) VALUES (:C, :R, :M, :S, :G, :I, 1, %1)")
                .arg(QLatin1String(valores)),
            chave(g, agente));
    }
    void epi(const PGR::GHE& g, int id)
    {
        Sql::exec(db(),
            "INSERT INTO PGR_INVENTARIO_E_P_I_S (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_EPI, CA) VALUES (:C, :R, :M, :S, :G, :I, 'CA')",
            chave(g, id));
    }
    // Here inicio and fim are year and month as six digits, so comparing them as text also orders
    // them by date. Each item has META filled and priority 3, to show which of the two an import
    // carries.
    void plano(const PGR::GHE& g, int agente, int acao, const char* inicio, const char* fim)
    {
        QVariantMap p = chave(g, agente);
        p.insert("X", acao);
        p.insert("A", inicio);
        p.insert("B", fim);
        Sql::exec(db(),
            "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, "
            "ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES, META, PRIORIDADE) "
            "VALUES (:C, :R, :M, :S, :G, :I, :X, 'P', :A, :B, 'META', 3)",
            p);
    }
    // Tests read these columns by position, 0 being the hazard and 3 the second photo. Changing
    // the order of the SELECT would break them.
    std::vector<QSqlRecord> riscoDe(const PGR::GHE& g, int agente)
    {
        return Sql::rows(db(),
            "SELECT ID_PERIGO, AVALIA_RESULT_G, FOTO, FOTO1, MAPA_DE_RISCO, OBS_INF_ADICIONAIS FROM "
            "PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND "
            "ID_SETOR = :S AND ID_GHE = :G AND ID_AGENTE = :I",
            chave(g, agente));
    }
    int cliente = 0, setor = 0;
    PGR::Revisao revisao;
    PGR::GHE origem, destino;
};

// Compares each column of the target after an import, then imports a group onto itself.
TEST_F(ImportacaoEntreGHETest, ARiskOverwritesOnlyTheCarriedColumnsAndBringsTheGroupsEPIs)
{
    // An empty selection is refused as a validation error and is not treated as an import of zero
    // risks.
    EXPECT_THROW(M::importaRiscos(db(), origem, destino, {}), zk::ValidationError);
    // Each pair is an agent and the hazard chosen for it. The source rows both have hazard 1, so
    // finding 2 and 3 in the target shows that the hazard comes from the pair.
    EXPECT_EQ(M::importaRiscos(db(), origem, destino, { { 7, 2 }, { 8, 3 } }), 2);

    // The values follow the column order of riscoDe(), and nullptr stands for a column that must
    // be NULL. For agent 7 the classification goes from 1 to 3 and the empty first photo becomes
    // FOTO-O.
    struct {
        int agente;
        const char* valores[6];
    } esperados[] = {
        // The present risk keeps its second photo, map and remarks.
        { 7, { "2", "3", "FOTO-O", "FOTO1-D", "P", "OBS-D" } },
        // A new one has them empty.
        { 8, { "3", "2", "FOTO-O", nullptr, nullptr, nullptr } },
    };
    for (const auto& e : esperados) {
        const auto r = riscoDe(destino, e.agente);
        ASSERT_EQ(r.size(), 1u) << e.agente;
        for (int i = 0; i < 6; ++i) {
            if (e.valores[i])
                EXPECT_EQ(r[0].value(i).toString(), QString::fromLatin1(e.valores[i])) << e.agente << " " << i;
            else
                EXPECT_TRUE(r[0].value(i).isNull()) << e.agente << " " << i;
        }
    }
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO_E_P_I_S", "ID_CODIGO_INVENT", destino), 2);
    // The group onto itself changes nothing.
    M::importaRiscos(db(), origem, origem, { { 7, 1 } });
    EXPECT_EQ(riscoDe(origem, 7)[0].value(3).toString(), "FOTO1-O");
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO_E_P_I_S", "ID_CODIGO_INVENT", origem), 2);
}

// Here the target keeps the risk of agent 7 alone, since no risks are imported first.
TEST_F(ImportacaoEntreGHETest, PlanItemsNeedTheirRiskInTheTargetAndStartInTheirOwnMonth)
{
    // The three items cover three outcomes. The first is copied as it is. The second starts in
    // 202405 but ends in 202402, so its start must be pulled back to 202402. The third belongs to
    // agent 8, which the target lacks, so it is left out and sets semRisco.
    plano(origem, 7, 1, "202401", "202403");
    plano(origem, 7, 2, "202405", "202402");
    plano(origem, 8, 1, "202401", "202412");
    const QList<M::Plano> lista = M::planos(db(), origem);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_THROW(M::importaPlanos(db(), origem, destino, {}), zk::ValidationError);

    M::ResultadoPlanos r = M::importaPlanos(db(), origem, destino, lista);
    EXPECT_EQ(r.importados, 2);
    EXPECT_TRUE(r.semRisco);
    const auto rows = Sql::rows(db(),
        "SELECT ID_ACAO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES, META, PRIORIDADE FROM PGR_PLANO_ACAO "
        "WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G "
        "ORDER BY ID_ACAO",
        PGR::parametros(destino));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(1).toString(), "202401");
    EXPECT_EQ(rows[0].value(2).toString(), "202403");
    EXPECT_EQ(rows[1].value(1).toString(), "202402");
    EXPECT_EQ(rows[1].value(3).toString(), "META");
    // The goal text is carried over but the priority is not: it was 3 in the source and must be
    // NULL in the target.
    EXPECT_TRUE(rows[1].value(4).isNull());

    // The first two items belong to agent 7 and are already in the target. Nothing is added, and
    // semRisco stays false because an item already present is not one without a risk.
    r = M::importaPlanos(db(), origem, destino, lista.mid(0, 2));
    EXPECT_EQ(r.importados, 0);
    EXPECT_FALSE(r.semRisco);
}

// Makes one insert fail in the database and checks that rows written by the same import do not
// survive it.
TEST_F(ImportacaoEntreGHETest, AFailingRowUndoesTheWholeImport)
{
    plano(origem, 7, 1, "202401", "202403");
    plano(origem, 7, 2, "202401", "202403");
    // The trigger divides by ID_GHE minus itself, which is zero, so the insert fails when the
    // given column has the given value. Other rows go in normally. The trigger's name is fixed, so
    // it must be dropped before this is called again.
    const auto falha = [&](const char* tabela, const char* coluna, int valor) {
        Sql::exec(db(),
            QStringLiteral("CREATE TRIGGER TESTE_FALHA FOR %1 BEFORE INSERT AS BEGIN IF (NEW.%2 = %3) THEN "
                           "NEW.ID_GHE = 1 / (NEW.ID_GHE - NEW.ID_GHE); END")
                .arg(QLatin1String(tabela), QLatin1String(coluna))
                .arg(valor));
    };
    falha("PGR_PLANO_ACAO", "ID_ACAO", 2);
    EXPECT_THROW(M::importaPlanos(db(), origem, destino, M::planos(db(), origem)), zk::DbError);
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_PLANO_ACAO", "ID_CODIGO", destino), 0);
    Sql::exec(db(), "DROP TRIGGER TESTE_FALHA");

    // EPI 6 is the one the target lacks, so the import has to insert it and fails there. The risk
    // of agent 8 belongs to the same import and must be gone as well.
    falha("PGR_INVENTARIO_E_P_I_S", "ID_EPI", 6);
    EXPECT_THROW(M::importaRiscos(db(), origem, destino, { { 8, 3 } }), zk::DbError);
    EXPECT_TRUE(riscoDe(destino, 8).empty());
}

} // namespace
