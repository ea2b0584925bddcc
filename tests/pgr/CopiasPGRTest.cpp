// The PGR copies against the database: the new revision's dates and checks,
// its copy of a whole group (written once, the columns it does not carry
// empty, the EPCs kept, the plan months reset), and the clone into another
// client (sectors, functions and instruments mapped, activities kept,
// plan months kept, refusals, and all or nothing).
#include "pgr/CopiasPGR.h"

#include "RevisoesPGR.h"
#include "catalogues/FontesInstrumentos.h"
#include "pgr/CopiaLinhasPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace C = CopiasPGR;
namespace L = CopiaLinhasPGR;
namespace Sql = zk::data::Sql;

// Runs the action and returns the message of the zk::Error it throws, or an empty text when it is
// accepted. Comparing with an empty QString therefore means "no refusal". Exceptions of other
// types pass through and fail the test.
QString recusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const zk::Error& e) {
        return e.message();
    }
    return {};
}

TEST(RevisaoPGR, PeriodsAndDialogChecks)
{
    // A period is twelve whole months: from the first of the month to the day before that month a
    // year later. March 2023 therefore ends on 29 February 2024, because the end falls in a leap
    // year.
    struct {
        const char* anoMes;
        QDate inicio, fim;
    } periodos[] = {
        { "202303", QDate(2023, 3, 1), QDate(2024, 2, 29) },
        { "202401", QDate(2024, 1, 1), QDate(2024, 12, 31) },
        { "202402", QDate(2024, 2, 1), QDate(2025, 1, 31) },
    };
    for (const auto& p : periodos) {
        const C::Periodo x = C::periodo(QString::fromLatin1(p.anoMes));
        EXPECT_EQ(x.inicio, p.inicio) << p.anoMes;
        EXPECT_EQ(x.fim, p.fim) << p.anoMes;
    }

    // The cases fix the order of the checks. With everything wrong the month is reported first.
    // 5/2020 also lies before the last revision, yet the minimum year is what it reports. The new
    // month must be strictly later than 202303, so 3/2023 is refused just as 2/2023 is, and the
    // description comes last.
    struct {
        int mes, ano;
        const char* descricao;
        QString mensagem;
    } casos[] = {
        { 0, 0, "", C::kMesInvalido },
        { 13, 2024, "X", C::kMesInvalido },
        { 5, 2020, "X", C::kAnoMinimo },
        { 3, 2023, "X", QStringLiteral("O Mes/Ano da Revisão deve ser Superior a 03.2023") },
        { 2, 2023, "X", QStringLiteral("O Mes/Ano da Revisão deve ser Superior a 03.2023") },
        { 4, 2023, "   ", C::kSemDescricao },
        { 4, 2023, "ANUAL", QString() },
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            recusa([&] { C::validaNovaRevisao(c.mes, c.ano, QString::fromUtf8(c.descricao), "202303"); }), c.mensagem)
            << c.mes << "/" << c.ano;
}

class CopiasPGRTest : public zktest::DbTest {
protected:
    // Reads a single number, here mostly a COUNT(*). The SQL is passed as UTF-8 text with named
    // parameters.
    int linhas(const char* sql, const QVariantMap& p) { return Sql::value(db(), QString::fromUtf8(sql), p).toInt(); }
    QVariant valor(const QString& sql, const QVariantMap& p) { return Sql::value(db(), sql, p); }
    int pgrs(int cliente) { return linhas("SELECT COUNT(*) FROM PGR WHERE ID_CLIENTE = :C", { { "C", cliente } }); }
};

TEST_F(CopiasPGRTest, FirstRevisionIsInicialForTodaysMonthWithoutCopying)
{
    const int cliente = zktest::makeClient(db());
    // Without dialog data the month comes from the date passed in: 15 March 2024 gives 202403.
    // Passing the date keeps the result independent of the day the test runs.
    const PGR::Revisao r = C::criaRevisao(db(), cliente, "CLINICA", std::nullopt, QDate(2024, 3, 15));
    const auto row = Sql::rows(db(),
        "SELECT REVISAO_ANO_MES, REVISAO, REVISAO_DESCRICAO, RESPONSAVEL_TIPO, RESPONSAVEL_NOME, DATA_INICIO, "
        "DATA_FIM FROM PGR WHERE ID_CODIGO = :R",
        { { "R", r.idCodigo } });
    // Fatal, since row[0] is read right after it.
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].value(0).toString(), "202403");
    EXPECT_EQ(row[0].value(1).toString(), "202403");
    EXPECT_EQ(row[0].value(2).toString(), "INICIAL");
    EXPECT_EQ(row[0].value(3).toString(), "1");
    EXPECT_EQ(row[0].value(4).toString(), "CLINICA");
    EXPECT_EQ(row[0].value(5).toDate(), QDate(2024, 3, 1));
    // The same twelve-month rule: the period that starts on 1 March 2024 ends on 28 February 2025.
    EXPECT_EQ(row[0].value(6).toDate(), QDate(2025, 2, 28));
}

TEST_F(CopiasPGRTest, NewRevisionCopiesTheGroupsOnceLeavingTheNotCarriedColumnsEmpty)
{
    const int cliente = zktest::makeClient(db());
    const int setor = zktest::makeSector(db(), cliente);
    const PGR::Revisao antiga = zktest::novaRevisao(db(), cliente, "202401");
    const PGR::GHE g = InventarioPGR::incluiGHE(db(), antiga, setor);
    // Fills the tables under the group, so that the count after the copy can tell a table that was
    // carried from one that was left behind.
    zktest::preencheGHE(db(), g);
    // The named keys of the group, :C, :R, :M, :S and :G, shared by the three updates below.
    const QVariantMap k = PGR::parametros(g);
    // Marks columns of both sorts: the photo and the detail text are expected in the new revision,
    // the risk map note is not. Without a value in the source an empty target column would prove
    // nothing.
    Sql::exec(db(),
        "UPDATE PGR_INVENTARIO SET OBS_MAPA_RISCO = 'MAPA', FOTO = 'JPEG', DETALHAMENTO = 'TEXTO' WHERE "
        "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G",
        k);
    Sql::exec(db(),
        "UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET OBS_MAPA_RISCO = 'MAPA', FOTO1 = 'JPEG', AVALIA_RESULT_G = '3' "
        "WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G",
        k);
    // META is the column that is carried. The other three are set so that their being empty
    // afterwards means something.
    Sql::exec(db(),
        "UPDATE PGR_PLANO_ACAO SET META = 'META', PRIORIDADE = 2, PDCA_C_OBS = 'OBS', TIPO_5W2H_ONDE = 'ONDE' "
        "WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G",
        k);

    // January 2024 is the month of the existing revision. Equal is not later, so it is refused.
    EXPECT_EQ(recusa([&] {
        C::criaRevisao(db(), cliente, "CLINICA", C::DadosNovaRevisao { 1, 2024, "ANUAL" }, QDate(2024, 12, 20));
    }),
        "O Mes/Ano da Revisão deve ser Superior a 01.2024");
    // The refusal comes without leaving a PGR row behind.
    EXPECT_EQ(pgrs(cliente), 1);

    // With dialog data the month is the one entered and not today's: 1/2025 gives 202501 although
    // the date passed is in December 2024. The description is stored in capitals.
    const PGR::Revisao nova
        = C::criaRevisao(db(), cliente, "CLINICA", C::DadosNovaRevisao { 1, 2025, "anual" }, QDate(2024, 12, 20));
    EXPECT_EQ(nova.anoMes, "202501");
    EXPECT_EQ(valor("SELECT REVISAO_DESCRICAO FROM PGR WHERE ID_CODIGO = :R", { { "R", nova.idCodigo } }), "ANUAL");
    // The copied group keeps its sector and group numbers. Just the revision part of the key
    // changes.
    const PGR::GHE gn { nova, g.idSetor, g.idGhe };
    // The tables do not agree on the name of the column holding the revision's code (ID_CODIGO in
    // some, ID_CODIGO_INVENT in others), so each entry brings its own.
    for (const zktest::TabelaSob& t : zktest::kTabelasSobGHE) {
        // The per-agent EPIs stay behind; the EPCs come along.
        const int esperado = QLatin1String(t.tabela) == QLatin1String("PGR_INVENTARIO_EPIS") ? 0 : 1;
        EXPECT_EQ(zktest::linhasSob(db(), t.tabela, t.revisao, gn), esperado) << t.tabela;
    }
    const QVariantMap kn = PGR::parametros(gn);
    const auto grupo = Sql::rows(db(),
        "SELECT OBS_MAPA_RISCO, FOTO, DETALHAMENTO FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
        "REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G",
        kn);
    ASSERT_EQ(grupo.size(), 1u);
    EXPECT_TRUE(grupo[0].value(0).isNull());
    EXPECT_EQ(grupo[0].value(1).toByteArray(), "JPEG");
    EXPECT_EQ(grupo[0].value(2).toString(), "TEXTO");
    const auto risco = Sql::rows(db(),
        "SELECT OBS_MAPA_RISCO, FOTO1, AVALIA_RESULT_G FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND "
        "ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G",
        kn);
    ASSERT_EQ(risco.size(), 1u);
    EXPECT_TRUE(risco[0].value(0).isNull());
    EXPECT_EQ(risco[0].value(1).toByteArray(), "JPEG");
    EXPECT_EQ(risco[0].value(2).toString(), "3");
    const auto plano = Sql::rows(db(),
        "SELECT META, PRIORIDADE, PDCA_C_OBS, TIPO_5W2H_ONDE, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES "
        "FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M",
        kn);
    ASSERT_EQ(plano.size(), 1u);
    EXPECT_EQ(plano[0].value(0).toString(), "META");
    // Columns 1 to 3 of the query, PRIORIDADE, PDCA_C_OBS and TIPO_5W2H_ONDE, which had values in
    // the source.
    for (int i : { 1, 2, 3 })
        EXPECT_TRUE(plano[0].value(i).isNull()) << i;
    // Both plan months start again at the month of the new revision, whatever the source held.
    EXPECT_EQ(plano[0].value(4).toString(), "202501");
    EXPECT_EQ(plano[0].value(5).toString(), "202501");

    // A second copy over the same destination finds every row there.
    for (L::Tabela t : { L::Tabela::Inventario, L::Tabela::PerigosRiscos, L::Tabela::Avaliacoes, L::Tabela::Funcoes,
             L::Tabela::Instrumentos, L::Tabela::Epis, L::Tabela::Epcs, L::Tabela::PlanoAcao }) {
        // The source is a single group and the destination a whole revision. copia returns the
        // rows it wrote, so 0 means that it skips what exists and does not fail on duplicate keys.
        L::Copia c;
        c.origem = g;
        c.destino = nova;
        EXPECT_EQ(L::copia(db(), t, c), 0) << L::definicao(t).tabela.toStdString();
    }
}

// Two clients: the source has a revision with a group of sector PINTURA
// (the destination has one) and one of SOLDA (it has not), their functions,
// an instrument, a per-risk plan item and a generic action.
class ClonaPGRTest : public CopiasPGRTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the statements below use db().
        CopiasPGRTest::SetUp();
        origem = zktest::makeClient(db());
        // The name is set because the clone's responsible person is expected to be the
        // destination's own name.
        destino = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "DESTINO LTDA" } });
        pintura = zktest::makeSector(db(), origem, { { "DESCRICAO", "PINTURA" } });
        solda = zktest::makeSector(db(), origem, { { "DESCRICAO", "SOLDA" } });
        // The destination has PINTURA but not SOLDA, so one sector has to be found by description
        // and the other created.
        pinturaDestino = zktest::makeSector(db(), destino, { { "DESCRICAO", "PINTURA" } });
        pintor = zktest::makeFunction(
            db(), origem, { { "DESCRICAO", "PINTOR" }, { "ATIVIDADES_DESENVOLVIDAS", "PINTA PAREDES" } });
        soldador = zktest::makeFunction(
            db(), origem, { { "DESCRICAO", "SOLDADOR" }, { "ATIVIDADES_DESENVOLVIDAS", "SOLDA CHAPAS" } });
        // No activities text here, so the clone has to bring the source's. The welder below has a
        // text of his own, which has to survive.
        pintorDestino = zktest::makeFunction(db(), destino, { { "DESCRICAO", "PINTOR" } });
        soldadorDestino = zktest::makeFunction(
            db(), destino, { { "DESCRICAO", "SOLDADOR" }, { "ATIVIDADES_DESENVOLVIDAS", "SOLDA TUBOS" } });
        // The instrument goes into a catalogue that is not tied to a client, so source and
        // destination can refer to the same entry.
        const int inst = int(Sql::nextId(db(), "CODIGO_PPRA_INST_TRABALHO"));
        instrumento = FontesInstrumentos::grava(db(), FontesInstrumentos::Tabela::InstrumentoTrabalho,
            { { "ID_INSTRUMENTO", inst }, { "DESCRICAO", "LIXADEIRA" } }, true, {})
                          .toInt();

        revisao = zktest::novaRevisao(db(), origem, "202403");
        // Set apart from the destination's values to show which part is carried: the type 2 has to
        // arrive, the name ORIGEM must not.
        Sql::exec(db(), "UPDATE PGR SET RESPONSAVEL_TIPO = '2', RESPONSAVEL_NOME = 'ORIGEM' WHERE ID_CODIGO = :R",
            { { "R", revisao.idCodigo } });
        gPintura = InventarioPGR::incluiGHE(db(), revisao, pintura);
        gSolda = InventarioPGR::incluiGHE(db(), revisao, solda);
        liga(gPintura, pintor);
        liga(gSolda, soldador);
        // The details are attached to the SOLDA group, the one whose sector does not exist in the
        // destination, so their rows depend on the newly created sector.
        Sql::exec(db(),
            "INSERT INTO PGR_INVENTARIO_INST (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_INST) VALUES (:C, :R, :M, :S, :G, :I)",
            chave(gSolda, instrumento));
        Sql::exec(db(),
            "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_AGENTE, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, :I, 1)",
            chave(gSolda, 7));
        Sql::exec(db(),
            "INSERT INTO PGR_INVENTARIO_E_P_I_S (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_EPI, CA) VALUES (:C, :R, :M, :S, :G, :I, '123')",
            chave(gSolda, 5));
        // The months of both items differ from the revision's 202403 and from each other, so a
        // reset or a mix-up would show in the clone.
        plano(gSolda, 7, "202404", "202406");
        // The generic action belongs to no sector, group or agent and carries 999999999 in all
        // three places. There is no such sector to look up.
        plano({ revisao, 999999999, 999999999 }, 999999999, "202405", "202407");
    }
    // The group's keys plus :I, the one further key a statement needs: a function, an instrument,
    // an agent or an EPI, depending on the caller.
    QVariantMap chave(const PGR::GHE& g, int id)
    {
        QVariantMap p = PGR::parametros(g);
        p.insert("I", id);
        return p;
    }
    void liga(const PGR::GHE& g, int funcao)
    {
        Sql::exec(db(),
            "INSERT INTO PGR_INVENT_FUNCOES_PER_RSC (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_FUNCAO) VALUES (:C, :R, :M, :S, :G, :I)",
            chave(g, funcao));
    }
    // Action 3, type 'P' and the two texts are the same for each item. 'OBRA' is there to be
    // dropped by the clone and 'META' to be kept.
    void plano(const PGR::GHE& g, int agente, const char* inicio, const char* fim)
    {
        QVariantMap p = chave(g, agente);
        p.insert("A", inicio);
        p.insert("B", fim);
        Sql::exec(db(),
            "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, "
            "ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES, PDCA_OBS_EXEC_OBRA, META) "
            "VALUES (:C, :R, :M, :S, :G, :I, 3, 'P', :A, :B, 'OBRA', 'META')",
            p);
    }
    int setores(int cliente)
    {
        return linhas("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C", { { "C", cliente } });
    }
    int funcoes(int cliente)
    {
        return linhas("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C", { { "C", cliente } });
    }
    // Codes filled by SetUp. Google Test builds a new fixture object for each test, so changes to
    // them do not reach the next one.
    int origem = 0, destino = 0, pintura = 0, solda = 0, pinturaDestino = 0;
    int pintor = 0, soldador = 0, pintorDestino = 0, soldadorDestino = 0, instrumento = 0;
    PGR::Revisao revisao;
    PGR::GHE gPintura, gSolda;
};

TEST_F(ClonaPGRTest, MapsSectorsAndFunctionsByDescriptionAndKeepsThePlanMonths)
{
    const auto pronto = [&](int setor) {
        return valor("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S", { { "S", setor } }).toString();
    };
    // Read before the clone, so the check further down compares with the earlier value and not
    // with an assumed default.
    const QString prontoPintura = pronto(pinturaDestino);
    const PGR::Revisao r = C::clona(db(), revisao, destino);
    EXPECT_EQ(r.idCliente, destino);
    EXPECT_EQ(r.anoMes, "202403");
    const auto pgr = Sql::rows(db(),
        "SELECT REVISAO_DESCRICAO, RESPONSAVEL_TIPO, RESPONSAVEL_NOME, DATA_INICIO FROM PGR WHERE ID_CODIGO = :R",
        { { "R", r.idCodigo } });
    ASSERT_EQ(pgr.size(), 1u);
    EXPECT_EQ(pgr[0].value(0).toString(), "INICIAL");
    EXPECT_EQ(pgr[0].value(1).toString(), "2");
    // The type comes from the source revision, the name from the destination client.
    EXPECT_EQ(pgr[0].value(2).toString(), "DESTINO LTDA");
    // The start is 1 January 2024, not the 1 March that criaRevisao would give a revision of
    // 202403.
    EXPECT_EQ(pgr[0].value(3).toDate(), QDate(2024, 1, 1));

    // PINTURA found, SOLDA created once for its group and its plan item.
    EXPECT_EQ(setores(destino), 2);
    const int soldaDestino = valor("SELECT CODIGO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND DESCRICAO = 'SOLDA'",
        { { "C", destino } }).toInt();
    // The created sector is ready for printing; the one found stays as it was.
    EXPECT_EQ(pronto(soldaDestino), "S");
    EXPECT_EQ(pronto(pinturaDestino), prontoPintura);
    // The sector is translated to the destination's code, while the group number is the same as in
    // the source.
    const PGR::GHE dPintura { r, pinturaDestino, gPintura.idGhe };
    const PGR::GHE dSolda { r, soldaDestino, gSolda.idGhe };
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO", "ID_CODIGO", dPintura), 1);
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO", "ID_CODIGO", dSolda), 1);
    EXPECT_EQ(zktest::linhasSob(db(), "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_CODIGO", dSolda), 1);
    EXPECT_EQ(valor("SELECT CA FROM PGR_INVENTARIO_E_P_I_S WHERE ID_CLIENTE = :C AND ID_CODIGO_INVENT = :R AND "
                    "ID_SETOR = :S AND ID_EPI = 5",
                  { { "C", destino }, { "R", r.idCodigo }, { "S", soldaDestino } }),
        "123");
    // Expects the same instrument id as in the source: the catalogue entry is reused and not
    // duplicated.
    EXPECT_EQ(valor("SELECT ID_INST FROM PGR_INVENTARIO_INST WHERE ID_CLIENTE = :C AND ID_CODIGO_INVENT = :R",
                  { { "C", destino }, { "R", r.idCodigo } }),
        instrumento);

    // Functions by description: an empty activities text is filled, a
    // written one is kept.
    EXPECT_EQ(funcoes(destino), 2);
    // The link has to name the destination's own function. The source's code would point at a
    // function of another client.
    EXPECT_EQ(valor("SELECT ID_FUNCAO FROM PGR_INVENT_FUNCOES_PER_RSC WHERE ID_CLIENTE = :C AND ID_CODIGO_INVENT = :R "
                    "AND ID_SETOR = :S",
                  { { "C", destino }, { "R", r.idCodigo }, { "S", pinturaDestino } }),
        pintorDestino);
    EXPECT_EQ(valor("SELECT ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE CODIGO = :F", { { "F", pintorDestino } })
                  .toString(),
        "PINTA PAREDES");
    EXPECT_EQ(
        valor("SELECT ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE CODIGO = :F", { { "F", soldadorDestino } })
            .toString(),
        "SOLDA TUBOS");

    // The plan months stay; only the works' observation starts empty.
    const auto planos = Sql::rows(db(),
        "SELECT ID_SETOR, ID_GHE, ID_AGENTE, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES, PDCA_OBS_EXEC_OBRA, "
        "META FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R ORDER BY ID_AGENTE",
        { { "C", destino }, { "R", r.idCodigo } });
    ASSERT_EQ(planos.size(), 2u);
    EXPECT_EQ(planos[0].value(0).toInt(), soldaDestino);
    EXPECT_EQ(planos[0].value(3).toString(), "202404");
    EXPECT_EQ(planos[0].value(4).toString(), "202406");
    EXPECT_TRUE(planos[0].value(5).isNull());
    EXPECT_EQ(planos[0].value(6).toString(), "META");
    // The generic marks are carried unchanged: 999999999 is not mapped to a sector of the
    // destination.
    EXPECT_EQ(planos[1].value(0).toInt(), 999999999);
    EXPECT_EQ(planos[1].value(2).toInt(), 999999999);
    EXPECT_EQ(planos[1].value(3).toString(), "202405");
    EXPECT_EQ(planos[1].value(4).toString(), "202407");
}

TEST_F(ClonaPGRTest, ASecondCloneOfTheMonthIsRefusedTheSourceClientAlways)
{
    // The source client already has this month, so cloning onto itself meets the same refusal as a
    // repeated clone, without a message of its own.
    EXPECT_EQ(recusa([&] { C::clona(db(), revisao, origem); }), C::kJaExiste);
    EXPECT_EQ(pgrs(origem), 1);
    C::clona(db(), revisao, destino);
    EXPECT_EQ(recusa([&] { C::clona(db(), revisao, destino); }), C::kJaExiste);
    // The refused second clone added no row.
    EXPECT_EQ(pgrs(destino), 1);
}

TEST_F(ClonaPGRTest, AFailureHalfWayLeavesNothingAndTheCloneCanBeRedone)
{
    // The destination's EPIs fail: by then its sector and function exist.
    Sql::exec(db(),
        "CREATE TRIGGER TESTE_FALHA_EPI FOR PGR_INVENTARIO_E_P_I_S BEFORE INSERT AS BEGIN "
        "IF (NEW.ID_CLIENTE = "
            + QString::number(destino) + ") THEN NEW.ID_EPI = 1 / (NEW.ID_EPI - NEW.ID_EPI); END");
    // Taken as a baseline, because the catalogue may hold other entries than the one from SetUp.
    const int catalogo = linhas("SELECT COUNT(*) FROM PPRA_INSTRUMENTO_TRABALHO", {});
    EXPECT_THROW(C::clona(db(), revisao, destino), zk::DbError);
    EXPECT_EQ(pgrs(destino), 0);
    // PINTURA alone, as SetUp left it: the SOLDA sector created during the clone is undone as
    // well.
    EXPECT_EQ(setores(destino), 1);
    EXPECT_EQ(funcoes(destino), 2);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C", { { "C", destino } }), 0);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PPRA_INSTRUMENTO_TRABALHO", {}), catalogo);

    // The trigger has to go, or the repeated clone would fail at the same insert.
    Sql::exec(db(), "DROP TRIGGER TESTE_FALHA_EPI");
    // Succeeds without kJaExiste, which is the practical proof that no PGR row of the month was
    // left by the failed attempt.
    const PGR::Revisao r = C::clona(db(), revisao, destino);
    EXPECT_EQ(pgrs(destino), 1);
    // Both source groups, PINTURA and SOLDA, arrive under the new revision.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R",
                  { { "C", destino }, { "R", r.idCodigo } }),
        2);
}

} // namespace
