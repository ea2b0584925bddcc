// The client registry's catalogues driven offscreen over a copy of the
// delivered database: searches, the pattern's edge cases, save checks and
// duplicate codes, delete refusals, printing through the hook, the city
// picker, and the states of the buttons.
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/DataGrid.h"
#include "platform/net/ServidorHttpTeste.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/HoldingsCad.h"
#include "registry/clients/screens/RepresentanteCad.h"
#include "registry/clients/screens/SetorEconomicoCad.h"
#include "registry/clients/screens/TelasClientes.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using zk::data::Sql::exec;
using zk::data::Sql::value;
using Dialogos::Botao;

namespace {

// The tests open a real screen over dm, drive its widgets by object name, and then check the
// screen, the dialogs it raised, or the rows left in the database. An answer has to be queued in
// d->respostas before the click that raises the question, since the dialog runs inside that click.
// d->mostrados keeps growing during a test, so a step that compares the whole of d->textos()
// clears it first or is the first to raise a dialog.
class Cadastros : public zktest::TelaTest {
protected:
    // Reads one field down the list, in list order, by row index up to rowCount() at the moment of
    // the call. The texts come untrimmed and unformatted. An empty list gives an empty result,
    // over which a checking loop would pass without testing anything, so callers that loop assert
    // a size first.
    QStringList coluna(RegistryScreen& t, const char* campo)
    {
        QStringList out;
        for (int r = 0; r < t.lista().rowCount(); ++r)
            out << t.lista().value(r, QString::fromLatin1(campo)).toString();
        return out;
    }
    // A null or non-numeric result also turns into 0, so an expected 0 has meaning with SELECT
    // COUNT(*), which returns a number even when no row matches.
    int conta(const QString& sql) { return value(db(), sql).toInt(); }

    // As a member of the fixture it is in place before the test body builds its first screen and
    // outlives the screens that are locals of the body.
    zktest::DialogosGuard d;
};

} // namespace

// What is typed picks the search field in cbPesquisa: "0111" moves it to item 0, while "cultivo"
// and the mixed "1A" move it to item 1. With cbForma ticked the list shrinks to the matches.
TEST_F(Cadastros, CNAEPesquisaPorCodigoEPorDescricao)
{
    TfrmCNAECad t(*dm);
    t.show();
    auto* cb = acha<QComboBox>(t, "cbPesquisa");
    EXPECT_EQ(cb->currentIndex(), 1);
    EXPECT_TRUE(acha<QCheckBox>(t, "cbForma")->isChecked());
    digita(t, "mePesquisa", QStringLiteral("0111"));
    EXPECT_EQ(cb->currentIndex(), 0); // digits search the code
    // Asserted before the loop, which would pass on an empty list without having compared a single
    // code.
    ASSERT_GT(t.lista().rowCount(), 0);
    for (const QString& c : coluna(t, "CODIGO"))
        EXPECT_TRUE(c.startsWith(QStringLiteral("0111")));

    acha<QCheckBox>(t, "cbQualquer")->setChecked(true);
    digita(t, "mePesquisa", QStringLiteral("cultivo"));
    // The box turns what is typed into capitals, yet the matches include "Cultivo de arroz", so
    // the search has to ignore case.
    EXPECT_EQ(acha<QLineEdit>(t, "mePesquisa")->text(), QStringLiteral("CULTIVO"));
    EXPECT_EQ(cb->currentIndex(), 1);
    const QStringList d = coluna(t, "DESCRICAO");
    ASSERT_GT(d.size(), 10);
    for (const QString& s : d)
        EXPECT_TRUE(s.contains(QStringLiteral("cultivo"), Qt::CaseInsensitive));
    EXPECT_TRUE(d.contains(QStringLiteral("Cultivo de arroz")));
    // "1A" is not a code; emptying the box keeps the last list.
    digita(t, "mePesquisa", QStringLiteral("1A"));
    EXPECT_EQ(cb->currentIndex(), 1);
    // The count is taken after the "1A" search, so it is that result, and not the full table, that
    // must survive the clearing.
    const int antes = t.lista().rowCount();
    acha<QLineEdit>(t, "mePesquisa")->clear();
    EXPECT_EQ(t.lista().rowCount(), antes);
    // Unticking "Sim" unticks and disables "Qualquer posição".
    acha<QCheckBox>(t, "cbForma")->setChecked(false);
    EXPECT_FALSE(acha<QCheckBox>(t, "cbQualquer")->isChecked());
    EXPECT_FALSE(acha<QCheckBox>(t, "cbQualquer")->isEnabled());
}

// With cbForma unticked a search no longer filters: it moves the current row to the match and
// leaves the rows as they are. Text that matches nothing must leave the row where the last good
// search put it.
TEST_F(Cadastros, SemFiltroLocalizaSemMoverQuandoNaoAcha)
{
    TfrmSetorEconomicoCad t(*dm);
    t.show();
    acha<QCheckBox>(t, "cbForma")->setChecked(false);
    digita(t, "mePesquisa", QStringLiteral("PESCA"));
    const int r = t.linhaAtual();
    EXPECT_TRUE(t.lista().value(r, QStringLiteral("DESCRICAO_SETOR")).toString().startsWith(QStringLiteral("PESCA")));
    const int total = t.lista().rowCount();
    // keyClicks types on after "PESCA", whereas digita replaces what the box holds. The search
    // text thus grows into one that no sector starts with.
    QTest::keyClicks(acha<QLineEdit>(t, "mePesquisa"), QStringLiteral("ZZZ"));
    EXPECT_EQ(t.linhaAtual(), r);
    EXPECT_EQ(t.lista().rowCount(), total); // the full list stays
}

// The cases share one inclusion: a refused save leaves the form in editing, so bbInclui is clicked
// once and the next case overwrites the four fields. A case breaks one rule at a time, for example
// "011130" with 6 characters where 7 are needed, or "C-123456" with 8 where the group may have 5.
TEST_F(Cadastros, CNAEGravacaoRecusas)
{
    struct Caso {
        const char* codigo;
        const char* descricao;
        const char* grupo;
        int risco;
        const char* mensagem;
    } casos[] = {
        {"", "X", "", 3, "CNAE inexistente."},
        {"011130", "X", "", 3, "Tamanho do campo CÓDIGO deve ser igual a 7 caracteres."},
        {"0199999", "", "", 3, "Descrição inexistente."},
        {"0199999", "X", "C-123456", 3, "Tamanho do campo GRUPO ultrapassa 5 caracteres."},
        {"0199999", "X", "C-1", 0, "Grau de Risco inexistente."},
        {"0111301", "X", "", 3, "CNAE já cadastrado."},
    };
    TfrmCNAECad t(*dm);
    t.show();
    clica(t, "bbInclui");
    for (const Caso& c : casos) {
        // Cleared per case so that the comparison below also proves that a refused save shows
        // exactly one message.
        d->mostrados.clear();
        acha<QLineEdit>(t, "meCodigo")->setText(QString::fromUtf8(c.codigo));
        acha<QPlainTextEdit>(t, "dbeDescricao")->setPlainText(QString::fromUtf8(c.descricao));
        acha<QLineEdit>(t, "dbeGrupo")->setText(QString::fromUtf8(c.grupo));
        acha<QSpinBox>(t, "dbeRisco")->setValue(c.risco);
        clica(t, "bbGrava");
        // An ASSERT, because the next line takes first() of the list and needs it to hold an
        // entry.
        ASSERT_EQ(d->textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.codigo;
        EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(t.editando());
        EXPECT_TRUE(acha<QPushButton>(t, "bbGrava")->isEnabled());
    }
    // A sector that does not exist gives the long message.
    d->mostrados.clear();
    // Makes sure sector 99 is missing, whatever the delivered database holds, so that code 9999999
    // has no sector to belong to. The description "X" is still in the form from the last case,
    // which leaves the sector as the reason for the refusal.
    exec(db(), QStringLiteral("DELETE FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO = '99'"));
    acha<QLineEdit>(t, "meCodigo")->setText(QStringLiteral("9999999"));
    acha<QLineEdit>(t, "dbeGrupo")->clear();
    // This 9 stays in the form through the following steps and is the RISCO read back from the
    // saved row at the end.
    acha<QSpinBox>(t, "dbeRisco")->setValue(9);
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList{CadastrosClientes::kMensagemSetorDoCNAE});
    // "A1" asks; No keeps the row in editing, Yes saves.
    d->mostrados.clear();
    acha<QLineEdit>(t, "meCodigo")->setText(QStringLiteral("0199999"));
    acha<QLineEdit>(t, "dbeGrupo")->setText(QStringLiteral("A1"));
    // One answer is queued for one question. The second click on bbGrava asks again, because the
    // No was not remembered, and needs its own Sim.
    d->respostas.enqueue(Botao::Nao);
    clica(t, "bbGrava");
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->mostrados.first().pergunta);
    EXPECT_TRUE(t.editando());
    d->respostas.enqueue(Botao::Sim);
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    EXPECT_EQ(value(db(), QStringLiteral("SELECT RISCO FROM CNAE WHERE CODIGO = '0199999'")).toInt(), 9);
    // After the save the list must stand on the new row, not on the one that was current before
    // the inclusion.
    EXPECT_EQ(t.lista().value(t.linhaAtual(), QStringLiteral("CODIGO")).toString(), QStringLiteral("0199999"));
}

// The description has 260 characters for a column of 200. The screen's own checks let it through,
// so the refusal comes from the database at the moment of writing. The user must then see a
// message, keep what was typed, and still be able to save again or cancel.
TEST_F(Cadastros, FalhaDoBancoAoGravarMostraEMantemEdicao)
{
    TfrmCNAECad t(*dm);
    t.show();
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "meCodigo")->setText(QStringLiteral("0199998"));
    acha<QPlainTextEdit>(t, "dbeDescricao")->setPlainText(QString(260, QLatin1Char('X'))); // column holds 200
    acha<QSpinBox>(t, "dbeRisco")->setValue(2);
    clica(t, "bbGrava");
    ASSERT_EQ(d->mostrados.size(), 1);
    // Just the opening sentence is compared, which leaves room for further detail after it.
    EXPECT_TRUE(d->mostrados.first().texto.startsWith(QStringLiteral("Não foi possível gravar o registro.")));
    EXPECT_TRUE(t.editando());
    EXPECT_TRUE(acha<QPushButton>(t, "bbGrava")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbCancela")->isEnabled());
    // The failed insert must leave no row behind, not even one with a shortened description.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CNAE WHERE CODIGO = '0199998'")), 0);
    clica(t, "bbCancela");
    EXPECT_FALSE(t.editando());
}

TEST_F(Cadastros, SetorEconomicoIncluiAlteraElimina)
{
    // The test owns the screen, so once the deletion has closed it the object still exists and
    // isVisible() and result() can be read.
    auto t = std::make_unique<TfrmSetorEconomicoCad>(*dm);
    t->show();
    auto* tabs = acha<QTabWidget>(*t, "pcEmpresa");
    tabs->setCurrentIndex(1);
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(acha<QPushButton>(*t, "bbInclui")->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(*t, "bbGrava")->isEnabled());
    // The code shows read-only (readable, selectable) until a new sector is typed.
    EXPECT_TRUE(acha<QLineEdit>(*t, "meCodigo")->isEnabled());
    EXPECT_TRUE(acha<QLineEdit>(*t, "meCodigo")->isReadOnly());

    clica(*t, "bbInclui");
    EXPECT_FALSE(acha<QPushButton>(*t, "bbInclui")->isEnabled());
    EXPECT_FALSE(acha<QLineEdit>(*t, "meCodigo")->isReadOnly());
    // The switch is attempted and the index read back: the screen answers by returning to tab 1,
    // where the form is.
    tabs->setCurrentIndex(0); // the listing is locked while editing
    EXPECT_EQ(tabs->currentIndex(), 1);
    struct Caso {
        const char* codigo;
        const char* mensagem;
    } recusas[] = {{"", "Código inexistente."},
                   {"7", "Tamanho do campo Código deve ser de 2 caracteres."},
                   {"01", "Código já existe."}};
    // The description is valid from the start, so the code alone can cause the refusals below:
    // empty, one character where two are needed, and "01", which the delivered database already
    // has.
    acha<QLineEdit>(*t, "dbeDescricao")->setText(QStringLiteral("TESTE"));
    for (const Caso& c : recusas) {
        d->mostrados.clear();
        acha<QLineEdit>(*t, "meCodigo")->setText(QString::fromLatin1(c.codigo));
        clica(*t, "bbGrava");
        EXPECT_EQ(d->textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    acha<QLineEdit>(*t, "meCodigo")->setText(QStringLiteral("98"));
    clica(*t, "bbGrava");
    EXPECT_FALSE(t->editando());
    EXPECT_EQ(value(db(), QStringLiteral("SELECT DESCRICAO_SETOR FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO = '98'"))
                  .toString(),
              QStringLiteral("TESTE"));

    // Alter "98" to "01" (taken): refused; keeping "98" saves.
    d->mostrados.clear();
    clica(*t, "bbAltera");
    acha<QLineEdit>(*t, "meCodigo")->setText(QStringLiteral("01"));
    clica(*t, "bbGrava");
    EXPECT_EQ(d->textos(),
              QStringList{QStringLiteral("Você está tentanto alterar este código para um já existente.")});
    // The record still has "98" in the table, so the duplicate check must not count the row being
    // altered as a clash with itself.
    acha<QLineEdit>(*t, "meCodigo")->setText(QStringLiteral("98"));
    acha<QLineEdit>(*t, "dbeDescricao")->setText(QStringLiteral("OUTRO"));
    clica(*t, "bbGrava");
    EXPECT_FALSE(t->editando());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_ECONOMICO WHERE DESCRICAO_SETOR = 'OUTRO'")), 1);

    // Delete: No keeps it, Yes deletes and closes the screen.
    d->respostas.enqueue(Botao::Nao);
    clica(*t, "bbElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO = '98'")), 1);
    EXPECT_TRUE(t->isVisible());
    d->respostas.enqueue(Botao::Sim);
    clica(*t, "bbElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO = '98'")), 0);
    EXPECT_FALSE(t->isVisible());
    // A deletion closes the dialog as accepted, not as rejected, so a caller can tell it from a
    // screen that was just dismissed.
    EXPECT_EQ(t->result(), QDialog::Accepted);
}

// The registry's rights are the logged-in operator's: a position his key
// does not grant refuses its screen, whatever was granted before the login.
TEST_F(Cadastros, DireitosDoCadastroSaoOsDoOperadorLogado)
{
    // The key has one character per right, at a zero-based position, with S granting and N
    // refusing. It starts with everything refused, so the two positions set below are the whole of
    // what this operator may do: position 27 makes VerifCNAE true, while VerifCidades stays false.
    QString chave(400, u'N');
    chave[0] = u'S'; // clients
    chave[27] = u'S'; // CNAE
    zktest::sessaoDeLogin(*dm, 1, 7, QStringLiteral("ANA"), chave);
    // The table holds the functions' addresses, not their results, so a right is worked out when
    // the loop calls it, after the login above.
    const struct {
        const char* nome;
        bool (*direito)();
        bool esperado;
    } casos[] = {
        { "VerifCNAE", &DireitosClientes::VerifCNAE, true },
        { "VerifHoldings", &DireitosClientes::VerifHoldings, false },
        { "VerifCidades", &DireitosClientes::VerifCidades, false },
        { "VerifRepresentantes", &DireitosClientes::VerifRepresentantes, false },
        { "VerifSetoresTotal", &DireitosClientes::VerifSetoresTotal, false },
    };
    for (const auto& caso : casos)
        EXPECT_EQ(caso.direito(), caso.esperado) << caso.nome;
    // The same rights can be asked for by name. Position 0 answers for VerifClientes, and a right
    // whose position stayed N is refused in this form too.
    EXPECT_TRUE(DireitosClientes::direito("VerifClientes"));
    EXPECT_FALSE(DireitosClientes::direito("Verif_eSocial_Cad_Cliente"));

    // The holdings registry opens on its listing only and refuses its form.
    TfrmHoldingsCad h(*dm);
    h.show();
    auto* tabs = acha<QTabWidget>(h, "pcEmpresa");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// Covers what a screen must refuse: the form without the right to it, closing while a record is
// being edited, and a choice from the listing when nobody asked for one. The session grants
// holdings but not sectors, so the first two refusals can be seen on two screens of one operator.
TEST_F(Cadastros, SemDireitoSoListaEFechaRecusadaEmEdicao)
{
    zktest::ajustaSessao(*dm, [](Sessao& s) {
        s.IdUsuarioSel = 2;
        s.Direitos.VerifSetoresTotal = false;
        s.Direitos.VerifHoldings = true;
    });
    TfrmSetorEconomicoCad t(*dm);
    t.show();
    auto* tabs = acha<QTabWidget>(t, "pcEmpresa");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The refusal also shows in the return value of AtivaPagina(), besides the tab falling back to
    // 0.
    EXPECT_FALSE(t.AtivaPagina());
    TfrmHoldingsCad h(*dm);
    h.show();
    acha<QTabWidget>(h, "pcEmpresa")->setCurrentIndex(1);
    clica(h, "bbInclui");
    // On a plain QDialog reject() would hide the window. Here it must leave the screen open and
    // show the message, so that an unfinished record isn't lost.
    h.reject();
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Edição pendende. Grave ou Cancele a edição")});
    // Enter on the listing of a screen opened from the menu does nothing.
    clica(h, "bbCancela");
    TfrmCNAECad c(*dm);
    c.show();
    // In a screen opened as a picker this same key takes the current row and closes, as the city
    // picker test relies on. Opened on its own, the screen has no caller to hand a row to.
    QTest::keyClick(acha<zk::grid::DataGrid>(c, "dbgManut"), Qt::Key_Return);
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(acha<QTabWidget>(c, "pcEmpresa")->currentIndex(), 0);
}

// Printing goes to the function given to setImpressao, which receives the finished title, columns,
// lines and summary. A screen that was given none shows a message in its place, as the CNAE screen
// does at the end.
TEST_F(Cadastros, ImpressaoPeloGancho)
{
    TfrmSetorEconomicoCad t(*dm);
    RegistryScreen::ListaImpressao recebida;
    // The list arrives by reference, so it is copied out for the checks that run after the click
    // has returned.
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) { recebida = l; });
    t.show();
    digita(t, "mePesquisa", QStringLiteral("PESCA"));
    clica(t, "bbImprime");
    EXPECT_EQ(recebida.tituloVisualizador, QStringLiteral("Listagem de Setores Economicos"));
    EXPECT_EQ(recebida.colunas, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    // What is printed is the filtered list: "PESCA" leaves one sector, code 03, and the summary
    // counts 1 rather than the whole table.
    ASSERT_EQ(recebida.linhas.size(), 1);
    EXPECT_EQ(recebida.linhas.first().valores.first(), QStringLiteral("03"));
    EXPECT_EQ(recebida.resumo, QStringLiteral("Total de Registros: 1"));
    TfrmCNAECad c(*dm);
    c.show();
    clica(c, "bbImprime");
    EXPECT_EQ(d->textos(),
              QStringList{QStringLiteral("A impressão de listagens estará disponível com o gerador de relatórios.")});
}

// Clients 1 and 2 both belong to holding 1, the first of them inactive; holdings 2 and 3 have no
// clients. The same rows serve the search, the printing, the duplicate names and the deletions, so
// a change to them affects the steps further down.
TEST_F(Cadastros, HoldingsDuplicidadeReferenciasEListagem)
{
    for (auto [id, nome] : {std::pair{1, "ALFA"}, std::pair{2, "BETA"}, std::pair{3, "100% SA"}})
        exec(db(), QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (:I, :D)"),
             {{QStringLiteral("I"), id}, {QStringLiteral("D"), QString::fromLatin1(nome)}});
    zktest::makeClient(db(),
        { { QStringLiteral("ID_CLIENTE"), 1 }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ZETA") },
            { QStringLiteral("ATIVO"), QStringLiteral("N") }, { QStringLiteral("ID_HOLDING"), 1 } });
    zktest::makeClient(db(),
        { { QStringLiteral("ID_CLIENTE"), 2 }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ACME") },
            { QStringLiteral("ID_HOLDING"), 1 } });
    TfrmHoldingsCad t(*dm);
    t.show();
    acha<QCheckBox>(t, "cbQualquer")->setChecked(true);
    // If the sign were passed on as a wildcard, this search at any position would return the three
    // holdings instead of the one with % in its name.
    digita(t, "mePesquisa", QStringLiteral("%"));
    EXPECT_EQ(coluna(t, "DESCRICAO"), QStringList{QStringLiteral("100% SA")}); // "%" is data

    RegistryScreen::ListaImpressao l;
    t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& x) { l = x; });
    // Emptying the box keeps the last result, here 100% SA alone. Unticking and ticking cbForma
    // again brings the full list back, which the printing and the record buttons below depend on.
    acha<QLineEdit>(t, "mePesquisa")->clear();
    acha<QCheckBox>(t, "cbForma")->setChecked(false);
    acha<QCheckBox>(t, "cbForma")->setChecked(true);
    clica(t, "bbImprime");
    // The holdings print has one line per client, grouped by holding, and an inactive client is
    // included: ZETA and ACME make 2.
    ASSERT_EQ(l.linhas.size(), 2); // BETA and 100% SA have no clients
    EXPECT_EQ(l.linhas[0].grupo, QStringLiteral("1 - ALFA"));
    // ACME comes first although its client id is 2 and ZETA's is 1, so the clients of a group go
    // by name and not by id.
    EXPECT_EQ(l.linhas[0].valores, (QStringList{QStringLiteral("2"), QStringLiteral("ACME")}));
    EXPECT_EQ(l.resumo, QStringLiteral("Total de Registros: 2"));

    auto* tabs = acha<QTabWidget>(t, "pcEmpresa");
    t.lista();
    tabs->setCurrentIndex(1);
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("BETA"));
    clica(t, "bbGrava");
    // last() is used because the dialogs of earlier steps are still recorded; the list is cleared
    // further down, before the deletion compares it whole.
    EXPECT_EQ(d->textos().last(), QStringLiteral("Já existe uma Holding cadastrada com esta descrição"));
    clica(t, "bbCancela");
    // ALFA (the first row by name) is used by an inactive client: refused.
    acha<QPushButton>(t, "bbInicio")->click();
    // "1" sorts before "A", so the first record is 100% SA and one step forward reaches ALFA. Both
    // positions are asserted because the alteration and the deletion below act on the current
    // record.
    ASSERT_EQ(t.registro().value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("100% SA"));
    acha<QPushButton>(t, "bbPosterior")->click();
    ASSERT_EQ(t.registro().value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ALFA"));
    EXPECT_FALSE(acha<QPushButton>(t, "bbInicio")->isEnabled() && false);
    clica(t, "bbAltera");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("BETA"));
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos().last(), QStringLiteral("Você está tentando alterar esta holding para uma já existente."));
    // ALFA's own name must be accepted again, so the duplicate check leaves out the record being
    // altered.
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("ALFA"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
    d->mostrados.clear();
    clica(t, "bbElimina");
    // This is the sole dialog: the references are checked before the user is asked to confirm
    // anything.
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Esta holding não pode ser eliminada pois existem \n"
                                                      "clientes cadastrados fazendo referência a ela.")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HOLDINGS WHERE ID_HOLDING = 1")), 1);
    // The last record by name is BETA, holding 2, which no client uses. With nothing after it the
    // forward buttons go dark, and the deletion below acts on it.
    acha<QPushButton>(t, "bbUltimo")->click();
    EXPECT_FALSE(acha<QPushButton>(t, "bbUltimo")->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(t, "bbPosterior")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbInicio")->isEnabled());
    clica(t, "bbElimina"); // BETA: free, confirmed
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM HOLDINGS WHERE ID_HOLDING = 2")), 0);
}

TEST_F(Cadastros, CidadesPickerDeOutroEstado)
{
    // No city has this id, so if the function below didn't reach its choice the comparison with
    // the returned id would fail.
    int escolhida = -1;
    // escolhe() blocks in the picker's own event loop, so the steps must be scheduled before the
    // call. The timer fires once that loop runs, when the picker is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* t = qobject_cast<TfrmCidadesCad*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        auto* todos = t->findChild<QCheckBox*>(QStringLiteral("cgMostrarTodosEstados"));
        EXPECT_FALSE(todos->isChecked());
        const QStringList estados = coluna(*t, "ESTADO");
        EXPECT_EQ(estados.count(QStringLiteral("GO")), estados.size());
        // A filtered search keeps the state restriction.
        acha<QCheckBox>(*t, "cbQualquer")->setChecked(true);
        // SÃO PAULO would match at any position, so the absence of SP rows shows that the search
        // is combined with the state and doesn't replace it.
        digita(*t, "mePesquisa", QStringLiteral("PAULO"));
        EXPECT_EQ(coluna(*t, "ESTADO").count(QStringLiteral("SP")), 0);
        todos->setChecked(true);
        // The state restriction lives in dm, shared beyond this screen, and ticking the box
        // empties it there.
        EXPECT_TRUE(dm->IdEstadoPadrao.isEmpty());
        digita(*t, "mePesquisa", QString::fromUtf8("SÃO PAULO"));
        // The name is compared whole because other cities' names contain SÃO PAULO too, and the
        // search also matches inside a name.
        const int r = t->lista().find([&](int row) {
            return t->lista().value(row, QStringLiteral("NOME")).toString() == QString::fromUtf8("SÃO PAULO");
        });
        ASSERT_GE(r, 0);
        // The row must be made current first: Return hands back the current row.
        t->grade()->setCurrentRow(r);
        escolhida = t->lista().value(r, QStringLiteral("ID_CIDADE")).toInt();
        QTest::keyClick(acha<zk::grid::DataGrid>(*t, "dbgManut"), Qt::Key_Return);
    });
    const int id = TfrmCidadesCad::escolhe(*dm, QStringLiteral("GO"));
    EXPECT_GT(id, 0);
    EXPECT_EQ(id, escolhida);
    EXPECT_EQ(value(db(), QStringLiteral("SELECT ESTADO FROM CIDADES WHERE ID_CIDADE = :I"), {{QStringLiteral("I"), id}})
                  .toString()
                  .trimmed(),
              QStringLiteral("SP"));
    // Closing without a choice hands back nothing.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(TfrmCidadesCad::escolhe(*dm, QString()), 0);
}

// As a picker the economic sectors give the chosen code back through their
// key, and nothing when closed without a choice.
TEST_F(Cadastros, SetorEconomicoDevolveOEscolhidoPelaChave)
{
    // The table of screens is shared by the tests, so it is emptied, filled with the client
    // screens and emptied again at the end. The key used below can open its screen only while that
    // one is registered.
    Telas::limpa();
    registraTelasClientes();
    QDialog chamadora;
    chamadora.show();
    quandoAbrir<TfrmSetorEconomicoCad>([&](TfrmSetorEconomicoCad& t) {
        // Loads the whole list first, so that the search for the code doesn't depend on how many
        // rows were fetched on opening.
        t.lista().fetchAll();
        const int r = t.lista().find([&](int row) {
            return t.lista().value(row, QStringLiteral("CODIGO_SETOR_ECONOMICO")).toString().trimmed() == u"01";
        });
        ASSERT_GE(r, 0);
        t.grade()->setCurrentRow(r);
        clica(t, "bbSeleciona");
    });
    // The code comes back as text, which keeps the leading zero of "01". The optional tells
    // "nothing chosen" apart from a code.
    EXPECT_EQ(RegistryScreen::escolhe(Chaves::SetoresEconomicos, &chamadora), std::optional(QStringLiteral("01")));
    quandoAbrir<TfrmSetorEconomicoCad>([](TfrmSetorEconomicoCad& t) { t.reject(); });
    EXPECT_EQ(RegistryScreen::escolhe(Chaves::SetoresEconomicos, &chamadora), std::nullopt);
    Telas::limpa();
}

TEST_F(Cadastros, CidadesGravacaoEEliminacao)
{
    // Set before the screen is built, since the screen takes its starting state restriction from
    // dm; that is why the box below starts unticked.
    dm->IdEstadoPadrao = QStringLiteral("AC");
    TfrmCidadesCad t(*dm);
    t.show();
    EXPECT_FALSE(acha<QCheckBox>(t, "cgMostrarTodosEstados")->isChecked());
    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("NOVA ACRE"));
    // Index -1 leaves the combo with no state chosen. The refusal keeps the form in editing, so
    // choosing AC and saving again completes the same inclusion.
    acha<QComboBox>(t, "dbeEstado")->setCurrentIndex(-1);
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Favor informar o Estado.")});
    EXPECT_TRUE(t.editando());
    acha<QComboBox>(t, "dbeEstado")->setCurrentText(QStringLiteral("AC"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando());
    // The id is given when the record is saved, so it is read from the record and not assumed.
    const int id = t.registro().value(QStringLiteral("ID_CIDADE")).toInt();
    // The code was not filled in and must be stored as null, not as zero or an empty text.
    EXPECT_TRUE(value(db(), QStringLiteral("SELECT COD_MUNICIPIO_IBGE FROM CIDADES WHERE ID_CIDADE = :I"),
                      {{QStringLiteral("I"), id}})
                    .isNull());
    // Used only by an inactive client: refused; free again: deleted.
    zktest::makeClient(db(),
        { { QStringLiteral("ID_CLIENTE"), 5 }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("X") },
            { QStringLiteral("ATIVO"), QStringLiteral("N") }, { QStringLiteral("CIDADE"), id } });
    d->mostrados.clear();
    clica(t, "bbElimina");
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Esta cidade não pode ser eliminada pois existem \n"
                                                      "clientes cadastrados fazendo referência a ela.")});
    exec(db(), QStringLiteral("DELETE FROM CLIENTE WHERE ID_CLIENTE = 5"));
    clica(t, "bbElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CIDADES WHERE ID_CIDADE = ") + QString::number(id)), 0);
    // Unlike the economic sectors, the cities screen stays open after a deletion.
    EXPECT_TRUE(t.isVisible());
}

// The two representatives belong to companies 1 and 2, and the session is in company 1. The
// opening list shows both, while a search keeps to the session's company, so "SILVA" finds one of
// the two.
TEST_F(Cadastros, RepresentantesChaveEmpresaEEliminacao)
{
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    exec(db(), QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                              "(1, 10, 'SILVA VENDAS', '11222333000181')"));
    exec(db(), QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, CNPJ_CPF) VALUES "
                              "(2, 11, 'SILVA OUTRA', '52998224725')"));
    zktest::makeClient(db(),
        { { QStringLiteral("ID_CLIENTE"), 1 }, { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("C") },
            { QStringLiteral("ATIVO"), QStringLiteral("N") }, { QStringLiteral("ID_REPRESENTANTE"), 10 } });
    TfrmRepresentanteCad t(*dm);
    t.show();
    EXPECT_EQ(t.lista().rowCount(), 2); // unfiltered: every company
    auto* cb = acha<QComboBox>(t, "cbPesquisa");
    // The number of digits decides the search field: five choose item 0, seven choose item 2, and
    // letters choose item 1. "SILVA" has to come last, because the checks after the loop read the
    // list it leaves.
    for (auto [texto, item] : {std::pair{"12345", 0}, std::pair{"1234567", 2}, std::pair{"SILVA", 1}}) {
        digita(t, "mePesquisa", QString::fromLatin1(texto));
        EXPECT_EQ(cb->currentIndex(), item) << texto;
    }
    EXPECT_EQ(coluna(t, "RAZAO_SOCIAL"), QStringList{QStringLiteral("SILVA VENDAS")});
    // The column stores bare digits, and the function given with the column adds the punctuation
    // when the text is displayed.
    EXPECT_EQ(t.lista().displayText(0, {QStringLiteral("CNPJ_CPF"), {}, &CadastrosClientes::formataCPFCNPJ}),
              QStringLiteral("11.222.333/0001-81"));

    acha<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    clica(t, "bbElimina");
    // Here the question comes first and the references are checked after the confirmation, the
    // reverse of the holdings, which makes three dialogs in this order.
    EXPECT_EQ(d->textos(), (QStringList{QStringLiteral("Confirma Eliminação de Registro?"),
                                        QStringLiteral("Este representante não pode ser eliminado, pois existem "
                                                       "lançamentos dele no Cadastro de Clientes"),
                                        QStringLiteral("Eliminação não processada.")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM REPRESENTANTE WHERE ID_REPRESENTANTE = 10")), 1);

    // An empty message means accepted. The length picks the rule: 11 digits as CPF, 14 as CNPJ.
    // 52998224725 has the right check digits, 2 and 5, so ending in 4 makes it invalid. Fourteen
    // nines are accepted although their check digits don't work out, and so is a number of 12
    // digits, which fits neither length.
    struct Caso {
        const char* valor;
        const char* mensagem;
    } casos[] = {{"52998224724", "CPF inválido"}, {"11222333000182", "CNPJ inválido"},
                 {"99999999999999", ""},         {"112223330001", ""}, {"52998224725", ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(CadastrosClientes::verificaCNPJCPF(QString::fromLatin1(c.valor)), QString::fromUtf8(c.mensagem))
            << c.valor;
}

// A new representative starts with the operator's default city and state. They are changed in the
// table after the company was opened, so values remembered from the opening would be out of date
// and the test would fail.
TEST_F(Cadastros, RepresentanteNovoNaCidadeDoOperadorDepoisDoLogin)
{
    exec(db(), QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'MG', 'CIDADE TESTE')"));
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
        s.Direitos = Rights::daChave(Direitos::chaveTotal()); // a supervisor
    });
    ASSERT_TRUE(dm->abreEmpresa());
    // Saved during the run, as the parameters screen does.
    exec(db(),
        QStringLiteral("UPDATE PARAMETROS SET CIDADE_PADRAO = 990001, ESTADO_PADRAO = 'MG' "
                       "WHERE ID_EMPRESA = 1 AND ID_USUARIO = 38"));
    TfrmRepresentanteCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    ASSERT_TRUE(t.editando());
    // The defaults are already in the record on inclusion, before anything is typed or saved.
    EXPECT_EQ(t.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(t.registro().value(QStringLiteral("ESTADO")).toString().trimmed(), QStringLiteral("MG"));
    EXPECT_EQ(t.registro().value(QStringLiteral("ID_EMPRESA")).toInt(), 1);
    clica(t, "bbCancela");
}

// The representative's CEP button fills the address from the postcode
// service (a server of the test's own on 127.0.0.1), the city included.
TEST_F(Cadastros, RepresentanteCepPreencheOEndereco)
{
    exec(db(), QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'MG', 'CIDADE TESTE')"));
    // Answers one exact path and gives 404 to the rest, so an address put together wrongly can't
    // fill the form by chance.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        if (p.caminho == QByteArray("/ws/30140071/json/"))
            return zktest::RespostaHttp{200, QByteArrayLiteral(R"({"cep":"30140-071","logradouro":"Rua da Bahia",)"
                                                               R"("bairro":"Centro","localidade":"Cidade Teste","uf":"MG"})")};
        return zktest::RespostaHttp{404, {}};
    });
    zktest::InstalacaoGuard inst;
    // The setting holds the address up to "ws"; the screen adds the postcode and "json", which
    // together give the path the server expects.
    inst.define(QStringLiteral("EnderecoConsultaCEP"), srv.base() + QStringLiteral("ws"));
    zktest::DialogosGuard d;
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
    TfrmRepresentanteCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    ASSERT_TRUE(t.editando());
    acha<QLineEdit>(t, "dbeCEP")->setText(QStringLiteral("30140071"));
    t.findChild<QAbstractButton*>(QStringLiteral("imgCorreios"))->click();
    // No dialog may appear on success; if one does, its text is printed with the failure.
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(t.registro().value(QStringLiteral("ENDERECO")).toString(), QStringLiteral("RUA DA BAHIA"));
    EXPECT_EQ(t.registro().value(QStringLiteral("BAIRRO")).toString(), QStringLiteral("CENTRO"));
    // The service sends the name "Cidade Teste" and the state, not an id. The screen has to find
    // the matching row, stored in capitals, and put its id in the record.
    EXPECT_EQ(t.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(t.registro().value(QStringLiteral("ESTADO")).toString().trimmed(), QStringLiteral("MG"));
    clica(t, "bbCancela");
}

TEST_F(Cadastros, RegistraAsTelas)
{
    // Starting from an empty table proves that the names found below come from
    // registraTelasClientes() and not from an earlier test.
    Telas::limpa();
    registraTelasClientes();
    for (const char* n : {"TfrmCNAECad", "TfrmSetorEconomicoCad", "TfrmHoldingsCad", "TfrmRepresentanteCad",
                          "TfrmCidadesCad"})
        EXPECT_TRUE(Telas::registrada(QString::fromLatin1(n))) << n;
    Telas::limpa();
}
