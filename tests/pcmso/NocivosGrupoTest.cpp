// The Table-24 harmful agents of a group against the delivered Table 24:
// the include paths as one table of cases over a small group fixture (what
// each shows, asks and leaves in the group), the association code kept in
// step with its catalogue links, the delete of one row with its own
// equipment, the launched list, and the replacement of a code over the
// client's groups of a base year, rolled back whole on failure.
#include "pcmso/NocivosGrupo.h"

#include "RiscosFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

// The codes stand for the kinds of entry that incluiNocivo tells apart. This one excludes every
// other code in a group, and including it clears the group after a question.
const QString kAusencia = QStringLiteral("09.01.001");
// This code and the next are ordinary ones: they can be launched with no agent linked to them.
const QString kRuido = QStringLiteral("02.01.001");
const QString kVibracao = QStringLiteral("02.01.002");
// An association code: it is launched through the agents that the catalogue links to it, one row
// for each, and is refused with an alert when there are none.
const QString kArsenio = QStringLiteral("01.01.001");

// Records "erro: text", "alerta: title", "pergunta: title" and answers the
// questions and the picker from its lists (No and 0 when they run out).
class Roteiro : public NocivosGrupo::Interlocutor {
public:
    void erro(const QString& m) override { eventos << QStringLiteral("erro: ") + m; }
    void alerta(const QString& t, const QString& m) override
    {
        // Only the title goes into the events. The long text is kept apart, so the cases can
        // compare events without repeating it.
        eventos << QStringLiteral("alerta: ") + t;
        ultimoAlerta = m;
    }
    bool pergunta(const QString& t, const QString&) override
    {
        eventos << QStringLiteral("pergunta: ") + t;
        // Each question uses up one answer. The test for an empty list must come first, because
        // takeFirst() may not be called on one.
        return !respostas.isEmpty() && respostas.takeFirst();
    }
    int escolheAgente(const std::vector<NocivosGrupo::AgenteAssociado>& a) override
    {
        // The list is cleared on every call, so it holds what the last picker offered, while the
        // events go on growing for as long as the object is used.
        oferecidos.clear();
        for (const auto& x : a)
            oferecidos << x.idAgente;
        eventos << QStringLiteral("escolhe");
        return escolhido;
    }
    QStringList eventos;
    QList<bool> respostas;
    QList<int> oferecidos;
    // The id the picker returns; 0 means it was closed without a choice.
    int escolhido = 0;
    QString ultimoAlerta;
};

// Gives each test one client with one sector and one group of 2026 that has no agents yet.
class NocivosGrupoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the rows below are made through db().
        DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente);
        grupo = F::makeGrupo(db(), cliente, setor, 2026);
    }
    // The group's rows as "code/agent" (agent 0: none), sorted.
    QStringList linhas(int g = 0)
    {
        // A g of 0 means the fixture's own group. Repeated rows stay in the list, so an unwanted
        // duplicate makes a comparison fail. The query sets no order, hence the sort.
        QStringList l;
        for (const auto& r : Sql::rows(db(),
                 QStringLiteral("SELECT COD_ESOCIALTABELA24, COALESCE(ID_FATOR_RISCO_TAB_25, 0) FROM "
                                "ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :E"),
                 { { QStringLiteral("E"), g ? g : grupo } }))
            l << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString();
        l.sort();
        return l;
    }
    int epis(int g = 0)
    {
        // Counts by group alone, without a join to the agent rows, so equipment left behind by a
        // deleted row is still counted.
        return F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), g ? g : grupo } });
    }
    // These are 0 until SetUp fills them, and 0 is also how linhas and epis are told to use grupo.
    int cliente = 0, setor = 0, grupo = 0;
};

// Builds an expected row in the form linhas gives: com(kRuido, 0) is "02.01.001/0".
QString com(const QString& codigo, int agente)
{
    return codigo + QLatin1Char('/') + QString::number(agente);
}

// Every case starts from the same group, emptied, and is checked in four ways: the return value,
// the events in their order, the rows and the count of equipment rows.
TEST_F(NocivosGrupoTest, IncludePaths)
{
    struct Caso {
        // Shown by SCOPED_TRACE when a check fails, since all the cases share the same lines of
        // code.
        const char* nome;
        // Builds the group and the catalogue; gives the agent ids it made.
        std::function<QList<int>(zk::data::Connection&, int)> prepara;
        QString codigo;
        // The answers to the questions in turn. A case that expects no question leaves this empty.
        QList<bool> respostas;
        int escolha; // index into the ids for the "05.01.001" picker; -1 none
        QStringList eventos;
        // The expected return value of incluiNocivo, true when it wrote to the group.
        bool escreveu;
        // The rows afterwards, from the ids.
        std::function<QStringList(const QList<int>&)> depois;
        int episDepois;
    };
    // The whole text is compared, line breaks included. Both the ordinary and the association code
    // must be refused with it while the absence is held.
    const QString msgAusente = QStringLiteral(
        "erro: Existe um código \"09.01.001\" lançado.\nEsse código não permite o lançamento de novos códigos.\n\n"
        "Favor eliminar o código \"09.01.001\" que refere-se a\ninexistencia de agentes nocivos, para lançar um "
        "novo\ncódigo.");
    // Makes one row without an agent and one with, each with one equipment row. That gives the 2
    // equipment rows expected after No and the 0 after Yes. Only the agent's id is returned,
    // because the expected rows need it.
    const auto comAgentesEEpis = [](zk::data::Connection& db, int g) {
        const int a = F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("ARSÊNIO"), kArsenio);
        const int r1 = F::makeNocivo(db, g, kRuido);
        const int r2 = F::makeNocivo(db, g, kArsenio, a);
        const int epi = F::makeEpi(db);
        F::makeNocivoEpi(db, g, r1, epi);
        F::makeNocivoEpi(db, g, r2, epi);
        return QList<int> { a };
    };
    const auto nada = [](zk::data::Connection&, int) { return QList<int> {}; };
    const Caso casos[] = {
        { "absence into a group with agents, Yes", comAgentesEEpis, kAusencia, { true }, -1,
            { QStringLiteral("pergunta: Cuidado") }, true,
            [](const QList<int>&) { return QStringList { com(kAusencia, 0) }; }, 0 },
        { "absence into a group with agents, No", comAgentesEEpis, kAusencia, { false }, -1,
            { QStringLiteral("pergunta: Cuidado") }, false,
            [](const QList<int>& a) {
                // Written in sorted order, as linhas returns it: "01.01.001" comes before
                // "02.01.001".
                return QStringList { com(kArsenio, a[0]), com(kRuido, 0) };
            },
            2 },
        { "absence into an empty group", nada, kAusencia, {}, -1, {}, true,
            [](const QList<int>&) { return QStringList { com(kAusencia, 0) }; }, 0 },
        { "absence twice",
            [](zk::data::Connection& db, int g) {
                F::makeNocivo(db, g, kAusencia);
                return QList<int> {};
            },
            kAusencia, {}, -1, { QStringLiteral("erro: Agente Nocivo já lançado.") }, false,
            [](const QList<int>&) { return QStringList { com(kAusencia, 0) }; }, 0 },
        { "an ordinary code while the absence is held",
            [](zk::data::Connection& db, int g) {
                F::makeNocivo(db, g, kAusencia);
                return QList<int> {};
            },
            kRuido, {}, -1, { msgAusente }, false, [](const QList<int>&) { return QStringList { com(kAusencia, 0) }; },
            0 },
        { "an association code while the absence is held",
            [](zk::data::Connection& db, int g) {
                F::makeNocivo(db, g, kAusencia);
                // The linked agent matters: without one, this code would be refused for having no
                // links, and the case would not show that the absence is what stops it.
                return QList<int> { F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("ARSINA"), kArsenio) };
            },
            kArsenio, {}, -1, { msgAusente }, false,
            [](const QList<int>&) { return QStringList { com(kAusencia, 0) }; }, 0 },
        { "an ordinary code without agent", nada, kRuido, {}, -1, {}, true,
            [](const QList<int>&) { return QStringList { com(kRuido, 0) }; }, 0 },
        { "the same ordinary code again",
            [](zk::data::Connection& db, int g) {
                F::makeNocivo(db, g, kRuido);
                return QList<int> {};
            },
            kRuido, {}, -1, { QStringLiteral("erro: Agente Nocivo já lançado.") }, false,
            [](const QList<int>&) { return QStringList { com(kRuido, 0) }; }, 0 },
        { "an ordinary code linked to an agent",
            [](zk::data::Connection& db, int) {
                // One linked agent is enough for the row of an ordinary code to carry that agent's
                // id instead of 0.
                return QList<int> { F::makeAgente(db, QLatin1Char('F'), QStringLiteral("RUÍDO CONTÍNUO"), kRuido) };
            },
            kRuido, {}, -1, {}, true, [](const QList<int>& a) { return QStringList { com(kRuido, a[0]) }; }, 0 },
        { "an ordinary code linked to an agent held under another code",
            [](zk::data::Connection& db, int g) {
                // The catalogue links the agent to the vibration code, but the group already holds
                // it under the noise code. The include then writes nothing and shows nothing; only
                // the return value tells.
                const int a = F::makeAgente(db, QLatin1Char('F'), QStringLiteral("VIBRAÇÃO"), kVibracao);
                F::makeNocivo(db, g, kRuido, a);
                return QList<int> { a };
            },
            kVibracao, {}, -1, {}, false, [](const QList<int>& a) { return QStringList { com(kRuido, a[0]) }; }, 0 },
        { "an association code with three linked agents",
            [](zk::data::Connection& db, int) {
                // The third agent is made with 2 as its last argument. It is still expected here,
                // whereas the picker for 05.01.001 leaves such an agent out.
                return QList<int> { F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("ARSINA"), kArsenio),
                    F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("TRIÓXIDO"), kArsenio),
                    F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("ARSENIATO"), kArsenio, {}, 2) };
            },
            kArsenio, {}, -1, {}, true,
            [](const QList<int>& a) {
                QStringList l { com(kArsenio, a[0]), com(kArsenio, a[1]), com(kArsenio, a[2]) };
                // The rows are compared as text, which need not follow the order of the ids: for
                // ids 9, 10 and 11 the sorted order is "/10", "/11", "/9".
                l.sort();
                return l;
            },
            0 },
        { "an association code without linked agents", nada, kArsenio, {}, -1,
            { QStringLiteral("alerta: Lançamento de Risco Nocivo") }, false,
            [](const QList<int>&) { return QStringList {}; }, 0 },
        { "05.01.001 with an agent chosen",
            [](zk::data::Connection& db, int) {
                // The choice of 0 in this case is an index into the returned list, so the picker
                // answers with the id of this agent.
                return QList<int> { F::makeAgente(
                    db, QLatin1Char('Q'), QStringLiteral("OUTRO"), NocivosGrupo::kOutrosAssociados) };
            },
            NocivosGrupo::kOutrosAssociados, {}, 0, { QStringLiteral("escolhe") }, true,
            [](const QList<int>& a) { return QStringList { com(NocivosGrupo::kOutrosAssociados, a[0]) }; }, 0 },
        { "05.01.001 closed without a choice",
            [](zk::data::Connection& db, int) {
                return QList<int> { F::makeAgente(
                    db, QLatin1Char('Q'), QStringLiteral("OUTRO"), NocivosGrupo::kOutrosAssociados) };
            },
            NocivosGrupo::kOutrosAssociados, {}, -1, { QStringLiteral("escolhe") }, false,
            [](const QList<int>&) { return QStringList {}; }, 0 },
        { "05.01.001 with an agent held under it",
            [](zk::data::Connection& db, int g) {
                // The agent is already in the group under this code, so the refusal can come only
                // after the choice. Its text has a small "n" in "nocivo", unlike the other
                // refusal, and the comparison is exact.
                const int a
                    = F::makeAgente(db, QLatin1Char('Q'), QStringLiteral("OUTRO"), NocivosGrupo::kOutrosAssociados);
                F::makeNocivo(db, g, NocivosGrupo::kOutrosAssociados, a);
                return QList<int> { a };
            },
            NocivosGrupo::kOutrosAssociados, {}, 0,
            { QStringLiteral("escolhe"), QStringLiteral("erro: Agente nocivo já lançado.") }, false,
            [](const QList<int>& a) { return QStringList { com(NocivosGrupo::kOutrosAssociados, a[0]) }; }, 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows that refer to others are deleted before the rows they refer to. AGENTE is emptied
        // as a whole, so the only links to a code are those the case itself makes.
        Sql::exec(db(), QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC_EPI"));
        Sql::exec(db(), QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC"));
        Sql::exec(db(), QStringLiteral("DELETE FROM EPI"));
        Sql::exec(db(), QStringLiteral("DELETE FROM AGENTE"));
        // Runs after the clean-up, and its ids feed both the picker and the expected rows.
        const QList<int> ids = c.prepara(db(), grupo);
        Roteiro r;
        r.respostas = c.respostas;
        // A choice of -1 becomes 0, the picker's answer for no choice. The test comes before the
        // index because the list may be empty.
        r.escolhido = c.escolha >= 0 ? ids[c.escolha] : 0;
        // EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_EQ(NocivosGrupo::incluiNocivo(db(), grupo, c.codigo, r), c.escreveu);
        EXPECT_EQ(r.eventos, c.eventos);
        EXPECT_EQ(linhas(), c.depois(ids));
        EXPECT_EQ(epis(), c.episDepois);
    }
}

// One script object serves both calls. Its escolhido stays 0, so the picker is closed without a
// choice and only what it offered is checked.
TEST_F(NocivosGrupoTest, TheAlertListsTheAssociationCodesAndThePickerOnlyTheCompanysAgents)
{
    Roteiro r;
    NocivosGrupo::incluiNocivo(db(), grupo, kArsenio, r);
    // Only the beginning and the end of the text are compared; the codes listed in between are
    // left open.
    EXPECT_TRUE(r.ultimoAlerta.startsWith(QStringLiteral("O agente nocivo selecionado: \n\n01.01.001 - Arsênio")));
    EXPECT_TRUE(
        r.ultimoAlerta.endsWith(QStringLiteral("01.18.001 - SÍLICA LIVRE\n05.01.001 - OUTROS AGENTES NOCIVOS")));

    const int deUm = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("OUTRO"), NocivosGrupo::kOutrosAssociados);
    // Differs from the agent above in its last argument, the 2, and must therefore not be offered.
    F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("OUTRO DA 2"), NocivosGrupo::kOutrosAssociados, {}, 2);
    NocivosGrupo::incluiNocivo(db(), grupo, NocivosGrupo::kOutrosAssociados, r);
    EXPECT_EQ(r.oferecidos, QList<int> { deUm });
}

// One linked agent stays, one loses its link and one is added between two includes of the same
// code. The first row must survive as it is, the second must go with its equipment, and the third
// must appear.
TEST_F(NocivosGrupoTest, ReincludingAnAssociationCodeFollowsTheLinksAndKeepsWhatStays)
{
    const int fica = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ARSINA"), kArsenio);
    const int sai = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("TRIÓXIDO"), kArsenio);
    Roteiro r;
    ASSERT_TRUE(NocivosGrupo::incluiNocivo(db(), grupo, kArsenio, r));
    // conta returns the first value of a query as a number, so here it reads the key of the row
    // and counts nothing.
    const int linhaFica = F::conta(db(),
        QStringLiteral("SELECT ID_CODIGO FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_FATOR_RISCO_TAB_25 = :A"),
        { { QStringLiteral("A"), fica } });
    const int linhaSai = F::conta(db(),
        QStringLiteral("SELECT ID_CODIGO FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_FATOR_RISCO_TAB_25 = :A"),
        { { QStringLiteral("A"), sai } });
    // Marks both rows, so that a row deleted and inserted again can be told from one that was
    // kept.
    Sql::exec(db(), QStringLiteral("UPDATE ESCOPO_TABELA24_AGE_NOC SET TECNICA_UTILIZADA = 'NHO 01'"));
    const int epi = F::makeEpi(db());
    // Both rows get the same equipment, so the final count of 1 shows that only the row without a
    // link lost its own.
    F::makeNocivoEpi(db(), grupo, linhaFica, epi);
    F::makeNocivoEpi(db(), grupo, linhaSai, epi);
    // The catalogue moves one link away and adds another.
    Sql::exec(db(), QStringLiteral("UPDATE AGENTE SET CODIGO_ESOCIAL_NOCIVO_ASSOCIADO = NULL WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), sai } });
    const int novo = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ARSENIATO"), kArsenio);

    ASSERT_TRUE(NocivosGrupo::incluiNocivo(db(), grupo, kArsenio, r));

    // The agent that lost its link is absent, and the new one is there without any question asked.
    QStringList esperado { com(kArsenio, fica), com(kArsenio, novo) };
    esperado.sort();
    EXPECT_EQ(linhas(), esperado);
    // The search is by the old key and the mark together, so a new row for the same agent would
    // not pass even if it had the same technique.
    EXPECT_EQ(F::conta(db(),
                  QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_CODIGO = :K AND "
                                 "TECNICA_UTILIZADA = 'NHO 01'"),
                  { { QStringLiteral("K"), linhaFica } }),
        1)
        << "the row of an agent still linked lost its evaluation";
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE ID_CODIGO = :K"),
                  { { QStringLiteral("K"), linhaFica } }),
        1);
    EXPECT_EQ(epis(), 1) << "the equipment of the row gone stayed behind";
}

// The first item of equipment is used by three rows: two in this group and one in another. A
// delete that went by equipment or by code instead of by row would take too much.
TEST_F(NocivosGrupoTest, DeleteTakesTheRowsOwnEquipmentOnly)
{
    const int a = F::makeNocivo(db(), grupo, kRuido);
    const int b = F::makeNocivo(db(), grupo, kVibracao);
    const int outroGrupo = F::makeGrupo(db(), cliente, setor, 2026, QStringLiteral("OUTRO"));
    const int c = F::makeNocivo(db(), outroGrupo, kRuido);
    const int e1 = F::makeEpi(db()), e2 = F::makeEpi(db(), QStringLiteral("LUVA"));
    F::makeNocivoEpi(db(), grupo, a, e1);
    F::makeNocivoEpi(db(), grupo, a, e2);
    F::makeNocivoEpi(db(), grupo, b, e1);
    F::makeNocivoEpi(db(), outroGrupo, c, e1);

    NocivosGrupo::eliminaNocivo(db(), grupo, a);

    // Of the three equipment rows in this group two belonged to the deleted row, so one remains.
    // The other group keeps its row for the same code and its equipment.
    EXPECT_EQ(linhas(), QStringList { com(kVibracao, 0) });
    EXPECT_EQ(epis(), 1);
    EXPECT_EQ(epis(outroGrupo), 1);
    // With the last row gone the launched list is empty.
    NocivosGrupo::eliminaNocivo(db(), grupo, b);
    EXPECT_TRUE(NocivosGrupo::lancados(db(), grupo).empty());
}

// Four rows must give three entries: one for each agent and one for the code launched twice
// without an agent.
TEST_F(NocivosGrupoTest, TheLaunchedListShowsAgentsByTheirOwnTextsAndCodesByTheTable)
{
    const int a1 = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ARSINA"), kArsenio);
    const int a2 = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("TRIÓXIDO DE ARSÊNIO"), kArsenio);
    F::makeNocivo(db(), grupo, kArsenio, a1);
    F::makeNocivo(db(), grupo, kArsenio, a2);
    F::makeNocivo(db(), grupo, kRuido);
    F::makeNocivo(db(), grupo, kRuido); // a repeated code shows once

    const auto l = NocivosGrupo::lancados(db(), grupo);
    // Asserted first, since the texts compared below would mean little with another number of
    // entries.
    ASSERT_EQ(l.size(), 3u);
    QStringList textos;
    for (const auto& x : l)
        textos << x.descricaoOrdenada + QLatin1Char('|') + x.codigo + QLatin1Char('|') + QString::number(x.idAgente);
    // The text is read from the table rather than written here, so the test does not depend on its
    // wording.
    const QString ruido = Sql::value(db(),
        QStringLiteral("SELECT DESCRICAO_ORDENADA FROM ES1_TABELA24_AGE_NOC_ATIV WHERE COD_ESOCIAL = :C"),
        { { QStringLiteral("C"),
            kRuido } }).toString();
    QStringList esperado { QStringLiteral("ARSINA|01.01.001|") + QString::number(a1),
        QStringLiteral("TRIÓXIDO DE ARSÊNIO|01.01.001|") + QString::number(a2),
        ruido + QStringLiteral("|02.01.001|0") };
    // lancados must return its entries in locale order, so the expected texts are sorted by the
    // same comparison. By plain character codes, accented letters would fall after "Z".
    std::sort(esperado.begin(), esperado.end(),
        [](const QString& x, const QString& y) { return QString::localeAwareCompare(x, y) < 0; });
    EXPECT_EQ(textos, esperado);
    for (const auto& x : l)
        EXPECT_FALSE(x.grupo.isEmpty());
}

TEST_F(NocivosGrupoTest, TheTable24ListOfAPageAndItsSearch)
{
    // tabela24 returns only the statement and its parameters. This runs them and keeps the codes
    // in the order of the query.
    const auto codigos = [&](const RegistryPesquisa::Consulta& q) {
        QStringList l;
        for (const auto& r : Sql::rows(db(), q.sql, q.params))
            l << r.value(QStringLiteral("COD_ESOCIAL")).toString();
        return l;
    };
    // The first page is the one whose group holds the noise and vibration codes.
    const QString fisicos = NocivosGrupo::paginas()[0].grupo;
    EXPECT_EQ(codigos(NocivosGrupo::tabela24(fisicos, NocivosGrupo::Procura::Descricao, QStringLiteral("RUIDO"))),
        QStringList { kRuido })
        << "case and accents are ignored";
    EXPECT_TRUE(codigos(NocivosGrupo::tabela24(NocivosGrupo::paginas()[1].grupo, NocivosGrupo::Procura::Descricao,
                            QStringLiteral("RUIDO")))
                    .isEmpty())
        << "another page's group";
    // A search by code matches a part of it: "01.002" finds "02.01.002".
    const QStringList vibracoes
        = codigos(NocivosGrupo::tabela24(fisicos, NocivosGrupo::Procura::CodigoESocial, QStringLiteral("01.002")));
    EXPECT_EQ(vibracoes, QStringList { kVibracao });
    // Without a search the query lists the whole page, which here is the absence code alone.
    EXPECT_EQ(codigos(NocivosGrupo::tabela24(NocivosGrupo::paginas()[5].grupo)), QStringList { kAusencia });
}

// Five groups hold the noise code, but only grupo and g2 may change when it is replaced by
// vibration in 2026. The others each fail one condition: g3 already has the new code, one belongs
// to 2025 and one to another client.
class TrocaTest : public NocivosGrupoTest {
protected:
    void SetUp() override
    {
        NocivosGrupoTest::SetUp();
        g2 = F::makeGrupo(db(), cliente, setor, 2026, QStringLiteral("G2"));
        g3 = F::makeGrupo(db(), cliente, setor, 2026, QStringLiteral("G3"));
        anoAnterior = F::makeGrupo(db(), cliente, setor, 2025, QStringLiteral("2025"));
        const int outroCliente = zktest::makeClient(db());
        deOutroCliente = F::makeGrupo(db(), outroCliente, zktest::makeSector(db(), outroCliente), 2026);
        luva = F::makeEpi(db(), QStringLiteral("LUVA"));
        bota = F::makeEpi(db(), QStringLiteral("BOTA"));
        mascara = F::makeEpi(db(), QStringLiteral("MÁSCARA"));
        // The starting row. Its two items of equipment, with their "CA" texts, are what the
        // replacement copies to the other group.
        origem = F::makeNocivo(db(), grupo, kRuido, 0, QStringLiteral("DOSIMETRIA"));
        F::makeNocivoEpi(db(), grupo, origem, luva, QStringLiteral("CA 1"));
        F::makeNocivoEpi(db(), grupo, origem, bota, QStringLiteral("CA 2"));
        // Has a technique and equipment of its own, so a test can tell which of the two a new row
        // keeps and which it takes from the starting row.
        const int r2 = F::makeNocivo(db(), g2, kRuido, 0, QStringLiteral("NHO 01"));
        F::makeNocivoEpi(db(), g2, r2, mascara);
        F::makeNocivo(db(), g3, kRuido);
        F::makeNocivo(db(), g3, kVibracao); // holds the new code already
        F::makeNocivo(db(), anoAnterior, kRuido);
        F::makeNocivo(db(), deOutroCliente, kRuido);
    }
    // EPI ids of the group's rows of `codigo`, sorted.
    QList<int> episDe(int g, const QString& codigo)
    {
        // The join goes through the agent row, so equipment whose row is gone does not appear
        // here. The result is in order of id, and the expected lists name luva before bota because
        // luva was made first.
        QList<int> l;
        for (const auto& r : Sql::rows(db(),
                 QStringLiteral("SELECT P.EPI_ID_EPI FROM ESCOPO_TABELA24_AGE_NOC_EPI P JOIN ESCOPO_TABELA24_AGE_NOC N "
                                "ON N.ID_CODIGO = P.ID_CODIGO AND N.ID_ESCOPO = P.ID_ESCOPO WHERE N.ID_ESCOPO = :G AND "
                                "N.COD_ESOCIALTABELA24 = :C ORDER BY P.EPI_ID_EPI"),
                 { { QStringLiteral("G"), g }, { QStringLiteral("C"), codigo } }))
            l << r.value(0).toInt();
        return l;
    }
    QString tecnica(int g, const QString& codigo)
    {
        // Reads a single value, so it suits a group that has one row of the code.
        return Sql::value(db(),
            QStringLiteral("SELECT TECNICA_UTILIZADA FROM ESCOPO_TABELA24_AGE_NOC WHERE ID_ESCOPO = :G AND "
                           "COD_ESOCIALTABELA24 = :C"),
            { { QStringLiteral("G"), g }, { QStringLiteral("C"), codigo } })
            .toString();
    }
    int g2 = 0, g3 = 0, anoAnterior = 0, deOutroCliente = 0, luva = 0, bota = 0, mascara = 0, origem = 0;
};

TEST_F(TrocaTest, ReplacesTheCodeInTheYearsGroupsThatLackTheNewOne)
{
    // The result counts the groups changed: grupo and g2.
    EXPECT_EQ(NocivosGrupo::trocaRiscoNocivo(db(), cliente, 2026, grupo, origem, kVibracao, kRuido), 2);

    EXPECT_EQ(linhas(grupo), QStringList { com(kVibracao, 0) });
    EXPECT_EQ(linhas(g2), QStringList { com(kVibracao, 0) });
    // With both codes in place the old one is not removed either; the group stays as it was.
    EXPECT_EQ(linhas(g3), (QStringList { com(kRuido, 0), com(kVibracao, 0) })) << "a group with both was touched";
    EXPECT_EQ(linhas(anoAnterior), QStringList { com(kRuido, 0) });
    EXPECT_EQ(linhas(deOutroCliente), QStringList { com(kRuido, 0) });
    // Each new row keeps its own group's evaluation and takes the starting
    // row's equipment; the old equipment rows are gone.
    EXPECT_EQ(tecnica(grupo, kVibracao), QStringLiteral("DOSIMETRIA"));
    EXPECT_EQ(tecnica(g2, kVibracao), QStringLiteral("NHO 01"));
    EXPECT_EQ(episDe(grupo, kVibracao), (QList<int> { luva, bota }));
    EXPECT_EQ(episDe(g2, kVibracao), (QList<int> { luva, bota }));
    // The mask belonged only to the old row of g2, so no trace of it may remain.
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE EPI_ID_EPI = :P"),
                  { { QStringLiteral("P"), mascara } }),
        0);
    // One row in grupo and one in g2 carry the copied text. An old row left behind in grupo would
    // make it three.
    EXPECT_EQ(
        F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_TABELA24_AGE_NOC_EPI WHERE EPI_DOCAVAL = 'CA 2'")),
        2);
}

// The group holds the old code twice, through two agents. Both rows give way to a single one
// without an agent, and the result is 1 because one group changed, not two rows.
TEST_F(TrocaTest, ARowLaunchedThroughAnAgentIsReplacedByOneWithoutAgent)
{
    const int a = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ARSINA"), kArsenio);
    const int b = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("TRIÓXIDO"), kArsenio);
    const int ra = F::makeNocivo(db(), g2, kArsenio, a);
    F::makeNocivo(db(), g2, kArsenio, b);
    EXPECT_EQ(NocivosGrupo::trocaRiscoNocivo(db(), cliente, 2026, g2, ra, QStringLiteral("01.03.002"), kArsenio), 1);
    // The noise row from SetUp is not part of the exchange and stays.
    EXPECT_EQ(linhas(g2), (QStringList { com(QStringLiteral("01.03.002"), 0), com(kRuido, 0) }));
}

TEST_F(TrocaTest, AFailureRollsBackEveryGroup)
{
    // The exception is created first because the body of the trigger names it.
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    // The second group's new equipment rows fail.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER ZK_TESTE_EPI FOR ESCOPO_TABELA24_AGE_NOC_EPI BEFORE INSERT AS BEGIN "
                       "IF (NEW.ID_ESCOPO = ")
            + QString::number(g2) + QStringLiteral(") THEN EXCEPTION ZK_TESTE; END"));
    // The trigger refuses only rows of g2, so the inserts for the starting group can succeed
    // before the failure. They must be undone with the rest.
    EXPECT_THROW(NocivosGrupo::trocaRiscoNocivo(db(), cliente, 2026, grupo, origem, kVibracao, kRuido), zk::DbError);
    EXPECT_EQ(linhas(grupo), QStringList { com(kRuido, 0) });
    EXPECT_EQ(linhas(g2), QStringList { com(kRuido, 0) });
    // The equipment must be back under the old code in both groups, each with its own items, not
    // just the agent rows.
    EXPECT_EQ(episDe(grupo, kRuido), (QList<int> { luva, bota }));
    EXPECT_EQ(episDe(g2, kRuido), QList<int> { mascara });
}

TEST_F(TrocaTest, AnAssociationCodeOrTheAbsenceIsRefusedAsTheNewCode)
{
    // Association codes need agents and the absence excludes other codes, so none of the three can
    // replace a code as a plain row without an agent.
    for (const QString& destino : { kArsenio, NocivosGrupo::kOutrosAssociados, kAusencia }) {
        SCOPED_TRACE(destino.toStdString());
        EXPECT_THROW(
            NocivosGrupo::trocaRiscoNocivo(db(), cliente, 2026, grupo, origem, destino, kRuido), zk::ValidationError);
        // Checked after every refusal, so a code that changed the group before throwing is named
        // by the trace.
        EXPECT_EQ(linhas(grupo), QStringList { com(kRuido, 0) });
    }
}

} // namespace
