// The contract registry driven offscreen: a contract saved through the
// screen, a second one for the same client refused with the edit kept (also
// when another desk saved it first), the per-employee-month question, the
// delete with its dependants, and a change of client that moves the
// receivables still to bill (the print only of a stored contract).
#include "contracts/screens/ContratoCad.h"
#include "contracts/Contratos.h"
#include "contracts/ServicosContrato.h"
#include "contracts/screens/ClientesContratosProc.h"
#include "core/DMBase.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Fixture for the contract screens, with the contracts right granted before a test builds any of
// them. The helpers keep the two sides apart: one types a contract into the screen, the other
// counts what reached the database.
class ContratoCadTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifContratos = true; });
    }
    // Types a complete contract; the screen must already be in edit. setText does not emit
    // editingFinished, so the signal is sent by hand to make the screen take up the client as if
    // the operator had left the field. Dates are typed as bare digits, 01012026 for 01/01/2026.
    void preenche(TfrmContratoCad& t, int cliente)
    {
        auto* codigo = acha<QLineEdit>(t, "dbeCliente");
        codigo->setFocus();
        codigo->setText(QString::number(cliente));
        emit codigo->editingFinished();
        digita(t, "dbeDataInicio", QStringLiteral("01012026"));
        digita(t, "dbeDataFim", QStringLiteral("31122026"));
        digita(t, "dbeDiaVencimento", QStringLiteral("10"));
    }
    // Counts by client, so contracts of other clients in the same test do not interfere.
    int contratos(int cliente)
    {
        return value(db(), "SELECT COUNT(*) FROM CONTRATO WHERE CODIGO_CLIENTE = :C", { { "C", cliente } }).toInt();
    }
};

} // namespace

TEST_F(ContratoCadTela, GravaUmContratoPorClienteMantendoAEdicaoNaRecusa)
{
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    // This one employee is what the headcount label must show once the client's code is entered.
    zktest::makeEmployee(db(), a);
    TfrmContratoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    preenche(t, a);
    EXPECT_EQ(acha<QLabel>(t, "lCliente")->text(), "ALFA LTDA");
    EXPECT_EQ(acha<QLabel>(t, "lQtdEmp")->text(), "1");
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(contratos(a), 1);
    // A contract saved without touching the options is active, not priced per employee and not
    // unlimited. In SQL a NULL in any of the three would make the whole text NULL, so "SNN" also
    // shows that each flag was written.
    EXPECT_EQ(value(db(), "SELECT ATIVO || CALCULO_POR_FUNC_MES || ILIMITADO FROM CONTRATO WHERE CODIGO_CLIENTE = :C",
                  { { "C", a } })
                  .toString(),
        "SNN");

    // A second contract for the client: refused, still editing.
    dialogos->mostrados.clear();
    clica(t, "bbInclui");
    preenche(t, a);
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Contrato já lançado.\nSelecione outro cliente.")));
    clica(t, "bbCancela");

    // Another desk saves the contract of client b between the check and the write.
    const int b = zktest::makeClient(db());
    clica(t, "bbInclui");
    // The form is filled in while client b still has no contract, and the other connection saves
    // only afterwards. The refusal therefore has to come from the save itself.
    preenche(t, b);
    auto outra = outraMesa();
    // A new contract has no id and no previously loaded row, hence true, 0 and the empty map; an
    // alteration passes both.
    Contratos::grava(*outra, 1,
        { { "CODIGO_CLIENTE", b }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2026, 2, 1), QTime()) }, { "DIA_VENCIMENTO", 5 } },
        true, 0, {});
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Contrato já lançado.\nSelecione outro cliente.")))
        << dialogos->textos().join("|").toStdString();
    // The one contract counted is the other desk's; the refused save added nothing.
    EXPECT_EQ(contratos(b), 1);
    clica(t, "bbCancela");
}

TEST_F(ContratoCadTela, PorFuncionarioMesPerguntaACadaGravacao)
{
    const int a = zktest::makeClient(db());
    // Stored with the per-employee option already on and due day 5, the value the refused save
    // must leave alone.
    Contratos::grava(db(), 1,
        { { "CODIGO_CLIENTE", a }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2026, 2, 1), QTime()) }, { "DIA_VENCIMENTO", 5 },
            { "CALCULO_POR_FUNC_MES", "S" }, { "VLR_CALCULO_POR_FUNC_MES", 3 } },
        true, 0, {});
    TfrmContratoCad t(*dm);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao); // the services question at show
    t.show();
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    // Only the due day changes. The question depends on the option being on, not on its having
    // been altered in this edit.
    digita(t, "dbeDiaVencimento", QStringLiteral("7"));
    // Cleared so that entry 0 is the question raised by this save and not the one answered at
    // show.
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    clica(t, "bbGrava");
    EXPECT_TRUE(t.editando());
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    EXPECT_TRUE(dialogos->mostrados[0].texto.startsWith(
        QStringLiteral("Você está gravando um contrato com a opção CALCULAR POR FUNCIONÁRIO MÊS.")));
    EXPECT_EQ(value(db(), "SELECT DIA_VENCIMENTO FROM CONTRATO").toInt(), 5);
    // The edit is still open with 7 typed, so saving again repeats the question; "Sim" takes the
    // stored day from 5 to 7.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    EXPECT_EQ(value(db(), "SELECT DIA_VENCIMENTO FROM CONTRATO").toInt(), 7);
}

TEST_F(ContratoCadTela, EliminaComServicosSemPerguntarPorUso)
{
    const int a = zktest::makeClient(db());
    // The save returns the stored row, from which the new contract's id is read to attach a
    // service to it.
    const int k = Contratos::grava(db(), 1,
        { { "CODIGO_CLIENTE", a }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2026, 2, 1), QTime()) }, { "DIA_VENCIMENTO", 5 } },
        true, 0, {})
                      .value("ID_CONTRATO")
                      .toInt();
    exec(db(),
        "INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, VLR_TOTAL) VALUES (1, :K, 'HOM', "
        "1)",
        { { "K", k } });
    TfrmContratoCad t(*dm);
    t.show();
    EXPECT_TRUE(dialogos->mostrados.isEmpty()); // it has services: no question
    // No answer is queued here, yet the contract goes: the test's dialogs take this confirmation
    // as a yes.
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma Eliminação de Registro?")));
    EXPECT_EQ(contratos(a), 0);
    // The only service row in the table was this contract's, so 0 means it was deleted along with
    // it.
    EXPECT_EQ(value(db(), "SELECT COUNT(*) FROM CONTRATO_SERVICOS").toInt(), 0);
}

TEST_F(ContratoCadTela, ProcessarContratosSoResponde)
{
    // The dialog only leaves a number in dm: 0 when confirmed as it opens, 1 when confirmed with
    // "rbTodos", and -1 when closed, even with "rbTodos" marked.
    const struct {
        const char* marca;
        const char* botao;
        int resposta;
    } casos[] = { { nullptr, "bbConfirma", 0 }, { "rbTodos", "bbConfirma", 1 }, { "rbTodos", "bbFecha", -1 } };
    for (const auto& c : casos) {
        // Reset for each case, so an answer left by the case before cannot pass for this one's.
        dm->setProperty("ProcessarContratos", -1);
        TfrmClientesContratosProc d(*dm);
        d.show();
        if (c.marca)
            acha<QRadioButton>(d, c.marca)->setChecked(true);
        acha<QPushButton>(d, c.botao)->click();
        EXPECT_EQ(dm->property("ProcessarContratos").toInt(), c.resposta) << c.botao;
    }
}

TEST_F(ContratoCadTela, ImprimeSoOGravadoETrocaDeClienteDizOQueFicou)
{
    {
        // Built in a block of its own, so this screen is gone before the first contract is stored.
        TfrmContratoCad vazio(*dm);
        vazio.show();
        EXPECT_FALSE(acha<QPushButton>(vazio, "bbImprimeContrato")->isEnabled()); // no contract in the company
    }
    const int a = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "ALFA LTDA" } });
    const int b = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "BETA LTDA" } });
    const int k = Contratos::grava(db(), 1,
        { { "CODIGO_CLIENTE", a }, { "DATA_INICIO", QDateTime(QDate(2026, 1, 1), QTime()) },
            { "DATA_FIM", QDateTime(QDate(2026, 12, 31), QTime()) }, { "DIA_VENCIMENTO", 10 } },
        true, 0, {})
                      .value("ID_CONTRATO")
                      .toInt();
    // The company's default services are put in place before one of them is attached to the
    // contract.
    ServicosContrato::garanteServicosPadrao(db(), 1);
    // 300 in three instalments from 10/02/2026: 100 each on 10/02, 10/03 and 10/04, all receivable
    // from client a.
    ServicosContrato::grava(db(), ServicosContrato::contrato(db(), 1, k),
        { { "CODIGO_SERVICO", "HOM" }, { "VLR_TOTAL", 300 }, { "AVISTA", "N" }, { "ENTRADA", "N" }, { "QTD_PARC", 3 },
            { "DATA_PRIMEIRA_PARCELA", QDateTime(QDate(2026, 2, 10), QTime()) } },
        {}, true, {}, QDate(2026, 1, 5), false);
    // Set before the screen opens. On 20/03 the instalments of 10/02 and 10/03 are both past due,
    // yet only the first stays behind below, so a past due date alone does not keep an instalment
    // with the former client.
    dm->Data_Atual = QDateTime(QDate(2026, 3, 20), QTime(9, 0));

    TfrmContratoCad t(*dm);
    t.show();
    auto* imprime = acha<QPushButton>(t, "bbImprimeContrato");
    EXPECT_TRUE(imprime->isEnabled());
    clica(t, "bbAltera");
    ASSERT_TRUE(t.editando());
    EXPECT_FALSE(imprime->isEnabled()); // what is typed is not what would print
    auto* codigo = acha<QLineEdit>(t, "dbeCliente");
    codigo->setText(QString::number(b));
    // Sent by hand, as in preenche, so that the screen takes up the new client.
    emit codigo->editingFinished();
    dialogos->mostrados.clear();
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << dialogos->textos().join("|").toStdString();
    // Once saved, the screen and the stored contract agree again, so the print comes back.
    EXPECT_TRUE(imprime->isEnabled());
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("O cliente do contrato foi alterado: 2 parcela(s) do Contas a Receber passaram para o novo "
                       "cliente.\n\n1 parcela(s) já faturada(s) ou baixada(s) no Fluxo de Caixa continuam com o "
                       "cliente anterior.")))
        << dialogos->textos().join("|").toStdString();
    // The inner query sorts by due date so that LIST joins the clients in that order. With a = 1
    // and b = 2 the text is "1,2,2": February stays with the former client, March and April move,
    // matching the 1 and 2 of the message.
    EXPECT_EQ(value(db(),
                  "SELECT LIST(ID_CLIENTE, ',') FROM (SELECT ID_CLIENTE FROM RECEBER WHERE CODIGO_CONTRATO = :K "
                  "ORDER BY DATA_VENCIMENTO)",
                  { { "K", k } })
                  .toString(),
        QStringLiteral("%1,%2,%2").arg(a).arg(b));
}
