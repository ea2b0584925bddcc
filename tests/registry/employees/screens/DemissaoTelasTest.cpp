// The dismissal without exam and the cancel dialog driven as the operator
// does: the questions and messages, "Não" changing nothing, the readmission
// date shown only for the readmission and refused when empty, the dialog's
// close button giving nothing to do.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesFicha.h"
#include "platform/data/Connection.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/report/PreparedReport.h"
#include "registry/employees/screens/DemissaoTelas.h"
#include "registry/employees/screens/ListasDemitidos.h"
#include "support/screens/TelaTest.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zktest::empregados;
using zk::data::Sql::value;

namespace {

// Gives each test a selected client, 17, and one employed person of it, ANA. Tests that need
// dismissed people either dismiss her or add others.
class DemissaoTelasTest : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        cli = makeClient(dm->dbTolvane(), 17, QStringLiteral("METALÚRGICA AURORA"));
        dm->cliente().seleciona(cli.id);
        ana = zktest::makeEmployee(dm->dbTolvane(), cli.id,
            { { "NOME", "ANA" }, { "CODIGO_SETOR", cli.setor }, { "CODIGO_FUNCAO", cli.funcao } });
    }
    // Reads the mark from the table at each call, so it shows what was written and not what a
    // screen believes. Null becomes an empty text and padding is trimmed: empty means employed,
    // "S" dismissed.
    QString demitido()
    {
        return value(dm->dbTolvane(), QStringLiteral("SELECT DEMITIDO FROM EMPREGADO WHERE CODIGO = :E"),
            { { QStringLiteral("E"), ana } })
            .toString()
            .trimmed();
    }
    Cliente cli;
    int ana = 0;
};

} // namespace

TEST_F(DemissaoTelasTest, DemissaoSemExamePerguntaEGrava)
{
    // The order of the answers matters: "Não" must leave ANA employed, and that is the state the
    // "Sim" turn starts from. A new dialog is built for each turn, so no result is carried over.
    for (const auto resposta : { Dialogos::Botao::Nao, Dialogos::Botao::Sim }) {
        TfrmEmpregadosDemitirMens t(*dm, ana);
        t.show();
        EXPECT_TRUE(t.lAviso->text().startsWith(QStringLiteral("A demissão do empregado sem exame médico")));
        // Being the default button, it is the one Enter presses.
        EXPECT_TRUE(t.bbAvancar->isDefault());
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(resposta);
        t.bbAvancar->click();
        // Stops the test before the list is indexed if no question was asked.
        ASSERT_GE(dialogos->mostrados.size(), 1);
        EXPECT_EQ(dialogos->mostrados[0].titulo, QStringLiteral("Confirmação"));
        EXPECT_EQ(dialogos->mostrados[0].texto, QStringLiteral("Confirma a DEMISSÃO SEM EXAME MÉDICO de \nANA?"));
        if (resposta == Dialogos::Botao::Nao) {
            // The question alone: after "Não" no success message may follow, nothing is written
            // and the dialog is not accepted.
            EXPECT_EQ(dialogos->mostrados.size(), 1);
            EXPECT_EQ(demitido(), QString());
            EXPECT_EQ(t.result(), QDialog::Rejected);
        } else {
            // Exactly two messages, the question first and the success second; the positions
            // checked below depend on it.
            ASSERT_EQ(dialogos->mostrados.size(), 2);
            EXPECT_EQ(dialogos->mostrados[1].texto, QStringLiteral("DEMISSÃO COM SUCESSO.\nConsulte os demitidos"));
            EXPECT_EQ(dialogos->mostrados[1].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(demitido(), QStringLiteral("S"));
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
    }
}

TEST_F(DemissaoTelasTest, DialogoDoCancelamentoDevolveAEscolha)
{
    {
        TfrmEmpregadoCadCancelaDemissao d(*dm);
        // Showing the dialog is needed for the visibility checks: in Qt a child of a window that
        // is not shown reports itself as not visible.
        d.show();
        EXPECT_TRUE(d.rbSimples->isChecked());
        EXPECT_FALSE(d.edtDataReadmissao->isVisible());
        // Choosing the readmission must bring up both the date field and its label.
        d.rbReadmissao->setChecked(true);
        EXPECT_TRUE(d.edtDataReadmissao->isVisible());
        EXPECT_TRUE(d.lDataReadmissao && d.lDataReadmissao->isVisible());
        // Empty date: refused, the dialog stays open.
        d.bbConfirma->click();
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Data da Readmissão inexistente ou inválida")));
        EXPECT_TRUE(d.isVisible());
        // The refused click must leave the confirmation unset, or closing the dialog afterwards
        // would still count as a readmission.
        EXPECT_FALSE(d.confirmado());
        // The same dialog is corrected and confirmed, which shows that the refusal does not block
        // a later valid choice.
        d.edtDataReadmissao->setDate(QDate(2025, 2, 1));
        d.bbConfirma->click();
        EXPECT_TRUE(d.confirmado());
        // The action depends on two things together, whether the dialog was confirmed and which
        // item was marked.
        EXPECT_EQ(Demissao::acaoDoDialogo(d.confirmado(), d.item()), Demissao::Readmissao);
        EXPECT_EQ(d.dataReadmissao(), QDate(2025, 2, 1));
    }
    {
        // The close button gives nothing to do, whatever was chosen.
        TfrmEmpregadoCadCancelaDemissao d(*dm);
        d.show();
        // A complete and valid readmission is filled in, so the closing alone can explain that no
        // action results.
        d.rbReadmissao->setChecked(true);
        d.edtDataReadmissao->setDate(QDate(2025, 2, 1));
        // The button is found by its object name, so renaming bbFecha breaks this line.
        d.findChild<QPushButton*>(QStringLiteral("bbFecha"))->click();
        EXPECT_EQ(Demissao::acaoDoDialogo(d.confirmado(), d.item()), Demissao::Nenhuma);
    }
}

// The whole cancel: the question, then the write; a refusal says why and
// changes nothing.
TEST_F(DemissaoTelasTest, CancelamentoPerguntaGravaOuRecusa)
{
    auto& c = dm->dbTolvane();
    // ANA is dismissed once for the whole test. The first three attempts must leave her dismissed,
    // as each later one starts from that state; only the last brings her back.
    Demissao::demiteSemExame(c, cli.id, ana, QDateTime(QDate(2025, 1, 20), QTime()));
    using E = TfrmEmpregadoCadCancelaDemissao::Escolha;
    // Takes the place of the choice dialog: cancelaDemissao calls it to learn the action and the
    // date, so no window is needed.
    const auto readmite = [] { return E { Demissao::Readmissao, QDate(2025, 2, 1) }; };

    // A full choice answered with "Não" must still write nothing.
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), readmite));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Confirma cancelamento da demissão?")));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    // An empty choice ends the cancel without effect, and no answer is queued for it.
    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), [] { return E {}; }));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    // A dismissal record whose event was sent: the simple cancel is refused.
    zktest::makeRecord(c, ana,
        { { "ID_FICHA", 901 }, { "ID_CLIENTE", cli.id }, { "TIPO_EXAME", "4" },
            { "DATA_EXAME", QDateTime(QDate(2025, 1, 20), QTime()) } });
    // The event is tied to record 901 and marked 'XML ENVIADO'. That status is what stands in the
    // way of the simple cancel.
    exec(c,
        QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, ID_FICHA_MEDICA, "
                       "SITUACAO) VALUES (1, :C, :E, 901, 'XML ENVIADO')"),
        { { QStringLiteral("C"), cli.id }, { QStringLiteral("E"), ana } });
    dialogos->mostrados.clear();
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_FALSE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), [] {
        return E { Demissao::Simples, QDate() };
    }));
    // The question comes before the refusal, so the operator has already said "Sim" when he learns
    // the reason.
    ASSERT_EQ(dialogos->mostrados.size(), 2);
    EXPECT_TRUE(dialogos->mostrados[1].texto.startsWith(QStringLiteral("Esta ficha médica não poderá ser exluida")));
    EXPECT_EQ(demitido(), QStringLiteral("S"));

    // Nothing has changed since the refused simple cancel, yet the readmission goes through with
    // the same sent event.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    EXPECT_TRUE(cancelaDemissao(*dm, nullptr, cli.id, ana, QStringLiteral("ANA"), readmite));
    EXPECT_EQ(demitido(), QString());
    // The readmission keeps a link to the dismissal record: 901 is noted in EMPREGADO_READMITIDO.
    EXPECT_EQ(value(c, QStringLiteral("SELECT ID_FICHA FROM EMPREGADO_READMITIDO WHERE ID_EMPREGADO = :E"),
                  { { QStringLiteral("E"), ana } })
                  .toInt(),
        901);
}

namespace {

// A dismissed employee of client `idCliente` with one record of type `tipo`
// (none for an empty type).
int novoDemitido(zk::data::Connection& c, const Cliente& cl, const char* nome, const char* tipo, int ficha)
{
    // The mark is written straight into the row instead of going through the dismissal, so the
    // only record the employee has is the one added below.
    const int e = zktest::makeEmployee(c, cl.id,
        { { "NOME", nome }, { "CODIGO_SETOR", cl.setor }, { "CODIGO_FUNCAO", cl.funcao }, { "DEMITIDO", "S" } });
    // Tests the first character, so "" adds no record and the number in `ficha` is ignored. A null
    // pointer may not be passed.
    if (*tipo)
        zktest::makeRecord(c, e,
            { { "ID_FICHA", ficha }, { "ID_CLIENTE", cl.id }, { "TIPO_EXAME", tipo },
                { "DATA_EXAME", QDateTime(QDate(2025, 1, 20), QTime()) } });
    return e;
}

} // namespace

// The dismissed list: empty until a search; the marks of each row under its
// own client, also when all clients are listed; the row's colours.
TEST_F(DemissaoTelasTest, ListaDeDemitidosBuscaEMarcas)
{
    auto& c = dm->dbTolvane();
    const Cliente outro = makeClient(c, 18, QStringLiteral("OUTRO CLIENTE"));
    // BIA is stored before BELA, yet the tests expect BELA in row 0, so the list's order does not
    // follow the insertion.
    const int bia = novoDemitido(c, cli, "BIA", "4", 901);
    const int bela = novoDemitido(c, cli, "BELA", "", 0);
    const int beto = novoDemitido(c, outro, "BETO", "4", 902);
    TfrmEmpregadosCadDemitidos t(*dm);
    t.show();
    EXPECT_EQ(t.lista->rowCount(), 0);
    t.mePesquisa->setText(QStringLiteral("B"));
    t.bbBusca->click();
    // "B" begins three names, but without the all-clients box only the two of client 17 are
    // listed.
    ASSERT_EQ(t.lista->rowCount(), 2);
    EXPECT_EQ(t.lista->value(0, QStringLiteral("CODIGO")).toInt(), bela);
    EXPECT_EQ(t.lista->value(0, QStringLiteral("FICHA")).toString(), QStringLiteral("Não"));
    EXPECT_EQ(t.lista->value(1, QStringLiteral("CODIGO")).toInt(), bia);
    EXPECT_EQ(t.lista->value(1, QStringLiteral("FICHA")).toString(), QStringLiteral("Sim"));
    const auto cores = [&](int linha, int coluna) { return t.cores(linha, coluna); };
    using Par = std::pair<QColor, QColor>;
    // A pair of colours per cell. The employee without a record gets a marked row, with the first
    // column coloured differently from the others.
    EXPECT_EQ(cores(0, 2), (Par { Qt::white, QColor(128, 0, 0) })); // no record at all
    EXPECT_EQ(cores(0, 0), (Par { QColor(192, 0, 0), Qt::white }));
    // A pair of invalid colours means that the cell is not recoloured, as for BIA, who has her
    // record.
    EXPECT_EQ(cores(1, 0), Par {}); // the grid's own colours

    t.mePesquisa->clear();
    // Clearing the text empties the list at once, without a new search, so old rows never stand
    // under a different text.
    EXPECT_EQ(t.lista->rowCount(), 0);
    t.cgProcurarTodos->setChecked(true);
    // "BE" fits BELA of client 17 and BETO of client 18 but not BIA, so two rows again, this time
    // from two clients.
    t.mePesquisa->setText(QStringLiteral("BE"));
    t.bbBusca->click();
    ASSERT_EQ(t.lista->rowCount(), 2);
    EXPECT_EQ(t.lista->value(1, QStringLiteral("CODIGO")).toInt(), beto);
    // BETO's record belongs to client 18. Looked up under the selected client 17 it would not be
    // found and the mark would be "Não".
    EXPECT_EQ(t.lista->value(1, QStringLiteral("FICHA")).toString(), QStringLiteral("Sim"));
    EXPECT_EQ(t.lista->value(1, QStringLiteral("RAZAO_SOCIAL_CLIENTE")).toString().trimmed(),
        QStringLiteral("OUTRO CLIENTE"));
    EXPECT_FALSE(t.dbgManut->isColumnHidden(6));

    // The row of the other client is cancelled on that client.
    t.dbgManut->setCurrentRow(1);
    // The answer and the dialog's handler are both set before the click, since the click does not
    // return until the dialog is closed.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    // Confirms without touching the options, so the simple cancel, marked by default, is the one
    // carried out.
    quandoAbrir<TfrmEmpregadoCadCancelaDemissao>([](TfrmEmpregadoCadCancelaDemissao& d) { d.bbConfirma->click(); });
    t.bbCancelaDemissao->click();
    // Counts rows with a null mark, so the cancel must clear the field and not write some other
    // value in it.
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO = :E AND DEMITIDO IS NULL"),
                  { { QStringLiteral("E"), beto } })
                  .toInt(),
        1);
    // The simple cancel also removes the dismissal record, 902, which the readmission would keep.
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"),
                  { { QStringLiteral("E"), beto } })
                  .toInt(),
        0);
}

// "F.Médica A.S.O": a dismissal without any record is refused; pending
// exams are said and shown first, then the record list opens on the row's
// employee; without a coordinator, its message.
TEST_F(DemissaoTelasTest, FichaMedicaDoDemitido)
{
    auto& c = dm->dbTolvane();
    const int bela = novoDemitido(c, cli, "BELA", "", 0);
    const int bia = novoDemitido(c, cli, "BIA", "4", 901);
    // The exam has a booking date but no result, which is what makes it pending for record 901.
    exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (901, '001', "
                       "'2025-01-20')"));
    int aberta = 0;
    Telas::registra(Chaves::FichasDoEmpregado, [&](QWidget* p, const int& empregado) -> QWidget* {
        aberta = empregado;
        auto* d = new QDialog(p);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    TfrmEmpregadosCadDemitidos t(*dm);
    t.show();
    // No search was made yet, so the first message is about the empty list.
    t.bbAlteraFicha->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo vazio. Acesso a evolução da ficha médica impossível")));
    t.mePesquisa->setText(QStringLiteral("B"));
    t.bbBusca->click();
    // BELA must be in the first row, because the next click acts on it without any row being
    // chosen.
    ASSERT_EQ(t.lista->value(0, QStringLiteral("CODIGO")).toInt(), bela);
    dialogos->mostrados.clear();
    t.bbAlteraFicha->click();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Empregado demitido sem ficha médica\ne sem nenhum EXAME CLÍNICO "
                                                 "LANÇADO.")));
    t.dbgManut->setCurrentRow(1);
    // Takes the coordinator away in every parameter row, so it does not matter which row applies
    // to the session.
    exec(c, QStringLiteral("UPDATE PARAMETROS SET MEDICO_COORDENADOR = 0"));
    bool pendencias = false;
    // The handler notes whether the pending exam is shown and closes the window, since otherwise
    // the click would not return.
    quandoAbrir<TfrmVisualizaPendencias>([&](TfrmVisualizaPendencias& p) {
        pendencias = p.rePendencia->toPlainText().contains(QStringLiteral("Resultado: PENDENTE"));
        p.reject();
    });
    dialogos->mostrados.clear();
    t.bbAlteraFicha->click();
    EXPECT_TRUE(pendencias);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Existem exames pendentes")));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do "
                                                 "Sistema")));
    // Without a coordinator the path ends at the message: the pending exams were shown but the
    // list did not open.
    EXPECT_EQ(aberta, 0);
    // Updates the parameters of the session's company and user, or creates them if there are none,
    // so the step works with either starting state.
    exec(c,
        QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, MEDICO_COORDENADOR) "
                       "VALUES (9001, :E, :U, 1) MATCHING (ID_EMPRESA, ID_USUARIO)"),
        { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
    dm->recarregaParametros(); // as the shell does before its next action
    // The exam is still pending, so the window comes up again and needs a new handler.
    quandoAbrir<TfrmVisualizaPendencias>([](TfrmVisualizaPendencias& p) { p.reject(); });
    t.bbAlteraFicha->click();
    EXPECT_EQ(aberta, bia);
}

// The readmitted list: its rows; the registry refuses to open it empty.
TEST_F(DemissaoTelasTest, ListaDeReadmitidos)
{
    auto& c = dm->dbTolvane();
    const int bia = novoDemitido(c, cli, "BIA", "4", 901);
    // Goes through the real readmission instead of inserting a row, so the list is checked against
    // what the cancel writes.
    Demissao::cancela(c, cli.id, bia, Demissao::Readmissao, QDate(2025, 2, 1), {}, QStringLiteral("BIA"));
    TfrmEmpregadosCadReadmitidos t(*dm);
    // This list is filled on creation and, unlike the dismissed one, needs no search.
    ASSERT_EQ(t.lista->rowCount(), 1);
    EXPECT_EQ(t.lista->value(0, QStringLiteral("CODIGO")).toInt(), bia);
    exec(c, QStringLiteral("DELETE FROM EMPREGADO_READMITIDO"));
    // Once the table is empty this must say so, as it is the answer that keeps an empty list from
    // being opened.
    EXPECT_FALSE(Demissao::temReadmitidos(c, cli.id));
}

// The double click: on an empty list it says so; otherwise the parameter
// chooses the records (non-zero) or the cancel (zero). The printed list
// goes to the preview under its title.
TEST_F(DemissaoTelasTest, DuploCliqueEImpressao)
{
    auto& c = dm->dbTolvane();
    novoDemitido(c, cli, "BIA", "4", 901);
    TfrmEmpregadosCadDemitidos t(*dm);
    t.show();
    t.duploClique();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo Vazio")));
    t.mePesquisa->setText(QStringLiteral("BIA"));
    t.bbBusca->click();
    ASSERT_EQ(t.lista->rowCount(), 1);
    // With the parameter at 1 and no coordinator, the coordinator's message is proof enough that
    // the double click went to the records, and no screen has to be registered. An existing row
    // also receives the number 9001, which the next update uses to find it.
    exec(c,
        QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, "
                       "DEMITIDO_FICHA_CANCELA_DEMISSAO, MEDICO_COORDENADOR) VALUES (9001, :E, :U, 1, 0) MATCHING "
                       "(ID_EMPRESA, ID_USUARIO)"),
        { { QStringLiteral("E"), dm->sessao().IdEmpresaSel }, { QStringLiteral("U"), dm->sessao().IdUsuarioSel } });
    dm->recarregaParametros(); // as the shell does before its next action
    dialogos->mostrados.clear();
    t.duploClique();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do "
                                                 "Sistema")));
    exec(c, QStringLiteral("UPDATE PARAMETROS SET DEMITIDO_FICHA_CANCELA_DEMISSAO = 0 WHERE ID_PARAMETRO = 9001"));
    dm->recarregaParametros();
    bool dialogo = false;
    // Closes without choosing, so BIA stays dismissed and listed for the printing below.
    quandoAbrir<TfrmEmpregadoCadCancelaDemissao>([&](TfrmEmpregadoCadCancelaDemissao& d) {
        dialogo = true;
        d.reject();
    });
    t.duploClique();
    EXPECT_TRUE(dialogo);

    QString titulo;
    // Replaces the preview and keeps only its title, so no window opens.
    t.mostra = [&](const zk::report::PreparedReport&, const QString& ti) { titulo = ti; };
    dialogos->mostrados.clear();
    t.bbImprime->click();
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Empregados Demitidos"));
    // Printing with a row in the list must raise no message; if one appears, its text is shown
    // with the failure.
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();
}
