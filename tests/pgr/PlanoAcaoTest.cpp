// The action plans against the real database: the month texts, the ticked
// risks put into the plan once with next month, the save checks in their
// order, the change of action, "repeat observation" on blank ones only,
// generic actions kept apart from the group lists, the deletion, and every
// write refused on an older revision.
#include "pgr/PlanoAcao.h"

#include "RevisoesPGR.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace A = PlanoAcao;
namespace Sql = zk::data::Sql;

// Sets up a client with revision 202401, one GHE, three risks saved through the hazard editor's
// own grava, and two registered actions. Tests build items with item or item5W2H, store them under
// a key made by A::risco or A::generica, and check the table through itens and coluna. The plan
// starts empty, so each test puts in the items it needs.
class PlanoAcaoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        const int setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'RUÍDO')"));
        // The risks come after the GHE and hazard 5 because risco saves an inventory row that
        // refers to both.
        risco(10, "F", "RUÍDO CONTÍNUO");
        risco(11, "Q", "POEIRA");
        risco(12, "E", "POSTURA");
        treinar = acao("TREINAR OS OPERADORES");
        medir = acao("MEDIR O RUÍDO");
    }
    // The agent in its catalogue and its risk saved by the hazard editor.
    void risco(int id, const char* letra, const char* descricao)
    {
        // The effects are filled for every agent here, since the hazard save refuses an agent
        // without them.
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, :A, :R, :D, :D2, 'LESÕES')"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), QString::fromLatin1(letra) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) },
                { QStringLiteral("D2"), QString::fromUtf8(descricao) } });
        // Exposure and gravity are left as novo sets them, and the row still passes the checks.
        PerigosRiscos::Risco r = PerigosRiscos::novo();
        r.idPerigo = 5;
        r.idAgente = id;
        r.idRisco = QString::fromLatin1(letra);
        r.fontes = QStringLiteral("- MÁQUINAS");
        r.normatizacao = QStringLiteral("NR-15");
        // A qualitative profile keeps the row short: type 2 asks for neither limit nor unit.
        r.tipoAvaliacao = QStringLiteral("2");
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        r.criterio = QStringLiteral("ANUAL");
        PerigosRiscos::grava(db(), ghe, r, 0);
    }
    // Registers an action and returns its id, which the tests need as part of an item's key. The
    // id is drawn from a counter, so no test may assume its value.
    int acao(const char* descricao)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_PPRA_METAS_ATIV_RECOM")));
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_ACOES (ID_ACAO, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), QString::fromUtf8(descricao) } });
        return id;
    }
    // Fills just what a PDCA save asks for: action, objective and an ordered pair of months. With
    // the 5W2H flag on, the same item would be refused for its empty fields.
    A::Item item(int idAcao, const char* meta = "REDUZIR A EXPOSIÇÃO")
    {
        A::Item i;
        i.idAcao = idAcao;
        i.meta = QString::fromUtf8(meta);
        i.inicio = QStringLiteral("202402");
        i.fim = QStringLiteral("202405");
        return i;
    }
    // Adds the four fields that the 5W2H checks demand. quanto stays at its default because no
    // check asks for it.
    A::Item item5W2H(int idAcao)
    {
        A::Item i = item(idAcao);
        i.onde = QStringLiteral("CALDEIRARIA");
        i.nomeResponsavel = QStringLiteral("JOÃO");
        i.como = QStringLiteral("PALESTRA");
        i.quandoInicio = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        return i;
    }
    // Counts the items under one key whatever their action, so a result of 1 after an edit shows
    // that the item was not copied.
    int itens(const A::Chave& k)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT COUNT(*) FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                           "ID_SETOR = :S AND ID_GHE = :G AND ID_AGENTE = :A"),
            { { QStringLiteral("C"), k.revisao.idCliente }, { QStringLiteral("R"), k.revisao.idCodigo },
                { QStringLiteral("S"), k.idSetor }, { QStringLiteral("G"), k.idGhe },
                { QStringLiteral("A"), k.idAgente } })
            .toInt();
    }
    // Addresses one item by key and action. It works for a generic key as well as for a risk.
    QVariant coluna(const A::Chave& k, int idAcao, const char* col)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT %1 FROM PGR_PLANO_ACAO WHERE ID_CODIGO = :R AND ID_SETOR = :S AND ID_GHE = :G "
                           "AND ID_AGENTE = :A AND ID_ACAO = :I")
                .arg(QLatin1String(col)),
            { { QStringLiteral("R"), k.revisao.idCodigo }, { QStringLiteral("S"), k.idSetor },
                { QStringLiteral("G"), k.idGhe }, { QStringLiteral("A"), k.idAgente },
                { QStringLiteral("I"), idAcao } });
    }
    int cliente = 0;
    // Ids of the two registered actions. They are set last in SetUp and stay 0, which the checks
    // treat as no action, until then.
    int treinar = 0, medir = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

// A plain TEST without the fixture: these functions only turn dates into text and back, and need
// no database.
TEST(PlanoAcaoTextos, MonthsAsTheListsAndTheEditorWriteThem)
{
    const struct {
        const char* anoMes;
        const char* prazo;
        const char* maiusculo;
    } casos[] = {
        { "202503", "março/2025", "MARÇO/2025" },
        { "202412", "dezembro/2024", "DEZEMBRO/2024" },
        { "202501", "janeiro/2025", "JANEIRO/2025" },
        { "2025", "", "" },
        { "202513", "", "" },
        { "", "", "" },
    };
    // A text without a month ("2025") and a month 13 ("202513") both give empty strings rather
    // than an error.
    for (const auto& c : casos) {
        EXPECT_EQ(A::prazo(QString::fromLatin1(c.anoMes)), QString::fromUtf8(c.prazo)) << c.anoMes;
        EXPECT_EQ(A::mesAnoMaiusculo(QString::fromLatin1(c.anoMes)), QString::fromUtf8(c.maiusculo)) << c.anoMes;
        // Only real months are read back, for example "MARÇO/2025" to "202503". The malformed
        // inputs have no upper-case text to return from.
        if (*c.maiusculo) {
            EXPECT_EQ(A::anoMes(QString::fromUtf8(c.maiusculo)), QString::fromLatin1(c.anoMes));
        }
    }
    // The name must match with its cedilla; a near miss yields an empty string and not a guess.
    EXPECT_EQ(A::anoMes(QStringLiteral("MARCO/2025")), QString());
    // Days are ignored and both end months count, so 20 November to 1 February gives four entries.
    EXPECT_EQ(A::mesesPeriodo(QDate(2024, 11, 20), QDate(2025, 2, 1)),
        QStringList({ QStringLiteral("NOVEMBRO/2024"), QStringLiteral("DEZEMBRO/2024"), QStringLiteral("JANEIRO/2025"),
            QStringLiteral("FEVEREIRO/2025") }));
    // The list stops at 30 months: January 2020 is the first, December 2021 the 24th and June 2022
    // the 30th.
    const QStringList longo = A::mesesPeriodo(QDate(2020, 1, 1), QDate(2030, 1, 1));
    ASSERT_EQ(longo.size(), 30);
    EXPECT_EQ(longo.last(), QStringLiteral("JUNHO/2022"));
    // A period whose start lies after its end gives an empty list.
    EXPECT_TRUE(A::mesesPeriodo(QDate(2025, 1, 1), QDate(2024, 1, 1)).isEmpty());
}

TEST_F(PlanoAcaoTest, TickedRisksGetOnePlaceholderWithNextMonthOnlyOnce)
{
    // Agent 11 already has an item, so only 10 and 12 may receive the placeholder and the call
    // below returns 2 for three ticked risks.
    A::grava(db(), A::risco(ghe, 11), item(treinar), false, 0);
    // Each pair is an agent and its hazard; the hazard ends up in the item's ID_PERIGO.
    const QList<A::RiscoMarcado> marcados { { 10, 5 }, { 11, 5 }, { 12, 5 } };
    // In December the next month is January of the next year.
    EXPECT_EQ(A::adicionaRiscos(db(), ghe, marcados, QDate(2024, 12, 10)), 2);
    const int indefinida = A::acaoIndefinida(db());
    // Stops the test here if there is no placeholder action, since the reads below use its id as a
    // key.
    ASSERT_GT(indefinida, 0);
    for (int agente : { 10, 12 }) {
        const A::Chave k = A::risco(ghe, agente);
        EXPECT_EQ(itens(k), 1) << agente;
        // Start and end both get the next month: from 10 December 2024 that is 202501 in each
        // column.
        EXPECT_EQ(coluna(k, indefinida, "PRAZO_CONCLUSAO_ANO_MES_0").toString(), QStringLiteral("202501"));
        EXPECT_EQ(coluna(k, indefinida, "PRAZO_CONCLUSAO_ANO_MES").toString(), QStringLiteral("202501"));
        EXPECT_EQ(coluna(k, indefinida, "ID_PERIGO").toInt(), 5);
        EXPECT_EQ(coluna(k, indefinida, "TIPO_PLANO").toString(), QStringLiteral("1"));
    }
    // Still the one item saved at the start, as the placeholder was not added next to it.
    EXPECT_EQ(itens(A::risco(ghe, 11)), 1);
    // All three inventory rows carry the flag, including agent 11, which got no placeholder.
    EXPECT_EQ(Sql::value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CODIGO = :R AND "
                                 "PLANO_DE_ACAO = 'S'"),
                  { { QStringLiteral("R"), revisao.idCodigo } })
                  .toInt(),
        3);

    // A later month makes no difference: every risk has an item by now, so nothing is added.
    EXPECT_EQ(A::adicionaRiscos(db(), ghe, marcados, QDate(2025, 3, 1)), 0);
    const A::Listas l = A::carrega(db(), ghe, QStringLiteral("GHE 1"));
    // The same three items fill both lists; PDCA and 5W2H are two views of one table.
    ASSERT_EQ(l.pdca.size(), 3);
    ASSERT_EQ(l.w5h.size(), 3);
    // By risk group: ERGONÔMICO, FÍSICO, QUÍMICO.
    EXPECT_EQ(l.pdca.at(0).tipoRisco, QStringLiteral("ERGONÔMICO"));
    EXPECT_EQ(l.pdca.at(0).descAcao, QStringLiteral("AÇÃO INDEFINIDA"));
    EXPECT_EQ(l.pdca.at(0).prazo, QStringLiteral("janeiro/2025"));
    EXPECT_EQ(l.pdca.at(0).descGHE, QStringLiteral("GHE 1"));
    EXPECT_EQ(l.pdca.at(1).descAgente, QStringLiteral("RUÍDO CONTÍNUO"));
    EXPECT_EQ(l.w5h.at(2).oQue, QStringLiteral("TREINAR OS OPERADORES"));
    // This item was saved through grava, which leaves ID_PERIGO null for a risk, so there is no
    // hazard text to show. The placeholders do carry the hazard.
    EXPECT_EQ(l.w5h.at(2).descPerigo, QString());
    EXPECT_FALSE(l.w5h.at(2).quandoInicio.isValid());
}

TEST_F(PlanoAcaoTest, TheSaveChecksRefuseInTheirOrder)
{
    const A::Chave k = A::risco(ghe, 10);
    // Stored first so that choosing medir again counts as a repeated action.
    A::grava(db(), k, item(medir), false, 0);
    const int indefinida = A::acaoIndefinida(db());
    // Each step adds a fault checked before the ones already there.
    struct Caso {
        const char* coluna;
        QString mensagem;
        std::function<void(A::Item&)> estraga;
    };
    // Listed from the last check to the first. The action takes four faulty values along the way:
    // medir is a duplicate, then come the placeholder, an unregistered id and 0. All four report
    // ID_ACAO, so the message is what tells them apart.
    const Caso casos[] = {
        { "ID_ACAO", A::kAcaoRepetida, [&](A::Item& i) { i.idAcao = medir; } },
        { "PRAZO_CONCLUSAO_ANO_MES_0", A::kInicioMaiorFim, [](A::Item& i) { i.inicio = QStringLiteral("202406"); } },
        { "TIPO_5W2H_QUANDO_INI", A::kFavorQuandoInicio, [](A::Item& i) { i.quandoInicio = {}; } },
        { "TIPO_5W2H_COMO", A::kFavorComo, [](A::Item& i) { i.como = QStringLiteral("  "); } },
        { "NOME_RESPONSAVEL", A::kFavorQuem, [](A::Item& i) { i.nomeResponsavel.clear(); } },
        { "TIPO_5W2H_ONDE", A::kFavorOnde, [](A::Item& i) { i.onde.clear(); } },
        { "META", A::kFavorObjetivo, [](A::Item& i) { i.meta = QStringLiteral(" "); } },
        { "ID_ACAO", A::kAcaoIndefinida, [&](A::Item& i) { i.idAcao = indefinida; } },
        { "ID_ACAO", A::kAcaoNaoCadastrada, [](A::Item& i) { i.idAcao = 987654; } },
        { "ID_ACAO", A::kFavorAcao, [](A::Item& i) { i.idAcao = 0; } },
    };
    A::Item i = item5W2H(treinar);
    for (const Caso& c : casos) {
        // i keeps every earlier fault, so a check that ran too late would show an older message.
        c.estraga(i);
        try {
            A::grava(db(), k, i, true, 0);
            ADD_FAILURE() << "gravou sem " << c.coluna;
        } catch (const zk::ValidationError& e) {
            // The fields emptied before are named after the refusal's text.
            EXPECT_EQ(e.message().section(QStringLiteral("\n\n"), 0, 0), c.mensagem);
            EXPECT_EQ(e.field(), QString::fromLatin1(c.coluna));
        }
    }
    // Only the medir item is there: none of the refused saves wrote anything.
    EXPECT_EQ(itens(k), 1);
    // The duplicate message is the two lines the user reads.
    EXPECT_EQ(A::kAcaoRepetida, QStringLiteral("Esta ação já foi lançada.\nFavor selecionar outra Ação !!!"));

    // PDCA asks none of the 5W2H fields; equal months pass.
    A::Item pdca = item(treinar);
    // Only a start after the end is refused, so 202403 to 202403 is a valid one-month period.
    pdca.inicio = pdca.fim = QStringLiteral("202403");
    EXPECT_NO_THROW(A::grava(db(), k, pdca, false, 0));
    // Editing without changing the action skips the duplicate check;
    // changing it to one the risk already has is refused.
    EXPECT_NO_THROW(A::valida(db(), k, pdca, false, treinar));
    // The risk now holds both actions. Turning the treinar item into medir would leave two items
    // with the same action.
    pdca.idAcao = medir;
    EXPECT_THROW(A::valida(db(), k, pdca, false, treinar), zk::ValidationError);
}

TEST_F(PlanoAcaoTest, TheFirstRefusalNamesTheOtherFieldsStillMissing)
{
    const A::Chave k = A::risco(ghe, 10);
    A::Item vazio;
    // The start lies after the end in every case, yet the month message is expected only in the
    // last, where no field is missing.
    vazio.inicio = QStringLiteral("202406");
    vazio.fim = QStringLiteral("202402");
    const struct {
        const char* nome;
        bool w5h;
        std::function<void(A::Item&)> prepara;
        QString mensagem;
    } casos[] = {
        { "5W2H em branco", true, [](A::Item&) {},
            A::kFavorAcao
                + QStringLiteral("\n\nPreencha também: Objetivo, ONDE ?, QUEM ?, COMO ? e QUANDO ? (Início).") },
        { "PDCA sem ação nem objetivo", false, [](A::Item&) {},
            A::kFavorAcao + QStringLiteral("\n\nPreencha também: Objetivo.") },
        // A refused value before any missing field stops at once, as before.
        { "ação não cadastrada", true, [](A::Item& i) { i.idAcao = 987654; }, A::kAcaoNaoCadastrada },
        // The months are a value: told once nothing is missing.
        { "só o prazo", false,
            [&](A::Item& i) {
                // Action and objective are all that PDCA requires, so the wrong months are the
                // only fault left.
                i.idAcao = treinar;
                i.meta = QStringLiteral("META");
            },
            A::kInicioMaiorFim },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        A::Item i = vazio;
        c.prepara(i);
        EXPECT_EQ(zktest::recusa([&] { A::valida(db(), k, i, c.w5h, 0); }).toStdString(), c.mensagem.toStdString());
    }
}

TEST_F(PlanoAcaoTest, EditingWritesTheValuesAndTheNewActionAndRefusesAnotherDesksChange)
{
    const A::Chave k = A::risco(ghe, 12);
    A::grava(db(), k, item(treinar), false, 0);
    QVariantMap carregada;
    // The action belongs to the item's key, so the load names it, and the save must later name the
    // old one again.
    A::Item i = A::carregaItem(db(), k, treinar, &carregada);
    EXPECT_EQ(i.meta, QStringLiteral("REDUZIR A EXPOSIÇÃO"));
    EXPECT_EQ(i.inicio, QStringLiteral("202402"));
    i.idAcao = medir;
    i.obs = QStringLiteral("COM O SESMT");
    i.quanto = 1250.5;
    // treinar is the action being replaced and i.idAcao already holds medir, so the stored item
    // changes its key instead of a second one being added.
    A::grava(db(), k, i, false, treinar, carregada);
    EXPECT_EQ(itens(k), 1);
    EXPECT_EQ(coluna(k, medir, "OBS").toString(), QStringLiteral("COM O SESMT"));
    EXPECT_DOUBLE_EQ(coluna(k, medir, "TIPO_5W2H_QUANTO").toDouble(), 1250.5);

    QVariantMap outra;
    A::Item minha = A::carregaItem(db(), k, medir, &outra);
    // Both desks start from the same loaded item and the same map. The first save succeeds, which
    // makes that map outdated for the second.
    A::Item dele = minha;
    dele.meta = QStringLiteral("OUTRA META");
    A::grava(db(), k, dele, false, medir, outra);
    minha.obs = QStringLiteral("MINHA");
    EXPECT_THROW(A::grava(db(), k, minha, false, medir, outra), zk::ConflictError);
    // The other desk's objective survives, so the refused save overwrote nothing.
    EXPECT_EQ(coluna(k, medir, "META").toString(), QStringLiteral("OUTRA META"));
}

TEST_F(PlanoAcaoTest, RepeatingTheObservationFillsOnlyBlankOnesOfTheRevision)
{
    // Three starting states are prepared: a filled observation, one of spaces only, and one never
    // set.
    A::Item comObs = item(treinar);
    comObs.obsExecucao = QStringLiteral("JÁ TINHA");
    A::grava(db(), A::risco(ghe, 10), comObs, false, 0);
    A::Item branca = item(treinar);
    branca.obsExecucao = QStringLiteral("   ");
    A::grava(db(), A::risco(ghe, 11), branca, false, 0);
    const A::Chave g = A::generica(revisao);
    A::grava(db(), g, item(treinar), false, 0);
    // A generic save does not repeat it.
    A::grava(db(), g, item(medir), false, 0, {}, QStringLiteral("NÃO VAI"));
    // The generic save was given a text to repeat, but the other generic item's observation is
    // still null.
    EXPECT_TRUE(coluna(g, treinar, "PDCA_OBS_EXEC_OBRA").isNull());

    A::Item salvo = item(medir);
    salvo.obsExecucao = QStringLiteral("A DO ITEM");
    // The last argument is the text to repeat. Passed with a risk's item, it reaches blank
    // observations throughout the revision.
    A::grava(db(), A::risco(ghe, 12), salvo, false, 0, {}, QStringLiteral("REPETIDA"));

    EXPECT_EQ(coluna(A::risco(ghe, 10), treinar, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("JÁ TINHA"));
    // Spaces alone count as blank, so they are replaced.
    EXPECT_EQ(coluna(A::risco(ghe, 11), treinar, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("REPETIDA"));
    // Generic items do not start a repetition, but they do receive one started by a risk's item.
    EXPECT_EQ(coluna(g, treinar, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("REPETIDA"));
    EXPECT_EQ(coluna(g, medir, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("REPETIDA"));
    // The saved item had its own observation, so the repeated text does not replace it.
    EXPECT_EQ(coluna(A::risco(ghe, 12), medir, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("A DO ITEM"));
}

TEST_F(PlanoAcaoTest, GenericActionsAndGroupItemsNeverShowInEachOthersList)
{
    const A::Chave g = A::generica(revisao);
    A::grava(db(), g, item(treinar, "PROGRAMA GERAL"), false, 0);
    A::grava(db(), g, item(medir, "LAUDO GERAL"), false, 0);
    // The same action may exist under a risk and as a generic one, because the duplicate check
    // looks within one key.
    A::grava(db(), A::risco(ghe, 10), item(treinar, "DO RISCO"), false, 0);
    // Generic items carry kGenerica in ID_PERIGO, while an item saved for a risk leaves the column
    // null.
    EXPECT_EQ(coluna(g, treinar, "ID_PERIGO").toInt(), A::kGenerica);
    EXPECT_TRUE(coluna(A::risco(ghe, 10), treinar, "ID_PERIGO").isNull());

    const A::Listas l = A::carrega(db(), ghe, {});
    ASSERT_EQ(l.pdca.size(), 1);
    EXPECT_EQ(l.pdca.at(0).meta, QStringLiteral("DO RISCO"));
    EXPECT_EQ(l.w5h.size(), 1);
    const QList<A::LinhaPDCA> gen = A::genericas(db(), revisao);
    ASSERT_EQ(gen.size(), 2);
    for (const A::LinhaPDCA& x : gen) {
        EXPECT_TRUE(x.chave.generica());
        EXPECT_NE(x.meta, QStringLiteral("DO RISCO"));
        // The deadline shown comes from the end month, 202405, and not from the start month
        // 202402.
        EXPECT_EQ(x.prazo, QStringLiteral("maio/2024"));
    }
}

TEST_F(PlanoAcaoTest, DeletingRemovesOnlyThatItem)
{
    const A::Chave k = A::risco(ghe, 10);
    A::grava(db(), k, item(treinar), false, 0);
    A::grava(db(), k, item(medir), false, 0);
    // The same action is stored as generic too, so a deletion by action alone, without the key,
    // would show up below.
    A::grava(db(), A::generica(revisao), item(treinar), false, 0);
    A::elimina(db(), k, treinar);
    EXPECT_EQ(itens(k), 1);
    EXPECT_TRUE(coluna(k, medir, "META").isValid());
    EXPECT_EQ(A::genericas(db(), revisao).size(), 1);
    // The reverse case: the generic item goes by its own key, and the list ends up empty.
    A::elimina(db(), A::generica(revisao), treinar);
    EXPECT_TRUE(A::genericas(db(), revisao).isEmpty());
}

TEST_F(PlanoAcaoTest, AnOlderRevisionRefusesEveryWrite)
{
    const A::Chave k = A::risco(ghe, 10);
    A::grava(db(), k, item(treinar), false, 0);
    A::grava(db(), A::generica(revisao), item(treinar), false, 0);
    QVariantMap carregada;
    // Loaded before the newer revision exists and not changed since, so the map still matches the
    // row and the edit below is no conflict between desks.
    A::Item i = A::carregaItem(db(), k, treinar, &carregada);
    // From here on 202401 is the older revision, though k and ghe still point to it.
    zktest::novaRevisao(db(), cliente, QStringLiteral("202501"));

    i.meta = QStringLiteral("ALTERADA");
    EXPECT_THROW(A::grava(db(), k, i, false, treinar, carregada), zk::Error);
    EXPECT_THROW(A::grava(db(), k, item(medir), false, 0), zk::Error);
    EXPECT_THROW(A::grava(db(), A::generica(revisao), item(medir), false, 0), zk::Error);
    EXPECT_THROW(A::elimina(db(), k, treinar), zk::Error);
    EXPECT_THROW(A::elimina(db(), A::generica(revisao), treinar), zk::Error);
    // Agent 11 has no item yet, so this call would have had a placeholder to add. The count of
    // zero further down confirms that it did not.
    EXPECT_THROW(A::adicionaRiscos(db(), ghe, { { 11, 5 } }, QDate(2025, 1, 1)), zk::Error);
    EXPECT_EQ(itens(k), 1);
    EXPECT_EQ(coluna(k, treinar, "META").toString(), QStringLiteral("REDUZIR A EXPOSIÇÃO"));
    EXPECT_EQ(itens(A::risco(ghe, 11)), 0);
    // One generic item remains: the new one was not added and the old one was not deleted.
    EXPECT_EQ(A::genericas(db(), revisao).size(), 1);
}

} // namespace
