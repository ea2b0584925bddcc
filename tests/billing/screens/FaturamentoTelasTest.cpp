// The billing screens offscreen: the type chooser, the client selection,
// the billing screen's options value and its refusal of a second run, and
// the price override.
#include "billing/RelatoriosFaturamento.h"
#include "billing/SelecaoClientes.h"
#include "billing/screens/ExamesAlteraValor.h"
#include "billing/screens/RelFaturamento.h"
#include "billing/screens/RelFaturamentoTipo.h"
#include "billing/screens/SelCliFat.h"
#include "core/Aguarde.h"
#include "core/ListaClientes.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFaturamento.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace Faturamento;

namespace {

// Drives the billing screens as an operator would, finding their widgets by object name. A test
// seeds the database, types and clicks, then judges by the options value, the dialogs shown or the
// rows stored. A screen that opens from a click is answered by a callback which quandoAbrir
// registers before that click. Some state outlives a screen, such as the program's client
// selection, the wait presenter, the registered screens and the lock timeout, so the tests that
// change it put it back.
class FaturamentoTelas : public zktest::TelaTest {
protected:
    void sql(const QString& s, const zk::data::Params& p = {}) { zk::data::Sql::exec(dm->dbTolvane(), s, p); }
    int cliente(const QString& nome) { return zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", nome } }); }
    static QComboBox* combo(QWidget& t, const char* n) { return acha<QComboBox>(t, n); }
    // A walk-in record with a clinical value of 70,00 and an audiometry of
    // 40,00: what the price override edits.
    struct Ficha {
        // The three ids in the order in which defineFicha takes them.
        int cliente, empregado, ficha;
    };
    // Builds the record from the exam's price up to the exam booked on it, and returns the ids the
    // caller needs to open the override screen.
    Ficha fichaComAudiometria()
    {
        // MATCHING turns this into an update when the exam is already registered, so the price is
        // 40 either way and no second row appears.
        sql(QStringLiteral(
            "UPDATE OR INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, OBS, DESCRICAO) "
            "VALUES (1, 'COMPLEMENT', 'AUD', 40, '.', 'AUDIOMETRIA') MATCHING (ID_EMPRESA, CODIGO_SERVICO, CODIGO)"));
        const int cli = cliente(QStringLiteral("AVULSO"));
        // The same text as the client's name above; the two have to agree for this client to be
        // the walk-in one.
        dm->Cliente_Avulso_Particular = QStringLiteral("AVULSO");
        const int emp = zktest::makeEmployee(dm->dbTolvane(), cli);
        const int f
            = zktest::makeRecord(dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" }, { "VALOR_EXAME_CLINICO", 70 } });
        sql(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:F, 'AUD', "
                           "CURRENT_TIMESTAMP)"),
            { { QStringLiteral("F"), f } });
        return { cli, emp, f };
    }
    // Picks an entry by its exact text. The ASSERT leaves only this helper, so after a missing
    // entry the calling test goes on with the box unchanged.
    static void escolhe(QComboBox* cb, const QString& texto)
    {
        const int i = cb->findText(texto);
        // findText gives -1 when nothing matches, and setting that index would quietly clear the
        // box.
        ASSERT_GE(i, 0) << texto.toStdString();
        cb->setCurrentIndex(i);
    }
};

TEST_F(FaturamentoTelas, TypeChooserGivesItsTag)
{
    // A null radio leaves the chooser as it opens, which shows its default: "bbOk" alone gives 10.
    struct Caso {
        const char* radio;
        const char* botao;
        int tag;
    };
    for (const Caso& c :
        { Caso { nullptr, "bbOk", 10 }, Caso { "rbConvenios", "bbOk", 20 }, Caso { "rbConvenios", "bbCancela", 0 } }) {
        // A new chooser for each case, so no choice carries over. The last case picks a radio and
        // still expects 0, because cancelling outweighs the choice.
        TfrmRelFaturamentoTipo t;
        if (c.radio)
            acha<QRadioButton>(t, c.radio)->setChecked(true);
        clica(t, c.botao);
        EXPECT_EQ(t.tag(), c.tag) << c.botao;
    }
    // Closing without any button must give the same 0 as the cancel button.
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
    // The clients were inserted straight into the table, so the list held by dm has to be filled
    // again. The same is done after the third client.
    Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), false);
    // Declared outside the block below, so that it outlives the first screen and can carry its
    // ticks to the second.
    SelecaoClientes selecao;
    // -1 tells a review that never opened from one that opened with no rows.
    int revistos = -1;
    {
        TfrmSelCliFat t(*dm, selecao);
        auto* g = acha<QTableWidget>(t, "dbgSelCli");
        ASSERT_EQ(g->rowCount(), 2);
        g->item(0, 0)->setCheckState(Qt::Checked); // ALFA
        // Registered before the click, because the review opens while the click is still being
        // handled and has to be answered from inside it.
        quandoAbrir<TfrmSelCliFatMens>([&](TfrmSelCliFatMens& m) {
            revistos = acha<QTableWidget>(m, "dbgSel")->rowCount();
            m.accept();
        });
        clica(t, "LMDButton1");
    }
    // One of the two clients was ticked, so the review lists one row.
    EXPECT_EQ(revistos, 1);
    EXPECT_EQ(selecao.ids(), QList<int> { alfa });

    cliente(QStringLiteral("AAA NOVO"));
    Geral2::AlimentaJSONClientes(dm->dbTolvane(), dm->mdClientes(), false);
    TfrmSelCliFat t(*dm, selecao);
    auto* g = acha<QTableWidget>(t, "dbgSelCli");
    ASSERT_EQ(g->rowCount(), 3);
    // The new name sorts before "ALFA" and pushes it from row 0 to row 1. The tick has to move
    // with the client, so it cannot be kept by row number.
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("AAA NOVO"));
    EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g->item(1, 0)->checkState(), Qt::Checked);
    clica(t, "bbTodos");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g->item(r, 0)->checkState(), Qt::Checked);
    clica(t, "bbLimpar");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g->item(r, 0)->checkState(), Qt::Unchecked);
    // The boxes were cleared just before, so even a rejected screen leaves the selection empty:
    // ticks are not undone on closing.
    t.reject(); // however it closes, the ticks stay as they are
    EXPECT_TRUE(selecao.ids().isEmpty());
}

// The options value "Faturar" hands over: ids for the boxes, the period,
// the ticks.
TEST_F(FaturamentoTelas, FaturarHandsTheRunItsOptionsAsIds)
{
    // Two representatives with one name and different ids, so a look-up by name could not tell 7
    // from 8.
    sql(QStringLiteral(
        "INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL) VALUES (1, 7, 'REP A')"));
    sql(QStringLiteral(
        "INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL) VALUES (1, 8, 'REP A')"));
    sql(QStringLiteral("INSERT INTO RESPONSAVEIS (ID_RESPONSAVEL, NOME) VALUES (6, 'CLINICA')"));
    const int cli = cliente(QStringLiteral("ALFA"));
    TfrmRelFaturamento t(*dm);
    // Typed as digits alone; the options below must still give 1 March 2024.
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
    // Hiding the pages does not bring up the value choice; the tick for the responsible's report
    // does. isHidden is asked because this screen is never shown, and isVisible would be false in
    // both cases.
    EXPECT_TRUE(acha<QWidget>(t, "cgTipoValorMostrar")->isHidden());
    acha<QCheckBox>(t, "cgRelatorioResponsavel")->setChecked(true);
    EXPECT_FALSE(acha<QWidget>(t, "cgTipoValorMostrar")->isHidden());
    acha<QRadioButton>(t, "cgTipoValorMostrar0")->setChecked(true);
    digita(t, "edtValorDescFatura", QStringLiteral("12,50"));

    // Taken once, after the last choice, so all the checks below look at the same value.
    const OpcoesFaturamento o = t.opcoes();
    EXPECT_TRUE(o.ocultarPaginas);
    EXPECT_TRUE(o.imprimirResponsaveis);
    EXPECT_EQ(o.tipoValorMostrar, OpcoesFaturamento::TipoValor::Custo);
    // "12,50" with a decimal comma is 1250 centavos.
    EXPECT_EQ(o.valorDesconto, Moeda::fromCentavos(1250));
    EXPECT_EQ(o.dataInicial, QDate(2024, 3, 1));
    EXPECT_EQ(o.dataFinal, QDate(2024, 3, 31));
    EXPECT_EQ(o.idRepresentante, 8);
    EXPECT_EQ(o.idResponsavel, 6);
    EXPECT_EQ(o.exame, CaixaExame::Tipo);
    // The box shows a name, while the run gets the code: "PERIÓDICO" becomes "1".
    EXPECT_EQ(o.tipoExame, QStringLiteral("1"));
    EXPECT_FALSE(o.mostrarComplementares);
    EXPECT_TRUE(o.mostrarCpf);
    EXPECT_TRUE(o.excluirExternos);
    EXPECT_EQ(o.idCliente, cli);
    // No scope was chosen by hand; picking a client in the box is enough to narrow the run to it.
    EXPECT_EQ(o.escopo, Escopo::Cliente);
    // The test touches none of these three, so this pins them as on when the screen opens.
    EXPECT_TRUE(o.faturarServicos && o.incluirParte && o.faturarEntradas);
    EXPECT_EQ(o.agrupamento, Agrupamento::Empregado);

    // One client: the general sheet is offered, the summary is not.
    EXPECT_FALSE(acha<QCheckBox>(t, "cgPlanilhaFaturamento")->isHidden());
    EXPECT_TRUE(acha<QCheckBox>(t, "cgResumoFaturamento")->isHidden());
    // Back to all the clients: the two offers swap at once, without a run in between.
    escolhe(combo(t, "dblcbClientes"), QStringLiteral("Todos"));
    EXPECT_TRUE(acha<QCheckBox>(t, "cgPlanilhaFaturamento")->isHidden());
    EXPECT_FALSE(acha<QCheckBox>(t, "cgResumoFaturamento")->isHidden());
}

// The bank box starts on the default bank, and on no bank at all when the
// parameters name none (empty or 0): the invoice then prints no bank.
TEST_F(FaturamentoTelas, SemBancoPadraoAFaturaNaoMostraBanco)
{
    // This name sorts before the other bank's, so a box that simply started on its first entry
    // would show up in the checks below.
    sql(QStringLiteral("INSERT INTO BANCOS (ID_EMPRESA, ID_BANCO, DESCRICAO_BANCO, AGENCIA) VALUES "
                       "(1, NEXT VALUE FOR CODIGO_BANCO, 'AAA BANCO PRIMEIRO', '0001')"));
    sql(QStringLiteral("INSERT INTO BANCOS (ID_EMPRESA, ID_BANCO, DESCRICAO_BANCO, AGENCIA) VALUES "
                       "(1, NEXT VALUE FOR CODIGO_BANCO, 'BANCO ESCOLHIDO', '0002')"));
    // The id comes from a sequence, so it is read back instead of being assumed.
    const int escolhido = zk::data::Sql::value(
        dm->dbTolvane(), QStringLiteral("SELECT ID_BANCO FROM BANCOS WHERE DESCRICAO_BANCO = 'BANCO ESCOLHIDO'"))
                              .toInt();
    // Stores the default bank, opens a new screen on it and returns "id|name|branch" as the
    // invoice would get them. The screen must be new each time, because the box takes its start
    // from the parameter.
    const auto banco = [&](const QVariant& padrao) {
        sql(QStringLiteral("UPDATE PARAMETROS_GERAIS SET ID_BANCO_PADRAO = :B"), { { QStringLiteral("B"), padrao } });
        TfrmRelFaturamento t(*dm);
        RelatoriosFaturamento::OpcoesRelatorio r;
        r.banco = combo(t, "cbBanco")->currentText();
        const auto d = RelatoriosFaturamento::reune(dm->dbTolvane(), {}, t.opcoes(), r, {});
        // The name and the branch go into a single arg call, so a percent sign inside the name
        // would not be taken for a marker.
        return QStringLiteral("%1|%2|%3").arg(t.opcoes().idBanco).arg(d.bancoNome, d.bancoAgencia);
    };
    // A null integer, stored as NULL. It must read like the 0 of the next line: id 0 and two empty
    // texts.
    EXPECT_EQ(banco(QVariant(QMetaType(QMetaType::Int))), "0||");
    EXPECT_EQ(banco(0), "0||");
    EXPECT_EQ(banco(escolhido), QStringLiteral("%1|Banco: BANCO ESCOLHIDO|Agência: 0002").arg(escolhido));
}

// Opening the screen copies the selected client's e-mail into its blank
// finance e-mail; when another desk holds the client's row the failure is
// reported and the screen still opens.
TEST_F(FaturamentoTelas, FinanceEmailCopiedAndItsFailureReported)
{
    const int cli = zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "ALFA" }, { "E_MAIL", "fin@alfa.com" } });
    // Selected before the screen is built, since it is the selected client whose e-mail gets
    // copied on opening.
    dm->cliente().seleciona(cli);
    // Reads the column from the database at each call, so it shows what was stored and not what a
    // screen holds.
    const auto financeiro = [&] {
        return zk::data::Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT EMAIL_FINANCEIRO FROM CLIENTE WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cli } })
            .toString();
    };
    {
        // The copy happens in the constructor; nothing is shown or clicked before the check.
        TfrmRelFaturamento t(*dm);
        EXPECT_EQ(financeiro(), QStringLiteral("fin@alfa.com"));
        EXPECT_TRUE(dialogos->textos().isEmpty());
    }
    // Blank again, or the second opening would have nothing to copy and could not fail.
    sql(QStringLiteral("UPDATE CLIENTE SET EMAIL_FINANCEIRO = NULL WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    const int espera = zk::data::firebird::lockTimeout();
    // The row is held by this same thread, which lets go only after the constructor below returns.
    // Waiting for the lock could therefore never succeed.
    zk::data::firebird::setLockTimeout(0);
    // Puts the old timeout back in its destructor, so it is restored even when the ASSERT below
    // leaves the test early.
    struct Volta {
        int s;
        ~Volta() { zk::data::firebird::setLockTimeout(s); }
    } volta { espera };
    // A second connection to the same database plays the other desk. Its update stays uncommitted
    // and so keeps the client's row locked.
    zk::data::Connection outra(QStringLiteral("outraMesa"));
    zk::data::ConnectionParams p;
    p.database = dbPath();
    outra.open(p);
    zk::data::Transaction tr(outra);
    zk::data::Sql::exec(outra, QStringLiteral("UPDATE CLIENTE SET CONTATO = 'X' WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), cli } });
    TfrmRelFaturamento t(*dm);
    // The constructor has already met the lock by now; the row is released before the column is
    // read again.
    tr.rollback();
    // Exactly one message, and an ASSERT because front() needs an entry.
    ASSERT_EQ(dialogos->textos().size(), 1);
    EXPECT_TRUE(dialogos->textos().front().startsWith(
        QStringLiteral("Não foi possível copiar o e-mail do cliente para o e-mail do financeiro.")));
    // The failed copy left the column blank.
    EXPECT_TRUE(financeiro().isEmpty());
}

// A run by holding offers the holding's active clients and selects the
// first; the financial responsible's line follows its option.
TEST_F(FaturamentoTelas, HoldingClientsAndTheFinancialResponsible)
{
    sql(QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (3, 'GRUPO')"));
    sql(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, CARGO_MOSTRAR_FATURA) VALUES (9, 'CARLA', 'I', "
                       "'Diretora Financeira')"));
    // The one client that qualifies. The next one has no holding, and the third is in the holding
    // but inactive.
    const int b = zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "BETA" }, { "ID_HOLDING", 3 } });
    zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "ALFA" } });
    zktest::makeClient(dm->dbTolvane(), { { "RAZAO_SOCIAL", "GAMA" }, { "ID_HOLDING", 3 }, { "ATIVO", "N" } });
    TfrmRelFaturamento t(*dm);
    acha<QRadioButton>(t, "rgImprimir1")->setChecked(true);
    auto* clientes = combo(t, "dblcbClientes");
    // One entry means that this scope adds no line for all the clients.
    ASSERT_EQ(clientes->count(), 1);
    EXPECT_EQ(clientes->currentText(), QStringLiteral("BETA"));
    // Selecting the first entry also moves the program's current client, not just the text of the
    // box.
    EXPECT_EQ(dm->cliente().id(), b);
    EXPECT_EQ(t.opcoes().escopo, Escopo::Holding);
    // The test picks no holding; the only one registered is taken.
    EXPECT_EQ(t.opcoes().idHolding, 3);

    auto* cargo = acha<QLabel>(t, "LabelNomeCargoFinanceiro");
    EXPECT_TRUE(cargo->isHidden());
    acha<QCheckBox>(t, "cgMostrarProfFinanceiro")->setChecked(true);
    EXPECT_FALSE(cargo->isHidden());
    // The line shows the title stored for the invoice, not the person's name.
    EXPECT_EQ(cargo->text(), QStringLiteral("Diretora Financeira"));
}

// The listings read the screen's options: a selection listing before any
// run takes the program's selection itself; nothing found is said so.
TEST_F(FaturamentoTelas, ListingsFollowTheScreensOptions)
{
    const int a = cliente(QStringLiteral("ALFA"));
    const int emp = zktest::makeEmployee(dm->dbTolvane(), a);
    // Dated inside the period typed below, so the client has something to be listed for.
    zktest::makeRecord(
        dm->dbTolvane(), emp, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", QDateTime(QDate(2024, 3, 5), QTime(9, 0)) } });
    TfrmRelFaturamento t(*dm);
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));
    clica(t, "bbListaempresas");
    ASSERT_EQ(t.ultimaListaEmpresas().linhas.size(), 1u);
    EXPECT_EQ(t.ultimaListaEmpresas().linhas[0].IdCliente, a);

    // This selection is shared by the whole program, so ticks left by earlier code are cleared
    // before the empty case.
    SelecaoClientes::doPrograma().limpa();
    acha<QRadioButton>(t, "rgImprimir2")->setChecked(true);
    clica(t, "bbListaempresas");
    EXPECT_TRUE(t.ultimaListaEmpresas().linhas.empty());
    EXPECT_TRUE(dialogos->mostrou(kSemRegistros));
    // Offered first and ticked second: offering brings in an unticked client, and the tick then
    // finds its row by id.
    SelecaoClientes::doPrograma().oferece({ { false, a, QStringLiteral("ALFA") } });
    SelecaoClientes::doPrograma().marca(a, true);
    // The same click as before, now with one client: the listing reads the selection at that
    // moment and keeps no earlier copy.
    clica(t, "bbListaempresas");
    EXPECT_EQ(t.ultimaListaEmpresas().linhas.size(), 1u);
    // Emptied again so that no later test inherits the tick.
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

    // A wait presenter that uses the moment when the run lets events through to act as an
    // impatient operator: it presses "Faturar" again and then tries to close the screen.
    struct Intromissao : Geral::ApresentadorEspera {
        TfrmRelFaturamento* tela = nullptr;
        int vezes = 0;
        void mostra(const QString&, bool) override { }
        void esconde() override { }
        void progresso(int) override { }
        void processaEventos() override
        {
            // Acts only while a run is on, and only once. Without the count, each later call
            // during the run would add two more refusals.
            if (!tela || !tela->faturando() || vezes > 0)
                return;
            // Counted before the click, so a call that comes back in from the click itself returns
            // at once.
            ++vezes;
            tela->findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
            tela->reject();
        }
    };
    auto intromissao = std::make_unique<Intromissao>();
    intromissao->tela = &t;
    // Ownership passes to Geral on the next line; this plain pointer is kept to read the count and
    // is valid while the presenter stays installed.
    Intromissao* i = intromissao.get();
    Geral::instalaApresentadorEspera(std::move(intromissao));
    // Removes the presenter on any way out. It is declared after the screen and so destroyed
    // before it, which means the presenter never points to a screen that is gone.
    struct Tira {
        ~Tira() { Geral::instalaApresentadorEspera(nullptr); }
    } tira;
    t.show();
    clica(t, "bbConfirma");
    EXPECT_EQ(i->vezes, 1);
    // One refusal for the second press and one for the attempt to close.
    EXPECT_EQ(dialogos->textos().count(TfrmRelFaturamento::kFaturando), 2);
    EXPECT_TRUE(t.isVisible());
    // An ASSERT, because the next line reads the result.
    ASSERT_TRUE(t.ultimoResultado().has_value());
    // One record in the period gives one row.
    EXPECT_EQ(t.ultimoResultado()->tabelas.mdTemp.size(), 1u);
    EXPECT_FALSE(t.faturando());
}

// The amounts a run takes, typed into their boxes: what is no amount, a
// negative amount and one beyond NUMERIC(15,2) are refused naming the box,
// with the focus kept in it, when it is left and again at "Faturar" (which
// then runs nothing); the others are taken to the centavo.
TEST_F(FaturamentoTelas, AmountBoxesRefuseWhatIsNoAmountNegativeOrTooLarge)
{
    const QString maximo = QStringLiteral("o valor máximo é 9.999.999.999.999,99.");
    // What is typed and what must come of it; the optional holds the centavos of an amount that is
    // taken, and recusa is left empty for those.
    struct Caso {
        const char* texto;
        std::optional<std::int64_t> centavos; // taken; empty: refused
        QString recusa; // %1: the box's name
    };
    // The second text has a letter O in place of a zero. The third has twenty digits, too many
    // even for a 64-bit integer. The largest accepted amount has fifteen digits, two of them
    // centavos, which is just what NUMERIC(15,2) holds.
    const Caso casos[] = {
        { "-100,00", {}, Moeda::textoNegativo() },
        { "1O,00", {}, QStringLiteral("%1: valor inválido.") },
        { "12345678901234567890", {}, QStringLiteral("%1: ") + maximo },
        { "999.999.999.999.999,99", {}, QStringLiteral("%1: ") + maximo },
        { "9.999.999.999.999,99", 999'999'999'999'999 },
        { "0,00", 0 },
        { "10,01", 1001 },
    };
    // The pointer to member names the option that each box feeds, so one loop can check both
    // boxes.
    const struct {
        const char* caixa;
        QString nome;
        Moeda OpcoesFaturamento::*valor;
    } caixas[] = {
        { "edtValorDescFatura", QStringLiteral("Desconto Geral na Fatura"), &OpcoesFaturamento::valorDesconto },
        { "edtVlrAtendimento", QStringLiteral("Valor por Atendimento"), &OpcoesFaturamento::valorPorAtendimento },
    };
    TfrmRelFaturamento t(*dm);
    t.show();
    digita(t, "edtDataInicial", QStringLiteral("01032024"));
    digita(t, "edtDataFinal", QStringLiteral("31032024"));
    acha<QCheckBox>(t, "cgFaturamentoPorListaAtendieimento")->setChecked(true);
    auto* abas = acha<QTabWidget>(t, "pcFaturamento");
    for (const auto& cx : caixas) {
        auto* caixa = acha<QLineEdit>(t, cx.caixa);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(cx.caixa) + " " + c.texto);
            // Starts each case on the first tab, so that a box found in front later was brought
            // there by the screen.
            abas->setCurrentIndex(0);
            digita(t, cx.caixa, QString::fromLatin1(c.texto));
            // Cleared after the typing, so only messages from the step under test are counted.
            dialogos->mostrados.clear();
            if (c.centavos) {
                // Typing by code does not leave the box, so the signal for that is sent by hand.
                emit caixa->editingFinished(); // as leaving the box does
                EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
                EXPECT_EQ(t.opcoes().*cx.valor, Moeda::fromCentavos(*c.centavos));
                continue;
            }
            // The text for a negative amount has no marker for the box's name, so arg is called
            // only where there is one.
            const QString recusa = c.recusa.contains(u'%') ? c.recusa.arg(cx.nome) : c.recusa;
            // Enter refuses it once, without pressing "Faturar".
            tecla(t, cx.caixa, Qt::Key_Return);
            // The joined text equals the refusal only when it was shown exactly once; a second
            // message would add a bar and more text.
            EXPECT_EQ(dialogos->textos().join(u'|').toStdString(), recusa.toStdString());
            EXPECT_FALSE(t.ultimoResultado().has_value());
            // "Faturar" from another tab: refused again, the box brought
            // forward with the focus, nothing billed.
            abas->setCurrentIndex(0);
            // Moves the focus away, otherwise the check below would pass without the screen having
            // done anything.
            t.findChild<QLineEdit*>(QStringLiteral("edtDataInicial"))->setFocus();
            dialogos->mostrados.clear();
            clica(t, "bbConfirma");
            EXPECT_EQ(dialogos->textos().join(u'|').toStdString(), recusa.toStdString());
            EXPECT_EQ(t.focusWidget(), caixa);
            EXPECT_TRUE(caixa->isVisible());
            // Still no result: the refusal comes before the run and not after it.
            EXPECT_FALSE(t.ultimoResultado().has_value());
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.texto)); // nothing typed is lost
        }
        // Leaves a valid amount behind. "Faturar" checks the boxes together, so a bad text here
        // would spoil the cases of the next box.
        digita(t, cx.caixa, QStringLiteral("0,00"));
    }
}

// The price override stores atomically and refuses a negative value.
TEST_F(FaturamentoTelas, PriceOverrideRefusesANegativeValue)
{
    const Ficha ficha = fichaComAudiometria();
    const int cli = ficha.cliente, emp = ficha.empregado, f = ficha.ficha;
    // Counts over the whole table: nothing else in this test writes to it, so 0 means that nothing
    // was stored.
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
    // Typed straight into the value column of the only exam.
    g->item(0, 2)->setText(QStringLiteral("-5,00"));
    clica(t, "bbGrava");
    EXPECT_TRUE(dialogos->mostrou(Moeda::textoNegativo()));
    EXPECT_EQ(conta(), 0);
    g->item(0, 2)->setText(QStringLiteral("35,50"));
    // 70,00 clinical plus 35,50 for the exam. The total follows the edit of the cell, before
    // anything is saved.
    EXPECT_EQ(acha<QLabel>(t, "lTotal")->text(), QStringLiteral("105,50"));
    clica(t, "bbGrava");
    // One exam, one row: the refused attempt left nothing behind to be counted twice.
    EXPECT_EQ(conta(), 1);
    EXPECT_EQ(t.result(), QDialog::Accepted);
}

// The price override's amounts, the clinical value's box and an exam's
// cell: refused as the run's boxes refuse them, with nothing stored and the
// focus on the box or the cell; the largest amount is stored to the centavo.
TEST_F(FaturamentoTelas, PriceOverrideRefusesWhatIsNoAmountAndStoresTheLargestExactly)
{
    const Ficha ficha = fichaComAudiometria();
    const int cli = ficha.cliente, emp = ficha.empregado, f = ficha.ficha;
    // Read as text: the stored NUMERIC, not a double near it.
    const auto clinico = [&] {
        return zk::data::Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT CAST(VALOR_EXAME_CLINICO AS VARCHAR(30)) FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
            .toString();
    };
    const auto exame = [&] {
        return zk::data::Sql::value(dm->dbTolvane(),
            QStringLiteral("SELECT CAST(VALOR AS VARCHAR(30)) FROM AVULSO_VALORES WHERE ID_FICHA = :F"),
            { { QStringLiteral("F"), f } })
            .toString();
    };
    const QString maximo = QStringLiteral("o valor máximo é 9.999.999.999.999,99.");
    // The box and the cell word their refusals differently: the box gives its own name, and the
    // cell quotes the text that was typed.
    struct Caso {
        const char* texto;
        const char* guardado; // as stored; empty: refused
        QString recusaCaixa, recusaCelula;
    };
    // The refused texts come first and the accepted ones last, each with the form in which the
    // database gives it back: "10,01" is stored as 10.01.
    const Caso casos[] = {
        { "-100,00", "", Moeda::textoNegativo(), Moeda::textoNegativo() },
        { "1O,00", "", QStringLiteral("Vlr Exame Clínico: valor inválido."), QStringLiteral("Valor inválido: 1O,00") },
        { "12345678901234567890", "", QStringLiteral("Vlr Exame Clínico: ") + maximo,
            QStringLiteral("O valor máximo é 9.999.999.999.999,99.") },
        { "999.999.999.999.999,99", "", QStringLiteral("Vlr Exame Clínico: ") + maximo,
            QStringLiteral("O valor máximo é 9.999.999.999.999,99.") },
        { "9.999.999.999.999,99", "9999999999999.99" },
        { "0,00", "0.00" },
        { "10,01", "10.01" },
    };
    // Seven texts, each tried in the box and in the cell: fourteen saves on the same record, each
    // from a new screen.
    for (const Caso& c : casos)
        for (const bool naCelula : { false, true }) {
            SCOPED_TRACE(std::string(c.texto) + (naCelula ? " na célula" : " na caixa"));
            // Earlier accepted saves stay in the database, so a refusal is measured against the
            // values just before it and not against fixed ones.
            const QString antesClinico = clinico(), antesExame = exame();
            TfrmExamesAlteraValor t(*dm);
            t.show();
            ASSERT_TRUE(QMetaObject::invokeMethod(&t, "defineFicha", Q_ARG(int, cli), Q_ARG(int, emp), Q_ARG(int, f)));
            auto* g = acha<QTableWidget>(t, "dbgItens");
            auto* caixa = acha<QLineEdit>(t, "edtVlrExameClinico");
            if (naCelula)
                g->item(0, 2)->setText(QString::fromLatin1(c.texto));
            else
                digita(t, "edtVlrExameClinico", QString::fromLatin1(c.texto));
            // Drops whatever the typing itself brought up, so only the answer to the save is
            // compared.
            dialogos->mostrados.clear();
            clica(t, "bbGrava");
            if (*c.guardado) {
                EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
                EXPECT_EQ(t.result(), QDialog::Accepted);
                // The reader follows the place that was edited, so the amount is checked where it
                // was stored.
                EXPECT_EQ(naCelula ? exame() : clinico(), QString::fromLatin1(c.guardado));
                continue;
            }
            // Comparing the whole list also proves that there was only one message.
            EXPECT_EQ(dialogos->textos(), QStringList { naCelula ? c.recusaCelula : c.recusaCaixa });
            EXPECT_NE(t.result(), QDialog::Accepted);
            EXPECT_EQ(clinico(), antesClinico);
            EXPECT_EQ(exame(), antesExame);
            // For a cell the focus goes to the grid, and the current cell has to be the one that
            // was refused.
            if (naCelula) {
                EXPECT_EQ(t.focusWidget(), g);
                EXPECT_EQ(g->currentRow(), 0);
                EXPECT_EQ(g->currentColumn(), 2);
            } else {
                EXPECT_EQ(t.focusWidget(), caixa);
            }
        }
}

// Each button of the bar opens the screen it names: the registers and the
// eSocial panel by their names, the client selection by its key.
TEST_F(FaturamentoTelas, TheBarOpensTheScreensItNames)
{
    dm->cliente().seleciona(cliente(QStringLiteral("ALFA")));
    // The contracts button needs this right; it is taken away further down to test the refusal.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifContratos = true; });
    QStringList abertas;
    const auto dubla = [&](const QString& nome) {
        // The name is captured by value because the factory is called long after this lambda has
        // returned.
        Telas::registra(nome, [&abertas, nome](QWidget* pai) -> QWidget* {
            abertas << nome;
            return new QDialog(pai);
        });
    };
    for (const char* n : { "TfrmClienteCad", "TfrmContratoCad", "TfrmEmpregadoCad", "TfrmeSocial" })
        dubla(QString::fromLatin1(n));
    // This screen is registered under a key, and its factory also receives an argument, so it
    // cannot go through the helper above.
    Telas::registra(Chaves::SelecaoClientesFaturamento, [&abertas](QWidget* pai, const Telas::Nada&) -> QWidget* {
        abertas << QStringLiteral("TfrmSelCliFat");
        return new QDialog(pai);
    });
    TfrmRelFaturamento t(*dm);
    const struct {
        const char* botao;
        const char* tela;
    } casos[] = { { "bbClientes", "TfrmClienteCad" }, { "bbContratos", "TfrmContratoCad" },
        { "bbEmpregados", "TfrmEmpregadoCad" }, { "bbESocial", "TfrmeSocial" }, { "bbSeleciona", "TfrmSelCliFat" } };
    for (const auto& c : casos) {
        abertas.clear();
        quandoAbrir<QDialog>([](QDialog& d) { d.reject(); });
        acha<QPushButton>(t, c.botao)->click();
        // Comparing the whole list catches a wrong screen and a second one alike.
        EXPECT_EQ(abertas, QStringList { QString::fromLatin1(c.tela) }) << c.botao;
    }
    EXPECT_TRUE(dialogos->textos().isEmpty()) << dialogos->textos().join(u'|').toStdString();

    // Without the contracts right the contracts stay closed.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifContratos = false; });
    abertas.clear();
    acha<QPushButton>(t, "bbContratos")->click();
    EXPECT_TRUE(abertas.isEmpty());
    // An ASSERT, since the next lines index the first message.
    ASSERT_EQ(dialogos->mostrados.size(), 1);
    EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Acesso Negado"));
    EXPECT_EQ(dialogos->mostrados[0].texto, QStringLiteral("Vocë não tem acesso a esta rotina."));
    // The factories hold a reference to the local list above, so they must be gone before this
    // test ends.
    Telas::limpa();

    // The bar reads left to right in its order.
    t.show();
    // Collects the buttons that do not stand to the right of the one before. With positions 10, 90
    // and 80, the third would be named.
    QStringList ordem;
    // Starts left of the screen's edge, so a first button at 0 still passes.
    int x = -1;
    for (const char* b : { "bbConfirma", "bbClientes", "bbContratos", "bbEmpregados", "bbListaempresas", "bbESocial",
             "bbListaExames" }) {
        // Mapped to the screen, because positions inside different parents cannot be compared.
        const int aqui = acha<QPushButton>(t, b)->mapTo(&t, QPoint()).x();
        if (aqui <= x)
            ordem << QString::fromLatin1(b);
        x = aqui;
    }
    EXPECT_TRUE(ordem.isEmpty()) << "out of order: " << ordem.join(u',').toStdString();
}

// The screen opens maximised without a frame: its own buttons at the top
// right close it and minimise the program.
TEST_F(FaturamentoTelas, TopRightButtonsCloseTheScreenAndMinimiseTheProgram)
{
    TfrmRelFaturamento t(*dm);
    t.show();
    // Lets the pending layout and window events run, so the positions read below are the final
    // ones.
    QApplication::processEvents();
    auto* fecha = acha<QPushButton>(t, "LMDButton1");
    auto* minimiza = acha<QPushButton>(t, "LMDButton2");
    EXPECT_EQ(fecha->text(), QStringLiteral("Fecha"));
    EXPECT_EQ(minimiza->text(), QStringLiteral("Minimiza a Aplicação"));
    // The top of the tabs is the line that both buttons must stay above.
    const int abas = acha<QTabWidget>(t, "pcFaturamento")->mapTo(&t, QPoint()).y();
    for (QPushButton* b : { fecha, minimiza }) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_LT(b->mapTo(&t, QPoint()).y(), abas) << "not above the tabs";
        EXPECT_GT(b->mapTo(&t, QPoint()).x(), t.width() / 2) << "not at the right";
    }
    minimiza->click();
    EXPECT_TRUE(t.isMinimized());
    // Brings the window back before the other button is tried, so its check starts from an
    // ordinary visible screen.
    t.showNormal();
    fecha->click();
    EXPECT_FALSE(t.isVisible());
    // Closing this way counts as a rejection, not as an acceptance.
    EXPECT_EQ(t.result(), QDialog::Rejected);
}

} // namespace
