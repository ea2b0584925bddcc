// The employee batch screens driven as the operator does: the batch
// deletion's date filter, confirmation, question with what goes with the
// employees and the list rebuilt whatever was answered; the batch
// dismissal keeping its ticks on "Não"; the folder adjustment from the
// employee list to the folder written, and the dismissal-state adjustment.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/data/Connection.h"
#include "platform/grid/DateEdit.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "registry/employees/screens/LoteEmpregadosTelas.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Takes the day before the month, in the fixed year 2025: dia(31, 3) is 31 March. The invalid
// QTime makes Qt store midnight, so these values sit at the very start of the day and a record
// with an hour has to be built by hand.
QDateTime dia(int d, int m)
{
    return QDateTime(QDate(2025, m, d), QTime());
}

// Fixture for the batch screens, with two clients: 17, which is selected, and 18, whose employees
// show where a screen stops at the selected client and where it goes beyond it. The helpers write
// rows straight to the database and read them back from there, so a test checks what a screen
// stored and not just what it displays.
class LoteTelas : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        auto& c = dm->dbTolvane();
        cli = makeClient(c, 17, QStringLiteral("METALÚRGICA AURORA"));
        outro = makeClient(c, 18, QStringLiteral("OUTRO CLIENTE"));
        // The screens below are built from dm alone, so this selection is how they learn which
        // client they work on.
        dm->cliente().seleciona(cli.id);
    }
    // Fills in a sector and a function of the same client, then lays the caller's fields over
    // them. insert() replaces the value of a key already there, so the caller can also override a
    // default. Returns the employee's code, the key the other helpers take.
    int empregado(const Cliente& cl, const char* nome, const zktest::Campos& mais = {})
    {
        zktest::Campos v = { { "NOME", nome }, { "CODIGO_SETOR", cl.setor }, { "CODIGO_FUNCAO", cl.funcao } };
        for (auto it = mais.cbegin(); it != mais.cend(); ++it)
            v.insert(it.key(), it.value());
        return zktest::makeEmployee(dm->dbTolvane(), cl.id, v);
    }
    void ficha(int e, const QDateTime& data)
    {
        zktest::makeRecord(dm->dbTolvane(), e, { { "TIPO_EXAME", "1" }, { "DATA_EXAME", data } });
    }
    // Keeps the order and the repetitions of the list: an employee with two records in the period
    // appears here twice, which the filter tests count on.
    QStringList nomes(const ListaLote& t)
    {
        QStringList r;
        for (const auto& l : t.linhas())
            r << l.nome;
        return r;
    }
    // The column name is pasted into the statement, because a parameter can stand only for a
    // value; the employee's code is bound. The callers tell a NULL column from a row that is gone:
    // isNull() for the first, isValid() false for the second.
    QVariant coluna(int e, const char* c)
    {
        return value(dm->dbTolvane(),
            QStringLiteral("SELECT %1 FROM EMPREGADO WHERE CODIGO = :E").arg(QLatin1String(c)),
            { { QStringLiteral("E"), e } });
    }
    Cliente cli, outro;
};

} // namespace

// Both dates: one row per record in the period, bounds included, dismissed
// employees too, never another client's; one date: still being typed; none:
// the active employees.
TEST_F(LoteTelas, FiltroDaEliminacaoPorData)
{
    const int ana = empregado(cli, "ANA");
    const int bia = empregado(cli, "BIA", { { "DEMITIDO", "S" } });
    const int caio = empregado(cli, "CAIO");
    const int alheio = empregado(outro, "ALHEIO");
    // The records test each edge of the period 1 to 31 March: ANA has one on each bound, BIA one
    // at 17:30 on the last day, which a comparison with midnight of the 31st would miss, CAIO one
    // a day late, and ALHEIO one inside the period but under the other client.
    ficha(ana, dia(1, 3));
    ficha(ana, dia(31, 3));
    ficha(bia, QDateTime(QDate(2025, 3, 31), QTime(17, 30)));
    ficha(caio, dia(1, 4));
    ficha(alheio, dia(10, 3));
    TfrmEmpregadosCadDelLote t(*dm);
    t.show();
    EXPECT_EQ(nomes(t), (QStringList { QStringLiteral("ANA"), QStringLiteral("CAIO") }));
    EXPECT_EQ(t.lFiltro->text(), QStringLiteral("SEM FILTRO (Todos os empregados cadastros no cliente em referencia)"));
    // "Seleciona Todos" ticks every row; a new list starts unticked.
    t.cgSelecionaTodos->setChecked(true);
    EXPECT_EQ(t.marcados().size(), 2);
    t.edtDataInicial->setDate(QDate(2025, 3, 1));
    EXPECT_EQ(t.lFiltro->text(), QStringLiteral("Filtro sendo criado => "));
    EXPECT_EQ(nomes(t).size(), 2);
    t.edtDataFinal->setDate(QDate(2025, 3, 31));
    EXPECT_EQ(t.lFiltro->text(), QStringLiteral("FILTRO (Empregados que realizaram exames entre =>"));
    EXPECT_EQ(nomes(t), (QStringList { QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("BIA") }));
    // The two ticks set on the earlier list must not pass to whatever rows now stand in the same
    // positions, or the operator would delete employees he did not choose.
    EXPECT_TRUE(t.marcados().isEmpty());
    EXPECT_FALSE(t.cgSelecionaTodos->isChecked());
    t.edtDataInicial->clear();
    t.edtDataFinal->clear();
    EXPECT_EQ(nomes(t), (QStringList { QStringLiteral("ANA"), QStringLiteral("CAIO") }));
}

// Nothing ticked is refused; an employee listed and ticked twice is asked
// about and deleted once; "Não" and a failure delete nothing; the dates are
// cleared and the list rebuilt each time.
TEST_F(LoteTelas, EliminacaoEmLotePerguntaEElimina)
{
    const int ana = empregado(cli, "ANA");
    const int bia = empregado(cli, "BIA");
    ficha(ana, dia(1, 3));
    ficha(ana, dia(20, 3));
    ficha(bia, dia(5, 3));
    TfrmEmpregadosCadDelLote t(*dm);
    t.show();
    t.bbConfirma->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Você deve selecionar pelo menos um empregado.")));

    // One whole round of the deletion, ending with the checks that hold whatever the answer: both
    // ticked rows reach the selection window, the start date is blank again and the label is back
    // to no filter. Each call sets the dates anew because the round before it cleared them.
    const auto lote = [&](Dialogos::Botao resposta) {
        t.edtDataInicial->setDate(QDate(2025, 3, 1));
        t.edtDataFinal->setDate(QDate(2025, 3, 31));
        EXPECT_EQ(nomes(t), (QStringList { QStringLiteral("ANA"), QStringLiteral("ANA"), QStringLiteral("BIA") }));
        t.marca(0, true);
        t.marca(1, true);
        // Emptied so that front() and mostrou() after the call speak of this round's messages and
        // not of an earlier one's.
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        int listados = 0;
        // The handlers and the answer are set up before the click because the windows open inside
        // it, and it returns after they are closed. That also keeps the captured references valid
        // while the handlers run.
        quandoAbrir<TfrmEmpregadosCadDelLoteSel>([&](TfrmEmpregadosCadDelLoteSel& s) {
            listados = s.grade->rowCount();
            s.bbConfirma->click();
        });
        quandoAbrir<TfrmEmpregadosCadDelLoteMens>([](TfrmEmpregadosCadDelLoteMens& m) { m.bbAvancar->click(); });
        t.bbConfirma->click();
        EXPECT_EQ(listados, 2);
        EXPECT_TRUE(t.edtDataInicial->isBlank());
        EXPECT_EQ(
            t.lFiltro->text(), QStringLiteral("SEM FILTRO (Todos os empregados cadastros no cliente em referencia)"));
    };
    lote(Dialogos::Botao::Nao);
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(dialogos->mostrados.front().titulo, QStringLiteral("Cuidado"));
    // The duplicate is dropped from the count of employees, while each record still counts: ANA
    // ticked twice gives 1 employee and 2 records.
    EXPECT_TRUE(dialogos->mostrados.front().texto.endsWith(
        QStringLiteral("Serão eliminados 1 empregado(s), 2 ficha(s) médica(s), 0 agendamento(s) e 0 evento(s) do "
                       "eSocial.")));
    EXPECT_EQ(nomes(t).size(), 2);
    EXPECT_EQ(coluna(ana, "CODIGO").toInt(), ana);

    auto& c = dm->dbTolvane();
    // Makes the deletion fail inside the database: the trigger raises the exception before any
    // EMPREGADO row goes. The exception is created first because the trigger's body refers to it.
    exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
    exec(c, QStringLiteral("CREATE TRIGGER ZK_TESTE_T FOR EMPREGADO BEFORE DELETE AS BEGIN EXCEPTION ZK_TESTE; END"));
    lote(Dialogos::Botao::Sim);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema")));
    EXPECT_EQ(coluna(ana, "CODIGO").toInt(), ana);
    exec(c, QStringLiteral("DROP TRIGGER ZK_TESTE_T"));

    lote(Dialogos::Botao::Sim);
    EXPECT_FALSE(dialogos->mostrou(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema")));
    EXPECT_FALSE(coluna(ana, "CODIGO").isValid());
    EXPECT_EQ(nomes(t), QStringList { QStringLiteral("BIA") });
}

// "Não" keeps the batch form with its ticks; "Sim" dismisses the ticked
// employees (no dismissal date) and closes it.
TEST_F(LoteTelas, DemissaoEmLote)
{
    const int ana = empregado(cli, "ANA");
    const int bia = empregado(cli, "BIA");
    TfrmEmpregadosCadDemLote t(*dm);
    t.show();
    ASSERT_EQ(nomes(t), (QStringList { QStringLiteral("ANA"), QStringLiteral("BIA") }));
    // Typing moves the current row to the name that matches, whatever its case, and takes no row
    // out: BIA is still row 1. The search is not a tick, so the tick is set apart.
    t.mePesquisa->setText(QStringLiteral("bi"));
    EXPECT_EQ(t.grade->currentRow(), 1);
    t.marca(1, true);
    // The refusal goes first because the acceptance closes the form. The tick is set once, before
    // the loop, so the second pass works only if the first one kept it.
    for (const auto resposta : { Dialogos::Botao::Nao, Dialogos::Botao::Sim }) {
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        quandoAbrir<TfrmEmpregadosCadDemLoteSel>([](TfrmEmpregadosCadDemLoteSel& s) { s.bbConfirma->click(); });
        quandoAbrir<TfrmEmpregadosCadDemLoteMens>([](TfrmEmpregadosCadDemLoteMens& m) { m.bbAvancar->click(); });
        t.bbConfirma->click();
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        EXPECT_EQ(dialogos->mostrados.front().texto,
            QStringLiteral("Confirma a demissão de todos os empregados selecionados?\n\nSerá(ão) demitido(s) 1 "
                           "empregado(s)."));
        if (resposta == Dialogos::Botao::Nao) {
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.marcados().size(), 1);
            EXPECT_TRUE(coluna(bia, "DEMITIDO").isNull());
        }
    }
    EXPECT_EQ(t.result(), QDialog::Accepted);
    EXPECT_EQ(coluna(bia, "DEMITIDO").toString(), QStringLiteral("S"));
    EXPECT_TRUE(coluna(bia, "DATA_DEMISSAO").isNull());
    EXPECT_TRUE(coluna(ana, "DEMITIDO").isNull());
}

// From the employee list handed over to the folder written: the choice
// offers the ticked folders, the confirmation shows the number, and every
// ticked employee gets it.
TEST_F(LoteTelas, AjusteDePastas)
{
    // Two employees named ANA under different clients, so the choice has to go by client and code,
    // not by name. Folder 0 counts as no folder: further down it is not offered.
    const int ana = empregado(cli, "ANA", { { "NR_PASTA", 12 } });
    const int ana2 = empregado(outro, "ANA", { { "NR_PASTA", 0 } });
    const int bia = empregado(cli, "BIA", { { "NR_PASTA", 7 } });
    TfrmAjustaPastasCadastro t(*dm);
    t.show();
    t.bbProcessar->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor selecionar uma opção.")));
    t.rbPastas->setChecked(true);
    t.bbProcessar->click();
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Selecione o grupo de empregados que serão\nenviados para o ajuste de pastas.")));

    // Six employees ask first; "Não" stops.
    for (int i = 0; i < 6; ++i)
        t.empregados.append({ cli.id, i == 0 ? ana : i == 1 ? ana2 : bia });
    dialogos->mostrados.clear();
    dialogos->respostas.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    t.bbProcessar->click();
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("A seleção de empregados parece ser muito grande\npara um ajuste de pastas.\nContinua assim "
                       "mesmo?")));

    t.empregados = { { cli.id, ana }, { outro.id, ana2 }, { cli.id, bia } };
    dialogos->mostrados.clear();
    dialogos->respostas.clear();
    QStringList oferecidas;
    QString numero;
    // Each window opens from a click in the one before it, so each handler is registered inside
    // the previous one, just before that click. All three run within the click on bbProcessar
    // below, and the values they collect are checked once it has returned.
    quandoAbrir<TfrmAjustaPastas>([&](TfrmAjustaPastas& p) {
        EXPECT_EQ(p.grade->rowCount(), 3);
        p.grade->item(0, 0)->setCheckState(Qt::Checked); // ANA, 12
        p.grade->item(1, 0)->setCheckState(Qt::Checked); // ANA, 0
        quandoAbrir<TfrmAjustaPastasProcessa>([&](TfrmAjustaPastasProcessa& e) {
            for (int i = 0; i < e.lbPastas->count(); ++i)
                oferecidas << e.lbPastas->item(i)->text();
            quandoAbrir<TfrmAjustaPastasConfirma>([&](TfrmAjustaPastasConfirma& k) {
                numero = k.pPasta->text();
                k.bbConfirma->click();
            });
            e.lbPastas->setCurrentRow(0);
            e.bbGravar->click();
        });
        p.bbProcessa->click();
    });
    t.bbProcessar->click();
    EXPECT_EQ(oferecidas, QStringList { QStringLiteral("12") });
    EXPECT_EQ(numero, QStringLiteral("Nº 12"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ajuste de pastas efetuado com sucesso...")));
    // The write shows on the second ANA, who goes from 0 to 12 though she belongs to the other
    // client; the first already had 12, and the unticked BIA keeps 7.
    EXPECT_EQ(coluna(ana2, "NR_PASTA").toInt(), 12);
    EXPECT_EQ(coluna(bia, "NR_PASTA").toInt(), 7);
}

// The dismissal-state adjustment says how many it will mark, then marks them.
TEST_F(LoteTelas, AjusteDoCadastro)
{
    const int ana = empregado(cli, "ANA");
    // The record with TIPO_EXAME 4 is what makes ANA count as dismissed, and its date becomes her
    // DATA_DEMISSAO. BIA has no record, so the question speaks of 1 employee.
    zktest::makeRecord(dm->dbTolvane(), ana, { { "TIPO_EXAME", "4" }, { "DATA_EXAME", dia(10, 3) } });
    empregado(cli, "BIA");
    TfrmAjustaPastasCadastro t(*dm);
    t.show();
    t.rbCadastro->setChecked(true);
    t.bbProcessar->click();
    ASSERT_FALSE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(dialogos->mostrados.front().texto,
        QStringLiteral("Confirma Processo?\n\n1 empregado(s) será(ão) marcado(s) como demitido(s)."));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Sucesso no Ajuste do Cadastro.")));
    EXPECT_EQ(coluna(ana, "DEMITIDO").toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna(ana, "DATA_DEMISSAO").toDateTime(), dia(10, 3));
}

// "Ajusta Pastas" of the employee screen hands over the employees its list
// shows, with their own clients, not only the current one.
TEST_F(LoteTelas, TelaDeEmpregadosEntregaSuaLista)
{
    registraTelasEmpregados();
    const int ana = empregado(cli, "ANA");
    const int ari = empregado(cli, "ARI");
    empregado(cli, "BIA");
    TfrmEmpregadoCad t(*dm);
    t.show();
    // BIA contains an A but does not begin with one: her absence from the result shows that the
    // search goes by the start of the name.
    t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("A"));
    t.bbBusca->click();
    QList<LoteEmpregados::Chave> recebidos;
    quandoAbrir<TfrmAjustaPastasCadastro>([&](TfrmAjustaPastasCadastro& a) {
        recebidos = a.empregados;
        a.reject();
    });
    t.bbAjustar->click();
    EXPECT_EQ(recebidos, (QList<LoteEmpregados::Chave> { { cli.id, ana }, { cli.id, ari } }));
    Telas::limpa();
}

// The deletion without record: the selected client chosen, the question
// with the name and how many, then the success message; "Não" deletes none.
TEST_F(LoteTelas, EliminaSemFicha)
{
    const int ana = empregado(cli, "ANA");
    TfrmAjustesEliminaSemFicha t(*dm);
    t.show();
    EXPECT_EQ(t.cbCliente->currentData().toInt(), cli.id);
    for (const auto resposta : { Dialogos::Botao::Nao, Dialogos::Botao::Sim }) {
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        t.bbConfirma->click();
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        EXPECT_EQ(dialogos->mostrados.front().texto,
            QStringLiteral("Deseja eliminar todos os empregados do cliente METALÚRGICA AURORA\nque não possuem ficha "
                           "médica?\n\n1 empregado(s) será(ão) eliminado(s)."));
        EXPECT_EQ(coluna(ana, "CODIGO").isValid(), resposta == Dialogos::Botao::Nao);
    }
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Eliminação de registros com sucesso")));
    // A client without employees: the question, then the success message.
    t.cbCliente->setCurrentIndex(t.cbCliente->findData(outro.id));
    // Cleared because the success message of the previous deletion would satisfy the check below.
    dialogos->mostrados.clear();
    t.bbConfirma->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Eliminação de registros com sucesso")));
}
