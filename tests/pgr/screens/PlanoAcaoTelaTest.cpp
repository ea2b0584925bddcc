// The action plans as the technician uses them on the inventory: ticked
// risks into the PDCA plan and their placeholders edited, a second action
// and its duplicate refused, an item deleted; a 5W2H item with its
// questions and the observation repeated to the revision's blank ones; the
// generic actions apart from the group's lists; an older revision only
// looked at.
#include "pgr/screens/InventarioRiscos.h"
#include "pgr/screens/PlanoAcaoEdicao.h"

#include "../RevisoesPGR.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralDatas.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "pgr/InventarioPGR.h"
#include "pgr/PerigosRiscos.h"
#include "pgr/PlanoAcao.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "support/Construtores.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace {

namespace A = PlanoAcao;
namespace Sql = zk::data::Sql;
using Editor = TfrmPGR_PlanoDeAcao_Edicao;

// Fixture with one group holding three risks of different kinds: 10 physical, 11 chemical and 12
// ergonomic. Since each group name occurs once, a test can find a risk's row by that name. The
// client starts on the 5W2H plan; tests that need PDCA call pdca() before they build the screen.
class PlanoAcaoTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        cliente = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA ALFA" } });
        setor = zktest::makeSector(db(), cliente, { { "DESCRICAO", "CALDEIRARIA" } });
        dm->cliente().seleciona(cliente);
        revisao = zktest::novaRevisao(db(), cliente, QStringLiteral("202401"));
        ghe = InventarioPGR::incluiGHE(db(), revisao, setor);
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_PERIGOS (ID_CODIGO, DESCRICAO) VALUES (5, 'RUÍDO')"));
        risco(10, "F", "RUÍDO CONTÍNUO");
        risco(11, "Q", "POEIRA");
        risco(12, "E", "POSTURA");
        treinar = acao("TREINAR OS OPERADORES");
        medir = acao("MEDIR O RUÍDO");
    }
    // Registers an agent and saves a complete hazard row for it in the group. The plan is built
    // from the rows ticked in the inventory, so an agent alone would not be enough.
    void risco(int id, const char* letra, const char* descricao)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "EFEITOS_NO_ORGANISMO) VALUES (1, :A, :R, :D, :D2, 'LESÕES')"),
            { { QStringLiteral("A"), id }, { QStringLiteral("R"), QString::fromLatin1(letra) },
                { QStringLiteral("D"), QString::fromUtf8(descricao) },
                { QStringLiteral("D2"), QString::fromUtf8(descricao) } });
        PerigosRiscos::Risco r = PerigosRiscos::novo();
        r.idPerigo = 5;
        r.idAgente = id;
        r.idRisco = QString::fromLatin1(letra);
        r.fontes = QStringLiteral("- MÁQUINAS");
        r.normatizacao = QStringLiteral("NR-15");
        r.tipoAvaliacao = QStringLiteral("2");
        r.poad = r.poadEficaz = r.epc = r.epcEficaz = r.epi = r.epiEficaz = QStringLiteral("S");
        r.criterio = QStringLiteral("ANUAL");
        PerigosRiscos::grava(db(), ghe, r, 0);
    }
    // Adds an action to the catalogue and returns its id. The id is drawn from the sequence, so it
    // is not known beforehand: tests refer to the members treinar and medir and never to a fixed
    // number.
    int acao(const char* descricao)
    {
        const int id = int(Sql::nextId(db(), QStringLiteral("CODIGO_PPRA_METAS_ATIV_RECOM")));
        Sql::exec(db(), QStringLiteral("INSERT INTO PGR_TAB_ACOES (ID_ACAO, DESCRICAO) VALUES (:I, :D)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("D"), QString::fromUtf8(descricao) } });
        return id;
    }
    // Switches the client to the PDCA plan. Without this, updating the plan opens the 5W2H page,
    // as the 5W2H test expects.
    void pdca()
    {
        Sql::exec(db(), QStringLiteral("UPDATE CLIENTE SET TIPO_PGR = 1 WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), cliente } });
    }
    // A plan item running from February to May 2024, in the year-month form the plan stores. Both
    // months differ from the revision's own 202401, which is what the editor proposes when the
    // period is left alone.
    A::Item item(int idAcao, const char* meta)
    {
        A::Item i;
        i.idAcao = idAcao;
        i.meta = QString::fromUtf8(meta);
        i.inicio = QStringLiteral("202402");
        i.fim = QStringLiteral("202405");
        return i;
    }
    static void manutencao(TfrmPGR_InventarioRiscos& t)
    {
        acha<QTabWidget>(t, "pcPrincipal")->setCurrentWidget(acha<QWidget>(t, "tsManutencao"));
    }
    static void marca(TfrmPGR_InventarioRiscos& t)
    {
        auto* p = acha<QTableWidget>(t, "dbgPerigos");
        for (int i = 0; i < p->rowCount(); ++i)
            p->item(i, 0)->setCheckState(Qt::Checked);
    }
    // First row whose cell has exactly this text, or -1 when there is none. Cells without an item
    // are skipped. Look the row up again after the list changes, since a saved or deleted item can
    // shift the positions.
    static int linhaCom(QTableWidget* t, int coluna, const QString& texto)
    {
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, coluna) && t->item(i, coluna)->text() == texto)
                return i;
        return -1;
    }
    // Writes to a memo if one has that name, otherwise to a line edit. Neither path emits
    // editingFinished, so a save that follows has to work from the text in the field.
    static void escreve(Editor& e, const char* nome, const QString& texto)
    {
        if (auto* m = e.findChild<QPlainTextEdit*>(QString::fromLatin1(nome)))
            m->setPlainText(texto);
        else
            acha<QLineEdit>(e, nome)->setText(texto);
    }
    // The editor opened, and shown, on the risk's item of that action.
    std::unique_ptr<Editor> alteracao(int agente, int idAcao)
    {
        Editor::Abertura a;
        a.inclusao = false;
        a.chave = A::risco(ghe, agente);
        a.idAcao = idAcao;
        // The caller owns the editor, which stays open until the pointer goes out of scope at the
        // end of the test.
        auto e = std::make_unique<Editor>(*dm, a);
        e->show();
        return e;
    }
    // Reads one column of a plan item by revision, agent and action. A generic action has no agent
    // and is found with A::kGenerica in that place. The column name is put into the SQL text, so
    // pass literals only.
    QVariant coluna(int agente, int idAcao, const char* col)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT %1 FROM PGR_PLANO_ACAO WHERE ID_CODIGO = :R AND ID_AGENTE = :A AND ID_ACAO = :I")
                .arg(QLatin1String(col)),
            { { QStringLiteral("R"), revisao.idCodigo }, { QStringLiteral("A"), agente },
                { QStringLiteral("I"), idAcao } });
    }
    int cliente = 0, setor = 0, treinar = 0, medir = 0;
    PGR::Revisao revisao;
    PGR::GHE ghe;
};

TEST_F(PlanoAcaoTela, APDCAPlanFromTickedRisksWithAPlaceholderEditedASecondActionAndADeletion)
{
    pdca();
    // Risk 11 already has an action before the update, so it must keep that one and receive no
    // placeholder.
    A::grava(db(), A::risco(ghe, 11), item(treinar, "ELIMINAR A POEIRA"), false, 0);
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    manutencao(t);
    marca(t);
    clica(t, "bbAtualizaPlano");
    EXPECT_EQ(acha<QTabWidget>(t, "pcGHE")->currentWidget(), acha<QWidget>(t, "tsPlano"));
    EXPECT_EQ(acha<QTabWidget>(t, "pcPlanos")->currentWidget(), acha<QWidget>(t, "tsPDCA"));
    auto* lista = acha<QTableWidget>(t, "dbgPDCA");
    // One item that was there plus a placeholder each for risks 10 and 12. A fourth row would mean
    // that risk 11 was given a placeholder too.
    ASSERT_EQ(lista->rowCount(), 3);
    // A placeholder falls due in the month after the current one, so the expected text is worked
    // out from today's date and not written down.
    const QString proximo = A::prazo(Geral::DataAnoMes(QDate::currentDate().addMonths(1)));
    const int fisico = linhaCom(lista, 0, QStringLiteral("FÍSICO"));
    ASSERT_GE(fisico, 0);
    EXPECT_EQ(lista->item(fisico, 4)->text(), QStringLiteral("AÇÃO INDEFINIDA"));
    EXPECT_EQ(lista->item(fisico, 7)->text(), proximo);
    EXPECT_EQ(lista->item(fisico, 0)->background().color(), QColor(0, 128, 0));
    EXPECT_EQ(lista->item(fisico, 5)->background().color(), lista->item(fisico, 6)->background().color());
    EXPECT_EQ(
        lista->item(linhaCom(lista, 0, QStringLiteral("QUÍMICO")), 5)->text(), QStringLiteral("ELIMINAR A POEIRA"));

    // The placeholder is replaced by a real action with its period.
    lista->setCurrentCell(fisico, 1);
    QString titulo;
    quandoAbrir<Editor>([&](Editor& e) {
        titulo = e.windowTitle();
        auto* acao = e.findChild<QLineEdit*>(QStringLiteral("edtAcao"));
        EXPECT_EQ(acao->text().toInt(), A::acaoIndefinida(db()));
        // The first save is tried with the placeholder action still in the field and must be
        // refused: a plan item cannot be saved from the editor under the undefined action.
        clica(e, "bbGrava");
        acao->setText(QString::number(medir));
        escreve(e, "memMeta", QStringLiteral("CONHECER A DOSE"));
        auto* inicio = acha<QComboBox>(e, "cbInicio");
        // The months start at the revision's own, 202401, so index 3 is April and index 2 is
        // March.
        EXPECT_EQ(inicio->itemText(0), QStringLiteral("JANEIRO/2024"));
        inicio->setCurrentIndex(3);
        // April to March ends before it starts, so the save below is refused and the editor stays
        // open. Moving the end to index 3 gives April to April, which is accepted: a period of one
        // month is valid.
        acha<QComboBox>(e, "cbFim")->setCurrentIndex(2);
        clica(e, "bbGrava");
        EXPECT_TRUE(e.isVisible());
        acha<QComboBox>(e, "cbFim")->setCurrentIndex(3);
        clica(e, "bbGrava");
    });
    // The emit returns only when the editor has closed, so the values gathered in the callback are
    // ready on the next line.
    emit lista->cellDoubleClicked(fisico, 1);
    EXPECT_EQ(titulo, QStringLiteral("PGR - Edição do Plano de Ação (PDCA)"));
    EXPECT_TRUE(dialogos->mostrou(A::kAcaoIndefinida));
    EXPECT_TRUE(dialogos->mostrou(A::kInicioMaiorFim));
    // Both ends of the period are stored as 202404, and the row is now found under the new
    // action's id.
    EXPECT_EQ(coluna(10, medir, "PRAZO_CONCLUSAO_ANO_MES_0").toString(), QStringLiteral("202404"));
    EXPECT_EQ(coluna(10, medir, "PRAZO_CONCLUSAO_ANO_MES").toString(), QStringLiteral("202404"));
    // The list has been refreshed by the save and must still stand on the row that was edited.
    EXPECT_EQ(lista->currentRow(), fisico);
    EXPECT_EQ(lista->item(fisico, 4)->text(), QStringLiteral("MEDIR O RUÍDO"));
    EXPECT_EQ(lista->item(fisico, 7)->text(), QStringLiteral("abril/2024"));

    // A second action for the same risk; the same action again is refused.
    dialogos->mostrados.clear();
    quandoAbrir<Editor>([&](Editor& e) {
        titulo = e.windowTitle();
        EXPECT_TRUE(acha<QLineEdit>(e, "edtAcao")->text().isEmpty());
        // Risk 10 already has this action from the edit above, so it is refused. The next one,
        // treinar, is accepted although risk 11 uses it: an action may not repeat within a risk,
        // but different risks can share it.
        escreve(e, "edtAcao", QString::number(medir));
        escreve(e, "memMeta", QStringLiteral("CAPACITAR"));
        clica(e, "bbGrava");
        escreve(e, "edtAcao", QString::number(treinar));
        clica(e, "bbGrava");
    });
    clica(t, "bbIncluiAcao");
    EXPECT_EQ(titulo, QStringLiteral("PGR - Inclusão do Plano de Ação (PDCA)"));
    EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Esta ação já foi lançada.\nFavor selecionar outra Ação !!!")));
    ASSERT_EQ(lista->rowCount(), 4);
    EXPECT_EQ(coluna(10, treinar, "META").toString(), QStringLiteral("CAPACITAR"));
    // The period was not touched in the editor, so the item takes the revision's month.
    EXPECT_EQ(coluna(10, treinar, "PRAZO_CONCLUSAO_ANO_MES").toString(), QStringLiteral("202401"));

    // Looked up only now because the second action added a row. Risk 12 still has just its
    // placeholder, so deleting that one row makes its group vanish from the list.
    const int ergonomico = linhaCom(lista, 0, QStringLiteral("ERGONÔMICO"));
    lista->setCurrentCell(ergonomico, 1);
    clica(t, "bbEliminaAcao");
    EXPECT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(linhaCom(lista, 0, QStringLiteral("ERGONÔMICO")), -1);
}

TEST_F(PlanoAcaoTela, ASaveOverAnotherDesksChangeSaysSoAndTheEditorStaysOpen)
{
    A::grava(db(), A::risco(ghe, 10), item(treinar, "MINHA META"), false, 0);
    // The editor reads the item here, before the update below changes it, so its copy is already
    // out of date when it saves.
    const auto editor = alteracao(10, treinar);
    Editor& e = *editor;
    Sql::exec(db(), QStringLiteral("UPDATE PGR_PLANO_ACAO SET META = 'DA OUTRA MESA'"));
    escreve(e, "memMeta", QStringLiteral("ALTERADA"));
    dialogos->mostrados.clear();
    // Called directly instead of through the button, to check the result as well: false tells the
    // caller that nothing was saved.
    EXPECT_FALSE(e.grava());
    EXPECT_EQ(dialogos->textos(),
        QStringList { QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.") });
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(coluna(10, treinar, "META").toString(), QStringLiteral("DA OUTRA MESA"));
}

TEST_F(PlanoAcaoTela, A5W2HItemAsksItsQuestionsAndRepeatsTheObservationToTheBlankOnes)
{
    // The one item that already has an execution observation; repeating another text over the
    // revision must leave it alone.
    A::Item comObs = item(treinar, "ELIMINAR A POEIRA");
    comObs.obsExecucao = QStringLiteral("JÁ TINHA");
    A::grava(db(), A::risco(ghe, 11), comObs, false, 0);
    // A generic action without an observation, to show that the repetition reaches beyond the
    // group's risks.
    A::grava(db(), A::generica(revisao), item(treinar, "PROGRAMA"), false, 0);
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    manutencao(t);
    marca(t);
    clica(t, "bbAtualizaPlano");
    EXPECT_EQ(acha<QTabWidget>(t, "pcPlanos")->currentWidget(), acha<QWidget>(t, "ts5W2H"));
    auto* lista = acha<QTableWidget>(t, "dbg5W2H");
    // The three risks of the group. The generic action saved above is not counted here.
    ASSERT_EQ(lista->rowCount(), 3);
    const int fisico = linhaCom(lista, 0, QStringLiteral("FÍSICO"));
    lista->setCurrentCell(fisico, 1);
    QString titulo;
    quandoAbrir<Editor>([&](Editor& e) {
        titulo = e.windowTitle();
        escreve(e, "edtAcao", QString::number(medir));
        escreve(e, "memMeta", QStringLiteral("CONHECER A DOSE"));
        // First refusal: where, who, how and when are all empty, so it asks for the place and
        // names the other three.
        clica(e, "bbGrava");
        escreve(e, "memOnde", QStringLiteral("CALDEIRARIA"));
        clica(e, "bbGrava");
        escreve(e, "edtResponsavel", QStringLiteral("JOÃO"));
        escreve(e, "memComo", QStringLiteral("DOSIMETRIA"));
        // Who and how were filled in together, so the third refusal is for the start date alone.
        // That is why the message for a missing "how" is expected never to lead a refusal.
        clica(e, "bbGrava");
        acha<zk::grid::DateEdit>(e, "dtInicio")->setDate(QDate(2024, 3, 1));
        escreve(e, "edtQuanto", QStringLiteral("1.500,00"));
        // Armed inside the editor's callback, since the observation window opens from the editor.
        quandoAbrir<TfrmObsPlanoAcaoExec>([&](TfrmObsPlanoAcaoExec& o) {
            // Repeating an empty observation is refused and the window stays open, so a blank text
            // cannot be spread over the revision.
            clica(o, "bbRepetir");
            EXPECT_TRUE(o.isVisible());
            acha<QPlainTextEdit>(o, "memObsExec")->setPlainText(QStringLiteral("USAR PROTETOR"));
            clica(o, "bbRepetir");
        });
        clica(e, "bbObsExec");
        // Only this save moves risk 10 from the placeholder to medir, after the observation was
        // repeated. The new item must still end up with the text.
        clica(e, "bbGrava");
    });
    emit lista->cellDoubleClicked(fisico, 1);
    EXPECT_EQ(titulo, QStringLiteral("PGR - Edição do Plano de Ação (5W2H)"));
    // Each refusal names the fields still missing after its own.
    const QStringList esperadas { A::kFavorOnde
            + QStringLiteral("\n\nPreencha também: QUEM ?, COMO ? e QUANDO ? (Início)."),
        A::kFavorQuem + QStringLiteral("\n\nPreencha também: COMO ? e QUANDO ? (Início)."), A::kFavorQuandoInicio,
        A::kFavorObservacao };
    for (const QString& m : esperadas)
        EXPECT_TRUE(dialogos->mostrou(m)) << m.toStdString();
    EXPECT_FALSE(dialogos->mostrou(A::kFavorComo));

    ASSERT_EQ(lista->item(fisico, 4)->text(), QStringLiteral("MEDIR O RUÍDO"));
    EXPECT_EQ(lista->item(fisico, 7)->text(), QStringLiteral("JOÃO"));
    EXPECT_EQ(lista->item(fisico, 9)->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(lista->item(fisico, 10)->text(), QStringLiteral("01/03/2024"));
    // Only a start date was given, and the column after it stays blank.
    EXPECT_EQ(lista->item(fisico, 11)->text(), QString());
    // Every blank execution observation of the revision, the generic
    // action's too; the one that had its own keeps it.
    EXPECT_EQ(coluna(10, medir, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("USAR PROTETOR"));
    EXPECT_EQ(coluna(12, A::acaoIndefinida(db()), "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("USAR PROTETOR"));
    EXPECT_EQ(coluna(A::kGenerica, treinar, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("USAR PROTETOR"));
    EXPECT_EQ(coluna(11, treinar, "PDCA_OBS_EXEC_OBRA").toString(), QStringLiteral("JÁ TINHA"));
}

TEST_F(PlanoAcaoTela, GenericActionsAreRecordedApartFromTheGroupsLists)
{
    pdca();
    A::grava(db(), A::risco(ghe, 10), item(treinar, "DO RISCO"), false, 0);
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    manutencao(t);
    acha<QTabWidget>(t, "pcGHE")->setCurrentWidget(acha<QWidget>(t, "tsAcoesGenericas"));
    auto* gen = acha<QTableWidget>(t, "dbgPDCAAcoesGenericas");
    EXPECT_EQ(gen->rowCount(), 0);
    // With no generic action recorded there is nothing to edit, so the button answers with a
    // notice and opens no editor.
    clica(t, "bbAlteraGenerica");
    EXPECT_TRUE(dialogos->mostrou(A::kSemAcao));

    QStringList titulos;
    bool cabecalho = true;
    // The first typed, the second chosen in the catalogue (a stand-in that
    // closes itself once shown).
    Telas::registra(
        Chaves::AcoesPGR,
        [](QWidget* parent, const Telas::Nada&) -> QWidget* {
            auto* d = new QDialog(parent);
            // The zero delay lets accept() run only when the dialog's event loop has started.
            // Called directly here it would come too early, and the dialog would then wait for a
            // user. Passing the dialog as context drops the call if the dialog is destroyed first.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        },
        [this](QWidget*) -> std::optional<int> { return medir; });
    for (const bool escolhe : { false, true }) {
        quandoAbrir<Editor>([&](Editor& e) {
            titulos << e.windowTitle();
            cabecalho = cabecalho && acha<QWidget>(e, "pCabecalho")->isVisible();
            auto* acao = acha<QLineEdit>(e, "edtAcao");
            if (escolhe) {
                // The catalogue registered above returns medir as its choice, and the editor must
                // fill in both the code and the description from it.
                clica(e, "bbAcao");
                EXPECT_EQ(acao->text(), QString::number(medir));
                EXPECT_EQ(acha<QLabel>(e, "lDescAcao")->text(), QStringLiteral("MEDIR O RUÍDO"));
            } else {
                // An unknown code is reported as soon as the field is left, without waiting for
                // the save.
                acao->setText(QStringLiteral("987654"));
                emit acao->editingFinished();
                EXPECT_TRUE(dialogos->mostrou(QStringLiteral("Ação não cadastrada")));
                acao->setText(QString::number(treinar));
            }
            escreve(e, "memMeta", QStringLiteral("GERAL"));
            clica(e, "bbGrava");
        });
        clica(t, "bbIncluiGenerica");
    }
    EXPECT_EQ(titulos, QStringList(2, QStringLiteral("PGR - Inclusão do Plano de Ações Genéricas")));
    EXPECT_FALSE(cabecalho);
    ASSERT_EQ(gen->rowCount(), 2);
    // The risk's own action must not appear here, just as the group's list below must not gain the
    // two generic ones.
    EXPECT_EQ(linhaCom(gen, 2, QStringLiteral("DO RISCO")), -1);
    // No period was chosen in the editor, so the revision's month is used here as well.
    EXPECT_EQ(gen->item(0, 4)->text(), QStringLiteral("janeiro/2024"));
    EXPECT_NE(gen->item(0, 0)->background().color(), gen->item(1, 0)->background().color());
    auto* grupo = acha<QTableWidget>(t, "dbgPDCA");
    ASSERT_EQ(grupo->rowCount(), 1);
    EXPECT_EQ(grupo->item(0, 5)->text(), QStringLiteral("DO RISCO"));

    // Deletes the second generic action; the risk's action has to stay, although both kinds live
    // in the same table.
    gen->setCurrentCell(1, 0);
    clica(t, "bbEliminaGenerica");
    EXPECT_EQ(gen->rowCount(), 1);
    EXPECT_EQ(grupo->rowCount(), 1);
}

TEST_F(PlanoAcaoTela, AnOlderRevisionIsOnlyLookedAtFromTheListsTheButtonsAndTheEditor)
{
    A::grava(db(), A::risco(ghe, 10), item(treinar, "DO RISCO"), false, 0);
    A::grava(db(), A::generica(revisao), item(treinar, "GERAL"), false, 0);
    // Both items are saved while 202401 is still the latest revision. Adding 202501 is what turns
    // the older one into a revision that can only be looked at.
    zktest::novaRevisao(db(), cliente, QStringLiteral("202501"));
    TfrmPGR_InventarioRiscos t(*dm);
    t.show();
    const char* botoes[] = { "pBotoesPlano", "pBotoesGenericas", "bbAtualizaPlano" };
    // The screen opens on the latest revision, where the buttons are still offered. isHidden()
    // reports a widget hidden on its own account, so the answer does not depend on which inner tab
    // is in front.
    manutencao(t);
    for (const char* n : botoes)
        EXPECT_FALSE(acha<QWidget>(t, n)->isHidden()) << n;
    acha<QTabWidget>(t, "pcPrincipal")->setCurrentIndex(0);
    // Row 0 of this list is the older revision, which the encerrada() assertion below confirms
    // before the rest of the test relies on it.
    acha<QTableWidget>(t, "dbgPGR")->setCurrentCell(0, 0);
    manutencao(t);
    ASSERT_TRUE(t.encerrada());
    for (const char* n : botoes)
        EXPECT_TRUE(acha<QWidget>(t, n)->isHidden()) << n;

    int abertos = 0;
    // Waits for an editor that must not come. If one does open, it is counted and closed, so the
    // test fails on the count instead of hanging. QPointer turns null if the timer deletes itself.
    QPointer<QTimer> espera = quandoAbrir<Editor>([&](Editor& e) {
        ++abertos;
        e.reject();
    });
    for (const char* n : { "dbgPDCA", "dbg5W2H", "dbgPDCAAcoesGenericas" }) {
        auto* l = acha<QTableWidget>(t, n);
        ASSERT_EQ(l->rowCount(), 1) << n;
        emit l->cellDoubleClicked(0, 1);
    }
    for (const char* n : { "bbIncluiAcao", "bbEditaAcao", "bbEliminaAcao", "bbIncluiGenerica", "bbAlteraGenerica",
             "bbEliminaGenerica", "bbAtualizaPlano" })
        acha<QPushButton>(t, n)->click();
    EXPECT_EQ(abertos, 0);
    // The wait is still armed and would catch the editor opened on the next line, closing it and
    // raising the count. Deleting a null pointer does nothing, so this holds even if the timer has
    // already gone.
    delete espera.data();

    // Opened directly, without going through the lists, so the editor must work out for itself
    // that the revision is closed.
    const auto editor = alteracao(10, treinar);
    Editor& e = *editor;
    EXPECT_TRUE(e.somenteLeitura());
    EXPECT_FALSE(acha<QWidget>(e, "bbGrava")->isVisible());
    acha<QPlainTextEdit>(e, "memMeta")->setPlainText(QStringLiteral("ALTERADA"));
    // Setting the text from code works even on a read-only memo, so the save has to refuse on its
    // own and leave the stored goal as it was.
    EXPECT_FALSE(e.grava());
    EXPECT_EQ(coluna(10, treinar, "META").toString(), QStringLiteral("DO RISCO"));
    // One item for the risk and one generic. Had the update button worked on this revision, risks
    // 11 and 12 could have gained placeholders; filtering by revision keeps items of the newer one
    // out of the count.
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM PGR_PLANO_ACAO WHERE ID_CODIGO = :R"),
                  { { QStringLiteral("R"), revisao.idCodigo } })
                  .toInt(),
        2);
}

} // namespace
