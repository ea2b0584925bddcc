// The agent merge and clean-up against a copy of the database: every table
// rewritten from A's letter and number to B's without a duplicate key where
// B already sits under the same parent, B's texts taking only A's non-empty
// ones, rows of A under another letter left alone, the whole merge rolled
// back by a failing statement, A kept while anything still names it, and the
// clean-up's candidates, its cancellation and its re-check at removal.
#include "catalogues/AjustesAgentes.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace {

// All agents made here belong to company 1. The helpers use plain SQL, so the merge and clean-up
// are checked against rows they did not write themselves.
class AjustesAgentesTest : public zktest::DbTest {
protected:
    // Without a code the column is bound as NULL, which counts as having no code. The texts fill
    // the four text columns in order; value() yields a null string for a position past the end, so
    // a shorter list is fine.
    int agente(const QString& letra, const QVariant& codigo = QVariant(), const QStringList& textos = {})
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, CODIGO_ESOCIAL, "
                           "MEDIDAS_PROPOSTAS, MEIOS_DE_PROPAGACAO, EFEITOS_NO_ORGANISMO, OBS) "
                           "VALUES (1, :A, :R, :D, :C, :T0, :T1, :T2, :T3)"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), letra },
                { QStringLiteral("D"), QStringLiteral("AGENTE %1").arg(id) }, { QStringLiteral("C"), codigo },
                { QStringLiteral("T0"), textos.value(0) }, { QStringLiteral("T1"), textos.value(1) },
                { QStringLiteral("T2"), textos.value(2) }, { QStringLiteral("T3"), textos.value(3) } });
        return id;
    }
    void exec(const QString& sql, const Params& p = {}) { Sql::exec(db(), sql, p); }
    // A table name or a condition cannot be a bound parameter, so both are put into the
    // statement's text; the values still travel as parameters.
    int conta(const QString& tabela, const QString& cond, const Params& p)
    {
        return Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, cond), p).toInt();
    }
    bool existe(int id)
    {
        return conta(QStringLiteral("AGENTE"), QStringLiteral("ID_AGENTE = :A"), { { QStringLiteral("A"), id } }) > 0;
    }
    // One row of A (letter F) in each of the eight tables the merge rewrites.
    void referenciasDe(int a)
    {
        // One parameter set serves all the inserts. The first three rows share PPRA 1 and
        // recognition 100, so they describe the same recognised risk.
        const Params p { { QStringLiteral("A"), a } };
        exec(QStringLiteral("INSERT INTO PPRA_RECONHECIMENTO_AGENTES (ID_PPRA, ID_AGENTE, ID_RECONHECIMENTO, ID_RISCO) "
                            "VALUES (1, :A, 100, 'F')"),
            p);
        // This row sets no letter, and neither does the PPRA_GRUPOS_RISCOS one, so the merge
        // cannot look for them by A's letter and number together.
        exec(
            QStringLiteral("INSERT INTO PPRA_RECONHECIMENTO_MEDIDAS (ID_PPRA, ID_MEDIDA, ID_RECONHECIMENTO, ID_AGENTE) "
                           "VALUES (1, 1, 100, :A)"),
            p);
        exec(QStringLiteral("INSERT INTO PPRA_RECONHE_AGENTE_FONTE_GERA (ID_PPRA, ID_RECONHECIMENTO, ID_AGENTE, "
                            "ID_FONTE_GERADORA, ID_RISCO) VALUES (1, 100, :A, 1, 'F')"),
            p);
        // A sits in groups 1 and 2 so that a merge can meet both situations: a group where B
        // already is and one where it is not. The exams 101 and 102 below serve the same purpose.
        exec(QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (1, 'F', :A)"),
            p);
        exec(QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (2, 'F', :A)"),
            p);
        exec(QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (5, 'F', :A)"), p);
        exec(QStringLiteral(
                 "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'F', :A, '101')"),
            p);
        exec(QStringLiteral(
                 "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'F', :A, '102')"),
            p);
        exec(QStringLiteral("INSERT INTO LTCAT_RISCOS (ID_CLIENTE, ID_LTCAT, ID_FUNCAO, ID_SETOR, ID_RISCO, ID_AGENTE) "
                            "VALUES (1, 1, 1, 1, 'F', :A)"),
            p);
        exec(QStringLiteral("INSERT INTO PPRA_GRUPOS_RISCOS (ID_GRUPO, ID_AGENTE) VALUES (1, :A)"), p);
    }
    // The column name goes into the statement's text, since a parameter can stand for a value but
    // not for a column.
    QVariant texto(int id, const char* coluna)
    {
        return Sql::value(db(), QStringLiteral("SELECT %1 FROM AGENTE WHERE ID_AGENTE = :A").arg(QLatin1String(coluna)),
            { { QStringLiteral("A"), id } });
    }
};

TEST_F(AjustesAgentesTest, MergeMovesEveryReferenceToBWithoutDuplicatesAndKeepsBsTextsWhereAHasNone)
{
    // A's four texts are filled, empty, null and filled, so both kinds of missing text are tried
    // against B's.
    const int a = agente(QStringLiteral("F"), QVariant(),
        { QStringLiteral("MEDIDA A"), QString(""), QString(), QStringLiteral("OBS A") });
    // B has another letter than A, so the merge has to rewrite the letter as well as the number.
    const int b = agente(QStringLiteral("Q"), QVariant(),
        { QStringLiteral("MEDIDA B"), QStringLiteral("MEIO B"), QStringLiteral("EFEITO B"), QStringLiteral("OBS B") });
    referenciasDe(a);
    const Params pb { { QStringLiteral("B"), b } };
    // B already in group 1 and already with exam 101: A's rows there would repeat B's key.
    exec(QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (1, 'Q', :B)"), pb);
    exec(QStringLiteral(
             "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'Q', :B, '101')"),
        pb);
    QList<int> passos;
    EXPECT_TRUE(
        AjustesAgentes::mescla(db(), { a, QLatin1Char('F') }, { b, QLatin1Char('Q') }, [&](int p) { passos << p; }));
    // The callback is called once per step, in order, from 1 to 8, one for each table that is
    // rewritten.
    EXPECT_EQ(passos, (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));

    const Params pa { { QStringLiteral("A"), a } };
    // The counts of 2 come from the overlap. A had groups 1 and 2 and B had group 1, which makes
    // three rows; moving group 2 and dropping A's row in group 1 leaves two. Exams 101 and 102
    // work out the same way.
    const struct {
        const char* tabela;
        int deB; // rows naming B (with its letter where the table has one)
    } casos[] = {
        { "PPRA_RECONHECIMENTO_AGENTES", 1 },
        { "PPRA_RECONHECIMENTO_MEDIDAS", 1 },
        { "PPRA_RECONHE_AGENTE_FONTE_GERA", 1 },
        { "ESCOPO_RISCOS_AGENTES", 2 },
        { "FICHA_MEDICA_RISCOS", 1 },
        { "AGENTE_EXAMES", 2 },
        { "LTCAT_RISCOS", 1 },
        { "PPRA_GRUPOS_RISCOS", 1 },
    };
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.tabela);
        // Zero rows for A shows that its overlapping rows were removed too, not left behind
        // because they could not be moved.
        EXPECT_EQ(conta(t, QStringLiteral("ID_AGENTE = :A"), pa), 0) << c.tabela;
        EXPECT_EQ(conta(t, QStringLiteral("ID_AGENTE = :B"), pb), c.deB) << c.tabela;
    }
    // The counts above look at the number alone. This one would catch a row that took B's number
    // but kept the letter F.
    EXPECT_EQ(
        conta(QStringLiteral("ESCOPO_RISCOS_AGENTES"), QStringLiteral("ID_AGENTE = :B AND ID_RISCO <> 'Q'"), pb), 0);
    // A's filled text replaces B's; where A's is empty or null, B's own text stays.
    EXPECT_EQ(texto(b, "MEDIDAS_PROPOSTAS").toString(), QStringLiteral("MEDIDA A"));
    EXPECT_EQ(texto(b, "MEIOS_DE_PROPAGACAO").toString(), QStringLiteral("MEIO B"));
    EXPECT_EQ(texto(b, "EFEITOS_NO_ORGANISMO").toString(), QStringLiteral("EFEITO B"));
    EXPECT_EQ(texto(b, "OBS").toString(), QStringLiteral("OBS A"));
    // With no code and no reference left, A itself is deleted, and that is what the true result of
    // the merge reported.
    EXPECT_FALSE(existe(a));
}

// A false result here is not a failed merge: the references have moved to B, but A is kept because
// it has a code or is still named somewhere the merge does not rewrite.
TEST_F(AjustesAgentesTest, AStaysWhileAnythingStillNamesIt)
{
    const struct {
        const char* caso;
        // Null for the case where A's own code is the obstacle, so no row has to be inserted.
        const char* sql; // :A is A's number
        bool comCodigo;
    } casos[] = {
        { "eSocial code", nullptr, true },
        { "S-2240 row of a group",
            "INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_FATOR_RISCO_TAB_25) VALUES (1, :A)", false },
        { "PGR inventory",
            "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, "
            "ID_GHE, ID_AGENTE, ID_PERIGO) VALUES (1, 1, '202601', 1, 1, :A, 1)",
            false },
        { "PGR action plan",
            "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_AGENTE, ID_ACAO, TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES) "
            "VALUES (1, 1, '202601', 1, 1, :A, 1, 'A', '202601', '202601')",
            false },
        { "standard risk set", "INSERT INTO RISCOS_PADRAO (ID_RISCO, ID_AGENTE) VALUES (1, :A)", false },
        { "a record row under another letter",
            "INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (6, 'X', :A)", false },
    };
    for (const auto& c : casos) {
        // Both agents have the letter F, so these cases also cover a merge within one group, where
        // just the number changes.
        const int a = agente(QStringLiteral("F"), c.comCodigo ? QVariant(QStringLiteral("01.01.001")) : QVariant());
        const int b = agente(QStringLiteral("F"));
        if (c.sql)
            exec(QString::fromUtf8(c.sql), { { QStringLiteral("A"), a } });
        // A's number doubles as the record number, which gives each case a record of its own. This
        // is the reference that must move even though A stays.
        exec(QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, 'F', :A)"),
            { { QStringLiteral("F"), a }, { QStringLiteral("A"), a } });
        EXPECT_FALSE(AjustesAgentes::mescla(db(), { a, QLatin1Char('F') }, { b, QLatin1Char('F') })) << c.caso;
        EXPECT_TRUE(existe(a)) << c.caso;
        // Its references moved all the same.
        EXPECT_EQ(conta(QStringLiteral("FICHA_MEDICA_RISCOS"), QStringLiteral("ID_AGENTE = :B"),
                      { { QStringLiteral("B"), b } }),
            1)
            << c.caso;
        // Empties the four tables that hold one case's obstacle before the next case starts. The
        // FICHA_MEDICA_RISCOS rows may stay, since each names agents of its own case.
        exec(QStringLiteral("DELETE FROM ESCOPO_TABELA24_AGE_NOC"));
        exec(QStringLiteral("DELETE FROM PGR_INVENTARIO_PERIGOS_RISCOS"));
        exec(QStringLiteral("DELETE FROM PGR_PLANO_ACAO"));
        exec(QStringLiteral("DELETE FROM RISCOS_PADRAO"));
    }
}

// The merge is a single unit: a failure late in the sequence must also undo the tables already
// rewritten.
TEST_F(AjustesAgentesTest, AFailingStatementLeavesEveryTableAsBefore)
{
    const int a = agente(QStringLiteral("F"), QVariant(), { QStringLiteral("MEDIDA A") });
    const int b = agente(QStringLiteral("Q"), QVariant(), { QStringLiteral("MEDIDA B") });
    referenciasDe(a);
    // The LTCAT rows refuse B: the seventh statement fails after six ran.
    exec(QStringLiteral("ALTER TABLE LTCAT_RISCOS ADD CONSTRAINT CK_TESTE_AGENTE CHECK (ID_AGENTE <> %1)").arg(b));
    // The database's refusal has to reach the caller as an exception; a false result would be read
    // as a finished merge that kept A.
    EXPECT_THROW(AjustesAgentes::mescla(db(), { a, QLatin1Char('F') }, { b, QLatin1Char('Q') }), zk::Error);
    // These tables are rewritten before the LTCAT rows, so without a rollback they would already
    // hold rows under B's number.
    for (const char* t :
        { "PPRA_RECONHECIMENTO_AGENTES", "ESCOPO_RISCOS_AGENTES", "FICHA_MEDICA_RISCOS", "AGENTE_EXAMES" })
        EXPECT_EQ(conta(QString::fromLatin1(t), QStringLiteral("ID_AGENTE = :B"), { { QStringLiteral("B"), b } }), 0)
            << t;
    // Both group rows must be back under A's number and its old letter, which a count by number
    // alone would not show.
    EXPECT_EQ(conta(QStringLiteral("ESCOPO_RISCOS_AGENTES"), QStringLiteral("ID_AGENTE = :A AND ID_RISCO = 'F'"),
                  { { QStringLiteral("A"), a } }),
        2);
    EXPECT_EQ(texto(b, "MEDIDAS_PROPOSTAS").toString(), QStringLiteral("MEDIDA B"));
    EXPECT_TRUE(existe(a));
}

TEST_F(AjustesAgentesTest, CleanUpRemovesOnlyUnusedAgentsWithoutCodeAndACancelledScanRemovesNothing)
{
    // One agent for each reason to be kept, and livre with none: an exam, an empty code, a genuine
    // code and a place in a standard risk set. Each reason stands alone, so a check that went
    // missing would put its agent into the result.
    const int livre = agente(QStringLiteral("F"));
    const int comExame = agente(QStringLiteral("F"));
    const int vazio = agente(QStringLiteral("F"), QString("")); // an empty code is a code
    const int codificado = agente(QStringLiteral("Q"), QStringLiteral("02.01.001"));
    const int padrao = agente(QStringLiteral("Q"));
    exec(QStringLiteral(
             "INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME) VALUES (1, 'F', :A, '101')"),
        { { QStringLiteral("A"), comExame } });
    exec(QStringLiteral("INSERT INTO RISCOS_PADRAO (ID_RISCO, ID_AGENTE) VALUES (1, :A)"),
        { { QStringLiteral("A"), padrao } });

    // Cancelled after the first candidate.
    EXPECT_FALSE(AjustesAgentes::naoUtilizados(db(), [](int, int) { return false; }));
    EXPECT_TRUE(existe(livre));

    // A cancelled scan gives no result at all, which keeps it distinct from one that finished;
    // hence the assertion before the list is read.
    const auto livres = AjustesAgentes::naoUtilizados(db());
    ASSERT_TRUE(livres);
    // The list is compared whole, so the database copy must hold no other agent without code and
    // use.
    EXPECT_EQ(*livres, (QList<int> { livre }));
    // Used by another desk between the scan and the removal: kept.
    const int tarde = agente(QStringLiteral("F"));
    // This agent was created after the scan and is put on the removal list by hand, which has the
    // same effect as an agent that gained a group in between.
    exec(QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (9, 'F', :A)"),
        { { QStringLiteral("A"), tarde } });
    // The result counts the agents really removed. One of the two is in use by now, so it is
    // skipped without an error and the other still goes.
    EXPECT_EQ(AjustesAgentes::removeAgentes(db(), { livre, tarde }), 1);
    EXPECT_FALSE(existe(livre));
    for (int id : { comExame, vazio, codificado, padrao, tarde })
        EXPECT_TRUE(existe(id)) << id;
}

} // namespace
