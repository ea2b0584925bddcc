// The next-periodic and programming screens offscreen over a real
// database: their refusals, the working hours kept and a failure storing them
// shown, and the previews each choice opens.
#include "exam_reports/screens/ProximoPeriodicoTela.h"
#include "exam_reports/screens/ProgExCompTela.h"

#include "../ProximoPeriodicoFixture.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/screens/Alerta.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace proxteste;
namespace Sql = zk::data::Sql;

namespace {

// Drives the next-periodic and programming screens through their named widgets, calls their print
// methods directly and checks the messages, the stored data and the previews that result. SetUp
// seeds one client with a group, an exam and an employee with a record, selects that client, and
// then installs a preview handler that collects titles in titulos instead of opening windows. Each
// test creates its DialogosGuard before the screen, so refusals are recorded as texts. Both
// titulos and the recorded dialogs accumulate, so a test clears them before a step whose output it
// wants to see alone.
class ProximoPeriodicoTelaTest : public zktest::DmTest {
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        // Clients the registry left without a type would stop the report.
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET COORDENACAO_TIPO = 2 WHERE COORDENACAO_TIPO IS NULL"));
        cli = cliente(db(), QStringLiteral("ALFA LTDA"));
        grupo = grupoDoAno(db(), cli, 2025, QStringLiteral("A"));
        tipoExame(db(), QStringLiteral("AUD"), QStringLiteral("AUDIOMETRIA"), 40);
        exameNoGrupo(db(), grupo, QStringLiteral("AUD"), 6, 12);
        emp = empregado(db(), cli, QStringLiteral("ANA"), QDate(2020, 1, 1));
        const int f = ficha(db(), emp,
            { QStringLiteral("0"), QDate(2025, 1, 10), QStringLiteral("A"), QDate(2025, 1, 10), QDate(2026, 1, 10) },
            cli);
        exameNaFicha(db(), f, QStringLiteral("AUD"), QDate(2025, 1, 10));
        // Selected before any screen is built, because the client box takes its starting entry
        // from the selected client.
        dm->cliente().seleciona(cli.id);
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport&, const QString& t) { titulos << t; });
    }
    void TearDown() override
    {
        // The handler captures this, so it has to be removed before the fixture goes away.
        zk::report::setPreviewHandler({});
        DmTest::TearDown();
    }
    // findChild matches both object name and type, and gives null when either differs. T therefore
    // has to be the widget's real class or one of its bases.
    template <class T> T* filho(QWidget& w, const char* nome) { return w.findChild<T*>(QString::fromLatin1(nome)); }
    Cliente cli;
    int grupo = 0;
    int emp = 0;
    QStringList titulos;
};

} // namespace

TEST_F(ProximoPeriodicoTelaTest, RecusasSaidasEHorarioDeExpediente)
{
    zktest::DialogosGuard d;
    TfrmRelProxPeriodico tela(*dm);
    auto* clientes = filho<QComboBox>(tela, "dblcbClientes");
    ASSERT_EQ(clientes->currentData().toInt(), cli.id);

    // No limit date.
    EXPECT_FALSE(tela.imprimeProximoPeriodico());
    EXPECT_TRUE(d->mostrou(QStringLiteral("Favor preencher a Data Limite")));

    filho<zk::grid::DateEdit>(tela, "edtDataFinal")->setDate(QDate(2026, 12, 31));
    // With the three boxes ticked a single print opens three previews, and the comparison below
    // also fixes their order.
    filho<QCheckBox>(tela, "cgConvocacao")->setChecked(true);
    filho<QCheckBox>(tela, "cgMostrarListagemComplementares")->setChecked(true);
    filho<QCheckBox>(tela, "cgProxPerComVlr")->setChecked(true);
    filho<QLineEdit>(tela, "edtHorarioExpediente")->setText(QStringLiteral("SEG A SEX"));
    ASSERT_TRUE(tela.imprimeProximoPeriodico()) << d->textos().join(u'\n').toStdString();
    EXPECT_EQ(titulos,
        (QStringList { QStringLiteral("Relatório do Próximo Periódico - Agrupado por Cliente e Setor"),
            QStringLiteral("Listagem de exames do proximo periodico"),
            QStringLiteral("Listagem do Próximo Periódico") }));
    // Printing also stores the working hours typed on the screen; there is no separate save step.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT HORARIO_EXPEDIENTE FROM CLINICA WHERE ID_EMPRESA = 1")).toString(),
        QStringLiteral("SEG A SEX"));

    // Another desk changed the hours meanwhile: the save is refused and said,
    // the report still prints.
    auto outra = outraMesa();
    // The screen is not reloaded after this change, so what it knows of the row is out of date
    // when the next print tries to store MINHA.
    Sql::exec(*outra, QStringLiteral("UPDATE CLINICA SET HORARIO_EXPEDIENTE = 'OUTRA' WHERE ID_EMPRESA = 1"));
    filho<QLineEdit>(tela, "edtHorarioExpediente")->setText(QStringLiteral("MINHA"));
    // Emptied so that the size of 3 below counts the previews of this print alone.
    titulos.clear();
    d->mostrados.clear();
    EXPECT_TRUE(tela.imprimeProximoPeriodico());
    EXPECT_TRUE(d->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
        << d->textos().join(u'\n').toStdString();
    EXPECT_EQ(titulos.size(), 3);
    // The other desk's value survives: the refused save must not overwrite it.
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT HORARIO_EXPEDIENTE FROM CLINICA WHERE ID_EMPRESA = 1")).toString(),
        QStringLiteral("OUTRA"));

    // The summary alone, whatever the first tab's listing boxes say.
    titulos.clear();
    // The listing boxes are still ticked from above, yet one title comes out instead of three.
    EXPECT_TRUE(tela.imprimeResumo());
    EXPECT_EQ(titulos, QStringList { QStringLiteral("Relatório do Próximo Periódico - Empresas") });

    // Nothing due by the limit.
    filho<zk::grid::DateEdit>(tela, "edtDataFinal")->setDate(QDate(2025, 1, 1));
    d->mostrados.clear();
    EXPECT_FALSE(tela.imprimeProximoPeriodico());
    EXPECT_TRUE(d->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));

    // An active client without a type stops the list with the alert.
    QString alerta;
    // The callback writes to a local variable, so the previous presenter, returned here, has to be
    // put back before the test ends. The checks in between are EXPECTs, which do not return early
    // and skip the restore.
    const auto anterior = Geral::instalaApresentadorAlerta([&](const QString& t, const QString&, bool) {
        alerta = t;
        return true;
    });
    // A QVariant built from the int type alone is a null integer, so the column is stored as NULL.
    // The box was never moved off ALFA LTDA, and the new client still stops the print.
    cliente(db(), QStringLiteral("SEM TIPO"), { { "COORDENACAO_TIPO", QVariant(QMetaType::fromType<int>()) } });
    // Back to a limit that printed earlier, so the refusal comes from the client without a type
    // and not from an empty result.
    filho<zk::grid::DateEdit>(tela, "edtDataFinal")->setDate(QDate(2026, 12, 31));
    EXPECT_FALSE(tela.imprimeProximoPeriodico());
    EXPECT_EQ(alerta, QStringLiteral("Próximo Periódico"));
    Geral::instalaApresentadorAlerta(anterior);
}

TEST_F(ProximoPeriodicoTelaTest, ProgramacaoRecusasESaida)
{
    zktest::DialogosGuard d;
    TfrmRelProgExComp tela(*dm);
    auto* anos = filho<QComboBox>(tela, "cbAnoBase");
    // The last entry has to be the seeded group's year. On an empty box the index would be -1 and
    // the data would convert to 0, which stops the test here.
    ASSERT_EQ(anos->itemData(anos->count() - 1).toInt(), 2025);
    anos->setCurrentIndex(anos->count() - 1);
    filho<zk::grid::DateEdit>(tela, "edtDataLimite")->setDate(QDate(2025, 12, 31));
    // The limit is already valid, so the missing selection is the first thing to be refused.
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(d->mostrou(QStringLiteral("Favor selecionar pelo menos um empregado.")));
    tela.selecionaTodos(true);
    filho<QCheckBox>(tela, "cgConvocacao")->setChecked(true);
    // The summons needs an appointment time; without that box ticked the empty field would not be
    // the reason to refuse.
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(d->mostrou(QStringLiteral("Data e Hora do atendimento não informado")));
    filho<QLineEdit>(tela, "edtDataHora")->setText(QStringLiteral("20/07/2025 08:00"));
    ASSERT_TRUE(tela.confirma()) << d->textos().join(u'\n').toStdString();
    // Compared as a whole list that was never cleared, so it also shows that neither refusal above
    // opened a preview.
    EXPECT_EQ(titulos, QStringList { QStringLiteral("Programação dos Complementares por Empregado") });
    filho<QCheckBox>(tela, "cgImprimirComoListagem")->setChecked(true);
    EXPECT_TRUE(tela.confirma());
    EXPECT_EQ(titulos.last(), QStringLiteral("Programação dos Complementares - Listagem Analítica"));
    // Nothing due by an early limit.
    filho<zk::grid::DateEdit>(tela, "edtDataLimite")->setDate(QDate(2025, 2, 1));
    // The employee is still ticked and the time still filled in, so the early limit is the one
    // thing that changed.
    EXPECT_FALSE(tela.confirma());
    EXPECT_TRUE(d->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
    // A limit that is no date is refused, not read as "no limit".
    filho<zk::grid::DateEdit>(tela, "edtDataLimite")->setText(QStringLiteral("31/06/2025"));
    d->mostrados.clear();
    titulos.clear();
    EXPECT_FALSE(tela.confirma());
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Data Limite Inválida") });
    // focusWidget() gives the child that last received setFocus() within this window, so the check
    // does not need the offscreen window to be active.
    EXPECT_EQ(tela.focusWidget(), filho<QWidget>(tela, "edtDataLimite"));
    EXPECT_TRUE(titulos.isEmpty());
}

// A date that does not exist, typed in any box, stops both prints with the
// box's own message and the focus on it, instead of being read as blank.
TEST_F(ProximoPeriodicoTelaTest, DataImpossivelRecusadaEmCadaCaixa)
{
    struct Caso {
        const char* caixa;
        QString mensagem;
    };
    const Caso casos[] = {
        { "edtDataFinal", QStringLiteral("Data Limite Inválida") },
        { "edtDataMinima", QStringLiteral("Data Inválida") },
        { "edtDataPerVencido", QStringLiteral("Data Limite Inválida") },
        { "edtDataAudio", QStringLiteral("Data \"Audiometrias Vencidas a partir de\" inválida") },
    };
    for (const Caso& c : casos) {
        // Four boxes times two prints make eight rounds, each with a new guard and a new screen,
        // so no text or message carries over.
        for (const bool resumo : { false, true }) {
            SCOPED_TRACE(std::string(c.caixa) + (resumo ? " resumo" : " lista"));
            zktest::DialogosGuard d;
            TfrmRelProxPeriodico tela(*dm);
            // A valid limit comes first; otherwise the blank limit could be refused before the box
            // under test is reached. In the edtDataFinal round it is then overwritten by the
            // impossible date.
            filho<zk::grid::DateEdit>(tela, "edtDataFinal")->setDate(QDate(2026, 12, 31));
            // Without this tick the audiometry date is ignored, as the end of the test shows, and
            // its round would not be refused.
            filho<QCheckBox>(tela, "cgAudiometria")->setChecked(true);
            auto* caixa = filho<zk::grid::DateEdit>(tela, c.caixa);
            caixa->setText(QStringLiteral("31/06/2025"));
            titulos.clear();
            EXPECT_FALSE(resumo ? tela.imprimeResumo() : tela.imprimeProximoPeriodico());
            // Compares the full list, so a second message after the right one would fail too.
            EXPECT_EQ(d->textos(), QStringList { c.mensagem });
            EXPECT_EQ(tela.focusWidget(), caixa);
            EXPECT_TRUE(titulos.isEmpty());
        }
    }

    // The audiometry box unticked is no filter, whatever it holds.
    zktest::DialogosGuard d;
    TfrmRelProxPeriodico tela(*dm);
    filho<zk::grid::DateEdit>(tela, "edtDataFinal")->setDate(QDate(2026, 12, 31));
    filho<zk::grid::DateEdit>(tela, "edtDataAudio")->setText(QStringLiteral("31/06/2025"));
    EXPECT_TRUE(tela.imprimeProximoPeriodico()) << d->textos().join(u'\n').toStdString();
}

// The client chosen in the box becomes the selected client; "Todos" leaves none.
TEST_F(ProximoPeriodicoTelaTest, ClienteDaCaixaPassaASerOSelecionado)
{
    // Created before the screen so that the client box lists it.
    const Cliente outro = cliente(db(), QStringLiteral("BETA SA"));
    zktest::DialogosGuard d;
    TfrmRelProxPeriodico tela(*dm);
    auto* clientes = filho<QComboBox>(tela, "dblcbClientes");
    ASSERT_EQ(dm->cliente().id(), cli.id);
    clientes->setCurrentIndex(clientes->findData(outro.id));
    EXPECT_EQ(dm->cliente().id(), outro.id);
    EXPECT_EQ(filho<QLabel>(tela, "lCodigoCliente")->text(), QString::number(outro.id));
    clientes->setCurrentIndex(clientes->findData(0));
    EXPECT_EQ(dm->cliente().id(), 0);
    EXPECT_EQ(filho<QLabel>(tela, "lCodigoCliente")->text(), QString());
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'\n').toStdString();
}
