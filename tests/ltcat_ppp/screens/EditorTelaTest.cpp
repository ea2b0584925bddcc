// The LTCAT editor as the operator uses it: right 116 on every opening path
// of the main window, the LTCAT list with its header dialog and deletion,
// the import and the lists of the latest PCMSO, a function altered with its
// automatic saves (a refused one told, the row kept in edit), its agents
// and Annex IV items saved together, its rich texts and equipment, the
// repetition dialog, and right 140 on the PPP openings.
#include "ltcat_ppp/screens/FormatacaoLTCAT.h"

#include "../AgentesLtcat.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/screens/EditorDeTextos.h"
#include "core/screens/Telas.h"
#include "ltcat_ppp/ListasLtcat.h"
#include "ltcat_ppp/Ltcat.h"
#include "ltcat_ppp/screens/AnexoIVDec3048.h"
#include "ltcat_ppp/screens/ClonaCamposLTCAT.h"
#include "ltcat_ppp/screens/FormatacaoLTCATManut.h"
#include "ltcat_ppp/screens/RelRelatorioAssistenteLTCAT.h"
#include "ltcat_ppp/screens/TelasLtcat.h"
#include "pcmso/AnosBase.h"
#include "pcmso/EscopoFixture.h"
#include "pcmso/GeracaoEscopo.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "shell/Principal.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

namespace Sql = zk::data::Sql;
// Used both when the test agents are created and when a function's risks are read back, so the two
// calls have to name the same company.
constexpr int kEmpresa = 1;

// Each test starts with one client holding one sector, three functions with one employee apiece
// and a generated PCMSO scope, but no LTCAT: the tests create that through the header dialog. The
// helpers drive the real widgets by object name, while coluna() reads the stored row, so a check
// can tell what was saved from what is merely shown.
class EditorLtcatTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // Has to run first: everything below works through db() and dm.
        zktest::TelaTest::SetUp();
        auto& c = db();
        cliente = zktest::makeClient(c, { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        setor = zktest::makeSector(c, cliente, { { "DESCRICAO", "PRODUÇÃO" } });
        // Creation order differs from name order on purpose of the row checks: funcoes holds
        // SOLDADOR, PINTOR, MONTADOR, while the editor lists MONTADOR first, so grid row 0 is
        // funcoes[2].
        for (const char* nome : { "SOLDADOR", "PINTOR", "MONTADOR" }) {
            funcoes << zktest::makeFunction(c, cliente, { { "DESCRICAO", nome } });
            zktest::makeEmployee(c, cliente, { { "CODIGO_SETOR", setor }, { "CODIGO_FUNCAO", funcoes.last() } });
        }
        AnosBase::incluiPrimeiro(c, cliente, QStringLiteral("PCMSO"));
        GeracaoEscopo::gera(c, cliente, false, QStringLiteral("A"));
        // The year is read back instead of assumed, so the tests do not depend on which one the
        // generation picked. The imports and the duplicate-year check use this value, and the
        // second LTCAT uses ano + 1.
        ano = Sql::value(c, QStringLiteral("SELECT MAX(ANO_BASE) FROM PCMSO WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cliente } })
                  .toInt();
        dm->cliente().seleciona(cliente);
        // Both rights are granted up front; the tests about refusals change them on the running
        // session.
        zktest::ajustaSessao(*dm, [](Sessao& s) {
            s.Direitos.VerifFormatacaoLTCAT = true;
            s.Direitos.VerifMed_RelatorioLTCAT = true;
        });
    }
    // Types the year into the header dialog the next click opens, and saves.
    void anoNoCabecalho(int valor)
    {
        // Call this before the click, since the handler has to be waiting when the dialog opens.
        // The lambda runs after this method has returned, which is why valor is captured by copy.
        quandoAbrir<TfrmFormatacaoLTCATManut>([valor](TfrmFormatacaoLTCATManut& d) {
            digita(d, "edtAno", QString::number(valor));
            clica(d, "bbGrava");
            // A refused year leaves the dialog open. Rejecting it then lets the click that opened
            // it finish, and the refusal can be checked through the recorded messages.
            if (d.isVisible())
                d.reject();
        });
    }
    // The editor on its function list, the LTCAT imported.
    void abreComImportacao(TfrmFormatacaoLTCAT& t)
    {
        // The order matters: the header handler is set, the LTCAT is created, the import fills it,
        // and then the page with the function list is shown.
        anoNoCabecalho(ano);
        clica(t, "bbInclui");
        clica(t, "bbImporta");
        acha<QTabWidget>(t, "pcPrincipal")->setCurrentIndex(1);
    }
    // Opens a function in two steps: the row is made current, then the move to page 1 loads it.
    // The page must be at 0 beforehand, because setting a tab widget to the index it already has
    // emits no change signal.
    void abreFuncao(TfrmFormatacaoLTCAT& t, int linha)
    {
        acha<QTableWidget>(t, "dbgFuncoes")->setCurrentCell(linha, 0);
        acha<QTabWidget>(t, "pcManutencao")->setCurrentIndex(1);
    }
    // Reads the row from the database at each call, so it also shows what another desk wrote after
    // the editor loaded its own copy.
    QVariant coluna(const Ltcat::ChaveFuncao& k, const char* col)
    {
        return ListasLtcat::linhaFuncao(db(), k).value(QString::fromLatin1(col));
    }
    int cliente = 0, setor = 0, ano = 0;
    QList<int> funcoes;
};

// A stand-in for the editor that only records it was opened.
class Aberta : public QDialog {
public:
    // The count goes up on construction, so it records that the factory was called. The counter
    // belongs to the test and must outlive the dialog.
    Aberta(int* vezes, QWidget* pai)
        : QDialog(pai)
    {
        ++*vezes;
        // The zero timer fires once an event loop runs, so a modal opening closes by itself.
        // Accepting directly here would come before the dialog is executed and would not end it.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

TEST_F(EditorLtcatTela, TheMenuEntriesAndBothToolbarButtonsOpenTheEditorOnlyWithRight116)
{
    registraTelasLtcat();
    int vezes = 0;
    // Registered after the real screens under the editor's key, so openings reach the counting
    // dialog instead of the editor.
    Telas::registra(QStringLiteral("TfrmFormatacaoLTCAT"), [&vezes](QWidget* pai) { return new Aberta(&vezes, pai); });
    TfrmPrincipal p(TfrmPrincipal::Montagem::Completa);
    p.ligaDados(dm.get());
    // Two menu entries and two toolbar buttons. The ones named for the report are expected at the
    // editor too, which is why four openings are counted under a single key.
    const auto abreTodos = [&] {
        p.escolhe(QStringLiteral("mFormatacaoLTCAT"));
        p.escolhe(QStringLiteral("mRelLTCAT"));
        p.clica(QStringLiteral("sbFormataLTCAT"));
        p.clica(QStringLiteral("sbRelLTCAT"));
    };
    for (const bool direito : { false, true }) {
        SCOPED_TRACE(direito ? "com o direito 116" : "sem o direito 116");
        // The right changes while the same main window stays connected, so the check has to look
        // at the session at the moment of opening, not at ligaDados.
        zktest::ajustaSessao(*dm, [direito](Sessao& s) {
            s.Direitos.VerifFormatacaoLTCAT = direito;
            // The report right alone opens nothing.
            s.Direitos.VerifMed_RelatorioLTCAT = true;
        });
        // The count and the messages are reset at each pass; otherwise the four refusals of the
        // first pass would still be counted in the second.
        vezes = 0;
        dialogos->mostrados.clear();
        abreTodos();
        // Without the right, 0 openings and 4 refusals; with it, 4 openings and 0 refusals.
        // Checking both numbers catches an entry that fails silently.
        EXPECT_EQ(vezes, direito ? 4 : 0);
        EXPECT_EQ(dialogos->textos().count(QStringLiteral("Acesso negado")), direito ? 0 : 4)
            << dialogos->textos().join(u'|').toStdString();
    }
    // The registered factory holds a reference to the local vezes, so the shared registry is
    // emptied before the test ends.
    Telas::limpa();
}

TEST_F(EditorLtcatTela, ThePppMenuEntryAndToolbarButtonNeedRight140)
{
    registraTelasLtcat();
    int vezes = 0;
    Telas::registra(QStringLiteral("TfrmRelatorioPPP"), [&vezes](QWidget* pai) { return new Aberta(&vezes, pai); });
    TfrmPrincipal p(TfrmPrincipal::Montagem::Completa);
    p.ligaDados(dm.get());
    // Same two passes as for the editor, with two ways in: 0 openings and 2 refusals without the
    // right, then 2 and 0 with it.
    for (const bool direito : { false, true }) {
        SCOPED_TRACE(direito ? "com o direito 140" : "sem o direito 140");
        zktest::ajustaSessao(*dm, [direito](Sessao& s) { s.Direitos.VerifRelPPP = direito; });
        vezes = 0;
        dialogos->mostrados.clear();
        p.escolhe(QStringLiteral("mRelPPP"));
        p.clica(QStringLiteral("sbPPP"));
        EXPECT_EQ(vezes, direito ? 2 : 0);
        EXPECT_EQ(dialogos->textos().count(QStringLiteral("Acesso negado")), direito ? 0 : 2)
            << dialogos->textos().join(u'|').toStdString();
    }
    Telas::limpa();
}

TEST_F(EditorLtcatTela, TheLtcatListItsHeaderDialogAndTheDeletionOfTheLatestOnly)
{
    TfrmFormatacaoLTCAT t(*dm);
    t.show();
    // With no LTCAT in the list the selected id is 0 and the caption stays empty; deletion then
    // answers with a message instead of acting on id 0.
    EXPECT_EQ(t.IdLTCATSel(), 0);
    EXPECT_TRUE(acha<QLabel>(t, "lLegenda")->text().isEmpty());
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo vazio.  Eliminação impossível.")));

    // A year the client has already is refused, in the dialog.
    for (const int a : { ano, ano, 0 }) {
        // The three passes do different things: the first creates the LTCAT, the second repeats
        // its year and is refused as a duplicate, the third is refused because 0 is no valid year.
        // One row is therefore expected afterwards.
        anoNoCabecalho(a);
        clica(t, "bbInclui");
    }
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Já existe um LTCAT lançado neste cliente e neste ano.")));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ano Inválido ou Inexistente")));
    ASSERT_EQ(acha<QTableWidget>(t, "dbgLTCAT")->rowCount(), 1);
    // Kept so the selection can be compared with it after the later LTCAT has been deleted.
    const int primeiro = t.IdLTCATSel();
    EXPECT_EQ(acha<QLabel>(t, "lLegenda")->text(),
        QStringLiteral("LTCAT: %1 - METALÚRGICA ALFA - ANO: %2").arg(primeiro).arg(ano));

    // Keeping the year on an alteration is no duplicate of itself.
    dialogos->mostrados.clear();
    anoNoCabecalho(ano);
    clica(t, "bbAltera");
    EXPECT_TRUE(dialogos->mostrados.isEmpty()) << dialogos->textos().join(u'|').toStdString();

    // The next year gives a second row below the first: row 0 is now the older LTCAT, which may
    // not be deleted, and row 1 the latest, which may.
    anoNoCabecalho(ano + 1);
    clica(t, "bbInclui");
    auto* lista = acha<QTableWidget>(t, "dbgLTCAT");
    ASSERT_EQ(lista->rowCount(), 2);
    lista->setCurrentCell(0, 0);
    clica(t, "bbElimina");
    EXPECT_TRUE(dialogos->mostrou(
        QStringLiteral("O LTCAT selecionado não pode ser eliminado pois não é o último cadastrado.")));
    EXPECT_EQ(lista->rowCount(), 2);
    lista->setCurrentCell(1, 0);
    // The answer is queued before the click because the question is asked while the click is still
    // running. The refused deletion above needed none.
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbElimina");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(t.IdLTCATSel(), primeiro);

    // The report needs its own right; with it the assistant opens on the
    // LTCAT selected in the editor.
    registraTelasLtcat();
    QString aberto;
    // The handler notes the caption and closes the assistant, so the click on the print button can
    // return.
    quandoAbrir<TfrmRelRelatorioAssistenteLTCAT>([&](TfrmRelRelatorioAssistenteLTCAT& a) {
        aberto = acha<QLabel>(a, "lLtcat")->text();
        a.reject();
    });
    clica(t, "bbImprime");
    EXPECT_EQ(aberto, QStringLiteral("LTCAT a ser impresso : ") + QString::number(primeiro));
    // The editor stays open while the right is withdrawn, so the second click shows that the right
    // is checked at each print.
    zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifMed_RelatorioLTCAT = false; });
    dialogos->mostrados.clear();
    clica(t, "bbImprime");
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Acesso negado") });
    Telas::limpa();
}

TEST_F(EditorLtcatTela, TheImportFillsTheListsOfTheLatestPcmsoAndAFunctionOpensWithItsAgents)
{
    auto& c = db();
    const int ruido = zktest::agenteLtcat(c, kEmpresa, "F", "RUÍDO");
    const int queda = zktest::agenteLtcat(c, kEmpresa, "A", "QUEDA");
    const int grupo = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            cliente } }).toInt();
    // The agents go into the scope before the editor imports it. The accident agent is inserted
    // first, so finding the noise in row 0 shows the grid's own order and not the order of
    // insertion.
    zktest::escopo::agente(c, grupo, QStringLiteral("A"), queda, QStringLiteral("E"));
    zktest::escopo::agente(c, grupo, QStringLiteral("F"), ruido, QStringLiteral("C"));

    TfrmFormatacaoLTCAT t(*dm);
    t.show();
    abreComImportacao(t);
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Importação de funções/risocs/epis realizada com sucesso.")));
    ASSERT_EQ(acha<QTableWidget>(t, "dbgSetores")->rowCount(), 1);
    EXPECT_EQ(acha<QTableWidget>(t, "dbgSetores")->item(0, 1)->text(), QStringLiteral("PRODUÇÃO"));
    auto* lista = acha<QTableWidget>(t, "dbgFuncoes");
    ASSERT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("MONTADOR"));

    abreFuncao(t, 0);
    // Row 0 is MONTADOR, the third function created, so the key must come from the row's data and
    // not from its position.
    EXPECT_EQ(t.funcaoAberta().idFuncao, funcoes[2]);
    EXPECT_TRUE(acha<QLabel>(t, "lFuncao")->text().contains(QStringLiteral("MONTADOR")));
    // The grid as stored: physical before accident, each with its frequency.
    auto* riscos = acha<QTableWidget>(t, "dbgRiscos");
    ASSERT_EQ(riscos->rowCount(), 2);
    EXPECT_EQ(riscos->item(0, 4)->text(), QStringLiteral("RUÍDO"));
    // The frequency code decides the ticked column: "C", given to the noise, ticks column 5, and
    // "E", given to the fall, ticks column 7.
    EXPECT_EQ(riscos->item(0, 5)->checkState(), Qt::Checked);
    EXPECT_EQ(riscos->item(1, 0)->text(), QStringLiteral("A"));
    EXPECT_EQ(riscos->item(1, 7)->checkState(), Qt::Checked);
    // Not altered: nothing editable, "&Altera" and the repetition offered.
    EXPECT_FALSE(acha<QWidget>(t, "mObs")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbAlteraFuncao")->isEnabled());
    EXPECT_TRUE(acha<QPushButton>(t, "bbRepete")->isEnabled());
    EXPECT_FALSE(acha<QPushButton>(t, "bbGrava")->isEnabled());

    // Removing an agent writes the rest at once.
    riscos->setCurrentCell(1, 0);
    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    clica(t, "bbEliminaAgente");
    EXPECT_EQ(riscos->rowCount(), 1);
    // Read from the database with no save clicked in between: the removal of row 1 has already
    // left the noise as the single stored risk.
    EXPECT_EQ(Ltcat::riscosDaFuncao(c, kEmpresa, t.funcaoAberta(), false).size(), 1);
}

TEST_F(EditorLtcatTela, AlteringAFunctionSavesAtOnceTellsARefusedSaveAndStoresAnnexIVWithItsYears)
{
    TfrmFormatacaoLTCAT t(*dm);
    t.show();
    abreComImportacao(t);
    abreFuncao(t, 0);
    // A copy of the key, so the same row can still be read after the edit is cancelled and the
    // function reopened.
    const Ltcat::ChaveFuncao k = t.funcaoAberta();
    clica(t, "bbAlteraFuncao");
    ASSERT_TRUE(t.editando());

    // The observations are saved as they change.
    digita(t, "mObs", QStringLiteral("PISO ESCORREGADIO"));
    // No save button was clicked; the change of text alone has to have reached the database.
    EXPECT_EQ(coluna(k, "OBS").toString(), QStringLiteral("PISO ESCORREGADIO"));

    // Another desk changes the row: the next automatic save is refused, the
    // operator is told and the row stays in edit.
    const QVariantMap outra = zk::data::loadRow(db(), QStringLiteral("LTCAT_FUNCOES"), k.mapa());
    // This write is based on the row just loaded, so it passes the check for changes by others.
    // The editor still holds the row as of its own last save, and that is what makes its next save
    // stale.
    Ltcat::gravaCampos(db(), k, { { QStringLiteral("OBS"), QStringLiteral("OUTRA MESA") } }, outra);
    dialogos->mostrados.clear();
    digita(t, "mMetodologia", QStringLiteral("D"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
        << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(t.editando());
    // The refused save must leave the other desk's text in place; a blind write would have put the
    // editor's old observations back.
    EXPECT_EQ(coluna(k, "OBS").toString(), QStringLiteral("OUTRA MESA"));
    // Closing is refused while the function is altered.
    t.reject();
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Registro em edição")));
    EXPECT_TRUE(t.isVisible());
    // Cancelling ends the edit that was blocking the close and gives up the stale copy of the row.
    clica(t, "bbCancela");
    EXPECT_FALSE(t.editando());

    // Open again (the row as it is now), mark special retirement and code 1.0.1.
    acha<QTabWidget>(t, "pcManutencao")->setCurrentIndex(0);
    // Moving to page 0 and back makes this a real reload. The editor now starts from the other
    // desk's row, so the save below is not refused.
    abreFuncao(t, 0);
    clica(t, "bbAlteraFuncao");
    auto* aposentadoria = acha<QComboBox>(t, "cbAposentadoria");
    // Chosen by the stored value 1 rather than by position or label; this is also what reveals the
    // Annex IV button.
    aposentadoria->setCurrentIndex(aposentadoria->findData(1));
    EXPECT_FALSE(acha<QPushButton>(t, "bbAnexoIV")->isHidden());
    quandoAbrir<TfrmANEXO_IV_DEC3048>([](TfrmANEXO_IV_DEC3048& d) {
        auto* arvore = acha<QTreeWidget>(d, "tvAnexo");
        // The item lies below the top level, hence the recursive search. The trailing " - " keeps
        // a longer code such as 1.0.10 from matching.
        const auto itens = arvore->findItems(QStringLiteral("1.0.1 - "), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(itens.isEmpty());
        itens.first()->setCheckState(0, Qt::Checked);
        d.accept();
    });
    clica(t, "bbAnexoIV");
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_TRUE(coluna(k, "ANEXO_IV").toString().contains(QStringLiteral(" ===> 25 anos.")));
    // The years shown at the end of the item's text, " ===> 25 anos.", are also stored as the
    // number 25 in a column of their own, so both are checked.
    EXPECT_EQ(coluna(k, "GRAU_APOSENTADORIA_ESP_ANOS").toInt(), 25);
    EXPECT_EQ(coluna(k, "GRAU_APOSENTADORIA_ESPECIAL").toInt(), 1);
    EXPECT_EQ(Ltcat::selecaoAnexo(db(), k).size(), 1);

    // Shown again, the dialog ticks the stored item and keeps the stored text.
    clica(t, "bbAlteraFuncao");
    quandoAbrir<TfrmANEXO_IV_DEC3048>([](TfrmANEXO_IV_DEC3048& d) {
        const auto itens = acha<QTreeWidget>(d, "tvAnexo")
                               ->findItems(QStringLiteral("1.0.1 - "), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(itens.isEmpty());
        EXPECT_EQ(itens.first()->checkState(0), Qt::Checked);
        EXPECT_TRUE(acha<QPlainTextEdit>(d, "mEditar")->toPlainText().contains(QStringLiteral("25 anos.")));
        d.accept();
    });
    clica(t, "bbAnexoIV");
    clica(t, "bbGrava");
    // Saving the unchanged selection again must not add to it: one item before, one item after,
    // and the years still 25.
    EXPECT_EQ(Ltcat::selecaoAnexo(db(), k).size(), 1);
    EXPECT_EQ(coluna(k, "GRAU_APOSENTADORIA_ESP_ANOS").toInt(), 25);
}

TEST_F(EditorLtcatTela, TheRepetitionDialogTiesItsBoxesRefusesEmptyChoicesAndCopiesIntoTickedFunctions)
{
    TfrmFormatacaoLTCAT t(*dm);
    t.show();
    abreComImportacao(t);
    abreFuncao(t, 0);
    clica(t, "bbAlteraFuncao");
    digita(t, "edtJornada", QStringLiteral("08:00 ÀS 17:00"));
    clica(t, "bbGrava");
    // The repetition is offered on a function that is not being altered, so the working hours have
    // to be saved before the dialog is opened.
    ASSERT_FALSE(t.editando());
    const Ltcat::ChaveFuncao origem = t.funcaoAberta();

    // The checks inside the handler run if the dialog opens; without this flag a dialog that
    // failed to appear would let them pass unnoticed.
    bool viu = false;
    quandoAbrir<TfrmClonaCamposLTCAT>([&](TfrmClonaCamposLTCAT& d) {
        viu = true;
        auto* alvos = acha<QTableWidget>(d, "dbgAlvos");
        // Three functions were imported and the open one is left out of its own targets, which
        // leaves two.
        EXPECT_EQ(alvos->rowCount(), 2);
        clica(d, "bbRepete");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar pelo menos um SETOR/FUNÇÃO para processar.")));
        alvos->item(0, 0)->setCheckState(Qt::Checked);
        clica(d, "bbRepete");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor checar pelo menos um campo para processar.")));

        auto* todos = acha<QCheckBox>(d, "cbTodos");
        todos->setChecked(true);
        for (const char* nome : { "cbJornada", "cbJornadaAba", "cbObservacoes", "cbObservacoesAba" })
            EXPECT_TRUE(acha<QCheckBox>(d, nome)->isChecked()) << nome;
        // Each field has two boxes that follow each other. Clearing one of the pair clears its
        // twin and "cbTodos"; ticking the twin again completes the set, so "cbTodos" comes back
        // on.
        acha<QCheckBox>(d, "cbObservacoesAba")->setChecked(false);
        EXPECT_FALSE(acha<QCheckBox>(d, "cbObservacoes")->isChecked());
        EXPECT_FALSE(todos->isChecked());
        acha<QCheckBox>(d, "cbObservacoes")->setChecked(true);
        EXPECT_TRUE(todos->isChecked());

        dialogos->mostrados.clear();
        // The copy asks for confirmation first. The earlier messages were cleared so that the
        // success message can be tied to this click.
        dialogos->respostas.enqueue(Dialogos::Botao::Sim);
        clica(d, "bbRepete");
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Dados lançados com sucesso.")))
            << dialogos->textos().join(u'|').toStdString();
        d.accept();
    });
    clica(t, "bbRepete");
    ASSERT_TRUE(viu);
    // The first target by name: PINTOR.
    const Ltcat::ChaveFuncao alvo { cliente, origem.idLtcat, setor, funcoes[1] };
    // MONTADOR is the source, so target row 0 is PINTOR, funcoes[1], the one ticked. SOLDADOR,
    // funcoes[0], was left unticked and must not receive the hours.
    EXPECT_EQ(coluna(alvo, "JORNADA_TRABALHO").toString(), QStringLiteral("08:00 ÀS 17:00"));
    EXPECT_NE(coluna({ cliente, origem.idLtcat, setor, funcoes[0] }, "JORNADA_TRABALHO").toString(),
        QStringLiteral("08:00 ÀS 17:00"));
}

TEST_F(EditorLtcatTela, RichTextsAndEquipmentOfTheOpenFunctionAreSavedWithTheirMessages)
{
    TfrmFormatacaoLTCAT t(*dm);
    t.show();
    abreComImportacao(t);
    abreFuncao(t, 0);
    const Ltcat::ChaveFuncao k = t.funcaoAberta();

    // The evaluations' rich text comes back from the text editor and is saved with the function.
    QStringList pedidos;
    // Takes the place of the text editor: it notes the key it was asked for and hands back a
    // confirmed text at once.
    Geral::instalaEditorDeTextos([&pedidos](const Geral::PedidoEditorTextos& p) {
        pedidos << p.chave;
        return Geral::RespostaEditorTextos { QStringLiteral("SIM"), QByteArray("{\\rtf1 medido}") };
    });
    clica(t, "bbEditaAvaliacoes");
    // The installed function refers to the local pedidos, so it is removed as soon as the click is
    // done.
    Geral::instalaEditorDeTextos({});
    EXPECT_EQ(pedidos, QStringList { QStringLiteral("AVALIACOES_LTCAT") });
    // The function was not put in edit before the click; the text is saved on its own and the row
    // is left out of edit afterwards.
    EXPECT_FALSE(t.editando()) << dialogos->textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(k, "AVALIACOES").toByteArray(), QByteArray("{\\rtf1 medido}"));

    // EPI: picked once, refused the second time, removed; an empty list says so.
    const int epi = int(Sql::nextId(db(), QStringLiteral("CODIGO_EPI")));
    Sql::exec(db(), QStringLiteral("INSERT INTO EPI (ID_EPI, DESCRICAO, CA) VALUES (:I, 'PROTETOR AURICULAR', 123)"),
        { { QStringLiteral("I"), epi } });
    // Replaces the picker, returning the same id at each click. The second click therefore offers
    // an item already in the list.
    t.escolheEpi = [epi] { return epi; };
    clica(t, "bbIncluiEpi");
    auto* epis = acha<QTableWidget>(t, "dbgEpis");
    ASSERT_EQ(epis->rowCount(), 1);
    EXPECT_EQ(epis->item(0, 1)->text(), QStringLiteral("PROTETOR AURICULAR"));
    clica(t, "bbIncluiEpi");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Registro já lançado")));
    // Filtering hides rows without deleting them: "luvas" matches nothing, and the item returns
    // with the next search. What is typed is turned to upper case.
    digita(t, "edtBuscaEpi", QStringLiteral("luvas"));
    EXPECT_EQ(epis->rowCount(), 0);
    EXPECT_EQ(acha<QLineEdit>(t, "edtBuscaEpi")->text(), QStringLiteral("LUVAS"));
    // "auric" is found in the middle of PROTETOR AURICULAR, so the search looks inside the
    // description and not just at its start.
    digita(t, "edtBuscaEpi", QStringLiteral("auric"));
    ASSERT_EQ(epis->rowCount(), 1);
    clica(t, "bbEliminaEpi");
    EXPECT_EQ(epis->rowCount(), 0);
    dialogos->mostrados.clear();
    clica(t, "bbEliminaEpi");
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo vazio")));

    // An instrument needs its calibration date; without one nothing is added.
    const int instrumento = int(Sql::nextId(db(), QStringLiteral("CODIGO_PPRA_INST_MEDICAO")));
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_MEDICAO (ID_INSTRUMENTO, DESCRICAO) VALUES (:I, 'DOSÍMETRO')"),
        { { QStringLiteral("I"), instrumento } });
    t.escolheInstrumento = [instrumento] { return instrumento; };
    // A null date stands for an operator who gave none. The instrument was already picked by then,
    // so the missing date alone has to stop the inclusion.
    t.pedeCalibracao = [] { return QDate(); };
    clica(t, "bbIncluiInstrumento");
    EXPECT_EQ(acha<QTableWidget>(t, "dbgInstrumentos")->rowCount(), 0);
    t.pedeCalibracao = [] { return QDate(2024, 3, 1); };
    clica(t, "bbIncluiInstrumento");
    // One row, not two: the attempt without a date left nothing behind.
    ASSERT_EQ(acha<QTableWidget>(t, "dbgInstrumentos")->rowCount(), 1);
    // The date is shown day first, so 1 March 2024 reads 01/03/2024.
    EXPECT_EQ(acha<QTableWidget>(t, "dbgInstrumentos")->item(0, 2)->text(), QStringLiteral("01/03/2024"));
}

} // namespace
