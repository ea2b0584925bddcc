// The formatting report: its layout against a reference, the hidden exam
// sections, the footer's postcode line, and the screen over a real database
// (the chosen sector only, the client's last base year, the preview title,
// the selected client put back on close).
#include "pcmso/RelatoriosFormatacao.h"
#include "pcmso/screens/RelFormatacao.h"

#include "../EscopoFixture.h"
#include "Referencia.h"
#include "platform/data/Sql.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>

namespace F = RelatorioFormatacao;
namespace RF = RelatoriosFormatacao;
namespace E = zktest::escopo;
namespace Sql = zk::data::Sql;

namespace {

using zktest::pcmso::confereReferencia;

// Two sectors: a group with exams (one with an observation), agents and two
// functions; a group with neither exams nor agents; a second sector.
QVector<F::Setor> secoesExemplo()
{
    // This group fills each list and text the sample uses, so one reference dump covers exams,
    // observations, agents and functions together.
    F::Grupo solda;
    solda.idEscopo = 11;
    solda.descricao = QStringLiteral("SOLDADORES");
    solda.periodicidade = F::textoPeriodicidade(QStringLiteral("P"));
    // The asterisk in the exam name and the observation text below are typed by hand, so these
    // tests fix how the report prints them and not how they are put together.
    solda.exames = { { QStringLiteral("AUDIOMETRIA (*)"), { true, false, true, false, false }, 6, 24 },
        { QStringLiteral("HEMOGRAMA"), { true, true, false, false, true }, 0, 12 } };
    solda.observacoes = QStringLiteral("* OBSERVAÇÕES: \n  AUDIOMETRIA=>Repouso de 14 horas\n");
    solda.legendaAgentes = F::kComRiscos;
    // The second agent has no code on purpose: the empty string must print as "n/c" and the letter
    // Q as "Químico", which the hidden-exams test looks for.
    solda.agentes = { F::linhaAgente(QStringLiteral("02.01.001"), QStringLiteral("F"), QStringLiteral("RUÍDO")),
        F::linhaAgente(QString(), QStringLiteral("Q"), QStringLiteral("FUMOS METÁLICOS")) };
    solda.funcoes = { QStringLiteral("SOLDADOR"), QStringLiteral("AUXILIAR") };
    // Exams, observations, agents and functions stay at their defaults here. The group must still
    // appear in the report, with the no-risk legend in place of an agent list.
    F::Grupo vazio;
    vazio.idEscopo = 12;
    vazio.descricao = QStringLiteral("VISITANTES");
    vazio.periodicidade = F::textoPeriodicidade(QStringLiteral("A"));
    vazio.legendaAgentes = F::kSemRiscos;
    F::Grupo adm;
    adm.idEscopo = 13;
    adm.descricao = QStringLiteral("ESCRITÓRIO");
    adm.periodicidade = F::textoPeriodicidade(QStringLiteral("B"));
    adm.exames = { { QStringLiteral("ACUIDADE VISUAL"), { false, true, false, false, false }, 0, 24 } };
    adm.legendaAgentes = F::kSemRiscos;
    adm.funcoes = { QStringLiteral("ASSISTENTE") };
    return { { 1, QStringLiteral("CALDEIRARIA"), { solda, vazio } }, { 2, QStringLiteral("ESCRITÓRIO"), { adm } } };
}

// The last field is typed in its final form, so the layout tests do not depend on cepCidadeEstado,
// which has its own test below.
const RF::Rodape kRodape { QStringLiteral("CLÍNICA ZETA-RUA A, 10-CENTRO"), QStringLiteral("(11) 5555-0000"),
    QStringLiteral("01310-100-São Paulo-SP") };

TEST(RelatoriosFormatacaoModelo, ReportMatchesItsReference)
{
    // The final argument false keeps the exam sections. A change to the sample, the client name or
    // the footer alters the dump as much as a layout change does, and the stored reference must
    // then change with it.
    confereReferencia(QStringLiteral("RelatorioFormatacao"),
        RF::relatorio(secoesExemplo(), QStringLiteral("ALFA METALÚRGICA LTDA"), kRodape, false).dump());
}

TEST(RelatoriosFormatacaoModelo, HiddenExamsTakeThePeriodicityAndObservationsWithThem)
{
    const QString d = RF::relatorio(secoesExemplo(), QStringLiteral("ALFA"), kRodape, true).dump();
    // The list holds the section headings as well as the exam names, so a heading left behind over
    // an empty section also fails.
    for (const char* oculto : { "Exames Ocupacionais / Periodicidade", "Exames Complementares / Periodicidade",
             "POR FAIXA ETÁRIA", "AUDIOMETRIA", "HEMOGRAMA", "OBSERVAÇÕES", "ACUIDADE VISUAL" })
        EXPECT_FALSE(d.contains(QString::fromUtf8(oculto))) << oculto;
    for (const char* visto : { "SOLDADORES", "VISITANTES", "Cod.eSocial: n/c - Desc.: Químico-FUMOS METÁLICOS",
             "AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS", "SOLDADOR", "ASSISTENTE" })
        EXPECT_TRUE(d.contains(QString::fromUtf8(visto))) << visto;
}

TEST(RelatoriosFormatacaoModelo, PostcodeCityAndState)
{
    // Eight bare digits are split after the fifth, so 01310100 gives 01310-100, and a postcode
    // that already has its hyphen comes out the same. An empty or blank one takes its separator
    // with it: the line starts at the city, without a leading hyphen.
    const struct {
        const char* cep;
        const char* esperado;
    } casos[] = { { "01310100", "01310-100-São Paulo-SP" }, { "01310-100", "01310-100-São Paulo-SP" },
        { "", "São Paulo-SP" }, { "  ", "São Paulo-SP" } };
    for (const auto& c : casos)
        EXPECT_EQ(RF::cepCidadeEstado(QString::fromLatin1(c.cep), QStringLiteral("São Paulo"), QStringLiteral("SP")),
            QString::fromUtf8(c.esperado))
            << c.cep;
}

class RelFormatacaoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // Stands in for the preview window and keeps the dump as text, so nothing refers to the
        // report after the call returns. The handler captures this fixture and must not outlive
        // it.
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so that no later preview reaches the lists of
        // a destroyed fixture.
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    // Filled together by the handler: the same index in both lists belongs to the same preview.
    QStringList titulos, dumps;
};

TEST_F(RelFormatacaoTela, PrintsTheChosenSectorOfTheLastYearAndPutsTheClientBack)
{
    // Selected before the screen opens and different from the client chosen in it; with a single
    // client the final check would pass even if nothing were put back.
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA METALÚRGICA" } });
    const int solda = zktest::makeSector(db(), cli, { { "DESCRICAO", "SOLDA" } });
    const int adm = zktest::makeSector(db(), cli, { { "DESCRICAO", "ADMINISTRAÇÃO" } });
    zktest::makeSector(db(), cli, { { "DESCRICAO", "ANTIGO" }, { "DESATIVADO", 1 } });
    const int f = zktest::makeFunction(db(), cli, { { "DESCRICAO", "SOLDADOR" } });
    // Same sector and same function as the 2025 group, so only the base year can keep it out of
    // the report.
    E::grupo(db(), E::anoBase(db(), cli, 2024), solda, QStringLiteral("GRUPO DE 2024"), { f });
    const ContextoEscopo ano = E::anoBase(db(), cli, 2025);
    E::grupo(db(), ano, solda, QStringLiteral("SOLDA 2025"), { f });
    E::grupo(db(), ano, adm, QStringLiteral("ESCRITÓRIO 2025"), {});
    dm->cliente().seleciona(outro);

    {
        TfrmRelFormatacao t(*dm);
        auto* cbCliente = acha<QComboBox>(t, "cbCliente");
        // Changing the combo is what moves the shared client selection to cli, as the next check
        // shows. The entry is found by its id, so the order of the names does not matter.
        cbCliente->setCurrentIndex(cbCliente->findData(cli));
        EXPECT_EQ(dm->cliente().id(), cli);
        auto* cbSetor = acha<QComboBox>(t, "cbSetor");
        EXPECT_EQ(cbSetor->currentText(), QStringLiteral("Todos"));
        EXPECT_EQ(cbSetor->findText(QStringLiteral("ANTIGO")), -1);
        ASSERT_TRUE(t.imprime());
        cbSetor->setCurrentIndex(cbSetor->findData(solda));
        ASSERT_TRUE(t.imprime());
        ASSERT_EQ(dumps.size(), 2);
        EXPECT_EQ(titulos, QStringList(2, QStringLiteral("Relatório da Formatação")));
        EXPECT_TRUE(dumps[0].contains(QStringLiteral("SOLDA 2025")));
        EXPECT_TRUE(dumps[0].contains(QStringLiteral("ESCRITÓRIO 2025")));
        EXPECT_TRUE(dumps[0].contains(QStringLiteral("ALFA METALÚRGICA")));
        EXPECT_FALSE(dumps[0].contains(QStringLiteral("GRUPO DE 2024")));
        EXPECT_TRUE(dumps[1].contains(QStringLiteral("SOLDA 2025")));
        EXPECT_FALSE(dumps[1].contains(QStringLiteral("ESCRITÓRIO 2025")));
        t.reject();
    }
    // Checked outside the block, once the screen has been both closed and destroyed.
    EXPECT_EQ(dm->cliente().id(), outro);
}

} // namespace
