// The standard sector and function catalogues opened from the sector and
// function screens: what they hand back (nothing when closed), their save
// checks shown with the row kept in editing, and the harvest run while a
// sector is being edited in its screen, stopped by Esc on the wait window.

#include "registry/clients/SetoresFixture.h"

#include "core/Aguarde.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/clients/screens/CatalogosPadraoCad.h"
#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/ImpressaoSetoresOpcoes.h"
#include "registry/clients/screens/InstrumentosSetorTela.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/TelasPadroes.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

using Dialogos::Botao;

namespace {

// Fixture for the catalogue screens. It adds their registration to the set-up inherited from
// SetoresDe and TelaTest, which also give the tests sql, setor, funcao, clica, acha and the
// message recorder d. The registration sits in Telas and not in the fixture object, so it would
// outlast a test if TearDown did not drop it.
class PadroesTelas : public SetoresDe<zktest::TelaTest> {
protected:
    void SetUp() override
    {
        // The base goes first and the registration second; TearDown undoes them in the opposite
        // order.
        SetoresDe<zktest::TelaTest>::SetUp();
        registraTelasPadroes();
    }
    void TearDown() override
    {
        // A test may register a lambda that captures its own locals by reference. Those locals are
        // gone once the test body ends, so the registrations must be dropped before another test
        // can open a screen through them.
        Telas::limpa();
        SetoresDe<zktest::TelaTest>::TearDown();
    }
};

// Esc pressed on the wait window at the `n`-th progress step.
class EscNoPasso : public Geral::ApresentadorEspera {
public:
    // The step is counted from 1, because the counter is raised before it is compared: with n = 2
    // the first call leaves it at 1 and the second call cancels. With 0 or less no step cancels.
    explicit EscNoPasso(int n)
        : m_n(n)
    {
    }
    void mostra(const QString&, bool) override { }
    void esconde() override { }
    // The percentage or value passed in is ignored; what counts is how many times this is called.
    // The comparison is for equality, so the flag is set at one step and not again on later ones.
    // No key event is sent: the running process has to look at the flag itself.
    void progresso(int) override
    {
        if (++m_passos == m_n)
            Geral::SetCancelaProcesso(true);
    }
    // This presenter pumps no events, so no queued timer or click gets in through it halfway
    // through the harvest.
    void processaEventos() override { }

private:
    int m_n;
    // Kept per instance, so a newly installed presenter starts counting from 0.
    int m_passos = 0;
};

} // namespace

// Three ways out of the catalogue are tried on both screens: closed (name kept, text empty), text
// only (name kept, text filled) and both. The result is read from the record in editing, not from
// the database, because the choice is meant to land in the edit before any save.
TEST_F(PadroesTelas, CatalogoDevolveSoOQueFoiEscolhido)
{
    // The catalogue's values differ from the client's own rows below, so the name found at the end
    // tells where it came from: ALMOX from the catalogue, OFICINA from the client.
    sql(QStringLiteral(
        "INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO, DESCRICAO_DETALHADA) VALUES (1, 'ALMOX', 'GALPAO')"));
    sql(QStringLiteral(
        "INSERT INTO FUNCAO_PADRAO (CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) VALUES (1, 'SOLDADOR', 'SOLDA')"));
    setor(8001, QStringLiteral("OFICINA"));
    funcao(8101, QStringLiteral("AJUDANTE"));
    struct Caso {
        const char* botao; // nullptr: closed
        QString nome, texto; // expected after the choice
    };
    const Caso setores[] = { { nullptr, QStringLiteral("OFICINA"), QString() },
        { "bbSelecionaTexto", QStringLiteral("OFICINA"), QStringLiteral("GALPAO") },
        { "LMDButton2", QStringLiteral("ALMOX"), QStringLiteral("GALPAO") } };
    const Caso funcoes[] = { { nullptr, QStringLiteral("AJUDANTE"), QString() },
        { "bbSelecionaTexto", QStringLiteral("AJUDANTE"), QStringLiteral("SOLDA") },
        { "LMDButton2", QStringLiteral("SOLDADOR"), QStringLiteral("SOLDA") } };
    // Works on the base class shared by both screens; the opening button and the text column are
    // what differ. An ASSERT in here ends the lambda for that case and the loops below go on with
    // the next one.
    const auto roda
        = [&](CadastroSetoresFuncoes& t, const char* botaoPadrao, const QString& colunaTexto, const Caso& k) {
              SCOPED_TRACE(k.botao ? k.botao : "fechado");
              t.show();
              clica(t, "bbAltera");
              ASSERT_TRUE(t.editando());
              // This must be queued before the click that opens the catalogue. That click does not
              // return while the modal window is up, and the zero timer fires inside the window's
              // own event loop. The case is captured by copy, so the callback does not depend on
              // the loop variable.
              QTimer::singleShot(0, [this, k] {
                  auto* cat = qobject_cast<CadastroPadrao*>(QApplication::activeModalWidget());
                  ASSERT_NE(cat, nullptr);
                  if (k.botao)
                      clica(*cat, k.botao);
                  else
                      cat->close();
              });
              // Comes back after the catalogue has closed, so the record below already holds the
              // outcome.
              clica(t, botaoPadrao);
              EXPECT_EQ(t.registro().value(QStringLiteral("DESCRICAO")).toString(), k.nome);
              EXPECT_EQ(t.registro().value(colunaTexto).toString(), k.texto);
              // Drops the edit, so that the next case finds the stored row as it was inserted.
              t.cancela();
          };
    for (const Caso& k : setores) {
        TfrmSetoresClienteCad t(*dm);
        roda(t, "bbSelecao", QStringLiteral("DESCRICAO_DETALHADA"), k);
    }
    for (const Caso& k : funcoes) {
        TfrmFuncoesClienteCad t(*dm);
        roda(t, "bbFuncoesPadrao", QStringLiteral("ATIVIDADES_DESENVOLVIDAS"), k);
    }
}

// Covers the duplicate-name check from both sides, inserting and altering, and then a save that
// must pass although the name is already stored, because the row that has it is the one being
// saved.
TEST_F(PadroesTelas, GravacaoRecusadaMostraEMantemEmEdicao)
{
    sql(QStringLiteral("INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO) VALUES (1, 'ALMOX')"));
    sql(QStringLiteral("INSERT INTO SETOR_PADRAO (CODIGO, DESCRICAO) VALUES (2, 'PATIO')"));
    TfrmSetoresPadraoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("ALMOX"));
    clica(t, "bbGrava");
    EXPECT_TRUE(d->mostrou(QStringLiteral("Registro já lançado.")));
    EXPECT_TRUE(t.editando());
    // The refused insert is still in editing; it has to be dropped before another row can be
    // chosen and altered.
    t.cancela();
    // Keeping its own name saves.
    t.grade()->setCurrentRow(1);
    // Row 1 has to be PATIO, the second name in order. ALMOX then clashes with row 0, and PATIO
    // afterwards is the row's own name.
    clica(t, "bbAltera");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("ALMOX"));
    clica(t, "bbGrava");
    // The same clash as above gives a different message here because the row already exists, so
    // the two paths are told apart by their texts.
    EXPECT_TRUE(d->mostrou(QStringLiteral("Você está tentanto alterar este registro para um já existente.")));
    EXPECT_TRUE(t.editando());
    // The refused save left the row in editing, so correcting the name and saving again is enough;
    // there is no second click on bbAltera.
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("PATIO"));
    clica(t, "bbGrava");
    EXPECT_FALSE(t.editando());
}

// Enter on the listing hands back the text only; a save the database
// refuses is shown and the row stays in editing.
TEST_F(PadroesTelas, EnterEscolheOTextoEFalhaDeGravacaoMantemEdicao)
{
    sql(QStringLiteral(
        "INSERT INTO FUNCAO_PADRAO (CODIGO, DESCRICAO, ATIVIDADES_DESENVOLVIDAS) VALUES (1, 'SOLDADOR', 'SOLDA')"));
    {
        // This screen lives just in the block, so it is gone before the trigger is created on its
        // table.
        TfrmFuncoesPadraoCad t(*dm);
        t.show();
        t.grade()->setFocus();
        QTest::keyClick(t.grade(), Qt::Key_Return);
        EXPECT_TRUE(t.escolha().feita);
        EXPECT_EQ(t.escolha().texto, QStringLiteral("SOLDA"));
        // An empty nome next to a filled texto is the text-only choice, the same case in which the
        // function keeps its own name in the first test of this suite.
        EXPECT_TRUE(t.escolha().nome.isEmpty());
    }
    sql(QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
    // Raising the exception before the insert makes the database refuse a new row even though its
    // name, PINTOR, clashes with nothing. The failure therefore comes from the database and not
    // from the screen's own check.
    sql(QStringLiteral("CREATE TRIGGER ZK_TESTE_PADRAO FOR FUNCAO_PADRAO BEFORE INSERT AS BEGIN "
                       "EXCEPTION ZK_TESTE_FALHA; END"));
    TfrmFuncoesPadraoCad t(*dm);
    t.show();
    clica(t, "bbInclui");
    acha<QLineEdit>(t, "dbeDescricao")->setText(QStringLiteral("PINTOR"));
    auto* memo = acha<QPlainTextEdit>(t, "dbmDescricaoDetalhada");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("A"));
    // Enter with Ctrl has to break the line within the memo: A, the break and B give "A\nB" below.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("B"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("A\nB"));
    clica(t, "bbGrava");
    // Asks just that some message came up, not for its wording.
    EXPECT_FALSE(d->mostrados.isEmpty());
    EXPECT_TRUE(t.editando());
    EXPECT_EQ(acha<QLineEdit>(t, "dbeDescricao")->text(), QStringLiteral("PINTOR"));
    t.cancela();
}

// Enter and Esc move the focus in the instrument dialogs; Esc does not close.
TEST_F(PadroesTelas, EnterEEscMovemOFocoNosDialogos)
{
    // Both dialogs are opened for sector 0 with no sector row inserted, since this test looks at
    // the keys and not at the data.
    TfrmSetoresClienteCadInstImp imp(*dm, kCli, 0, QStringLiteral("OFICINA"));
    TfrmInstTrabSel sel(*dm, kCli, 0);
    // The casts give the list one element type; the two classes are otherwise unrelated to the
    // compiler here.
    for (QDialog* dlg : { static_cast<QDialog*>(&imp), static_cast<QDialog*>(&sel) }) {
        SCOPED_TRACE(dlg->objectName().toStdString());
        dlg->show();
        QApplication::setActiveWindow(dlg);
        QWidget* primeiro = dlg->nextInFocusChain();
        // The focus chain is a ring that also holds labels, containers and hidden widgets. The
        // loop passes over them to the first one that can really take the focus, and it needs at
        // least one such widget in the dialog to end.
        while (primeiro->focusPolicy() == Qt::NoFocus || !primeiro->isVisible())
            primeiro = primeiro->nextInFocusChain();
        primeiro->setFocus();
        QTest::keyClick(primeiro, Qt::Key_Return);
        EXPECT_NE(dlg->focusWidget(), primeiro);
        // Sent to whichever widget Enter led to. A plain QDialog rejects itself on Esc, so still
        // being visible afterwards shows that the key was taken as a move of the focus.
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible());
        dlg->close();
    }
}

TEST_F(PadroesTelas, ColheitaComSetorEmEdicaoEEsc)
{
    // The ZK ending marks this test's names, so the LIKE '% ZK' count further down sees no other
    // catalogue row. One of the three belongs to another client, as the harvest is not limited to
    // the selected one.
    setor(8001, QStringLiteral("OFICINA ZK"));
    setor(8002, QStringLiteral("PATIO ZK"));
    setor(8003, QStringLiteral("PORTARIA ZK"), kOutro);
    TfrmSetoresClienteCad s(*dm);
    s.show();
    s.grade()->setCurrentRow(0);
    clica(s, "bbAltera");
    ASSERT_TRUE(s.editando());
    acha<QLineEdit>(s, "dbeDescricao")->setText(QStringLiteral("DIGITADO"));
    // Read after the typing, so it is what the record holds while the box shows DIGITADO. The
    // harvest must leave both as they are.
    const QString antes = s.registro().value(QStringLiteral("DESCRICAO")).toString();

    // Installed just before the harvest, so the two steps it counts are the harvest's own. Three
    // sectors are waiting, so the cancel arrives before the end.
    Geral::instalaApresentadorEspera(std::make_unique<EscNoPasso>(2));
    {
        TfrmSetoresPadraoCad cat(*dm);
        cat.show();
        // The answer has to be in the queue before the click, because the button asks for
        // confirmation while the click is still running.
        d->respostas.enqueue(Botao::Sim);
        clica(cat, "LMDButton3");
    }
    // Taken out again so that no later wait can be cancelled by this counter.
    Geral::instalaApresentadorEspera(nullptr);
    EXPECT_TRUE(d->mostrou(QStringLiteral("Processo Cancelado ou com erro!!!")));
    // Cancelling keeps what was already stored: at least 1 of the 3 sectors must be there, and
    // fewer than 3. The range leaves open whether the sector of the cancelled step itself is kept.
    const int guardados = conta(QStringLiteral("SELECT COUNT(*) FROM SETOR_PADRAO WHERE DESCRICAO LIKE '% ZK'"));
    EXPECT_GE(guardados, 1);
    EXPECT_LT(guardados, 3);
    // The sector being edited is untouched, on screen and in the database.
    EXPECT_TRUE(s.editando());
    EXPECT_EQ(s.registro().value(QStringLiteral("DESCRICAO")).toString(), antes);
    EXPECT_EQ(acha<QLineEdit>(s, "dbeDescricao")->text(), QStringLiteral("DIGITADO"));
    // The typed name must not have reached the table through the harvest's own writes either.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CLIENTE_SETOR WHERE DESCRICAO = 'DIGITADO'")), 0);
    s.cancela();
}

namespace {
// Starts from three catalogue instruments and one sector, 8001, that has two of them: 9901 SERRA
// and 9902 MARTELO. 9903 ESMERIL is left free for the tests to add. The expected lists run 9903,
// 9902, 9901, which is also the order of the names.
class InstrumentosTelas : public PadroesTelas {
protected:
    void SetUp() override
    {
        PadroesTelas::SetUp();
        // The first pair fixes the element type, so the entries in bare braces after it are
        // converted to the same pair of number and text.
        for (auto [id, nome] : { std::pair { 9901, "SERRA" }, { 9902, "MARTELO" }, { 9903, "ESMERIL" } })
            sql(QStringLiteral("INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (:I, :D)"),
                { { QStringLiteral("I"), id }, { QStringLiteral("D"), QString::fromLatin1(nome) } });
        setor(8001, QStringLiteral("OFICINA"));
        doSetor(kCli, 8001, 9901);
        doSetor(kCli, 8001, 9902);
    }
    // Writes the link straight into the table, past the dialogs and their rules. It is not the
    // InstrumentosSetor function of the same name, which reads.
    void doSetor(int cli, int s, int i)
    {
        sql(QStringLiteral("INSERT INTO CLIENTE_SETOR_INST_TRAB (ID_CLIENTE, ID_SETOR, ID_INSTRUMENTO) "
                           "VALUES (:C, :S, :I)"),
            { { QStringLiteral("C"), cli }, { QStringLiteral("S"), s }, { QStringLiteral("I"), i } });
    }
    // What the database holds, as opposed to ids(), which is what an open dialog shows. Comparing
    // the two tells a pending change from a stored one.
    QList<int> guardados(int cli = kCli, int s = 8001)
    {
        QList<int> l;
        for (const auto& i : InstrumentosSetor::doSetor(c(), cli, s))
            l << i.id;
        return l;
    }
    static QList<int> ids(const TfrmInstTrabSel& d)
    {
        QList<int> l;
        for (const auto& x : d.lancados())
            l << x.instrumento.id;
        return l;
    }
    // Finds a row by the number in column 0, because the catalogue may hold other instruments and
    // positions are not fixed. Gives -1 when the number is absent.
    static int linhaDe(QTableWidget* g, int id)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text().toInt() == id)
                return r;
        return -1;
    }
    // Refuses 9903 alone. The other instruments can still be written, so a save that is not undone
    // as a whole would leave a visible difference behind. The trigger stays until dropped by its
    // name.
    void falhaAoInserir()
    {
        sql(QStringLiteral("CREATE EXCEPTION ZK_TESTE_FALHA 'falha de teste'"));
        sql(QStringLiteral("CREATE TRIGGER ZK_TESTE_INST FOR CLIENTE_SETOR_INST_TRAB BEFORE INSERT AS BEGIN "
                           "IF (NEW.ID_INSTRUMENTO = 9903) THEN EXCEPTION ZK_TESTE_FALHA; END"));
    }
};
} // namespace

TEST_F(InstrumentosTelas, SelecaoIncluiUmaVezDescartaAoFecharEGravaTudoOuNada)
{
    {
        TfrmInstTrabSel sel(*dm, kCli, 8001);
        auto* cat = acha<QTableWidget>(sel, "VolgaDBGrid1");
        EXPECT_GE(cat->rowCount(), 3); // the whole catalogue
        EXPECT_EQ(ids(sel), (QList<int> { 9902, 9901 }));
        sel.incluiDoCatalogo(linhaDe(cat, 9901)); // already there
        sel.incluiDoCatalogo(linhaDe(cat, 9903));
        EXPECT_EQ(ids(sel), (QList<int> { 9903, 9902, 9901 })); // added first
        // Takes a position, not a number: row 1 of 9903, 9902, 9901 is 9902.
        sel.exclui(1);
        sel.reject(); // closed: nothing stored changes
    }
    EXPECT_EQ(guardados(), (QList<int> { 9902, 9901 }));

    falhaAoInserir();
    {
        TfrmInstTrabSel sel(*dm, kCli, 8001);
        sel.incluiDoCatalogo(linhaDe(acha<QTableWidget>(sel, "VolgaDBGrid1"), 9903));
        const QList<int> antes = ids(sel);
        clica(sel, "bbConfirma");
        EXPECT_TRUE(d->mostrou(QStringLiteral("Ocorreram erros. Tente novamente")));
        // After the failed save the dialog still shows 9903, 9902, 9901, so the operator can try
        // again without rebuilding the list, while the table keeps the old two.
        EXPECT_EQ(ids(sel), antes);
        EXPECT_EQ(guardados(), (QList<int> { 9902, 9901 }));
        // An empty list removes every instrument.
        sel.exclui(0);
        // The list moves up after each removal, so taking row 0 three times empties the three
        // rows.
        sel.exclui(0);
        sel.exclui(0);
        // The trigger is still in place, but an empty list inserts nothing and so the save passes.
        EXPECT_TRUE(sel.grava());
    }
    EXPECT_TRUE(guardados().isEmpty());
}

TEST_F(InstrumentosTelas, ImportacaoDeOutroClienteAcrescentaSoOsQueFaltam)
{
    // The other client has an OFICINA too. The dialog, opened for OFICINA, must not offer it even
    // though its code, 8002, is not 8001: the name is what leaves it out.
    setor(8002, QStringLiteral("OFICINA"), kOutro);
    setor(8003, QStringLiteral("PATIO"), kOutro);
    doSetor(kOutro, 8002, 9903);
    doSetor(kOutro, 8003, 9901);
    doSetor(kOutro, 8003, 9903);
    setor(8004, QStringLiteral("ALMOX"));
    TfrmSetoresClienteCadInstImp imp(*dm, kCli, 8001, QStringLiteral("OFICINA"));
    auto* cbSetor = acha<QComboBox>(imp, "cbSetor");
    // Read anew on each call, because the sectors offered change with the client chosen.
    const auto oferecidos = [&] {
        QStringList l;
        for (int i = 0; i < cbSetor->count(); ++i)
            l << cbSetor->itemText(i);
        return l;
    };
    EXPECT_EQ(oferecidos(), QStringList { QStringLiteral("ALMOX") });
    acha<QRadioButton>(imp, "rbOutro")->setChecked(true);
    auto* cbCliente = acha<QComboBox>(imp, "cbCliente");
    // The client's number is kept as the item's data, so it is looked up by that and not by the
    // text shown.
    cbCliente->setCurrentIndex(cbCliente->findData(kOutro));
    EXPECT_EQ(oferecidos(), QStringList { QStringLiteral("PATIO") });
    auto* g = acha<QTableWidget>(imp, "dbgFuncoes");
    ASSERT_EQ(g->rowCount(), 2);
    // Ticks both of PATIO's instruments, including 9901, which the receiving sector already has.
    for (int r = 0; r < g->rowCount(); ++r)
        g->item(r, 0)->setCheckState(Qt::Checked);

    // 9903 is the one instrument the sector lacks, so this trigger hits exactly the row the import
    // has to add.
    falhaAoInserir();
    d->respostas.enqueue(Botao::Sim);
    imp.confirma();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Ocorreram erros. Tente novamento")));
    EXPECT_EQ(guardados(), (QList<int> { 9902, 9901 }));
    sql(QStringLiteral("DROP TRIGGER ZK_TESTE_INST"));
    // The first answer was used up by the failed attempt; a second import asks again. Result: 9901
    // and 9902 plus 9901 and 9903 give three instruments, with 9901 not repeated.
    d->respostas.enqueue(Botao::Sim);
    imp.confirma();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Sucesso na importação")));
    EXPECT_EQ(guardados(), (QList<int> { 9903, 9902, 9901 }));
}

TEST_F(InstrumentosTelas, AbaDoSetorEliminaUmEImportarSemSetorRecusa)
{
    {
        TfrmSetoresClienteCad s(*dm);
        s.show();
        s.grade()->setCurrentRow(0);
        auto* aba = s.findChild<AbaInstrumentos*>();
        ASSERT_NE(aba, nullptr);
        acha<QTabWidget>(s, "pcEmpresa")->setCurrentWidget(aba);
        auto* g = acha<QTableWidget>(s, "DBGrid1");
        ASSERT_EQ(g->rowCount(), 2);
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("MARTELO"));
        // Row 0 is MARTELO, 9902, so removing it must leave 9901 alone.
        g->setCurrentCell(0, 1);
        clica(s, "bbLimpar");
        EXPECT_EQ(guardados(), QList<int> { 9901 });
        EXPECT_EQ(g->rowCount(), 1);
    }
    // The links go before the sectors they refer to. With the client's sectors gone the screen has
    // no current row to import into.
    sql(QStringLiteral("DELETE FROM CLIENTE_SETOR_INST_TRAB"));
    sql(QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C"), { { QStringLiteral("C"), kCli } });
    TfrmSetoresClienteCad s(*dm);
    s.show();
    auto* aba = s.findChild<AbaInstrumentos*>();
    acha<QTabWidget>(s, "pcEmpresa")->setCurrentWidget(aba);
    // Must refuse with the message instead of opening the import dialog; nothing is queued here to
    // close a modal window.
    aba->importa();
    EXPECT_TRUE(d->mostrou(QStringLiteral("Arquivo vazio. Importação impossível")));
}

// "&Imprime" of the sector screen asks what to print: deactivated sectors
// neither offered nor printed unless ticked, one deactivated sector printed
// alone, closing printing nothing, and the box hidden under the partial right.
TEST_F(PadroesTelas, OpcoesDaListagemDeSetores)
{
    setor(8001, QStringLiteral("ATIVO ZK"));
    setor(8002, QStringLiteral("DESLIGADO ZK"), kCli, true);
    struct Caso {
        bool parcial;
        bool marca; // "mostrar também os destivados"
        QString setor; // empty: "Todos"; "-": closed
        QStringList impressos;
        QStringList oferecidos;
    } casos[] = {
        { false, false, {}, { QStringLiteral("ATIVO ZK") }, { QStringLiteral("Todos"), QStringLiteral("ATIVO ZK") } },
        { false, true, QStringLiteral("DESLIGADO ZK"), { QStringLiteral("DESLIGADO ZK") },
            { QStringLiteral("Todos"), QStringLiteral("ATIVO ZK"), QStringLiteral("DESLIGADO ZK") } },
        { false, true, QStringLiteral("-"), {}, {} },
        { true, false, {}, { QStringLiteral("ATIVO ZK") }, { QStringLiteral("Todos"), QStringLiteral("ATIVO ZK") } },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.setor.toStdString() + (k.parcial ? " parcial" : ""));
        // The two rights are set against each other, and before the screen is built.
        zktest::ajustaSessao(*dm, [&](Sessao& s) {
            s.Direitos.VerifSetoresTotal = !k.parcial;
            s.Direitos.VerifSetoresParcial = k.parcial;
        });
        TfrmSetoresClienteCad t(*dm);
        t.show();
        QList<RegistryScreen::ListaImpressao> impressas;
        // Takes the place of the real printing and keeps the lists handed over. An empty
        // collection afterwards means nothing was sent to print.
        t.setImpressao([&](QWidget*, const RegistryScreen::ListaImpressao& l) { impressas << l; });
        QStringList oferecidos;
        // Starts as true so that the partial case, which expects false, cannot pass unless the
        // callback really looked at the box.
        bool caixaVisivel = true;
        QTimer::singleShot(0, [&] {
            auto* o = qobject_cast<TfrmSetoresClienteCadImp*>(QApplication::activeModalWidget());
            ASSERT_NE(o, nullptr);
            auto* caixa = acha<QCheckBox>(*o, "cgDesativados");
            caixaVisivel = caixa->isVisible();
            EXPECT_FALSE(caixa->isChecked());
            // The box has to be ticked before the combo is read, since ticking is what adds
            // DESLIGADO ZK to the sectors offered.
            if (k.marca)
                caixa->setChecked(true);
            auto* cb = acha<QComboBox>(*o, "cbSetor");
            for (int i = 0; i < cb->count(); ++i)
                oferecidos << cb->itemText(i);
            if (k.setor == QLatin1String("-")) {
                o->close();
                return;
            }
            if (!k.setor.isEmpty())
                cb->setCurrentIndex(cb->findText(k.setor));
            o->confirma();
        });
        clica(t, "bbImprime");
        EXPECT_EQ(caixaVisivel, !k.parcial);
        if (k.setor == QLatin1String("-")) {
            EXPECT_TRUE(impressas.isEmpty());
            // The closed case has printed nothing, so there is no list to compare; the sectors it
            // was offered are not checked.
            continue;
        }
        EXPECT_EQ(oferecidos, k.oferecidos);
        ASSERT_EQ(impressas.size(), 1);
        QStringList nomes;
        // Position 1 of a printed line's values is the sector's name.
        for (const auto& linha : impressas.front().linhas)
            nomes << linha.valores.value(1);
        EXPECT_EQ(nomes, k.impressos);
    }
}

// After the import dialog the sector list shows the active sectors, also
// for an operator with the full right, back on the row it was on.
TEST_F(InstrumentosTelas, AposImportarListaSoOsAtivos)
{
    // With the deactivated sector the list runs ANTIGO, OFICINA, PATIO; without it, OFICINA,
    // PATIO.
    setor(8002, QStringLiteral("ANTIGO"), kCli, true);
    setor(8003, QStringLiteral("PATIO"));
    TfrmSetoresClienteCad s(*dm);
    s.show();
    // The list loads in pages, so it is read to the end before its rows are counted.
    s.lista().fetchAll();
    ASSERT_EQ(s.lista().rowCount(), 3);
    s.grade()->setCurrentRow(1); // OFICINA
    auto* aba = s.findChild<AbaInstrumentos*>();
    acha<QTabWidget>(s, "pcEmpresa")->setCurrentWidget(aba);
    QTimer::singleShot(0, [] {
        auto* imp = qobject_cast<TfrmSetoresClienteCadInstImp*>(QApplication::activeModalWidget());
        ASSERT_NE(imp, nullptr);
        imp->close();
    });
    aba->importa();
    s.lista().fetchAll();
    ASSERT_EQ(s.lista().rowCount(), 2);
    // It is the position that is kept, not the sector: row 1 was OFICINA among three rows and is
    // PATIO among the remaining two.
    EXPECT_EQ(s.lista().value(s.linhaAtual(), QStringLiteral("DESCRICAO")).toString(), QStringLiteral("PATIO"));
    EXPECT_EQ(acha<QLabel>(s, "pSetor")->text(), QStringLiteral("PATIO"));
}

// "Cadastro" saves the list first, opens the instrument catalogue and then
// offers what was registered there at once.
TEST_F(InstrumentosTelas, CadastroGravaAbreOCatalogoERecarrega)
{
    bool gravadoAntes = false;
    // Stands in for the real instrument catalogue under the same key. The lambda holds this test's
    // locals by reference, and the fixture's TearDown drops it.
    Telas::registra(Chaves::InstrumentosTrabalho, [&](QWidget* parent, const Telas::Nada&) -> QWidget* {
        auto* dlg = new QDialog(parent);
        // Runs once the dialog is open. The pointer is captured by copy because the factory has
        // returned by then, and naming dlg as context cancels the timer if the dialog is destroyed
        // first.
        QTimer::singleShot(0, dlg, [&, dlg] {
            // Looked at while the catalogue is still open, which is what proves that the save came
            // before it and not after.
            gravadoAntes = guardados() == QList<int> { 9903, 9902, 9901 };
            sql(QStringLiteral(
                "INSERT INTO PPRA_INSTRUMENTO_TRABALHO (ID_INSTRUMENTO, DESCRICAO) VALUES (9904, 'ALICATE')"));
            dlg->accept();
        });
        return dlg;
    });
    TfrmInstTrabSel sel(*dm, kCli, 8001);
    auto* cat = acha<QTableWidget>(sel, "VolgaDBGrid1");
    sel.incluiDoCatalogo(linhaDe(cat, 9903));
    clica(sel, "bInformacao");
    EXPECT_TRUE(gravadoAntes);
    // The row for 9904 did not exist when the dialog was built, so finding it shows that the grid
    // was loaded again.
    EXPECT_GE(linhaDe(cat, 9904), 0);
    EXPECT_EQ(ids(sel), (QList<int> { 9903, 9902, 9901 }));
    EXPECT_TRUE(std::all_of(sel.lancados().begin(), sel.lancados().end(), [](const auto& l) { return l.cadastrado; }));
}

// The list the dialog holds is the one its "Confirma" replaces: an
// instrument saved elsewhere since it opened refuses the save with the
// conflict message, and stays.
TEST_F(InstrumentosTelas, ListaDeOutraMesaNaoEDesfeita)
{
    TfrmInstTrabSel sel(*dm, kCli, 8001);
    // The dialog opened on 9902, 9901 and now holds 9901 alone, not yet saved.
    sel.exclui(0);
    // The other desk's save passes the list as stored at this moment as its starting point, so it
    // is accepted. The open dialog still starts from the older list, which no longer matches.
    InstrumentosSetor::grava(c(), kCli, 8001, { 9901, 9902, 9903 }, InstrumentosSetor::gravados(c(), kCli, 8001));
    clica(sel, "bbConfirma");
    EXPECT_TRUE(d->mostrou(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente.")))
        << d->textos().join(u'|').toStdString();
    // Had the dialog's list gone through, 9901 alone would be left.
    EXPECT_EQ(guardados(), (QList<int> { 9903, 9902, 9901 }));
}
