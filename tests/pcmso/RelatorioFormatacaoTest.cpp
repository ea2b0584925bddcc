// The contents of the formatting report against a copy of the delivered
// database: the periodicity texts, the agent lines and their caption, the
// exam marks and observations, the functions, and the sectors it leaves out.

#include "EscopoFixture.h"

#include "pcmso/RelatorioFormatacao.h"
#include "support/Construtores.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace R = RelatorioFormatacao;
namespace E = zktest::escopo;
using zk::data::Sql::exec;

namespace {

// Plain TESTs without the database fixture: the text functions work from their arguments alone, so
// the expected strings can be compared exactly, line breaks included.
TEST(RelatorioFormatacaoTextos, PeriodicidadeEAgente)
{
    const QString faixa
        = QStringLiteral("POR FAIXA ETÁRIA: \nANUAL = Menor de 18 anos e maior de 45\nBIANUAL = Entre 18 e 45 anos");
    // An empty code reads like "P", the age-band text, while a code outside the list ("X") gives
    // no text at all. The single periods end in a line break and the age-band text does not, so
    // what is printed after it must not count on one.
    const std::pair<const char*, QString> casos[]
        = { { "P", faixa }, { "", faixa }, { "A", QStringLiteral("ANUAL\n") }, { "S", QStringLiteral("SEMESTRAL\n") },
              { "T", QStringLiteral("TRIMESTRAL\n") }, { "B", QStringLiteral("BIANUAL\n") }, { "X", QString() } };
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(R::textoPeriodicidade(QString::fromLatin1(codigo)), texto) << codigo;
    // A code of blanks counts as missing and prints "n/c", as the null code does further down.
    EXPECT_EQ(R::linhaAgente(QStringLiteral("  "), QStringLiteral("F"), QStringLiteral("RUÍDO")),
        u"Cod.eSocial: n/c - Desc.: Físico-RUÍDO");
    EXPECT_EQ(R::linhaAgente(QStringLiteral("01.01.001"), QStringLiteral("Q"), QStringLiteral("BENZENO")),
        u"Cod.eSocial: 01.01.001 - Desc.: Químico-BENZENO");
    // An unknown risk letter drops the category word but keeps the hyphen: "Z" with "OUTRO" ends
    // in "-OUTRO".
    EXPECT_EQ(
        R::linhaAgente(QString(), QStringLiteral("Z"), QStringLiteral("OUTRO")), u"Cod.eSocial: n/c - Desc.: -OUTRO");
}

class RelatorioFormatacaoTest : public zktest::DbTest { };

TEST_F(RelatorioFormatacaoTest, SecoesPorSetorEGrupo)
{
    const int cli = zktest::makeClient(db());
    // SOLDA is created before ADMINISTRAÇÃO but expected after it, so the sections cannot simply
    // follow the order of creation.
    const int solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
    const int adm = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRAÇÃO" } });
    const int inativo = zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    const int f1 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
    const int f2 = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
    const ContextoEscopo ano = E::anoBase(db(), cli, 2024);
    const int g = E::grupo(db(), ano, solda, QStringLiteral("SOLDA A"), { f1, f2 });
    exec(db(), QStringLiteral("UPDATE ESCOPO_PCMSO SET PERIODICIDADE_EXAME_CLINICO = 'B' WHERE ID_ESCOPO = :E"),
        { { QStringLiteral("E"), g } });
    // One exam has an observation and the other an empty one: only the first may get the "(*)"
    // mark and a line under the observations.
    for (const auto& [codigo, desc, obs] :
        { std::tuple { "Z01", "AUDIOMETRIA", "Repouso de 14 horas" }, std::tuple { "Z02", "HEMOGRAMA", "" } })
        exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                           "(1, 'COMPLEMENT', :K, :D, :O)"),
            { { QStringLiteral("K"), QString::fromLatin1(codigo) }, { QStringLiteral("D"), QString::fromLatin1(desc) },
                { QStringLiteral("O"), QString::fromLatin1(obs) } });
    // Z02 goes in before Z01, yet AUDIOMETRIA is expected first. The flag letters are read by
    // position: "SNSNN" becomes true, false, true, false, false.
    E::exame(db(), g, QStringLiteral("Z02"), QStringLiteral("SSNNS"), 0, 12);
    E::exame(db(), g, QStringLiteral("Z01"), QStringLiteral("SNSNN"), 6, 24);
    exec(db(),
        QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, CODIGO_ESOCIAL) VALUES "
                       "(1, 900001, 'F', 'RUÍDO ZK', NULL)"));
    E::agente(db(), g, QStringLiteral("F"), 900001, QStringLiteral("A"));
    const int semRisco = E::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO"), { zktest::makeFunction(db(), cli) });
    // The deactivated sector gets a group with a function in the same year, so its absence from
    // the report comes from the deactivation and not from having nothing to print.
    E::grupo(db(), ano, inativo, QStringLiteral("VELHO"), { f1 });

    const QVector<R::Setor> s = R::secoes(db(), cli, 2024);
    // The checks below index into the list, so a wrong size has to stop the test here.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].descricao, u"ADMINISTRAÇÃO");
    ASSERT_EQ(s[0].grupos.size(), 1);
    EXPECT_EQ(s[0].grupos[0].idEscopo, semRisco);
    EXPECT_EQ(s[0].grupos[0].legendaAgentes, R::kSemRiscos);
    EXPECT_TRUE(s[0].grupos[0].agentes.isEmpty());
    const R::Grupo& r = s[1].grupos.at(0);
    EXPECT_EQ(r.periodicidade, u"BIANUAL\n");
    ASSERT_EQ(r.exames.size(), 2);
    EXPECT_EQ(r.exames[0].nome, u"AUDIOMETRIA (*)");
    EXPECT_EQ(r.exames[0].tipos, (std::array<bool, 5> { true, false, true, false, false }));
    EXPECT_EQ(r.exames[0].mesesAposAdmissao, 6);
    EXPECT_EQ(r.exames[0].mesesPeriodicidade, 24);
    EXPECT_EQ(r.exames[1].nome, u"HEMOGRAMA");
    EXPECT_EQ(r.observacoes, u"* OBSERVAÇÕES: \n  AUDIOMETRIA=>Repouso de 14 horas\n");
    EXPECT_EQ(r.legendaAgentes, R::kComRiscos);
    EXPECT_EQ(r.agentes, QStringList { QStringLiteral("Cod.eSocial: n/c - Desc.: Físico-RUÍDO ZK") });
    // Functions keep the order in which they were given to the group; sorted by name, AUXILIAR
    // would come first.
    EXPECT_EQ(r.funcoes, (QStringList { QStringLiteral("SOLDADOR"), QStringLiteral("AUXILIAR") }));

    // One sector only; the deactivated one never.
    EXPECT_EQ(R::secoes(db(), cli, 2024, solda).size(), 1);
    EXPECT_TRUE(R::secoes(db(), cli, 2024, inativo).isEmpty());
    // A year without a base year gives an empty list, not an error.
    EXPECT_TRUE(R::secoes(db(), cli, 2023).isEmpty());
}

} // namespace
