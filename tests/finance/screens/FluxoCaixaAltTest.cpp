/*
 * Drives the dialog that changes a cash movement and checks in the database what it saved. Each
 * test starts from one settled payable with a fine, opens the dialog on the first of its movements
 * and then reads all of them back, since a change applies to the whole settlement. exec() blocks,
 * so the quandoAbrir handler that works the window is set up before the exec() or click that opens
 * it, and has to end by closing it.
 */
#include "finance/screens/FluxoCaixaAlt.h"

#include "../LancamentosTeste.h"
#include "core/DMBase.h"
#include "finance/Caixa.h"
#include "finance/Historicos.h"
#include "finance/screens/CentroCustosCad.h"
#include "finance/screens/TelasFinanceiro.h"
#include "platform/data/Sql.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QLineEdit>

#include <QPushButton>

#include <gtest/gtest.h>

namespace F = zktest::financeiro;
namespace Sql = zk::data::Sql;

class FluxoCaixaAltTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        registraTelasFinanceiro();
        conta = F::conta(db(), 1, QStringLiteral("ALUGUEL"));
        fornecedor = F::fornecedor(db(), 1, QStringLiteral("IMOBILIARIA SOL"));
        outro = F::fornecedor(db(), 1, QStringLiteral("ENERGIA SA"));
        centro = F::centroCusto(db(), 1, QStringLiteral("ADMINISTRATIVO"));
        historico = Historicos::grava(db(), 1, { { "DESCRICAO", "ALUGUEL DA SEDE" }, { "RATEIO", "N" } }, true, {}, {});
        Pagar::Titulo t;
        t.conta = conta;
        t.fornecedor = fornecedor;
        t.historico = historico;
        t.centroCusto = centro;
        t.documento = QStringLiteral("NF 77");
        t.emissao = QDate(2027, 3, 1);
        t.vencimento = QDate(2027, 3, 10);
        t.valor = Moeda::fromDouble(100);
        // The fine makes the settlement two movements: 110 paid is 100 for the bill plus 10 in a
        // row of its own, of type 'M'.
        t.multa = Moeda::fromDouble(10);
        t.pagamento = QDate(2027, 3, 12);
        t.pago = Moeda::fromDouble(110);
        movimentos = Pagar::baixa(db(), 1, t, {}, {}, false).movimentos;
    }
    // Reads the movement from the database on each call, so it shows what was saved and not what
    // the dialog holds; a null column comes back as 0.
    int campo(int movimento, const char* coluna)
    {
        return Caixa::carrega(db(), 1, movimento).value(QLatin1String(coluna)).toInt();
    }
    int conta = 0, fornecedor = 0, outro = 0, centro = 0, historico = 0;
    QList<int> movimentos;
};

// A cost centre chosen in an earlier opening does not come back: a picker
// closed without a choice leaves the box and the movement as they were; the
// supplier typed in goes over the settlement.
TEST_F(FluxoCaixaAltTela, PickerSemEscolhaNaoMudaNada)
{
    // A second centre gives the picker something other than the movement's own to choose.
    F::centroCusto(db(), 1, QStringLiteral("AAA COMERCIAL"));
    QString escolhido;
    bool seletor = false;
    {
        TfrmFluxoCaixaAlt antes(*dm, movimentos.first());
        quandoAbrir<TfrmFluxoCaixaAlt>([&](TfrmFluxoCaixaAlt& t) {
            quandoAbrir<TfrmCentroCustosCad>([&](TfrmCentroCustosCad& p) {
                seletor = acha<QPushButton>(p, "bbSeleciona")->isVisibleTo(&p);
                clica(p, "bbSeleciona");
            });
            clica(t, "bbCentroCusto");
            escolhido = acha<QLineEdit>(t, "edtCentroCusto")->text();
            // Dropping the dialog keeps the choice out of the database, so the second opening
            // still starts from ADMINISTRATIVO.
            t.reject();
        });
        antes.exec();
    }
    EXPECT_TRUE(seletor); // opened ready to choose
    // An empty box would convert to 0 and pass the next check without any choice made.
    ASSERT_FALSE(escolhido.isEmpty());
    ASSERT_NE(escolhido.toInt(), centro);

    TfrmFluxoCaixaAlt d(*dm, movimentos.first());
    QString depois;
    quandoAbrir<TfrmFluxoCaixaAlt>([&](TfrmFluxoCaixaAlt& t) {
        quandoAbrir<TfrmCentroCustosCad>([](TfrmCentroCustosCad& p) { p.reject(); });
        clica(t, "bbCentroCusto");
        depois = acha<QLabel>(t, "lCentroCusto")->text();
        digita(t, "edtFornecedor", QString::number(outro));
        clica(t, "bbConfirma");
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(depois, QStringLiteral("ADMINISTRATIVO"));
    for (int k : movimentos) {
        EXPECT_EQ(campo(k, "CODIGO_CENTRO_CUSTO"), centro);
        EXPECT_EQ(campo(k, "CODIGO_FORNECEDOR"), outro);
    }
    // Only the first row is checked: the fine's row is kept on an account of its own.
    EXPECT_EQ(campo(movimentos.first(), "CODIGO_CONTA"), conta);
}

// A database failure of the save says so and keeps the dialog open; nothing
// is written.
TEST_F(FluxoCaixaAltTela, FalhaAvisaEFicaAberta)
{
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_TESTE_MOV 'falha de teste'"));
    // Only the fine's row fails, so the bill's row also keeping its supplier shows that the save
    // is undone as a whole.
    Sql::exec(db(),
        QStringLiteral("CREATE TRIGGER T_TESTE_MOV FOR MOVIMENTACAO BEFORE UPDATE AS BEGIN IF (NEW.TIPO_MOVIMENTO = "
                       "'M') THEN EXCEPTION E_TESTE_MOV; END"));
    TfrmFluxoCaixaAlt d(*dm, movimentos.first());
    bool aberta = false;
    quandoAbrir<TfrmFluxoCaixaAlt>([&](TfrmFluxoCaixaAlt& t) {
        digita(t, "edtFornecedor", QString::number(outro));
        clica(t, "bbConfirma");
        // Read before reject(), which closes the dialog whatever the save did.
        aberta = t.isVisible();
        t.reject();
    });
    d.exec();
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(dialogos->textos().contains(QStringLiteral("Ocorreram erros. Tente novamente.")));
    EXPECT_FALSE(db().inTransaction());
    for (int k : movimentos)
        EXPECT_EQ(campo(k, "CODIGO_FORNECEDOR"), fornecedor);
}
