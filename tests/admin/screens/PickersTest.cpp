// The client and physician pickers: their searches against a real database
// (bound text, fixed columns, "any part" only on the names, the hidden
// client), the grid texts, and the dialogs' confirmation and cancel.
#include "admin/Operadores.h"
#include "admin/Seletores.h"
#include "admin/screens/ClienteSel.h"
#include "admin/screens/MedicoSel.h"
#include "core/DMBase.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace Sql = zk::data::Sql;
using Seletores::Campo;

namespace {

// Runs the searches on four clients whose values overlap: LIMA begins the names of 2 and 4 and
// stands inside that of 1, and 11222 begins the documents of 1, 3 and 4. Client 4 is inactive, so
// it matches by text in several cases yet must be missing from each expected list. Changing one of
// these rows changes the expected ids across the tests below.
class PickersTest : public zktest::DbTest {
protected:
    // The base SetUp goes first, since cliente() writes through db().
    void SetUp() override
    {
        zktest::DbTest::SetUp();
        cliente(1, "CONSTRUTORA LIMA E FILHOS", "11222333000181", "S", "OBRAS LIMA", 3);
        cliente(2, "LIMA TRANSPORTES", "12345678901", "S", "TRANSLIMA", 0);
        cliente(3, "JOSÉ DAS COUVES ME", "1122299999", "S", "COUVES", 7);
        cliente(4, "LIMA INATIVA", "11222444000100", "N", "", 1);
    }
    // The texts pass through fromUtf8 because the literals hold accents, as in JOSÉ. Documents are
    // stored as bare digits; the punctuation belongs to the grid text.
    void cliente(int id, const char* razao, const char* doc, const char* ativo, const char* fantasia, int grupo)
    {
        zktest::makeClient(db(),
            { { "ID_CLIENTE", id }, { "RAZAO_SOCIAL", QString::fromUtf8(razao) },
                { "CNPJ_CPF", QString::fromUtf8(doc) }, { "ATIVO", QString::fromUtf8(ativo) },
                { "FANTASIA", QString::fromUtf8(fantasia) }, { "GRUPO_ESOCIAL", grupo } });
    }
    // Keeps the order of the result, so a comparison with a list of ids checks the sorting as well
    // as the rows found.
    static QList<int> ids(const std::vector<Seletores::Cliente>& v)
    {
        QList<int> r;
        for (const auto& c : v)
            r << c.id;
        return r;
    }
    // Call it before building the picker, which is expected to show the setting as soon as it
    // opens.
    void instalacao(const QString& chave, const QString& valor) { inst.define(chave, valor); }
    // GoogleTest builds a new fixture object for each test, so a setting made in one test is held
    // by that test's own guard.
    zktest::InstalacaoGuard inst;
};

TEST_F(PickersTest, SearchKindsMatchTheirColumnAndOnlyNamesMatchAnywhere)
{
    struct Caso {
        Campo campo;
        QString texto;
        bool qualquer;
        QList<int> esperados;
    };
    // With "any part", LIMA finds 1 (CONSTRUTORA LIMA E FILHOS) and 2 (LIMA TRANSPORTES); without
    // it, just 2, whose name begins that way. Both trade names hold LIMA but neither begins with
    // it, hence the empty list. The document 11222333000181 does contain 222, so its empty list
    // shows that the flag is ignored for that column.
    const QList<Caso> casos = {
        {Campo::RazaoSocial, QStringLiteral("LIMA"), true, {1, 2}},
        {Campo::RazaoSocial, QStringLiteral("LIMA"), false, {2}},
        {Campo::RazaoSocial, QStringLiteral("jose"), false, {3}}, // case and accents ignored
        {Campo::Fantasia, QStringLiteral("LIMA"), true, {1, 2}},
        {Campo::Fantasia, QStringLiteral("LIMA"), false, {}},
        {Campo::CNPJ, QStringLiteral("11222"), false, {1, 3}},
        {Campo::CNPJ, QStringLiteral("222"), true, {}}, // never anywhere outside the names
        {Campo::Codigo, QStringLiteral("2"), true, {2}},
        {Campo::RazaoSocial, QStringLiteral("' OR 1=1 --"), true, {}},
    };
    // The last argument is the client to hide; 0 hides none, as the ids here start at 1.
    for (const Caso& c : casos)
        EXPECT_EQ(ids(Seletores::busca(db(), c.campo, c.texto, c.qualquer, 0)), c.esperados)
            << Seletores::coluna(c.campo).toStdString() << " " << c.texto.toStdString();
    // The text with the quote was compared as plain text: it matched no name and the four rows are
    // still there.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt(), 4);
}

TEST_F(PickersTest, HiddenAndInactiveClientsAreNeverListed)
{
    // Sorted by name: CONSTRUTORA (1), JOSÉ (3), LIMA TRANSPORTES (2). Client 4 is left out
    // although nothing is hidden by id.
    EXPECT_EQ(ids(Seletores::lista(db(), Campo::RazaoSocial, 0)), (QList<int>{1, 3, 2}));
    EXPECT_EQ(ids(Seletores::lista(db(), Campo::RazaoSocial, 2)), (QList<int>{1, 3}));
    // Both 1 and 2 match LIMA, so hiding 2 has to work in the search as it does in the list.
    EXPECT_EQ(ids(Seletores::busca(db(), Campo::RazaoSocial, QStringLiteral("LIMA"), true, 2)), (QList<int>{1}));
    const auto todos = Seletores::lista(db(), Campo::RazaoSocial, 0);
    // The result is a position in the list, not a client id: JO leads to index 1, which holds
    // client 3. No match gives -1, so test it before using it as an index.
    EXPECT_EQ(Seletores::localiza(todos, Campo::RazaoSocial, QStringLiteral("JO")), 1);
    EXPECT_EQ(Seletores::localiza(todos, Campo::RazaoSocial, QStringLiteral("XX")), -1);
}

TEST_F(PickersTest, GridTextsFollowTheDocumentLengthAndTheGroup)
{
    // The length picks the mask: 11 digits become a CPF, 14 a CNPJ. Other lengths come back as
    // they are, both the 13 digits and the 18 characters of an already formatted number, so
    // formatting twice does no harm.
    EXPECT_EQ(Seletores::FormataCpfCnpj(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(Seletores::FormataCpfCnpj(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Seletores::FormataCpfCnpj(QStringLiteral("1122233300018")), QStringLiteral("1122233300018"));
    EXPECT_EQ(Seletores::FormataCpfCnpj(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Seletores::TextoGrupoeSocial(3), QStringLiteral("GRUPO 3"));
    EXPECT_EQ(Seletores::TextoGrupoeSocial(0), QStringLiteral("NÃO DEFINIDO"));
    // A null group reads like 0, as not defined, while 7, a number without a text of its own,
    // gives an empty string.
    EXPECT_EQ(Seletores::TextoGrupoeSocial(QVariant()), QStringLiteral("NÃO DEFINIDO"));
    EXPECT_EQ(Seletores::TextoGrupoeSocial(7), QString());
}

// Adds a connected data module with a real operator logged in, so that the dialogs can be
// confirmed and their choice looked up both in memory and in PARAMETROS.
class PickersTelaTest : public PickersTest {
protected:
    void SetUp() override
    {
        PickersTest::SetUp();
        Operadores::Gravacao g;
        g.nome = QStringLiteral("SUPERVISOR");
        g.senha = g.redigitada = QStringLiteral("segredo1");
        g.codigoFuncionario = QStringLiteral("1");
        g.todos = true;
        g.idEmpresa = 1;
        dm = std::make_unique<TDMBase>(TDMBase::Opcoes{tempDir() + QStringLiteral("/u"), tempDir(), {}});
        ConfigBD cfg;
        cfg.banco = dbPath();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use dm
        // without checking the connection again.
        ASSERT_TRUE(dm->conectado(cfg));
        // The operator is created here and its new id becomes the session's user. This comes
        // before abreEmpresa(), so the company is opened with user and company already set.
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.IdUsuarioSel = Operadores::grava(dm->dbTolvane(), g);
            s.IdEmpresaSel = 1;
        });
        ASSERT_TRUE(dm->abreEmpresa());
        // Starts with no client, in memory and in the stored row. A client id found later in
        // either place therefore comes from a picker.
        dm->cliente().seleciona(0);
        Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS SET CLIENTE_ATUAL = 0"));
    }
    // Reads the operator's stored row from the database, not what dm holds in memory, so the two
    // can be compared. A NULL counts as 0, no client.
    int clienteAtual()
    {
        return Sql::value(dm->dbTolvane(), QStringLiteral("SELECT CLIENTE_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
            { { QStringLiteral("U"), dm->sessao().IdUsuarioSel } })
            .toInt();
    }
    std::unique_ptr<TDMBase> dm;
};

TEST_F(PickersTelaTest, ClientPickerConfirmsTheChosenRowAndCancelChangesNothing)
{
    zktest::DialogosGuard d;
    instalacao(QStringLiteral("BuscaClienteQualquerParte"), QStringLiteral("1"));
    {
        TfrmClienteSel frm(*dm);
        frm.show();
        EXPECT_TRUE(frm.cgQualquer->isChecked());
        EXPECT_EQ(frm.property("tag").toInt(), 1);
        EXPECT_EQ(frm.dbgManut->rowCount(), 0); // search mode: nothing until a search
        // The box is still empty, and an empty search reports nothing found instead of listing all
        // clients.
        frm.busca();
        EXPECT_EQ(d->textos().last(), QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>"));
        // With no row to take, confirming shows a message and leaves the selection alone.
        frm.confirma();
        EXPECT_EQ(d->textos().last(), QStringLiteral("Arquivo vazio. Cadastre um cliente."));
        frm.edtPesquisa->setText(QStringLiteral("LIMA"));
        frm.busca();
        ASSERT_EQ(frm.dbgManut->rowCount(), 2);
        // The grid shows the formatted document, while the selected client keeps the bare digits,
        // as checked after the dialog closes.
        EXPECT_EQ(frm.dbgManut->item(0, 2)->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(frm.dbgManut->item(0, 3)->text(), QStringLiteral("GRUPO 3"));
        frm.dbgManut->selectRow(0);
        frm.confirma();
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    // Checked once the dialog is gone: the choice has to live on in dm and in the stored
    // parameters.
    EXPECT_EQ(dm->cliente().id(), 1);
    EXPECT_EQ(dm->cliente().razaoSocial(), QStringLiteral("CONSTRUTORA LIMA E FILHOS"));
    EXPECT_EQ(dm->cliente().cnpjCpf(), QStringLiteral("11222333000181"));
    EXPECT_EQ(clienteAtual(), 1);
    {
        TfrmClienteSel frm(*dm);
        frm.show();
        // A search that ends in Cancel instead of a confirmation: client 1, chosen above, must
        // remain in both places.
        frm.cbPesquisa->setCurrentIndex(0);
        frm.edtPesquisa->setText(QStringLiteral("2"));
        frm.busca();
        frm.bbCancela->click();
    }
    EXPECT_EQ(dm->cliente().id(), 1);
    EXPECT_EQ(clienteAtual(), 1);
}

// The keys a user confirms with: Enter in the search box searches (search
// mode) or goes to the list that followed the typing (list mode), never
// pressing the default "&Confirma" itself; then Enter on the list or Alt+C
// confirms the current row.
TEST_F(PickersTelaTest, EnterSearchesThenEnterOnTheListOrAltCConfirms)
{
    zktest::DialogosGuard d;
    // The expected client is the active one whose name begins with the typed text, whatever its
    // case or accents: "jos" leads to JOSÉ, client 3. "lima" must give 2 and not 1, which has the
    // word further on.
    const struct {
        const char* nome;
        int buscaAberta;
        const char* texto;
        bool altC;
        int escolhido;
    } casos[] = {
        { "busca, Enter na lista", 0, "lima", false, 2 },
        { "busca, Alt+C", 0, "cons", true, 1 },
        { "lista, Enter na lista", 1, "lima", false, 2 },
        { "lista, Alt+C", 1, "jos", true, 3 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The picker takes its mode from this stored value, so it is written before the dialog is
        // built.
        Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS SET BUSCA_CLIENTES_ABERTO = :B"),
            { { QStringLiteral("B"), c.buscaAberta } });
        // Drops the previous round's choice, so that the id checked at the end comes from this
        // round.
        dm->cliente().seleciona(0);
        TfrmClienteSel frm(*dm);
        frm.show();
        frm.activateWindow();
        // Keyboard shortcuts such as Alt+C need an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        ASSERT_EQ(frm.modoLista(), c.buscaAberta > 0);
        QTest::keyClicks(frm.edtPesquisa, QString::fromLatin1(c.texto));
        QTest::keyClick(frm.edtPesquisa, Qt::Key_Return);
        // The first Enter must not accept the dialog: it stays open, without a result, and the
        // focus moves to the list.
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(frm.result(), 0);
        ASSERT_EQ(frm.focusWidget(), frm.dbgManut);
        if (c.altC)
            QTest::keyClick(&frm, Qt::Key_C, Qt::AltModifier);
        else
            QTest::keyClick(frm.dbgManut, Qt::Key_Return);
        // Alt+C shows the button pressed before it clicks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frm.result() == QDialog::Accepted; }, 2000));
        EXPECT_EQ(dm->cliente().id(), c.escolhido);
    }
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();

    // A search that finds nothing says so and leaves the text to correct.
    Sql::exec(dm->dbTolvane(), QStringLiteral("UPDATE PARAMETROS SET BUSCA_CLIENTES_ABERTO = 0"));
    TfrmClienteSel frm(*dm);
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QTest::keyClicks(frm.edtPesquisa, QStringLiteral("zz"));
    QTest::keyClick(frm.edtPesquisa, Qt::Key_Return);
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>") });
    EXPECT_EQ(frm.focusWidget(), frm.edtPesquisa);
    EXPECT_TRUE(frm.isVisible());
}

TEST_F(PickersTelaTest, PhysicianPickerListsActiveProfessionalsAndStoresTheChoice)
{
    zktest::DialogosGuard d;
    const char* medicos[][3] = {{"1", "ANA SOUZA", "M"}, {"2", "BRUNO LEITE", "P"}, {"3", "CARLA INATIVA", "M"},
                                {"4", "DENTISTA", "D"}};
    // The id's first character decides INATIVO: '3' stores 1, the others 0. With 3 inactive and 4
    // of type D left out, ANA and BRUNO remain, the two rows expected below.
    for (auto& m : medicos)
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, :N, :T, :X)"),
                  {{QStringLiteral("I"), QString::fromLatin1(m[0])}, {QStringLiteral("N"), QString::fromLatin1(m[1])},
                   {QStringLiteral("T"), QString::fromLatin1(m[2])}, {QStringLiteral("X"), m[0][0] == '3' ? 1 : 0}});
    TfrmMedicoSel frm(*dm);
    frm.show();
    ASSERT_EQ(frm.dbgManut->rowCount(), 2);
    frm.edtPesquisa->setText(QStringLiteral("BR"));
    // Qt emits textEdited for typing but not for setText(), so the signal is sent by hand to make
    // the list follow. BR then moves it to row 1, BRUNO.
    emit frm.edtPesquisa->textEdited(QStringLiteral("BR"));
    EXPECT_EQ(frm.dbgManut->currentRow(), 1);
    frm.confirma();
    EXPECT_EQ(dm->IdMedicoSel, 2);
    EXPECT_EQ(d->textos().last(), QStringLiteral("Profissional BRUNO LEITE configurado."));
    EXPECT_EQ(d->mostrados.last().titulo, QStringLiteral("Confirmação"));
    // The same choice has to reach the operator's stored row, besides IdMedicoSel in memory.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT AGENDAMENTO_MEDICO_ATUAL FROM PARAMETROS WHERE ID_USUARIO = :U"),
                  { { QStringLiteral("U"), dm->sessao().IdUsuarioSel } })
                  .toInt(),
        2);
}

// The physician picker's list follows the typing: Enter in the box goes to
// it, without choosing, and Enter there chooses.
TEST_F(PickersTelaTest, PhysicianPickerEnterGoesToTheListAndChoosesThere)
{
    zktest::DialogosGuard d;
    for (const auto& [id, nome] : { std::pair { 1, "ANA SOUZA" }, std::pair { 2, "BRUNO LEITE" } })
        Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (:I, :N, 'M', 0)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("N"), QString::fromLatin1(nome) } });
    TfrmMedicoSel frm(*dm);
    frm.show();
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    QTest::keyClicks(frm.edtPesquisa, QStringLiteral("br"));
    // Key_Enter is the keypad key and Key_Return the main one; the picker has to answer to both.
    QTest::keyClick(frm.edtPesquisa, Qt::Key_Enter);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(frm.result(), 0);
    ASSERT_EQ(frm.focusWidget(), frm.dbgManut);
    QTest::keyClick(frm.dbgManut, Qt::Key_Return);
    EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    EXPECT_EQ(dm->IdMedicoSel, 2);
}

TEST_F(PickersTelaTest, AChoiceThatCannotBeStoredHoldsForThisRunAndSaysWhy)
{
    zktest::DialogosGuard d;
    Sql::exec(db(), QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, INATIVO) VALUES (1, 'ANA SOUZA', 'M', 0)"));
    Sql::exec(db(), QStringLiteral("CREATE EXCEPTION E_RECUSADO 'alteração recusada'"));
    // Makes the database refuse any UPDATE of PARAMETROS. It is created after SetUp, whose own
    // UPDATE of that table would otherwise fail.
    Sql::exec(db(), QStringLiteral("CREATE TRIGGER PAR_RECUSA FOR PARAMETROS BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSADO; END"));
    {
        TfrmMedicoSel frm(*dm);
        frm.show();
        ASSERT_EQ(frm.dbgManut->rowCount(), 1);
        frm.confirma();
        // The refused write does not hold the dialog open: the choice is accepted and kept in dm,
        // and the message shown is not the usual confirmation.
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    EXPECT_EQ(dm->IdMedicoSel, 1);
    ASSERT_FALSE(d->mostrados.isEmpty());
    EXPECT_NE(d->mostrados.last().titulo, QStringLiteral("Confirmação"));
    EXPECT_FALSE(d->textos().contains(QStringLiteral("Profissional ANA SOUZA configurado.")));
    // Cleared so that the last check sees just the messages of the client picker.
    d->mostrados.clear();
    {
        TfrmClienteSel frm(*dm);
        frm.show();
        frm.edtPesquisa->setText(QStringLiteral("LIMA"));
        frm.busca();
        ASSERT_GE(frm.dbgManut->rowCount(), 1);
        frm.dbgManut->selectRow(0);
        frm.confirma();
        EXPECT_EQ(frm.result(), QDialog::Accepted);
    }
    EXPECT_GT(dm->cliente().id(), 0);
    // Memory and database now differ: dm has the chosen client, while the stored row still holds
    // the 0 from SetUp.
    EXPECT_EQ(clienteAtual(), 0);
    EXPECT_FALSE(d->textos().isEmpty());
}

} // namespace
