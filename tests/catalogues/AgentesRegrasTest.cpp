// Risk agent rules against a copy of the delivered database: the code and
// group text of a new agent per group and ergonomic sub-group, the sort key
// of a long description and its one-time fill for old rows, the duplicate
// check per group and company, the "Código" search text, and the deletion
// guards in their order (the first reference wins, nothing written) with the
// exam rows going away with their agent.
#include "catalogues/AgentesRegras.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace {

// The helpers write and count rows with plain SQL, so the rules under test neither prepare nor
// verify their own data.
class AgentesRegrasTest : public zktest::DbTest {
protected:
    // Inserts an agent numbered by the CODIGO_AGENTE generator and returns that number. Left out,
    // the sort key is bound as NULL, which is how the fill test gets a row that still lacks one.
    int agente(int empresa, const QString& letra, const QString& descricao, const QVariant& ordenada = QVariant())
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")));
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "UNIDADE_DE_MEDIDA) VALUES (:E, :A, :R, :D, :O, 'P')"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id }, { QStringLiteral("R"), letra },
                { QStringLiteral("D"), descricao }, { QStringLiteral("O"), ordenada } });
        return id;
    }
    // Adds an exam row without looking for its agent. The deletion test depends on this when it
    // gives an exam to an agent that has already been deleted.
    void exame(int empresa, const QString& letra, int idAgente, const QString& codigo)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE_EXAMES (ID_EMPRESA, ID_RISCO, ID_AGENTE, ID_EXAME, ADMISSIONAL, "
                           "PERIODICO, MUDANCA, RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) "
                           "VALUES (:E, :R, :A, :X, 'S', 'S', 'N', 'N', 'N', 0, 12)"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("R"), letra }, { QStringLiteral("A"), idAgente },
                { QStringLiteral("X"), codigo } });
    }
    int conta(const QString& sql, const Params& p) { return Sql::value(db(), sql, p).toInt(); }
    // Counts by company and number together, because two companies may hold the same agent number.
    int agentes(int empresa, int id)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id } });
    }
    int exames(int empresa, int id)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM AGENTE_EXAMES WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id } });
    }
    // Turns the outcome into one string, the refusal's message or a marker for acceptance, so that
    // a table of cases can compare both with a single check. An exception of another type is not
    // caught and fails the test.
    QString recusaDuplicado(int empresa, QChar letra, const QString& descricao, const QString& anterior = QString())
    {
        try {
            // The rule gets the previous description, not the agent's number, so an edited row can
            // be told from a duplicate by its text alone. A null previous text means an insertion.
            AgentesRegras::verificaDuplicado(db(), empresa, letra, descricao, anterior);
            return QStringLiteral("<aceito>");
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.field(), QStringLiteral("DESCRICAO"));
            return e.message();
        }
    }
};

// Runs the classification over letters and sub-group indexes. Letters without a new-agent code and
// ergonomic indexes outside 0 to 4 must give an empty result, not a default; a lower-case letter
// counts as its capital.
TEST(AgentesRegras, NewAgentCodeAndGroupTextPerGroupAndSubgroup)
{
    struct Caso {
        char letra;
        int subgrupo;
        const char* codigo; // nullptr: no new agent in this group
        const char* grupo;
    };
    const Caso casos[] = {
        { 'F', 0, "01.01.999", "FÍSICOS" },
        { 'Q', 0, "02.01.999", "QUÍMICOS" },
        { 'B', 0, "03.01.999", "BIOLÓGICOS" },
        { 'X', 0, "05.01.999", "MECÂNICOS/ACIDENTES" },
        // The sub-group index belongs to the ergonomic group only.
        { 'Q', 3, "02.01.999", "QUÍMICOS" },
        { 'E', 0, "04.01.999", "ERGONÔMICOS - BIOMECÂNICOS" },
        { 'E', 1, "04.02.999", "ERGONÔMICOS - MOBILIÁRIO E EQUIPAMENTOS" },
        { 'E', 2, "04.03.999", "ERGONÔMICOS - ORGANIZACIONAIS" },
        { 'E', 3, "04.04.999", "ERGONÔMICOS - AMBIENTAIS" },
        { 'E', 4, "04.05.999", "ERGONÔMICOS - PSICOSSOCIAIS / COGNITIVOS" },
        { 'E', 5, nullptr, nullptr },
        { 'E', -1, nullptr, nullptr },
        { 'f', 0, "01.01.999", "FÍSICOS" },
        { 'R', 0, nullptr, nullptr },
        { 'T', 0, nullptr, nullptr },
        { 'U', 0, nullptr, nullptr },
        { 'Z', 0, nullptr, nullptr },
        { 'S', 0, nullptr, nullptr },
        { 'A', 0, nullptr, nullptr },
    };
    for (const Caso& c : casos) {
        // Names the letter and sub-group in a failure message, since all rows fail at the same
        // source lines.
        SCOPED_TRACE(std::string(1, c.letra) + " " + std::to_string(c.subgrupo));
        const auto r = AgentesRegras::classificacaoNova(QLatin1Char(c.letra), c.subgrupo);
        // Both sides must agree on whether there is a result before any text is read. Past this
        // check, an empty result means the row expected none, and the loop moves on.
        ASSERT_EQ(r.has_value(), c.codigo != nullptr);
        if (!r)
            continue;
        EXPECT_EQ(r->codigoEsocial, QString::fromUtf8(c.codigo));
        EXPECT_EQ(r->grupoEsocial, QString::fromUtf8(c.grupo));
        // What a new agent is stored with counts as an "other" code later.
        EXPECT_TRUE(AgentesRegras::codigoOutros(r->codigoEsocial));
    }
}

// Adds up the true results for ten inputs: the nine codes and one of them again with blanks around
// it. A total of 10 therefore also proves that surrounding blanks are ignored.
TEST(AgentesRegras, OtherCodesAreExactlyTheNine)
{
    int outros = 0;
    for (const char* codigo : { "01.01.999", "02.01.999", "03.01.999", "04.01.999", "04.02.999", "04.03.999",
             "04.04.999", "04.05.999", "05.01.999", " 02.01.999 " })
        outros += AgentesRegras::codigoOutros(QString::fromLatin1(codigo));
    EXPECT_EQ(outros, 10);
    // Near misses. 04.06.999 is one past the last ergonomic sub-group, and 01.02.999 and 06.01.999
    // end in 999 without being on the list, so a test on the ending alone would wrongly accept
    // them.
    for (const char* codigo : { "", "01.01.001", "04.06.999", "09.01.001", "06.01.999", "01.02.999" })
        EXPECT_FALSE(AgentesRegras::codigoOutros(QString::fromLatin1(codigo))) << codigo;
}

TEST(AgentesRegras, GroupOfALetter)
{
    // A null pointer is a normal answer for a letter without a group, so it is ruled out before
    // the title is read. T has a group here even though the classification offers no new agent for
    // it.
    ASSERT_NE(AgentesRegras::grupo(QLatin1Char('T')), nullptr);
    EXPECT_EQ(AgentesRegras::grupo(QLatin1Char('T'))->titulo, QStringLiteral("ASSOCIAÇÃO DE FATORES DE RISCO"));
    // S and a legacy A have no item in the group choice.
    EXPECT_EQ(AgentesRegras::grupo(QLatin1Char('S')), nullptr);
    EXPECT_EQ(AgentesRegras::grupo(QLatin1Char('A')), nullptr);
}

TEST_F(AgentesRegrasTest, SortKeyIsTheFirst99CharactersAndOldRowsAreFilledOnce)
{
    // The phrase has 31 characters; four copies make 124, cut to 120. That is longer than the 99
    // of the sort key, so the cut is visible. The size is asserted because the later comparisons
    // mean nothing with a shorter text.
    const QString longa = QStringLiteral("RUÍDO CONTÍNUO OU INTERMITENTE ").repeated(4).left(120);
    ASSERT_EQ(longa.size(), 120);
    // The limit counts characters, not bytes: an accented letter takes one of the 99 places.
    EXPECT_EQ(AgentesRegras::descricaoOrdenada(longa), longa.left(99));
    EXPECT_EQ(AgentesRegras::descricaoOrdenada(QStringLiteral("CALOR")), QStringLiteral("CALOR"));

    // Three rows for the fill: a long text without a key, a row that already has a key, and a row
    // without a key in another company.
    const int semChave = agente(1, QStringLiteral("F"), longa);
    const int comChave = agente(1, QStringLiteral("F"), QStringLiteral("VIBRAÇÃO"), QStringLiteral("JÁ ORDENADA"));
    const int outraEmpresa = agente(2, QStringLiteral("Q"), QStringLiteral("BENZENO"));
    // No company is passed, so the fill covers them all and returns the number of rows changed:
    // one in company 1 and one in company 2. The exact 2 also needs a database copy with no other
    // agent lacking a key.
    EXPECT_EQ(AgentesRegras::preencheDescricoesOrdenadas(db()), 2);
    auto ordenada = [&](int empresa, int id) {
        return Sql::value(db(),
            QStringLiteral("SELECT DESCRICAO_ORDENADA FROM AGENTE WHERE ID_EMPRESA = :E AND ID_AGENTE = :A"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), id } })
            .toString();
    };
    EXPECT_EQ(ordenada(1, semChave), longa.left(99));
    // The existing key differs from the description on purpose: a fill that recomputed every row
    // would replace it with VIBRAÇÃO.
    EXPECT_EQ(ordenada(1, comChave), QStringLiteral("JÁ ORDENADA"));
    EXPECT_EQ(ordenada(2, outraEmpresa), QStringLiteral("BENZENO"));
    // The whole description stays.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT DESCRICAO FROM AGENTE WHERE ID_AGENTE = :A"),
                  { { QStringLiteral("A"), semChave } })
                  .toString(),
        longa);
    // A second run finds no row without a key, so repeating the fill is harmless and reports 0.
    EXPECT_EQ(AgentesRegras::preencheDescricoesOrdenadas(db()), 0);
}

TEST_F(AgentesRegrasTest, DuplicateDescriptionPerGroupAndCompany)
{
    // Two refusals exist: the first answers an insertion, the second an edit whose new text
    // already belongs to another agent. The table below tells them apart by whether a previous
    // text is given.
    const QString ja = QStringLiteral("Este agente já está cadastrado");
    const QString outro = QStringLiteral("Você está tentando alterar o agente atual para um já existente");
    const QString ok = QStringLiteral("<aceito>");
    const QString ruido = QStringLiteral("RUÍDO CONTÍNUO");
    agente(1, QStringLiteral("F"), ruido);
    agente(1, QStringLiteral("Q"), QStringLiteral("POEIRA DE SÍLICA"));
    agente(1, QStringLiteral("X"), QStringLiteral("QUEDA DE ALTURA"));
    // A long description is compared whole, not by its sort key.
    const QString longa = QStringLiteral("A").repeated(99);
    // Stored as 99 letters A and a 1. The case ending in 2 shares those first 99 characters and so
    // has the same sort key; comparing keys would refuse it, comparing whole texts accepts it.
    agente(1, QStringLiteral("B"), longa + QStringLiteral("1"));

    struct Caso {
        int empresa;
        char letra;
        QString descricao;
        QString anterior; // null: inserting
        QString esperado;
    };
    // The first rows change one thing at a time from the same stored description: group, company,
    // then a shorter text that is merely its beginning. Only an equal text in the same group and
    // company is refused.
    const Caso casos[] = {
        { 1, 'F', ruido, QString(), ja },
        { 1, 'Q', ruido, QString(), ok }, // another group
        { 2, 'F', ruido, QString(), ok }, // another company
        { 1, 'F', QStringLiteral("RUÍDO"), QString(), ok },
        { 1, 'B', longa + QStringLiteral("2"), QString(), ok },
        { 1, 'B', longa + QStringLiteral("1"), QString(), ja },
        // A legacy A is looked up as X.
        { 1, 'A', QStringLiteral("QUEDA DE ALTURA"), QString(), ja },
        // Editing: unchanged passes; changed to another's is refused;
        // changed to a free one passes.
        { 1, 'F', ruido, ruido, ok },
        { 1, 'F', ruido, QStringLiteral("CALOR"), outro },
        { 1, 'F', QStringLiteral("FRIO"), ruido, ok },
        { 2, 'F', ruido, QStringLiteral("CALOR"), ok },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + c.letra + " " + c.descricao.toStdString() + " / "
            + c.anterior.toStdString());
        EXPECT_EQ(recusaDuplicado(c.empresa, QLatin1Char(c.letra), c.descricao, c.anterior), c.esperado);
    }
}

// The text and the number are separate results. For 007 the text keeps its zeros while the number
// is 7; for -5 the sign is dropped with the other non-digits, so the search never gets a negative
// number.
TEST(AgentesRegras, CodeSearchKeepsOnlyDigits)
{
    struct Caso {
        const char* digitado;
        const char* texto;
        // Empty both when no digit was typed and when the digits do not fit an int: 2147483647 is
        // still a number, 2147483648 is not, yet its text is kept whole.
        std::optional<int> numero;
    };
    const Caso casos[] = {
        { "12A", "12", 12 },
        { "A1B2", "12", 12 },
        { " 7 ", "7", 7 },
        { "007", "007", 7 },
        { "ABC", "", std::nullopt },
        { "", "", std::nullopt },
        { "-5", "5", 5 },
        { "2147483647", "2147483647", 2147483647 },
        { "2147483648", "2147483648", std::nullopt },
        { "99999999999999999999999", "99999999999999999999999", std::nullopt },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(AgentesRegras::textoBuscaCodigo(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.texto));
        EXPECT_EQ(AgentesRegras::numeroBuscaCodigo(QString::fromLatin1(c.digitado)), c.numero);
    }
}

// The references in the order the checks run, each with its message.
struct Referencia {
    // The :A parameter receives the agent's number; the other values are fixed.
    const char* insert;
    // Compared character for character, so the double space and the line breaks inside some of
    // these messages are part of the expected text.
    const char* mensagem;
};
// The position in this array is the priority the deletion test expects, so a new reference belongs
// at the place where its check runs. Later entries are inserted again in each round with nothing
// but :A changed, so their other values must not make a key that repeats.
const Referencia kReferencias[] = {
    { "INSERT INTO ESCOPO_TABELA24_AGE_NOC (ID_CODIGO, ID_FATOR_RISCO_TAB_25, ID_ESCOPO) VALUES (900, :A, 1)",
        "Este agente não pode ser eliminado pois está lançado na tabela do S-2240" },
    { "INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE) VALUES (1, 'F', :A)",
        "Este agente não pode ser eliminado pois está lançado na tabela do  PCMSO" },
    { "INSERT INTO LTCAT_RISCOS (ID_CLIENTE, ID_LTCAT, ID_FUNCAO, ID_SETOR, ID_RISCO, ID_AGENTE) "
      "VALUES (1, 1, 1, 1, 'F', :A)",
        "Este agente não pode ser eliminado pois está lançado na tabela do LTCAT" },
    { "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
      "ID_AGENTE, ID_PERIGO) VALUES (1, 1, '202601', 1, 1, :A, 1)",
        "Este agente não pode ser eliminado pois está lançado na tabela do Inventário de Riscos." },
    { "INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, ID_ACAO, "
      "TIPO_PLANO, PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES) "
      "VALUES (1, 1, '202601', 1, 1, :A, 1, 'P', '202612', '202612')",
        "Este agente não pode ser eliminado pois está lançado na tabela do Plano de Ação." },
    { "INSERT INTO PPRA_RECONHECIMENTO_AGENTES (ID_PPRA, ID_AGENTE, ID_RECONHECIMENTO) VALUES (1, :A, 1)",
        "Este agente não pode ser eliminado pois está lançado na \ntabela do RECONHECIMENTO/ANTECIPAÇÃO DO PPRA" },
    { "INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (1, 'F', :A)",
        "Este agente não pode ser eliminado pois está lançado na \ntabela de FICHAS MÉDICAS" },
};

// Round 0 gives the agent all seven references, round 6 just the last. If the first two checks
// were swapped, round 0 would report the PCMSO message in place of the S-2240 one and fail.
TEST_F(AgentesRegrasTest, DeletionStopsAtTheFirstReferenceInOrderAndWritesNothing)
{
    const int n = int(std::size(kReferencias));
    for (int primeira = 0; primeira < n; ++primeira) {
        SCOPED_TRACE(primeira);
        // A new agent in each round, because the references of earlier rounds stay in the tables.
        // They name other agents and so cannot affect this one.
        const int id = agente(1, QStringLiteral("F"), QStringLiteral("AGENTE %1").arg(primeira));
        // An exam row is not a reason to refuse. It is here to show that a refused deletion leaves
        // the agent's exams in place.
        exame(1, QStringLiteral("F"), id, QStringLiteral("AUD"));
        // This reference and every later one: the earliest must win.
        for (int i = primeira; i < n; ++i)
            Sql::exec(db(), QString::fromUtf8(kReferencias[i].insert), { { QStringLiteral("A"), id } });
        // The question is asked first without deleting, then through the deletion itself. Both
        // must give the same text, so a screen that asks beforehand shows what the deletion would
        // say.
        const auto impedimento = AgentesRegras::impedimentoEliminacao(db(), id);
        // The optional is dereferenced next, so a missing refusal has to stop the test here.
        ASSERT_TRUE(impedimento.has_value());
        EXPECT_EQ(*impedimento, QString::fromUtf8(kReferencias[primeira].mensagem));
        try {
            AgentesRegras::eliminaAgente(db(), 1, id);
            // Reached only when no exception came, which would mean that the refusal was skipped.
            ADD_FAILURE() << "deleted a referenced agent";
        } catch (const zk::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(kReferencias[primeira].mensagem));
        }
        EXPECT_EQ(agentes(1, id), 1);
        EXPECT_EQ(exames(1, id), 1);
        // A refusal must not leave a transaction open, or the next round's inserts would run
        // inside it.
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_F(AgentesRegrasTest, DeletingAnAgentTakesItsExamsAlongAndNothingElse)
{
    const int id = agente(1, QStringLiteral("Q"), QStringLiteral("TOLUENO"));
    // The neighbour shares company and letter with the deleted agent and gets an exam of the same
    // code, so a delete that matched on the letter or exam without the number would take its rows
    // too.
    const int vizinho = agente(1, QStringLiteral("Q"), QStringLiteral("XILENO"));
    exame(1, QStringLiteral("Q"), id, QStringLiteral("HEM"));
    exame(1, QStringLiteral("Q"), id, QStringLiteral("URI"));
    exame(1, QStringLiteral("Q"), vizinho, QStringLiteral("HEM"));
    // A row of the same number in another company is another agent.
    Sql::exec(db(),
        QStringLiteral(
            "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES (2, :A, 'Q', 'TOLUENO')"),
        { { QStringLiteral("A"), id } });
    // Same number, letter and exam as in company 1. It survives only if the exam delete filters by
    // company as well.
    exame(2, QStringLiteral("Q"), id, QStringLiteral("HEM"));
    // Unrelated references to other agents do not refuse the delete.
    for (const Referencia& r : kReferencias)
        Sql::exec(db(), QString::fromUtf8(r.insert), { { QStringLiteral("A"), vizinho } });

    // Deletes for company 1 alone. The counts that follow check that the agent and both its exams
    // are gone, while the neighbour and the agent of company 2 keep theirs.
    AgentesRegras::eliminaAgente(db(), 1, id);
    EXPECT_EQ(agentes(1, id), 0);
    EXPECT_EQ(exames(1, id), 0);
    EXPECT_EQ(agentes(1, vizinho), 1);
    EXPECT_EQ(exames(1, vizinho), 1);
    EXPECT_EQ(agentes(2, id), 1);
    EXPECT_EQ(exames(2, id), 1);
    EXPECT_FALSE(db().inTransaction());

    // Deleted meanwhile by another desk: said so, and the exam delete of
    // the failed attempt is rolled back with it.
    exame(1, QStringLiteral("Q"), id, QStringLiteral("HEM"));
    // The agent is already gone and one exam row has been put back under its number. If this
    // attempt kept its exam delete, the final count would be 0 and not 1.
    try {
        AgentesRegras::eliminaAgente(db(), 1, id);
        ADD_FAILURE() << "deleting a missing agent reported success";
    } catch (const zk::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O registro não existe mais no banco de dados."));
    }
    EXPECT_EQ(exames(1, id), 1);
}

} // namespace

namespace {

// The adjustments come back as a map of columns to write. A missing GRUPO_ESOCIAL key means leave
// the column alone, while an empty text means clear it; the two must not be confused.
TEST(AgentesRegras, AlterationKeepsGenuineWordingAndDropsTheGroupOfAnAgentWithoutCode)
{
    struct Caso {
        char letra;
        const char* codigo;
        const char* grupo; // stored GRUPO_ESOCIAL
        // True for a blank code or one of the nine "other" codes, false for any genuine code,
        // whatever the letter is.
        bool editavel;
        const char* grupoGravado; // nullptr: GRUPO_ESOCIAL not written
    };
    // The letter chooses the group and the code refines it. E with 04.01.001 turns a stored
    // ERGONÔMICOS into ERGONÔMICOS - BIOMECÂNICOS, while T with 01.01.001 takes the title of T,
    // not the text for physical agents that the code alone would suggest.
    const Caso casos[] = {
        { 'F', "", "FÍSICOS", true, "" }, // without code: emptied
        { 'Q', "  ", "QUÍMICOS", true, "" },
        { 'T', "", "QUALQUER", true, "" },
        { 'F', "02.01.001", "FÍSICOS", false, "FÍSICOS" }, // genuine code
        { 'Q', "02.01.999", "QUÍMICOS", true, "QUÍMICOS" }, // other code
        { 'E', "04.04.999", "ERGONÔMICOS - AMBIENTAIS", true, "ERGONÔMICOS - AMBIENTAIS" },
        { 'E', "04.01.001", "ERGONÔMICOS", false, "ERGONÔMICOS - BIOMECÂNICOS" },
        { 'T', "01.01.001", "", false, "ASSOCIAÇÃO DE FATORES DE RISCO" },
        // A letter without a group keeps what it has.
        { 'S', "01.01.001", "PENOSOS", false, nullptr },
    };
    // Longer than 99 characters, so each case also shows that an alteration rewrites the sort key
    // with the same cut.
    const QString longa = QStringLiteral("x").repeated(150);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, c.letra) + " " + c.codigo);
        EXPECT_EQ(AgentesRegras::descricaoEditavel(QString::fromLatin1(c.codigo)), c.editavel);
        const QVariantMap a = AgentesRegras::ajustesDaAlteracao(
            QLatin1Char(c.letra), QString::fromLatin1(c.codigo), QString::fromUtf8(c.grupo), longa);
        EXPECT_EQ(a.value(QStringLiteral("DESCRICAO_ORDENADA")).toString(), longa.left(99));
        // Presence is compared before the value: reading a missing key would give an empty string,
        // which looks just like a group that was cleared.
        ASSERT_EQ(a.contains(QStringLiteral("GRUPO_ESOCIAL")), c.grupoGravado != nullptr);
        if (c.grupoGravado) {
            EXPECT_EQ(a.value(QStringLiteral("GRUPO_ESOCIAL")).toString(), QString::fromUtf8(c.grupoGravado));
            // In Qt a null string equals an empty one, so the comparison above cannot tell them
            // apart. This check makes sure that the cleared group is an empty text and not a NULL.
            EXPECT_FALSE(a.value(QStringLiteral("GRUPO_ESOCIAL")).isNull());
        }
    }
}

} // namespace

namespace {

// Raising the generator has to take all companies into account, since they draw agent numbers from
// the same one.
TEST_F(AgentesRegrasTest, GeneratorIsRaisedToTheHighestNumberAndNeverLowered)
{
    // GEN_ID with a step of 0 reads the generator without advancing it, so looking at the value
    // does not change what is being tested.
    auto gerador = [&] {
        return Sql::value(db(), QStringLiteral("SELECT GEN_ID(CODIGO_AGENTE, 0) FROM RDB$DATABASE")).toLongLong();
    };
    // The start is read, not assumed, because it depends on the database copy. The expected values
    // are all offsets from it.
    const qint64 inicio = gerador();
    // Rows numbered by hand above the generator (an imported catalogue).
    for (int empresa : { 1, 2 })
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO) VALUES (:E, :A, 'F', 'X')"),
            { { QStringLiteral("E"), empresa }, { QStringLiteral("A"), inicio + 10 * empresa } });
    // Company 1 gets a row at inicio + 10 and company 2 one at inicio + 20. From a start of 500
    // these are 510 and 520, and the generator must end at 520, the highest of both.
    EXPECT_EQ(AgentesRegras::ajustaGeradorAgente(db()), inicio + 20);
    EXPECT_EQ(gerador(), inicio + 20);
    // The highest row deleted: the generator stays where it was.
    Sql::exec(
        db(), QStringLiteral("DELETE FROM AGENTE WHERE ID_AGENTE = :A"), { { QStringLiteral("A"), inicio + 20 } });
    // The highest of the added rows is now at inicio + 10, yet the result is still inicio + 20:
    // the function returns the generator's value, not the highest row.
    EXPECT_EQ(AgentesRegras::ajustaGeradorAgente(db()), inicio + 20);
    EXPECT_EQ(gerador(), inicio + 20);
    // The next agent gets a number above the deleted one, so that number is not handed out a
    // second time.
    EXPECT_EQ(Sql::nextId(db(), QStringLiteral("CODIGO_AGENTE")), inicio + 21);
}

} // namespace
