// The billing screens offscreen: the type chooser, the client selection,
// the billing screen's options value and its refusal of a second run, and
// the price override.
#include "billing/SelecaoClientes.h"
#include "billing/screens/ExamesAlteraValor.h"
#include "billing/screens/RelFaturamento.h"
#include "billing/screens/RelFaturamentoTipo.h"
#include "billing/screens/SelCliFat.h"
#include "core/Aguarde.h"
#include "core/ListaClientes.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace Faturamento;

namespace {

class FaturamentoTelas : public zktest::TelaTest {
protected:
    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(dm->dbTolvane(), s, p); }
    int cliente(const QString& nome) { return zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", nome } }); }
    static QComboBox* combo(QWidget& t, const char* n) { return acha<QComboBox>(t, n); }
    static void escolhe(QComboBox* cb, const QString& texto)
    {
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        cb->setCurrentIndex(i);
    }
};

TEST_F(FaturamentoTelas, TypeChooserGivesItsTag)
{
    struct Caso {
        const char* radio;
        const char* botao;
        int tag;
    };
    for (const Caso& c :
        { Caso { nullptr, "bbOk", 10 }, Caso { "rbConvenios", "bbOk", 20 }, Caso { "rbConvenios", "bbCancela", 0 } }) {
        TfrmRelFaturamentoTipo t;
        if (c.radio)
            acha<QRadioButton>(t, c.radio)->setChecked(true);
        clica(t, c.botao);
        EXPECT_EQ(t.tag(), c.tag) << c.botao;
    }
    TfrmRelFaturamentoTipo fechado;
    fechado.reject();
    EXPECT_EQ(fechado.tag(), 0);
}

// The selection keeps its ticks across openings and offers a client added
// in between unticked; closing shows the review of the ticked clients.
TEST_F(FaturamentoTelas, SelectionKeepsItsTicksAcrossOpenings)
{
    const int alfa = cliente(QStringLiteral("ALFA"));
    cliente(QStringLiteral("BETA"));
    Geral2::AlimentaJSONClientes(*dm, false);
    SelecaoClientes selecao;
    int revistos = -1;
    {
        TfrmSelCliFat t(*dm, selecao);
        auto* g = acha<QTableWidget>(t, "dbgSelCli");
        ASSERT_EQ(g->rowCount(), 2);
        g->item(0, 0)->setCheckState(Qt::Checked); // ALFA
        quandoAbrir<TfrmSelCliFatMens>([&](TfrmSelCliFatMens& m) {
            revistos = acha<QTableWidget>(m, "dbgSel")->rowCount();
            m.accept();
        });
        clica(t, "LMDButton1");
    }
    EXPECT_EQ(revistos, 1);
    EXPECT_EQ(selecao.ids(), QList<int> { alfa });

    cliente(QStringLiteral("AAA NOVO"));
    Geral2::AlimentaJSONClientes(*dm, false);
    TfrmSelCliFat t(*dm, selecao);
    auto* g = acha<QTableWidget>(t, "dbgSelCli");
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("AAA NOVO"));
    EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g->item(1, 0)->checkState(), Qt::Checked);
    clica(t, "bbTodos");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g->item(r, 0)->checkState(), Qt::Checked);
    clica(t, "bbLimpar");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g->item(r, 0)->checkState(), Qt::Unchecked);
    t.reject(); // however it closes, the ticks stay as they are
    EXPECT_TRUE(selecao.ids().isEmpty());
}

// The options value "Faturar" hands over: ids for the boxes, the period,
// the ticks.
TEST_F(FaturamentoTelas, FaturarHandsTheRunItsOptionsAsIds)
{
    sql(QStringLiteral(
        "INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL) VALUES (1, 7, 'REP A')"));
    sql(QStringLiteral(
        "INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL) VALUES (1, 8, 'REP A')"));
    sql(QStringLiteral("INSERT INTO RESPONSAVEIS (ID_RESPONSAVEL, NOME) VALUES (6, 'CLINICA')"));
    const int cli = cliente(QStringLiteral("ALFA"));
    TfrmRelFaturamento t(*dm);
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));
    auto* rep = combo(t, "cbRepresentante");
    rep->setCurrentIndex(2); // the second "REP A": names repeat, ids do not
    escolhe(combo(t, "cbClinicaResponsavel"), QStringLiteral("CLINICA"));
    escolhe(combo(t, "cbExame"), QStringLiteral("PERIÓDICO"));
    acha<QCheckBox>(t, "cgMostrarCPF")->setChecked(true);
    acha<QCheckBox>(t, "cgExcluirExamesExternos")->setChecked(true);
    escolhe(combo(t, "dblcbClientes"), QStringLiteral("ALFA"));

    acha<QCheckBox>(t, "cgOcultarPaginas")->setChecked(true);
    EXPECT_TRUE(acha<QWidget>(t, "cgTipoValorMostrar")->isHidden());
    acha<QCheckBox>(t, "cgRelatorioResponsavel")->setChecked(true);
    EXPECT_FALSE(acha<QWidget>(t, "cgTipoValorMostrar")->isHidden());
    acha<QRadioButton>(t, "cgTipoValorMostrar0")->setChecked(true);
    digita(t, "edtValorDescFatura", QStringLiteral("12,50"));

    const OpcoesFaturamento o = t.opcoes();
    EXPECT_TRUE(o.ocultarPaginas);
    EXPECT_TRUE(o.imprimirResponsaveis);
    EXPECT_EQ(o.tipoValorMostrar, OpcoesFaturamento::TipoValor::Custo);
    EXPECT_EQ(o.valorDesconto, Moeda::fromCentavos(1250));
    EXPECT_EQ(o.dataInicial, QDate(2024, 3, 1));
    EXPECT_EQ(o.dataFinal, QDate(2024, 3, 31));
    EXPECT_EQ(o.idRepresentante, 8);
    EXPECT_EQ(o.idResponsavel, 6);
    EXPECT_EQ(o.exame, CaixaExame::Tipo);
    EXPECT_EQ(o.tipoExame, QStringLiteral("1"));
    EXPECT_FALSE(o.mostrarComplementares);
    EXPECT_TRUE(o.mostrarCpf);
    EXPECT_TRUE(o.excluirExternos);
    EXPECT_EQ(o.idCliente, cli);
    EXPECT_EQ(o.escopo, Escopo::Cliente);
    EXPECT_TRUE(o.faturarServicos && o.incluirParte && o.faturarEntradas);
    EXPECT_EQ(o.agrupamento, Agrupamento::Empregado);

    // One client: the general sheet is offered, the summary is not.
    EXPECT_FALSE(acha<QCheckBox>(t, "cgPlanilhaFaturamento")->isHidden());
    EXPECT_TRUE(acha<QCheckBox>(t, "cgResumoFaturamento")->isHidden());
    escolhe(combo(t, "dblcbClientes"), QStringLiteral("Todos"));
    EXPECT_TRUE(acha<QCheckBox>(t, "cgPlanilhaFaturamento")->isHidden());
    EXPECT_FALSE(acha<QCheckBox>(t, "cgResumoFaturamento")->isHidden());
}

// Opening the screen copies the selected client's e-mail into its blank
// finance e-mail; when another desk holds the client's row the failure is
// reported and the screen still opens.
TEST_F(FaturamentoTelas, FinanceEmailCopiedAndItsFailureReported)
{
    const int cli = zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "ALFA" }, { "E_MAIL", "fin@alfa.com" } });
    dm->IdClienteSel = cli;
    const auto financeiro = [&] {
        return zk::data::Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT EMAIL_FINANCEIRO FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli } })
            .toString();
    };
    {
        TfrmRelFaturamento t(*dm);
        EXPECT_EQ(financeiro(), QStringLiteral("fin@alfa.com"));
        EXPECT_TRUE(dialogos->textos().isEmpty());
    }
    sql(QStringLiteral("UPDATE CLIENTE SET EMAIL_FINANCEIRO = NULL WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    const int espera = zk::data::firebird::lockTimeout();
    zk::data::firebird::setLockTimeout(0);
    struct Volta {
        int s;
        ~Volta() { zk::data::firebird::setLockTimeout(s); }
    } volta { espera };
    zk::data::Connection outra(QStringLiteral("outraMesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    zk::data::Transaction tr(outra);
    zk::data::Sql::exec(outra, QStringLiteral("UPDATE CLIENTE SET CONTATO = 'X' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    TfrmRelFaturamento t(*dm);
    tr.rollback();
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().front().startsWith(
        QStringLiteral("Não foi possível copiar o e-mail do cliente para o e-mail do financeiro.")));
    EXPECT_TRUE(financeiro().isEmpty());
}

// A run by holding offers the holding's active clients and selects the
// first; the financial responsible's line follows its option.
TEST_F(FaturamentoTelas, HoldingClientsAndTheFinancialResponsible)
{
    sql(QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (3, 'GRUPO')"));
    sql(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CARGO_MOSTRAR_FATURA) VALUES (9, 'CARLA', 'I', "
                       "'Diretora Financeira')"));
    const int b = zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "BETA" }, { "ID_HOLDING", 3 } });
    zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "ALFA" } });
    zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "GAMA" }, { "ID_HOLDING", 3 }, { "ATIVO", "N" } });
    TfrmRelFaturamento t(*dm);
    acha<QRadioButton>(t, "rgImprimir1")->setChecked(true);
    auto* clientes = combo(t, "dblcbClientes");
    ASSERT_EQ(clientes->count(), 1);
    EXPECT_EQ(clientes->currentText(), QStringLiteral("BETA"));
    EXPECT_EQ(dm->IdClienteSel, b);
    EXPECT_EQ(t.opcoes().escopo, Escopo::Holding);
    EXPECT_EQ(t.opcoes().idHolding, 3);

    auto* cargo = acha<QLabel>(t, "LabelNomeCargoFinanceiro");
    EXPECT_TRUE(cargo->isHidden());
    acha<QCheckBox>(t, "cgMostrarProfFinanceiro")->setChecked(true);
    EXPECT_FALSE(cargo->isHidden());
    EXPECT_EQ(cargo->text(), QStringLiteral("Diretora Financeira"));
}

// The listings read the screen's options: a selection listing before any
// run takes the program's selection itself; nothing found is said so.
TEST_F(FaturamentoTelas, ListingsFollowTheScreensOptions)
{
    const int a = cliente(QStringLiteral("ALFA"));
    const int emp = zktest::makeEmployee(dm->dbTolvane(), a);
    zktest::makeRecord(
        dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDateTime(QDate(2024, 3, 5), QTime(9, 0)) } });
    TfrmRelFaturamento t(*dm);
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));
    clica(t, "bbListaempresas");
    ASSERT_EQ(t.ultimaListaEmpresas().linhas.size(), 1u);
    EXPECT_EQ(t.ultimaListaEmpresas().linhas[0].IdCliente, a);

    SelecaoClientes::doPrograma().limpa();
    acha<QRadioButton>(t, "rgImprimir2")->setChecked(true);
    clica(t, "bbListaempresas");
    EXPECT_TRUE(t.ultimaListaEmpresas().linhas.empty());
    EXPECT_TRUE(dialogos->mostrou(kSemRegistros));
    SelecaoClientes::doPrograma().oferece({ { false, a, QStringLiteral("ALFA") } });
    SelecaoClientes::doPrograma().marca(a, true);
    clica(t, "bbListaempresas");
    EXPECT_EQ(t.ultimaListaEmpresas().linhas.size(), 1u);
    SelecaoClientes::doPrograma().limpa();
}

// A second "Faturar", and closing the screen, while a run lets window
// messages through are refused; the run completes once.
TEST_F(FaturamentoTelas, SecondFaturarDuringARunIsRefused)
{
    const int cli = cliente(QStringLiteral("ALFA"));
    const int emp = zktest::makeEmployee(dm->dbTolvane(), cli);
    zktest::makeRecord(
        dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDateTime(QDate(2024, 3, 5), QTime(9, 0)) } });
    TfrmRelFaturamento t(*dm);
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));

    struct Intromissao : Geral::ApresentadorEspera {
        TfrmRelFaturamento* tela = nullptr;
        int vezes = 0;
        void mostra(const QString&, bool) override { }
        void esconde() override { }
        void progresso(int) override { }
        void processaEventos() override
        {
            if (!tela || !tela->faturando() || vezes > 0)
                return;
            ++vezes;
            tela->findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
            tela->reject();
        }
    };
    auto intromissao = std::make_unique<Intromissao>();
    intromissao->tela = &t;
    Intromissao* i = intromissao.get();
    Geral::instalaApresentadorEspera(std::move(intromissao));
    struct Tira {
        ~Tira() { Geral::instalaApresentadorEspera(nullptr); }
    } tira;
    t.show();
    clica(t, "bbConfirma");
    EXPECT_EQ(i->vezes, 1);
    EXPECT_EQ(dialogos->textos().count(TfrmRelFaturamento::kFaturando), 2);
    EXPECT_TRUE(t.isVisible());
    ASSERT_TRUE(t.ultimoResultado().has_value());
    EXPECT_EQ(t.ultimoResultado()->tabelas.mdTemp.size(), 1u);
    EXPECT_FALSE(t.faturando());
}

// The price override stores atomically and refuses a negative value.
TEST_F(FaturamentoTelas, PriceOverrideRefusesANegativeValue)
{
    sql(QStringLiteral(
        "UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, OBS, DESCRICAO) "
        "VALUES (1, 'COMPLEMENT', 'AUD', 40, '.', 'AUDIOMETRIA') MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"));
    const int cli = cliente(QStringLiteral("AVULSO"));
    dm->Cliente_Avulso_Particular = QStringLiteral("AVULSO");
    const int emp = zktest::makeEmployee(dm->dbTolvane(), cli);
    const int f = zktest::makeRecord(dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" }, { "VALOR_EXAME_CLINICO", 70 } });
    sql(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, 'AUD', "
                       "CURRENT_TIMESTAMP)"),
        { { QStringLiteral("F"), f } });
    const auto conta = [&] {
        return zk::data::Sql::value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM AVULSO_VALORES")).toInt();
    };
    TfrmExamesAlteraValor t(*dm);
    // As the record editor hands the record over, by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(&t, "defineFicha", Q_ARG(int, cli), Q_ARG(int, emp), Q_ARG(int, f)));
    auto* g = acha<QTableWidget>(t, "dbgItens");
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("40,00"));
    EXPECT_EQ(acha<QLineEdit>(t, "edtVlrExameClinico")->text(), QStringLiteral("70,00"));
    g->item(0, 2)->setText(QStringLiteral("-5,00"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(kValorNegativo));
    EXPECT_EQ(conta(), 0);
    g->item(0, 2)->setText(QStringLiteral("35,50"));
    EXPECT_EQ(acha<QLabel>(t, "lTotal")->text(), QStringLiteral("105,50"));
    clica(t, "bbGrava");
    EXPECT_EQ(conta(), 1);
    EXPECT_EQ(t.result(), QDialog::Accepted);
}

} // namespace
