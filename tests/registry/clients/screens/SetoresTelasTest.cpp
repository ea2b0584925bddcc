// The sector, function and cost-centre screens, their pickers and the move
// dialog driven offscreen: the whole way from adding sectors and functions
// to deleting a function after moving its employees, the partial right,
// the save messages, search texts with quotes and wildcards, the operator's
// closed search after a login, and a move that fails in the database.

#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/SetoresFixture.h"

#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "registry/clients/screens/CBOCad.h"
#include "registry/clients/screens/CentroCustosCad.h"
#include "registry/clients/screens/FuncaoSel.h"
#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/MoverEmpregados.h"
#include "registry/clients/screens/SetorSel.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/TelasSetores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using Dialogos::Botao;

namespace {

// Helpers written against RegistryScreen, so the same ones drive the sector, function and
// cost-centre screens and the consultations. This fixture registers no screens; a test that does
// so clears Telas itself at its end.
class SetoresTelas : public SetoresDe<zktest::TelaTest> {
protected:
    // Loads the remaining pages first, so that names beyond the first page are not missed. The
    // result keeps the order of the list, and so an index in it is also a row number of the grid.
    QStringList nomes(RegistryScreen& t)
    {
        QStringList out;
        t.lista().fetchAll();
        for (int r = 0; r < t.lista().rowCount(); ++r)
            out << t.lista().value(r, QStringLiteral("DESCRICAO")).toString();
        return out;
    }
    // Goes to the first row with that name. The ASSERT ends this helper and not the calling test,
    // which then goes on with the row that was current before.
    void vaiPara(RegistryScreen& t, const QString& nome)
    {
        const int r = nomes(t).indexOf(nome);
        ASSERT_GE(r, 0) << nome.toStdString();
        t.grade()->setCurrentRow(r);
    }
    // Adds a row by the screen's own buttons. It checks nothing itself: a refused save leaves the
    // screen in editing and the caller looks at the messages.
    void inclui(RegistryScreen& t, const QString& nome)
    {
        clica(t, "bbInclui");
        acha<QLineEdit>(t, "dbeDescricao")->setText(nome);
        clica(t, "bbGrava");
    }
    // Takes the full right away and gives the partial one, for sectors and functions alike. The
    // tests call it before building the screens that are to obey it.
    void parcial()
    {
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifSetoresTotal = false;
            s.Direitos.VerifSetoresParcial = true;
            s.Direitos.VerifFuncoesTotal = false;
            s.Direitos.VerifFuncoesParcial = true;
        });
    }
};

} // namespace

TEST_F(SetoresTelas, TresSetoresEFuncoesDesativaMoveEElimina)
{
    {
        // The block closes the sector screen before the function screen is opened.
        TfrmSetoresClienteCad t(*dm);
        t.show();
        for (const char* n : { "PRODUCAO", "ESCRITORIO", "DEPOSITO" })
            inclui(t, QString::fromLatin1(n));
        EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"),
                      { { QStringLiteral("C"), kCli } }),
            3);
        // New sectors take the client's CNPJ as the place's inscription.
        EXPECT_EQ(val(QStringLiteral("SELECT NRINSC FROM CLIENTE_SETOR WHERE DESCRICAO = 'DEPOSITO'")).toString(),
            QStringLiteral("11222333000181"));
        EXPECT_EQ(val(QStringLiteral("SELECT LOCALAMB FROM CLIENTE_SETOR WHERE DESCRICAO = 'DEPOSITO'")).toInt(), 1);

        vaiPara(t, QStringLiteral("DEPOSITO"));
        clica(t, "bbAltera");
        // Ticking brings up the date field. Saving with the box ticked and no date gives the
        // message below and keeps the row in editing; with the date filled in, the same save
        // passes.
        acha<QCheckBox>(t, "dbcbDesativado")->setChecked(true);
        EXPECT_TRUE(acha<zk::grid::DateEdit>(t, "dbeDataDesativacao")->isVisibleTo(&t));
        clica(t, "bbGrava");
        ASSERT_EQ(d->mostrados.size(), 1);
        EXPECT_TRUE(d->textos().first().startsWith(QStringLiteral("Você desativou o setor.")));
        EXPECT_TRUE(t.editando());
        acha<zk::grid::DateEdit>(t, "dbeDataDesativacao")->setDate(QDate(2026, 3, 1));
        clica(t, "bbGrava");
        EXPECT_FALSE(t.editando());
        EXPECT_EQ(val(QStringLiteral("SELECT DESATIVADO FROM CLIENTE_SETOR WHERE DESCRICAO = 'DEPOSITO'")).toInt(), 1);
        EXPECT_EQ(
            val(QStringLiteral("SELECT DATA_DESATIVACAO FROM CLIENTE_SETOR WHERE DESCRICAO = 'DEPOSITO'")).toDate(),
            QDate(2026, 3, 1));
        // Unticked stays null, never 0.
        EXPECT_TRUE(val(QStringLiteral("SELECT DESATIVADO FROM CLIENTE_SETOR WHERE DESCRICAO = 'PRODUCAO'")).isNull());
    }
    // The code was given out by the save, so it is read back by name for the employees below.
    const int producao = val(QStringLiteral("SELECT CODIGO FROM CLIENTE_SETOR WHERE DESCRICAO = 'PRODUCAO'")).toInt();

    TfrmFuncoesClienteCad f(*dm);
    f.show();
    // The deactivation message from the first part is still recorded and would spoil the check
    // that these inserts are silent.
    d->mostrados.clear();
    for (const char* n : { "SOLDADOR", "AJUDANTE", "PINTOR" })
        inclui(f, QString::fromLatin1(n));
    EXPECT_TRUE(d->mostrados.isEmpty());
    // Reads the code by name at each call. A name no longer in the table gives 0, since an absent
    // value converts to 0.
    const auto codigo = [&](const char* n) {
        return val(QStringLiteral("SELECT CODIGO FROM CLIENTE_FUNCAO WHERE DESCRICAO = :D"),
            { { QStringLiteral("D"), QString::fromLatin1(n) } })
            .toInt();
    };
    const int soldador = codigo("SOLDADOR");
    // Two employees and one medical record hold SOLDADOR. The employees are what makes the
    // deletion open the move dialog, and the record shows whether the move carries the medical
    // data along.
    empregado(9001, QStringLiteral("ANA"), producao, soldador);
    empregado(9002, QStringLiteral("BETO"), producao, soldador);
    ficha(9501, 9001, producao, soldador);

    int aberturas = 0;
    // Replaces the opening of the move dialog: the test builds the dialog itself and drives it
    // without a modal loop. The counter tells later whether a deletion opened it at all.
    f.abreTroca = [&](QWidget* parent, int cli, int cod, const QString& desc) {
        ++aberturas;
        EXPECT_EQ(cli, kCli);
        EXPECT_EQ(cod, soldador);
        TfrmEmpregadoTrocaFuncao m(c(), cli, cod, desc, parent);
        ASSERT_EQ(m.dbgItens()->rowCount(), 2);
        // Ticks both employees at once, so that none is left behind in SOLDADOR.
        m.cgSelecao()->setChecked(true);
        m.destino()->setCurrentIndex(m.destino()->findText(QStringLiteral("PINTOR")));
        m.grava();
        // The tag is 1 after a move that went through and stays 0 after a refused or failed one,
        // as the test of the move dialog further down shows.
        EXPECT_EQ(m.tag(), 1);
    };
    vaiPara(f, QStringLiteral("SOLDADOR"));
    // First pass: it asks, opens the move and stops there. The function, now without employees,
    // still exists and needs a second click to go.
    clica(f, "bbElimina");
    ASSERT_EQ(aberturas, 1);
    ASSERT_FALSE(d->mostrados.isEmpty());
    EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Confirmação"));
    EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("Empregados Cadastrados: (Sim)")));
    EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("Fichas Médicas: (Sim)")));
    // Never deleted in the same pass.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE CODIGO = :K"),
                  { { QStringLiteral("K"), soldador } }),
        1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO_FUNCAO = :K"),
                  { { QStringLiteral("K"), codigo("PINTOR") } }),
        2);
    // ANA's record follows her to PINTOR although only the employees were ticked.
    EXPECT_EQ(
        val(QStringLiteral("SELECT ID_FUNCAO FROM FICHA_MEDICA WHERE ID_FICHA = 9501")).toInt(), codigo("PINTOR"));

    d->mostrados.clear();
    vaiPara(f, QStringLiteral("SOLDADOR"));
    // Second pass: there are no employees left, so the move is not opened again (the counter stays
    // at 1) and the function is deleted.
    clica(f, "bbElimina");
    EXPECT_EQ(aberturas, 1);
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_TRUE(d->mostrados.first().texto.contains(QStringLiteral("Empregados Cadastrados: (Não)")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE CODIGO = :K"),
                  { { QStringLiteral("K"), soldador } }),
        0);
    EXPECT_FALSE(nomes(f).contains(QStringLiteral("SOLDADOR")));
    // Three functions were added and one deleted.
    EXPECT_EQ(nomes(f).size(), 2);
}

// The function's activities counter reads what is typed: 0 on an empty field.
TEST_F(SetoresTelas, ContadorDasAtividadesDaFuncaoContaOQueFoiDigitado)
{
    TfrmFuncoesClienteCad f(*dm);
    f.show();
    clica(f, "bbInclui");
    auto* contador = acha<QLabel>(f, "leSocialInf");
    EXPECT_EQ(contador->text(), QStringLiteral("0 de 999 caracteres digitados. (eSocial)"));
    // Set in the box and not saved, so the counter has to follow the text on screen: SOLDA has 5
    // letters.
    acha<QPlainTextEdit>(f, "dbmDescricaoDetalhada")->setPlainText(QStringLiteral("SOLDA"));
    EXPECT_EQ(contador->text(), QStringLiteral("5 de 999 caracteres digitados. (eSocial)"));
    clica(f, "bbCancela");
}

TEST_F(SetoresTelas, DireitoParcialNuncaVeDesativados)
{
    // In both tables the active and the deactivated name begin with the same letter, so a search
    // by that letter would bring up both if the right were not applied to it.
    setor(8001, QStringLiteral("ATIVO"));
    setor(8002, QStringLiteral("ANTIGO"), kCli, true);
    funcao(8101, QStringLiteral("ATIVA"));
    funcao(8102, QStringLiteral("ARQUIVADA"), kCli, true);
    // Set before the first screen is built, so that each of them opens under the partial right.
    parcial();
    {
        TfrmSetoresClienteCad t(*dm);
        t.show();
        EXPECT_EQ(nomes(t), QStringList { QStringLiteral("ATIVO") });
        // "A" fits ATIVO and ANTIGO and must give ATIVO alone. "ANT" fits just the deactivated one
        // and must give nothing, so a search cannot be used to reach it.
        digita(t, "mePesquisa", QStringLiteral("A"));
        EXPECT_EQ(nomes(t), QStringList { QStringLiteral("ATIVO") });
        digita(t, "mePesquisa", QStringLiteral("ANT"));
        EXPECT_TRUE(nomes(t).isEmpty());
        // The maintenance tab stays closed.
        auto* tabs = acha<QTabWidget>(t, "pcEmpresa");
        // Asks for the tab from code, as a click on a disabled tab would do nothing in any case;
        // the screen has to stay on tab 0.
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_FALSE(acha<QPushButton>(t, "bbInclui")->isEnabled()); // the buttons live on the locked tab
    }
    {
        TfrmFuncoesClienteCad t(*dm);
        t.show();
        EXPECT_EQ(nomes(t), QStringList { QStringLiteral("ATIVA") });
        digita(t, "mePesquisa", QStringLiteral("AR"));
        EXPECT_TRUE(nomes(t).isEmpty());
    }
    // The consultations take a client as argument and follow the same rule as the registry
    // screens.
    TfrmSetoresClienteCons cs(*dm, kCli);
    cs.show();
    EXPECT_EQ(nomes(cs), QStringList { QStringLiteral("ATIVO") });
    TfrmFuncoesClienteCons cf(*dm, kCli);
    cf.show();
    EXPECT_EQ(nomes(cf), QStringList { QStringLiteral("ATIVA") });
    // The multi-selects list active rows only, whatever the right.
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.Direitos.VerifFuncoesTotal = true; });
    TfrmSelFuncoes sf(*dm, kCli);
    // ARQUIVADA is missing here even with the full right, unlike in the registry screen.
    ASSERT_EQ(sf.mdSelFuncoes()->rowCount(), 1);
    EXPECT_EQ(sf.mdSelFuncoes()->item(0, 2)->text(), QStringLiteral("ATIVA"));
    EXPECT_TRUE(sf.selecao().itens.isEmpty());
    EXPECT_FALSE(sf.selecao().todos);
}

TEST_F(SetoresTelas, AspasEComodinsNaPesquisaSaoTexto)
{
    // The names are picked so that a search text used as a pattern gives itself away: 100% as a
    // pattern would also fit 1000 PECAS.
    setor(8001, QStringLiteral("SALA D'AGUA"));
    setor(8002, QStringLiteral("100% SEGURO"));
    setor(8003, QStringLiteral("1000 PECAS"));
    setor(8004, QStringLiteral("PATIO"));
    TfrmSetoresClienteCad t(*dm);
    t.show();
    // The quote sits at the end of the text, where it would break a statement built by joining
    // strings.
    digita(t, "mePesquisa", QStringLiteral("SALA D'"));
    EXPECT_EQ(nomes(t), QStringList { QStringLiteral("SALA D'AGUA") });
    digita(t, "mePesquisa", QStringLiteral("100%"));
    EXPECT_EQ(nomes(t), QStringList { QStringLiteral("100% SEGURO") });
    digita(t, "mePesquisa", QStringLiteral("%"));
    EXPECT_TRUE(nomes(t).isEmpty()); // no name begins with "%"
    // As a pattern, "_" stands for one character and 1_0 would fit both 100% SEGURO and 1000
    // PECAS. Taken as text it begins no name.
    digita(t, "mePesquisa", QStringLiteral("1_0"));
    EXPECT_TRUE(nomes(t).isEmpty());
    // Joined into the statement, this would make the condition true for the four rows; as text it
    // fits none.
    digita(t, "mePesquisa", QStringLiteral("X' OR '1'='1"));
    EXPECT_TRUE(nomes(t).isEmpty());
    digita(t, "mePesquisa", QStringLiteral("'; DELETE FROM CLIENTE_SETOR; --"));
    EXPECT_TRUE(nomes(t).isEmpty());
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
    // The four sectors are still there after the search text that holds a DELETE.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), kCli } }),
        4);
    // "&Busca" with digits searches the codes.
    acha<QLineEdit>(t, "mePesquisa")->setText(QStringLiteral("8004"));
    // The digits make the search switch the combo to item 0, the code, without the operator
    // choosing it.
    t.busca();
    EXPECT_EQ(acha<QComboBox>(t, "cbPesquisa")->currentIndex(), 0);
    EXPECT_EQ(nomes(t), QStringList { QStringLiteral("PATIO") });
    acha<QLineEdit>(t, "mePesquisa")->setText(QStringLiteral("ZZZ"));
    // A search asked for by the button says that nothing was found, whereas the empty results
    // while typing above showed no message.
    t.busca();
    EXPECT_TRUE(d->mostrou(QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>")));
}

TEST_F(SetoresTelas, EliminacaoDoSetorComEmpregadosOuFormatacoes)
{
    setor(8001, QStringLiteral("COM EMPREGADOS"));
    setor(8002, QStringLiteral("COM GRUPOS"));
    funcao(8101, QStringLiteral("F"));
    // Each sector is held by something else: 8001 by an employee, 8002 by a formatting group. The
    // first leads to the move, the second to a refusal.
    empregado(9001, QStringLiteral("ANA"), 8001, 8101);
    pcmso(1, 2026);
    grupo(601, 8002, 2026, QStringLiteral("G"));
    TfrmSetoresClienteCad t(*dm);
    int aberturas = 0;
    // Counts the opening and moves nobody, so the employee stays and the sector must stay with
    // her.
    t.abreTroca = [&](QWidget*, int, int cod, const QString&) {
        ++aberturas;
        EXPECT_EQ(cod, 8001);
    };
    t.show();
    vaiPara(t, QStringLiteral("COM EMPREGADOS"));
    clica(t, "bbElimina");
    EXPECT_EQ(aberturas, 1);
    // The screen remembers the code of the sector whose employees are to be moved.
    EXPECT_EQ(t.FSetor_origem, 8001);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE CODIGO = 8001")), 1);
    // "Não" deletes nothing but still tells why the sector could not go.
    d->mostrados.clear();
    // Queued before the click, because the question is asked while the click runs.
    d->respostas.enqueue(Botao::Nao);
    vaiPara(t, QStringLiteral("COM GRUPOS"));
    clica(t, "bbElimina");
    // First the question, then the explanation that comes even after "Não".
    ASSERT_EQ(d->mostrados.size(), 2);
    // The question promises only what the delete does: formatting groups
    // stay, so the sector is not deleted and must be deactivated.
    EXPECT_EQ(d->mostrados[0].texto,
        QStringLiteral("<==========<>==========>\n"
                       "O Setor a ser excluido apresenta a seguinte configuração: \n"
                       "Empregados Cadastrados: (Não)\n"
                       "Formatações: (Sim)\n"
                       "Fichas Médicas: (Não)\n"
                       "Havendo empregados cadastrados com esta informação, \n"
                       "será mostrado uma tela para a troca deste setor por um outro.\n"
                       "Havendo formatações o setor não será eliminado e deverá ser desativado.\n"
                       "Caso haja Fichas Medicas estas serão alteradas para o setor de destino.\n"
                       "\n"
                       "Tenha certeza do processo que é irreversível.\n"
                       "\n"
                       "Efetuar o processo?\n"
                       "<==========<>==========>"));
    EXPECT_TRUE(d->mostrados[1].texto.contains(QStringLiteral("FORMATAÇÃO DO PCMSO.")));
    EXPECT_TRUE(d->mostrados[1].texto.endsWith(QStringLiteral("DESATIVE O SETOR.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE CODIGO = 8002")), 1);
    // The second sector has no employees, so the move was not opened for it.
    EXPECT_EQ(aberturas, 1);
}

TEST_F(SetoresTelas, EliminacaoDaFuncaoComFormatacoes)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    funcao(8101, QStringLiteral("SOLDADOR"));
    pcmso(1, 2026);
    // The group lists function 8101, which is what turns "Formatações" to "(Sim)" in the question.
    grupo(601, 8001, 2026, QStringLiteral("G"), { 8101 });
    TfrmFuncoesClienteCad f(*dm);
    f.show();
    vaiPara(f, QStringLiteral("SOLDADOR"));
    clica(f, "bbElimina");
    // Just the question, with no explanation after it: unlike a sector, a function is deleted
    // although formatting groups use it.
    ASSERT_EQ(d->mostrados.size(), 1);
    // The delete removes only the function: the question says the
    // formatting groups stay.
    EXPECT_EQ(d->mostrados[0].texto,
        QStringLiteral("<==========<>==========>\n"
                       "A Função a ser excluida apresenta a seguinte configuração: \n"
                       "Empregados Cadastrados: (Não)\n"
                       "Formatações: (Sim)\n"
                       "Fichas Médicas: (Não)\n"
                       "Havendo empregados cadastrados com esta informação, \n"
                       "será mostrado uma tela para a troca desta função por uma outra.\n"
                       "Havendo formatações estas não serão eliminadas.\n"
                       "Caso haja Fichas Medicas estas serão alteradas para a função de destino.\n"
                       "\n"
                       "Tenha certeza do processo que é irreversível.\n"
                       "\n"
                       "Efetuar o processo?\n"
                       "<==========<>==========>"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_FUNCAO WHERE CODIGO = 8101")), 0);
    // The group's line for 8101 stays behind after the function itself is gone.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_FUNCAO = 8101")), 1);
}

TEST_F(SetoresTelas, BuscaFechadaDoOperadorValeDepoisDoLogin)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    funcao(8101, QStringLiteral("SOLDADOR"));
    // The operator's stored choice: both lists wait for "&Busca".
    sql(QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, EMPRESA_ATUAL, CLIENTE_ATUAL, "
                       "BUSCA_SETORES_ABERTO, BUSCA_FUNCOES_ABERTO) VALUES (990001, 1, 38, 1, :C, 0, 0)"),
        { { QStringLiteral("C"), kCli } });
    // The login loads the operator's row as the program does.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        // The same pair of company and user as in the PARAMETROS row above; with another pair that
        // row would not be this operator's.
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
    });
    ASSERT_TRUE(dm->abreEmpresa());
    // Shows that the row was really read: its CLIENTE_ATUAL has become the selected client.
    ASSERT_EQ(dm->cliente().id(), kCli);

    // With the closed search the button is shown and the list stays empty until a text is
    // searched. With the open one the list is filled at once, the button is hidden and the check
    // ends early, leaving texto unused.
    const auto confere = [&](RegistryScreen& t, const QString& texto, const QString& nome, bool fechada) {
        t.show();
        EXPECT_EQ(acha<QPushButton>(t, "bbBusca")->isVisibleTo(&t), fechada) << nome.toStdString();
        EXPECT_EQ(nomes(t), fechada ? QStringList() : QStringList { nome });
        if (!fechada)
            return;
        acha<QLineEdit>(t, "mePesquisa")->setText(texto);
        clica(t, "bbBusca");
        EXPECT_EQ(nomes(t), QStringList { nome });
    };
    {
        // Closed before the parameter changes, so the screen opened at the end is a new one that
        // has to read the setting again.
        TfrmSetoresClienteCad t(*dm);
        confere(t, QStringLiteral("PROD"), QStringLiteral("PRODUCAO"), true);
    }
    {
        TfrmFuncoesClienteCad f(*dm);
        confere(f, QStringLiteral("SOLD"), QStringLiteral("SOLDADOR"), true);
    }
    // Changed during the run (the parameters screen): the next screen,
    // opened by a new main-window action, follows it without a new login.
    sql(QStringLiteral("UPDATE PARAMETROS SET BUSCA_SETORES_ABERTO = 1 WHERE ID_PARAMETRO = 990001"));
    // The UPDATE alone changes just the table; this brings the new value into the running session.
    dm->recarregaParametros();
    TfrmSetoresClienteCad t(*dm);
    confere(t, QString(), QStringLiteral("PRODUCAO"), false);
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
}

TEST_F(SetoresTelas, AlteracaoDeOutraMesaNaoESobrescrita)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    {
        // Desk B opens the sector before desk A saves it.
        TfrmSetoresClienteCad t(*dm);
        t.show();
        vaiPara(t, QStringLiteral("PRODUCAO"));
        clica(t, "bbAltera");
        // From here on desk B holds the row as it was before desk A's change.
        ASSERT_TRUE(t.editando());
        {
            // A second connection under its own name to the same database file plays desk A. It is
            // destroyed at the end of the block, before desk B saves.
            zk::data::Connection outra(QStringLiteral("outra-mesa"));
            zk::data::ConnectionParams p;
            p.database = dbPath();
            outra.open(p);
            zk::data::DataSet a(outra);
            a.setSql(QStringLiteral("SELECT * FROM CLIENTE_SETOR WHERE CODIGO = 8001"));
            // Names the table and its key, which the data set needs to write the changed row back.
            a.setTable(QStringLiteral("CLIENTE_SETOR"), { QStringLiteral("CODIGO") });
            a.open();
            a.edit();
            // Desk A changes a column that desk B does not touch. The conflict is therefore about
            // the row and not about two values for the same field.
            a.setValue(QStringLiteral("RESPONSAVEL"), QStringLiteral("DA MESA A"));
            a.post();
        }
        // Written to the box after desk A has saved, so the save that follows starts from an
        // outdated row.
        acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("PRODUCAO B"));
        clica(t, "bbGrava");
        // The registry pattern's save shows the conflict within its own message.
        EXPECT_TRUE(d->textos()
                        .join(QLatin1Char('|'))
                        .contains(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
            << d->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(t.editando());
        EXPECT_EQ(acha<QLineEdit>(t, "dbeDescricao")->text(), QStringLiteral("PRODUCAO B"));
        // Nothing of desk B's save got through, and desk A's value below is kept.
        EXPECT_EQ(val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE CODIGO = 8001")).toString(),
            QStringLiteral("PRODUCAO"));
        EXPECT_EQ(val(QStringLiteral("SELECT RESPONSAVEL FROM CLIENTE_SETOR WHERE CODIGO = 8001")).toString(),
            QStringLiteral("DA MESA A"));
        clica(t, "bbCancela");
    }
    // Loaded again, the change saves beside desk A's.
    TfrmSetoresClienteCad t(*dm);
    // A new screen reads the row with desk A's change in it, so the same edit is now accepted.
    t.show();
    vaiPara(t, QStringLiteral("PRODUCAO"));
    clica(t, "bbAltera");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("PRODUCAO B"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE CODIGO = 8001")).toString(),
        QStringLiteral("PRODUCAO B"));
    // Both changes end up in the row: B's name and A's RESPONSAVEL.
    EXPECT_EQ(val(QStringLiteral("SELECT RESPONSAVEL FROM CLIENTE_SETOR WHERE CODIGO = 8001")).toString(),
        QStringLiteral("DA MESA A"));
}

TEST_F(SetoresTelas, DialogoDeMudancaRecusasEFalhaDoBanco)
{
    setor(8001, QStringLiteral("ORIGEM"));
    setor(8002, QStringLiteral("DESTINO"));
    funcao(8101, QStringLiteral("F"));
    tresEmpregadosComFicha();
    TfrmEmpregadoTrocaSetor m(c(), kCli, 8001, QStringLiteral("ORIGEM"));
    // The dialog lists the employees of the origin; the rest of the test ticks the first two of
    // the three.
    ASSERT_EQ(m.dbgItens()->rowCount(), 3);
    ASSERT_EQ(m.destino()->count(), 2); // the origin is listed too
    // Nobody is ticked yet, and this refusal comes without the confirmation question.
    m.grava();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Você deve selecionar pelo menos um empregado.") });
    m.marca(0, true);
    m.marca(1, true);
    // Forgets the first refusal, so that the list compared below holds the second one alone.
    d->mostrados.clear();
    m.destino()->setCurrentIndex(m.destino()->findText(QStringLiteral("ORIGEM")));
    m.grava();
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Setor origem/destino iguais") });
    // A refusal leaves the tag at 0, so the caller can tell that nothing was moved.
    EXPECT_EQ(m.tag(), 0);

    // The second ticked employee's record cannot be written: nothing moves.
    sql(QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // Fails on one employee's record alone, after work for the other ticked employee may already
    // have been done. That makes a half-finished move visible.
    sql(QStringLiteral("CREATE TRIGGER ZK_TESTE_FICHA FOR FICHA_MEDICA BEFORE UPDATE AS BEGIN "
                       "IF (NEW.ID_EMPREGADO = 9002) THEN EXCEPTION ZK_TESTE_FALHA; END"));
    d->mostrados.clear();
    m.destino()->setCurrentIndex(m.destino()->findText(QStringLiteral("DESTINO")));
    m.grava();
    // The question came first and was accepted; the error follows it.
    ASSERT_EQ(d->mostrados.size(), 2);
    EXPECT_TRUE(d->mostrados[0].pergunta);
    EXPECT_TRUE(d->mostrados[0].texto.contains(QStringLiteral("Remanejamento de ORIGEM para DESTINO.")));
    EXPECT_EQ(d->mostrados[1].texto, QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
    EXPECT_EQ(m.tag(), 0);
    // Neither employee was moved, not even the one whose record could have been written: the move
    // is undone as a whole, in both tables.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE CODIGO_SETOR = 8002")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_SETOR = 8002")), 0);
}

TEST_F(SetoresTelas, SeletoresDevolvemOCodigo)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    // A sector included in the picker closes it and comes back at once.
    QTimer::singleShot(0, [&] {
        // Runs inside the picker's own event loop, queued before the call that opens it.
        auto* t = qobject_cast<TfrmSetoresClienteCad*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        inclui(*t, QStringLiteral("NOVO SETOR"));
        // The picker should have closed itself after the save. If it is still open, rejecting it
        // lets the test go on and fail on the code instead of waiting for ever.
        if (t->isVisible())
            t->reject();
    });
    // Returns once the picker is closed, with the code the new sector received.
    const int novo = TfrmSetoresClienteSel::escolhe(*dm, kCli);
    EXPECT_GT(novo, 0);
    EXPECT_EQ(
        val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE CODIGO = :K"), { { QStringLiteral("K"), novo } })
            .toString(),
        QStringLiteral("NOVO SETOR"));
    // Through its key, for a client given (not the selected one): its rows
    // listed, the one chosen with "&Seleção" back, nothing when closed
    // without a choice.
    setor(8501, QStringLiteral("CALDEIRARIA"), kOutro);
    setor(8502, QStringLiteral("PINTURA"), kOutro);
    // The choice through a key looks the screen up in Telas, which this fixture leaves empty.
    registraTelasSetores();
    QDialog chamadora;
    chamadora.show();
    QStringList listados;
    // Set before the call that opens the window. It notes the rows listed, so that the client
    // filter can be checked after the window is gone.
    quandoAbrir<TfrmSetoresClienteCad>([&](TfrmSetoresClienteCad& t) {
        listados = nomes(t);
        vaiPara(t, QStringLiteral("PINTURA"));
        // Choosing by the button must give back the code of the current row, here PINTURA, 8502.
        clica(t, "bbSeleciona");
    });
    EXPECT_EQ(CadastroSetoresFuncoes::escolhe(Chaves::SetoresCliente, kOutro, &chamadora), 8502);
    EXPECT_EQ(listados, (QStringList { QStringLiteral("CALDEIRARIA"), QStringLiteral("PINTURA") }));
    // Picking from another client must not change the client selected in the session.
    EXPECT_EQ(dm->cliente().id(), kCli);
    quandoAbrir<TfrmSetoresClienteCad>([](TfrmSetoresClienteCad& t) { t.reject(); });
    EXPECT_EQ(CadastroSetoresFuncoes::escolhe(Chaves::SetoresCliente, kOutro, &chamadora), 0);
    // The fixture does not do this, so the registrations are dropped here.
    Telas::limpa();
    // Closed without a choice: 0.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(TfrmSetoresClienteSel::consulta(*dm, kCli), 0);
    // "&Seleção" in the consultation.
    QTimer::singleShot(0, [&] {
        // The consultation is another class than the registry screen, and the cast fails if the
        // wrong window opened.
        auto* t = qobject_cast<TfrmSetoresClienteCons*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        vaiPara(*t, QStringLiteral("PRODUCAO"));
        clica(*t, "bbSeleciona");
    });
    EXPECT_EQ(TfrmSetoresClienteSel::consulta(*dm, kCli), 8001);
    // No PCMSO function for the sector: no window, nothing chosen.
    EXPECT_EQ(TfrmFuncoesClienteSel::escolhePCMSO(*dm, kCli, 8001, 0, {}, {}), 0);
    // With one: Enter picks it, Esc picks nothing.
    funcao(8101, QStringLiteral("SOLDADOR"));
    // The group of 2026 ties function 8101 to sector 8001; without such a link the picker above
    // did not even open.
    pcmso(1, 2026);
    grupo(601, 8001, 2026, QStringLiteral("G"), { 8101 });
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(TfrmFuncoesClienteSel::escolhePCMSO(*dm, kCli, 8001, 0, {}, {}), 0);
    // No row is selected first: Enter takes the current one, and 8101 is the only function in the
    // group.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    EXPECT_EQ(TfrmFuncoesClienteSel::escolhePCMSO(*dm, kCli, 8001, 0, {}, {}), 8101);
}

// The function pickers share their code with the sector ones: each kind
// gives back its own kind's code.
TEST_F(SetoresTelas, SeletoresDeCadaTipoDevolvemNosSeusCampos)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    funcao(8101, QStringLiteral("SOLDADOR"));
    QTimer::singleShot(0, [&] {
        auto* t = qobject_cast<TfrmFuncoesClienteCad*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        // The same path as in the sector picker, but the row must end up in CLIENTE_FUNCAO and the
        // code must be found there.
        inclui(*t, QStringLiteral("NOVA FUNCAO"));
        if (t->isVisible())
            t->reject();
    });
    const int nova = TfrmFuncoesClienteSel::escolhe(*dm, kCli);
    EXPECT_GT(nova, 0);
    EXPECT_EQ(
        val(QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE CODIGO = :K"), { { QStringLiteral("K"), nova } })
            .toString(),
        QStringLiteral("NOVA FUNCAO"));
    QTimer::singleShot(0, [&] {
        auto* t = qobject_cast<TfrmFuncoesClienteCons*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        vaiPara(*t, QStringLiteral("SOLDADOR"));
        clica(*t, "bbSeleciona");
    });
    EXPECT_EQ(TfrmFuncoesClienteSel::consulta(*dm, kCli), 8101);

    // "Select all" in each multi-select raises only its own kind's flag.
    const auto todos = [&](auto abre) {
        // Both flags are cleared before each pick, so a flag raised by the sectors cannot be
        // mistaken for one raised by the functions.
        dm->SelTodosSetores = dm->SelTodasFuncoes = false;
        QTimer::singleShot(0, [&] { clica(*QApplication::activeModalWidget(), "bbTodos"); });
        // The call blocks until the queued click on bbTodos has closed the window, and then gives
        // its result.
        return abre().todos;
    };
    EXPECT_TRUE(todos([&] { return TfrmSetoresClienteSel::selecionaVarios(*dm, kCli); }));
    EXPECT_TRUE(dm->SelTodosSetores);
    EXPECT_FALSE(dm->SelTodasFuncoes);
    EXPECT_TRUE(todos([&] { return TfrmFuncoesClienteSel::selecionaVarias(*dm, kCli); }));
    EXPECT_TRUE(dm->SelTodasFuncoes);
    EXPECT_FALSE(dm->SelTodosSetores);
}

TEST_F(SetoresTelas, CentrosDeCustoDoClienteEEliminacao)
{
    sql(QStringLiteral("INSERT INTO CENTRO_CUSTOS_CLIENTE (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, 90001, 'USADO')"),
        { { QStringLiteral("C"), kCli } });
    sql(QStringLiteral("INSERT INTO CENTRO_CUSTOS_CLIENTE (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, 90002, 'LIVRE')"),
        { { QStringLiteral("C"), kCli } });
    sql(QStringLiteral(
            "INSERT INTO CENTRO_CUSTOS_CLIENTE (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, 90003, 'ALHEIO')"),
        { { QStringLiteral("C"), kOutro } });
    // Created without sector or function, since what matters is the cost centre given to the
    // employee in the next statement.
    empregado(9001, QStringLiteral("ANA"), 0, 0);
    sql(QStringLiteral("UPDATE EMPREGADO SET ID_CODIGO_CENTRO_CUSTOS = 90001 WHERE CODIGO = 9001"));
    TfrmCentroCustosCli_Cad t(*dm);
    t.show();
    // ALHEIO belongs to the other client and is not listed; the client's own two come in the order
    // of their names.
    EXPECT_EQ(nomes(t), (QStringList { QStringLiteral("LIVRE"), QStringLiteral("USADO") }));
    EXPECT_FALSE(acha<QCheckBox>(t, "cbForma")->isChecked());
    vaiPara(t, QStringLiteral("USADO"));
    clica(t, "bbElimina");
    // The refusal comes without a question before it. For LIVRE, which nobody uses, the question
    // is the one message.
    EXPECT_EQ(d->textos(),
        QStringList { QStringLiteral("Este registro não pode ser eliminado pois existem registros "
                                     "dependentes na(s) tabela(s) CADASTRO DE EMPREGADOS") });
    d->mostrados.clear();
    vaiPara(t, QStringLiteral("LIVRE"));
    clica(t, "bbElimina");
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Confirma Eliminação de Registro?") });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CENTRO_CUSTOS_CLIENTE WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), kCli } }),
        1);
    // Two cost centres may share a description; empty is refused.
    d->mostrados.clear();
    inclui(t, QStringLiteral("USADO"));
    EXPECT_TRUE(d->mostrados.isEmpty());
    // The empty name is refused and the row stays in editing, so it has to be cancelled
    // afterwards.
    inclui(t, QString());
    EXPECT_EQ(d->textos(), QStringList { QStringLiteral("Favor informar a Descrição do Centro de Custos.") });
    clica(t, "bbCancela");
    // The USADO that could not be deleted and the second one added above.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CENTRO_CUSTOS_CLIENTE WHERE DESCRICAO = 'USADO'")), 2);
}

// The tab lock of the sector and function screens: while a row is edited the
// tabs stay put, except for the walk-in client while a physician attends in
// the office through the program.
TEST_F(SetoresTelas, AbasDoAvulsoLivresComMedicoNoConsultorio)
{
    setor(8001, QStringLiteral("PRODUCAO"));
    funcao(8101, QStringLiteral("SOLDADOR"));
    // The tabs are free when both hold: the office switch is 1 and the configured walk-in name is
    // that of the selected client. The other two cases break one condition each.
    const struct {
        int consultorio;
        const char* avulso; // the configured walk-in client's name
        bool livre;
    } casos[] = {
        { 1, "CLIENTE TESTE", true },
        { 0, "CLIENTE TESTE", false },
        { 1, "OUTRO CLIENTE", false },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.avulso) + " " + std::to_string(caso.consultorio));
        // Set before the screens are built, as they are created anew for each case.
        sql(QStringLiteral("UPDATE PARAMETROS_GERAIS SET MEDICO_CONSULTORIO_VELMORA = :V"),
            { { QStringLiteral("V"), caso.consultorio } });
        dm->Cliente_Avulso_Particular = QString::fromLatin1(caso.avulso);
        TfrmSetoresClienteCad s(*dm);
        TfrmFuncoesClienteCad f(*dm);
        // The cast gives both screens their common type, so one loop checks the same rule on each.
        for (RegistryScreen* t : { static_cast<RegistryScreen*>(&s), static_cast<RegistryScreen*>(&f) }) {
            t->show();
            clica(*t, "bbAltera");
            ASSERT_TRUE(t->editando());
            auto* abas = acha<QTabWidget>(*t, "pcEmpresa");
            // Tab 0 is the list and the editing goes on in tab 1, so tab 0 is the one that has to
            // be locked.
            EXPECT_EQ(abas->isTabEnabled(0), caso.livre);
            abas->setCurrentIndex(0);
            // When locked, the request is ignored and the screen stays on 1; when free, it moves
            // to 0.
            EXPECT_EQ(abas->currentIndex(), caso.livre ? 0 : 1);
            abas->setCurrentIndex(1);
            EXPECT_TRUE(t->editando()); // the edit goes on
            // Ends the edit before the next case opens new screens on the same rows.
            t->cancela();
        }
    }
}

// The occupation search's keys: Enter in "Texto a procurar:" searches the
// text with the item chosen now (changing the item alone does not) and goes
// to the list without choosing; Enter on the list or on "&Seleção" then
// chooses the current occupation.
TEST_F(SetoresTelas, ConsultaCBOEnterNaCaixaBuscaEEnterNaListaEscolhe)
{
    // In the second case the code is typed while the combo may stand on another item, and "CBO" is
    // chosen afterwards. It finds the occupation just if Enter uses the item as it is then.
    const struct {
        const char* nome;
        const char* texto;
        int itemNoEnter; // 0 "Ocupação", 1 "CBO", chosen after typing
        bool noBotao; // Enter on "&Seleção" instead of the list
    } casos[] = {
        { "ocupação, Enter na lista", "soldador", 0, false },
        { "código digitado como ocupação, depois CBO", "724315", 1, true },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Inside this loop d is the dialog and hides the fixture's message recorder of the same
        // name; c likewise is the case and not the connection.
        TfrmCBOCad d(*dm);
        d.show();
        d.activateWindow();
        // The focus checks below need an active window, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* me = acha<QLineEdit>(d, "mePesquisa");
        auto* lista = acha<QTableWidget>(d, "dbgOcupacao");
        me->setFocus();
        QTest::keyClicks(me, QString::fromLatin1(c.texto));
        acha<QComboBox>(d, "cbPesquisa")->setCurrentIndex(c.itemNoEnter);
        QTest::keyClick(me, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        // Enter in the box has searched but not chosen: the dialog is still open and holds no
        // choice.
        EXPECT_FALSE(d.escolha());
        ASSERT_EQ(d.focusWidget(), lista);
        ASSERT_GT(lista->rowCount(), 0);
        const QString atual = lista->item(lista->currentRow(), 0)->text();
        // A code identifies one occupation and can be compared exactly. The search by name may
        // stop at one of several, so there the current row is taken as found.
        if (c.itemNoEnter == 1) {
            EXPECT_EQ(atual, QString::fromLatin1(c.texto));
        }
        if (c.noBotao) {
            auto* selecao = acha<QPushButton>(d, "bbSeleciona");
            selecao->setFocus();
            QTest::keyClick(selecao, Qt::Key_Return);
        } else {
            QTest::keyClick(lista, Qt::Key_Return);
        }
        // An ASSERT, because the choice is dereferenced on the next line.
        ASSERT_TRUE(d.escolha());
        EXPECT_EQ(d.escolha()->cbo, atual);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
}

// "Consulta CBO" starts the occupation search from the function's name,
// words capitalised and without accents (an empty name puts nothing in the
// box); the chosen occupation's code becomes the function's CBO and its
// family's summary the activities, unless the family has none: then the
// activities stay. Closing without a choice changes nothing.
TEST_F(SetoresTelas, ConsultaCBOComecaPeloNomeDaFuncao)
{
    funcao(8101, QStringLiteral("SOLDADOR DE SOLDA ELÉTRICA"));
    sql(QStringLiteral("UPDATE CLIENTE_FUNCAO SET ATIVIDADES_DESENVOLVIDAS = 'SOLDA' WHERE CODIGO = 8101"));
    // Gives the family 7243 a summary of its own. The occupation chosen later, 724315, begins with
    // the same four digits.
    sql(QStringLiteral("UPDATE ES_CBO_FAMILIA SET DESCR_FAMILIA = 'UNEM E CORTAM PEÇAS' WHERE COD_FAMILIA = '7243'"));
    QStringList procurados;
    QString codigo; // the occupation chosen; empty: the dialog is closed
    // The real dialog, opened through its key but fitted with a probe on the search box and a
    // timer that answers for the operator.
    Telas::registra(QStringLiteral("TfrmCBOCad"), [&](QWidget* parent) -> QWidget* {
        auto* d = new TfrmCBOCad(*dm, parent);
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("mePesquisa"));
        // Connected before the dialog is handed back, so that it hears the text the function
        // screen puts in afterwards. Empty texts are left out, which is why a blank name leaves no
        // entry.
        QObject::connect(e, &QLineEdit::textChanged, d, [&procurados](const QString& t) {
            if (!t.isEmpty())
                procurados << t;
        });
        // codigo is held by reference and read when the timer fires, so the test steers each
        // opening by changing the variable beforehand.
        QTimer::singleShot(0, d, [d, e, &codigo] {
            if (codigo.isEmpty()) {
                d->reject();
                return;
            }
            // Item 1 searches by code. The code written next is also heard by the probe, so
            // procurados holds both names and codes.
            d->findChild<QComboBox*>(QStringLiteral("cbPesquisa"))->setCurrentIndex(1);
            e->setText(codigo);
            d->seleciona();
        });
        return d;
    });
    TfrmFuncoesClienteCad f(*dm);
    f.show();
    clica(f, "bbAltera");
    ASSERT_TRUE(f.editando());
    const auto atividades = [&] { return f.registro().value(QStringLiteral("ATIVIDADES_DESENVOLVIDAS")).toString(); };
    // codigo is still empty, so this opening is rejected and neither the CBO nor the activities
    // may change.
    clica(f, "bbConsultaCBO"); // closed
    EXPECT_EQ(atividades(), QStringLiteral("SOLDA"));
    EXPECT_TRUE(f.registro().value(QStringLiteral("CBO")).toString().isEmpty());
    codigo = QStringLiteral("724315");
    clica(f, "bbConsultaCBO");
    EXPECT_EQ(f.registro().value(QStringLiteral("CBO")).toString(), QStringLiteral("724315"));
    // The summary of the family replaces SOLDA, which was typed for the function.
    EXPECT_EQ(atividades(), QStringLiteral("UNEM E CORTAM PEÇAS"));
    // A family without a summary keeps the activities.
    codigo = QStringLiteral("010105");
    // Blanks count as an empty name: this third opening must put nothing in the search box.
    acha<QLineEdit>(f, "dbeDescricao")->setText(QStringLiteral("  "));
    clica(f, "bbConsultaCBO");
    EXPECT_EQ(f.registro().value(QStringLiteral("CBO")).toString(), QStringLiteral("010105"));
    // The CBO has changed and the activities still come from the previous choice, since the family
    // of 010105 has no summary to offer.
    EXPECT_EQ(atividades(), QStringLiteral("UNEM E CORTAM PEÇAS"));
    EXPECT_EQ(procurados.first(), QStringLiteral("Soldador de Solda Eletrica"));
    // Three openings, but the name was put in twice: when closed and with 724315. The third one
    // had a blank name.
    EXPECT_EQ(procurados.count(QStringLiteral("Soldador de Solda Eletrica")), 2);
    f.cancela();
    // The registered lambda refers to locals of this test, so it has to go before they do.
    Telas::limpa();
}

// A name the database cannot hold, too long for its column (the box caps
// typing; the check is the record's, whatever filled it) or with a character
// outside WIN1252, is named by its label with the focus on it, before the
// save's checks compare it in the database.
TEST_F(SetoresTelas, NomeQueOBancoNaoGuardaEDitoPeloRotuloEFocado)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Caso {
        const char* nome;
        QString texto;
        QString mensagem;
    };
    // Builds the two cases for a column size: with 100 the long name has 101 letters, one more
    // than fits, and the message quotes 100.
    const auto casos = [&](int tamanho) {
        return std::vector<Caso> {
            { "longo demais", QString(tamanho + 1, u'A'),
                QStringLiteral("O campo Nome aceita no máximo %1 caracteres.").arg(tamanho) },
            { "emoji", QStringLiteral("SOLDA ") + emoji,
                QStringLiteral("O campo Nome contém caracteres que não podem ser gravados: ") + emoji },
        };
    };
    // The two screens run the same check; the table and the size of its name column are what
    // differ.
    const auto confere = [&](RegistryScreen& t, const char* tabela, int tamanho) {
        t.show();
        clica(t, "bbInclui");
        ASSERT_TRUE(t.editando());
        auto* nome = acha<QLineEdit>(t, "dbeDescricao");
        for (const Caso& c : casos(tamanho)) {
            SCOPED_TRACE(std::string(tabela) + " " + c.nome);
            // The box would otherwise cut the text at its own limit and the record's check would
            // have nothing to refuse.
            nome->setMaxLength(32767);
            nome->setText(c.texto);
            // The focus is put on another widget first, so finding it on the name afterwards is
            // the work of the refused save.
            acha<QWidget>(t, "bbGrava")->setFocus();
            d->mostrados.clear();
            clica(t, "bbGrava");
            EXPECT_EQ(d->textos().join(u'|').toStdString(),
                (QStringLiteral("Não foi possível gravar o registro.\n") + c.mensagem).toStdString());
            // The focus returns to the field the message names, and the row is still in editing
            // with the text to correct.
            EXPECT_EQ(t.focusWidget(), nome);
            EXPECT_TRUE(t.editando());
            // The test inserts no rows of its own, so 0 means that the refused name was not stored
            // in any form.
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))), 0);
        }
    };
    {
        TfrmSetoresClienteCad t(*dm);
        // The sector's name holds 100 characters and the function's 150, so the two messages
        // differ in their number.
        confere(t, "CLIENTE_SETOR", 100);
    }
    TfrmFuncoesClienteCad f(*dm);
    confere(f, "CLIENTE_FUNCAO", 150);
}
