// The staff, departments and positions registries offscreen: the first-run
// path from the operators screen, the save checks and their messages, the
// selection hand-off, delete refusals, the rights lock and the listing.
#include "EmpresaFixture.h"

#include "admin/EmpresaRegras.h"
#include "admin/Operadores.h"
#include "admin/screens/FuncionarioCad.h"
#include "admin/screens/FuncionariosCadImp.h"
#include "admin/screens/FuncoesEmpresaCad.h"
#include "admin/screens/SetoresEmpresaCad.h"
#include "admin/screens/TelasEmpresa.h"
#include "admin/screens/UsuariosCad.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "platform/grid/DataGrid.h"
#include "support/SessaoTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

using zk::data::Sql::exec;
using zktest::EmpresaTest;
using Dialogos::Botao;

namespace {

// Exercises the staff, department and position screens as they work together: one opens another
// through the Telas registry, and the selected code travels back to the caller. SetUp therefore
// registers the screens and TearDown empties the registry. For windows opened from inside a call,
// quandoAbrir must be given its handler beforehand, since that handler does the clicking and
// closes the window. The remaining tests build a screen directly, and the listing tests replace
// the display step with a function that captures the report.
class Funcionarios : public EmpresaTest {
protected:
    void SetUp() override
    {
        EmpresaTest::SetUp();
        registraTelasEmpresa();
    }
    void TearDown() override
    {
        Telas::limpa();
        EmpresaTest::TearDown();
    }
    // Whether an operator exists changes the behaviour: with OPERADORES empty the staff screen
    // allows an inclusion without rights, so the rights test needs this row first.
    void operadorQualquer()
    {
        exec(db(), QStringLiteral("INSERT INTO OPERADORES (ID_USUARIO, ID_EMPRESA, NOME, NIVEL, ACESSO) "
                                  "VALUES (1, 1, 'SUPERVISOR', 'T', 'S')"));
    }
    // Includes a catalogue row on a picker screen and selects it.
    template <class T>
    static void incluiESeleciona(T& t, const QString& descricao)
    {
        // The button is shown when another window opened the screen, which is how this helper is
        // used.
        EXPECT_TRUE(w<QPushButton>(t, "bbSeleciona")->isVisible());
        clica(t, "bbInclui");
        w<QLineEdit>(t, "dbeDescricao")->setText(descricao);
        clica(t, "bbGrava");
        // The row has to be saved before it can be selected; a refused save would leave the edit
        // open and show up here.
        EXPECT_FALSE(t.editando());
        clica(t, "bbSeleciona");
    }
};

} // namespace

// Goes three windows deep: the operators screen opens the staff screen, which opens positions and
// then departments. A row is created at each level and its code handed back up.
TEST_F(Funcionarios, PrimeiroUsoCriaOFuncionarioDoSupervisor)
{
    // The test depends on a database with neither operators nor staff, so this is checked before
    // anything is done.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM OPERADORES")), 0);
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS")), 0);
    dm->VerifAcessos = true;
    TfrmUsuariosCad frm(*dm);
    frm.show();
    frm.Inclui();
    frm.dbeNome->setText(QStringLiteral("SUPERVISOR"));
    frm.dbeSenha->setText(QStringLiteral("abc123"));
    frm.edtRedigitar->setText(QStringLiteral("abc123"));
    frm.escolheNivel(true);

    // Shows that the handler ran. Without the flag, a window that never opened would skip the
    // checks inside it unnoticed.
    bool staffVisto = false;
    quandoAbrir<TfrmFuncionarioCad>([&](TfrmFuncionarioCad& t) {
        staffVisto = true;
        EXPECT_TRUE(w<QPushButton>(t, "bbSeleciona")->isVisible());
        clica(t, "bbInclui");
        ASSERT_TRUE(t.editando()) << "no rights are loaded yet, but no operator exists";
        w<QLineEdit>(t, "dbeNome")->setText(QStringLiteral("MARIA DA SILVA"));
        // Queued before escolheFuncao, which opens the window; the label is checked right after
        // that call and relies on the handler having finished.
        quandoAbrir<TfrmFuncoesEmpresaCad>([](TfrmFuncoesEmpresaCad& f) { incluiESeleciona(f, QStringLiteral("DIRETORA")); });
        t.escolheFuncao();
        // The label shows the description, so the code handed back was also looked up.
        EXPECT_EQ(w<QLabel>(t, "lFuncao")->text(), QStringLiteral("DIRETORA"));
        quandoAbrir<TfrmSetoresEmpresaCad>([](TfrmSetoresEmpresaCad& s) { incluiESeleciona(s, QStringLiteral("ADMINISTRAÇÃO")); });
        t.escolheSetor();
        EXPECT_EQ(w<QLabel>(t, "lSetor")->text(), QStringLiteral("ADMINISTRAÇÃO"));
        clica(t, "bbGrava");
        EXPECT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
        // Goes back to the list page after saving, then selects, which closes the window and hands
        // the new record's code to the operators screen.
        w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(0);
        clica(t, "bbSeleciona");
    });
    frm.bbFuncionario->click();
    ASSERT_TRUE(staffVisto);
    // The code is generated, so it is read from the table. A missing row would convert to 0, which
    // the next line rules out.
    const int codigo = conta(QStringLiteral("SELECT CODIGO FROM FUNCIONARIOS WHERE NOME = 'MARIA DA SILVA'"));
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(frm.dbeFuncionario->text(), QString::number(codigo));
    EXPECT_EQ(frm.lNomeFuncionario->text(), QStringLiteral("MARIA DA SILVA"));
    frm.Grava();
    ASSERT_EQ(frm.estado(), TfrmUsuariosCad::Estado::Navegando) << d->textos().join(u'|').toStdString();
    // The link is stored with the operator, not just shown on the screen.
    EXPECT_EQ(conta(QStringLiteral("SELECT ID_FUNCIONARIO FROM OPERADORES WHERE NOME = 'SUPERVISOR'")), codigo);
}

TEST_F(Funcionarios, SelecaoSoQuandoAbertaPorOutraTela)
{
    // The position and department come first because the staff row below refers to their codes.
    const int f = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("MEDICO"));
    const int s = insere(QStringLiteral("SETORES"), QStringLiteral("CLINICA"));
    exec(db(), QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                              "VALUES (1, 41, 'JOAO', :F, :S)"),
         {{QStringLiteral("F"), f}, {QStringLiteral("S"), s}});
    // From the main menu (no dialog parent): no selection button.
    bool visto = false;
    quandoAbrir<TfrmFuncionarioCad>([&](TfrmFuncionarioCad& t) {
        visto = true;
        EXPECT_FALSE(w<QPushButton>(t, "bbSeleciona")->isVisible());
        // Closes the window so that the call to Telas::abre can return.
        t.reject();
    });
    Telas::abre(QStringLiteral("TfrmFuncionarioCad"), nullptr);
    EXPECT_TRUE(visto);
    // From a modal screen: Enter on the list selects; closing without a choice hands back 0.
    QDialog chamadora;
    chamadora.show();
    quandoAbrir<TfrmFuncionarioCad>([&](TfrmFuncionarioCad& t) {
        // The list holds one row, code 41, so Enter needs no movement to reach it.
        QTest::keyClick(w<zk::grid::DataGrid>(t, "dbgManut"), Qt::Key_Return);
    });
    EXPECT_EQ(Telas::abre(Chaves::Funcionarios, &chamadora), 41);
    // Here the handler closes the window without a choice, and the result must count as false.
    quandoAbrir<TfrmFuncionarioCad>([&](TfrmFuncionarioCad& t) { t.reject(); });
    EXPECT_FALSE(Telas::abre(Chaves::Funcionarios, &chamadora));
}

TEST_F(Funcionarios, GravacaoVerificaNomeCargoSetorEDocumentos)
{
    const int f = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("MEDICO"));
    const int s = insere(QStringLiteral("SETORES"), QStringLiteral("CLINICA"));
    // Supplies the default state. The test never fills in a state, yet the saved record is
    // expected to have SP.
    exec(db(), QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, ESTADO_PADRAO) "
                              "VALUES (9001, 1, 0, 'SP')"));
    TfrmFuncionarioCad t(*dm);
    t.show();
    EXPECT_FALSE(w<QCheckBox>(t, "cbForma")->isChecked());
    clica(t, "bbInclui");
    // The codes are QString because they come from the generator at run time. The checks run in
    // the order name, position, department, and the first empty one decides the message: with all
    // three empty the name is refused and "Cargo e Setor" are added as still to fill in, while
    // with just the name missing nothing is added.
    struct Caso {
        const char* nome;
        QString funcao, setor;
        const char* mensagem;
    } casos[] = {// Several boxes empty: the first refusal names the others, in the checks' order.
                 {"", QString(), QString(), "Favor informar o Nome do Usuário\n\nPreencha também: Cargo e Setor."},
                 {"ANA", QString(), QString(), "Favor informar o Cargo do Usuário\n\nPreencha também: Setor."},
                 {"", QString::number(f), QString(), "Favor informar o Nome do Usuário\n\nPreencha também: Setor."},
                 {"", QString::number(f), QString::number(s), "Favor informar o Nome do Usuário"},
                 {"ANA", QString(), QString::number(s), "Favor informar o Cargo do Usuário"},
                 {"ANA", QString::number(f), QString(), "Favor informar o Setor do Usuário"}};
    // One inclusion serves the whole table, since a refused save keeps the edit open. Each pass
    // sets all three fields, so nothing carries over from the case before.
    for (const Caso& c : casos) {
        d->mostrados.clear();
        w<QLineEdit>(t, "dbeNome")->setText(QString::fromUtf8(c.nome));
        w<QLineEdit>(t, "dbeCodigoFuncao")->setText(c.funcao);
        w<QLineEdit>(t, "dbeCodigoSetor")->setText(c.setor);
        clica(t, "bbGrava");
        ASSERT_EQ(d->textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(t.editando());
    }
    // Codes without a row, a CPF with wrong check digits and a half-typed date.
    d->mostrados.clear();
    auto* cargo = w<QLineEdit>(t, "dbeCodigoFuncao");
    cargo->setFocus();
    cargo->setText(QStringLiteral("999"));
    emit cargo->editingFinished();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Cargo não cadastrado")});
    d->mostrados.clear();
    auto* cpf = w<QLineEdit>(t, "dbeCPF");
    // Eleven digits with wrong check digits are refused, while the four digits typed next draw no
    // message, so the list holds one entry after both.
    cpf->setText(QStringLiteral("12345678900"));
    emit cpf->editingFinished();
    cpf->setText(QStringLiteral("1234"));
    emit cpf->editingFinished();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("CPF inválido")});
    cpf->setText(QStringLiteral("52998224725"));
    cargo->setText(QString::number(f));
    // Leaving the field with a known code fills the label, which is checked two lines below.
    emit cargo->editingFinished();
    w<QLineEdit>(t, "dbeCodigoSetor")->setText(QString::number(s));
    EXPECT_EQ(w<QLabel>(t, "lFuncao")->text(), QStringLiteral("MEDICO"));
    // February has no 31st. The date is typed without a message and refused only when saving.
    w<QLineEdit>(t, "dbeDataNasc")->setText(QStringLiteral("31/02/1990"));
    d->mostrados.clear();
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Data de Nascimento inválida.")});
    w<QLineEdit>(t, "dbeDataNasc")->setText(QStringLiteral("15/03/1990"));
    clica(t, "bbGrava");
    ASSERT_FALSE(t.editando()) << d->textos().join(u'|').toStdString();
    const auto r = zk::data::Sql::rows(db(), QStringLiteral("SELECT ID_EMPRESA, CPF, DATA_NASC, ESTADO FROM FUNCIONARIOS "
                                                           "WHERE NOME = 'ANA'"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].value(0).toInt(), 1);
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("52998224725"));
    // Shows that day and month were read in the typed order: 15/03/1990 is the 15th of March.
    EXPECT_EQ(r[0].value(2).toDate(), QDate(1990, 3, 15));
    EXPECT_EQ(r[0].value(3).toString(), QStringLiteral("SP"));
}

TEST_F(Funcionarios, DireitoTravaAManutencaoQuandoHaOperadores)
{
    // With an operator present the missing right takes effect; compare the first-use test, where
    // none exists.
    operadorQualquer();
    {
        TfrmFuncionarioCad t(*dm);
        t.show();
        // The change to the record page is undone at once, so the index is back at 0 on the next
        // line.
        w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
        EXPECT_EQ(w<QTabWidget>(t, "pcEmpresa")->currentIndex(), 0);
        EXPECT_FALSE(w<QPushButton>(t, "bbInclui")->isEnabled());
    }
    // The right is granted before the second window is built, and the same page change then goes
    // through.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifFuncionarios = true; });
    TfrmFuncionarioCad t(*dm);
    t.show();
    w<QTabWidget>(t, "pcEmpresa")->setCurrentIndex(1);
    EXPECT_EQ(w<QTabWidget>(t, "pcEmpresa")->currentIndex(), 1);
    // Departments and positions follow their own rights.
    TfrmSetoresEmpresaCad s(*dm);
    s.show();
    w<QTabWidget>(s, "pcEmpresa")->setCurrentIndex(1);
    EXPECT_EQ(w<QTabWidget>(s, "pcEmpresa")->currentIndex(), 0);
}

TEST_F(Funcionarios, DepartamentosECargosGravamPesquisamEEliminam)
{
    // RECEPÇÃO is used by the staff row below and ARQUIVO by none, which decides which of them can
    // be deleted. The third department belongs to company 2 and must not be listed.
    const int usado = insere(QStringLiteral("SETORES"), QStringLiteral("RECEPÇÃO"));
    const int livre = insere(QStringLiteral("SETORES"), QStringLiteral("ARQUIVO"));
    insere(QStringLiteral("SETORES"), QStringLiteral("OUTRA EMPRESA"), 2);
    const int f = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("RECEPCIONISTA"));
    exec(db(), QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                              "VALUES (1, 5, 'JOAO', :F, :S)"),
         {{QStringLiteral("F"), f}, {QStringLiteral("S"), usado}});
    TfrmSetoresEmpresaCad t(*dm);
    t.show();
    EXPECT_EQ(t.lista().rowCount(), 2); // the selected company only
    auto* cb = w<QComboBox>(t, "cbPesquisa");
    // The kind of text picks the search field: digits switch the box to entry 0, the code, and
    // letters to entry 1, the description.
    digita(t, QString::number(livre));
    EXPECT_EQ(cb->currentIndex(), 0);
    digita(t, QStringLiteral("recepcao")); // accents and case ignored
    EXPECT_EQ(cb->currentIndex(), 1);
    // Stops here unless exactly one row is left, because the deletion that follows acts on the row
    // the list stands on.
    ASSERT_EQ(t.lista().rowCount(), 1);
    EXPECT_EQ(t.lista().value(0, QStringLiteral("CODIGO")).toInt(), usado);

    // In use by staff: the database refuses, says why, and the row stays.
    clica(t, "bbElimina");
    // Two dialogs: the question, then the refusal. No answer was queued, and the guard's own
    // answer lets the deletion go ahead.
    ASSERT_EQ(d->textos().size(), 2);
    EXPECT_EQ(d->textos().first(), QStringLiteral("Confirma Eliminação de Registro?"));
    EXPECT_TRUE(d->textos().last().startsWith(QStringLiteral("Eliminação não processada.\n"))) << d->textos().last().toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETORES WHERE CODIGO = %1").arg(usado)), 1);
    // A No keeps it; a Yes deletes a free one.
    digita(t, QStringLiteral("ARQ"));
    d->mostrados.clear();
    // One No is queued, and the first click uses it up. The second click finds the queue empty, so
    // the question is accepted and the row goes.
    d->respostas.enqueue(Botao::Nao);
    clica(t, "bbElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETORES WHERE CODIGO = %1").arg(livre)), 1);
    clica(t, "bbElimina");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SETORES WHERE CODIGO = %1").arg(livre)), 0);

    // Save checks of both catalogues.
    d->mostrados.clear();
    clica(t, "bbInclui");
    clica(t, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Favor informar a Descrição do Departamento.")});
    // Ends the refused inclusion before the other screen is tried.
    clica(t, "bbCancela");
    TfrmFuncoesEmpresaCad c(*dm);
    c.show();
    d->mostrados.clear();
    clica(c, "bbInclui");
    clica(c, "bbGrava");
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Favor informar a Descrição do Cargo.")});
    // Typed in lower case and stored in upper case with its accent, as the query below expects.
    w<QLineEdit>(c, "dbeDescricao")->setText(QStringLiteral("médico"));
    clica(c, "bbGrava");
    EXPECT_FALSE(c.editando());
    // Selects the company rather than a count, so one check covers both that the row exists and
    // that it belongs to company 1.
    EXPECT_EQ(conta(QStringLiteral("SELECT ID_EMPRESA FROM EMPRESA_FUNCAO WHERE DESCRICAO = 'MÉDICO'")), 1);
    // The screen is still on the record page after saving; the search is made from the list.
    w<QTabWidget>(c, "pcEmpresa")->setCurrentIndex(0);
    digita(c, QStringLiteral("MÉD"));
    EXPECT_EQ(c.lista().rowCount(), 1);
    digita(c, QStringLiteral("RECEP"));
    EXPECT_EQ(c.lista().rowCount(), 1);
}

TEST_F(Funcionarios, ListagemPorDepartamentoEPorCargo)
{
    const int adm = insere(QStringLiteral("SETORES"), QStringLiteral("ADM"));
    const int cli = insere(QStringLiteral("SETORES"), QStringLiteral("CLINICA"));
    const int vazio = insere(QStringLiteral("SETORES"), QStringLiteral("VAZIO"));
    Q_UNUSED(vazio);
    const int med = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("MEDICO"));
    const int aux = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("AUXILIAR"));
    int codigo = 100;
    // Inserted as ZECA, BIA, CAIO, an order no expected result has, so the sorting must come from
    // the listing itself.
    for (auto [nome, f, s] : {std::tuple{"ZECA", med, cli}, {"BIA", aux, cli}, {"CAIO", aux, adm}})
        exec(db(), QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                                  "VALUES (1, :C, :N, :F, :S)"),
             {{QStringLiteral("C"), codigo++}, {QStringLiteral("N"), QString::fromLatin1(nome)}, {QStringLiteral("F"), f},
              {QStringLiteral("S"), s}});
    const auto nomes = [](const QVector<EmpresaRegras::LinhaFuncionario>& v) {
        QStringList n;
        for (const auto& l : v)
            n << l.nome;
        return n;
    };
    // Grouped by department, with names in order inside each: ADM has CAIO, CLINICA has BIA and
    // ZECA. Empty filters let everyone through.
    EXPECT_EQ(nomes(EmpresaRegras::listagemFuncionarios(db(), 1, {}, {}, false)),
              (QStringList{QStringLiteral("CAIO"), QStringLiteral("BIA"), QStringLiteral("ZECA")}));
    // The last argument switches the grouping to position: AUXILIAR has BIA and CAIO, MEDICO has
    // ZECA.
    EXPECT_EQ(nomes(EmpresaRegras::listagemFuncionarios(db(), 1, {}, {}, true)),
              (QStringList{QStringLiteral("BIA"), QStringLiteral("CAIO"), QStringLiteral("ZECA")}));
    // Both filters apply together: ZECA shares the department and CAIO the position, but BIA alone
    // has both.
    EXPECT_EQ(nomes(EmpresaRegras::listagemFuncionarios(db(), 1, QStringLiteral("CLINICA"), QStringLiteral("AUXILIAR"), false)),
              QStringList{QStringLiteral("BIA")});
    EXPECT_TRUE(EmpresaRegras::listagemFuncionarios(db(), 1, QStringLiteral("VAZIO"), {}, false).isEmpty());

    // The screen: an empty department still gives a report, with a total of 0.
    TfrmFuncionariosCadImp imp(*dm);
    QString titulo, texto;
    // Captures the title and a text dump of the report in place of showing it; each confirma
    // overwrites the last result.
    imp.setMostra([&](const zk::report::PreparedReport& r, const QString& t) {
        titulo = t;
        texto = r.dump();
    });
    auto* dep = w<QComboBox>(imp, "cbDepartamento");
    EXPECT_EQ(dep->itemText(0), QStringLiteral("Todos"));
    dep->setCurrentIndex(dep->findText(QStringLiteral("VAZIO")));
    imp.confirma();
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Usuário por Departamento"));
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DE USUÁRIOS POR DEPARTAMENTO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 0"))) << texto.toStdString();
    w<QRadioButton>(imp, "rbCargo")->setChecked(true);
    // Entry 0 lifts the filter left by the run before, otherwise the empty department would still
    // apply.
    dep->setCurrentIndex(0);
    imp.confirma();
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Usuários por Cargo"));
    EXPECT_TRUE(texto.contains(QStringLiteral("ZECA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral: 3")));
}

// Each department (position) is a group with its heading and its own
// "Total:", inside the company's listing and its "Total Geral:".
TEST_F(Funcionarios, ListagemAgrupaComTotalPorGrupo)
{
    const int adm = insere(QStringLiteral("SETORES"), QStringLiteral("ADM"));
    const int cli = insere(QStringLiteral("SETORES"), QStringLiteral("CLINICA"));
    insere(QStringLiteral("SETORES"), QStringLiteral("VAZIO"));
    const int med = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("MEDICO"));
    const int aux = insere(QStringLiteral("EMPRESA_FUNCAO"), QStringLiteral("AUXILIAR"));
    int codigo = 100;
    for (auto [nome, f, s] : {std::tuple{"ZECA", med, cli}, {"BIA", aux, cli}, {"CAIO", aux, adm}})
        exec(db(), QStringLiteral("INSERT INTO FUNCIONARIOS (ID_EMPRESA, CODIGO, NOME, CODIGO_FUNCAO, CODIGO_SETOR) "
                                  "VALUES (1, :C, :N, :F, :S)"),
             {{QStringLiteral("C"), codigo++}, {QStringLiteral("N"), QString::fromLatin1(nome)}, {QStringLiteral("F"), f},
              {QStringLiteral("S"), s}});

    TfrmFuncionariosCadImp imp(*dm);
    QStringList linhas; // group headings, names, group totals and the final total, in print order
    // Clears the list on each report, so a case sees its own lines alone. Going page by page and
    // item by item keeps the print order, which the comparison depends on.
    imp.setMostra([&](const zk::report::PreparedReport& r, const QString&) {
        linhas.clear();
        for (const auto& pg : r.pages)
            for (const auto& it : pg.items)
                if (it.name == u"mGrupo" || it.name == u"mColuna2" || it.name == u"mTotalGrupo" || it.name == u"mTotal")
                    linhas << it.lines.join(u' ');
    });
    auto* dep = w<QComboBox>(imp, "cbDepartamento");
    // Group totals add up to the final one: by department 1 + 2 = 3, by position 2 + 1 = 3. The
    // empty department prints no heading and no group total, just "Total Geral: 0".
    struct Caso {
        bool porCargo;
        const char* departamento; // nullptr: "Todos"
        QStringList esperado;
    } casos[] = {
        {false, nullptr,
         {"Departamento: ADM", "CAIO", "Total: 1", "Departamento: CLINICA", "BIA", "ZECA", "Total: 2", "Total Geral: 3"}},
        {true, nullptr,
         {"Cargo: AUXILIAR", "BIA", "CAIO", "Total: 2", "Cargo: MEDICO", "ZECA", "Total: 1", "Total Geral: 3"}},
        {false, "VAZIO", {"Total Geral: 0"}},
    };
    for (const Caso& c : casos) {
        w<QRadioButton>(imp, c.porCargo ? "rbCargo" : "rbDepartamento")->setChecked(true);
        // A null department goes back to entry 0, so no case inherits the filter of the one
        // before.
        dep->setCurrentIndex(c.departamento ? dep->findText(QString::fromLatin1(c.departamento)) : 0);
        d->mostrados.clear();
        imp.confirma();
        // No message in any case: a department without staff is a valid report and not an error.
        EXPECT_TRUE(d->textos().isEmpty()) << d->textos().join(u'|').toStdString();
        EXPECT_EQ(linhas, c.esperado) << linhas.join(u'|').toStdString();
    }
}

TEST_F(Funcionarios, AListingThatCannotBeReadSaysSoAndShowsNoReport)
{
    TfrmFuncionariosCadImp imp(*dm);
    bool mostrou = false;
    imp.setMostra([&](const zk::report::PreparedReport&, const QString&) { mostrou = true; });
    // Closed after the window has been built, so the failure falls on the reading that confirma
    // does.
    dm->dbTolvane().close();
    d->mostrados.clear();
    imp.confirma();
    // An unreadable listing must not look like an empty one, which would show a report with a
    // total of 0.
    EXPECT_FALSE(mostrou);
    // Asks only that some message appeared, not for its wording.
    EXPECT_FALSE(d->textos().isEmpty());
}
