// The risk agents of a group against a real database: what an include
// brings into the group's exam list and what it leaves alone, the refusal of
// a held agent, that change and delete never touch the exams, the whole
// roll-back of an include whose exam line fails, and the page lists (the
// letter of each page, the eSocial filter and the code search).
#include "pcmso/RiscosGrupo.h"

#include "RiscosFixture.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace Sql = zk::data::Sql;
namespace F = zktest::pcmso;

namespace {

// Each test starts with one client, one sector and one 2026 group without agents or exams. Changes
// go through RiscosGrupo, while most results are read back by plain SQL, so an error in the tested
// code cannot hide itself in the check.
class RiscosGrupoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the builders below already use db().
        DbTest::SetUp();
        cliente = zktest::makeClient(db());
        setor = zktest::makeSector(db(), cliente);
        grupo = F::makeGrupo(db(), cliente, setor, 2026);
    }
    // `extra` is appended to the WHERE clause as it stands, so it has to begin with AND and can
    // use no parameter but :E.
    int exames(const QString& extra = {})
    {
        return F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E") + extra,
            { { QStringLiteral("E"), grupo } });
    }
    // Packs an exam line into one comparable string: flags, months after admission, months between
    // exams, as in "SSNNS/0/6". "-" means that the group has no such line. Joining with a NULL
    // gives NULL in SQL, so a single missing flag would blank the whole flag part.
    QString linhaExame(const QString& exame)
    {
        const auto r = Sql::rows(db(),
            QStringLiteral("SELECT ADMISSIONAL || PERIODICO || MUDANCA || RETORNO || DEMISSIONAL, MESES_APOS_ADMISSAO, "
                           "MESES_PERIODICIDADE FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E AND ID_EXAME = :X"),
            { { QStringLiteral("E"), grupo }, { QStringLiteral("X"), exame } });
        if (r.empty())
            return QStringLiteral("-");
        return r[0].value(0).toString() + QLatin1Char('/') + r[0].value(1).toString() + QLatin1Char('/')
            + r[0].value(2).toString();
    }
    // A launch with intensity "I" and degree "G", the values that the change tests later pass as
    // the loaded ones. `letra` has to be given for an agent that is not of letter Q.
    RiscosGrupo::Lancamento lanc(int agente, QChar letra = QLatin1Char('Q'))
    {
        return { grupo, letra, agente, QStringLiteral("I"), QStringLiteral("G") };
    }
    int cliente = 0, setor = 0, grupo = 0;
};

TEST_F(RiscosGrupoTest, IncludeAddsOnlyTheMissingExamsWithTheAgentsFlags)
{
    const int benzeno = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("BENZENO"));
    F::makeAgenteExame(db(), benzeno, QLatin1Char('Q'), QStringLiteral("HEM"), QStringLiteral("SSNNS"), 0, 6);
    F::makeAgenteExame(db(), benzeno, QLatin1Char('Q'), QStringLiteral("URI"), QStringLiteral("SNNNN"), 3, 12);
    // Listed under a second letter too: one line, not a duplicate key.
    F::makeAgenteExame(db(), benzeno, QLatin1Char('F'), QStringLiteral("HEM"), QStringLiteral("NNNNN"), 0, 24);
    // Of another company: not the selected company's exams.
    F::makeAgenteExame(db(), benzeno, QLatin1Char('Q'), QStringLiteral("RX1"), QStringLiteral("SSSSS"), 0, 12, 2);
    // The group already holds URI with values unlike the agent's (SNNNN, 3, 12), so an overwrite
    // would show.
    zktest::escopo::exame(db(), grupo, QStringLiteral("URI"), QStringLiteral("NNSNN"), 0, 36);

    // Four catalogue lines, one exam brought: URI is held already, the second HEM belongs to
    // letter F and RX1 to company 2. The result matches that one added line.
    EXPECT_EQ(RiscosGrupo::incluiAgente(db(), 1, lanc(benzeno)), 1);

    // The values are those listed under letter Q, not the NNNNN/0/24 listed under F.
    EXPECT_EQ(linhaExame(QStringLiteral("HEM")), QStringLiteral("SSNNS/0/6"));
    EXPECT_EQ(linhaExame(QStringLiteral("URI")), QStringLiteral("NNSNN/0/36")) << "a held line is never overwritten";
    EXPECT_EQ(linhaExame(QStringLiteral("RX1")), QStringLiteral("-"));
    const auto r = Sql::rows(db(),
        QStringLiteral("SELECT ID_RISCO, INTENSIDADE, GRAU_DE_RISCO FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E"),
        { { QStringLiteral("E"), grupo } });
    ASSERT_EQ(r.size(), 1u);
    // Letter, intensity and degree in one string, as lanc() sets them: Q, I, G.
    EXPECT_EQ(r[0].value(0).toString() + r[0].value(1).toString() + r[0].value(2).toString(), QStringLiteral("QIG"));
}

TEST_F(RiscosGrupoTest, AHeldAgentIsRefusedAndNothingIsWritten)
{
    const int ruido = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("RUÍDO"));
    F::makeAgenteExame(db(), ruido, QLatin1Char('F'), QStringLiteral("AUD"));
    RiscosGrupo::incluiAgente(db(), 1, lanc(ruido, QLatin1Char('F')));
    // Removes the exam that the first include brought. The count at the end can then be compared
    // with 0; otherwise the old AUD line would hide whether the refused include wrote one.
    Sql::exec(db(), QStringLiteral("DELETE FROM ESCOPO_EXAMES"));

    // Letter and agent together decide whether an agent is held: the same number under Q is not.
    EXPECT_TRUE(RiscosGrupo::jaLancado(db(), grupo, QLatin1Char('F'), ruido));
    EXPECT_FALSE(RiscosGrupo::jaLancado(db(), grupo, QLatin1Char('Q'), ruido));
    // Caught by hand rather than with EXPECT_THROW because the message shown to the user is
    // checked too.
    try {
        RiscosGrupo::incluiAgente(db(), 1, lanc(ruido, QLatin1Char('F')));
        FAIL() << "a held agent was launched again";
    } catch (const zk::ValidationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Agente já lançado"));
    }
    EXPECT_EQ(exames(), 0) << "the refused include brought exams";
}

TEST_F(RiscosGrupoTest, ChangeAndDeleteLeaveTheExamsAlone)
{
    const int poeira = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("POEIRA"));
    F::makeAgenteExame(db(), poeira, QLatin1Char('Q'), QStringLiteral("ESP"));
    RiscosGrupo::incluiAgente(db(), 1, lanc(poeira));
    // Without an exam present at this point, the later check that the delete leaves it alone would
    // prove nothing.
    ASSERT_EQ(exames(), 1);

    RiscosGrupo::Lancamento l = lanc(poeira);
    l.intensidade = QStringLiteral("E");
    l.grau = QStringLiteral("P");
    // The values the row had when it was loaded, by column name. They equal what lanc() stored, so
    // this change is accepted.
    const QVariantMap carregado = { { QStringLiteral("INTENSIDADE"), QStringLiteral("I") },
        { QStringLiteral("GRAU_DE_RISCO"), QStringLiteral("G") } };
    RiscosGrupo::alteraAgente(db(), l, carregado);
    EXPECT_EQ(F::conta(db(),
                  QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES WHERE INTENSIDADE = 'E' AND "
                                 "GRAU_DE_RISCO = 'P'")),
        1);
    RiscosGrupo::eliminaAgente(db(), grupo, QLatin1Char('Q'), poeira);
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES")), 0);
    EXPECT_EQ(exames(), 1) << "deleting an agent removed its exams";
    // With the row deleted, nothing matches the loaded values any more. The change must raise a
    // conflict rather than update no row in silence.
    EXPECT_THROW(RiscosGrupo::alteraAgente(db(), l, carregado), zk::ConflictError)
        << "a change of a row gone is reported";
}

TEST_F(RiscosGrupoTest, AnotherDesksChangeOfTheRowIsReportedNotOverwritten)
{
    const int a = F::makeAgente(db(), QLatin1Char('F'), QStringLiteral("VIBRAÇÃO"));
    RiscosGrupo::incluiAgente(db(), 1, lanc(a, QLatin1Char('F')));
    const QVariantMap carregado = { { QStringLiteral("INTENSIDADE"), QStringLiteral("I") },
        { QStringLiteral("GRAU_DE_RISCO"), QStringLiteral("G") } };
    {
        // The other desk is a second connection to the same database file, under a name of its
        // own; the block closes it before the first desk makes its change.
        zk::data::Connection outra(QStringLiteral("riscos-outra-mesa"));
        zk::data::ConnectionParams p;
        p.database = dbPath();
        outra.open(p);
        // Just the degree moves, from G to M. One column that differs from the loaded values is
        // enough for a conflict.
        Sql::exec(outra, QStringLiteral("UPDATE ESCOPO_RISCOS_AGENTES SET GRAU_DE_RISCO = 'M'"));
    }
    RiscosGrupo::Lancamento l = lanc(a, QLatin1Char('F'));
    l.intensidade = QStringLiteral("C");
    l.grau = QStringLiteral("P");
    EXPECT_THROW(RiscosGrupo::alteraAgente(db(), l, carregado), zk::ConflictError);
    EXPECT_EQ(F::conta(db(),
                  QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES WHERE INTENSIDADE = 'I' AND "
                                 "GRAU_DE_RISCO = 'M'")),
        1);
}

TEST_F(RiscosGrupoTest, AFailingExamLineRollsTheIncludeBackWhole)
{
    const int a = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("TOLUENO"));
    // The agent needs at least one exam line, or the include would never insert into ESCOPO_EXAMES
    // and the trigger would not fire.
    F::makeAgenteExame(db(), a, QLatin1Char('Q'), QStringLiteral("HEM"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION ZK_TESTE 'recusado'"));
    Sql::exec(db(),
        QStringLiteral(
            "CREATE TRIGGER ZK_TESTE_EXAMES FOR ESCOPO_EXAMES BEFORE INSERT AS BEGIN EXCEPTION ZK_TESTE; END"));
    EXPECT_THROW(RiscosGrupo::incluiAgente(db(), 1, lanc(a)), zk::DbError);
    // The agent's row must vanish along with the failed exam, so both have to be written in one
    // transaction.
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES")), 0);
}

TEST_F(RiscosGrupoTest, CodesOutsideTheListsAreNeverWritten)
{
    const int a = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("XILENO"));
    RiscosGrupo::Lancamento l = lanc(a);
    // The degree stays valid, so the refusal can come from the empty intensity alone. It is a
    // ValidationError, raised by the program's check and not by the database.
    l.intensidade = QString();
    EXPECT_THROW(RiscosGrupo::incluiAgente(db(), 1, l), zk::ValidationError);
    EXPECT_EQ(F::conta(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES")), 0);
}

TEST(RiscosGrupoCodigos, StoredCodesAndTheirItems)
{
    // `grau` -1 means that the degree is not checked for this code. C, I, E are items 0, 1, 2 of
    // the intensity list and P, M, G items 0, 1, 2 of the degree list; a code foreign to a list
    // falls back to item 0. "E " still finds item 2, so a trailing blank does not count.
    struct Caso {
        QString codigo;
        int intensidade;
        int grau;
    };
    // Another or an empty value starts on the first item.
    const Caso casos[] = { { QStringLiteral("C"), 0, -1 }, { QStringLiteral("I"), 1, -1 },
        { QStringLiteral("E"), 2, -1 }, { QStringLiteral("P"), 0, 0 }, { QStringLiteral("M"), 0, 1 },
        { QStringLiteral("G"), 0, 2 }, { QString(), 0, 0 }, { QStringLiteral("E "), 2, 0 } };
    for (const Caso& c : casos) {
        EXPECT_EQ(RiscosGrupo::itemIntensidade(c.codigo), c.intensidade) << c.codigo.toStdString();
        if (c.grau >= 0) {
            EXPECT_EQ(RiscosGrupo::itemGrau(c.codigo), c.grau) << c.codigo.toStdString();
        }
    }
    // There and back: a value without a code goes to item 0, and item 0 is stored as "C".
    EXPECT_EQ(RiscosGrupo::intensidade(RiscosGrupo::itemIntensidade(QString())), QStringLiteral("C"));
    // An index past the last item gives an empty code, which incluiAgente refuses.
    EXPECT_TRUE(RiscosGrupo::intensidade(3).isEmpty());
    // Letter X is shown as A, whereas Q is shown as stored.
    EXPECT_EQ(RiscosGrupo::letraExibida(QStringLiteral("X")), QStringLiteral("A"));
    EXPECT_EQ(RiscosGrupo::letraExibida(QStringLiteral("Q")), QStringLiteral("Q"));
}

TEST_F(RiscosGrupoTest, PageListsAndSearches)
{
    const int penoso = F::makeAgente(db(), QLatin1Char('S'), QStringLiteral("JORNADA EXAUSTIVA"));
    const int outro = F::makeAgente(db(), QLatin1Char('U'), QStringLiteral("OUTRO FATOR"));
    const int comCodigo
        = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ÁCIDO SULFÚRICO"), {}, QStringLiteral("02.01.001"));
    const int semCodigo = F::makeAgente(db(), QLatin1Char('Q'), QStringLiteral("ACIDO ACETICO"));
    // Runs the statement with the parameters it was built with and keeps the row order, so
    // comparing the lists also checks the sorting.
    const auto ids = [&](const RegistryPesquisa::Consulta& q) {
        QList<int> l;
        for (const auto& r : Sql::rows(db(), q.sql, q.params))
            l << r.value(QStringLiteral("ID_AGENTE")).toInt();
        return l;
    };
    // The letters are looked up by page title, which ties each title to the agents its page lists.
    QChar penosos, outros;
    for (const auto& p : RiscosGrupo::paginas()) {
        if (p.titulo == QStringLiteral("Penosos"))
            penosos = p.letra;
        if (p.titulo == QStringLiteral("Outros Fatores de Risco"))
            outros = p.letra;
    }
    EXPECT_EQ(ids(RiscosGrupo::catalogo(penosos, false)), QList<int> { penoso });
    EXPECT_EQ(ids(RiscosGrupo::catalogo(outros, false)), QList<int> { outro });
    const QChar q = QLatin1Char('Q');
    // With the eSocial filter on, the agent without a code drops out of the same page.
    EXPECT_EQ(ids(RiscosGrupo::catalogo(q, true)), QList<int> { comCodigo });
    // ACIDO ACETICO was created last but comes first, so the result is not in order of creation.
    EXPECT_EQ(ids(RiscosGrupo::busca(q, RiscosGrupo::Procura::Descricao, QStringLiteral("acido"), false)),
        (QList<int> { semCodigo, comCodigo }))
        << "case and accents are ignored";
    EXPECT_EQ(ids(RiscosGrupo::busca(q, RiscosGrupo::Procura::Descricao, QStringLiteral("acido"), true)),
        QList<int> { comCodigo });
    EXPECT_EQ(ids(RiscosGrupo::busca(q, RiscosGrupo::Procura::Codigo, QString::number(semCodigo), false)),
        QList<int> { semCodigo });
    EXPECT_EQ(ids(RiscosGrupo::busca(q, RiscosGrupo::Procura::Codigo, QString::number(penoso), false)), QList<int> {})
        << "the number of an agent of another letter";
    // "01.0" lies inside "02.01.001" and not at its start: the eSocial search matches any part of
    // the code.
    EXPECT_EQ(ids(RiscosGrupo::busca(q, RiscosGrupo::Procura::CodigoESocial, QStringLiteral("01.0"), false)),
        QList<int> { comCodigo });
}

} // namespace
