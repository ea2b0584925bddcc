// The automatic generation of groups against a copy of the delivered
// database: no employees, a sector with two groups, a new sector, dismissed
// employees with and without the clean-up, always ending with each function
// in at most one group of its sector and year.

#include "EscopoFixture.h"

#include "pcmso/GeracaoEscopo.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace G = GeracaoEscopo;
namespace E = zktest::escopo;
using zk::data::Sql::value;

namespace {

// Runs the automatic generation for one client and compares the groups and function links it
// leaves with those expected. The fixture creates a client with the base years 2023 and 2024;
// generation works on the later one, and the earlier one shows that other years are not touched.
// Tests add employees, since it is their sector and function pairs that call for groups, run
// G::gera, and read the links back as "setor:funcao" strings. Comparing that list before and after
// a run shows what changed.
class GeracaoEscopoTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        cli = zktest::makeClient(db());
        velho = E::anoBase(db(), cli, 2023);
        ano = E::anoBase(db(), cli, 2024);
    }
    // Function 0 stands for an employee without a function. An active employee has a null in
    // DEMITIDO, not an "N".
    int empregado(int setor, int funcao, bool demitido = false)
    {
        return zktest::makeEmployee(db(), cli,
            { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao },
                { "DEMITIDO", demitido ? QVariant(QStringLiteral("S")) : QVariant() } });
    }
    // "setor:funcao" of every link of the year, sorted.
    QStringList ligacoes()
    {
        QStringList l;
        // The rows are sorted as numbers by the query, not as strings afterwards. A function
        // linked in two groups of one sector gives the same string twice, which is what
        // cadaFuncaoEmUmGrupo looks for.
        for (const QSqlRecord& r : zk::data::Sql::rows(db(),
                 QStringLiteral("SELECT G.ID_SETOR, L.ID_FUNCAO, G.ID_ESCOPO FROM ESCOPO_FUNCOES L JOIN ESCOPO_PCMSO G "
                                "ON G.ID_ESCOPO = L.ID_ESCOPO WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = 2024 "
                                "ORDER BY 1, 2"),
                 { { QStringLiteral("C"), cli } }))
            l << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toInt());
        return l;
    }
    void cadaFuncaoEmUmGrupo()
    {
        const QStringList l = ligacoes();
        // A set drops repeats: two links "5:9" make a list of 2 and a set of 1, and the sizes
        // differ.
        EXPECT_EQ(QSet<QString>(l.begin(), l.end()).size(), l.size()) << l.join(u' ').toStdString();
    }
    QString coluna(int g, const char* col)
    {
        // A column name cannot be a bound parameter, so it is put into the text; the id is bound.
        // The result is trimmed because CHAR columns come back padded.
        return value(db(), QStringLiteral("SELECT %1 FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E").arg(QLatin1String(col)),
            { { QStringLiteral("E"), g } })
            .toString()
            .trimmed();
    }
    QString ligacao(int s, int f) { return QStringLiteral("%1:%2").arg(s).arg(f); }
    int cli = 0;
    ContextoEscopo velho, ano;
};

TEST_F(GeracaoEscopoTest, SemEmpregadosRemoveOsGruposDoAnoSoDoAno)
{
    const int s = zktest::makeSector(db(), cli);
    const int vazio = E::grupo(db(), ano, s, QStringLiteral("VAZIO"), {});
    const int comExames = E::grupo(db(), ano, s, QStringLiteral("EXAMES"), {});
    // Gives the group an exam and an agent, to prove that removal also takes the dependent rows
    // and is not limited to empty groups.
    E::exame(db(), comExames, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 0, 12);
    E::agente(db(), comExames, QStringLiteral("F"), 1, QStringLiteral("A"));
    const int antigo = E::grupo(db(), velho, s, QStringLiteral("ANTIGO"), {});
    // An employee without a function makes no group.
    empregado(s, 0);

    // The first pass, without clean-up, already meets the groups; the second runs on what it left.
    // Neither may create anything.
    for (bool limpar : { false, true }) {
        const G::Resultado r = G::gera(db(), cli, limpar, QStringLiteral("A"));
        EXPECT_EQ(r.anoBase, 2024);
        EXPECT_EQ(r.criados, 0);
    }
    EXPECT_EQ(E::linhas(db(), "ESCOPO_PCMSO", vazio), 0);
    EXPECT_EQ(E::todasAsLinhas(db(), comExames), 0);
    // The group of 2023 has no employees either, but it belongs to another year and stays.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_PCMSO", antigo), 1);
}

TEST_F(GeracaoEscopoTest, SetorComDoisGruposENovoSetor)
{
    const int s = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
    // Two lines in mixed case and out of order, to show below how the sector text is sorted.
    const int novo
        = zktest::makeSector(db(), cli, { { "DESCRICAO", "PINTURA" }, { "DESCRICAO_DETALHADA", "Zinco\nareia" } });
    const int f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
    const int f2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AJUDANTE" } });
    const int f3 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "MAÇARIQUEIRO" } });
    const int p1
        = zktest::makeFunction(db(), cli, { { "DESCRICAO", "pintor" }, { "ATIVIDADES_DESENVOLVIDAS", "PINTA" } });
    // No activities are given here, unlike the other function of the sector, so the generated text
    // shows both forms.
    const int p2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "Lixador" } });
    // The operator's groups: the first adjusted by hand, the second with f2.
    const int g1 = E::grupo(db(), ano, s, QStringLiteral("AJUSTADO"), { f1 });
    // Values set by hand, different from those the run would write; they must survive it.
    zk::data::Sql::exec(db(),
        QStringLiteral("UPDATE ESCOPO_PCMSO SET PERIODICIDADE_EXAME_CLINICO = 'S', DESC_FUNCAO = 'MEU TEXTO' "
                       "WHERE ID_ESCOPO = :E"),
        { { QStringLiteral("E"), g1 } });
    E::exame(db(), g1, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 0, 12);
    const int g2 = E::grupo(db(), ano, s, QStringLiteral("OUTRO"), { f2 });
    // f3 is in neither group of the sector, so the run has to place it.
    for (int f : { f1, f2, f3 })
        empregado(s, f);
    for (int f : { p1, p2 })
        empregado(novo, f);

    const G::Resultado r = G::gera(db(), cli, false, QStringLiteral("T"));

    // Only the new sector needs a group; f3 joins an existing one.
    EXPECT_EQ(r.criados, 1);
    cadaFuncaoEmUmGrupo();
    // The expected order relies on ids rising in the order of creation, since the query sorts by
    // id.
    EXPECT_EQ(ligacoes(),
        (QStringList { ligacao(s, f1), ligacao(s, f2), ligacao(s, f3), ligacao(novo, p1), ligacao(novo, p2) }));
    // The missing function goes to the first group of the sector; the second keeps its single
    // link.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_FUNCOES", g1), 2); // f1 and the new f3
    EXPECT_EQ(E::linhas(db(), "ESCOPO_FUNCOES", g2), 1);
    EXPECT_EQ(coluna(g1, "DESCRICAO"), u"AJUSTADO");
    EXPECT_EQ(coluna(g1, "PERIODICIDADE_EXAME_CLINICO"), u"S");
    EXPECT_EQ(coluna(g1, "DESC_FUNCAO"), u"MEU TEXTO");
    EXPECT_EQ(E::linhas(db(), "ESCOPO_EXAMES", g1), 1);
    EXPECT_EQ(coluna(g2, "DESCRICAO"), u"OUTRO");

    // The new sector has exactly one group, so selecting by sector alone is enough.
    const int criado = value(db(), QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_SETOR = :S"),
        { { QStringLiteral("S"),
            novo } }).toInt();
    EXPECT_EQ(coluna(criado, "DESCRICAO"), u"PINTURA");
    EXPECT_EQ(coluna(criado, "ANO_BASE"), u"2024");
    EXPECT_EQ(coluna(criado, "PERIODICIDADE_EXAME_CLINICO"), u"T");
    // Read directly and not through coluna, whose trim would remove the line ends being checked. A
    // function without activities leaves its place empty between the carriage returns.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESC_FUNCAO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), criado } })
                  .toString(),
        QStringLiteral("Lixador\r\r\r\npintor\rPINTA\r\r\n"));
    // "areia" comes before "Zinco": the lines are sorted without regard to case, as a plain code
    // order would put the capital first.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESC_SETOR FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), criado } })
                  .toString(),
        QStringLiteral("areia\r\nZinco\r\n"));
    // Creating the group also marks the sector as ready for printing.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT PRONTO_IMPRESSAO FROM CLIENTE_SETOR WHERE CODIGO = :S"),
                  { { QStringLiteral("S"), novo } })
                  .toString()
                  .trimmed(),
        u"S");

    // A second run changes nothing.
    const QStringList antes = ligacoes();
    // Run with the clean-up on: all the links have active employees, so there is nothing to remove
    // either.
    EXPECT_EQ(G::gera(db(), cli, true, QStringLiteral("T")).criados, 0);
    EXPECT_EQ(ligacoes(), antes);
}

TEST_F(GeracaoEscopoTest, DemitidosComESemLimpeza)
{
    const int s1 = zktest::makeSector(db(), cli, { { "DESCRICAO", "S1" } });
    const int s3 = zktest::makeSector(db(), cli, { { "DESCRICAO", "S3" } });
    const int s4 = zktest::makeSector(db(), cli, { { "DESCRICAO", "S4" } });
    const int f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "F1" } });
    const int f4 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "F4" } });
    empregado(s1, f1);
    // f1 only dismissed in s3; f4 has no active employee at all.
    empregado(s3, f1, true);
    empregado(s4, f4, true);

    G::gera(db(), cli, false, QStringLiteral("A"));
    // f1 stays in s3 although its employee there was dismissed, because f1 is active in s1. f4 is
    // active nowhere and gets no link.
    EXPECT_EQ(ligacoes(), (QStringList { ligacao(s1, f1), ligacao(s3, f1) }));
    cadaFuncaoEmUmGrupo();

    const G::Resultado r = G::gera(db(), cli, true, QStringLiteral("A"));
    // With the clean-up, the pair of sector and function must have an active employee of its own,
    // so s3 loses f1.
    EXPECT_EQ(ligacoes(), (QStringList { ligacao(s1, f1) }));
    // The group of s3 is gone as well, not just its link.
    EXPECT_EQ(value(db(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = 2024"),
                  { { QStringLiteral("C"), cli } })
                  .toInt(),
        1);
    EXPECT_GE(r.removidos, 1);
}

TEST_F(GeracaoEscopoTest, TextosDosPassos)
{
    EXPECT_EQ(G::textoPasso(1, true), u"Gerando Formatações - PASSO 1 de 7 ...");
    EXPECT_EQ(G::textoPasso(4, true), u"Gerando Formatações - PASSO 4 de 7 ...");
    EXPECT_EQ(G::textoPasso(2, false), u"Gerando Formatações - PASSO 2 de 5 ...");
    // In the short form steps 3 and 4 are left out and later ones move down by two: 5 is shown as
    // 3 and 7 as 5.
    EXPECT_EQ(G::textoPasso(5, false), u"Gerando Formatações - PASSO 3 de 5 ...");
    EXPECT_EQ(G::textoPasso(7, false), u"Gerando Formatações - PASSO 5 de 5 ...");
}

TEST_F(GeracaoEscopoTest, FalhaDesfazTudo)
{
    const int s = zktest::makeSector(db(), cli);
    const int vazio = E::grupo(db(), ano, s, QStringLiteral("VAZIO"), {});
    empregado(s, zktest::makeFunction(db(), cli));
    // Inserting a link fails, which stops the run after it has started to work on the year.
    E::falhaEm(db(), "ESCOPO_FUNCOES", "INSERT");
    EXPECT_ANY_THROW(G::gera(db(), cli, true, QStringLiteral("A")));
    // The group that existed before the run is still there, and no link was left behind.
    EXPECT_EQ(E::linhas(db(), "ESCOPO_PCMSO", vazio), 1);
    EXPECT_TRUE(ligacoes().isEmpty());
}

} // namespace
