// The group screens offscreen: the editor and its confirmation, deletion,
// transfer and import as the scope screen's buttons run them, the group
// exams page with its exam-line dialog, and the formatting look-ups.

#include "pcmso/screens/EdicaoGrupo.h"
#include "pcmso/screens/EscopoPCMSO_Ligacao.h"
#include "pcmso/screens/EscopoPCMSO_TrocaFuncao.h"
#include "pcmso/screens/FormatacaoPCMSOInformacao.h"
#include "pcmso/screens/ImportaFormatacao.h"
#include "pcmso/screens/PaginaExamesGrupo.h"
#include "pcmso/screens/SetoresClienteConsFormatacao.h"
#include "pcmso/screens/TelasPcmso.h"

#include "../EscopoFixture.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "pcmso/ExamesGrupo.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace zktest::escopo;
using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// Each test starts from one selected client, the base year 2025, one sector and three functions,
// but no group; a test makes the groups it needs with grupo() and then reads the tables back
// through c(). The screens run inside the EdicaoGrupo calls, so a test first leaves a handler with
// quandoAbrir and only then makes the call that opens the window.
class GruposTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines below already use dm and tempDir().
        TelaTest::SetUp();
        // The per-user files of this test's own folder.
        zktest::ajustaSessao(
            *dm, [&](Sessao& s) { s.DirMeusDocumentosVelmorawork = tempDir() + QStringLiteral("/u"); });
        // The client's id feeds all that follows: the selection, the base year, the sector and the
        // functions, so it has to be made before them.
        cli = zktest::makeClient(c());
        dm->cliente().seleciona(cli);
        ctx = anoBase(c(), cli, 2025);
        producao = zktest::makeSector(c(), cli, { { "DESCRICAO", "PRODUÇÃO" } });
        f1 = zktest::makeFunction(c(), cli, { { "DESCRICAO", "SOLDADOR" } });
        f2 = zktest::makeFunction(c(), cli, { { "DESCRICAO", "PINTOR" } });
        f3 = zktest::makeFunction(c(), cli, { { "DESCRICAO", "MONTADOR" } });
        // These choices are reached through a static call and outlive any page. They are emptied
        // here so that a first inclusion proposes nothing, whichever test ran before.
        ExamesGrupo::escolhasLembradas() = {};
    }
    zk::data::Connection& c() { return dm->dbTolvane(); }
    // Works on a copy of ctx, which itself stays without sector or group. The group's name is read
    // from the database, since messages such as the deletion question quote it.
    ContextoEscopo atual(int idEscopo)
    {
        ContextoEscopo x = ctx;
        x.idSetor = producao;
        x.idEscopo = idEscopo;
        x.grupo = value(c(), QStringLiteral("SELECT DESCRICAO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
            { { QStringLiteral("E"), idEscopo } })
                      .toString();
        return x;
    }
    // Column 0 carries the tick and colunaTexto the text compared. Rows with an equal text are all
    // ticked, and a text that is not found changes nothing, so a misspelt name only shows up in a
    // later expectation. Both columns need an item in the rows visited.
    static void marca(QTableWidget* t, const QString& texto, int colunaTexto = 1)
    {
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, colunaTexto)->text() == texto)
                t->item(i, 0)->setCheckState(Qt::Checked);
    }
    // The ids come back in ascending order, whatever the order of linking, so an expected list has
    // to name the functions by ascending id: f1, f2, f3.
    QList<int> links(int idEscopo)
    {
        QList<int> r;
        for (const auto& rec : zk::data::Sql::rows(c(),
                 QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E ORDER BY ID_FUNCAO"),
                 { { QStringLiteral("E"), idEscopo } }))
            r << rec.value(0).toInt();
        return r;
    }
    int grupos() { return value(c(), QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO")).toInt(); }
    // The ids are filled by SetUp; zero means not yet created.
    int cli = 0, producao = 0, f1 = 0, f2 = 0, f3 = 0;
    ContextoEscopo ctx;
};

// One editor window goes through four confirmations: nothing ticked, a function already taken, a
// failed write and at last a good one. The handler does all of it while inclui is still waiting
// for the window to close.
TEST_F(GruposTela, InclusionChecksKeepTheEditorOpenUntilASaveSucceeds)
{
    // This group already holds SOLDADOR, which makes the second confirmation collide with it.
    grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    ContextoEscopo x = ctx;
    x.idSetor = producao;
    bool fechouSoNoFim = false;
    quandoAbrir<TfrmEscopoPCMSO_Ligacao>([&](TfrmEscopoPCMSO_Ligacao& t) {
        // The proposed name is the sector's name followed by three dots. It is left as it is, and
        // the new group is looked up by it at the end.
        EXPECT_EQ(t.edtDescricao->text(), QStringLiteral("PRODUÇÃO..."));
        EXPECT_EQ(t.cbSetor->currentData().toInt(), producao);
        EXPECT_FALSE(t.lSetorAtual->isVisible());
        // No function ticked.
        t.bbConfirma->click();
        EXPECT_TRUE(t.isVisible());
        // A function of another group of the sector.
        marca(t.dbgFuncoes, QStringLiteral("SOLDADOR"));
        // Ticking a row is enough to fill this list; no confirmation is needed.
        EXPECT_EQ(t.lbAtual->count(), 1);
        t.bbConfirma->click();
        EXPECT_TRUE(t.isVisible());
        // A write that fails in the database: the input stays.
        falhaEm(c(), "ESCOPO_FUNCOES", "INSERT");
        // The rows are in alphabetical order: MONTADOR 0, PINTOR 1, SOLDADOR 2. If SOLDADOR stayed
        // ticked, the check for another group would stop the confirmation before it reached the
        // database, and the trigger would not be tried.
        t.dbgFuncoes->item(2, 0)->setCheckState(Qt::Unchecked); // SOLDADOR is the last row
        marca(t.dbgFuncoes, QStringLiteral("PINTOR"));
        t.bbConfirma->click();
        EXPECT_TRUE(t.isVisible());
        // One entry, now PINTOR: the list followed the untick as well as the tick, and the failed
        // write did not clear it.
        EXPECT_EQ(t.lbAtual->item(0)->text(), QStringLiteral("PINTOR"));
        // Until the trigger is dropped each insert into ESCOPO_FUNCOES fails, and the last
        // confirmation could not close the window.
        exec(c(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));
        // Index 0 is the periodicity by age band. It makes the legend appear and is stored as P,
        // which the last expectation reads back.
        t.rgPeriodicidade->setCurrentIndex(0);
        EXPECT_FALSE(t.lFaixaEtaria->isHidden());
        t.bbConfirma->click();
        // Starting from false, the flag also proves that the handler ran to its end.
        fechouSoNoFim = !t.isVisible();
    });
    EXPECT_TRUE(EdicaoGrupo::inclui(*dm, x, nullptr));
    EXPECT_TRUE(fechouSoNoFim);
    // The whole sequence is compared, so the fourth confirmation must have added no message to the
    // three refusals.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Nenhuma função selecionada."),
            QStringLiteral("A função SOLDADOR\njá está cadastrada em outra formatação: \n\nFavor checar a formatação "
                           "PRODUÇÃO A"),
            QStringLiteral("A gravação da formatação gerou erro.\nTente novamente. Persistindo o erro consulte o "
                           "administrador do sistema") }));
    // inclui reports only whether it saved, so the id is found through the proposed name.
    const int novo
        = value(c(), QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE DESCRICAO = 'PRODUÇÃO...'")).toInt();
    // Only PINTOR is linked: neither the unticked SOLDADOR nor anything of the failed attempt was
    // left behind.
    EXPECT_EQ(links(novo), (QList<int> { f2 }));
    EXPECT_EQ(value(c(), QStringLiteral("SELECT PERIODICIDADE_EXAME_CLINICO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), novo } })
                  .toString(),
        QStringLiteral("P"));
}

// The first alteration changes a mark only. The second adds a function, which brings up the
// confirmation window, once cancelled and once accepted.
TEST_F(GruposTela, AlterationAsksOnlyWhenNameSectorOrFunctionsChange)
{
    const int id = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    // Marks only: saved without the dialog.
    quandoAbrir<TfrmEscopoPCMSO_Ligacao>([&](TfrmEscopoPCMSO_Ligacao& t) {
        EXPECT_EQ(t.edtDescricao->text(), QStringLiteral("PRODUÇÃO A"));
        EXPECT_EQ(t.lbAnterior->count(), 1);
        // The first mark is the balance test, read back below from TESTE_EQUILIBRIO as 1.
        t.marcas.first()->setChecked(true);
        t.bbConfirma->click();
    });
    EXPECT_TRUE(EdicaoGrupo::altera(*dm, atual(id), nullptr));
    EXPECT_EQ(value(c(), QStringLiteral("SELECT TESTE_EQUILIBRIO FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"),
                  { { QStringLiteral("E"), id } })
                  .toInt(),
        1);

    // A new function: the dialog; "&Cancela" writes nothing and the editor stays.
    int vezes = 0;
    // The handler for the confirmation window is set inside the editor's handler, just before the
    // click that opens it, and again before the second click, as each one serves a single opening.
    quandoAbrir<TfrmEscopoPCMSO_Ligacao>([&](TfrmEscopoPCMSO_Ligacao& t) {
        marca(t.dbgFuncoes, QStringLiteral("PINTOR"));
        quandoAbrir<TfrmEscopoPCMSOMensAlteracao>([&](TfrmEscopoPCMSOMensAlteracao& m) {
            ++vezes;
            // Two functions: SOLDADOR, which the group already had, and PINTOR, just ticked.
            EXPECT_EQ(m.findChild<QListWidget*>(QStringLiteral("lbAtual"))->count(), 2);
            m.bbCancela->click();
        });
        t.bbConfirma->click();
        EXPECT_TRUE(t.isVisible());
        // Read while the editor is still open: cancelling left the table with SOLDADOR alone. The
        // tick on PINTOR remains in the window, so the next click needs no new input.
        EXPECT_EQ(links(id), (QList<int> { f1 }));
        quandoAbrir<TfrmEscopoPCMSOMensAlteracao>([&](TfrmEscopoPCMSOMensAlteracao& m) {
            ++vezes;
            m.bbOk->click();
        });
        t.bbConfirma->click();
    });
    EXPECT_TRUE(EdicaoGrupo::altera(*dm, atual(id), nullptr));
    // Counts both openings; a confirmation window that did not appear would leave it below two.
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(links(id), (QList<int> { f1, f2 }));
}

TEST_F(GruposTela, EditorPanelWidthsStayInTheUsersOwnFile)
{
    QByteArray estado;
    QList<int> larguras;
    {
        // The window lives in a block of its own, so that it is destroyed, and its widths stored,
        // before the file is read below.
        TfrmEscopoPCMSO_Ligacao t(*dm, ctx, std::nullopt);
        t.show();
        auto* paineis = acha<QSplitter>(t, "pPaineis");
        const int total = paineis->sizes().value(0) + paineis->sizes().value(1) + paineis->sizes().value(2);
        // The last width is the remainder, so that integer division loses no pixel: a total of
        // 1001 gives 500, 250 and 251.
        paineis->setSizes({ total / 2, total / 4, total - total / 2 - total / 4 });
        // The widths are read back rather than assumed, because a splitter may adjust what it is
        // given to the minimum sizes of its panels.
        larguras = paineis->sizes();
        estado = paineis->saveState();
    }
    // The path is built from the session folder that SetUp pointed into the test's temporary
    // folder, so the file belongs to this test.
    QSettings ini(Geral::ArquivoIniUsuario(dm->sessao().DirMeusDocumentosVelmorawork), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("STORAGE_PCMSO_LIGACAO/paineis")).toByteArray(), estado);
    // A second window, built from nothing but the file, has to come up with the same widths.
    TfrmEscopoPCMSO_Ligacao t(*dm, ctx, std::nullopt);
    t.show();
    EXPECT_EQ(acha<QSplitter>(t, "pPaineis")->sizes(), larguras);
}

// The age-band legend under the periodicity has a row of its own: no field
// below it (the balance-test mark first) is drawn over it.
TEST_F(GruposTela, TheAgeBandLegendOverlapsNoField)
{
    TfrmEscopoPCMSO_Ligacao t(*dm, ctx, std::nullopt);
    t.resize(1366, 700);
    t.show();
    t.rgPeriodicidade->setCurrentIndex(0); // "Por faixa etária" shows the legend
    // The legend has just become visible; the pending layout events must run before positions are
    // measured.
    QApplication::processEvents();
    // Gives a widget's rectangle in the window's coordinates. The widgets may have different
    // parents, and their own positions could not be compared directly.
    const auto area = [&](QWidget* w) { return QRect(w->mapTo(&t, QPoint(0, 0)), w->size()); };
    const QRect legenda = area(t.lFaixaEtaria);
    // A hidden legend would make the overlap checks below mean nothing, so the test stops here if
    // it is not shown.
    ASSERT_TRUE(t.lFaixaEtaria->isVisible());
    QList<QWidget*> campos { t.rgPeriodicidade, t.rgMensagemAso };
    for (QCheckBox* m : std::as_const(t.marcas))
        campos << m;
    // Rectangles that merely touch do not intersect: one ending at row 19 and another starting at
    // row 20 pass.
    for (QWidget* w : campos)
        EXPECT_FALSE(area(w).intersects(legenda)) << w->objectName().toStdString();
}

TEST_F(GruposTela, OperationsOfAClosedYearOrWithoutGroupChangeNothing)
{
    const int id = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    ContextoEscopo fechado = atual(id);
    fechado.editavel = false;
    // Nothing may open; a window that does is closed and noted.
    bool abriu = false;
    // The timer also fires inside the event loop of a modal window, so a window opened by mistake
    // is rejected within a few milliseconds instead of holding the test for good.
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) {
                abriu = true;
                d->reject();
            }
    });
    vigia.start();
    // The braced list requires the five operations to share one signature; a different parameter
    // list in one of them would stop this loop from compiling.
    for (auto op : { &EdicaoGrupo::inclui, &EdicaoGrupo::altera, &EdicaoGrupo::elimina, &EdicaoGrupo::transfere,
             &EdicaoGrupo::importa })
        EXPECT_FALSE(op(*dm, fechado, nullptr));
    // Here the year is open but no group is chosen. The import then ends with a message instead of
    // its form.
    ContextoEscopo semGrupo = ctx;
    EXPECT_FALSE(EdicaoGrupo::importa(*dm, semGrupo, nullptr));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Arquivo de formatação vazio.")));
    // Gives the 5 ms timer several turns, in case a window was opened without blocking the call.
    QTest::qWait(30);
    EXPECT_FALSE(abriu);
    // The group's own row and its single function link: two rows, both untouched.
    EXPECT_EQ(todasAsLinhas(c(), id), 2);
}

// Three attempts on the same group: answered no, stopped by the database, and carried out. Only
// the first answer is queued; with an empty queue the question counts as accepted.
TEST_F(GruposTela, DeletionAsksAndReportsAFailure)
{
    const int id = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    // Raises the group from two rows to five, so the deletion has dependent tables to clear,
    // ESCOPO_VACINAS among them.
    nocivoEVacina(c(), id);
    dialogos->respostas.enqueue(Dialogos::Botao::Nao);
    EXPECT_FALSE(EdicaoGrupo::elimina(*dm, atual(id), nullptr));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Elimina a FORMATAÇÃO: PRODUÇÃO A???")));
    falhaEm(c(), "ESCOPO_VACINAS", "DELETE");
    EXPECT_FALSE(EdicaoGrupo::elimina(*dm, atual(id), nullptr));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Erro na eliminação do Escopo")));
    // All five rows are still there after the failure: a deletion that breaks off halfway leaves
    // no part of itself behind.
    EXPECT_EQ(todasAsLinhas(c(), id), 5);
    exec(c(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));
    EXPECT_TRUE(EdicaoGrupo::elimina(*dm, atual(id), nullptr));
    EXPECT_EQ(todasAsLinhas(c(), id), 0);
}

// Covers the refusal with a single group, the move of part of the functions and the move of all
// that remain, which also removes the origin.
TEST_F(GruposTela, TransferNeedsTwoGroupsAndMovesTheTickedFunctions)
{
    const int origem = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1, f2 });
    // PRODUÇÃO A is still the only group of its sector, so the message comes and no form opens.
    // The destination is therefore created only afterwards.
    EXPECT_FALSE(EdicaoGrupo::transfere(*dm, atual(origem), nullptr));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral(
        "Deverá existir pelo menos 2 formatações no mesmo setor da função a ser transferida.\nSó poderão ser feitas "
        "transferencias de funções entre formatações pertencentes\na um mesmo setor.")));
    const int destino = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO B"), { f3 });

    quandoAbrir<TfrmEscopoPCMSO_TrocaFuncao>([&](TfrmEscopoPCMSO_TrocaFuncao& t) {
        // The sector has two groups, but the origin is not offered as its own destination.
        EXPECT_EQ(t.dbgDestino->rowCount(), 1);
        EXPECT_EQ(t.dbgFuncoesDestino->rowCount(), 1);
        t.bbConfirma->click(); // nothing ticked
        marca(t.dbgOrigem, QStringLiteral("PINTOR"));
        quandoAbrir<TfrmEscopoPCMSOMensTroca>([&](TfrmEscopoPCMSOMensTroca& m) {
            // The window shows the result of the move: the origin goes from two functions to one,
            // the destination from one to two.
            EXPECT_EQ(m.lbOrigem->count(), 1);
            EXPECT_EQ(m.lbDestino->count(), 2);
            m.bbOk->click();
        });
        t.bbConfirma->click();
    });
    EXPECT_TRUE(EdicaoGrupo::transfere(*dm, atual(origem), nullptr));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Favor selecionar pelo menos uma função")));
    EXPECT_EQ(links(origem), (QList<int> { f1 }));
    EXPECT_EQ(links(destino), (QList<int> { f2, f3 }));

    // Every function: a second question, and the origin is gone; a first
    // attempt that fails in the database keeps the form open and both groups.
    dialogos->mostrados.clear();
    // The trigger hits the deletion of the emptied origin. SOLDADOR being still linked to it after
    // the error shows that the move of the function and the deletion stand or fall together.
    falhaEm(c(), "ESCOPO_PCMSO", "DELETE");
    quandoAbrir<TfrmEscopoPCMSO_TrocaFuncao>([&](TfrmEscopoPCMSO_TrocaFuncao& t) {
        marca(t.dbgOrigem, QStringLiteral("SOLDADOR"));
        quandoAbrir<TfrmEscopoPCMSOMensTroca>([&](TfrmEscopoPCMSOMensTroca& m) { m.bbOk->click(); });
        t.bbConfirma->click();
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(links(origem), (QList<int> { f1 }));
        // Dropped inside the handler, because transfere is still running and the second attempt is
        // made from the same form, with SOLDADOR still ticked.
        exec(c(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));
        quandoAbrir<TfrmEscopoPCMSOMensTroca>([&](TfrmEscopoPCMSOMensTroca& m) { m.bbOk->click(); });
        t.bbConfirma->click();
    });
    EXPECT_TRUE(EdicaoGrupo::transfere(*dm, atual(origem), nullptr));
    const QString confirma = QStringLiteral("Confirma a alteração? ");
    const QString todas = QStringLiteral("Você selecionou todas as fuções da formatação origem.\nA formatação origem "
                                         "será eliminada e suas funções\ntransferidas para a formatação destino\n\n"
                                         "Confirma a transferência?");
    // Both attempts ask both questions; the error message lies between them, and the successful
    // attempt adds nothing after its questions.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { confirma, todas,
            QStringLiteral("A transferência de função(ões) gerou erro\nTente novamente. Persistindo o erro consulte o "
                           "administrador do sistema"),
            confirma, todas }));
    EXPECT_EQ(todasAsLinhas(c(), origem), 0);
    EXPECT_EQ(links(destino), (QList<int> { f1, f2, f3 }));
}

TEST_F(GruposTela, ImportOfAnotherGroupAfterItsConfirmation)
{
    const int destino = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    // The origin lies in another sector of the same client: unlike a transfer, an import is not
    // bound to one sector.
    const int outroSetor = zktest::makeSector(c(), cli, { { "DESCRICAO", "EXPEDIÇÃO" } });
    const int origem = grupo(c(), ctx, outroSetor, QStringLiteral("EXPEDIÇÃO A"), { f2 });
    exame(c(), origem, QStringLiteral("HMG"), QStringLiteral("SNNNN"), 0, 12);
    // The groups hold different exams, AUD here and HMG at the origin, so a merge can be told from
    // a replacement by the count.
    exame(c(), destino, QStringLiteral("AUD"), QStringLiteral("SNNNN"), 12, 12);

    quandoAbrir<TfrmImportaFormatacao>([&](TfrmImportaFormatacao& t) {
        ASSERT_EQ(t.dbgSetores->rowCount(), 2);
        // The destination itself is refused.
        for (int i = 0; i < 2; ++i)
            if (t.dbgSetores->item(i, 0)->text().toInt() == producao)
                t.dbgSetores->setCurrentCell(i, 1);
        // The refusal comes before the confirmation window, for which no handler has been set yet.
        t.bImportaFormatacao->click();
        // The confirmation closed without "Confirma": nothing set, the form stays.
        for (int i = 0; i < 2; ++i)
            if (t.dbgSetores->item(i, 0)->text().toInt() == outroSetor)
                t.dbgSetores->setCurrentCell(i, 1);
        // Moving to the sector's row loads the exams of its group, here the HMG line alone.
        EXPECT_EQ(t.dbgExames->rowCount(), 1);
        quandoAbrir<TfrmImportaFormatacaoMens>([](TfrmImportaFormatacaoMens& m) { m.bbFecha->click(); });
        t.bImportaFormatacao->click();
        EXPECT_TRUE(t.isVisible());
        quandoAbrir<TfrmImportaFormatacaoMens>([](TfrmImportaFormatacaoMens& m) { m.bbConfirma->click(); });
        t.bImportaFormatacao->click();
    });
    EXPECT_TRUE(EdicaoGrupo::importa(*dm, atual(destino), nullptr));
    // One message for the same origin and destination, one for the closed confirmation, and none
    // for the import that worked.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral("Formatação origem e destino devem ser diferentes."),
            QStringLiteral("Formatação Origem/Destino não foi corretamente configurada.") }));
    // AUD was kept and HMG added: the import completes the destination instead of replacing it.
    EXPECT_EQ(linhas(c(), "ESCOPO_EXAMES", destino), 2);
    // The functions are not part of the import; PINTOR stays with the origin only.
    EXPECT_EQ(links(destino), (QList<int> { f1 }));

    // A copy that fails in the database: the message, nothing copied.
    exame(c(), origem, QStringLiteral("VDR"), QStringLiteral("SNNNN"), 0, 12);
    // HMG reached the destination in the first import, while VDR is new there, so the copy has a
    // row to insert and the trigger fires.
    falhaEm(c(), "ESCOPO_EXAMES", "INSERT");
    dialogos->mostrados.clear();
    quandoAbrir<TfrmImportaFormatacao>([&](TfrmImportaFormatacao& t) {
        for (int i = 0; i < t.dbgSetores->rowCount(); ++i)
            if (t.dbgSetores->item(i, 0)->text().toInt() == outroSetor)
                t.dbgSetores->setCurrentCell(i, 1);
        quandoAbrir<TfrmImportaFormatacaoMens>([](TfrmImportaFormatacaoMens& m) { m.bbConfirma->click(); });
        t.bImportaFormatacao->click();
    });
    // The handler closes nothing after its last click, yet the call returns: a failed copy does
    // not keep this form open, unlike a failed save in the editor.
    EXPECT_FALSE(EdicaoGrupo::importa(*dm, atual(destino), nullptr));
    EXPECT_EQ(dialogos->textos(),
        (QStringList { QStringLiteral(
            "A importação da formatação gerou erro. Tente novamente ou consulte o administrador do sistema") }));
    EXPECT_EQ(linhas(c(), "ESCOPO_EXAMES", destino), 2);
    exec(c(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));

    // Closing the form without an origin imports nothing.
    quandoAbrir<TfrmImportaFormatacao>([](TfrmImportaFormatacao& t) { t.bbFecha->click(); });
    EXPECT_FALSE(EdicaoGrupo::importa(*dm, atual(destino), nullptr));
}

// Adds to the base fixture what the exam pages need: a company, two exam types and a group with
// one function and no exam line.
class ExamesTela : public GruposTela {
protected:
    void SetUp() override
    {
        GruposTela::SetUp();
        // The exam types below are inserted for company 1, so the session has to have the same
        // company selected.
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 1; });
        for (auto [codigo, descricao] : { std::pair { "AUD", "AUDIOMETRIA" }, std::pair { "HMG", "HEMOGRAMA" } })
            exec(c(),
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES "
                               "(1, 'COMPLEMENT', :C, '.', :D)"),
                { { QStringLiteral("C"), QString::fromLatin1(codigo) },
                    { QStringLiteral("D"), QString::fromLatin1(descricao) } });
        id = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    }
    // Moves the current row to the exam with this code, read from column 0; it ticks nothing,
    // unlike marca. A code that is not listed leaves the current row as it was.
    static void escolhe(QTableWidget* t, const QString& codigo)
    {
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, 0)->text() == codigo)
                t->setCurrentCell(i, 1);
    }
    int id = 0;
};

TEST_F(ExamesTela, IncludingAHeldExamAltersItsLineAndOddMonthsBecomeTwelve)
{
    // In NSNNN the second letter is the S, which the dialog shows as cgTipoExame[1] checked. The
    // 18 months are not kept and become 12, while 60 is taken over as it is.
    exame(c(), id, QStringLiteral("HMG"), QStringLiteral("NSNNN"), 18, 60);
    PaginaExamesGrupo p(*dm);
    // The spy must be connected before the change, since it counts only signals emitted from then
    // on.
    QSignalSpy alterado(&p, &PaginaEscopo::grupoAlterado);
    p.mostra(atual(id));
    ASSERT_EQ(p.dbgExamesGrupo->rowCount(), 1);
    EXPECT_TRUE(p.bbAlteraExame->isEnabled());
    // HMG is picked in the list of available exams, not among the group's lines. As the group
    // already holds it, the inclusion opens as an alteration.
    escolhe(p.dbgExames, QStringLiteral("HMG"));
    quandoAbrir<TfrmEscopoLancExames>([](TfrmEscopoLancExames& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Lançamento de Exames - Alteração"));
        EXPECT_EQ(d.rgAposAdmissao->currentText(), QStringLiteral("12 meses"));
        EXPECT_EQ(d.rgPeriodicidade->currentText(), QStringLiteral("60 meses"));
        EXPECT_TRUE(d.cgTipoExame[1]->isChecked());
        d.bbConfirma->click();
    });
    p.incluiExame();
    EXPECT_EQ(alterado.count(), 1);
    const auto l = ExamesGrupo::linhasDoGrupo(c(), id);
    // Still one line: the existing one was changed and no second HMG was added. The test stops
    // here otherwise, because l[0] is read next.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].mesesAposAdmissao, 12);
    EXPECT_EQ(l[0].mesesPeriodicidade, 60);
}

TEST_F(ExamesTela, InclusionsProposeTheLastConfirmedChoicesAndAskAboutAudiometry)
{
    PaginaExamesGrupo p(*dm);
    p.mostra(atual(id));
    // The group has no exam line yet, so there is nothing to alter or delete.
    EXPECT_FALSE(p.bbAlteraExame->isEnabled());
    EXPECT_FALSE(p.bEliminaExame->isEnabled());

    // The first inclusion proposes nothing; audiometry on admission at six
    // months asks, and "Não" keeps the dialog open with nothing written; the
    // choices are remembered even when the write then fails.
    escolhe(p.dbgExames, QStringLiteral("AUD"));
    quandoAbrir<TfrmEscopoLancExames>([&](TfrmEscopoLancExames& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Lançamento de Exames - Inclusão"));
        for (QCheckBox* k : d.cgTipoExame)
            EXPECT_FALSE(k->isChecked());
        EXPECT_EQ(d.rgAposAdmissao->currentText(), QStringLiteral("0 meses"));
        d.bbConfirma->click(); // no kind
        d.cgTipoExame[0]->setChecked(true);
        // Index 2 is the choice of 6 months, which the next inclusion finds proposed; index 3,
        // used there, is 12 months.
        d.rgAposAdmissao->setCurrentIndex(2);
        dialogos->respostas.enqueue(Dialogos::Botao::Nao);
        d.bbConfirma->click();
        EXPECT_TRUE(d.isVisible());
        falhaEm(c(), "ESCOPO_EXAMES", "INSERT");
        d.bbConfirma->click(); // asked again, "Sim"; the write fails
        EXPECT_TRUE(d.isVisible());
        d.bbFecha->click();
    });
    p.incluiExame();
    // The audiometry question appears twice, once for the refusal and once for the accepted try
    // that then fails in the database.
    EXPECT_EQ(dialogos->textos(),
        (QStringList { ExamesGrupo::kSemTipo, ExamesGrupo::kPerguntaAudiometria, ExamesGrupo::kPerguntaAudiometria,
            QStringLiteral("A gravação do exame gerou erro.\nTente novamente. Persistindo o erro consulte o "
                           "administrador do sistema") }));
    EXPECT_EQ(p.dbgExamesGrupo->rowCount(), 0);
    exec(c(), QStringLiteral("DROP TRIGGER ZK_TESTE_FALHA"));

    // The next inclusion proposes those choices; "12 meses" asks nothing.
    dialogos->mostrados.clear();
    escolhe(p.dbgExames, QStringLiteral("HMG"));
    quandoAbrir<TfrmEscopoLancExames>([](TfrmEscopoLancExames& d) {
        EXPECT_TRUE(d.cgTipoExame[0]->isChecked());
        EXPECT_FALSE(d.cgTipoExame[1]->isChecked());
        EXPECT_EQ(d.rgAposAdmissao->currentText(), QStringLiteral("6 meses"));
        d.rgAposAdmissao->setCurrentIndex(3);
        d.bbConfirma->click();
    });
    p.incluiExame();
    EXPECT_TRUE(dialogos->mostrados.isEmpty());
    EXPECT_EQ(p.dbgExamesGrupo->rowCount(), 1);
    EXPECT_TRUE(p.bEliminaExame->isEnabled());

    dialogos->respostas.enqueue(Dialogos::Botao::Sim);
    p.eliminaExame();
    EXPECT_EQ(p.dbgExamesGrupo->rowCount(), 0);
}

TEST_F(ExamesTela, AClosedYearHidesTheButtonsAndTheGridsOpenNothing)
{
    exame(c(), id, QStringLiteral("HMG"), QStringLiteral("NSNNN"), 12, 12);
    PaginaExamesGrupo p(*dm);
    ContextoEscopo fechado = atual(id);
    fechado.editavel = false;
    p.mostra(fechado);
    // A page that is not shown has no visible child, so without this call the button checks would
    // pass whatever the year's state.
    p.show();
    for (QPushButton* b : { p.bIncluiExame, p.bbAlteraExame, p.bEliminaExame, p.bCadastroExames })
        EXPECT_FALSE(b->isVisible());
    bool abriu = false;
    // A trap rather than a step: it is expected not to run. If the dialog opens after all, it is
    // noted and rejected so that the test goes on.
    quandoAbrir<TfrmEscopoLancExames>([&](TfrmEscopoLancExames& d) {
        abriu = true;
        d.reject();
    });
    escolhe(p.dbgExames, QStringLiteral("AUD"));
    QTest::keyClick(p.dbgExames, Qt::Key_Return);
    // The signal is emitted directly, which tries the page's reaction to a double click without
    // needing a mouse position.
    emit p.dbgExamesGrupo->cellDoubleClicked(0, 1);
    // Called past its hidden button, so the refusal has to come from the method itself; the line
    // counted at the end is still there.
    p.eliminaExame();
    QTest::qWait(30);
    EXPECT_FALSE(abriu);
    EXPECT_EQ(ExamesGrupo::linhasDoGrupo(c(), id).size(), 1);
}

TEST_F(GruposTela, SectorLookupHandsTheChosenSectorOverAndRefusesAnEmptyList)
{
    // The code 1201 lets the search for 12 below find this sector alone.
    const int expedicao = zktest::makeSector(c(), cli, { { "CODIGO", 1201 }, { "DESCRICAO", "EXPEDIÇÃO" } });
    grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    // SOLDADOR now has a group in each of the two sectors, and PINTOR in none, which gives a list
    // of two rows and an empty one.
    grupo(c(), ctx, expedicao, QStringLiteral("EXPEDIÇÃO A"), { f1 });
    {
        // With no sector to list, exec ends by itself after the message, so no handler is needed.
        TfrmSetoresClienteConsFormatacao t(*dm, { f2, 2025 });
        EXPECT_EQ(t.exec(), QDialog::Rejected);
        EXPECT_TRUE(dialogos->mostrou(
            QStringLiteral("Não há setores correspondentes a esta função \ncadastrados na formatação")));
    }
    TfrmSetoresClienteConsFormatacao t(*dm, { f1, 2025 });
    quandoAbrir<TfrmSetoresClienteConsFormatacao>([&](TfrmSetoresClienteConsFormatacao& j) {
        EXPECT_EQ(j.dbgManut->rowCount(), 2);
        EXPECT_EQ(j.lCliente->text(), QStringLiteral("Cliente: CLIENTE DE TESTE"));
        // Esc does not close.
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_TRUE(j.isVisible());
        // By code with "Sim": a filter.
        j.cbProcura->setCurrentIndex(0);
        QTest::keyClicks(j.edtPesquisa, QStringLiteral("12"));
        EXPECT_EQ(j.dbgManut->rowCount(), 1);
        // Without "Sim": the cursor moves, nothing is filtered.
        j.cbSim->setChecked(false);
        // The option beside it depends on the filter and is disabled together with it; the list
        // returns to its two rows although 12 is still typed.
        EXPECT_FALSE(j.cbQualquer->isEnabled());
        EXPECT_EQ(j.dbgManut->rowCount(), 2);
        // Index 1 searches by description. The old 12 is cleared first, or the typed letters would
        // be appended to it.
        j.cbProcura->setCurrentIndex(1);
        j.edtPesquisa->clear();
        QTest::keyClicks(j.edtPesquisa, QStringLiteral("PROD"));
        EXPECT_EQ(j.dbgManut->rowCount(), 2);
        EXPECT_EQ(j.dbgManut->item(j.dbgManut->currentRow(), 1)->text(), QStringLiteral("PRODUÇÃO"));
        // Takes what follows the first hyphen of the label, the name of the group found for the
        // current sector.
        EXPECT_EQ(j.lFormatacao->text().section(QLatin1Char('-'), 1), QStringLiteral("PRODUÇÃO A"));
        // Return in the grid accepts the current row. The result being PRODUÇÃO shows that the
        // Down key in the search field did not move it to another sector.
        QTest::keyClick(j.edtPesquisa, Qt::Key_Down);
        QTest::keyClick(j.dbgManut, Qt::Key_Return);
    });
    EXPECT_EQ(t.exec(), QDialog::Accepted);
    EXPECT_EQ(t.saida(), producao);

    // Through its key, as the employee registry opens it: the sector chosen
    // comes back; the function without sectors opens nothing.
    registraTelasGrupos();
    QDialog chamadora;
    chamadora.show();
    quandoAbrir<TfrmSetoresClienteConsFormatacao>([&](TfrmSetoresClienteConsFormatacao& j) {
        for (int r = 0; r < j.dbgManut->rowCount(); ++r)
            if (j.dbgManut->item(r, 0)->text() == QString::number(expedicao))
                j.dbgManut->setCurrentCell(r, 1);
        // Selects through the method itself; the keyboard path was already tried above.
        j.seleciona();
    });
    // The chosen sector comes back as a filled optional, and a lookup that ends without a choice
    // as an empty one, so no special id is needed for it.
    EXPECT_EQ(Telas::abre(Chaves::SetoresDaFormatacao, Chaves::FuncaoNoAnoBase { f1, 2025 }, &chamadora),
        std::optional(expedicao));
    EXPECT_EQ(Telas::abre(Chaves::SetoresDaFormatacao, Chaves::FuncaoNoAnoBase { f2, 2025 }, &chamadora),
        std::nullopt);
    // The registry is reached through static calls, so the screens registered here are removed
    // before another test runs.
    Telas::limpa();
}

TEST_F(GruposTela, InformationWindowShowsTheEmployeesGroup)
{
    const int id = grupo(c(), ctx, producao, QStringLiteral("PRODUÇÃO A"), { f1 });
    exec(c(),
        QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, OBS, DESCRICAO) VALUES "
                       "(1, 'COMPLEMENT', 'HMG', '.', 'HEMOGRAMA')"));
    exame(c(), id, QStringLiteral("HMG"), QStringLiteral("SNNNN"), 12, 12);
    const int emp = zktest::makeEmployee(c(), cli, { { "NOME", "RITA" }, { "CODIGO_SETOR", producao } });
    {
        // PINTOR belongs to no group of this sector, so the window ends with its message without
        // being shown to the user.
        TfrmFormatacaoPCMSOInformacao t(*dm, { emp, producao, f2, 2025 });
        EXPECT_EQ(t.exec(), QDialog::Rejected);
        EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Não existe formatação para este setor e esta função")));
    }
    TfrmFormatacaoPCMSOInformacao t(*dm, { emp, producao, f1, 2025 });
    // Fills the fields without running the window, so no handler is needed; the texts below make
    // sense only if it succeeded.
    ASSERT_TRUE(t.preenche());
    EXPECT_EQ(t.pFormatacao->text(), QStringLiteral("Formatação: PRODUÇÃO A"));
    EXPECT_EQ(t.pEmpregado->text(), QStringLiteral("RITA"));
    EXPECT_EQ(t.pFuncao->text(), QStringLiteral("SOLDADOR"));
    // No risk was recorded for the group, and the field then carries this fixed sentence instead
    // of staying empty.
    EXPECT_EQ(t.mRiscos->toPlainText(), QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS"));
    // The exam is shown by its description: the line stores HMG and the window gives HEMOGRAMA.
    EXPECT_EQ(t.mExames->toPlainText(), QStringLiteral("HEMOGRAMA"));
}

} // namespace
