#include "finance/screens/PagarCad.h"
#include "finance/screens/FormaPagamento.h"
#include "finance/screens/PagarCadRateio.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "finance/Historicos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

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
