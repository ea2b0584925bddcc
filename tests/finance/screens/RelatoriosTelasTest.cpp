// The finance report screens as an operator uses them: the receivables list
// with its colours, view page, legend and print dialog; the cost report and
// the payables reports from their filter windows, each refusing a period
// date that does not exist; the exam values with the client picker and Esc
// in the wait window.
#include "finance/screens/ReceberCad.h"
#include "finance/screens/RelContasPagar.h"
#include "finance/screens/RelCustos.h"
#include "finance/screens/RelCustosExamesCliente.h"

#include "../LancamentosTeste.h"
#include "contracts/Receber.h"
#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "finance/Historicos.h"
#include "finance/Pagar.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;

namespace {

class RelatoriosTelas : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        dm->Data_Atual = QDateTime(QDate(2027, 4, 10), QTime(9, 0));
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    void payable(const QDate& vencimento, double valor)
    {
        auto& c = db();
        Pagar::Titulo t;
        t.conta = F::conta(c, 1, QStringLiteral("ALUGUEL"));
        t.fornecedor = F::fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
        t.centroCusto = F::centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
        t.historico = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
        t.vencimento = vencimento;
        t.valor = Moeda::fromDouble(valor);
        Pagar::grava(c, 1, t, 0, {});
    }
    QStringList titulos, dumps;
};

// The contract's down payment in navy on light blue, its single payment in
// black on light green; a double click shows the receivable on the view
// page with its client.
TEST_F(RelatoriosTelas, ReceberCoresEVisualizacao)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const Receber::Contrato k { 1, 7, cli, QStringLiteral("ALFA LTDA"), QDate(2027, 1, 1), 10 };
    Receber::Plano entrada;
    entrada.total = Moeda::fromDouble(300);
    entrada.entrada = true;
    entrada.valorEntrada = Moeda::fromDouble(100);
    entrada.dataEntrada = QDate(2027, 1, 5);
    entrada.parcelas = 2;
    entrada.primeiraParcela = QDate(2027, 2, 10);
    Receber::regenera(db(), k, QStringLiteral("HOM"), QStringLiteral("HOMOLOGAÇÃO"), entrada, QDate(2027, 1, 1), false);
    Receber::Plano avista;
    avista.total = Moeda::fromDouble(50);
    avista.avista = true;
    avista.dataAvista = QDate(2027, 3, 1);
    Receber::regenera(db(), k, QStringLiteral("AVA"), QStringLiteral("AVALIAÇÃO"), avista, QDate(2027, 1, 1), false);

    TfrmReceberCad t(*dm);
    t.show();
    auto* grid = acha<QTableWidget>(t, "grdReceber");
    ASSERT_EQ(grid->rowCount(), 4);
    int navy = 0, verde = 0;
    for (int i = 0; i < grid->rowCount(); ++i) {
        const QTableWidgetItem* item = grid->item(i, 0);
        if (item->foreground().color() == QColor(0, 0, 128) && item->background().color() == QColor(191, 223, 255))
            ++navy;
        if (item->background().color() == QColor(191, 255, 207))
            ++verde;
    }
    EXPECT_EQ(navy, 1);
    EXPECT_EQ(verde, 1);
    EXPECT_EQ(acha<QTabWidget>(t, "pcReceber")->currentIndex(), 0);
    grid->setCurrentCell(0, 0);
    emit grid->cellDoubleClicked(0, 0);
    EXPECT_EQ(acha<QTabWidget>(t, "pcReceber")->currentIndex(), 1);
    EXPECT_EQ(acha<QLabel>(t, "lCliente")->text(), QStringLiteral("ALFA LTDA"));
    EXPECT_EQ(acha<QLabel>(t, "lContrato")->text(), QStringLiteral("7"));

    bool legenda = false;
    quandoAbrir<TfrmReceberLegenda>([&](TfrmReceberLegenda& d) {
        legenda = acha<QLabel>(d, "lTexto3")->text() == QStringLiteral("À Vista");
        d.reject();
    });
    clica(t, "bbLegenda");
    EXPECT_TRUE(legenda);

    // An impossible date becomes 01/01/1900 silently; printing twice gives
    // the same report.
    quandoAbrir<TfrmReceberCadImp>([&](TfrmReceberCadImp& d) {
        auto* ini = acha<zk::grid::DateEdit>(d, "edtDataIni");
        ini->setFocus();
        ini->setText(QStringLiteral("31/02/2027"));
        emit ini->editingFinished();
        EXPECT_EQ(ini->text(), QStringLiteral("01/01/1900"));
        clica(d, "bbConfirma");
        clica(d, "bbConfirma");
        d.reject();
    });
    clica(t, "bbImprime");
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_EQ(titulos.first(), QStringLiteral("Relatório do Contas a Receber"));
}

// No line: the message and no viewer; an inverted period is refused; with
// lines, the report in the chosen grouping.
TEST_F(RelatoriosTelas, CustosDaTela)
{
    TfrmRelCustos t(*dm);
    t.show();
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
    EXPECT_TRUE(dumps.isEmpty());

    payable(QDate(2027, 4, 5), 250);
    digita(t, "edtDataIni", QStringLiteral("10/04/2027"));
    digita(t, "edtDataFim", QStringLiteral("01/04/2027"));
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data Inicial maior que Data Final")));
    EXPECT_TRUE(dumps.isEmpty());

    digita(t, "edtDataIni", QString());
    digita(t, "edtDataFim", QString());
    acha<QRadioButton>(t, "rbAgrupamento1")->setChecked(true);
    acha<QCheckBox>(t, "cgResumo")->setChecked(true);
    clica(t, "bbConfirma");
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(titulos.first(), QStringLiteral("Relatório de Custos"));
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("RELATÓRIO DE CUSTOS - POR FORNECEDOR")));
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("FILTRO: Sem Filtro")));
}

// A period box holding a date that does not exist (or half a date) is
// refused by its own message with the focus on it, in each report of the
// shared filter window; nothing is printed, as if the bound were open.
TEST_F(RelatoriosTelas, AnImpossibleDateIsRefusedByItsBox)
{
    payable(QDate(2027, 4, 5), 250);
    const std::pair<const char*, const char*> caixas[]
        = { { "edtDataIni", "Data Inicial Inválida" }, { "edtDataFim", "Data Final Inválida" } };
    const auto verifica = [&]<class Tela>(const char* tela) {
        for (const auto& [nome, mensagem] : caixas) {
            for (const char* texto : { "31/06/2027", "10/04" }) {
                SCOPED_TRACE(std::string(tela) + " " + nome + " " + texto);
                Tela t(*dm);
                t.show();
                auto* caixa = acha<zk::grid::DateEdit>(t, nome);
                caixa->setText(QString::fromLatin1(texto));
                dialogos->mostrados.clear();
                clica(t, "bbConfirma");
                EXPECT_EQ(dialogos->textos(), QStringList { QString::fromUtf8(mensagem) });
                EXPECT_EQ(t.focusWidget(), caixa);
                EXPECT_TRUE(dumps.isEmpty());
            }
        }
    };
    verifica.operator()<TfrmRelCustos>("custos");
    verifica.operator()<TfrmRelContasAPagar>("a pagar");
    verifica.operator()<TfrmRelContasPagas>("pagas");
}

// Leaving a date of the receivables' print: text that is no date becomes
// the open bound's date without a word; text the correction keeps but that
// is no date of the box (a two-digit year) is refused, the focus kept.
TEST_F(RelatoriosTelas, TheReceivablesPrintDatesAreCorrectedOrRefused)
{
    const struct {
        const char *caixa, *texto, *fica, *recusa;
    } casos[] = {
        { "edtDataIni", "31/02/2027", "01/01/1900", nullptr },
        { "edtDataFim", "31/06/2027", "31/12/2029", nullptr },
        { "edtDataIni", "01/02/27", "01/02/27", "Data Inicial Inválida" },
        { "edtDataFim", "01/02/27", "01/02/27", "Data Final Inválida" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + c.texto);
        TfrmReceberCadImp d(*dm);
        d.show();
        auto* caixa = acha<zk::grid::DateEdit>(d, c.caixa);
        caixa->setText(QString::fromLatin1(c.texto));
        dialogos->mostrados.clear();
        emit caixa->editingFinished();
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.fica));
        const QStringList recusas = c.recusa ? QStringList { QString::fromUtf8(c.recusa) } : QStringList();
        EXPECT_EQ(dialogos->textos(), recusas);
        if (c.recusa) {
            EXPECT_EQ(d.focusWidget(), caixa);
        }
    }

    // Closed while a box holds such a year: nothing comes up over it.
    TfrmReceberCadImp d(*dm);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* caixa = acha<zk::grid::DateEdit>(d, "edtDataIni");
    caixa->setFocus();
    QTest::keyClicks(caixa, QStringLiteral("010227"));
    EXPECT_EQ(caixa->text(), QStringLiteral("01/02/27"));
    dialogos->mostrados.clear();
    d.reject();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}

// The open report's days around the program's date and its filter text; the
// paid report's message without rows.
TEST_F(RelatoriosTelas, ContasAPagarEPagas)
{
    payable(QDate(2027, 4, 9), 100);
    TfrmRelContasAPagar abertos(*dm);
    abertos.show();
    auto* fornecedor = acha<QComboBox>(abertos, "cbFornec");
    EXPECT_EQ(fornecedor->itemText(0), QStringLiteral("Todos"));
    fornecedor->setCurrentIndex(fornecedor->findText(QStringLiteral("IMOBILIARIA SOL")));
    clica(abertos, "bbConfirma");
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(titulos.first(), QStringLiteral("Relatório de Contas a Pagar"));
    // Due yesterday: one day overdue.
    EXPECT_TRUE(dumps[0].contains(QRegularExpression(QStringLiteral(R"(mAtraso \[[^\]]*\] "1")"))))
        << dumps[0].toStdString();
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("Fornecedor: IMOBILIARIA SOL")));

    TfrmRelContasPagas pagas(*dm);
    pagas.show();
    clica(pagas, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
    EXPECT_EQ(dumps.size(), 1);
}

// A wait window whose Esc is pressed as soon as the run shows its bar.
class EscNaEspera : public Geral::ApresentadorEspera {
public:
    void mostra(const QString&, bool) override { }
    void esconde() override { }
    void progresso(int) override { Geral::SetCancelaProcesso(true); }
    void processaEventos() override { }
};

// Picking a client selects it in the program, "Todos" selects none; Esc in
// the wait window prints nothing.
TEST_F(RelatoriosTelas, ExamesClienteSelecaoECancelamento)
{
    const int cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    zktest::makeSector(db(), cli, { { "DESCRICAO", "PRODUCAO" } });
    TfrmRelCustosExamesCliente t(*dm);
    t.show();
    auto* clientes = acha<QComboBox>(t, "dblcbClientes");
    ASSERT_GE(clientes->count(), 2);
    clientes->setCurrentIndex(clientes->findData(cli));
    EXPECT_EQ(dm->cliente().id(), cli);
    EXPECT_TRUE(acha<QComboBox>(t, "cbSetor")->isEnabled());
    EXPECT_EQ(acha<QComboBox>(t, "cbSetor")->itemText(1), QStringLiteral("PRODUCAO"));
    clientes->setCurrentIndex(0);
    EXPECT_EQ(dm->cliente().id(), 0);
    EXPECT_FALSE(acha<QComboBox>(t, "cbSetor")->isEnabled());

    Geral::instalaApresentadorEspera(std::make_unique<EscNaEspera>());
    clica(t, "bbConfirma");
    Geral::instalaApresentadorEspera(nullptr);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Processo Cancelado...")));
    EXPECT_TRUE(dumps.isEmpty());
    clica(t, "bbConfirma");
    EXPECT_EQ(dumps.size(), 1);
}

} // namespace
