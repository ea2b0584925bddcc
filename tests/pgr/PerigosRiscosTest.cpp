// One hazard/risk row of a GHE: the save checks in their order, the
// qualitative profile's zeros, the unit codes, the change of agent taking
// the plan items along in one transaction, the deletion with the plan
// items, another desk's change and older revisions refused.
#include "pgr/PerigosRiscos.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

namespace P = PerigosRiscos;
namespace Sql = zk::data::Sql;

// Gives each test one client, one sector, revision 202401 and one GHE, together with hazard 5 and
// three agents. Tests write through grava and elimina, then judge the result with conta and
// coluna, which query the tables by SQL instead of asking the functions under test. plano, conta
// and coluna take their keys from ghe, so they work only after SetUp has filled it.
class PerigosRiscosTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because everything below already uses db().
        zktest::DbTest::SetUp();
        const int cliente = zktest::makeClient(db());
        const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        // The GHE is built on the revision and sector made above, so this order is fixed.
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'RUÍDO')"));
        agente(10, "F", "RUÍDO CONTÍNUO", "PERDA AUDITIVA");
        agente(11, "Q", "POEIRA", "PNEUMOCONIOSE");
        // Agent 12 has no effects text on purpose. The save checks refuse such an agent, so a test
        // that wants to store it must first fill EFEITOS_NO_ORGANISMO.
        agente(12, "E", "POSTURA", "");
    }
    // Writes a catalogue agent directly by SQL. The risk letter stored here is what valido later
    // reads back through P::agente.
    void agente(int id, const char* risco, const char* descricao, const char* efeitos)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, :A, :R, :D, :D2, :E)"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), QString::fromUtf8(risco) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) },
                { QStringLiteral("D2"), QString::fromUtf8(descricao) },
                { QStringLiteral("E"), QString::fromUtf8(efeitos) } });
    }
    // Returns a quantitative row that passes the checks for agents 10 and 11. With agent 12 it is
    // refused until that agent's effects are filled in.
    P::Risco valido(int idAgente = 10)
    {
        P::Risco r = P::novo();
        r.idPerigo = 5;
        r.idAgente = idAgente;
        // The result is dereferenced at once, so the agent must already be in the catalogue.
        r.idRisco = P::agente(db(), idAgente)->idRisco;
        r.fontes = QStringLiteral("- COMPRESSOR");
        r.normatizacao = QStringLiteral("NR-15 ANEXO 1");
        // Type 1 is the quantitative profile, which makes the limit and the unit mandatory. Type 2
        // needs neither.
        r.tipoAvaliacao = QStringLiteral("1");
        r.limite = 85;
        r.intensidade = 88.5;
        r.tecnica = QStringLiteral("DOSIMETRIA");
        r.unidade = 4;
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        // This is a zero-based choice: 2 is stored as '3' in AVALIA_RESULT_G and loads back as 2,
        // while -1 counts as not informed.
        r.gravidade = 2;
        r.exposicao = 3;
        r.probabilidade = 1;
        r.criterio = QStringLiteral("AVALIAÇÃO ANUAL");
        return r;
    }
    // A plan item of the GHE as the plan lists write it.
    void plano(int idAgente, int idAcao)
    {
        // The keys come from ghe, so the item belongs to the same group as the inventory row. Only
        // agent and action vary, which lets one agent hold several items.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                           "ID_AGENTE, ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES) "
                           "VALUES (:C, :R, :M, :S, :G, :A, :I, 'P', '202401', '202412')"),
            { { QStringLiteral("C"), ghe.revisao.idCliente }, { QStringLiteral("R"), ghe.revisao.idCodigo },
                { QStringLiteral("M"), ghe.revisao.anoMes }, { QStringLiteral("S"), ghe.idSetor },
                { QStringLiteral("G"), ghe.idGhe }, { QStringLiteral("A"), idAgente },
                { QStringLiteral("I"), idAcao } });
    }
    // Counts one agent's rows in the GHE. The table name goes in through arg because SQL cannot
    // bind an identifier; the same four key columns serve both the inventory and the plan table.
    int conta(const char* tabela, int idAgente)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND ID_GHE = :G "
                           "AND ID_AGENTE = :A")
                .arg(QLatin1String(tabela)),
            { { QStringLiteral("C"), ghe.revisao.idCliente }, { QStringLiteral("R"), ghe.revisao.idCodigo },
                { QStringLiteral("G"), ghe.idGhe }, { QStringLiteral("A"), idAgente } })
            .toInt();
    }
    // Reads the column as stored, so a test can tell the saved text, such as '0' or '3', from the
    // value carrega makes of it.
    QVariant coluna(int idAgente, const char* col)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT %1 FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CODIGO = :R AND ID_GHE = :G "
                           "AND ID_AGENTE = :A")
                .arg(QLatin1String(col)),
            { { QStringLiteral("R"), ghe.revisao.idCodigo }, { QStringLiteral("G"), ghe.idGhe },
                { QStringLiteral("A"), idAgente } });
    }
    PGR::Revisao revisao;
    // Carries its revision inside, and the helpers read ghe.revisao rather than the separate
    // member. It stays on 202401 even after a test opens a newer revision.
    PGR::GHE ghe;
};

TEST_F(PerigosRiscosTest, TheTenChecksRefuseInTheirOrder)
{
    // Agent 11 is stored beforehand so that switching the new row to it makes a duplicate. The
    // closing 0 marks a new row; an edit passes the agent the row was loaded with.
    P::grava(db(), ghe, valido(11), 0);
    // Each step adds a fault checked before the ones already there, so each
    // message proves the check before it ran first.
    struct Caso {
        const char* mensagem;
        const char* coluna;
        std::function<void(P::Risco&)> estraga;
    };
    // Entries run from the last check to the first, so their order is part of the test and a new
    // check must go in at its mirrored place. The agent takes three faulty values on the way: 11
    // is a duplicate, 12 lacks effects and 0 is missing.
    const Caso casos[] = {
        { "Este risco já foi lançado neste GHE.\nFavor selecionar outro Risco !!!", "ID_AGENTE",
            [](P::Risco& r) { r.idAgente = 11; } },
        { "Favor informar o(s) Critério(s) para monitoração da exposição !!!", "CRITERIO_MONITORACAO_EXP",
            [](P::Risco& r) { r.criterio = QStringLiteral("  "); } },
        { "Favor informar a Exposição !!!", "AVALIA_RESULT_E", [](P::Risco& r) { r.exposicao = -1; } },
        { "Favor informar a Gravidade !!!", "AVALIA_RESULT_G", [](P::Risco& r) { r.gravidade = -1; } },
        { "Favor informar se o EPI é eficaz !!!", "MED_CONT_EXIST_EPI_EFICAZ",
            [](P::Risco& r) { r.epiEficaz.clear(); } },
        { "Favor informar se existe EPI !!!", "MED_CONT_EXIST_EPI", [](P::Risco& r) { r.epi.clear(); } },
        { "Favor informar se o EPC é eficaz !!!", "MED_CONT_EXIST_EPC_EFICAZ",
            [](P::Risco& r) { r.epcEficaz.clear(); } },
        { "Favor informar se existe EPC !!!", "MED_CONT_EXIST_EPC", [](P::Risco& r) { r.epc.clear(); } },
        { "Favor informar se o POAD é eficaz !!!", "MED_CONT_EXIST_POAD_EFICAZ",
            [](P::Risco& r) { r.poadEficaz.clear(); } },
        { "Favor informar se existe POAD !!!", "MED_CONT_EXIST_POAD", [](P::Risco& r) { r.poad.clear(); } },
        { "Favor informar a Unidade de Medida !!!", "PERFIL_EXP_UNIDADE_MEDIDA", [](P::Risco& r) { r.unidade = 0; } },
        { "Favor informar o Limite de Exposição !!!", "NORMATIZACAO_LIMITE_EXPOSICAO",
            [](P::Risco& r) { r.limite = 0; } },
        { "Favor informar a Normatização !!!", "NORMATIZACAO_LEI_NR_NBR", [](P::Risco& r) { r.normatizacao.clear(); } },
        { "Favor informar o Tipo de Avaliação !!!", "PERFIL_EXP_TIPO_AVALIACAO",
            [](P::Risco& r) { r.tipoAvaliacao.clear(); } },
        { "Favor informar a Fonte Geradora ou Circunstancia !!!", "PERFIL_EXP_FONTES_CIRC",
            [](P::Risco& r) { r.fontes.clear(); } },
        { "Não foi informado o campo \"possíveis lesões ou agravos à saúde\". \nEssa informação é obrigatória.\n"
          "Atualizae esse campo através do botão \"Cadastro de Agentes\"\ne tente a gravação novamente.",
            "ID_AGENTE", [](P::Risco& r) { r.idAgente = 12; } },
        { "Favor informar o Risco !!!", "ID_AGENTE", [](P::Risco& r) { r.idAgente = 0; } },
        { "Favor informar o Perigo !!!", "ID_PERIGO", [](P::Risco& r) { r.idPerigo = 0; } },
    };
    P::Risco r = valido();
    // The untouched row must pass first; otherwise a refusal below could come from something other
    // than the fault just added.
    EXPECT_NO_THROW(P::valida(db(), ghe, r, 0));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        // r is never reset between rounds, so by the last entry it carries the faults of all the
        // earlier ones.
        k.estraga(r);
        try {
            P::grava(db(), ghe, r, 0);
            ADD_FAILURE() << "gravou";
        } catch (const zk::ValidationError& e) {
            // The faults added before are named after the refusal's own text.
            EXPECT_EQ(e.message().section(QStringLiteral("\n\n"), 0, 0), QString::fromUtf8(k.mensagem));
            // ID_AGENTE is expected for three different refusals, so the column alone would not
            // tell which check had stopped the save.
            EXPECT_EQ(e.field(), QLatin1String(k.coluna));
        }
    }
    // Agent 10 was only passed to valida, since the first fault already changes the agent to 11.
    // The zero shows that valida stores nothing.
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 10), 0);
}

TEST_F(PerigosRiscosTest, TheFirstRefusalNamesTheOtherFieldsStillMissing)
{
    // Each case starts from a copy of this blank row, so faults do not pile up here as they do in
    // the ordered test.
    P::Risco vazio = P::novo();
    const struct {
        const char* nome;
        std::function<void(P::Risco&)> prepara;
        const char* mensagem;
        const char* coluna;
    } casos[] = {
        { "tudo em branco", [](P::Risco&) {},
            "Favor informar o Perigo !!!\n\nPreencha também: Risco, Fontes Geradoras ou Circunstancias, Tipo "
            "de Avaliação, LEI / NR / NBR, POAD, POAD eficaz, EPC, EPC eficaz, EPI, EPI eficaz e Critério para "
            "monitoração da exposição.",
            "ID_PERIGO" },
        // Quantitative: the limit and the unit join the list; an agent
        // without effects is named with the registry that fixes it.
        { "quantitativa, agente sem efeitos",
            [](P::Risco& r) {
                r.idPerigo = 5;
                // Agent 12 is in the catalogue but has no effects, so the refusal is about the
                // agent's registry entry and not about a missing agent.
                r.idAgente = 12;
                // Choosing type 1 is what brings limit and unit into the list. In the blank case
                // no type is chosen, and the expected text leaves both out.
                r.tipoAvaliacao = QStringLiteral("1");
                // "N" is a given answer, so none of the six measure fields appears among the
                // missing ones.
                r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("N");
                r.criterio = QStringLiteral("ANUAL");
            },
            "Não foi informado o campo \"possíveis lesões ou agravos à saúde\". \nEssa informação é obrigatória.\n"
            "Atualizae esse campo através do botão \"Cadastro de Agentes\"\ne tente a gravação novamente.\n\n"
            "Preencha também: Fontes Geradoras ou Circunstancias, LEI / NR / NBR, Limite de Exposição e Dose "
            "ou Unidade de Medida.",
            "ID_AGENTE" },
        // One field missing: the refusal's own text alone.
        { "só o critério",
            [&](P::Risco& r) {
                // The blank row is replaced by a complete one, leaving the criterion as the single
                // fault and the message without its "Preencha também" part.
                r = valido();
                r.criterio.clear();
            },
            "Favor informar o(s) Critério(s) para monitoração da exposição !!!", "CRITERIO_MONITORACAO_EXP" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        P::Risco r = vazio;
        k.prepara(r);
        try {
            P::valida(db(), ghe, r, 0);
            ADD_FAILURE() << "aceitou";
        } catch (const zk::ValidationError& e) {
            // The whole message is compared here, including the list of other fields that the
            // ordered test cuts off.
            EXPECT_EQ(e.message().toStdString(), k.mensagem);
            EXPECT_EQ(e.field(), QLatin1String(k.coluna));
        }
    }
    // A measure answered "Não" still has its efficacy asked.
    for (auto [medida, eficacia, mensagem] :
        { std::tuple { &P::Risco::poad, &P::Risco::poadEficaz, "Favor informar se o POAD é eficaz !!!" },
            std::tuple { &P::Risco::epc, &P::Risco::epcEficaz, "Favor informar se o EPC é eficaz !!!" } }) {
        P::Risco r = valido();
        // The member pointers select the pair under test: first poad is "N" with poadEficaz
        // emptied, then epc with epcEficaz.
        r.*medida = QStringLiteral("N");
        (r.*eficacia).clear();
        EXPECT_EQ(zktest::recusa([&] { P::valida(db(), ghe, r, 0); }), QString::fromUtf8(mensagem));
    }
    // A repeated agent is told only once nothing is missing.
    P::grava(db(), ghe, valido(10), 0);
    // This new row has two faults, an agent already stored and an empty source. The source must be
    // the one reported.
    P::Risco r = valido(10);
    r.fontes.clear();
    EXPECT_EQ(zktest::recusa([&] { P::valida(db(), ghe, r, 0); }),
        QStringLiteral("Favor informar a Fonte Geradora ou Circunstancia !!!"));
}

TEST_F(PerigosRiscosTest, AQualitativeProfileStoresZerosAndUnitCodesOutsideTheListOpenAsEntryZero)
{
    P::Risco r = valido();
    r.tipoAvaliacao = QStringLiteral("2");
    r.limite = 0; // a qualitative row needs neither limit nor unit
    r.unidade = 0;
    // Intensity and technique are filled on purpose: the save has to drop them for a qualitative
    // row, not merely store blanks it was given.
    r.intensidade = 90;
    r.tecnica = QStringLiteral("DOSIMETRIA");
    P::grava(db(), ghe, r, 0);
    EXPECT_EQ(coluna(10, "PERFIL_EXP_INTENS_CONC").toDouble(), 0.0);
    EXPECT_EQ(coluna(10, "NORMATIZACAO_LIMITE_EXPOSICAO").toDouble(), 0.0);
    EXPECT_EQ(coluna(10, "PERFIL_EXP_UNIDADE_MEDIDA").toString(), QStringLiteral("0"));
    EXPECT_TRUE(coluna(10, "PERFIL_EXP_TECNICA_UTIL").toString().isEmpty());
    EXPECT_EQ(coluna(10, "AVALIA_RESULT_G").toString(), QStringLiteral("3"));
    // Only the length is tested, so this holds whichever one-character result the save arrives at.
    EXPECT_EQ(coluna(10, "AVALIA_RESULT_S").toString().size(), 1);

    // The list covers codes 0 to 30: "30" is kept and "31" is the first one outside. Empty,
    // non-numeric and negative texts fall back to 0, while a leading space is tolerated, so " 4"
    // gives 4.
    const struct {
        const char* guardado;
        int indice;
    } unidades[] = { { "31", 0 }, { "", 0 }, { "X", 0 }, { "-1", 0 }, { "30", 30 }, { " 4", 4 } };
    for (const auto& u : unidades) {
        SCOPED_TRACE(u.guardado);
        EXPECT_EQ(P::indiceUnidade(QString::fromUtf8(u.guardado)), u.indice);
    }
    // The code outside the list is put in by SQL to stand for a row already stored that way. No
    // WHERE is needed because the test has saved a single row.
    Sql::exec(db(), QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET PERFIL_EXP_UNIDADE_MEDIDA = '31'"));
    EXPECT_EQ(P::carrega(db(), ghe, 10).unidade, 0);
    EXPECT_EQ(P::unidadeLista(0), QStringLiteral(" Não Informado"));
    EXPECT_EQ(P::unidadeLista(4), QStringLiteral(" Decibel (A) (dB(A))"));
    // Entry zero is "Não Informado", so 31 entries make 30 the highest index.
    EXPECT_EQ(P::unidades().size(), 31);
}

TEST_F(PerigosRiscosTest, AChangeOfAgentMovesTheRowAndItsPlanItemsInOneTransaction)
{
    P::grava(db(), ghe, valido(10), 0);
    plano(10, 1);
    plano(10, 2);
    QVariantMap carregada;
    // The map receives the row as it was read. grava needs it later to notice whether the stored
    // row has changed since.
    P::Risco r = P::carrega(db(), ghe, 10, &carregada);
    EXPECT_EQ(r.unidade, 4);
    EXPECT_EQ(r.gravidade, 2);
    r.idAgente = 11;
    r.observacoes = QStringLiteral("EDITADO");
    // The 10 is the agent the row was loaded with and r.idAgente is already 11. That difference
    // turns the edit into a move.
    P::grava(db(), ghe, r, 10, carregada);
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 10), 0);
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 11), 1);
    EXPECT_EQ(coluna(11, "OBS_INF_ADICIONAIS").toString(), QStringLiteral("EDITADO"));
    EXPECT_EQ(conta("PGR_PLANO_ACAO", 10), 0);
    EXPECT_EQ(conta("PGR_PLANO_ACAO", 11), 2);

    // A stray plan item the old two-step move left under agent 12 collides
    // with the move of item 1: the row's change is undone with it.
    plano(12, 1);
    // Without effects agent 12 would be refused by the checks, and the save would never get as far
    // as the colliding plan item.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET EFEITOS_NO_ORGANISMO = 'LOMBALGIA' WHERE ID_AGENTE = 12"));
    QVariantMap c2;
    P::Risco s = P::carrega(db(), ghe, 11, &c2);
    s.idAgente = 12;
    EXPECT_THROW(P::grava(db(), ghe, s, 11, c2), zk::Error);
    // Agent 11 owns items 1 and 2 by now, and moving item 1 to agent 12 meets the stray one. The
    // row must be back under 11, with nothing left under 12.
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 11), 1);
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 12), 0);
}

TEST_F(PerigosRiscosTest, DeletingTickedRowsTakesTheirPlanItemsAndLeavesTheOthers)
{
    P::grava(db(), ghe, valido(10), 0);
    P::grava(db(), ghe, valido(11), 0);
    // valido reads only the agent's risk letter, so it works before the effects are filled. The
    // save further down does not.
    P::Risco r = valido(12);
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET EFEITOS_NO_ORGANISMO = 'LOMBALGIA' WHERE ID_AGENTE = 12"));
    P::grava(db(), ghe, r, 0);
    plano(10, 1);
    plano(11, 2);
    plano(12, 3);
    // Agents 10 and 12 are deleted and 11, which lies between them, is not, so deleting a range
    // instead of the listed ids would be caught.
    P::elimina(db(), ghe, { 10, 12 });
    // Counts cannot be negative, so a sum of zero proves that both are zero.
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 10) + conta("PGR_INVENTARIO_PERIGOS_RISCOS", 12), 0);
    EXPECT_EQ(conta("PGR_PLANO_ACAO", 10) + conta("PGR_PLANO_ACAO", 12), 0);
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 11), 1);
    EXPECT_EQ(conta("PGR_PLANO_ACAO", 11), 1);
}

TEST_F(PerigosRiscosTest, AnotherDesksChangeAndOlderRevisionsAreRefused)
{
    P::grava(db(), ghe, valido(10), 0);
    QVariantMap carregada;
    P::Risco r = P::carrega(db(), ghe, 10, &carregada);
    // Plays the other desk: the stored row changes while carregada still holds the earlier
    // contents.
    Sql::exec(db(), QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET OBS_INF_ADICIONAIS = 'OUTRA MESA'"));
    r.observacoes = QStringLiteral("MINHA");
    EXPECT_THROW(P::grava(db(), ghe, r, 10, carregada), zk::ConflictError);
    EXPECT_EQ(coluna(10, "OBS_INF_ADICIONAIS").toString(), QStringLiteral("OUTRA MESA"));

    // A newer revision for the same client turns 202401 into an older one. ghe still points to it,
    // so each write below aims at a closed revision.
    zktest::novaRevisao(db(), ghe.revisao.idCliente, QStringLiteral("202501"));
    const std::function<void()> escritas[] = {
        [&] { P::grava(db(), ghe, valido(11), 0); },
        [&] {
            // Loading still works on the older revision. The map is fresh, so this edit cannot be
            // refused as another desk's change.
            QVariantMap c;
            P::Risco s = P::carrega(db(), ghe, 10, &c);
            P::grava(db(), ghe, s, 10, c);
        },
        [&] { P::elimina(db(), ghe, { 10 }); },
    };
    for (const auto& f : escritas) {
        try {
            f();
            ADD_FAILURE() << "gravou numa revisão antiga";
        } catch (const zk::Error& e) {
            // The text is compared because other failures throw zk::Error too, and only this
            // message proves the refusal came from the closed revision.
            EXPECT_EQ(e.message(), PGR::kRevisaoEncerrada);
        }
    }
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 10), 1);
    EXPECT_EQ(conta("PGR_INVENTARIO_PERIGOS_RISCOS", 11), 0);
}

} // namespace
