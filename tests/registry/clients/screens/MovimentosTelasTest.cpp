// The split, transfer, clean-up and conversion screens driven offscreen with
// the scripted dialogs: the refusals, "Não" at either question leaving every
// table as it was, the confirmation lists saying what will change, and the
// success and failure messages.

#include "core/DMBase.h"
#include "core/ListaClientes.h"
#include "platform/data/Sql.h"
#include "registry/clients/screens/ClienteTransferenciaEmpregado.h"
#include "registry/clients/screens/ClientesDivisao.h"
#include "registry/clients/screens/EliminacaoClientesZerados.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using Dialogos::Botao;

namespace {

// Decodes the literal as UTF-8, so accented messages compare correctly with the texts shown.
QString S(const char* t)
{
    return QString::fromUtf8(t);
}

// Gives each test two companies, A and B, and a walk-in client, with A selected. Tests that need
// the walk-in client select it themselves.
class MovimentosTelas : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so it is checked
        // here before dm is used.
        if (HasFatalFailure())
            return;
        a = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "AAA EMPRESA A" } });
        b = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "BBB EMPRESA B" } });
        avulso = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "PARTICULAR" } });
        // The walk-in client is recognised by this name, so it must equal the RAZAO_SOCIAL
        // inserted above.
        dm->Cliente_Avulso_Particular = QStringLiteral("PARTICULAR");
        seleciona(a, QStringLiteral("AAA EMPRESA A"));
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // Also checks the name, so a selection that did not take is reported here and not as a
    // puzzling failure later.
    void seleciona(int id, const QString& nome)
    {
        dm->cliente().seleciona(id);
        EXPECT_EQ(dm->cliente().razaoSocial(), nome);
    }
    int conta(const QString& s, const zk::data::Params& p = {}) { return zk::data::Sql::value(c(), s, p).toInt(); }
    // Condenses employees, medical records and the numbers of functions and clients into one
    // string; comparing it before and after shows whether a refused operation moved anything. An
    // employee 5 of client 1 without a function reads "1:5:0". COALESCE is needed because a null
    // would turn the whole entry null, and LIST skips nulls.
    QString retrato()
    {
        return zk::data::Sql::value(c(),
                   QStringLiteral("SELECT LIST(ID_CLIENTE || ':' || CODIGO || ':' || "
                                  "COALESCE(CODIGO_FUNCAO, 0)) FROM EMPREGADO"))
                   .toString()
            + QLatin1Char('|')
            + zk::data::Sql::value(c(), QStringLiteral("SELECT LIST(ID_FICHA || ':' || ID_CLIENTE) FROM FICHA_MEDICA"))
                  .toString()
            + QLatin1Char('|') + QString::number(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO")))
            + QString::number(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")));
    }
    // Confirms the next confirmation list and keeps its summary.
    void confirmaLista(QString* resumo = nullptr, QStringList* situacoes = nullptr)
    {
        // Call it before the click that opens the list, since that click blocks until the list
        // closes. The summary and the statuses in column 4 are read before confirming, and the
        // variables pointed to must live until then.
        quandoAbrir<TfrmClientesDivisaoMens>([resumo, situacoes](TfrmClientesDivisaoMens& m) {
            if (resumo)
                *resumo = m.findChild<QLabel*>(QStringLiteral("lResumo"))->text();
            if (situacoes)
                for (int r = 0; r < m.grade()->rowCount(); ++r)
                    *situacoes << m.grade()->item(r, 4)->text();
            clica(m, "bbConfirma");
        });
    }
    int a = 0, b = 0, avulso = 0;
};

// Refuses at each question in turn and compares snapshots, then accepts both and checks that
// employees and records arrived at B.
TEST_F(MovimentosTelas, DesmembramentoNaoEmQualquerPerguntaNaoMudaNadaESimMove)
{
    const int f = zktest::makeFunction(c(), a, { { "DESCRICAO", "OPERADOR" } });
    QList<int> emps;
    for (const char* n : { "ANA", "BRUNO", "CARLA", "DANI" }) {
        // Only DANI starts with D and is entered as dismissed; the others keep a null there. Each
        // employee gets one medical record, which is where the 4 records in the summary come from.
        const int e = zktest::makeEmployee(
            c(), a, { { "NOME", n }, { "CODIGO_FUNCAO", f }, { "DEMITIDO", n[0] == 'D' ? "S" : QVariant() } });
        zktest::makeRecord(c(), e);
        emps << e;
    }
    TfrmClientesDivisao tela(*dm);
    ASSERT_EQ(dm->mdClientes().clientes().size(), 1) << "the program's list narrows to client A";
    EXPECT_EQ(dm->mdClientes().clientes().at(0).idCliente, a);
    auto* lista = acha<QTableWidget>(tela, "dbgEmpregados");
    ASSERT_EQ(lista->rowCount(), 4);
    // DANI is last by name, hence row 3; the colour is what marks a dismissed employee in the
    // list.
    EXPECT_EQ(lista->item(3, 0)->background().color(), QColor(255, 255, 159)) << "the dismissed employee";
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(S("Não existem empregados selecionados.")));
    clica(tela, "bbTodos");
    ASSERT_EQ(tela.selecao().size(), 4);
    // With all four selected already, including the first row again must be refused.
    lista->setCurrentCell(0, 0);
    dialogos->mostrados.clear();
    clica(tela, "bIncluiEmpregado");
    EXPECT_TRUE(dialogos->mostrou(S("Empregado já lançado")));
    acha<QComboBox>(tela, "dblcbClientesB")->setCurrentIndex(acha<QComboBox>(tela, "dblcbClientesB")->findData(b));
    EXPECT_EQ(acha<QLabel>(tela, "LabelCodCliB")->text(), QString::number(b));

    const QString antes = retrato();
    // The first round says no to the first question, the second says yes and then no to the other.
    // The confirmation list is accepted in both, so only the questions can stop the move.
    for (const QList<Botao>& respostas : { QList<Botao> { Botao::Nao }, QList<Botao> { Botao::Sim, Botao::Nao } }) {
        confirmaLista();
        for (Botao r : respostas)
            dialogos->respostas.enqueue(r);
        clica(tela, "bbConfirma");
        EXPECT_EQ(retrato(), antes);
    }
    QString resumo;
    // The summary is captured this time, and two queued yes answers carry the operation through.
    confirmaLista(&resumo);
    dialogos->respostas.enqueue(Botao::Sim);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbConfirma");
    EXPECT_EQ(resumo, S("Serão migrados 4 empregado(s), 4 ficha(s) médica(s) e 0 agendamento(s)."));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Desmembramento COM SUCESSO")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :B"), { { "B", b } }), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :B"), { { "B", b } }), 4);
}

TEST_F(MovimentosTelas, TeclasDaPesquisaEDasListas)
{
    for (const char* n : { "ANA", "BRUNO", "BRUNA" })
        zktest::makeEmployee(c(), a, { { "NOME", n } });
    TfrmClientesDivisao tela(*dm);
    tela.show();
    auto* lista = acha<QTableWidget>(tela, "dbgEmpregados");
    auto* selecao = acha<QTableWidget>(tela, "dbgSelecionado");
    ASSERT_EQ(lista->rowCount(), 3);
    // Two of the three names begin with BRU, so the search leaves two rows.
    digita(tela, "mePesquisa", QStringLiteral("bru"));
    EXPECT_EQ(acha<QLineEdit>(tela, "mePesquisa")->text(), QStringLiteral("BRU")) << "upper-case entry";
    tecla(tela, "mePesquisa", Qt::Key_Right);
    ASSERT_EQ(lista->rowCount(), 2);
    // Enter takes the current row, BRUNA, which sorts before BRUNO; row 1, included next from the
    // list itself, is BRUNO.
    tecla(tela, "mePesquisa", Qt::Key_Return);
    ASSERT_EQ(tela.selecao().size(), 1) << "Enter in the search box includes";
    EXPECT_EQ(tela.selecao().at(0).nome, QStringLiteral("BRUNA"));
    lista->setCurrentCell(1, 0);
    tecla(tela, "dbgEmpregados", Qt::Key_Return);
    EXPECT_EQ(tela.selecao().size(), 2);
    selecao->setCurrentCell(0, 0);
    // Key_Enter is the keypad key, distinct in Qt from the Key_Return used above, so both are
    // exercised.
    tecla(tela, "dbgSelecionado", Qt::Key_Enter);
    EXPECT_EQ(tela.selecao().size(), 1) << "Enter in the selection removes";
    EXPECT_TRUE(tela.isVisible()) << "no key closes or processes the screen";
    // The three employees still belong to A: the keys changed the selection and nothing in the
    // table.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :A"), { { "A", a } }), 3);
}

TEST_F(MovimentosTelas, DoAvulsoAListaDaEmpresaAvulsaMostraCadaFicha)
{
    // Set before the screen is built, so that the option for one-off clients is offered when it
    // opens.
    zk::data::Sql::exec(c(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET AVULSO_CADASTRADO = 1"));
    if (conta(QStringLiteral("SELECT COUNT(*) FROM PARAMETROS_GERAIS")) == 0)
        GTEST_SKIP() << "no PARAMETROS_GERAIS row in the template";
    zk::data::Sql::exec(
        c(), QStringLiteral("INSERT INTO CLIENTE_AVULSO (ID_CLIENTE, RAZAO_SOCIAL) VALUES (701, 'LOJA')"));
    seleciona(avulso, QStringLiteral("PARTICULAR"));
    const int e = zktest::makeEmployee(c(), avulso, { { "NOME", "ELIAS" } });
    // Both records belong to the same employee and the same one-off client, which separates
    // counting employees from counting records.
    zktest::makeRecord(c(), e, { { "ID_CLIENTE_AVULSO", 701 } });
    zktest::makeRecord(
        c(), e, { { "ID_CLIENTE_AVULSO", 701 }, { "DATA_EXAME", QDateTime(QDate(2025, 1, 1), QTime()) } });
    TfrmClientesDivisao tela(*dm);
    auto* opcao = acha<QCheckBox>(tela, "cgSelClienteAvulso");
    EXPECT_FALSE(opcao->isHidden());
    opcao->setChecked(true);
    EXPECT_FALSE(acha<QWidget>(tela, "Panel6")->isHidden());
    // The same grid gives 1 row, then 2 after the search, and selecting all of them still yields
    // one entry because the employee is the same.
    EXPECT_EQ(acha<QTableWidget>(tela, "dbgEmpregados")->rowCount(), 1) << "the one-off client's list";
    clica(tela, "bbBusca");
    EXPECT_EQ(acha<QTableWidget>(tela, "dbgEmpregados")->rowCount(), 2) << "the search: one row per record";
    clica(tela, "bbTodos");
    EXPECT_EQ(tela.selecao().size(), 1) << "each employee once";
}

TEST_F(MovimentosTelas, TransferenciaMarcaQuemAtualizaEDizSucesso)
{
    // FABIO exists at B with the same CPF as the one at A, so his transfer must update this
    // record; GIL has no counterpart and arrives as new.
    const int mesmo = zktest::makeEmployee(c(), b, { { "NOME", "FABIO" }, { "CPF", "22222222222" } });
    zktest::makeEmployee(c(), a, { { "NOME", "FABIO" }, { "CPF", "22222222222" } });
    zktest::makeEmployee(c(), a, { { "NOME", "GIL" } });
    TfrmClienteTransferenciaEmpregado tela(*dm);
    acha<QCheckBox>(tela, "cgBuscaAutomatica")->setChecked(true);
    auto* cbB = acha<QComboBox>(tela, "cbClienteB");
    cbB->setCurrentIndex(cbB->findData(b));
    clica(tela, "bbTodos");
    ASSERT_EQ(tela.selecao().size(), 2);
    QStringList situacoes;
    QString resumo;
    confirmaLista(&resumo, &situacoes);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbConfirma");
    EXPECT_EQ(situacoes, (QStringList { S("Atualiza o cadastro %1").arg(mesmo), S("Novo") }));
    EXPECT_TRUE(resumo.contains(S("1 novo(s) e 1 que atualiza(m)"))) << resumo.toStdString();
    EXPECT_TRUE(dialogos->mostrou(S("Transferência efetuada  COM SUCESSO.")));
    // FABIO's existing record plus GIL: a total of 3 would mean that FABIO had been duplicated.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :B"), { { "B", b } }), 2);
}

TEST_F(MovimentosTelas, TransferenciaComBuscaAutomaticaLocalizaSemAcentos)
{
    for (const char* n : { "ANA", "JOÃO", "JOSÉ" })
        zktest::makeEmployee(c(), a, { { "NOME", QString::fromUtf8(n) } });
    TfrmClienteTransferenciaEmpregado tela(*dm);
    acha<QCheckBox>(tela, "cgBuscaAutomatica")->setChecked(true);
    auto* lista = acha<QTableWidget>(tela, "dbgDescricao");
    ASSERT_EQ(lista->rowCount(), 3);
    // Typed without the accent, the text must still land on JOÃO, and the list keeps its three
    // rows instead of being filtered.
    digita(tela, "mePesquisa", QStringLiteral("JOAO"));
    EXPECT_EQ(lista->rowCount(), 3) << "the text only moves within the list";
    EXPECT_EQ(lista->item(lista->currentRow(), 0)->text(), S("JOÃO"));
}

TEST_F(MovimentosTelas, TransferenciaSemListaExplicaABuscaAutomatica)
{
    TfrmClienteTransferenciaEmpregado tela(*dm);
    acha<QCheckBox>(tela, "cgBuscaAutomatica")->setChecked(false);
    clica(tela, "bbTodos");
    // Fatal, as last() must not be called on an empty list.
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    EXPECT_TRUE(dialogos->mostrados.last().texto.contains(S("Considerar busca automática...")));
}

// Three attempts on one screen: the wrong client selected, the right client with a no, and the
// right client with a yes. Only the last may delete.
TEST_F(MovimentosTelas, LimpezaRecusadaComOutroClienteSelecionado)
{
    const int zerado = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "ZERADO" } });
    TfrmEliminacaoClientesZerados tela(*dm);
    // Company A is still selected from SetUp(), which is what the message objects to.
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(
        S("O Cliente Atual não é do tipo PARTICULAR.\nSelecione-o através da tecla F2 na tela principal do sistema.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", zerado } }), 1);

    seleciona(avulso, QStringLiteral("PARTICULAR"));
    dialogos->respostas.enqueue(Botao::Nao);
    clica(tela, "bbConfirma");
    // The plan is already filled although the answer was no, so the user can see what would go
    // before deciding.
    EXPECT_GT(tela.plano()->rowCount(), 0) << "the list shows before the question";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", zerado } }), 1);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(S("Eliminação processada com sucesso.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", zerado } }), 0);
}

TEST_F(MovimentosTelas, ConversaoSemMarcadosDizSucessoEMarcadosConvertem)
{
    const int x = zktest::makeClient(c(), { { "RAZAO_SOCIAL", "COORDENADO" }, { "COORDENACAO_TIPO", 1 } });
    // Inactive, so it must not appear: the list below is expected to hold a single row.
    zktest::makeClient(c(), { { "RAZAO_SOCIAL", "COORDENADO INATIVO" }, { "COORDENACAO_TIPO", 1 }, { "ATIVO", "N" } });
    {
        TfrmConversaoLoteClientesCoordenados tela(*dm);
        ASSERT_EQ(tela.dbgItens()->rowCount(), 1);
        // With nothing ticked the screen still reports success, and the client keeps type 1.
        clica(tela, "bbGrava");
        EXPECT_TRUE(dialogos->mostrou(S("Conversão com sucesso")));
        EXPECT_EQ(
            conta(QStringLiteral("SELECT COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", x } }), 1);
    }
    TfrmConversaoLoteClientesCoordenados tela(*dm);
    // Ticks the only row, COORDENADO. After the yes, its COORDENACAO_TIPO goes from 1 to 3.
    tela.marca(0, true);
    dialogos->respostas.enqueue(Botao::Sim);
    clica(tela, "bbGrava");
    EXPECT_EQ(conta(QStringLiteral("SELECT COORDENACAO_TIPO FROM CLIENTE WHERE ID_CLIENTE = :C"), { { "C", x } }), 3);
}

} // namespace
