// The inventory's rules: GHE numbers, the two deletions with everything
// under their key, the revision data and its checks, older revisions
// refused on every write, the standard conclusion, the opening's defaults
// and the sectors' ready-to-print mark.
#include "pgr/InventarioPGR.h"

#include "RevisoesPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace I = InventarioPGR;
namespace Sql = zk::data::Sql;
using zktest::kTabelasSobGHE;
using zktest::linhasSob;

// The fixture creates a client and two sectors but no revision, because the tests need revisions
// of different months and some need two. The sector names matter: ALMOXARIFADO sorts before
// PRODUÇÃO, and the sector test relies on those positions.
class InventarioPGRTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setorA = zktest::makeSector(db(), cliente, { { "DESCRICAO", "ALMOXARIFADO" } });
        setorB = zktest::makeSector(db(), cliente, { { "DESCRICAO", "PRODUÇÃO" } });
    }
    int linhasPGR(const PGR::Revisao& r)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR WHERE ID_CODIGO = :R"),
            { { QStringLiteral("R"), r.idCodigo } })
            .toInt();
    }
    int cliente = 0, setorA = 0, setorB = 0;
};

// Group numbers are counted per sector: three inclusions in the first sector give 1, 2 and 3,
// while the other sector starts again at 1.
TEST_F(InventarioPGRTest, GroupNumbersFollowTheHighestOfTheSectorAndComeBackAfterADeletion)
{
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(I::incluiGHE(db(), r, setorA).idGhe, n);
    const PGR::GHE outro = I::incluiGHE(db(), r, setorB);
    EXPECT_EQ(outro.idGhe, 1);
    const QList<I::LinhaGHE> l = I::ghes(db(), r, setorA);
    ASSERT_EQ(l.size(), 3);
    // A new group takes the description of its sector until someone edits it.
    EXPECT_EQ(l.first().descricao, QStringLiteral("ALMOXARIFADO"));
    // Deleting group 3 leaves 2 as the highest, so the next number is 3 again. The other sector
    // still has its group 1 and would get 2.
    I::eliminaGHE(db(), { r, setorA, 3 });
    EXPECT_EQ(I::GeraNovoGrupoGHE(db(), r, setorA), 3);
    EXPECT_EQ(I::GeraNovoGrupoGHE(db(), r, setorB), 2);
}

// Fills three groups, deletes one and counts the rows of each table under the three keys.
TEST_F(InventarioPGRTest, DeletingAGroupRemovesEverythingUnderItsKeyAndNothingElse)
{
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    const PGR::GHE g1 = I::incluiGHE(db(), r, setorA);
    const PGR::GHE g2 = I::incluiGHE(db(), r, setorA);
    const PGR::GHE g3 = I::incluiGHE(db(), r, setorB);
    // Each group gets one row in each dependent table. The group g1 shares the sector with the
    // deleted one, so a deletion that ignored the group number would show there, while g3 covers
    // the other sector.
    for (const PGR::GHE& g : { g1, g2, g3 })
        zktest::preencheGHE(db(), g);
    // The highest of its sector: its number comes back with the next group.
    I::eliminaGHE(db(), g2);
    // The tables do not all use the same name for the column with the revision's id, so each entry
    // of the list brings its own.
    for (const auto& t : kTabelasSobGHE) {
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, g2), 0) << t.tabela;
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, g1), 1) << t.tabela;
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, g3), 1) << t.tabela;
    }
    EXPECT_EQ(linhasSob(db(), "PGR_INVENTARIO", "ID_CODIGO", g2), 0);
    EXPECT_EQ(linhasSob(db(), "PGR_INVENTARIO", "ID_CODIGO", g1), 1);
    // The new group takes the number and inherits nothing of the deleted one.
    EXPECT_EQ(I::incluiGHE(db(), r, setorA), g2);
    // Since the number is used again, any row left behind by the deletion would now appear as part
    // of the new group.
    for (const auto& t : kTabelasSobGHE)
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, g2), 0) << t.tabela;
}

// Builds two revisions, deletes the later one and checks that the earlier one is intact and open
// to changes again.
TEST_F(InventarioPGRTest, DeletingTheLatestRevisionRemovesItsInventoryAndTheOneBeforeBecomesEditable)
{
    const PGR::Revisao antiga = zktest::novaRevisao(db(), cliente, QStringLiteral("202301"));
    // The older revision must get its group before the newer one exists, because a later inclusion
    // is refused, as the EXPECT_THROW below shows.
    const PGR::GHE ga = I::incluiGHE(db(), antiga, setorA);
    zktest::preencheGHE(db(), ga);
    const PGR::Revisao nova = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    EXPECT_THROW(I::incluiGHE(db(), antiga, setorA), zk::Error);
    // Both sectors get a filled group, so the deletion has to cover the whole revision and not
    // just one sector.
    for (const int setor : { setorA, setorB })
        zktest::preencheGHE(db(), I::incluiGHE(db(), nova, setor));
    // Generic actions of the plan hang from the revision alone.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, "
            "ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES) VALUES (:C, :R, :M, "
            "999999999, 999999999, 999999999, 1, 'P', '202401', '202412')"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("R"), nova.idCodigo },
            { QStringLiteral("M"), nova.anoMes } });

    I::eliminaRevisao(db(), nova);
    const PGR::GHE todaNova { nova, 0, 0 };
    for (const auto& t : kTabelasSobGHE) {
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, todaNova), 0) << t.tabela;
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, ga), 1) << t.tabela;
    }
    EXPECT_EQ(linhasSob(db(), "PGR_INVENTARIO", "ID_CODIGO", todaNova), 0);
    EXPECT_EQ(linhasPGR(nova), 0);
    EXPECT_EQ(linhasPGR(antiga), 1);
    // With the newer revision gone, the older one is the client's latest again and accepts a
    // group. It gets number 2, because the group made at the start is still there as 1.
    EXPECT_EQ(PGR::ultimoPGR(db(), cliente), antiga.idCodigo);
    EXPECT_EQ(I::incluiGHE(db(), antiga, setorA).idGhe, 2);
}

// Covers the refused values, the lowest year accepted, a successful save and a second save from an
// outdated state.
TEST_F(InventarioPGRTest, TheRevisionDataIsCheckedAndWritesTheMonthButNeverTheKey)
{
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    // A set of data that passes the checks. Each case below copies it and spoils a single field,
    // so the message and the field name reported can be traced to that change.
    I::DadosRevisao ok;
    ok.mes = 5;
    ok.ano = 2024;
    ok.descricao = QStringLiteral("REVISÃO ANUAL");
    ok.responsavelTipo = QStringLiteral("1");
    ok.responsavelNome = QStringLiteral("CLÍNICA");
    // One refused input: muda spoils the copy, and campo is the column name that the error must
    // give along with its message.
    struct Caso {
        const char* nome;
        std::function<void(I::DadosRevisao&)> muda;
        QString mensagem, campo;
    };
    const Caso casos[] = {
        { "mês 0", [](I::DadosRevisao& d) { d.mes = 0; }, QStringLiteral("Mes inválido"), QStringLiteral("MES") },
        { "mês 13", [](I::DadosRevisao& d) { d.mes = 13; }, QStringLiteral("Mes inválido"), QStringLiteral("MES") },
        { "ano 2021", [](I::DadosRevisao& d) { d.ano = 2021; },
            QStringLiteral("O Ano deve ser superior ou igual a 2022"), QStringLiteral("ANO") },
        { "sem descrição", [](I::DadosRevisao& d) { d.descricao = QStringLiteral("  "); },
            QStringLiteral("Favor entrar com a descrição !!!"), QStringLiteral("REVISAO_DESCRICAO") },
    };
    for (const Caso& k : casos) {
        I::DadosRevisao d = ok;
        k.muda(d);
        try {
            // The state is loaded again for each case, so a conflict cannot take the place of the
            // validation error. An error of another type would escape the catch below and fail the
            // test.
            I::gravaRevisao(db(), r, d, I::carregaRevisao(db(), r));
            ADD_FAILURE() << k.nome << " was accepted";
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), k.mensagem) << k.nome;
            EXPECT_EQ(e.field(), k.campo) << k.nome;
        }
    }
    // The year 2022 is the first one accepted, next to the refused 2021 above.
    I::DadosRevisao d = ok;
    d.ano = 2022;
    EXPECT_NO_THROW(I::validaRevisao(d));

    // This state is used for two saves on purpose. The first matches the database and succeeds,
    // and by changing the row it makes the same state outdated for the second.
    const QVariantMap carregada = I::carregaRevisao(db(), r);
    I::gravaRevisao(db(), r, ok, carregada);
    const QList<I::LinhaRevisao> l = I::revisoes(db(), cliente);
    ASSERT_EQ(l.size(), 1);
    // Month 5 of 2024 is shown as 202405, while the key keeps 202401. The inventory's rows are
    // stored under the key's month, so changing it there would cut them off from their revision.
    EXPECT_EQ(l.first().revisao, QStringLiteral("202405"));
    EXPECT_EQ(l.first().mesAno(), QStringLiteral("05.2024"));
    EXPECT_EQ(l.first().chave.anoMes, QStringLiteral("202401"));
    EXPECT_EQ(l.first().descricao, QStringLiteral("REVISÃO ANUAL"));
    // The same loaded state again: another save came in between.
    EXPECT_THROW(I::gravaRevisao(db(), r, ok, carregada), zk::ConflictError);
}

// Runs the writes against a revision that has a later one, then checks that its rows are still
// there.
TEST_F(InventarioPGRTest, AnOlderRevisionIsRefusedOnEveryWriteAndKeepsItsRows)
{
    const PGR::Revisao antiga = zktest::novaRevisao(db(), cliente, QStringLiteral("202301"));
    const PGR::GHE g = I::incluiGHE(db(), antiga, setorA);
    zktest::preencheGHE(db(), g);
    // The standard conclusion is created beforehand, so that its import cannot be refused for lack
    // of one instead of for the closed revision.
    I::garanteConclusaoPadrao(db());
    zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    // These data are valid, so the save cannot be stopped by the field checks.
    I::DadosRevisao d;
    d.mes = 1;
    d.ano = 2023;
    d.descricao = QStringLiteral("MUDADA");
    // Each write is paired with a name that appears in the failure output, because they all run
    // through the same loop.
    const std::pair<const char*, std::function<void()>> escritas[] = {
        { "dados", [&] { I::gravaRevisao(db(), antiga, d, I::carregaRevisao(db(), antiga)); } },
        { "conclusão padrão", [&] { I::importaConclusaoPadrao(db(), antiga); } },
        { "eliminação da revisão", [&] { I::eliminaRevisao(db(), antiga); } },
        { "eliminação do GHE", [&] { I::eliminaGHE(db(), g); } },
        { "inclusão de GHE", [&] { I::incluiGHE(db(), antiga, setorB); } },
        { "data de elaboração", [&] { I::defineElaboradoEm(db(), antiga); } },
        { "EPIs por agente", [&] { I::importaEpisPorAgente(db(), antiga); } },
    };
    // Both outcomes are checked: a write that goes through is recorded as a failure without
    // stopping the loop, and one that throws must bring exactly the closed-revision message.
    for (const auto& [nome, escreve] : escritas) {
        try {
            escreve();
            ADD_FAILURE() << nome << " was accepted";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), PGR::kRevisaoEncerrada) << nome;
        }
    }
    EXPECT_EQ(linhasPGR(antiga), 1);
    const QList<I::LinhaRevisao> l = I::revisoes(db(), cliente);
    EXPECT_EQ(l.first().descricao, QStringLiteral("INICIAL"));
    EXPECT_FALSE(l.first().elaboradoEm.isValid());
    EXPECT_EQ(I::ghes(db(), antiga, setorA).size(), 1);
    // The refused inclusion aimed at the second sector, which had no group, so an empty list shows
    // that nothing was written before the refusal.
    EXPECT_TRUE(I::ghes(db(), antiga, setorB).isEmpty());
    for (const auto& t : kTabelasSobGHE)
        EXPECT_EQ(linhasSob(db(), t.tabela, t.revisao, g), 1) << t.tabela;
}

// Goes from having no standard conclusion, through creating it, to copying its text into the
// revision.
TEST_F(InventarioPGRTest, TheStandardConclusionIsCreatedOnceAndCopiedIntoTheRevision)
{
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
    // The import does not create the standard conclusion by itself: without one it is refused with
    // a message of its own.
    try {
        I::importaConclusaoPadrao(db(), r);
        ADD_FAILURE() << "imported without a standard conclusion";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), I::kSemConclusaoPadrao);
    }
    // The second call must return the same id and leave a single row, so it can be repeated
    // without harm.
    const int id = I::garanteConclusaoPadrao(db());
    EXPECT_GT(id, 0);
    EXPECT_EQ(I::garanteConclusaoPadrao(db()), id);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_CONCLUSAO_PADRAO")).toInt(), 1);
    // The conclusion is RTF and is compared as raw bytes, so the copy must not convert or reformat
    // it.
    const QByteArray texto("{\\rtf1 CONCLUSAO PADRAO}");
    Sql::exec(db(), QStringLiteral("UPDATE PGR_CONCLUSAO_PADRAO SET CONCLUSAO = :T WHERE ID_CODIGO = :I"),
        { { QStringLiteral("T"), texto }, { QStringLiteral("I"), id } });
    I::importaConclusaoPadrao(db(), r);
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT REVISAO_DESC_DETALHADA FROM PGR WHERE ID_CODIGO = :R"),
                  { { QStringLiteral("R"), r.idCodigo } })
                  .toByteArray(),
        texto);
}

// Covers two steps that can be repeated when a revision is opened: filling in a missing date and
// copying the EPIs once listed per agent.
TEST_F(InventarioPGRTest, TheOpeningFillsTheElaborationDateAndCopiesThePerAgentEpisOnce)
{
    // The start date given to the revision is also the value expected as its elaboration date when
    // none has been set.
    const QDateTime inicio(QDate(2024, 2, 1), QTime(0, 0));
    const PGR::Revisao r = zktest::novaRevisao(db(), cliente, QStringLiteral("202402"), inicio);
    I::defineElaboradoEm(db(), r);
    EXPECT_EQ(I::revisoes(db(), cliente).first().elaboradoEm, inicio);
    // A date already there must survive another call, so it is set to one different from the start
    // date before trying again.
    Sql::exec(db(), QStringLiteral("UPDATE PGR SET DATA_ELABORADO_EM = '2024-03-10' WHERE ID_CODIGO = :R"),
        { { QStringLiteral("R"), r.idCodigo } });
    I::defineElaboradoEm(db(), r);
    EXPECT_EQ(I::revisoes(db(), cliente).first().elaboradoEm.date(), QDate(2024, 3, 10));

    const PGR::GHE comRisco = I::incluiGHE(db(), r, setorA);
    const PGR::GHE semRisco = I::incluiGHE(db(), r, setorA);
    // The older per-agent list, as databases of the former layout hold it.
    const auto epiDoAgente = [&](const PGR::GHE& g, int agente, int epi) {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO PGR_INVENTARIO_EPIS (ID_CLIENTE, ID_CODIGO_INVENT, REVISAO_ANO_MES, ID_SETOR, "
                           "ID_GHE, ID_AGENTE, ID_EPI) VALUES (:C, :R, :M, :S, :G, :A, :E)"),
            { { QStringLiteral("C"), cliente }, { QStringLiteral("R"), r.idCodigo }, { QStringLiteral("M"), r.anoMes },
                { QStringLiteral("S"), g.idSetor }, { QStringLiteral("G"), g.idGhe }, { QStringLiteral("A"), agente },
                { QStringLiteral("E"), epi } });
    };
    // EPI 10 is listed for two agents and EPI 11 for one, which makes two distinct EPIs for the
    // first group. EPI 12 belongs to the group that will have no risk.
    epiDoAgente(comRisco, 1, 10);
    epiDoAgente(comRisco, 2, 10);
    epiDoAgente(comRisco, 2, 11);
    epiDoAgente(semRisco, 1, 12);
    // The risk row is for agent 1 alone, yet EPI 11, listed under agent 2, must also be copied.
    // What counts is that the group has a risk, not that the EPI's own agent has one.
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
                       "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (:C, :R, :M, :S, :G, 1, 1)"),
        { { QStringLiteral("C"), cliente }, { QStringLiteral("R"), r.idCodigo }, { QStringLiteral("M"), r.anoMes },
            { QStringLiteral("S"), comRisco.idSetor }, { QStringLiteral("G"), comRisco.idGhe } });
    // The count is of rows added: 10 once and 11, so 2. The second call finds them in place and
    // adds 0.
    EXPECT_EQ(I::importaEpisPorAgente(db(), r), 2);
    EXPECT_EQ(I::importaEpisPorAgente(db(), r), 0);
    QList<int> copiados;
    for (const I::Item& e : I::epis(db(), comRisco))
        copiados << e.codigo;
    // Sorted before comparing, so the test does not depend on the order in which epis() returns
    // them.
    std::sort(copiados.begin(), copiados.end());
    EXPECT_EQ(copiados, QList<int>({ 10, 11 }));
    EXPECT_TRUE(I::epis(db(), semRisco).isEmpty());
}

// Checks the list of sectors, the search by text and the mark that tells whether a sector is ready
// to print.
TEST_F(InventarioPGRTest, SectorsInUseTheirReadyMarkAndTheCaseSensitiveSearch)
{
    // This third sector is deactivated and must not be listed, which leaves the two from the
    // fixture.
    zktest::makeSector(db(), cliente, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    QList<I::Setor> l = I::setores(db(), cliente);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).descricao, QStringLiteral("ALMOXARIFADO"));
    EXPECT_EQ(l.at(0).prontoTexto(), QStringLiteral("SIM"));
    // The result is a position in the list, so 1 is PRODUÇÃO. Text in another case gives -1, and
    // so does an empty text, which would otherwise match the first sector.
    EXPECT_EQ(I::localizaSetor(l, QStringLiteral("PROD")), 1);
    EXPECT_EQ(I::localizaSetor(l, QStringLiteral("prod")), -1);
    EXPECT_EQ(I::localizaSetor(l, QString()), -1);
    // Confirms that there are sectors whose mark is still NULL, so that the first toggle is tried
    // from that state too. It has to be counted before the toggles, which store 1 and then 0.
    const int antes
        = Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE DESATIVAR_NO_PGR IS NULL")).toInt();
    EXPECT_GT(antes, 0);
    I::alternaProntoImpressao(db(), cliente, setorA);
    l = I::setores(db(), cliente);
    // The column works in reverse: 1 means that the sector is not ready, and a sector never marked
    // counts as ready. The other sector must keep its state.
    EXPECT_EQ(l.at(0).desativarNoPGR, 1);
    EXPECT_EQ(l.at(0).prontoTexto(), QStringLiteral("NÃO"));
    EXPECT_TRUE(l.at(1).pronto());
    I::alternaProntoImpressao(db(), cliente, setorA);
    EXPECT_EQ(I::setores(db(), cliente).at(0).desativarNoPGR, 0);
}

// A new client gets the 5W2H plan, and setting TIPO_PGR to 1 switches it to PDCA.
TEST_F(InventarioPGRTest, TheKindOfPlanComesFromTheClient)
{
    EXPECT_EQ(I::tipoPGR(db(), cliente), QStringLiteral("5W2H"));
    Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET TIPO_PGR = 1 WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cliente } });
    EXPECT_EQ(I::tipoPGR(db(), cliente), QStringLiteral("PDCA"));
}

} // namespace
