// The listings across clients: the client box and the program's selected
// client, the total of lives following the filters, the birthday listing with
// its preview title and its cancellation, the employee listing (also empty)
// and the label buttons refused without a client.
#include "registry/employees/screens/EmpregadosCadImpCli.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture for the listings across clients. Its data make the totals tell the filters apart: ALFA
// has ANA, active and in sector ADM, and BIA, dismissed; BETA has CAIO; the third client has
// nobody. The preview handler catches each prepared report, so the tests read titles and dumps
// from the two lists.
class EmpregadosCadImpCliTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        alfa = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA" } });
        beta = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA" } });
        vazio = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "GAMA SEM EMPREGADOS" } });
        // The inactive client's id is not kept: it is there only to be missing from the client
        // box.
        zktest::makeClient(db(), { { "RAZAO_SOCIAL", "INATIVO" }, { "ATIVO", "N" } });
        setor = zktest::makeSector(db(), alfa, { { "DESCRICAO", "ADM" } });
        const int f = zktest::makeFunction(db(), alfa);
        zktest::makeEmployee(db(), alfa,
            { { "NOME", "ANA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", f },
                { "DATA_NASCIMENTO", QDate(1990, 5, 3) } });
        // BIA's birthday is in May like ANA's, so only her dismissal can keep her out of the May
        // listing.
        zktest::makeEmployee(db(), alfa,
            { { "NOME", "BIA" }, { "DEMITIDO", "S" }, { "DATA_NASCIMENTO", QDate(1991, 5, 4) },
                { "CODIGO_FUNCAO", f } });
        zktest::makeEmployee(db(), beta, { { "NOME", "CAIO" }, { "DATA_NASCIMENTO", QDate(1980, 6, 1) } });
        // Selected before a screen is built, because the client box starts on the program's
        // selected client.
        dm->cliente().seleciona(alfa);
        // Both label rights are on, so in the label test the outcome turns on the client alone.
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifAdm_EtiqAniv = true;
            s.Direitos.VerifAdm_Etiquetas = true;
        });
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        // The handler captures the fixture and is held outside it, so it is replaced before the
        // fixture goes.
        zk::report::setPreviewHandler({});
        // The cancel flag is global; left raised by the cancellation test, it would carry over
        // into the next one.
        Geral::SetCancelaProcesso(false);
        // The label test registers openers that refer to one of its local lists, which no longer
        // exists here.
        Telas::limpa();
        TelaTest::TearDown();
    }
    QString total(const TfrmEmpregadosCadImpCli& t) { return acha<QLabel>(t, "pTotalEmp")->text(); }
    int alfa = 0, beta = 0, vazio = 0, setor = 0;
    QStringList titulos, dumps;
};

TEST_F(EmpregadosCadImpCliTela, ClienteDaCaixaETotalDeVidas)
{
    TfrmEmpregadosCadImpCli t(*dm);
    t.show();
    auto* cb = acha<QComboBox>(t, "dblcbClientes");
    QStringList itens;
    for (int i = 0; i < cb->count(); ++i)
        itens << cb->itemText(i);
    EXPECT_EQ(itens, QStringList({ "Todos", "ALFA", "BETA", "GAMA SEM EMPREGADOS" }));
    EXPECT_EQ(cb->currentText(), QStringLiteral("ALFA"));
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 1"));
    // This status takes in the dismissed as well: ANA and BIA make 2, where the default counted
    // ANA alone.
    acha<QRadioButton>(t, "rgEmpregados4")->setChecked(true);
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 2"));
    // BIA has no sector, so ADM brings the total back to 1.
    acha<QComboBox>(t, "cbSetor")->setCurrentText(QStringLiteral("ADM"));
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 1"));

    cb->setCurrentIndex(0);
    // Qt sends activated only for a user's choice, so the test emits it after setting the index.
    emit cb->activated(0);
    EXPECT_EQ(dm->cliente().id(), 0);
    // ANA, BIA and CAIO: the status choice still holds, while the sector ADM no longer narrows the
    // count, or it would be 1.
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 3"));
    cb->setCurrentIndex(2);
    emit cb->activated(2);
    EXPECT_EQ(dm->cliente().id(), beta);
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 1"));
}

TEST_F(EmpregadosCadImpCliTela, AniversariantesDoMesECancelamento)
{
    TfrmEmpregadosCadImpCli t(*dm);
    t.show();
    acha<QRadioButton>(t, "rgOpcaoAniv1")->setChecked(true);
    // The box counts months from 0, so index 4 is May, the MAIO of the title.
    acha<QComboBox>(t, "cbMesAniv")->setCurrentIndex(4);
    clica(t, "bbConfirma");
    ASSERT_EQ(titulos, QStringList({ "Listagem de Aniversariantes do mes de MAIO" }));
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("\"ANA\"")));
    EXPECT_FALSE(dumps[0].contains(QStringLiteral("BIA"))); // dismissed

    // Esc in the wait window while the employees are read.
    QTimer::singleShot(0, [] { Geral::SetCancelaProcesso(true); });
    // A zero timer fires only once events are processed, so the flag is not yet up when the line
    // above returns.
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Processo Cancelado...")));
    // Still the one title of the first run: the cancelled listing reached no preview.
    EXPECT_EQ(titulos.size(), 1);
}

TEST_F(EmpregadosCadImpCliTela, ListagemVaziaEAgrupada)
{
    TfrmEmpregadosCadImpCli t(*dm);
    t.show();
    auto* cb = acha<QComboBox>(t, "dblcbClientes");
    // The items carry the client's id as data, so the lookup does not depend on the position in
    // the list.
    cb->setCurrentIndex(cb->findData(vazio));
    emit cb->activated(cb->currentIndex());
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
    cb->setCurrentIndex(0);
    emit cb->activated(0);
    acha<QRadioButton>(t, "rgTipo3")->setChecked(true);
    clica(t, "bbConfirma");
    // The list holds this title alone, which also shows that the empty run before it previewed
    // nothing.
    ASSERT_EQ(titulos, QStringList({ "Listagem Analítica de Empregados - Agrupado por Cliente" }));
    // A client without employees gets no group of its own in the grouped listing.
    EXPECT_FALSE(dumps[0].contains(QStringLiteral("GAMA SEM EMPREGADOS")));
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("\"CAIO\"")));
}

TEST_F(EmpregadosCadImpCliTela, EtiquetasAbremComClienteESaoRecusadasSemEle)
{
    QStringList abertas;
    for (const char* nome : { "TfrmRelEtiquetasAniv", "TfrmRelEtiq" })
        Telas::registra(QString::fromLatin1(nome), [&abertas, nome](QWidget* parent) -> QWidget* {
            abertas << QString::fromLatin1(nome);
            auto* d = new QDialog(parent);
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    TfrmEmpregadosCadImpCli t(*dm);
    t.show();
    // With the selected client each button opens its label screen.
    clica(t, "bbAniv");
    clica(t, "bbEmpregados");
    EXPECT_EQ(abertas, QStringList({ "TfrmRelEtiquetasAniv", "TfrmRelEtiq" }));
    auto* cb = acha<QComboBox>(t, "dblcbClientes");
    cb->setCurrentIndex(0);
    emit cb->activated(0);
    for (const char* botao : { "bbAniv", "bbEmpregados" }) {
        // Both buttons give the same message, so the list is emptied or the first refusal would
        // satisfy the second check.
        dialogos->mostrados.clear();
        clica(t, botao);
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Cliente não configurado. Tecle F2 para configurá-lo."))) << botao;
    }
    // The two openings made with a client; the refused clicks added none.
    EXPECT_EQ(abertas.size(), 2);
}

// The client box is bound to the selected client: a client set in it
// without a click is the program's, and the sectors and the total follow.
TEST_F(EmpregadosCadImpCliTela, AClientSetInTheBoxIsTheSelectedClientAndTheListsFollow)
{
    TfrmEmpregadosCadImpCli t(*dm);
    int avisos = 0;
    QObject::connect(&dm->cliente(), &ClienteSelecionado::mudou, &t, [&] { ++avisos; });
    auto* cb = acha<QComboBox>(t, "dblcbClientes");
    // No activated signal is emitted here, unlike in the tests above: the change of index alone
    // has to select the client.
    cb->setCurrentIndex(cb->findData(beta));
    EXPECT_EQ(dm->cliente().id(), beta);
    EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("BETA"));
    // One change gives one notice, even though the box and the selected client follow each other.
    EXPECT_EQ(avisos, 1);
    // ADM is a sector of ALFA, so its absence shows that the sectors were read again for BETA.
    EXPECT_EQ(acha<QComboBox>(t, "cbSetor")->findText(QStringLiteral("ADM")), -1);
    EXPECT_EQ(total(t), QStringLiteral("Total de Vidas: 1"));
}

} // namespace
