// The selected client's listing screen: its lists, what shows with each
// option, the checks shown through the dialog service, the empty result, the
// preview of a listing, the record filter handed back through the opener
// registry and "all" of the sector multi-select.
#include "registry/employees/screens/EmpregadosCadImp.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "platform/grid/DataGrid.h"
#include "platform/report/view/PreviewView.h"
#include "registry/clients/screens/FuncaoSel.h"
#include "registry/clients/screens/SetorSel.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "registry/employees/screens/TelasEmpregados.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"
#include "core/screens/chaves/ChavesFicha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture for the selected client's listing: one client, two sectors in use and one deactivated,
// and two active employees who differ only in name and sector. A filter is therefore proved by ANA
// being in the dump and BRUNO being absent. Reports go to the two lists through the preview
// handler.
class EmpregadosCadImpTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "FUNDIÇÃO ALFA" } });
        // The screen has no client box in these tests; it works on the client selected here, so
        // this comes before a screen is built.
        dm->cliente().seleciona(cli);
        setor = zktest::makeSector(db(), cli, { { "DESCRICAO", "ALMOXARIFADO" } });
        // Present only to be left out of the sector list.
        zktest::makeSector(db(), cli, { { "DESCRICAO", "DESATIVADO" }, { "DESATIVADO", 1 } });
        const int outro = zktest::makeSector(db(), cli, { { "DESCRICAO", "CORTE" } });
        funcao = zktest::makeFunction(db(), cli, { { "DESCRICAO", "AUXILIAR" } });
        ana = zktest::makeEmployee(
            db(), cli, { { "NOME", "ANA" }, { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcao } });
        zktest::makeEmployee(
            db(), cli, { { "NOME", "BRUNO" }, { "CODIGO_SETOR", outro }, { "CODIGO_FUNCAO", funcao } });
        zk::report::setPreviewHandler([this](const zk::report::PreparedReport& r, const QString& titulo) {
            titulos << titulo;
            dumps << r.dump();
        });
    }
    void TearDown() override
    {
        // The handler captures the fixture, so it must not outlive it.
        zk::report::setPreviewHandler({});
        // Drops the openers the tests registered, so that the next test starts without them.
        Telas::limpa();
        TelaTest::TearDown();
    }
    // Gives the whole list in order, so a comparison catches a missing, extra or misplaced entry.
    static QStringList itens(const QComboBox* cb)
    {
        QStringList s;
        for (int i = 0; i < cb->count(); ++i)
            s << cb->itemText(i);
        return s;
    }
    int cli = 0, setor = 0, funcao = 0, ana = 0;
    QStringList titulos, dumps;
};

TEST_F(EmpregadosCadImpTela, ListasEOpcoesQueAparecem)
{
    TfrmEmpregadosCadImp t(*dm);
    t.show();
    auto* cbSetor = acha<QComboBox>(t, "cbSetor");
    // Two fixed entries come before the sectors, which are sorted by name. Index 1 is thus "Mais
    // de um...", the choice the tests make by number.
    EXPECT_EQ(itens(cbSetor), QStringList({ "Todos", "Mais de um...", "ALMOXARIFADO", "CORTE" }));
    EXPECT_EQ(itens(acha<QComboBox>(t, "cbFuncao")), QStringList({ "Todas", "Mais de uma...", "AUXILIAR" }));
    EXPECT_FALSE(acha<QPushButton>(t, "bbSelSetor")->isVisible());
    cbSetor->setCurrentIndex(1);
    EXPECT_TRUE(acha<QPushButton>(t, "bbSelSetor")->isVisible());
    // The order box belongs to the listing type ticked next and stays hidden with the default one.
    EXPECT_FALSE(acha<QWidget>(t, "rgOrdemAnalitico")->isVisible());
    acha<QRadioButton>(t, "rgTipo2")->setChecked(true);
    EXPECT_TRUE(acha<QWidget>(t, "rgOrdemAnalitico")->isVisible());
    EXPECT_TRUE(acha<QCheckBox>(t, "cgMostrarUltimoExame")->isVisible());
    EXPECT_FALSE(acha<QWidget>(t, "gbPastas")->isVisible());
    acha<QCheckBox>(t, "cgFiltrarPastas")->setChecked(true);
    EXPECT_TRUE(acha<QWidget>(t, "gbPastas")->isVisible());
    auto* com = acha<QCheckBox>(t, "cgMostrarComCPF");
    auto* sem = acha<QCheckBox>(t, "cgMostrarSemCPF");
    com->setChecked(true);
    sem->setChecked(true);
    // The two CPF options exclude each other and the last one ticked wins: ticking "sem" has
    // cleared "com".
    EXPECT_FALSE(com->isChecked());
}

TEST_F(EmpregadosCadImpTela, VerificacaoVazioEListagem)
{
    TfrmEmpregadosCadImp t(*dm);
    t.show();
    // No dates are filled in, so ticking the active period is enough for the refusal.
    acha<QCheckBox>(t, "cgPeriodoAtivo")->setChecked(true);
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("Data Inválidas ou Inexistentes. Favor preencher todas as datas ou desmarque Periodo Ativo.")));
    // Left ticked, the date check would refuse the runs below before they looked for employees.
    acha<QCheckBox>(t, "cgPeriodoAtivo")->setChecked(false);

    acha<QRadioButton>(t, "rgEmpregados1")->setChecked(true); // nobody dismissed
    clica(t, "bbConfirma");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existem registros nestes parâmetros")));
    // Neither the refused run nor the empty one reached the preview, so the next title is the
    // first in the list.
    EXPECT_TRUE(titulos.isEmpty());

    acha<QRadioButton>(t, "rgEmpregados0")->setChecked(true);
    acha<QComboBox>(t, "cbSetor")->setCurrentText(QStringLiteral("ALMOXARIFADO"));
    clica(t, "bbConfirma");
    ASSERT_EQ(titulos, QStringList({ "Listagem de Empregados por Setor" }));
    // The quotes make ANA match as a whole text of the report, while BRUNO is looked for without
    // them, so that no trace of him passes.
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("\"ANA\"")));
    EXPECT_FALSE(dumps[0].contains(QStringLiteral("BRUNO")));
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("\"FUNDIÇÃO ALFA\"")));
}

TEST_F(EmpregadosCadImpTela, FiltroDaFichaPeloRegistroDeTelas)
{
    // Only ANA gets a medical record. Its text is in capitals and the filter below in lower case,
    // so the listing has to match without regard to case.
    zktest::makeRecord(db(), ana, { { "FICHA_MEMO01", "DOR LOMBAR" } });
    Telas::registra(
        Chaves::FiltroFicha,
        [](QWidget* parent, const Telas::Nada&) -> QWidget* {
            // The filter screen is replaced by a dialog that accepts itself; the second function
            // then supplies the result, without reading anything from the dialog.
            auto* d = new QDialog(parent);
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        },
        [](QWidget*) -> std::optional<Chaves::FiltroDaFicha> {
            // The pair holds the field number and the text sought: 1 with "lombar" finds the
            // record's FICHA_MEMO01. The sentence after it is for display.
            return Chaves::FiltroDaFicha { { { 1, QStringLiteral("lombar") } },
                QStringLiteral("Queixa Ocupacional contenha \"lombar\"") };
        });
    TfrmEmpregadosCadImp t(*dm);
    t.show();
    acha<QCheckBox>(t, "rgFiltrarDadosFichaMedica")->setChecked(true);
    clica(t, "bbConfFicha");
    // The description is shown just as the opener returned it.
    EXPECT_EQ(
        acha<QPlainTextEdit>(t, "mFiltro")->toPlainText(), QStringLiteral("Queixa Ocupacional contenha \"lombar\""));
    acha<QRadioButton>(t, "rgTipo2")->setChecked(true);
    clica(t, "bbConfirma");
    // Exactly one report, so the dump examined below is the filtered one.
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("\"ANA\"")));
    EXPECT_FALSE(dumps[0].contains(QStringLiteral("BRUNO")));
}

TEST_F(EmpregadosCadImpTela, SelecaoDeTodosVoltaParaTodosOuTodas)
{
    // One row for each multi-select: the box, its button, the name of its "all" entry, the refusal
    // when nothing was picked, and the step that answers the selection screen.
    struct Caso {
        const char* lista;
        const char* botao;
        const char* todos;
        QString mensagem;
        std::function<void()> escolheTodos;
    };
    // Finds the button by its full text, the ampersand of the shortcut included.
    const auto clicaTodos = [](QWidget& s, const QString& texto) {
        for (QPushButton* b : s.findChildren<QPushButton*>())
            if (b->text() == texto)
                b->click();
    };
    const QList<Caso> casos = {
        { "cbSetor", "bbSelSetor", "Todos",
            QStringLiteral("A opção de setores \"Mais de um...\" foi marcada, porém não foi selecionado nenhum Setor."),
            [&] {
                // This only arms the answer; it runs when the selection screen opens.
                quandoAbrir<TfrmSelSetores>(
                    [&](TfrmSelSetores& s) { clicaTodos(s, QStringLiteral("&Selecionar Todos")); });
            } },
        { "cbFuncao", "bbSelFuncao", "Todas",
            QStringLiteral(
                "A opção de setores \"Mais de uma...\" foi marcada, porém não foi selecionado nenhuma Função."),
            [&] {
                quandoAbrir<TfrmSelFuncoes>(
                    [&](TfrmSelFuncoes& s) { clicaTodos(s, QStringLiteral("&Selecionar Todas")); });
            } },
    };
    for (const Caso& c : casos) {
        // A new screen for each row, so nothing chosen for the sectors remains when the functions
        // are tried.
        TfrmEmpregadosCadImp t(*dm);
        t.show();
        auto* cb = acha<QComboBox>(t, c.lista);
        cb->setCurrentIndex(1);
        // "Several" is chosen but nothing has been picked yet, which is refused with the list's
        // own message.
        clica(t, "bbConfirma");
        EXPECT_TRUE(dialogos->mostrou(c.mensagem)) << c.lista;
        // Must come before the click, which opens the selection screen and would otherwise find
        // nobody to answer it.
        c.escolheTodos();
        clica(t, c.botao);
        // Picking every entry is the same as not filtering, so the box leaves "several" for its
        // first entry and the selection button hides again.
        EXPECT_EQ(cb->currentText(), QString::fromLatin1(c.todos));
        EXPECT_FALSE(acha<QPushButton>(t, c.botao)->isVisible()) << c.botao;
    }
}

TEST_F(EmpregadosCadImpTela, ImprimeDoCadastroDeEmpregadosAbreAListagem)
{
    // The real openers are needed here, since the print button reaches the listing through the
    // registry; TearDown removes them.
    registraTelasEmpregados();
    TfrmEmpregadoCad t(*dm);
    t.show();
    // Lets the events queued by showing the screen run before the search is typed.
    QTest::qWait(0);
    t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("ANA"));
    t.bbBusca->click();
    ASSERT_GT(t.lista().rowCount(), 0);
    t.grade()->setCurrentRow(0);
    QString titulo;
    // Armed before the click. The title is copied while the listing is open, and reject closes it
    // so that the click can return.
    quandoAbrir<TfrmEmpregadosCadImp>([&](TfrmEmpregadosCadImp& l) {
        titulo = l.windowTitle();
        l.reject();
    });
    clica(t, "bbImprime");
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Empregados"));
}

} // namespace
