#include "finance/screens/FormaPagamento.h"

#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "platform/grid/FormBuilder.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

class FormaPagamentoTela : public zktest::TelaTest { };

// The cheque's fields are asked in order and the dialog stays open; card
// after a typed cheque gives "A" with the cheque's fields empty; the next
// opening starts on the form chosen before; closing confirms nothing.
TEST_F(FormaPagamentoTela, ChequeCartaoEFechar)
{
    // The delivered banks keep their COMPE numbers.
    const QString banco = zk::data::Sql::value(
        db(), QStringLiteral("SELECT DESCRICAO_BANCO FROM BANCOS WHERE ID_EMPRESA = 1 AND ID_BANCO = 341"))
                              .toString();
    ASSERT_FALSE(banco.isEmpty());
    TfrmFluxoCaixaFormaPgto d(*dm);
    std::optional<Pagar::Forma> forma;
    QStringList aoAbrir;
    quandoAbrir<TfrmFluxoCaixaFormaPgto>([&](TfrmFluxoCaixaFormaPgto& t) {
        acha<QRadioButton>(t, "rbCheque")->setChecked(true);
        EXPECT_TRUE(acha<QWidget>(t, "gbCheque")->isVisible());
        digita(t, "edtNumero", QStringLiteral("000123"));
        digita(t, "edtConta", QStringLiteral("4455-6"));
        digita(t, "edtAgencia", QStringLiteral("0001"));
        clica(t, "bbConfirma");
        EXPECT_TRUE(t.isVisible());
        digita(t, "edtBanco", QStringLiteral("998"));
        tecla(t, "edtBanco", Qt::Key_Tab);
        digita(t, "edtBanco", QStringLiteral("341"));
        tecla(t, "edtBanco", Qt::Key_Tab);
        aoAbrir << acha<QLabel>(t, "lBanco")->text();
        acha<QRadioButton>(t, "rbCartao")->setChecked(true);
        EXPECT_FALSE(acha<QWidget>(t, "gbCheque")->isVisible());
        clica(t, "bbConfirma");
    });
    forma = d.pergunta();
    EXPECT_EQ(dialogos->textos(), (QStringList { "Favor informar o Banco.", "Banco não cadastrado" }));
    EXPECT_EQ(aoAbrir, QStringList { banco });
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->codigo(), QStringLiteral("A"));
    EXPECT_TRUE(forma->numero.isEmpty());
    EXPECT_EQ(forma->banco, 0);

    // The same dialog again: card still chosen, then closed.
    bool cartao = false;
    quandoAbrir<TfrmFluxoCaixaFormaPgto>([&](TfrmFluxoCaixaFormaPgto& t) {
        cartao = acha<QRadioButton>(t, "rbCartao")->isChecked();
        t.reject();
    });
    EXPECT_FALSE(d.pergunta());
    EXPECT_TRUE(cartao);
    EXPECT_EQ(d.tag(), 0);
}

// The warning goes on only with "&Avançar".
TEST_F(FormaPagamentoTela, AvisoDeBaixaParcial)
{
    quandoAbrir<TfrmPagarCadMensParcial>([&](TfrmPagarCadMensParcial& t) { t.reject(); });
    EXPECT_FALSE(TfrmPagarCadMensParcial::avanca(nullptr));
    quandoAbrir<TfrmPagarCadMensParcial>([&](TfrmPagarCadMensParcial& t) { clica(t, "bbAvancar"); });
    EXPECT_TRUE(TfrmPagarCadMensParcial::avanca(nullptr));
}
