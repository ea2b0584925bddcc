// The compaction of duplicate groups against a copy of the delivered
// database: only groups of one sector whose single agent is the same merge,
// the principal keeps what it has and gains what it lacks, groups without
// functions go whole, every client uses its own last base year, and a
// failure leaves every row in place.

#include "EscopoFixture.h"

#include "pcmso/CompactacaoPCMSO.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace C = CompactacaoPCMSO;
namespace E = zktest::escopo;
using zk::data::Sql::value;

namespace {

// Helpers that read a group's state back from the database, so the assertions compare stored rows
// and not only the totals the run returns.
class CompactacaoPCMSOTest : public zktest::DbTest {
protected:
    bool existe(int g) { return E::linhas(db(), "ESCOPO_PCMSO", g) == 1; }
    QList<int> funcoes(int g)
    {
        QList<int> l;
        // The ORDER BY lets the result be compared with a literal list. A function linked twice
        // would appear twice, so the comparison also catches a duplicated link.
        for (const QSqlRecord& r : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E ORDER BY ID_FUNCAO"),
                 { { QStringLiteral("E"), g } }))
            l << r.value(0).toInt();
        return l;
    }
    // "AUD:SNNNN/12/12" per exam line, by exam.
    QStringList exames(int g)
    {
        QStringList l;
        for (const QSqlRecord& r : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, DEMISSIONAL, "
                                "MESES_APOS_ADMISSAO, MESES_PERIODICIDADE FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E "
                                "ORDER BY ID_EXAME"),
                 { { QStringLiteral("E"), g } })) {
            // Indexes 1 to 5 are the five kind flags in SELECT order, the order in which E::exame
            // takes its letters; 6 and 7 are the months. Reordering the SELECT list would shift
            // all of them.
            QString tipos;
            for (int i = 1; i <= 5; ++i)
                tipos += r.value(i).toString().trimmed();
            l << QStringLiteral("%1:%2/%3/%4")
                     .arg(r.value(0).toString().trimmed(), tipos, r.value(6).toString(), r.value(7).toString());
        }
        return l;
    }
};

TEST_F(CompactacaoPCMSOTest, FundeSoGruposDoSetorComOMesmoAgenteUnico)
{
    const int cli = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), cli);
    const int s2 = zktest::makeSector(db(), cli, { { "DESCRICAO", "OUTRO" } });
    QList<int> f;
    for (int i = 0; i < 8; ++i)
        f << zktest::makeFunction(db(), cli, { { "DESCRICAO", QStringLiteral("F%1").arg(i) } });
    // The client gets two base years, so the run has to pick 2024 and leave the 2023 groups below
    // alone.
    const ContextoEscopo velho = E::anoBase(db(), cli, 2023);
    const ContextoEscopo ano = E::anoBase(db(), cli, 2024);

    const int p = E::grupo(db(), ano, s, QStringLiteral("P"), { f[0], f[7] });
    E::agente(db(), p, QStringLiteral("F"), 1, QStringLiteral("A"));
    // P and G together cover the three exam cases: AUD only in P, HEM only in G, RX in both.
    E::exame(db(), p, QStringLiteral("AUD"), QStringLiteral("SSNNN"), 6, 6);
    E::exame(db(), p, QStringLiteral("RX"), QStringLiteral("SNNNN"), 12, 12);
    // A true duplicate that also links a function of P.
    const int g = E::grupo(db(), ano, s, QStringLiteral("G"), { f[1], f[0] });
    // Same risk F and agent 1 as P but intensity B instead of A: the merge is expected all the
    // same, so intensity plays no part in the match.
    E::agente(db(), g, QStringLiteral("F"), 1, QStringLiteral("B"));
    // RX differs from P's line in four kinds and both month values. P must still read
    // RX:SNNNN/12/12 afterwards, so any mixing of the two lines would show.
    E::exame(db(), g, QStringLiteral("RX"), QStringLiteral("SSSSS"), 24, 24);
    E::exame(db(), g, QStringLiteral("HEM"), QStringLiteral("NSNNS"), 3, 36);
    E::nocivoEVacina(db(), g);
    // Not duplicates: another agent, another risk, two agents, none, another sector.
    const int outroAgente = E::grupo(db(), ano, s, QStringLiteral("H"), { f[2] });
    E::agente(db(), outroAgente, QStringLiteral("F"), 2, QStringLiteral("A"));
    const int outroRisco = E::grupo(db(), ano, s, QStringLiteral("R"), { f[6] });
    E::agente(db(), outroRisco, QStringLiteral("Q"), 1, QStringLiteral("A"));
    const int dois = E::grupo(db(), ano, s, QStringLiteral("I"), { f[3] });
    E::agente(db(), dois, QStringLiteral("F"), 1, QStringLiteral("A"));
    E::agente(db(), dois, QStringLiteral("Q"), 2, QStringLiteral("A"));
    const int nenhum = E::grupo(db(), ano, s, QStringLiteral("J"), { f[4] });
    const int outroSetor = E::grupo(db(), ano, s2, QStringLiteral("K"), { f[5] });
    E::agente(db(), outroSetor, QStringLiteral("F"), 1, QStringLiteral("A"));
    // Without functions: gone with everything it holds; not in an older year.
    const int vazio = E::grupo(db(), ano, s, QStringLiteral("V"), {});
    E::agente(db(), vazio, QStringLiteral("F"), 1, QStringLiteral("A"));
    E::exame(db(), vazio, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 1, 1);
    E::nocivoEVacina(db(), vazio);
    const int vazioVelho = E::grupo(db(), velho, s, QStringLiteral("V"), {});
    E::agente(db(), vazioVelho, QStringLiteral("F"), 1, QStringLiteral("A"));
    // Matches P in sector and agent and has a function, so only its year keeps it out of the
    // merge.
    const int gVelho = E::grupo(db(), velho, s, QStringLiteral("G"), { f[1] });
    E::agente(db(), gVelho, QStringLiteral("F"), 1, QStringLiteral("A"));
    // Row totals per group before the run; H, for instance, has 3: the group, one function link
    // and one agent.
    QHash<int, int> antes;
    for (int x : { outroAgente, outroRisco, dois, nenhum, outroSetor, vazioVelho, gVelho })
        antes.insert(x, E::todasAsLinhas(db(), x));

    const C::Resultado r = C::executa(db(), cli);

    // V also carries F/1 in P's sector, yet it counts under eliminados and not as a second merge.
    EXPECT_EQ(r.fundidos, 1);
    EXPECT_EQ(r.eliminados, 1);
    EXPECT_EQ(funcoes(p), (QList<int> { f[0], f[1], f[7] }));
    EXPECT_EQ(exames(p),
        (QStringList {
            QStringLiteral("AUD:SSNNN/6/6"), QStringLiteral("HEM:NSNNS/3/36"), QStringLiteral("RX:SNNNN/12/12") }));
    // G's agent row must not be added beside P's own.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_RISCOS_AGENTES", p), 1);
    EXPECT_EQ(E::todasAsLinhas(db(), g), 0);
    EXPECT_EQ(E::todasAsLinhas(db(), vazio), 0);
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        EXPECT_EQ(E::todasAsLinhas(db(), it.key()), it.value()) << it.key();
}

TEST_F(CompactacaoPCMSOTest, TodosUsaOUltimoAnoDeCadaCliente)
{
    struct Cliente {
        int id, p, g;
    };
    QList<Cliente> clientes;
    // The clients end in different years, 2023 and 2025, each with an earlier year as well. One
    // year applied to both would leave a pair unmerged.
    for (int ano : { 2023, 2025 }) {
        const int cli = zktest::makeClient(db());
        const int s = zktest::makeSector(db(), cli);
        E::anoBase(db(), cli, ano - 1);
        const ContextoEscopo ctx = E::anoBase(db(), cli, ano);
        const int p = E::grupo(db(), ctx, s, QStringLiteral("P"), { zktest::makeFunction(db(), cli) });
        const int g = E::grupo(db(), ctx, s, QStringLiteral("G"), { zktest::makeFunction(db(), cli) });
        E::agente(db(), p, QStringLiteral("F"), 1, QStringLiteral("A"));
        E::agente(db(), g, QStringLiteral("F"), 1, QStringLiteral("A"));
        clientes << Cliente { cli, p, g };
    }
    // An inactive client is left alone.
    const int inativo = zktest::makeClient(db(), { { "ATIVO", "N" } });
    const int sI = zktest::makeSector(db(), inativo);
    const ContextoEscopo ctxI = E::anoBase(db(), inativo, 2024);
    // An empty group in the client's last year would be removed if the client were processed, so
    // its survival proves the skip.
    const int vazioInativo = E::grupo(db(), ctxI, sI, QStringLiteral("V"), {});

    // Client 0 stands for all clients.
    C::executa(db(), 0);

    for (const Cliente& k : clientes) {
        EXPECT_TRUE(existe(k.p));
        EXPECT_FALSE(existe(k.g));
        // Each group started with one function, so 2 means that G's link moved to P.
        EXPECT_EQ(funcoes(k.p).size(), 2);
    }
    EXPECT_TRUE(existe(vazioInativo));
}

TEST_F(CompactacaoPCMSOTest, FalhaDeixaTudoComoEstava)
{
    const int cli = zktest::makeClient(db());
    const int s = zktest::makeSector(db(), cli);
    const ContextoEscopo ano = E::anoBase(db(), cli, 2024);
    // The data needs both kinds of work, an empty group to remove and a pair to merge.
    const int vazio = E::grupo(db(), ano, s, QStringLiteral("V"), {});
    E::exame(db(), vazio, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 1, 1);
    const int p = E::grupo(db(), ano, s, QStringLiteral("P"), { zktest::makeFunction(db(), cli) });
    const int g = E::grupo(db(), ano, s, QStringLiteral("G"), { zktest::makeFunction(db(), cli) });
    for (int x : { p, g })
        E::agente(db(), x, QStringLiteral("F"), 1, QStringLiteral("A"));
    // Taken before the run: 3 rows each for P and G (group, function, agent) and 2 for V (group,
    // exam).
    const int nP = E::todasAsLinhas(db(), p), nG = E::todasAsLinhas(db(), g), nV = E::todasAsLinhas(db(), vazio);
    // The trigger fires when a group row itself is deleted, so whatever the run changed before
    // that point has to be rolled back for the counts to match.
    E::falhaEm(db(), "ESCOPO_PCMSO", "DELETE");

    // The error must reach the caller; the EXPECT form lets the row checks below still run.
    EXPECT_ANY_THROW(C::executa(db(), cli));

    EXPECT_EQ(E::todasAsLinhas(db(), p), nP);
    EXPECT_EQ(E::todasAsLinhas(db(), g), nG);
    EXPECT_EQ(E::todasAsLinhas(db(), vazio), nV);
}

} // namespace
