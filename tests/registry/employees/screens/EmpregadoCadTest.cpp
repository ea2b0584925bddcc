// The employee registry screen offscreen: an operator adds an employee with
// CPF, PIS, sector and function, finds him by part of his name without
// accents, alters his function, and a second employee with the same CPF in
// the client is refused.
#include "registry/employees/Construtores.h"

#include "core/DMBase.h"
#include "core/Enderecos.h"
#include "core/GeralTextos.h"
#include "core/screens/AcessoParametros.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "platform/data/Connection.h"
#include "platform/grid/DataGrid.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/TempoDeEspera.h"
#include "support/TestDatabase.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace zktest::empregados;
using zk::data::Sql::value;

namespace {

// Gives each test a data module connected to the test database, one client already selected and an
// operator session with full rights. The screens are locals of the test bodies and hold a
// reference to the data module, so they are gone before TearDown releases it; a screen kept as a
// member here would break that order.
class EmpregadoCadTest : public zktest::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base fixture's own connection is closed so that the data module can open the same
        // database file itself. From here on the tests read and write through dm->dbTolvane().
        db().close();
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes { tempDir() + QStringLiteral("/u"), tempDir(), {} });
        ConfigBD cfg;
        cfg.banco = dbPath();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an
        // unconnected data module. TearDown still runs.
        ASSERT_TRUE(dm->conectado(cfg));
        cli = makeClient(dm->dbTolvane(), 17, QStringLiteral("METALÚRGICA AURORA"));
        // Tests start with the eSocial requirement switched on. Those that need it off rewrite
        // this same column before they build their screen.
        zk::data::Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_CPF_NIT_DTNASC = 1"));
        dm->cliente().seleciona(cli.id);
        // Company 1 and user 1 are also the pair used by the PARAMETROS rows that later tests
        // insert. Change the two together, or those rows no longer belong to this operator.
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdEmpresaSel = 1;
            s.IdUsuarioSel = 1;
            s.Direitos = Rights::daChave(Direitos::chaveTotal());
        });
        // Telas holds the screen registrations outside any fixture, so what one test registers
        // would still be found by the next. With nothing registered, actions that open another
        // screen answer with the "ainda não está disponível" notice, which the variant test counts
        // on.
        Telas::limpa();
    }
    void TearDown() override
    {
        // The data module goes first, while the database and the directory it was built on still
        // belong to a live base fixture.
        dm.reset();
        DbTest::TearDown();
    }
    // Looks a widget up by object name and Qt type together; findChild returns null when either
    // differs. The callers mostly use the result at once, so the names here must follow the
    // screen's object names exactly.
    template <class T> T* w(TfrmEmpregadoCad& t, const char* nome) { return t.findChild<T*>(QLatin1String(nome)); }
    // Shows the screen and starts an inclusion on its maintenance tab.
    void inclui(TfrmEmpregadoCad& t)
    {
        t.show();
        // A zero wait runs the pending events, so what show() has queued is delivered before the
        // widgets are used.
        QTest::qWait(0);
        w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        w<QPushButton>(t, "bbInclui")->click();
    }
    // Types `texto` in the search box and presses the search button.
    void busca(TfrmEmpregadoCad& t, const QString& texto)
    {
        t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(texto);
        // click() runs the connected slots before it returns, so the list and the recorded dialogs
        // can be read straight after busca().
        t.bbBusca->click();
    }
    // setText() emits neither textEdited nor editingFinished, so the checks made on leaving a box
    // wait until the focus really moves. Clearing first makes textChanged go out even when a
    // filled box receives the text it already had.
    void digita(QLineEdit* e, const QString& texto)
    {
        e->clear();
        e->setText(texto);
    }
    // Fills the boxes that the saving tests need; the screen must already be in an inclusion. Only
    // the name and the CPF vary between calls. The sector and function codes are those created
    // with cli, so the row points at records that exist in the client.
    void preenche(TfrmEmpregadoCad& t, const QString& nome, const QString& cpf)
    {
        digita(t.dbeCPF, cpf);
        digita(t.dbeNome, nome);
        digita(t.dbeNIT, QString::fromLatin1(kPIS));
        digita(t.dbeDataNascimento, QStringLiteral("12/04/1985"));
        t.dbcbSexo->setCurrentIndex(0);
        digita(t.dbeSetor, QString::number(cli.setor));
        digita(t.dbeFuncao, QString::number(cli.funcao));
    }
    // Owned by the fixture; the screens only refer to it.
    std::unique_ptr<TDMBase> dm;
    // Carries the id, sector and function codes made for the selected client. The tests use them
    // as keys when they insert employees and fill the boxes.
    Cliente cli;
};

} // namespace

// The stages build on one another: the code read back after the first save serves the search, the
// alteration and the audit check, and the repeated CPF needs that first row. The ASSERT lines stop
// the test where a later stage would have nothing to work on.
TEST_F(EmpregadoCadTest, IncluiProcuraAlteraERecusaCPFRepetido)
{
    // Dialogs are recorded in d and answered from its queue instead of waiting for an operator. It
    // is declared before the screen, so it outlives it and also covers whatever the screen shows
    // while being destroyed.
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    t.cgPermanecer->setChecked(true);

    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    // If the inclusion did not start, the failure output tells the cases apart: a refusal shown in
    // a dialog, an unexpected record state, or a button that was disabled and swallowed the click.
    ASSERT_TRUE(w<QPushButton>(t, "bbGrava")->isEnabled())
        << d->textos().join(u'|').toStdString() << int(t.registro().state())
        << w<QPushButton>(t, "bbInclui")->isEnabled();
    preenche(t, QStringLiteral("JOSÉ CONCEIÇÃO"), QString::fromLatin1(kCPF));
    w<QPushButton>(t, "bbGrava")->click();
    // A successful save says nothing, so any dialog here is a failure and its text is the
    // explanation.
    EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
    auto& c = dm->dbTolvane();
    // Read from the database, not from the screen, so the test sees what was really stored. The
    // CPF is looked up as bare digits, without punctuation.
    const int codigo = value(c, QStringLiteral("SELECT CODIGO FROM EMPREGADO WHERE CPF = '52998224725'")).toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(value(c, QStringLiteral("SELECT NIT FROM EMPREGADO WHERE CODIGO = %1").arg(codigo)).toString(),
        QString::fromLatin1(kPIS));

    // Found by part of the name, without accents.
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(0);
    // The text searched for is the second word of the name, so a search from the start would miss
    // it; "anywhere" has to be on.
    w<QCheckBox>(t, "cbQualquer")->setChecked(true);
    busca(t, QStringLiteral("CONCEICAO"));
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CODIGO")).toInt(), codigo);
    // The operator typed a sector code; the list has to show the sector's description in its
    // place.
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO_SETOR")).toString(), QStringLiteral("ADMINISTRAÇÃO"));

    // Alter his function.
    const int nova = zktest::makeFunction(
        c, cli.id, { { QStringLiteral("CODIGO"), 9901 }, { QStringLiteral("DESCRICAO"), QStringLiteral("SOLDADOR") } });
    // makeRecord adds a row to FICHA_MEDICA, so the alteration below is saved for an employee who
    // already has a medical record.
    makeRecord(c, 801, cli.id, codigo, QStringLiteral("0"));
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    digita(t.dbeFuncao, QString::number(nova));
    digita(t.dbeNome, QStringLiteral("JOSÉ CONCEIÇÃO FILHO"));
    w<QPushButton>(t, "bbGrava")->click();
    // The end of the edit is the sign that the save went through; had it been refused, the screen
    // would still be editing and the dialogs would say why.
    EXPECT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(
        value(c, QStringLiteral("SELECT CODIGO_FUNCAO FROM EMPREGADO WHERE CODIGO = %1").arg(codigo)).toInt(), nova);
    // No new search is made: the save itself has to refresh the row. The altered name still
    // contains the searched text, so the employee stays in the list at row 0.
    EXPECT_EQ(t.lista().value(0, QStringLiteral("DESCRICAO_FUNCAO")).toString(), QStringLiteral("SOLDADOR"));
    // The alteration must leave exactly one audit row of this type, carrying the new name. A count
    // of 2 would mean that one save was logged twice.
    EXPECT_EQ(value(c,
                  QStringLiteral("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = %1 AND TIPO_ACESSO = "
                                 "'ALT2_EMP_DESTINO' AND DADOS2 = 'JOSÉ CONCEIÇÃO FILHO'")
                      .arg(codigo))
                  .toInt(),
        1);

    // A second employee with the same CPF in the client is refused.
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    preenche(t, QStringLiteral("OUTRO JOSÉ"), QString::fromLatin1(kCPF));
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_TRUE(d->mostrou(QStringLiteral("CPF já cadastrado."))) << d->textos().join(u'|').toStdString();
    // After the refusal the inclusion stays open with what was typed, and the count below shows
    // that the first employee remains the only one with this CPF.
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CPF = '52998224725'")).toInt(), 1);

    // Cancel asks first; "Não" keeps the edit.
    d->respostas.enqueue(Dialogos::Botao::Nao);
    w<QPushButton>(t, "bbCancela")->click();
    EXPECT_TRUE(t.editando());
    // No answer is queued for this second click, and the expected outcome is that the question
    // lets the cancel through.
    w<QPushButton>(t, "bbCancela")->click();
    EXPECT_FALSE(t.editando());
}

// After "Inclui" the keys typed first go to the CPF when eSocial data are
// required (the parameter or the client's events) and to the name otherwise.
TEST_F(EmpregadoCadTest, IncluiPoeOCursorNoCPFOuNoNome)
{
    // Each switch is tried on its own, so neither can hide a failure of the other: parameter 1
    // with client 0 gives the CPF box, 0 with 1 gives it too, and 0 with 0 gives the name box.
    struct Caso {
        int parametro;
        int eventosDoCliente;
        const char* campo;
    };
    const Caso casos[] = { { 1, 0, "dbeCPF" }, { 0, 1, "dbeCPF" }, { 0, 0, "dbeNome" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        zk::data::Sql::exec(dm->dbTolvane(),
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_CPF_NIT_DTNASC = %1").arg(c.parametro));
        zk::data::Sql::exec(dm->dbTolvane(),
            QStringLiteral("UPDATE CLIENTE SET GERAR_EVENTOS_DO_ESOCIAL = %1 WHERE ID_CLIENTE = %2")
                .arg(c.eventosDoCliente)
                .arg(cli.id));
        // The client was selected in SetUp, before these updates. It is selected again so that the
        // screen works with the values just written.
        dm->cliente().seleciona(cli.id);
        zktest::DialogosGuard d;
        TfrmEmpregadoCad t(*dm);
        inclui(t);
        // QApplication::focusWidget() gives a widget only when the application has an active
        // window, so the window is activated and the events run before the focus is read.
        QApplication::setActiveWindow(&t);
        QApplication::processEvents();
        ASSERT_TRUE(t.editando());
        QWidget* campo = QApplication::focusWidget();
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->objectName().toStdString(), c.campo);
        // The keys go to whichever box holds the focus; the test never sets it, because where the
        // cursor lands is what it checks.
        QTest::keyClicks(campo, QStringLiteral("529"));
        // Dropping the non-digits lets one comparison serve both boxes, whether or not the box
        // adds punctuation to the three digits.
        EXPECT_EQ(qobject_cast<QLineEdit*>(campo)->text().remove(QRegularExpression(QStringLiteral("\\D"))),
            QStringLiteral("529"));
    }
}

// A name with a character the database cannot hold is refused before anything is written. The
// message names the field by its label, "Nome", and repeats the character; the cursor goes to that
// box and the edit stays open.
TEST_F(EmpregadoCadTest, NomeQueOBancoNaoGuardaEDitoPeloRotuloEFocado)
{
    // A four-byte UTF-8 sequence becomes two UTF-16 units in a QString. The message has to carry
    // both units together, or the comparison below fails.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    inclui(t);
    ASSERT_TRUE(t.editando());
    preenche(t, QStringLiteral("JOSÉ ") + emoji, QString::fromLatin1(kCPF));
    // Drops whatever appeared while the boxes were filled, so the comparison sees the save's
    // dialogs alone.
    d->mostrados.clear();
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_EQ(d->textos().join(u'|').toStdString(),
        QString(QStringLiteral("Não foi possível gravar o registro.\n"
                               "O campo Nome contém caracteres que não podem ser gravados: ")
            + emoji)
            .toStdString());
    // The window's own focusWidget() tells which child would have the focus, even when the window
    // is not active, so this test needs no activation.
    EXPECT_EQ(t.focusWidget(), t.dbeNome);
    EXPECT_TRUE(t.editando());
    // The database starts this test without employees, so zero rows means that the refused save
    // stored nothing.
    EXPECT_EQ(value(dm->dbTolvane(), QStringLiteral("SELECT COUNT(*) FROM EMPREGADO")).toInt(), 0);
}

// Three checks share one screen and one employee: the medical record refused for want of a
// coordinating physician, the groups shown for a foreigner, and the address filled from a postcode
// answer. The later parts rely on the employee found by the search at the start.
TEST_F(EmpregadoCadTest, FichaMedicaSemCoordenadorEFormaEstrangeira)
{
    zktest::DialogosGuard d;
    const int codigo = 777;
    zktest::makeEmployee(dm->dbTolvane(), cli.id,
        { { QStringLiteral("CODIGO"), codigo }, { QStringLiteral("NOME"), QStringLiteral("ANA") },
            { QStringLiteral("CODIGO_SETOR"), cli.setor }, { QStringLiteral("CODIGO_FUNCAO"), cli.funcao },
            { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1990, 1, 1), QTime(0, 0)) } });
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    busca(t, QStringLiteral("ANA"));
    ASSERT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
    // The refusal, then the way to the field: "Sim" opens the parameters on it.
    QStringList pedidos;
    // Records the field it was asked to open and returns a dialog that closes itself. The accept
    // is queued with a zero timer because the dialog's event loop starts only after this function
    // returns; without it the loop would wait for an operator. Having dlg as the timer's context
    // drops the call if the dialog is destroyed first.
    Telas::registra(Chaves::Parametros, [&](QWidget* pai, const Chaves::CampoParametros& c) -> QWidget* {
        pedidos << c.campo;
        auto* dlg = new QDialog(pai);
        QTimer::singleShot(0, dlg, &QDialog::accept);
        return dlg;
    });
    d->respostas.enqueue(Dialogos::Botao::Sim);
    t.bbFicha->click();
    // Comparing the whole list also fixes the order, refusal before question, and rules out a
    // third dialog after the parameters have been opened.
    EXPECT_EQ(d->textos(),
        QStringList({ QStringLiteral("Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema"),
            AcessoParametros::perguntaMedicoCoordenador() }));
    EXPECT_EQ(pedidos, QStringList { QStringLiteral("cbMedicoPcmso") });
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Nao);
    t.bbFicha->click();
    EXPECT_EQ(d->textos().size(), 2);
    // Still 1, the count left by the "Sim" round, so the second click did not reach the registered
    // screen.
    EXPECT_EQ(pedidos.size(), 1); // "Não": nothing opens
    // The registered function captures pedidos by reference, so it must not stay registered after
    // this test's locals are gone.
    Telas::limpa();

    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    t.dbrgEstrangeiro->setCurrentIndex(0); // "Sim"
    // isHidden() reads the group's own flag. isVisible() would also depend on which page of the
    // screen is showing, and could fail for a reason unrelated to the choice made here.
    EXPECT_FALSE(t.gbPaisCidade->isHidden());
    EXPECT_TRUE(t.gbCidade->isHidden());
    t.dbrgEstrangeiro->setCurrentIndex(1);
    EXPECT_FALSE(t.gbCidade->isHidden());

    // A postcode answer fills the address; the last address wins.
    t.aplicaEnderecos({ { QStringLiteral("01001-000"), QStringLiteral("PRAÇA"), QStringLiteral("DA SÉ"), QString(),
        QStringLiteral("SÉ"), QStringLiteral("Cidade Inexistente"), QStringLiteral("SP") } });
    EXPECT_EQ(t.dbeBairro->text(), QStringLiteral("SÉ"));
    // The answer's city is not among the registered ones, so the city code becomes 0 while the
    // district is still filled in.
    EXPECT_EQ(t.dbeCidade->text(), QStringLiteral("0"));
}

// Enter in the search box is "Busca os 50 primeiros...": it lists what the
// text finds, and never opens the employee an earlier search left current
// nor closes the screen; Enter on the list opens the employee, as a double
// click does.
TEST_F(EmpregadoCadTest, EnterNaCaixaDePesquisaBuscaEEnterNaListaAbre)
{
    // Two names begin with "AN" and one does not, so the searches can give two rows, one row or
    // none, and a list left over from the previous case is noticed.
    for (const char* n : { "ANA PAULA", "ANTONIO", "BRUNO" })
        zktest::makeEmployee(
            dm->dbTolvane(), cli.id, { { "NOME", n }, { "CODIGO_SETOR", cli.setor }, { "CODIGO_FUNCAO", cli.funcao } });
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    // The search button is on show, which is the mode where a search runs on request; that is the
    // action Enter has to stand for.
    ASSERT_TRUE(t.bbBusca->isVisible());
    auto* me = t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
    auto* abas = w<QTabWidget>(t, "pcEmpresa");
    const auto nomes = [&] { return zktest::valoresDaLista(t, QStringLiteral("NOME")); };
    // The order matters. "an" leaves an employee current, so "bru" would open her if Enter acted
    // on the current row; "zz" then has to empty a list that held one row.
    const struct {
        const char* texto;
        const char* lista;
        QStringList mensagens;
    } casos[] = {
        { "an", "ANA PAULA|ANTONIO", {} },
        { "bru", "BRUNO", {} },
        { "zz", "", { QStringLiteral("...Registro N Ã O  E N C O N T R A D O ! ! !") } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        d->mostrados.clear();
        zktest::procuraComEnter(me, QString::fromLatin1(c.texto));
        EXPECT_EQ(nomes(), c.lista);
        EXPECT_EQ(d->textos(), c.mensagens);
        // These three lines cover the ways Enter could go astray: opening the current employee on
        // the maintenance tab, starting an edit, or closing the screen.
        EXPECT_EQ(abas->currentIndex(), 0);
        EXPECT_FALSE(t.editando());
        EXPECT_TRUE(t.isVisible());
    }
    // The last case left the list empty, so a row is needed again before Enter can be tried on the
    // grid.
    zktest::procuraComEnter(me, QStringLiteral("bru"));
    ASSERT_EQ(nomes(), "BRUNO");
    t.grade()->setFocus();
    QTest::keyClick(t.grade(), Qt::Key_Return);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(t.dbeNome->text(), QStringLiteral("BRUNO"));
}

// A search text longer than its column finds nothing and shows only the
// not-found notice, for every search item, from the start or anywhere.
TEST_F(EmpregadoCadTest, TextoLongoNaPesquisaNaoAchaNadaSemErro)
{
    // The employee has a value in each column the table below searches, so every search item has
    // something to find.
    zktest::makeEmployee(dm->dbTolvane(), cli.id,
        { { QStringLiteral("CODIGO"), 4321 }, { QStringLiteral("NOME"), QStringLiteral("ANA") },
            { QStringLiteral("CPF"), QStringLiteral("52998224725") }, { QStringLiteral("NR_PASTA"), 987 },
            { QStringLiteral("CODIGO_ESPECIAL"), QStringLiteral("ESP-1") },
            { QStringLiteral("CODIGO_SETOR"), cli.setor }, { QStringLiteral("CODIGO_FUNCAO"), cli.funcao },
            { QStringLiteral("DATA_NASCIMENTO"), QVariant() } });
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    const QString naoEncontrado = QStringLiteral("...Registro N Ã O  E N C O N T R A D O ! ! !");
    struct Caso {
        const char* item;
        QString inicio; // begins the stored value
    } casos[] = {
        { "Código", QStringLiteral("4321") },
        { "Nome", QStringLiteral("ANA") },
        { "CPF", QStringLiteral("52998224725") },
        { "Pasta", QStringLiteral("987") },
        { "Codigo Especial", QStringLiteral("ESP-1") },
    };
    auto* qualquer = w<QCheckBox>(t, "cbQualquer");
    auto* me = t.findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // On a combo box that is not editable, setCurrentText() leaves the selection alone when no
        // entry matches. The item texts must therefore equal the entries exactly, or the previous
        // item would be searched again.
        t.findChild<QComboBox*>(QStringLiteral("cbPesquisa"))->setCurrentText(QString::fromUtf8(c.item));
        for (const bool emQualquerParte : { false, true }) {
            qualquer->setChecked(emQualquerParte);
            // Its own text still finds the employee.
            d->mostrados.clear();
            // This search is the control: it shows that the item works, so the empty lists that
            // follow come from the longer text and not from a wrong column or option.
            me->setText(c.inicio);
            t.bbBusca->click();
            EXPECT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
            // With "4321" the texts have 5, 94 and 3004 characters. The first is merely a
            // different code, while the others go far past the column. Nines keep the numeric
            // items purely numeric, so the longer ones also exceed any integer type instead of
            // failing as letters.
            for (const int extra : { 1, 90, 3000 }) {
                d->mostrados.clear();
                me->setText(c.inicio + QString(extra, QLatin1Char('9')));
                t.bbBusca->click();
                EXPECT_EQ(t.lista().rowCount(), 0) << extra;
                // Comparing the whole joined text means that a database error shown before or
                // after the notice fails the test too.
                EXPECT_EQ(d->textos().join(u'|').toStdString(), naoEncontrado.toStdString()) << extra;
            }
        }
    }
}

namespace {

// Leaves `caixa` for `outra` the way a click or Tab does, and lets the
// screen's deferred refocus run.
void sai(QWidget* caixa, QWidget* outra)
{
    // The box must really hold the focus before it can lose it, so the events run between the two
    // focus changes; otherwise its check on leaving might not happen.
    caixa->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    outra->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // A second pass runs what was queued while the first was being handled, such as a focus that
    // the screen hands back to the box.
    QCoreApplication::processEvents();
}

// Gives "(nenhum)" when nothing has the focus, so a lost focus shows up as a readable mismatch and
// not as a null pointer.
std::string focado()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "(nenhum)";
}

} // namespace

// Each look-up box with a code its table lacks says so on leaving it and
// keeps the focus; with a code that exists the focus moves on in silence.
TEST_F(EmpregadoCadTest, CaixaDeConsultaComCodigoInexistenteAvisaERetemOFoco)
{
    auto& c = dm->dbTolvane();
    // Client 17 is the one made in SetUp. Once code 5 exists for it, 5 serves as the known cost
    // centre and 6 as the unknown one.
    zk::data::Sql::exec(
        c, QStringLiteral("INSERT INTO CENTRO_CUSTOS_CLIENTE (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (17, 5, 'OBRAS')"));
    // The code is taken from the table itself, so the test does not depend on any particular city
    // being registered.
    const QString cidade = value(c, QStringLiteral("SELECT MIN(ID_CIDADE) FROM CIDADES")).toString();
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    t.activateWindow();
    // The checks under test run on focus changes, and those take effect only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    ASSERT_TRUE(t.editando());
    // One row for each look-up box: the page that shows it, another box on that same page to move
    // to, a code its table lacks, one that it has, and the notice expected.
    struct Caso {
        QLineEdit* caixa;
        int pagina;
        QWidget* outra;
        QString falta, existe, mensagem;
    } casos[] = {
        { t.dbeSetor, 0, t.dbeTelefone, QStringLiteral("99999"), QString::number(cli.setor),
            QStringLiteral("Setor não cadastrado") },
        { t.dbeFuncao, 0, t.dbeTelefone, QStringLiteral("99999"), QString::number(cli.funcao),
            QStringLiteral("Função não cadastrada") },
        { t.dbeCategoria, 0, t.dbeTelefone, QStringLiteral("999"), QStringLiteral("101"),
            QStringLiteral("Categoria inexistente") },
        { t.dbeCentroCusto, 0, t.dbeTelefone, QStringLiteral("6"), QStringLiteral("5"),
            QStringLiteral("Centro de Custos não cadastrado") },
        { t.dbeCidade, 1, t.dbeBairro, QStringLiteral("99999999"), cidade, QStringLiteral("Cidade não cadastrada") },
        { t.dbeNaturalCidade, 1, t.dbeBairro, QStringLiteral("99999999"), cidade,
            QStringLiteral("Cidade de Naturalidade não cadastrada") },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem.toStdString());
        // A widget on a hidden page cannot take the focus, so the page comes to the front before
        // the box is used.
        t.pcManutencao->setCurrentIndex(k.pagina);
        d->mostrados.clear();
        digita(k.caixa, k.falta);
        sai(k.caixa, k.outra);
        // The joined text also catches a repeated notice: if handing the focus back set off the
        // check again, the message would appear twice with "|" between.
        EXPECT_EQ(d->textos().join(u'|').toStdString(), k.mensagem.toStdString());
        EXPECT_EQ(focado(), k.caixa->objectName().toStdString());

        // The known code comes second on purpose. The box still holds the focus after the refusal,
        // and leaving it with a valid code lets the next row start without a pending notice from
        // this one.
        d->mostrados.clear();
        digita(k.caixa, k.existe);
        sai(k.caixa, k.outra);
        EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
        EXPECT_EQ(focado(), k.outra->objectName().toStdString());
    }
}

// Tab from the sector or function box lands on its "..." button: that is
// leaving the box by the keyboard, not opening the picker, so the box is
// checked there and then (its name shown, an unknown code refused).
TEST_F(EmpregadoCadTest, TabParaOBotaoDoSeletorConfereACaixa)
{
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbInclui")->click();
    ASSERT_TRUE(t.editando());
    // rotulo is the label beside the box, where the name belonging to the typed code must appear.
    struct Caso {
        QLineEdit* caixa;
        QLabel* rotulo;
        QString existe, nome, mensagem;
    } casos[] = {
        { t.dbeSetor, t.lSetor, QString::number(cli.setor), QStringLiteral("ADMINISTRAÇÃO"),
            QStringLiteral("Setor não cadastrado") },
        { t.dbeFuncao, t.lFuncao, QString::number(cli.funcao), QStringLiteral("AUXILIAR"),
            QStringLiteral("Função não cadastrada") },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem.toStdString());
        d->mostrados.clear();
        digita(k.caixa, k.existe);
        k.caixa->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // A real Tab key is sent, not a setFocus() on another widget, so the focus goes wherever
        // the screen's tab order leads, which is what this test is about.
        QTest::keyClick(k.caixa, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(k.rotulo->text(), k.nome);
        EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();

        digita(k.caixa, QStringLiteral("99999"));
        // The first Tab moved the focus to the button, so it is brought back before the unknown
        // code is tried.
        k.caixa->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(k.caixa, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(d->textos().join(u'|').toStdString(), k.mensagem.toStdString());
        EXPECT_EQ(focado(), k.caixa->objectName().toStdString());
        digita(k.caixa, k.existe); // a valid box again before the next one
        QTest::keyClick(k.caixa, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
}

// The checks on leaving the CPF, NIT and name boxes keep the focus where
// they say so; an eSocial-required CPF is checked in full.
TEST_F(EmpregadoCadTest, CPFNITENomeRetemOFocoQuandoRecusam)
{
    // This employee makes the name "ANA" a repeated one in the client, while "ANA MARIA" stays
    // free.
    zktest::makeEmployee(dm->dbTolvane(), cli.id,
        { { QStringLiteral("CODIGO"), 555 }, { QStringLiteral("NOME"), QStringLiteral("ANA") },
            { QStringLiteral("CODIGO_SETOR"), cli.setor }, { QStringLiteral("CODIGO_FUNCAO"), cli.funcao },
            { QStringLiteral("DATA_NASCIMENTO"), QVariant() } });
    // esocial says in which pass a row runs, and retem whether the focus must still be in the box
    // after the attempt to leave it.
    struct Caso {
        bool esocial;
        // Held by object name and not by pointer, because the table outlives the screen that is
        // built for each pass.
        const char* caixa;
        // The wrong numbers fail on a check digit. For 529982247 the CPF digits are 2 and 5, so
        // one ending in 24 is invalid. For 1205641254 the weighted NIT sum is 149, remainder 6,
        // which asks for a final 5 and not 6. Nines alone satisfy the CPF arithmetic: the sums 486
        // and 585 both leave 2, giving 9 and 9.
        const char* texto;
        QString mensagem;
        bool retem;
    } casos[] = {
        { true, "dbeCPF", "52998224724", QStringLiteral("CPF inválido"), true },
        { true, "dbeCPF", "5299822", QStringLiteral("CPF inválido"), true },
        { true, "dbeCPF", kCPF, {}, false },
        { false, "dbeCPF", "52998224724", QStringLiteral("CPF inválido"), true },
        { false, "dbeCPF", "5299822", {}, true }, // short: the focus stays, silently
        { false, "dbeCPF", "99999999999", {}, false },
        { false, "dbeNIT", "12056412546", QStringLiteral("NIT inválido"), true },
        { false, "dbeNIT", kPIS, {}, false },
        { false, "dbeNome", "ANA", QStringLiteral("Empregado já cadastrado."), true },
        { false, "dbeNome", "ANA MARIA", {}, false },
    };
    // The parameter is written before the screen is built, so the table is walked twice, with a
    // new screen for each setting.
    for (const bool esocial : { true, false }) {
        zk::data::Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_CPF_NIT_DTNASC = :E"),
            { { QStringLiteral("E"), esocial ? 1 : 0 } });
        zktest::DialogosGuard d;
        TfrmEmpregadoCad t(*dm);
        t.show();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        w<QPushButton>(t, "bbInclui")->click();
        ASSERT_TRUE(t.editando());
        // The order of the rows matters: a refused text stays in its box with the focus, and the
        // last row for each box in a pass is one that lets go. Ending a box on a refused row would
        // bring its notice up again when the next box takes the focus.
        for (const Caso& k : casos) {
            if (k.esocial != esocial)
                continue;
            SCOPED_TRACE(std::string(k.caixa) + " " + k.texto + (esocial ? " eSocial" : ""));
            auto* caixa = w<QLineEdit>(t, k.caixa);
            d->mostrados.clear();
            digita(caixa, QString::fromLatin1(k.texto));
            sai(caixa, t.dbeTelefone);
            EXPECT_EQ(d->textos().join(u'|').toStdString(), k.mensagem.toStdString());
            EXPECT_EQ(focado(), k.retem ? caixa->objectName().toStdString() : "dbeTelefone");
        }
        // Answers the cancel question, so the edit has ended before the screen is destroyed and
        // the next pass begins.
        d->respostas.enqueue(Dialogos::Botao::Sim);
        w<QPushButton>(t, "bbCancela")->click();
    }
}

// Under the installation variant every action on an employee of another
// client is refused with its message, even when all clients are listed;
// the selected client's employees go through.
TEST_F(EmpregadoCadTest, VarianteRecusaEmpregadoDeOutroCliente)
{
    auto& c = dm->dbTolvane();
    const Cliente outro = makeClient(c, 18, QStringLiteral("OUTRA"));
    // One employee in each client. The code goes into the name, so both are found by "ANA" and can
    // still be told apart.
    for (const auto& [cliente, codigo] : { std::pair { cli, 601 }, std::pair { outro, 602 } })
        zktest::makeEmployee(c, cliente.id,
            { { QStringLiteral("CODIGO"), codigo }, { QStringLiteral("NOME"), QStringLiteral("ANA %1").arg(codigo) },
                { QStringLiteral("CODIGO_SETOR"), cliente.setor }, { QStringLiteral("CODIGO_FUNCAO"), cliente.funcao },
                { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1990, 1, 1), QTime(0, 0)) } });
    const QString ini = tempDir() + QStringLiteral("/Instalacao.ini");
    {
        // The inner block closes the file before the guard is pointed at it. While the file is
        // open, the line could still be sitting in its buffer and the variant would not be read.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("VarianteEmpregadoDoClienteSelecionado=1\n");
    }
    zktest::InstalacaoGuard inst;
    inst.usa(ini);
    const std::string mensagem
        = "O empregado em referência pertence a um cliente diferente do selecionado.\nFavor sair e entrar novamente "
          "no Cadastro de Empregado ou selecionar o cliente correto através da tecla F2 na tela principal do sistema.";
    const std::string indisponivel = "Esta tela ainda não está disponível nesta versão.";

    zktest::DialogosGuard d;
    // Finds the row by employee code, so the test does not assume any order in the list; -1 means
    // that he is not listed.
    const auto linhaDo = [](TfrmEmpregadoCad& t, int codigo) {
        for (int r = 0; r < t.lista().rowCount(); ++r)
            if (t.lista().value(r, QStringLiteral("CODIGO")).toInt() == codigo)
                return r;
        return -1;
    };
    {
        TfrmEmpregadoCad t(*dm);
        t.show();
        QTest::qWait(0);
        // With all clients listed, the other client's employee can be made current, and that is
        // the situation the variant has to refuse.
        t.cgProcurarTodos->setChecked(true);
        busca(t, QStringLiteral("ANA"));
        ASSERT_EQ(t.lista().rowCount(), 2) << d->textos().join(u'|').toStdString();
        auto* abas = w<QTabWidget>(t, "pcEmpresa");
        for (const int codigo : { 602, 601 }) {
            const bool recusa = codigo == 602;
            SCOPED_TRACE(codigo);
            t.grade()->setCurrentRow(linhaDo(t, codigo));
            // An action to try on the current employee. For 602 the variant's message is expected
            // whatever the action; seAceita is used for 601 alone.
            struct Acao {
                const char* nome;
                std::function<void()> faz;
                std::string seAceita; // what shows when the action goes through
            } acoes[] = {
                { "imprime", [&] { w<QPushButton>(t, "bbImprime")->click(); }, indisponivel },
                { "demitidos", [&] { t.bbDemitidos->click(); }, indisponivel },
                // No readmitted employee: the list is refused before it opens.
                { "readmitidos", [&] { t.bbReadmitidos->click(); },
                    "Não existem empregados readmitidos deste cliente." },
                { "demissão sem ficha", [&] { t.bbDemitir->click(); }, indisponivel },
                { "demissão em lote", [&] { t.bbEmLote->click(); }, indisponivel },
                { "ficha médica", [&] { t.bbFicha->click(); },
                    "Médico coordenador não configurado.\nConfigure-o em Parâmetros do Sistema|"
                        + AcessoParametros::perguntaMedicoCoordenador().toStdString() + "|" + indisponivel },
                { "aba de manutenção",
                    [&] {
                        // For 602 the tab must be back on the list as soon as the change returns.
                        // The test then goes to tab 0 itself, so the next action starts from the
                        // same place in both rounds.
                        abas->setCurrentIndex(1);
                        EXPECT_EQ(abas->currentIndex(), recusa ? 0 : 1);
                        abas->setCurrentIndex(0);
                    },
                    "" },
                { "duplo clique",
                    [&] {
                        // The grid's signal is emitted directly, with an index on the current row;
                        // the test needs no mouse position.
                        emit t.grade()->doubleClicked(t.grade()->model()->index(t.linhaAtual(), 0));
                        EXPECT_EQ(abas->currentIndex(), recusa ? 0 : 1);
                        EXPECT_EQ(t.editando(), !recusa); // the accepted one opens for alteration
                        // Ends the edit without going through the "Cancela" button. It has to be
                        // silent, because the dialogs are compared once the action has returned.
                        t.cancela();
                        abas->setCurrentIndex(0);
                    },
                    "" },
            };
            for (const Acao& a : acoes) {
                d->mostrados.clear();
                a.faz();
                // The refusal must be the only text, so an action that warned and then went on
                // would fail. For the accepted medical record three dialogs are expected in a row:
                // the missing physician, the question, and the notice that the screen is
                // unavailable, since no screen is registered in this test.
                EXPECT_EQ(d->textos().join(u'|').toStdString(), recusa ? mensagem : a.seAceita) << a.nome;
            }
            EXPECT_EQ(dm->cliente().id(), cli.id); // the double click did not follow the refused employee
        }
    }

    // A picker keeps itself open on a refused "&Seleção".
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, "
                       "BUSCA_EMPREGADOS_ABERTO) VALUES (9001, 1, 1, 1) MATCHING (ID_PARAMETRO)"));
    // Set directly on the data module, before the picker is built, so that it opens with both
    // clients' employees within reach.
    dm->ProcurarEmTodosOsClientes = true;
    TfrmEmpregadoCad p(*dm);
    // The same screen class serves as a picker. Here "Seleciona" hands the chosen code back
    // through saida() instead of opening the employee.
    p.mostraSelecao(true);
    p.show();
    QTest::qWait(0);
    // No search button is pressed: in this set-up the list has to follow the text by itself, as
    // the row count below asserts.
    p.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("A"));
    ASSERT_EQ(p.lista().rowCount(), 2) << d->textos().join(u'|').toStdString();
    d->mostrados.clear();
    p.grade()->setCurrentRow(linhaDo(p, 602));
    w<QPushButton>(p, "bbSeleciona")->click();
    EXPECT_EQ(d->textos().join(u'|').toStdString(), mensagem);
    EXPECT_TRUE(p.isVisible());
    // saida() remains zero after the refusal, so a caller would not mistake the refused employee
    // for a choice.
    EXPECT_FALSE(p.saida());
    p.grade()->setCurrentRow(linhaDo(p, 601));
    w<QPushButton>(p, "bbSeleciona")->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.saida(), 601);
}

// Another desk saves the employee while this one edits it: the save says so,
// writes nothing and keeps what was typed; after "&Cancela" the screen shows
// the stored row, and the edit made again keeps both desks' changes.
TEST_F(EmpregadoCadTest, GravacaoSobreAlteracaoDeOutraMesaERecusada)
{
    auto& c = dm->dbTolvane();
    // MAE and RG are left out here, so the later checks can tell which desk wrote each of them.
    zktest::makeEmployee(c, cli.id,
        { { QStringLiteral("CODIGO"), 888 }, { QStringLiteral("NOME"), QStringLiteral("HELENA") },
            { QStringLiteral("CPF"), QString::fromLatin1(kCPF) }, { QStringLiteral("CODIGO_SETOR"), cli.setor },
            { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } });
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    t.cgPermanecer->setChecked(true);
    busca(t, QStringLiteral("HELENA"));
    ASSERT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    ASSERT_TRUE(t.editando());
    // Typed before the other desk writes: the edit must already be open on the earlier row for the
    // two to collide.
    digita(t.dbeRG, QStringLiteral("12345"));

    {
        // The other desk is a second connection to the same database, so its update does not pass
        // through the screen's data module. It closes at the end of the block, leaving no
        // transaction open when the screen saves.
        zk::data::ConnectionParams p;
        p.database = dbPath();
        zk::data::Connection outra(QStringLiteral("outra-mesa"));
        outra.open(p);
        zk::data::Sql::exec(outra, QStringLiteral("UPDATE EMPREGADO SET MAE = 'MARIA DAS DORES' WHERE CODIGO = 888"));
    }
    // Joins MAE and RG with "|". An empty or null column reads as nothing, so "MARIA DAS DORES|"
    // means that the mother's name is stored and the RG is not.
    const auto noBanco = [&] {
        const auto rs = zk::data::Sql::rows(c, QStringLiteral("SELECT MAE, RG FROM EMPREGADO WHERE CODIGO = 888"));
        return (rs.front().value(0).toString() + QLatin1Char('|') + rs.front().value(1).toString()).toStdString();
    };

    d->mostrados.clear();
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_EQ(d->textos().join(u'|').toStdString(), "O registro foi alterado por outro usuário. Carregue-o novamente.");
    EXPECT_TRUE(t.editando());
    // The typed RG stays in the box although the save was refused, so the operator can still see
    // what has to be entered again.
    EXPECT_EQ(t.dbeRG->text(), QStringLiteral("12345"));
    EXPECT_EQ(noBanco(), "MARIA DAS DORES|");

    d->respostas.enqueue(Dialogos::Botao::Sim);
    w<QPushButton>(t, "bbCancela")->click();
    ASSERT_FALSE(t.editando());
    // Nobody typed this name on this screen, so it can only come from reading the row again after
    // the cancel.
    EXPECT_EQ(t.dbeMae->text(), QStringLiteral("MARIA DAS DORES"));
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    w<QPushButton>(t, "bbAltera")->click();
    // Cancelling dropped the RG, so it is typed again. This edit starts from the row that already
    // has the mother's name, and the save therefore keeps both values.
    digita(t.dbeRG, QStringLiteral("12345"));
    d->mostrados.clear();
    w<QPushButton>(t, "bbGrava")->click();
    EXPECT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(noBanco(), "MARIA DAS DORES|12345");
}

// "&Elimina" asks first ("Não" keeps the employee); "Sim" deletes him with
// his records, says so and leaves him off the list.
TEST_F(EmpregadoCadTest, EliminaPerguntaEApagaOEmpregadoComSuasFichas)
{
    auto& c = dm->dbTolvane();
    const int ana = zktest::makeEmployee(c, cli.id,
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("CODIGO_SETOR"), cli.setor },
            { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } });
    // The extra record shows whether the deletion reaches beyond the EMPREGADO row; it is what
    // fichas() counts.
    makeRecord(c, 901, cli.id, ana, QStringLiteral("1"));
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    busca(t, QStringLiteral("ANA"));
    ASSERT_EQ(t.lista().rowCount(), 1) << d->textos().join(u'|').toStdString();
    const auto fichas = [&] {
        return value(c, QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = %1").arg(ana)).toInt();
    };

    // Cleared first, so that mostrados[0] is the question asked by this click.
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Nao);
    w<QPushButton>(t, "bbElimina")->click();
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados[0].titulo, QStringLiteral("Cuidado"));
    EXPECT_EQ(d->mostrados[0].texto,
        QStringLiteral("Confirma Eliminação de Registro?Isto implicará na eliminação de toda a movimentação do "
                       "empregado em referência, ou seja, agendamentos, fichas médicas, ppras, cat, eventos do "
                       "Esocial, etc."));
    // After "Não" both the row on the list and the medical record must still be there.
    EXPECT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(fichas(), 1);

    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Sim);
    w<QPushButton>(t, "bbElimina")->click();
    EXPECT_EQ(d->textos().join(u'|').toStdString(),
        "Confirma Eliminação de Registro?Isto implicará na eliminação de toda a movimentação do empregado em "
        "referência, ou seja, agendamentos, fichas médicas, ppras, cat, eventos do Esocial, etc.|"
        "Sucesso na eliminação do registro.");
    // The list is not searched again by the test, so the screen itself has to drop the deleted
    // row.
    EXPECT_EQ(t.lista().rowCount(), 0);
    EXPECT_EQ(value(c, QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO = %1").arg(ana)).toInt(), 0);
    EXPECT_EQ(fichas(), 0);
}

// With sent events the question says how many go with him; a failure at
// the appointments step shows "Eliminação não processada." and leaves him,
// his records, his events and the audit table as they were.
TEST_F(EmpregadoCadTest, EliminaComEventosEnviadosEFalhaQueNaoApagaNada)
{
    auto& c = dm->dbTolvane();
    const int ana = zktest::makeEmployee(c, cli.id,
        { { QStringLiteral("NOME"), QStringLiteral("ANA") }, { QStringLiteral("CODIGO_SETOR"), cli.setor },
            { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } });
    makeRecord(c, 901, cli.id, ana, QStringLiteral("1"));
    // One map serves all the statements below. Those that use just :E are given :C as well.
    const QVariantMap e { { QStringLiteral("E"), ana }, { QStringLiteral("C"), cli.id } };
    // Of the two events inserted, this is the one already sent. The other is still "A VALIDAR", so
    // the question must say 1 and not 2.
    exec(c,
        QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_EMPREGADO, SITUACAO) VALUES (1, :E, "
                       "'XML ENVIADO')"),
        e);
    exec(c,
        QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_EMPREGADO, SITUACAO) VALUES (1, :E, "
                       "'A VALIDAR')"),
        e);
    exec(c,
        QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO) "
                       "VALUES (1, '2024-03-01 08:00', :C, :E)"),
        e);
    exec(c, QStringLiteral("CREATE EXCEPTION ZK_TESTE 'falha'"));
    // The trigger makes any deletion from AGENDAMENTO fail inside the database. The error
    // therefore arises in the middle of the work, after the operator has confirmed, and not in a
    // check made beforehand.
    exec(c,
        QStringLiteral("CREATE TRIGGER ZK_TESTE_AGENDA FOR AGENDAMENTO BEFORE DELETE AS BEGIN EXCEPTION "
                       "ZK_TESTE; END"));
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    busca(t, QStringLiteral("ANA"));
    ASSERT_EQ(t.lista().rowCount(), 1);
    d->mostrados.clear();
    d->respostas.enqueue(Dialogos::Botao::Sim);
    w<QPushButton>(t, "bbElimina")->click();
    // The first dialog is the question and the last is the outcome. The number in between is left
    // open, which is why the outcome is read with back() and not by position.
    ASSERT_GE(d->mostrados.size(), 2);
    EXPECT_TRUE(d->mostrados[0].texto.endsWith(
        QStringLiteral("etc.\n\n1 evento do eSocial já enviado será eliminado com ele.")))
        << d->mostrados[0].texto.toStdString();
    EXPECT_EQ(d->mostrados.back().texto, QStringLiteral("Eliminação não processada."));
    const auto n = [&](const char* sql) { return value(c, QString::fromLatin1(sql), e).toInt(); };
    // Unchanged counts show that any deletion made before the trigger fired was undone. The zero
    // for TCP_IP_CONTROL shows that no audit row remains of an elimination that did not happen.
    EXPECT_EQ(n("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO = :E"), 1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_EMPREGADO = :E"), 1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM ES1_EVENTOS_S_2220 WHERE ID_EMPREGADO = :E"), 1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :E"), 1);
    EXPECT_EQ(n("SELECT COUNT(*) FROM TCP_IP_CONTROL WHERE ID_EMPREGADO = :E"), 0);
    EXPECT_EQ(t.lista().rowCount(), 1);
}

// "Procurar em todos os clientes" stored while another desk holds the
// operator's parameters row: the tick still applies to this run, and the
// screen says why it could not be stored.
TEST_F(EmpregadoCadTest, ProcurarEmTodosQueNaoSeGravaEDito)
{
    auto& c = dm->dbTolvane();
    // The operator's row has to exist beforehand: the other desk needs a row to hold, and the
    // screen needs the same one to write to.
    zk::data::Sql::exec(c,
        QStringLiteral("UPDATE OR INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO) VALUES (9001, 1, 1) "
                       "MATCHING (ID_PARAMETRO)"));
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    // Opening the screen must be silent, so that the text compared at the end comes from the tick
    // alone.
    ASSERT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();

    // The row is held by this same thread until the test ends, so the screen's write cannot
    // succeed by waiting longer; the wait has to run out by itself.
    const zktest::TempoDeEspera espera(1);
    zk::data::ConnectionParams p;
    p.database = dbPath();
    zk::data::Connection outra(QStringLiteral("outra-mesa"));
    outra.open(p);
    // The transaction stays open with its update uncommitted, and this is what keeps the row held.
    // It is declared after the connection and so is destroyed before it.
    zk::data::Transaction segura(outra);
    zk::data::Sql::exec(
        outra, QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_TODOS_EMPREGADOS = 0 WHERE ID_PARAMETRO = 9001"));

    t.cgProcurarTodos->setChecked(true);
    // The data module takes the new value although storing it failed, so searches in this run
    // cover all clients.
    EXPECT_TRUE(dm->ProcurarEmTodosOsClientes);
    EXPECT_EQ(d->textos().join(u'|').toStdString(),
        "Os dados estão em uso por outra estação. Tente novamente em alguns instantes.");
}

namespace {
// The postcode service of a test: one address for 01001000, none otherwise.
class CepDeTeste : public zk::net::CepService {
public:
    // Answers at once, without any network. The city it gives is not a registered one, so the
    // tests look at the district and the street.
    QList<zk::net::Endereco> busca(const QString& cep) override
    {
        // Counted before the postcode is looked at, so requests for unknown postcodes count as
        // well.
        ++pedidos;
        // Compares digits only, so "01001-000" and "01001000" are the same request, whatever
        // punctuation the box adds.
        if (Geral::soNumeros(cep) != QStringLiteral("01001000"))
            return {};
        return { { QStringLiteral("01001-000"), QStringLiteral("PRAÇA"), QStringLiteral("DA SÉ"), QString(),
            QStringLiteral("SÉ"), QStringLiteral("Cidade Inexistente"), QStringLiteral("SP") } };
    }
    int pedidos = 0;
};
} // namespace

// The postcode button asks the program's one postcode service (no service
// of the screen's own to install): a known postcode fills the address, an
// unknown one changes nothing.
TEST_F(EmpregadoCadTest, BuscaCEPUsaOServicoDeEnderecosDoPrograma)
{
    auto servico = std::make_unique<CepDeTeste>();
    // Ownership moves to Enderecos on the next line. This plain pointer is kept for reading the
    // count and is valid for as long as the service stays installed.
    CepDeTeste* cep = servico.get();
    auto anterior = Enderecos::usaServico(std::move(servico));
    // Puts the previous service back on every way out, including an ASSERT that returns early.
    // Being declared before the screen, it is destroyed after it, so the screen never outlives the
    // service it was tested with. It refers to anterior, which must therefore be declared first.
    struct Volta {
        std::unique_ptr<zk::net::CepService>& s;
        ~Volta() { Enderecos::usaServico(std::move(s)); }
    } volta { anterior };
    zktest::DialogosGuard d;
    TfrmEmpregadoCad t(*dm);
    inclui(t);
    ASSERT_TRUE(t.editando());
    digita(t.dbeCEP, QStringLiteral("99999999"));
    w<QPushButton>(t, "bbCEP")->click();
    // One click, one request: the unknown postcode really reached the service, and the empty
    // district below is not the result of a button that did nothing.
    EXPECT_EQ(cep->pedidos, 1);
    EXPECT_TRUE(t.dbeBairro->text().isEmpty());
    digita(t.dbeCEP, QStringLiteral("01001000"));
    w<QPushButton>(t, "bbCEP")->click();
    EXPECT_EQ(cep->pedidos, 2);
    EXPECT_EQ(t.dbeBairro->text(), QStringLiteral("SÉ"));
    // The street type and the name arrive as separate fields and have to be joined with a space.
    EXPECT_TRUE(t.dbeEndereco->text().startsWith(QStringLiteral("PRAÇA DA SÉ")));
    // Not even the unknown postcode brings up a dialog.
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    t.cancela();
}

// The function button offers the functions the sector's PCMSO groups bind;
// closing that list without a choice keeps the function (no other list
// follows), a choice takes it.
TEST_F(EmpregadoCadTest, ListaDeFuncoesDoSetorFechadaSemEscolhaMantemAFuncao)
{
    auto& c = dm->dbTolvane();
    // This function is the only one bound to the group below, so accepting the list can return
    // nothing else. It also differs from the function preenche() types, so the two outcomes cannot
    // be confused.
    const int outra = zktest::makeFunction(c, cli.id, { { QStringLiteral("DESCRICAO"), QStringLiteral("SOLDADOR") } });
    zk::data::Sql::exec(c,
        QStringLiteral(
            "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (NEXT VALUE FOR CODIGO_PCMSO, :C, 2024)"),
        { { QStringLiteral("C"), cli.id } });
    // The rows form a chain: the PCMSO of the client for 2024, a group of that year for the
    // sector, and the function in that group. Client and ANO_BASE must agree between the first
    // two, and ID_ESCOPO 1 ties the last to the group.
    zk::data::Sql::exec(c,
        QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO) "
                       "VALUES (1, :C, :S, 2024, 'GRUPO A')"),
        { { QStringLiteral("C"), cli.id }, { QStringLiteral("S"), cli.setor } });
    zk::data::Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, :F)"),
        { { QStringLiteral("F"), outra } });

    const struct {
        bool escolhe;
        int esperada; // 0: the function typed before
    } casos[] = { { false, 0 }, { true, outra } };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escolhe ? "escolhe" : "fecha");
        zktest::DialogosGuard d;
        TfrmEmpregadoCad t(*dm);
        inclui(t);
        ASSERT_TRUE(t.editando());
        preenche(t, QStringLiteral("JOSÉ CONCEIÇÃO"), QString::fromLatin1(kCPF));
        QStringList listas;
        // The click on the function button does not return until the list is closed, so something
        // running inside the dialog's event loop has to close it; the timer does that.
        QTimer fecha;
        fecha.setInterval(5);
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<QDialog*>(top);
                    dlg && dlg->isVisible() && dlg->objectName() == QStringLiteral("frmSeletorEmpregado")) {
                    // Each list that opens is noted by its title. A closed dialog is no longer
                    // visible, so later ticks do not count it again, while a second list opened
                    // after the first would be added and fail the comparison below.
                    listas << dlg->windowTitle();
                    caso.escolhe ? dlg->accept() : dlg->reject();
                }
        });
        fecha.start();
        w<QPushButton>(t, "bFuncao")->click();
        fecha.stop();
        EXPECT_EQ(listas, QStringList { QStringLiteral("Funçoes lançadas neste setor (PCMSO)") });
        // Read from the record and not from the box, so the choice must have reached the field
        // that gets saved.
        EXPECT_EQ(
            t.registro().value(QStringLiteral("CODIGO_FUNCAO")).toInt(), caso.esperada ? caso.esperada : cli.funcao);
        t.cancela();
    }
}

namespace {

// The window opens as tall as its first page asks: "Principal" shows whole,
// without scrolling, or the window takes the height a window may have (the
// screen's less room for its frame, at most what a 1366×768 desktop leaves
// under a title bar and a panel) and no more.
TEST_F(EmpregadoCadTest, PaginaPrincipalCabeSemRolarNaJanela)
{
    TfrmEmpregadoCad t(*dm);
    t.show();
    QTest::qWait(0);
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    // The page is laid out once it is on show, and the scroll bar's range means nothing before
    // that.
    QApplication::processEvents();
    auto* principal = w<QScrollArea>(t, "tsPrincipal_rolagem");
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(principal->isVisible());
    // The greatest height the window may take on this screen; the check below holds it to 700 at
    // most.
    const int tela = Geral::TamanhoUtil(&t).height();
    EXPECT_LE(tela, 700);
    // A maximum above zero means that the page does not fit, which is accepted only when the
    // window has no height left to take. With 700 available, a scrolling page in a window 650 high
    // fails; without scrolling, any height up to 700 passes.
    if (principal->verticalScrollBar()->maximum() > 0)
        EXPECT_EQ(t.height(), tela) << "a página rola numa janela que podia crescer";
    else
        EXPECT_LE(t.height(), tela);
}

} // namespace
