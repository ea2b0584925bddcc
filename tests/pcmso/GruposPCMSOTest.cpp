// The formatting groups' rules against a real database: the editor's checks
// in order, the save with its function links, deletion with every dependant,
// the transfer of functions, the import between groups and the sector
// look-up of the employee registry.

#include "pcmso/GruposPCMSO.h"

#include "EscopoFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zktest::escopo;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Tests the rules for formatting groups by calling GruposPCMSO on a database with one client,
// three sectors and three functions. A group passes from novo or carregaGrupo to gravaGrupo; a
// null last argument means inclusion, and a pointer to the group as it was loaded means
// alteration. That earlier copy is used to decide what changed and to detect a change made
// elsewhere. Several tests install a trigger with falhaEm that makes one kind of statement fail,
// then check that nothing was half written; where the test goes on to a successful run, the
// trigger is dropped first.
class Grupos : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = zktest::makeClient(db());
        ctx = anoBase(db(), cli, 2025);
        // A name shorter than four characters, needed for the edge cases of the rule on the first
        // four characters.
        ab = zktest::makeSector(db(), cli, { { "DESCRICAO", "AB" } });
        producao = zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUÇÃO" } });
        outro = zktest::makeSector(db(), cli, { { "DESCRICAO", "OUTRO SETOR" } });
        f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
        f2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "PINTOR" } });
        f3 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "MONTADOR" } });
    }
    // Fills only what the checks look at; the other fields keep their defaults, so a test sets
    // just those it is about.
    GruposPCMSO::Grupo novo(int setor, const QString& descricao, const QList<int>& funcoes)
    {
        GruposPCMSO::Grupo g;
        g.idSetor = setor;
        g.descricao = descricao;
        g.funcoes = funcoes;
        return g;
    }
    // Sorted by function id, so comparisons do not depend on the order in which the links were
    // written. Expected lists must therefore be given in rising order.
    QList<int> links(int idEscopo)
    {
        QList<int> r;
        for (const auto& rec : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E ORDER BY ID_FUNCAO"),
                 { { QStringLiteral("E"), idEscopo } }))
            r << rec.value(0).toInt();
        return r;
    }
    int cli = 0, ab = 0, producao = 0, outro = 0, f1 = 0, f2 = 0, f3 = 0;
    ContextoEscopo ctx;
};

TEST_F(Grupos, EditorChecksRunInOrderAndNameTheOtherGroup)
{
    // Takes f1 and one description in the sector. The group below holds f2 in another sector,
    // which must not block f2 here.
    grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    grupo(db(), ctx, outro, QStringLiteral("OUTRO SETOR X"), { f2 });
    // A short sector name compares as if filled with blanks: "AB" counts as "AB  ". So "AB" and
    // "AB  MANUTENÇÃO" pass, while "AB..." begins with "AB.." and is refused.
    const QString quatro = QStringLiteral("Os 4 primeiros caracteres da descrição da Formatação\n"
                                          "diferem dos 4 primeiros caracteres do nome do setor selecionado.");
    struct Caso {
        const char* nome;
        int setor;
        QString descricao;
        QList<int> funcoes;
        QString mensagem; // empty: accepted
        QString campo;
    };
    // Many cases break more than one rule, and the message shows which check ran first: sector,
    // functions, empty description, first four characters, duplicate, then function in another
    // group. "PROX A" with f1, for instance, reports the four characters and not the function.
    const QList<Caso> casos {
        { "no sector", 0, QStringLiteral("AB"), { f3 }, QStringLiteral("Setor inexistente."),
            GruposPCMSO::kCampoSetor },
        { "sector of another client", zktest::makeSector(db(), zktest::makeClient(db()), { { "DESCRICAO", "AB" } }),
            QStringLiteral("AB"), { f3 }, QStringLiteral("Setor inexistente."), GruposPCMSO::kCampoSetor },
        { "functions before description", ab, QString(), {}, QStringLiteral("Nenhuma função selecionada."),
            GruposPCMSO::kCampoFuncoes },
        { "empty description", ab, QStringLiteral("  "), { f3 }, QStringLiteral("Descrição da Formatação inexistente."),
            GruposPCMSO::kCampoDescricao },
        { "two-letter sector, automatic description", ab, QStringLiteral("AB..."), { f3 }, quatro,
            GruposPCMSO::kCampoDescricao },
        { "case counts", producao, QStringLiteral("Produção..."), { f3 }, quatro, GruposPCMSO::kCampoDescricao },
        { "four characters before uniqueness", producao, QStringLiteral("PROX A"), { f1 }, quatro,
            GruposPCMSO::kCampoDescricao },
        { "duplicate before the function check", producao, QStringLiteral("PRODUÇÃO A"), { f1 },
            QStringLiteral("Formatação já existe com esta descrição e este setor.\n"
                           "Altere a descrição da formatação e/ou o setor."),
            GruposPCMSO::kCampoDescricao },
        { "function of another group of the sector", producao, QStringLiteral("PRODUÇÃO B"), { f3, f1 },
            QStringLiteral("A função SOLDADOR\njá está cadastrada em outra formatação: \n\n"
                           "Favor checar a formatação PRODUÇÃO A"),
            GruposPCMSO::kCampoFuncoes },
        { "bare two-letter name", ab, QStringLiteral("AB"), { f3 }, {}, {} },
        { "two-letter name, two spaces and more", ab, QStringLiteral("AB  MANUTENÇÃO"), { f1 }, {}, {} },
        { "automatic description", producao, QStringLiteral("PRODUÇÃO..."), { f3 }, {}, {} },
        { "function of a group of another sector", producao, QStringLiteral("PRODUÇÃO C"), { f2 }, {}, {} },
    };
    for (const Caso& k : casos) {
        // Adds the case name to a failure, since all cases share the same lines.
        SCOPED_TRACE(k.nome);
        try {
            // A null previous group makes it an inclusion, so the duplicate and function checks
            // run in full.
            GruposPCMSO::validaGrupo(db(), ctx, novo(k.setor, k.descricao, k.funcoes), nullptr);
            // Reached when nothing was thrown, which is right only for cases without an expected
            // message.
            EXPECT_TRUE(k.mensagem.isEmpty()) << "accepted";
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), k.mensagem);
            // The field is checked as well as the text, because two different messages can point
            // to the same field.
            EXPECT_EQ(e.field(), k.campo);
        }
    }
}

TEST_F(Grupos, InclusionWritesTheGroupItsLinksAndMarksItsOwnSectorReady)
{
    // All sectors of the client start as not ready, so that the end of the test can tell which one
    // the save marked.
    exec(db(),
        QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'N', DESCRICAO_DETALHADA = 'LINHA 1' "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    // Only f1 is held by an employee of this sector. This decides whose activities are written to
    // the text.
    zktest::makeEmployee(db(), cli, { { "CODIGO_SETOR", producao }, { "CODIGO_FUNCAO", f1 } });
    // Both functions get activities, so their absence for f3 in the generated text is due to the
    // missing employee and not to missing data.
    exec(db(),
        QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = 'SOLDA PEÇAS' WHERE CODIGO IN (:A, :B)"),
        { { QStringLiteral("A"), f1 }, { QStringLiteral("B"), f3 } });
    auto g = novo(producao, QStringLiteral("PRODUÇÃO..."), { f3, f1 });
    g.periodicidade = QStringLiteral("S");
    g.mensagemAso = 5;
    g.marcas.insert(QStringLiteral("APTO_TRABALHO_ALTURA_INTERNO"), 1);
    // The returned key is the one under which the group is read back.
    const int id = GruposPCMSO::gravaGrupo(db(), ctx, g, nullptr);

    const auto lido = GruposPCMSO::carregaGrupo(db(), cli, id);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->periodicidade, QStringLiteral("S"));
    EXPECT_EQ(lido->mensagemAso, 5);
    EXPECT_EQ(lido->marcas.value(QStringLiteral("APTO_TRABALHO_ALTURA_INTERNO")), 1);
    // This mark was never inserted in the group, and it reads as 0.
    EXPECT_EQ(lido->marcas.value(QStringLiteral("TESTE_EQUILIBRIO")), 0);
    EXPECT_EQ(links(id), (QList<int> { f1, f3 }));
    // The group carried no year of its own; it is taken from the context.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT ANO_BASE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toInt(),
        2025);
    // Montador is held by no employee of the sector: an empty line after it.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESC_FUNCAO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toString(),
        QStringLiteral(" \nMONTADOR\n\n \nSOLDADOR\nSOLDA PEÇAS"));
    // The sector text is copied from the detailed description set above.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESC_SETOR FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toString(),
        QStringLiteral("LINHA 1"));
    // The three sectors had N before the save; the group's own is the only one now at S.
    for (auto [setor, pronto] : { std::pair { producao, "S" }, std::pair { ab, "N" }, std::pair { outro, "N" } })
        EXPECT_EQ(value(db(), QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S"),
                      { { QStringLiteral("S"), setor } })
                      .toString(),
            QString::fromLatin1(pronto));
}

TEST_F(Grupos, AlterationRebuildsLinksFromTheTicksAndSkipsUniquenessWhenUnchanged)
{
    // Two groups of one name and sector (older data): altering one without
    // touching its name or sector still saves.
    const int id = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1, f2 });
    // Same name and sector as the first, which the editor would refuse on inclusion; the helper
    // puts it in without those checks.
    grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), {});
    auto antes = GruposPCMSO::carregaGrupo(db(), cli, id);
    ASSERT_TRUE(antes);
    // A copy, so that antes keeps the values as loaded for the comparison and the save.
    auto depois = *antes;
    depois.marcas[QStringLiteral("TESTE_EQUILIBRIO")] = 1;
    depois.mensagemAso = 6;
    // A change of marks and of the message alone asks for no confirmation.
    EXPECT_FALSE(GruposPCMSO::pedeConfirmacao(*antes, depois));
    GruposPCMSO::gravaGrupo(db(), ctx, depois, &*antes);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT TESTE_EQUILIBRIO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toInt(),
        1);

    // Loaded again because the save changed the row. With the old copy the next save would compare
    // against values that are no longer stored.
    antes = GruposPCMSO::carregaGrupo(db(), cli, id);
    depois = *antes;
    // Drops f1, keeps f2 and adds f3, so the links must be both removed and added.
    depois.funcoes = { f3, f2 };
    // Unlike the marks, a different list of functions asks for confirmation.
    EXPECT_TRUE(GruposPCMSO::pedeConfirmacao(*antes, depois));
    GruposPCMSO::gravaGrupo(db(), ctx, depois, &*antes);
    EXPECT_EQ(links(id), (QList<int> { f2, f3 }));

    // The same entries in another order count as a change.
    auto reordenado = depois;
    // depois holds f3, f2. The lists are compared entry by entry, so the same two functions in
    // another order differ.
    reordenado.funcoes = { f2, f3 };
    EXPECT_TRUE(GruposPCMSO::pedeConfirmacao(depois, reordenado));
}

TEST_F(Grupos, AGroupOfAnUnlockedOlderYearIsFoundByItsKey)
{
    // 2024 is older than the 2025 of the fixture and the 2026 below, so a look-up tied to the
    // latest year would miss this group.
    const auto antigo = anoBase(db(), cli, 2024);
    anoBase(db(), cli, 2026);
    const int id = grupo(db(), antigo, producao, QStringLiteral("PRODUÇÃO VELHA"), { f1 });
    auto antes = GruposPCMSO::carregaGrupo(db(), cli, id);
    ASSERT_TRUE(antes);
    // The key alone is not enough: the client must match too, otherwise nothing is loaded.
    EXPECT_FALSE(GruposPCMSO::carregaGrupo(db(), zktest::makeClient(db()), id)) << "another client's key";
    auto depois = *antes;
    depois.observacoes = QStringLiteral("USO DE PROTETOR");
    // The context of the older year is passed, the one the group belongs to.
    GruposPCMSO::gravaGrupo(db(), antigo, depois, &*antes);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT OBSERVACOES FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toString(),
        QStringLiteral("USO DE PROTETOR"));
    GruposPCMSO::eliminaGrupo(db(), cli, id);
    EXPECT_EQ(todasAsLinhas(db(), id), 0);
}

TEST_F(Grupos, AFailedSaveLeavesGroupLinksAndSectorFlagAsBefore)
{
    // Starts at N, since a successful save would turn it to S and a partial one would show.
    exec(db(), QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'N' WHERE CODIGO = :S"),
        { { QStringLiteral("S"), producao } });
    const int id = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    // Loaded before the failures, as the state that the alteration starts from.
    auto antes = GruposPCMSO::carregaGrupo(db(), cli, id);
    // Links cannot be inserted from here on, so both the inclusion and the alteration fail while
    // writing their functions.
    falhaEm(db(), "ESCOPO_FUNCOES", "INSERT");
    EXPECT_THROW(
        GruposPCMSO::gravaGrupo(db(), ctx, novo(producao, QStringLiteral("PRODUÇÃO B"), { f2 }), nullptr), zk::DbError);
    auto depois = *antes;
    depois.descricao = QStringLiteral("PRODUÇÃO Z");
    // Replacing f1 by f2 forces a new link and so reaches the trigger.
    depois.funcoes = { f2 };
    EXPECT_THROW(GruposPCMSO::gravaGrupo(db(), ctx, depois, &*antes), zk::DbError);

    // Still one group: the row of the refused inclusion was undone with its links.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        1);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESCRICAO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toString(),
        QStringLiteral("PRODUÇÃO A"));
    // f1 is linked again or still, although the alteration was to replace it.
    EXPECT_EQ(links(id), (QList<int> { f1 }));
    EXPECT_EQ(value(db(), QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S"),
                  { { QStringLiteral("S"), producao } })
                  .toString(),
        QStringLiteral("N"));
}

TEST_F(Grupos, AnotherDesksChangeStopsTheAlteration)
{
    const int id = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    auto antes = GruposPCMSO::carregaGrupo(db(), cli, id);
    {
        // A second connection to the same database file plays the other desk. It lives in its own
        // block and is gone before the save below.
        zk::data::ConnectionParams p;
        p.database = dbPath();
        zk::data::Connection outra(QStringLiteral("outra-mesa"));
        outra.open(p);
        // Changes a column that the alteration does not touch. It still counts as a conflict,
        // because the row is no longer the one that was loaded.
        exec(outra, QStringLiteral("UPDATE ESCOPO_PCMSO SET OBSERVACOES = 'DA OUTRA MESA' WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), id } });
    }
    // Built from the copy loaded before the other desk wrote.
    auto depois = *antes;
    depois.funcoes = { f2 };
    EXPECT_THROW(GruposPCMSO::gravaGrupo(db(), ctx, depois, &*antes), zk::ConflictError);
    // The conflict is found before the links are changed, or their change is undone with it.
    EXPECT_EQ(links(id), (QList<int> { f1 }));
}

TEST_F(Grupos, DeletionRemovesEveryDependantAndOnlyThoseOfTheGroup)
{
    const int id = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    const int vizinho = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO B"), { f2 });
    // Both groups get the same exam and the same agent, so a deletion that left out the group key
    // would also strike the neighbour.
    for (int g : { id, vizinho }) {
        exame(db(), g, QStringLiteral("AUD"), QStringLiteral("SSNNN"), 12, 12);
        agente(db(), g, QStringLiteral("F"), 7, QStringLiteral("C"));
        nocivoEVacina(db(), g);
    }
    // Counted now, to be compared once the other group is gone.
    const int doVizinho = todasAsLinhas(db(), vizinho);

    // A failure halfway leaves everything.
    falhaEm(db(), "ESCOPO_TABELA24_AGE_NOC", "DELETE");
    // Taken after the trigger is in place and before the attempt, as the count that the failure
    // must leave.
    const int antes = todasAsLinhas(db(), id);
    EXPECT_THROW(GruposPCMSO::eliminaGrupo(db(), cli, id), zk::DbError);
    EXPECT_EQ(todasAsLinhas(db(), id), antes);
    // The trigger stays in the database until dropped and would stop the deletion below as well.
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));

    EXPECT_THROW(GruposPCMSO::eliminaGrupo(db(), zktest::makeClient(db()), id), zk::Error) << "another client's key";
    GruposPCMSO::eliminaGrupo(db(), cli, id);
    // Table by table, so that a failure names the one where rows were left.
    for (const char* t : { "ESCOPO_PCMSO", "ESCOPO_FUNCOES", "ESCOPO_EXAMES", "ESCOPO_RISCOS_AGENTES",
             "ESCOPO_TABELA24_AGE_NOC", "ESCOPO_TABELA24_AGE_NOC_EPI", "ESCOPO_VACINAS" })
        EXPECT_EQ(linhas(db(), t, id), 0) << t;
    EXPECT_EQ(todasAsLinhas(db(), vizinho), doVizinho);
}

TEST_F(Grupos, TransferOfSomeFunctionsKeepsTheOriginOfAllDeletesIt)
{
    const int origem = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1, f2 });
    const int destino = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO B"), { f3 });
    // Different exams in the two groups make it visible at the end if the origin's had been
    // carried over.
    exame(db(), origem, QStringLiteral("AUD"), QStringLiteral("SSNNN"), 12, 12);
    exame(db(), destino, QStringLiteral("HMG"), QStringLiteral("SNNNN"), 0, 12);
    // The vaccine row is what makes the forced failure further down possible: a delete trigger
    // fires only for a row that exists.
    nocivoEVacina(db(), origem);

    // An empty selection is refused and does not count as a transfer of nothing.
    EXPECT_THROW(GruposPCMSO::transfereFuncoes(db(), cli, origem, destino, {}), zk::ValidationError);
    const int alheio = grupo(db(), ctx, outro, QStringLiteral("OUTRO SETOR A"), {});
    // Origin and destination must be in the same sector. The function itself is valid, so the
    // sector is the cause.
    EXPECT_THROW(GruposPCMSO::transfereFuncoes(db(), cli, origem, alheio, { f1 }), zk::Error) << "another sector";

    // False says that the origin still exists; f1 stays in it together with its exam.
    EXPECT_FALSE(GruposPCMSO::transfereFuncoes(db(), cli, origem, destino, { f2 }));
    EXPECT_EQ(links(origem), (QList<int> { f1 }));
    EXPECT_EQ(links(destino), (QList<int> { f2, f3 }));
    EXPECT_EQ(linhas(db(), "ESCOPO_EXAMES", origem), 1);

    // A failure leaves both groups as they were.
    falhaEm(db(), "ESCOPO_VACINAS", "DELETE");
    // f1 is the last function, so the transfer now also deletes the origin, and that deletion
    // meets the trigger on its vaccines. The link already due to move must go back.
    EXPECT_THROW(GruposPCMSO::transfereFuncoes(db(), cli, origem, destino, { f1 }), zk::DbError);
    EXPECT_EQ(links(origem), (QList<int> { f1 }));
    EXPECT_EQ(links(destino), (QList<int> { f2, f3 }));
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));

    // True says that the origin was deleted after losing its last function.
    EXPECT_TRUE(GruposPCMSO::transfereFuncoes(db(), cli, origem, destino, { f1 }));
    EXPECT_EQ(todasAsLinhas(db(), origem), 0);
    EXPECT_EQ(links(destino), (QList<int> { f1, f2, f3 }));
    EXPECT_EQ(linhas(db(), "ESCOPO_EXAMES", destino), 1) << "the destination keeps its own exams only";
}

TEST_F(Grupos, ImportAddsOnlyMissingRowsAndNeverChangesHeldOnes)
{
    const int origem = grupo(db(), ctx, outro, QStringLiteral("OUTRO SETOR A"), { f1 });
    const int destino = grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f2 });
    // AUD is in both groups with different kinds and months, HMG only in the origin. So one exam
    // is missing and one must be left alone.
    exame(db(), origem, QStringLiteral("AUD"), QStringLiteral("SSSSS"), 6, 6);
    exame(db(), origem, QStringLiteral("HMG"), QStringLiteral("SNNNN"), 0, 24);
    exame(db(), destino, QStringLiteral("AUD"), QStringLiteral("NSNNN"), 12, 12);
    agente(db(), origem, QStringLiteral("F"), 7, QStringLiteral("C"));
    agente(db(), origem, QStringLiteral("Q"), 8, QStringLiteral("I"));
    // Same agent as in the origin but under another risk. Agents are matched by id alone, so this
    // one counts as held and keeps its X.
    agente(db(), destino, QStringLiteral("X"), 7, QStringLiteral("E"));
    // A column that the helper does not set, to check that a copied exam brings it along.
    exec(db(), QStringLiteral("UPDATE ESCOPO_EXAMES SET ID_CONVENIO = 4 WHERE ID_ESCOPO = :E AND ID_EXAME = 'HMG'"),
        { { QStringLiteral("E"), origem } });

    // Nothing chosen: nothing copied.
    EXPECT_EQ(GruposPCMSO::importaFormatacao(db(), cli, 0, destino).exames, 0);

    // Stops the import at the agents, after the exams were copied, so the check below shows that
    // the two steps share one transaction.
    falhaEm(db(), "ESCOPO_RISCOS_AGENTES", "INSERT");
    EXPECT_THROW(GruposPCMSO::importaFormatacao(db(), cli, origem, destino), zk::DbError);
    EXPECT_EQ(linhas(db(), "ESCOPO_EXAMES", destino), 1) << "the exams copied before the failure are gone";
    exec(db(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));

    const auto r = GruposPCMSO::importaFormatacao(db(), cli, origem, destino);
    // HMG is the one exam added and 8 the one agent; AUD and 7 were already there.
    EXPECT_EQ(r.exames, 1);
    EXPECT_EQ(r.agentes, 1);
    const auto aud = zk::data::Sql::rows(db(),
        QStringLiteral("SELECT ADMISSIONAL, MESES_APOS_ADMISSAO FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND "
                       "ID_EXAME = 'AUD'"),
        { { QStringLiteral("E"), destino } });
    ASSERT_EQ(aud.size(), 1u);
    // Still the destination's own N and 12, not the S and 6 of the origin.
    EXPECT_EQ(aud[0].value(0).toString().trimmed(), QStringLiteral("N"));
    EXPECT_EQ(aud[0].value(1).toInt(), 12);
    // HMG arrived with the value that was set on the origin's line.
    EXPECT_EQ(
        value(db(), QStringLiteral("SELECT ID_CONVENIO FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND ID_EXAME = 'HMG'"),
            { { QStringLiteral("E"), destino } })
            .toInt(),
        4);
    EXPECT_EQ(value(db(),
                  QStringLiteral("SELECT ID_RISCO FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E AND "
                                 "ID_AGENTE = 7"),
                  { { QStringLiteral("E"), destino } })
                  .toString()
                  .trimmed(),
        QStringLiteral("X"));
    EXPECT_EQ(links(destino), (QList<int> { f2 })) << "functions are not copied";
    // Again: nothing more.
    const auto deNovo = GruposPCMSO::importaFormatacao(db(), cli, origem, destino);
    // After the first import nothing is missing, so a repeat adds no rows.
    EXPECT_EQ(deNovo.exames + deNovo.agentes, 0);
}

TEST_F(Grupos, SectorLookupListsActiveSectorsAndFunctionsOfTheYear)
{
    const auto anterior = anoBase(db(), cli, 2024);
    // A fixed code, so that the searches by code below know its digits: "12" is at the start and
    // "23" in the middle.
    const int s12 = zktest::makeSector(db(), cli, { { "CODIGO", 1234 }, { "DESCRICAO", "ÁREA LIMPA" } });
    // The sector holds f1 in a group of the year, so only its deactivation keeps it out of the
    // result.
    const int desativado = zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" }, { "DESATIVADO", 1 } });
    const int fDesativada = zktest::makeFunction(db(), cli, { { "DESCRICAO", "VIGIA" }, { "DESATIVADA", 1 } });
    grupo(db(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1, fDesativada });
    grupo(db(), ctx, s12, QStringLiteral("ÁREA LIMPA A"), { f1 });
    grupo(db(), ctx, desativado, QStringLiteral("ALMOXARIFADO A"), { f1 });
    // f1 is in this sector only in 2024, so the sector must not appear for 2025.
    grupo(db(), anterior, outro, QStringLiteral("OUTRO SETOR A"), { f1 });

    const auto todos = GruposPCMSO::setoresDaFuncao(db(), cli, f1, 2025, false);
    ASSERT_EQ(todos.size(), 2);
    // ÁREA comes before PRODUÇÃO, so the accent does not count in the sort; by character code the
    // Á would come last.
    EXPECT_EQ(todos[0].descricao, QStringLiteral("ÁREA LIMPA"));
    EXPECT_EQ(todos[0].grupo, QStringLiteral("ÁREA LIMPA A"));
    EXPECT_EQ(todos[1].codigo, producao);
    // The link exists, but a deactivated function returns no sectors.
    EXPECT_TRUE(GruposPCMSO::setoresDaFuncao(db(), cli, fDesativada, 2025, false).isEmpty());

    struct Caso {
        bool porCodigo;
        QString texto;
        // False matches at the start of the text, true anywhere in it.
        bool qualquer;
        QList<int> esperados;
    };
    // "23" finds 1234 only with the match anywhere. "area" finds "ÁREA LIMPA", without regard to
    // case or accent. "%" is taken as a plain character and finds nothing; as a wildcard it would
    // return both sectors.
    for (const Caso& k :
        QList<Caso> { { true, QStringLiteral("12"), false, { s12 } }, { true, QStringLiteral("23"), false, {} },
            { true, QStringLiteral("23"), true, { s12 } }, { false, QStringLiteral("area"), false, { s12 } },
            { false, QStringLiteral("ução"), true, { producao } }, { false, QStringLiteral("%"), true, {} } }) {
        QList<int> achados;
        for (const auto& s : GruposPCMSO::setoresDaFuncao(db(), cli, f1, 2025, k.porCodigo, k.texto, k.qualquer))
            achados << s.codigo;
        EXPECT_EQ(achados, k.esperados) << k.texto.toStdString() << " " << k.porCodigo << k.qualquer;
    }
}

} // namespace
