#include "finance/screens/PagarCad.h"
#include "finance/screens/CentroCustosCad.h"
#include "finance/screens/FluxoCaixaCad.h"
#include "finance/screens/FluxoCaixaCadFiltro.h"
#include "finance/screens/FormaPagamento.h"
#include "finance/screens/FornecCad.h"
#include "finance/screens/HistoricoCad.h"
#include "finance/screens/PagarCadAgil.h"
#include "finance/screens/PagarCadFiltro.h"
#include "finance/screens/PagarCadImp.h"
#include "finance/screens/PagarCadRateio.h"
#include "finance/screens/TelasFinanceiro.h"
#include "platform/report/view/PreviewView.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "finance/Historicos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace Sql = zk::data::Sql;
using Dialogos::Botao;

class PagarCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifPagar = true; });
        dm->Data_Atual = QDateTime(QDate(2027, 3, 15), QTime(9, 0));
        auto& c = db();
        conta = F::conta(c, 1, QStringLiteral("ALUGUEL"));
        fornecedor = F::fornecedor(c, 1, QStringLiteral("IMOBILIARIA SOL"));
        centro = F::centroCusto(c, 1, QStringLiteral("ADMINISTRATIVO"));
        historico = Historicos::grava(c, 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
    }
    int lancado(double valor, const QDate& vencimento)
    {
        Pagar::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.vencimento = vencimento;
        t.valor = Moeda::fromDouble(valor);
        return Pagar::grava(db(), 1, t, 0, {}).first();
    }
    // Types the entry page's header of a new payable.
    void cabecalho(TfrmPagarCad& t, const QString& vencimento)
    {
        digita(t, "edtConta", QString::number(conta));
        digita(t, "edtFornecedor", QString::number(fornecedor));
        digita(t, "edtHistorico", QString::number(historico));
        digita(t, "edtCentro", QString::number(centro));
        digita(t, "edtDocumento", QStringLiteral("NF 10"));
        digita(t, "dtVencimento", vencimento);
    }
    int pagares() { return F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR")); }
    int conta = 0, fornecedor = 0, centro = 0, historico = 0;
};

// A payable typed with three monthly copies, then one settled by cheque from
// the entry page: the list shows the overdue days, the copies their due
// dates, and the cheque goes into the row.
TEST_F(PagarCadTela, LancaTresVezesEBaixaComCheque)
{
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbInclui");
    cabecalho(t, QStringLiteral("31012027"));
    acha<QCheckBox>(t, "cbSequencial")->setChecked(true);
    digita(t, "edtVezes", QStringLiteral("3"));
    emit acha<QLineEdit>(t, "edtVezes")->editingFinished();
    EXPECT_EQ(acha<QLabel>(t, "lVezes")->text(), QStringLiteral("Vezes. De 31/01/2027 até 31/03/2027."));
    digita(t, "edtValor", QStringLiteral("100,00"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(t.linhas().size(), 3);
    auto* grade = acha<QTableWidget>(t, "dbgPagar");
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("31/01/2027"));
    EXPECT_EQ(grade->item(0, 2)->text(), QStringLiteral("43"));
    EXPECT_EQ(grade->item(0, 1)->background().color(), QColor(128, 0, 0));
    EXPECT_EQ(grade->item(1, 1)->text(), QStringLiteral("28/02/2027"));
    EXPECT_EQ(grade->item(2, 1)->text(), QStringLiteral("28/03/2027"));
    EXPECT_TRUE(grade->item(2, 2)->text().isEmpty());
    EXPECT_EQ(grade->item(0, 10)->text(), QStringLiteral("1ª PARCELA - ALUGUEL DA SEDE"));

    // The first copy settled with a fine, by cheque.
    grade->selectRow(0);
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(0);
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbAltera");
    digita(t, "dtPagamento", QStringLiteral("15032027"));
    digita(t, "edtMulta", QStringLiteral("2,00"));
    emit acha<QLineEdit>(t, "edtMulta")->editingFinished();
    EXPECT_EQ(acha<QLineEdit>(t, "edtPago")->text(), QStringLiteral("102,00"));
    quandoAbrir<TfrmFluxoCaixaFormaPgto>([&](TfrmFluxoCaixaFormaPgto& d) {
        acha<QRadioButton>(d, "rbCheque")->setChecked(true);
        digita(d, "edtNumero", QStringLiteral("55"));
        digita(d, "edtConta", QStringLiteral("1234"));
        digita(d, "edtBanco", QStringLiteral("341"));
        digita(d, "edtAgencia", QStringLiteral("0001"));
        clica(d, "bbConfirma");
    });
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(Pagar::Texto::BaixaComSucesso)) << dialogos->textos().join('|').toStdString();
    EXPECT_EQ(t.linhas().size(), 2);
    const auto l = Sql::rows(db(),
        QStringLiteral("SELECT TIPO_MOVIMENTO, VALOR, FORMA_PAGAMENTO, FORMA_NUMERO_CHEQUE "
                       "FROM MOVIMENTACAO ORDER BY CODIGO"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].value(0).toString(), QStringLiteral("P"));
    EXPECT_EQ(l[0].value(1).toDouble(), 100.0);
    EXPECT_EQ(l[0].value(2).toString(), QStringLiteral("C"));
    EXPECT_EQ(l[0].value(3).toString(), QStringLiteral("55"));
    EXPECT_EQ(l[1].value(0).toString(), QStringLiteral("M"));
}

// A new payable saved with nothing typed: the first refusal is the
// account's, on its box, and names the other fields still empty.
TEST_F(PagarCadTela, GravacaoVaziaNomeiaOsCamposQueFaltam)
{
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbInclui");
    clica(t, "bbGrava");
    ASSERT_FALSE(dialogos->textos().isEmpty());
    EXPECT_EQ(dialogos->textos().last().toStdString(),
        "Conta inexistente\n\nPreencha também: Fornecedor, Histórico, Centro de Custo, Data de Vencimento e "
        "Valor Origem.");
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(t.focusWidget(), acha<QWidget>(t, "edtConta"));
    EXPECT_EQ(pagares(), 0);
}

// The screen is modeless over the main window: the main window made active
// while the settlement's dialogs are up (as a window manager does when a
// dialog closes) leaves the screen in front again: for the confirmation
// that follows the payment form, and once the payable is settled.
TEST_F(PagarCadTela, BaixaDeixaATelaNaFrente)
{
    QWidget principal;
    principal.setWindowTitle(QStringLiteral("Principal"));
    principal.show();
    const int p = lancado(40, QDate(2027, 3, 10));
    TfrmPagarCad t(*dm, &principal);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbAltera");
    digita(t, "dtPagamento", QStringLiteral("15032027"));
    digita(t, "edtPago", QStringLiteral("40,00"));
    quandoAbrir<TfrmFluxoCaixaFormaPgto>([&](TfrmFluxoCaixaFormaPgto& d) {
        clica(d, "bbConfirma");
        principal.activateWindow();
    });
    // Each dialog that closes hands the activation to the main window, as the
    // window manager did; each next one is still asked over the screen.
    QWidget* naConfirmacao = nullptr;
    QWidget* noSucesso = nullptr;
    dialogos->aoMostrar = [&](const zktest::DialogoMostrado& d) {
        QTest::qWait(50);
        if (d.texto.endsWith(QStringLiteral("Confirma a baixa?")))
            naConfirmacao = QApplication::activeWindow();
        else if (d.texto == Pagar::Texto::BaixaComSucesso)
            noSucesso = QApplication::activeWindow();
        principal.activateWindow();
    };
    clica(t, "bbGrava");
    dialogos->aoMostrar = nullptr;
    const auto nome = [](QWidget* w) { return w ? w->windowTitle().toStdString() : std::string("nenhuma"); };
    EXPECT_EQ(naConfirmacao, &t) << nome(naConfirmacao);
    EXPECT_EQ(noSucesso, &t) << nome(noSucesso);
    EXPECT_TRUE(dialogos->mostrou(Pagar::Texto::BaixaComSucesso)) << dialogos->textos().join('|').toStdString();
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR WHERE CODIGO = :K"), { { "K", p } }), 0);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &t)
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "nenhuma");
}

// The amounts as the operator meets them: an amount typed shows in the
// amounts' form once left, and a click into a zero amount ("0,00" of a
// loaded payable) takes what is typed instead of putting it before the zero
// (a 5 typed there read 50,00 and was paid so).
TEST_F(PagarCadTela, AmountsShowTheirFormAndAClickReplacesAZero)
{
    const int p = lancado(250, QDate(2027, 3, 10));
    TfrmPagarCad t(*dm);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbInclui");
    acha<QWidget>(t, "edtValor")->setFocus();
    digita(t, "edtValor", QStringLiteral("250"));
    acha<QWidget>(t, "edtObs")->setFocus();
    EXPECT_EQ(acha<QLineEdit>(t, "edtValor")->text(), QStringLiteral("250,00"));
    acha<QWidget>(t, "edtMulta")->setFocus();
    digita(t, "edtMulta", QStringLiteral("1234.5"));
    acha<QWidget>(t, "edtObs")->setFocus();
    EXPECT_EQ(acha<QLineEdit>(t, "edtMulta")->text(), QStringLiteral("1.234,50"));
    clica(t, "bbCancela");

    // The saved payable, loaded: its fine reads 0,00.
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(0);
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbAltera");
    auto* multa = acha<QLineEdit>(t, "edtMulta");
    ASSERT_EQ(multa->text(), QStringLiteral("0,00"));
    QTest::mouseClick(multa, Qt::LeftButton, {}, QPoint(4, multa->height() / 2));
    QTest::qWait(20);
    QTest::keyClicks(multa, QStringLiteral("5"));
    EXPECT_EQ(multa->text(), QStringLiteral("5"));
    acha<QWidget>(t, "edtObs")->setFocus();
    EXPECT_EQ(multa->text(), QStringLiteral("5,00"));
    // An amount that is not zero keeps the caret where the click put it.
    auto* valor = acha<QLineEdit>(t, "edtValor");
    QTest::mouseClick(valor, Qt::LeftButton, {}, QPoint(valor->width() - 3, valor->height() / 2));
    QTest::qWait(20);
    EXPECT_FALSE(valor->hasSelectedText());
    clica(t, "bbCancela");
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM PAGAR WHERE CODIGO = :K"), { { "K", p } }), 1);
}

// Each desk's marks are its own: another desk opening its screen, filtering
// or marking leaves them, and each automatic settlement takes only its own.
TEST_F(PagarCadTela, MarcasSaoDaMesa)
{
    const int p1 = lancado(10, QDate(2027, 3, 1));
    const int p2 = lancado(20, QDate(2027, 3, 2));
    const int p3 = lancado(30, QDate(2027, 3, 3));
    TfrmPagarCad aqui(*dm);
    aqui.show();
    auto* grade = acha<QTableWidget>(aqui, "dbgPagar");
    emit grade->cellClicked(0, 0);
    emit grade->cellClicked(1, 0);
    EXPECT_EQ(grade->item(0, 1)->background().color(), QColor(255, 255, 206));

    TfrmPagarCad la(*dm);
    la.show();
    la.defineCriterios({});
    emit acha<QTableWidget>(la, "dbgPagar")->cellClicked(2, 0);
    EXPECT_EQ(la.marcas(), (QSet<int> { p3 }));
    EXPECT_EQ(aqui.marcas(), (QSet<int> { p1, p2 }));

    dialogos->respostas.enqueue(Botao::Sim);
    clica(aqui, "bbBaixaAutomatica");
    EXPECT_TRUE(dialogos->mostrou(Pagar::Texto::BaixaComSucesso));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT LIST(CODIGO) FROM PAGAR")).toString(), QString::number(p3));
    la.recarrega();
    EXPECT_EQ(la.marcas(), (QSet<int> { p3 }));
    dialogos->respostas.enqueue(Botao::Sim);
    clica(la, "bbBaixaAutomatica");
    EXPECT_EQ(pagares(), 0);
    EXPECT_EQ(F::contaLinhas(db(), QStringLiteral("SELECT COUNT(*) FROM MOVIMENTACAO WHERE PARCIAL = 'N'")), 3);
    clica(la, "bbBaixaAutomatica");
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Favor selecionar pelo menos um título para baixa"));
}

// A save the database refuses shows why and keeps the edit: here another
// desk changed the payable meanwhile.
TEST_F(PagarCadTela, GravacaoRecusadaMostraEMantemEdicao)
{
    const int p = lancado(10, QDate(2027, 3, 1));
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbAltera");
    digita(t, "edtObs", QStringLiteral("CONFERIDO"));
    Sql::exec(*outraMesa(), QStringLiteral("UPDATE PAGAR SET VALOR = 11 WHERE CODIGO = :K"), { { "K", p } });
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    ASSERT_FALSE(dialogos->textos().isEmpty());
    EXPECT_EQ(dialogos->textos().last(), zk::ConflictError::texto());
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT OBS FROM PAGAR")).toString(), QString());
}

// The entry page's pickers open their registers ready to choose: "&Seleção"
// shows and hands the chosen row back to the box.
TEST_F(PagarCadTela, PickersEscolhemORegistro)
{
    registraTelasFinanceiro();
    const int segundo = Historicos::grava(db(), 1, { { "DESCRICAO", "ZELADORIA" }, { "RATEIO", "N" } }, true, {}, {});
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbInclui");
    bool visivel = false;
    quandoAbrir<TfrmHistoricoCad>([&](TfrmHistoricoCad& p) {
        auto* b = acha<QPushButton>(p, "bbSeleciona");
        visivel = b->isVisibleTo(&p);
        auto* g = acha<QTableView>(p, "dbgManut");
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 1).data().toString() == u"ZELADORIA")
                g->selectRow(r);
        b->click();
    });
    clica(t, "bbHistorico");
    EXPECT_TRUE(visivel);
    EXPECT_EQ(acha<QLineEdit>(t, "edtHistorico")->text().toInt(), segundo);

    visivel = false;
    quandoAbrir<TfrmCentroCustosCad>([&](TfrmCentroCustosCad& p) {
        visivel = acha<QPushButton>(p, "bbSeleciona")->isVisibleTo(&p);
        clica(p, "bbSeleciona");
    });
    clica(t, "bbCentro");
    EXPECT_TRUE(visivel);
    EXPECT_EQ(acha<QLineEdit>(t, "edtCentro")->text().toInt(), centro);
    clica(t, "bbCancela");
}

// A partly paid payable cannot be deleted; closing while editing is refused.
TEST_F(PagarCadTela, EliminacaoEFechamento)
{
    const int p = lancado(300, QDate(2027, 3, 1));
    const QVariantMap carregado = Pagar::carrega(db(), 1, p);
    Pagar::Titulo t = Pagar::titulo(carregado);
    t.pagamento = QDate(2027, 3, 2);
    t.pago = Moeda::fromDouble(100);
    Pagar::baixa(db(), 1, t, carregado, {}, true);
    lancado(50, QDate(2027, 4, 1));

    TfrmPagarCad tela(*dm);
    tela.show();
    acha<QTabWidget>(tela, "pcPagar")->setCurrentIndex(1);
    EXPECT_TRUE(acha<QLabel>(tela, "lParcial")->isVisible());
    EXPECT_EQ(acha<QLabel>(tela, "lValorOriginal")->text(), QStringLiteral("Valor Original do Título: 300,00"));
    clica(tela, "bbElimina");
    EXPECT_EQ(dialogos->textos().last(), Pagar::Texto::ParcialNaoElimina);
    EXPECT_EQ(pagares(), 2);

    clica(tela, "bbAltera");
    EXPECT_TRUE(acha<QLineEdit>(tela, "edtValor")->isReadOnly());
    tela.close();
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(dialogos->textos().last(), QStringLiteral("Edição pendende. Grave ou Cancele a edição"));
    clica(tela, "bbCancela");

    acha<QTableWidget>(tela, "dbgPagar")->selectRow(1);
    acha<QTabWidget>(tela, "pcPagar")->setCurrentIndex(0);
    acha<QTabWidget>(tela, "pcPagar")->setCurrentIndex(1);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbElimina");
    EXPECT_EQ(pagares(), 1);
}

// An apportioned history: a partial payment is refused; paid in full, the
// window shows one share per cost centre adding up to the amount and
// settles it over them.
TEST_F(PagarCadTela, BaixaRateadaPelaTela)
{
    F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    F::centroCusto(db(), 1, QStringLiteral("LABORATORIO"));
    Historicos::Rateio r = Historicos::monta(db(), 1, 0);
    const qint64 partes[] = { 3333, 3333, 3334 };
    for (int i = 0; i < r.size(); ++i)
        r[i].centesimos = partes[i];
    const int luz = Historicos::grava(db(), 1, { { "DESCRICAO", "LUZ" }, { "RATEIO", "S" } }, true, {}, r);
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    clica(t, "bbInclui");
    cabecalho(t, QStringLiteral("10032027"));
    digita(t, "edtHistorico", QString::number(luz));
    digita(t, "dtEmissao", QStringLiteral("01032027"));
    digita(t, "dtPagamento", QStringLiteral("10032027"));
    digita(t, "edtValor", QStringLiteral("10,00"));
    digita(t, "edtPago", QStringLiteral("9,00"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->textos().last().startsWith(QStringLiteral("O Valor Pago é inferior ao seguinte cálculo:")));

    digita(t, "edtPago", QStringLiteral("10,00"));
    QStringList pagos;
    quandoAbrir<TfrmPagarCadRateio>([&](TfrmPagarCadRateio& j) {
        auto* g = acha<QTableWidget>(j, "dbgRateio");
        for (int i = 0; i < g->rowCount(); ++i)
            pagos << g->item(i, 2)->text();
        quandoAbrir<TfrmFluxoCaixaFormaPgto>([&](TfrmFluxoCaixaFormaPgto& d) { clica(d, "bbConfirma"); });
        clica(j, "bbGrava");
    });
    clica(t, "bbGrava");
    EXPECT_EQ(pagos, (QStringList { "3,33", "3,33", "3,34" }));
    EXPECT_TRUE(dialogos->mostrou(Pagar::Texto::BaixaRateadaComSucesso)) << dialogos->textos().join('|').toStdString();
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(pagares(), 0);
    EXPECT_EQ(
        Sql::value(db(), QStringLiteral("SELECT SUM(VALOR) FROM MOVIMENTACAO WHERE COD_RATEIO IS NOT NULL")).toDouble(),
        10.0);
}

// The quick entry from "Rapidez": an unknown account keeps the items closed;
// a bill split over two cost centres with a payment date is settled at once,
// the fine on its own row; the payables screen's list is read again.
TEST_F(PagarCadTela, EntradaRapida)
{
    const int comercial = F::centroCusto(db(), 1, QStringLiteral("COMERCIAL"));
    TfrmPagarCad t(*dm);
    t.show();
    acha<QTabWidget>(t, "pcPagar")->setCurrentIndex(1);
    bool itensFechados = false;
    int itens = -1;
    quandoAbrir<TfrmPagarCadAgil>([&](TfrmPagarCadAgil& a) {
        digita(a, "edtConta", QStringLiteral("9999"));
        digita(a, "edtFornecedor", QString::number(fornecedor));
        digita(a, "edtHistorico", QString::number(historico));
        digita(a, "dtVencimento", QStringLiteral("10032027"));
        digita(a, "dtPagamento", QStringLiteral("12032027"));
        a.aceitaCabecalho();
        itensFechados = acha<QWidget>(a, "gbItens")->isHidden();
        digita(a, "edtConta", QString::number(conta));
        a.aceitaCabecalho();
        digita(a, "edtCentro", QString::number(centro));
        digita(a, "edtValor", QStringLiteral("100,00"));
        digita(a, "edtMulta", QStringLiteral("5,00"));
        digita(a, "edtPago", QStringLiteral("100,00"));
        clica(a, "bbConfirma");
        digita(a, "edtPago", QStringLiteral("105,00"));
        clica(a, "bbConfirma");
        digita(a, "edtCentro", QString::number(comercial));
        digita(a, "edtValor", QStringLiteral("200,00"));
        digita(a, "edtPago", QStringLiteral("200,00"));
        clica(a, "bbConfirma");
        itens = int(a.itens().size());
        clica(a, "bbGrava");
        a.reject();
    });
    clica(t, "bbRapidez");
    EXPECT_TRUE(itensFechados);
    EXPECT_EQ(itens, 2);
    EXPECT_EQ(dialogos->textos(),
        (QStringList { "Conta não cadastrada",
            "O Valor Pago deve ser igual ao seguinte cálculo:\r(Valor Original + Multa + Juros + Outros) - "
            "Desconto" }));
    EXPECT_EQ(pagares(), 0);
    EXPECT_TRUE(t.linhas().isEmpty());
    const auto l = Sql::rows(db(),
        QStringLiteral("SELECT TIPO_MOVIMENTO, VALOR, CODIGO_CENTRO_CUSTO FROM MOVIMENTACAO "
                       "ORDER BY CODIGO"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].value(0).toString() + l[1].value(0).toString() + l[2].value(0).toString(), QStringLiteral("PMP"));
    EXPECT_EQ(l[1].value(1).toDouble(), 5.0);
    EXPECT_EQ(l[2].value(1).toDouble(), 200.0);
    EXPECT_EQ(l[2].value(2).toInt(), comercial);
}

// The filter by supplier and history: the list narrows, the panel names the
// criteria, this desk's marks go; an inverted period is refused on leaving.
TEST_F(PagarCadTela, FiltroDaLista)
{
    const int outro = F::fornecedor(db(), 1, QStringLiteral("AGUAS LTDA"));
    lancado(10, QDate(2027, 3, 1));
    Pagar::Titulo t = Pagar::titulo(Pagar::carrega(db(), 1, lancado(20, QDate(2027, 3, 2))));
    t.fornecedor = outro;
    Pagar::grava(db(), 1, t, 0, Pagar::carrega(db(), 1, t.codigo));
    TfrmPagarCad tela(*dm);
    tela.show();
    emit acha<QTableWidget>(tela, "dbgPagar")->cellClicked(0, 0);
    ASSERT_EQ(tela.marcas().size(), 1);
    QString recusa;
    quandoAbrir<TfrmPagarCadFiltro>([&](TfrmPagarCadFiltro& f) {
        digita(f, "dtInicial", QStringLiteral("10032027"));
        digita(f, "dtFinal", QStringLiteral("01032027"));
        emit acha<QLineEdit>(f, "dtFinal")->editingFinished();
        recusa = dialogos->textos().value(0);
        acha<QLineEdit>(f, "dtInicial")->clear();
        acha<QLineEdit>(f, "dtFinal")->clear();
        acha<QComboBox>(f, "cbFornecedor")->setCurrentText(QStringLiteral("AGUAS LTDA"));
        acha<QComboBox>(f, "cbHistorico")->setCurrentText(QStringLiteral("ALUGUEL DA SEDE"));
        clica(f, "bbConfirma");
    });
    clica(tela, "bbFiltra");
    EXPECT_EQ(recusa, QStringLiteral("Data Final menor que Data Inicial"));
    ASSERT_EQ(tela.linhas().size(), 1);
    EXPECT_EQ(tela.linhas().first().fornecedor, QStringLiteral("AGUAS LTDA"));
    EXPECT_TRUE(tela.marcas().isEmpty());
    EXPECT_EQ(acha<QLabel>(tela, "lFiltro")->text(),
        QStringLiteral("   Fornecedor: AGUAS LTDA\n   Historico: ALUGUEL DA SEDE\n"));
    clica(tela, "bbCancelaFiltro");
    EXPECT_EQ(tela.linhas().size(), 2);
    EXPECT_EQ(acha<QLabel>(tela, "lFiltro")->text(), QStringLiteral("   SEM FILTRO"));
}

// The payables filter and the cash-book filter share their period check: a
// date that does not exist, or half a date, is refused by its box on leaving
// it and at "Confirma", with the focus on it, and the filter is not applied
// (it never passes as an open bound).
TEST_F(PagarCadTela, AnImpossibleFilterDateIsRefusedByItsBox)
{
    const struct {
        const char* caixa;
        const char* texto;
        bool saindo; // leaving the box, else "Confirma"
        const char* recusa;
    } casos[] = {
        { "dtInicial", "31/06/2027", true, "Data Inicial Inválida" },
        { "dtFinal", "31/06/2027", true, "Data Final Inválida" },
        { "dtInicial", "3104", false, "Data Inicial Inválida" },
        { "dtFinal", "29/02/2027", false, "Data Final Inválida" },
    };
    const auto verifica = [&](QDialog& d, const char* tela) {
        d.show();
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(tela) + " " + c.caixa + " " + c.texto + (c.saindo ? " leaving" : " confirming"));
            auto* caixa = acha<zk::grid::DateEdit>(d, c.caixa);
            caixa->setText(QString::fromLatin1(c.texto));
            dialogos->mostrados.clear();
            if (c.saindo)
                emit caixa->editingFinished();
            else
                clica(d, "bbConfirma");
            EXPECT_EQ(dialogos->textos(), QStringList { QString::fromUtf8(c.recusa) });
            EXPECT_EQ(d.focusWidget(), caixa);
            EXPECT_TRUE(d.isVisible());
            EXPECT_NE(d.result(), QDialog::Accepted);
            caixa->clear();
        }
        // Both boxes blank: no period, and the filter applies.
        clica(d, "bbConfirma");
        EXPECT_EQ(d.result(), QDialog::Accepted) << dialogos->textos().join(u'|').toStdString();
    };
    TfrmPagarCad pagar(*dm);
    TfrmPagarCadFiltro filtroPagar(*dm, pagar);
    verifica(filtroPagar, "payables");
    TfrmFluxoCaixaCad caixa(*dm);
    TfrmFluxoCaixaCadFiltro filtroCaixa(*dm, caixa);
    verifica(filtroCaixa, "cash book");
}

// Closing a filter window while a box holds half a date filters nothing and
// says nothing: the box losing the focus as the window goes is no leaving.
TEST_F(PagarCadTela, ClosingAFilterWithHalfADateSaysNothing)
{
    const auto verifica = [&](QDialog& d, const char* tela) {
        SCOPED_TRACE(tela);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* caixa = acha<zk::grid::DateEdit>(d, "dtInicial");
        caixa->setFocus();
        QTest::keyClicks(caixa, QStringLiteral("3104"));
        dialogos->mostrados.clear();
        d.reject();
        EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
    };
    TfrmPagarCad pagar(*dm);
    TfrmPagarCadFiltro filtroPagar(*dm, pagar);
    verifica(filtroPagar, "payables");
    TfrmFluxoCaixaCad caixa(*dm);
    TfrmFluxoCaixaCadFiltro filtroCaixa(*dm, caixa);
    verifica(filtroCaixa, "cash book");
}

// Printing "Agrupado por Conta" after a filter: only the filtered payables,
// under the layout's viewer title; the dialog stays open and the screen's
// list keeps its order. With an empty list printing is off.
TEST_F(PagarCadTela, ImpressaoDoFiltrado)
{
    TfrmPagarCad tela(*dm);
    tela.show();
    EXPECT_FALSE(acha<QPushButton>(tela, "bbImprime")->isEnabled());
    lancado(10, QDate(2027, 3, 1));
    lancado(20, QDate(2027, 5, 2));
    tela.recarrega();
    Pagar::Criterios cr;
    cr.inicio = QDate(2027, 4, 1);
    tela.defineCriterios(cr);
    QStringList titulos;
    QString dump;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& titulo) {
        titulos << titulo;
        dump = r.dump();
    });
    bool aberta = false;
    quandoAbrir<TfrmPagarCadImp>([&](TfrmPagarCadImp& d) {
        acha<QRadioButton>(d, "rbForma2")->setChecked(true);
        clica(d, "bbConfirma");
        aberta = d.isVisible();
        d.reject();
    });
    clica(tela, "bbImprime");
    zk::report::setPreviewHandler({});
    EXPECT_TRUE(aberta);
    EXPECT_EQ(titulos, QStringList { QStringLiteral("Relatório por conta") });
    EXPECT_TRUE(dump.contains(QStringLiteral("RELATÓRIO DO CONTAS A PAGAR POR CONTA")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"20,00\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"10,00\"")));
    EXPECT_EQ(tela.linhas().size(), 1);
}

// The calculator is the installation's command, started without a shell;
// without one the button is not there to press.
TEST_F(PagarCadTela, CalculadoraConfigurada)
{
    {
        TfrmPagarCad t(*dm);
        EXPECT_TRUE(acha<QPushButton>(t, "bbCalculadora")->isHidden());
    }
    zktest::InstalacaoGuard instalacao;
    instalacao.define(QStringLiteral("ComandoCalculadora"), QStringLiteral("/bin/true"));
    TfrmPagarCad t(*dm);
    EXPECT_FALSE(acha<QPushButton>(t, "bbCalculadora")->isHidden());
    TfrmPagarCadAgil agil(*dm);
    EXPECT_NE(agil.findChild<QPushButton*>(QStringLiteral("bbCalculadora")), nullptr);
}
