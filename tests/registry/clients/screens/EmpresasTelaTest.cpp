// The client screen driven offscreen: a client created from a typed CNPJ
// and its fetched data (a server of the test's own), saved, given a
// physician, and refused deletion while it has a sector; the F2 client after
// a login and the operator's parameters after it, another desk's change,
// lower-case letters of a new CNPJ; the partner screen's CNPJ lookup.
#include "registry/clients/screens/ClienteTelaFixture.h"

#include "admin/screens/ClienteSel.h"
#include "core/Aguarde.h"
#include "core/Instalacao.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/net/ServidorHttpTeste.h"
#include "platform/report/PreparedReport.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CidadesCad.h"
#include "registry/clients/screens/ClienteCad.h"
#include "registry/clients/screens/ClientesTipoImp.h"
#include "registry/clients/screens/ParceirasCad.h"
#include "registry/clients/screens/ParceirasContratos.h"
#include "registry/clients/screens/TelasEmpresas.h"
#include "support/Construtores.h"
#include "support/DialogosRoteiro.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using Dialogos::Botao;

namespace {

// Adds two readers to the shared fixture: one reaches a box of the open screen, the other reads
// the stored row with SQL of its own. The tests below use the pair to tell what the screen holds
// from what was saved, which matters most where a save is refused and the two must differ.
class Tela : public zktest::ClienteTelaTest {
protected:
    // Gives null when no line edit of that object name lies under the screen. Callers mostly use
    // the result at once, so the names passed here have to be kept in step with the names the
    // screen sets.
    QLineEdit* caixa(QWidget& tela, const char* nome) { return tela.findChild<QLineEdit*>(QString::fromLatin1(nome)); }
    // The column name goes into the SQL text because a name cannot be a bound parameter, so pass a
    // literal; the id is bound. Trimming drops the blanks that pad a fixed-width column, which
    // lets "S" compare equal whatever the column's width.
    QString coluna(const char* col, int id)
    {
        return val(QStringLiteral("SELECT %1 FROM CLIENTE WHERE ID_CLIENTE = :I").arg(QString::fromLatin1(col)),
            { { QStringLiteral("I"), id } })
            .toString()
            .trimmed();
    }
};

// The new-CNPJ example with its check digits.
const QString kAlfanumerico = QStringLiteral("12ABC34501DE35");

TEST_F(Tela, CreateFromCNPJLookupSaveLinkPhysicianAndRefuseDelete)
{
    // The same string is typed in the box and later used to find the saved row, so it has to be in
    // the form CNPJ_CPF stores. For 112223330001 the modulo 11 check digits are 8 (102 leaves 3,
    // 11 - 3) and 1 (120 leaves 10, 11 - 10).
    const QString numero = zktest::cnpj(QStringLiteral("112223330001"));
    // Each request gets the same answer, whatever its path, so the test does not check how the
    // number is sent. Two values are chosen for later steps: the city comes without accents and
    // must still match the accented row, and activity 9899901 makes the first save fail.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp&) {
        return zktest::RespostaHttp{
            200, QByteArrayLiteral(R"({"company":{"name":"TELA TESTE LTDA"},"alias":"TELA","status":{"text":"Ativa"},
            "address":{"street":"RUA A","number":"1","details":"","district":"CENTRO","zip":"01001000","state":"SP","city":"SAO JOSE DO TESTE"},
            "phones":[],"emails":[{"address":"a@b.c"}],"mainActivity":{"id":"9899901"}})")};
    });
    const QString ini = tempDir() + QStringLiteral("/Instalacao.ini");
    {
        // The inner block matters: the file is flushed and closed when f is destroyed at its end,
        // so the settings are on disk before their path is handed over. The address comes from the
        // running server, which therefore has to be built first.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\nEnderecoConsultaCNPJ=%1\nTempoLimiteConsultaCNPJ=3000\n").arg(srv.base()).toUtf8());
    }
    Instalacao::usaArquivo(ini);
    // The guard collects the messages in mostrados and hands out the answers queued in respostas.
    // It is declared before the screen and so destroyed after it, which covers messages shown
    // while the screen is built or torn down.
    zktest::DialogosGuard d;

    TfrmClienteCad tela(*dm);
    tela.show();
    auto* pc = tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"));
    pc->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    auto* cnpjBox = tela.findChild<QLineEdit*>(QStringLiteral("dbeCNPJ"));
    // Keys are sent one by one because setText() does not emit textEdited. The label checked next
    // has to follow the typing itself, as nothing here signals the end of editing.
    QTest::keyClicks(cnpjBox, numero);
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lTipoPessoa"))->text(), QStringLiteral("Tipo:  JURÍDICA"));
    // The record is read straight after this call with no wait in between, so the lookup must have
    // filled it by the time the handler returns.
    tela.bbCNPJClick();
    EXPECT_EQ(tela.registro().value(QStringLiteral("RAZAO_SOCIAL")).toString(), QStringLiteral("TELA TESTE LTDA"));
    // The answer stays with the screen as it came.
    const QJsonObject resposta = QJsonDocument::fromJson(tela.JSONCNPJ.toUtf8()).object();
    EXPECT_EQ(resposta.value(QStringLiteral("alias")).toString(), QStringLiteral("TELA"));
    EXPECT_EQ(resposta.value(QStringLiteral("mainActivity")).toObject().value(QStringLiteral("id")).toString(),
        QStringLiteral("9899901"));
    // The answer named the city as SAO JOSE DO TESTE; the record receives the code of the matching
    // city row, and the label shows that row's accented name and not the text of the answer.
    EXPECT_EQ(tela.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lCidade"))->text(), QStringLiteral("SÃO JOSÉ DO TESTE"));

    // The fetched activity has no economic sector: the operator fixes it.
    tela.findChild<QComboBox*>(QStringLiteral("rgTipoCliente"))->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    EXPECT_EQ(d->mostrados.last().texto, QStringLiteral("O CNAE em referência não possui Setor Econômico cadastrado"));
    ASSERT_TRUE(tela.editando());
    auto* cnae = tela.findChild<QLineEdit*>(QStringLiteral("meCodigo"));
    cnae->setText(QStringLiteral("9799901"));
    // setText() does not emit editingFinished, the signal a user causes by leaving the box, so the
    // test emits it. The risk grade checked next is filled from the code by this step.
    emit cnae->editingFinished();
    EXPECT_EQ(tela.findChild<QSpinBox*>(QStringLiteral("edtRisco"))->value(), 2);
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    // No longer editing is the sign that the save went through. On failure the collected messages
    // are printed, since they hold the reason for the refusal.
    ASSERT_FALSE(tela.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    const int id = val(QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE CNPJ_CPF = :N"), {{QStringLiteral("N"), numero}}).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(tela.lista().rowCount(), 1); // the new client alone
    EXPECT_EQ(val(QStringLiteral("SELECT E_MAIL FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).toString(),
              QStringLiteral("a@b.c"));

    // A physician link, then the delete is refused while a sector exists.
    auto* disp = tela.findChild<QListWidget*>(QStringLiteral("dbgExames"));
    tela.findChild<QTabWidget*>(QStringLiteral("pcManutencaoCadCliente"))->setCurrentIndex(6);
    // Exactly one match is required before the link is made, so a missing or doubled name stops
    // the test here and not later with a misleading count.
    const auto achados = disp->findItems(QStringLiteral("DR ALFA TESTE"), Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    disp->setCurrentItem(achados[0]);
    tela.bbIncluiMedicoClick();
    EXPECT_EQ(tela.findChild<QListWidget*>(QStringLiteral("VolgaDBGrid1"))->count(), 1);
    // Nothing is selected again, so this second call works on the same physician and has to end in
    // the duplicate message.
    tela.bbIncluiMedicoClick();
    EXPECT_EQ(d->mostrados.last().texto, QStringLiteral("Médico já lançado"));

    // The sector is written to the database behind the open screen. The refusal therefore has to
    // come from what is stored when the delete is asked for, not from what the screen loaded
    // earlier.
    zktest::makeSector(dm->dbTolvane(), id,
        { { QStringLiteral("CODIGO"), 990001 }, { QStringLiteral("DESCRICAO"), QStringLiteral("ADM") } });
    tela.findChild<QPushButton*>(QStringLiteral("bbElimina"))->click();
    EXPECT_TRUE(d->mostrados.last().texto.contains(QStringLiteral("SETORES DO CLIENTE")));
    // The query selects a constant, so a valid value means that the row exists and an invalid one
    // that it does not. The same test is used with the opposite expectation after the real
    // deletion.
    EXPECT_TRUE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).isValid());

    ex(QStringLiteral("DELETE FROM CLIENTE_SETOR WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}});
    // The answer to the confirmation has to be queued before the click, because click() runs the
    // whole handler, question included, before it returns.
    d->respostas.enqueue(Botao::Sim);
    tela.findChild<QPushButton*>(QStringLiteral("bbElimina"))->click();
    EXPECT_FALSE(val(QStringLiteral("SELECT 1 FROM CLIENTE WHERE ID_CLIENTE = :I"), {{QStringLiteral("I"), id}}).isValid());
    // Tab 0 holds the list and tab 1 the data. With its client gone, the screen has to leave the
    // data tab.
    EXPECT_EQ(pc->currentIndex(), 0);
    // The setting belongs to no object of this test and would outlast the temporary file and the
    // server it points to, so the path is dropped before they go.
    Instalacao::usaArquivo(QString());
}

// Each link of a client refuses a code without a row by its own message and
// keeps the focus in its box, a known code is described, and the Right
// arrow in a link's box opens its picker.
TEST_F(Tela, ClientLinksRefuseUnknownCodesAndTheRightArrowPicks)
{
    zktest::DialogosGuard d;
    const int id = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "LIGACOES TESTE" } });
    TfrmClienteCad tela(*dm);
    tela.show();
    altera(tela, id);
    const auto texto = [&](const char* nome) { return tela.findChild<QLabel*>(QString::fromLatin1(nome))->text(); };
    // Each row gives a box, the code to enter, the label that describes it and the message
    // expected. The accepted city must stay the last row: it leaves 990001 in the record, and the
    // picker check after the loop relies on that value.
    const struct {
        const char* caixa;
        const char* codigo;
        const char* descricao;
        const char* mensagem; // nullptr: described
    } casos[] = {
        { "dbeCidade", "99999999", "lCidade", "Cidade não cadastrada" },
        { "dbeHolding", "987654", "lHolding", "Holding não cadastrada" },
        { "dbeRep", "987654", "lRep", "Representante não cadastrado" },
        { "dbeGrupoeSocial", "987654", "lGrupoeSocial", "Grupo não cadastrado" },
        { "dbeSubcontratada", "987654", "lSubContratada", "Subcontratada não cadastrada" },
        { "dbeCidade", "990001", "lCidade", nullptr },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        // Emptied for each row so that the whole list can be compared. A row then passes with its
        // one message alone, and a second message or one left from the row before makes it fail.
        d->mostrados.clear();
        QLineEdit* b = caixa(tela, c.caixa);
        ASSERT_NE(b, nullptr);
        Formulario::focaCampo(b);
        b->setText(QString::fromLatin1(c.codigo));
        emit b->editingFinished();
        if (c.mensagem) {
            EXPECT_EQ(d->textos(), QStringList { QString::fromUtf8(c.mensagem) });
            EXPECT_EQ(texto(c.descricao), QString());
            // focusWidget() asked of the window tells which child would have the focus if the
            // window were active, so the check does not depend on the offscreen platform
            // activating it.
            EXPECT_EQ(tela.focusWidget(), b);
        } else {
            EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
            // The expected name is fixed here because a single row is accepted. Another known code
            // in the table would need its own expected text.
            EXPECT_EQ(texto(c.descricao), QStringLiteral("SÃO JOSÉ DO TESTE"));
        }
    }
    bool abriu = false;
    // The callback is set before the key press because the press does not return until the picker
    // has closed, and this callback is what closes it. The flag is needed as well: an unchanged
    // city would also be the result if no picker had opened.
    zktest::quandoAbrir<TfrmCidadesCad>([&](TfrmCidadesCad& cidades) {
        abriu = true;
        cidades.reject();
    });
    QTest::keyClick(caixa(tela, "dbeCidade"), Qt::Key_Right);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(tela.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
}

// A client without a state: the city picked in the real picker brings its
// state, so the client's city prints.
TEST_F(Tela, PickingTheCityFillsItsState)
{
    zktest::DialogosGuard d;
    // The invalid QVariant stores a NULL state. The assertion on the empty box below confirms that
    // start; without it, an "SP" already present would make the test pass without the picker doing
    // anything.
    const int id = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "SEM ESTADO LTDA" }, { "ESTADO", QVariant() } });
    TfrmClienteCad tela(*dm);
    tela.show();
    altera(tela, id);
    auto* estado = tela.findChild<QComboBox*>(QStringLiteral("dbeEstado"));
    ASSERT_TRUE(estado->currentText().isEmpty());
    // The callback searches for the full city name and then chooses through the picker's own
    // method, so the real search and selection run; it has to be set before the button is clicked.
    zktest::quandoAbrir<TfrmCidadesCad>([](TfrmCidadesCad& cidades) {
        cidades.findChild<QLineEdit*>(QStringLiteral("mePesquisa"))->setText(QStringLiteral("SÃO JOSÉ DO TESTE"));
        cidades.seleciona();
    });
    tela.findChild<QAbstractButton*>(QStringLiteral("bCidade"))->click();
    EXPECT_EQ(tela.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(estado->currentText(), QStringLiteral("SP"));
    // The box and the record are checked separately, since a state shown in the box but missing
    // from the record would not be saved with the client.
    EXPECT_EQ(tela.registro().value(QStringLiteral("ESTADO")).toString().trimmed(), QStringLiteral("SP"));
    tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
}

TEST_F(Tela, LookupWhileBrowsingChangesNothing)
{
    zktest::DialogosGuard d;
    TfrmClienteCad tela(*dm);
    tela.show();
    // The handler is called directly and not through its button, so the check of the mode inside
    // it is tested whether the button is enabled or not. Comparing the full list also shows that
    // no other message follows the refusal.
    tela.bbCNPJClick();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Tabela de cliente não está no modo de inclusão/alteração.")});
}

// The eSocial tab shows the one environment every event goes to (the
// parameters' ES1_TIPO_AMBIENTE, production on a new database), as the main
// window does, never the client row's old "Ambiente 2".
TEST_F(Tela, TheESocialTabShowsTheProgramsOneEnvironment)
{
    // The environment is loaded before the screen is built so that the tab has it to show.
    // Asserting 1 ties the number to the text expected below; another value would make that
    // comparison meaningless.
    dm->carregaAmbienteeSocial();
    ASSERT_EQ(dm->ambienteeSocial(), 1);
    TfrmClienteCad tela(*dm);
    tela.show();
    auto* ambiente = tela.findChild<QLineEdit*>(QStringLiteral("edtAmbienteeSocial"));
    ASSERT_TRUE(ambiente);
    EXPECT_EQ(ambiente->text(), QStringLiteral("PRODUÇÃO (Oficial)"));
    EXPECT_EQ(ambiente->text(), dm->Tipo_Ambiente_eSocial_Desc);
    EXPECT_TRUE(ambiente->isReadOnly());
    EXPECT_FALSE(tela.findChild<QLineEdit*>(QStringLiteral("dbeES_PRODUCAO")));
}

// The observation frame of the data page: its title whole above the frame's
// line, in a red that reads on the frame's white.
TEST_F(Tela, TheObservationFrameShowsItsWholeTitleReadably)
{
    TfrmClienteCad tela(*dm);
    tela.resize(1280, 700);
    tela.show();
    tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    // The frame is looked up by its title, so a change of the title's wording also has to be made
    // here. The assertion after the loop catches the case where nothing matched.
    QGroupBox* g = nullptr;
    for (QGroupBox* b : tela.findChildren<QGroupBox*>())
        if (b->title() == u"OBSERVAÇÕES DO CLIENTE")
            g = b;
    ASSERT_NE(g, nullptr);
    // Climbs from the frame to the nearest scroll area around it and scrolls the frame into view,
    // stopping there so that outer areas are left alone. Events are then processed to let layout
    // and scrolling settle before anything is measured.
    for (QWidget* p = g->parentWidget(); p; p = p->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(p)) {
            a->ensureWidgetVisible(g);
            break;
        }
    QApplication::processEvents();
    // The group box fills its style option in a protected method, so the parts needed are set by
    // hand: state and size from the widget, title, line width, and both subcontrols. The style
    // then returns the label and frame rectangles in the frame's own coordinates.
    QStyleOptionGroupBox op;
    op.initFrom(g);
    op.text = g->title();
    op.lineWidth = 1;
    op.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxLabel, g);
    const QRect moldura = g->style()->subControlRect(QStyle::CC_GroupBox, &op, QStyle::SC_GroupBoxFrame, g);
    EXPECT_GE(titulo.top(), 0);
    EXPECT_GE(titulo.width(), g->fontMetrics().horizontalAdvance(g->title()));
    // The title has to start above the frame's top edge. Together with the two checks before it,
    // this rules out a title cut off at the top, one cut short in width and one struck through by
    // the line.
    EXPECT_LT(titulo.top(), moldura.top()) << "the frame's line runs through the title";
    const QImage imagem = g->grab().toImage();
    // The best contrast of any title pixel is kept, starting from 1, the lowest a contrast ratio
    // can be. An average would not do: most pixels in the rectangle are background, and the
    // smoothed edges of the letters are paler than their strokes.
    double melhor = 1.0;
    bool vermelho = false;
    // Both loops are clamped to the image because the style's rectangle may reach past the grabbed
    // widget, and pixelColor() needs coordinates inside it. The rectangle serves directly as image
    // coordinates, which holds at a device pixel ratio of 1.
    for (int y = qMax(0, titulo.top()); y <= qMin(imagem.height() - 1, titulo.bottom()); ++y)
        for (int x = qMax(0, titulo.left()); x <= qMin(imagem.width() - 1, titulo.right()); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            melhor = qMax(melhor, Geral::Contraste(c, Qt::white));
            // Red here means strong red with little green or blue: (200, 0, 0) counts, while a
            // pale edge pixel such as (255, 128, 128) does not.
            vermelho = vermelho || (c.red() > 150 && c.green() < 60 && c.blue() < 60);
        }
    EXPECT_TRUE(vermelho) << "the title is no longer red";
    EXPECT_GE(melhor, Geral::kContrasteMinimo);
}

TEST_F(Tela, TheF2ClientCannotBeDeactivatedAfterALogin)
{
    zktest::DialogosGuard d;
    const int id = salvaNovo(
        QStringLiteral("CLIENTE ATUAL"), kAlfanumerico, { { QStringLiteral("FANTASIA"), QStringLiteral("ANTES") } });
    // The login opens the operator's parameters as the program does.
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
        s.Direitos = Rights::daChave(Direitos::chaveTotal()); // a supervisor
    });
    // Comes after the session is set, as it has to open the company and the operator named there.
    ASSERT_TRUE(dm->abreEmpresa());
    {
        // F2.
        TfrmClienteSel f2(*dm);
        f2.show();
        f2.edtPesquisa->setText(QStringLiteral("CLIENTE ATUAL"));
        f2.busca();
        // One row is required so that selecting row 0 can mean nothing but the client just saved.
        ASSERT_EQ(f2.dbgManut->rowCount(), 1);
        f2.dbgManut->selectRow(0);
        f2.confirma();
    }
    // This is the condition under test: the refusal below applies to the client in use, so the F2
    // choice must have taken effect first.
    ASSERT_EQ(dm->cliente().id(), id);
    EXPECT_EQ(dm->cliente().cnpjCpf(), kAlfanumerico);

    TfrmClienteCad tela(*dm);
    tela.show();
    altera(tela, id);
    auto* situacao = tela.findChild<QComboBox*>(QStringLiteral("rgAtivo"));
    // The entry is found by its stored value "N", so the order of the entries in the box does not
    // matter.
    situacao->setCurrentIndex(situacao->findData(QStringLiteral("N")));
    caixa(tela, "dbeFANTASIA")->setText(QStringLiteral("DEPOIS"));
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    EXPECT_EQ(d->textos().last(),
        QStringLiteral("Este é o cliente padrão usado no momento. Não pode ser desativado.\n"
                       "Selecione outro cliente como padrão e então volte nesta tela para "
                       "desativar este."));
    EXPECT_TRUE(tela.editando());
    // The refusal puts the box back to "S", and the change of FANTASIA made in the same edit is
    // not stored either: the save is refused as a whole, while the screen stays in alteration.
    EXPECT_EQ(situacao->currentData().toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna("ATIVO", id), QStringLiteral("S"));
    EXPECT_EQ(coluna("FANTASIA", id), QStringLiteral("ANTES"));
}

TEST_F(Tela, TheOperatorsParametersCountAfterALogin)
{
    zktest::DialogosGuard d;
    // The client is saved with "P" and with no physician given here. The 990002 expected further
    // down is thus the one in the operator's parameters.
    const int id = salvaNovo(QStringLiteral("CLIENTE COORDENADO"), zktest::cnpj(QStringLiteral("112223330001")),
        { { QStringLiteral("TIPO_MEDICO_COORDENADOR"), QStringLiteral("P") } });
    // The operator's stored choice: the client list waits for "&Busca".
    ex(QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, EMPRESA_ATUAL, "
                      "BUSCA_CLIENTES_ABERTO) VALUES (990001, 1, 38, 1, 0)"));
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
        s.Direitos = Rights::daChave(Direitos::chaveTotal()); // a supervisor
    });
    // The order is the point: the row is inserted before this call and updated after it, and the
    // screen is built last. The city and physician checked below therefore have to be read after
    // the login; values kept from the login would miss the update.
    ASSERT_TRUE(dm->abreEmpresa());
    // Saved during the run, as the parameters screen does.
    ex(QStringLiteral("UPDATE PARAMETROS SET CIDADE_PADRAO = 990001, ESTADO_PADRAO = 'SP', MEDICO_COORDENADOR = 990002 "
                      "WHERE ID_PARAMETRO = 990001"));

    TfrmClienteCad tela(*dm);
    tela.show();
    EXPECT_TRUE(tela.findChild<QPushButton*>(QStringLiteral("bbBusca"))->isVisibleTo(&tela));
    EXPECT_EQ(tela.lista().rowCount(), 0);
    caixa(tela, "mePesquisa")->setText(QStringLiteral("CLIENTE COORD"));
    tela.findChild<QPushButton*>(QStringLiteral("bbBusca"))->click();
    // The remaining rows are fetched first so that the count below covers the whole result and not
    // just the part loaded so far.
    tela.lista().fetchAll();
    ASSERT_EQ(tela.lista().rowCount(), 1);

    // The operator's coordinating physician stands for the client's.
    altera(tela, id);
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lCoordenadorPadrao"))->text(),
        QStringLiteral("Coordenador PCMSO: DR BETA TESTE"));
    EXPECT_EQ(tela.findChild<QComboBox*>(QStringLiteral("cbMedicoPcmso"))->currentData().toInt(), 990002);
    // The alteration is left first, so that the inclusion starts from browsing.
    tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();

    // A new client starts in the operator's city.
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    EXPECT_EQ(tela.registro().value(QStringLiteral("CIDADE")).toInt(), 990001);
    EXPECT_EQ(tela.registro().value(QStringLiteral("ESTADO")).toString().trimmed(), QStringLiteral("SP"));
    tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
}

// In the closed search Enter in the search box is "&Busca": it lists what
// the text finds and never chooses the client an earlier search left
// current; on the list Enter chooses, as "&Seleção" does.
TEST_F(Tela, EnterInTheSearchBoxSearchesAndOnTheListChooses)
{
    salvaNovo(QStringLiteral("ANDORINHA TRANSPORTES"), zktest::cnpj(QStringLiteral("112223330001")));
    salvaNovo(QStringLiteral("ANTARES METAIS"), zktest::cnpj(QStringLiteral("223334440001")));
    // This id is kept because BRUMA is the client the last search leaves listed, and the one Enter
    // on the list must choose.
    const int bruma = salvaNovo(QStringLiteral("BRUMA TÊXTIL"), zktest::cnpj(QStringLiteral("334445550001")));
    // An operator whose clients are searched on request.
    ex(QStringLiteral("INSERT INTO PARAMETROS (ID_PARAMETRO, ID_EMPRESA, ID_USUARIO, EMPRESA_ATUAL, "
                      "BUSCA_CLIENTES_ABERTO) VALUES (990001, 1, 38, 1, 0)"));
    zktest::ajustaSessao(*dm, [&](Sessao& s) {
        s.IdEmpresaSel = 1;
        s.IdUsuarioSel = 38;
        s.Direitos = Rights::daChave(Direitos::chaveTotal());
    });
    ASSERT_TRUE(dm->abreEmpresa());
    zktest::DialogosGuard d;
    TfrmClienteCad tela(*dm);
    tela.mostraSelecao(true);
    tela.show();
    ASSERT_TRUE(tela.findChild<QPushButton*>(QStringLiteral("bbBusca"))->isVisibleTo(&tela));
    auto* me = caixa(tela, "mePesquisa");
    // The order of the searches matters. Each starts with the current row left by the one before,
    // so an Enter that chose instead of searching would show up; "zz" empties the list in between,
    // and the last row leaves BRUMA alone for the choice after the loop. Expected names are joined
    // by "|" in list order.
    const struct {
        const char* texto;
        const char* lista;
        QStringList mensagens;
    } casos[] = {
        { "an", "ANDORINHA TRANSPORTES|ANTARES METAIS", {} },
        { "bru", "BRUMA TÊXTIL", {} },
        { "zz", "", { QStringLiteral("<<== Registro N Ã O  E N C O N T R A D O ==>>") } },
        { "bru", "BRUMA TÊXTIL", {} },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        d->mostrados.clear();
        zktest::procuraComEnter(me, QString::fromLatin1(c.texto));
        EXPECT_EQ(zktest::valoresDaLista(tela, QStringLiteral("RAZAO_SOCIAL")), c.lista);
        EXPECT_EQ(d->textos(), c.mensagens);
        EXPECT_TRUE(tela.isVisible());
        // Both checks are needed: result() is 0 for a dialog still open but also for one that was
        // rejected, and visibility tells these apart.
        EXPECT_EQ(tela.result(), 0);
    }
    // The focus goes to the list because the same key means something else in the search box.
    // Besides closing the dialog as accepted, the choice has to become the program's current
    // client.
    tela.grade()->setFocus();
    QTest::keyClick(tela.grade(), Qt::Key_Return);
    EXPECT_EQ(tela.result(), int(QDialog::Accepted));
    EXPECT_EQ(dm->cliente().id(), bruma);
}

TEST_F(Tela, AnotherDesksSaveIsNotOverwrittenAndAReloadedClientSaves)
{
    zktest::DialogosGuard d;
    const int id = salvaNovo(QStringLiteral("DUAS MESAS"), zktest::cnpj(QStringLiteral("112223330001")),
        { { QStringLiteral("FANTASIA"), QStringLiteral("ANTES") },
            { QStringLiteral("CONTATO"), QStringLiteral("ANA") } });
    {
        // Desk B opens the client before desk A saves it.
        TfrmClienteCad tela(*dm);
        tela.show();
        // Loads desk B's copy while CONTATO is still ANA. It has to happen before desk A saves, or
        // there would be no conflict to detect.
        altera(tela, id);
        {
            // Desk A is a second connection to the same database, with a block of its own so that
            // it is gone before desk B saves.
            OutraMesa a(dbPath());
            ClienteRegras::Entrada e;
            e.campos = linhaCliente(a.conn, id);
            // The values as loaded are copied before CONTATO is changed. Taken after the change,
            // the copy would hold BRUNO and no longer describe the row that desk A read.
            e.carregados = e.campos;
            e.campos[QStringLiteral("CONTATO")] = QStringLiteral("BRUNO");
            e.cnae = QStringLiteral("9799901");
            e.risco = 3;
            ClienteRegras::salva(a.conn, e, {});
        }
        caixa(tela, "dbeFANTASIA")->setText(QStringLiteral("DEPOIS"));
        tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
        EXPECT_EQ(
            d->textos().last(), QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
        EXPECT_TRUE(tela.editando());
        EXPECT_EQ(caixa(tela, "dbeFANTASIA")->text(), QStringLiteral("DEPOIS"));
        // The stored row must be exactly desk A's: BRUNO kept, and none of desk B's edit written.
        // On the screen the typed DEPOIS stays, so the operator does not lose it with the refusal.
        EXPECT_EQ(coluna("CONTATO", id), QStringLiteral("BRUNO"));
        EXPECT_EQ(coluna("FANTASIA", id), QStringLiteral("ANTES"));
        tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();
    }
    // Loaded again, the same change saves over desk A's.
    TfrmClienteCad tela(*dm);
    tela.show();
    altera(tela, id);
    caixa(tela, "dbeFANTASIA")->setText(QStringLiteral("DEPOIS"));
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    EXPECT_FALSE(tela.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(coluna("FANTASIA", id), QStringLiteral("DEPOIS"));
    // This save starts from a record that already holds BRUNO, so changing FANTASIA keeps desk A's
    // contact. A save from the older copy would have brought ANA back.
    EXPECT_EQ(coluna("CONTATO", id), QStringLiteral("BRUNO"));
}

TEST_F(Tela, LowerCaseLettersOfANewCNPJAreStoredUpperCase)
{
    zktest::DialogosGuard d;
    TfrmClienteCad tela(*dm);
    tela.show();
    tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    // Typed in lower case, the number must already be recognised as a company's while it is being
    // entered; the upper-case form is checked in the database after the save.
    QTest::keyClicks(caixa(tela, "dbeCNPJ"), QStringLiteral("12abc34501de35"));
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("lTipoPessoa"))->text(), QStringLiteral("Tipo:  JURÍDICA"));
    caixa(tela, "dbeRazaoSocial")->setText(QStringLiteral("LETRAS MINUSCULAS"));
    tela.findChild<QComboBox*>(QStringLiteral("rgTipoCliente"))->setCurrentIndex(1);
    auto* cnae = caixa(tela, "meCodigo");
    cnae->setText(QStringLiteral("9799901"));
    emit cnae->editingFinished();
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    ASSERT_FALSE(tela.editando()) << d->textos().join(QLatin1Char('|')).toStdString();
    // The row is looked up by its legal name, because the stored number is the value under test.
    EXPECT_EQ(val(QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE WHERE RAZAO_SOCIAL = 'LETRAS MINUSCULAS'")).toString(),
        kAlfanumerico);

    // The rules store the normalised number whatever reaches them.
    const int cli = salvaNovo(QStringLiteral("PELAS REGRAS"), QStringLiteral("12.abc.345/01de-35"));
    EXPECT_EQ(coluna("CNPJ_CPF", cli), kAlfanumerico);
    EXPECT_EQ(coluna("CNPJ_CPF_FORMATADO", cli), QStringLiteral("12.ABC.345/01DE-35"));
    ParceirasRegras::Parceira p;
    p.campos = { { QStringLiteral("ID_SUBCONTRATADA"), 990001 },
        { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PARCEIRA") },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("12abc34501de35") } };
    p.cnae = QStringLiteral("9799901");
    p.risco = 2;
    ParceirasRegras::salvaParceira(dm->dbTolvane(), p, true);
    EXPECT_EQ(val(QStringLiteral("SELECT CNPJ_CPF FROM SUBCONTRATADA WHERE ID_SUBCONTRATADA = 990001")).toString(),
        kAlfanumerico);
}

// A legal name the database cannot hold, a character outside WIN1252 or a
// text longer than the column (the box caps typing; the check is the
// record's, whatever filled it), is named by its label with the focus on it.
TEST_F(Tela, ALegalNameTheDatabaseCannotHoldIsNamedByItsLabelAndFocused)
{
    // Four UTF-8 bytes make one character, which QString holds as two units. The message has to
    // quote both, or half a character would be shown.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Caso {
        const char* nome;
        QString razao;
        QString mensagem;
    };
    // The second name has 83 letters against a limit of 82, the shortest text that must be
    // refused. Its message is about length, whereas the first is about a character the database's
    // character set lacks.
    const Caso casos[] = {
        { "emoji", QStringLiteral("RISO ") + emoji,
            QStringLiteral("O campo Razão Social contém caracteres que não podem ser gravados: ") + emoji },
        { "longa demais", QString(83, u'A'), QStringLiteral("O campo Razão Social aceita no máximo 82 caracteres.") },
    };
    zktest::DialogosGuard d;
    TfrmClienteCad tela(*dm);
    tela.show();
    tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"))->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    QTest::keyClicks(caixa(tela, "dbeCNPJ"), zktest::cnpj(QStringLiteral("112223330001")));
    tela.findChild<QComboBox*>(QStringLiteral("rgTipoCliente"))->setCurrentIndex(1);
    auto* cnae = caixa(tela, "meCodigo");
    cnae->setText(QStringLiteral("9799901"));
    emit cnae->editingFinished();
    const int antes = val(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The box's own cap has to be lifted first; with it in place setText() would cut the 83
        // letters and the length check on the record would not be reached. 32767 is the default of
        // a QLineEdit.
        caixa(tela, "dbeRazaoSocial")->setMaxLength(32767);
        caixa(tela, "dbeRazaoSocial")->setText(c.razao);
        // The focus is moved elsewhere on purpose, so that finding it in the legal name box
        // afterwards shows that the refused save put it there.
        caixa(tela, "dbeCNPJ")->setFocus();
        d->mostrados.clear();
        tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
        EXPECT_EQ(d->textos().join(u'|').toStdString(),
            (QStringLiteral("Não foi possível gravar o registro.\n") + c.mensagem).toStdString());
        EXPECT_EQ(tela.focusWidget(), caixa(tela, "dbeRazaoSocial"));
        EXPECT_TRUE(tela.editando());
        // The count was taken before the first attempt, so it also shows that neither refused save
        // left a row behind. Both cases run in the same inclusion, which a refusal must keep open.
        EXPECT_EQ(val(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt(), antes);
    }
}

TEST_F(Tela, PartnerLookupFollowsTheNormalisedCNPJ)
{
    zktest::DialogosGuard d;
    ex(QStringLiteral("INSERT INTO SUBCONTRATADA (ID_SUBCONTRATADA, RAZAO_SOCIAL, CNPJ_CPF, TPINSC) "
                      "VALUES (990002, 'PARCEIRA ALFA', :N, 1)"),
        { { QStringLiteral("N"), kAlfanumerico } });
    TfrmSubContratada tela(*dm);
    tela.show();
    auto* botao = tela.findChild<QPushButton*>(QStringLiteral("bbCNPJ"));
    auto* pc = tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"));
    pc->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    // The button follows the number once punctuation and case are put aside. 12.ABC.345/01DE-35
    // and 12abc34501de35 both come to 14 characters and enable it; 12ABC34501DE3 has 13 and
    // 123.456.789-09 just 11 digits, so they leave it disabled.
    struct Caso {
        const char* digitado;
        bool habilita;
    } casos[] = { { "12.ABC.345/01DE-35", true }, { "12abc34501de35", true }, { "11.222.333/0001-81", true },
        { "12ABC34501DE3", false }, { "123.456.789-09", false } };
    for (const Caso& c : casos) {
        // keyClicks() adds to the text already there, so the box is emptied before each case.
        caixa(tela, "dbeCNPJ")->clear();
        QTest::keyClicks(caixa(tela, "dbeCNPJ"), QString::fromLatin1(c.digitado));
        EXPECT_EQ(botao->isEnabled(), c.habilita) << c.digitado;
    }
    tela.findChild<QPushButton*>(QStringLiteral("bbCancela"))->click();

    // A stored alphanumeric partner opened for alteration.
    tela.lista().fetchAll();
    const int r = tela.lista().find(
        [&](int row) { return tela.lista().value(row, QStringLiteral("ID_SUBCONTRATADA")).toInt() == 990002; });
    ASSERT_GE(r, 0);
    tela.grade()->setCurrentRow(r);
    pc->setCurrentIndex(1);
    tela.findChild<QPushButton*>(QStringLiteral("bbAltera"))->click();
    ASSERT_TRUE(tela.editando());
    // Nothing was typed this time: the button has to be enabled by the number loaded with the
    // record.
    EXPECT_TRUE(botao->isEnabled());
}

// The partner's activity and city boxes: described as typed and as loaded,
// an unknown code refused with the focus kept, their buttons live only while
// editing, and the activity's risk grade and group saved with the partner.
TEST_F(Tela, PartnerActivityAndCityLookups)
{
    zktest::DialogosGuard d;
    TfrmSubContratada tela(*dm);
    tela.show();
    auto* pc = tela.findChild<QTabWidget*>(QStringLiteral("pcEmpresa"));
    auto* cnae = caixa(tela, "meCodigo");
    auto* cidade = caixa(tela, "dbeCidade");
    auto* risco = tela.findChild<QSpinBox*>(QStringLiteral("edtRisco"));
    const auto texto = [&](const char* nome) { return tela.findChild<QLabel*>(QString::fromLatin1(nome))->text(); };
    // Checks the two lookup buttons and the activity box together. The box counts as closed when
    // it is read-only or disabled, so the screen may use either way to lock it.
    const auto botoesVivos = [&](bool vivos) {
        for (const char* b : { "bCNAE", "bCidade" })
            EXPECT_EQ(tela.findChild<QAbstractButton*>(QString::fromLatin1(b))->isEnabled(), vivos) << b;
        EXPECT_EQ(cnae->isReadOnly() || !cnae->isEnabled(), !vivos);
    };
    pc->setCurrentIndex(1);
    botoesVivos(false);
    tela.findChild<QPushButton*>(QStringLiteral("bbInclui"))->click();
    ASSERT_TRUE(tela.editando());
    botoesVivos(true);
    QTest::keyClicks(caixa(tela, "dbeCNPJ"), zktest::cnpj(QStringLiteral("112223330001")));
    caixa(tela, "dbeRazaoSocial")->setText(QStringLiteral("PARCEIRA DAS CAIXAS"));

    // The message decides how a row is checked: with one the code is refused, without one it must
    // be described. Each box meets its unknown code first and its known one last, which leaves a
    // city and an activity the partner can be saved with.
    struct Caso {
        QLineEdit* caixa;
        const char* codigo;
        const char* descricao; // nullptr: unknown, refused
        const char* nomeDescricao;
        const char* mensagem;
    } casos[] = {
        { cnae, "0000000", nullptr, "lCNAE", "CNAE não cadastrado" },
        { cidade, "99999999", nullptr, "lCidade", "Cidade não cadastrada" },
        { cidade, "990001", "SÃO JOSÉ DO TESTE", "lCidade", nullptr },
        { cnae, "9799901", nullptr, "lCNAE", nullptr }, // known: described, no message
    };
    for (const Caso& c : casos) {
        d->mostrados.clear();
        // The focus is given to the box first, as an operator's would be, so that the later check
        // shows it was kept there after the refusal.
        c.caixa->setFocus();
        c.caixa->setText(QString::fromLatin1(c.codigo));
        emit c.caixa->editingFinished();
        if (c.mensagem) {
            EXPECT_EQ(d->textos(), QStringList { QString::fromUtf8(c.mensagem) }) << c.codigo;
            EXPECT_EQ(texto(c.nomeDescricao), QString()) << c.codigo;
            EXPECT_EQ(tela.focusWidget(), c.caixa) << c.codigo;
        } else {
            EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(u'|').toStdString();
            EXPECT_FALSE(texto(c.nomeDescricao).isEmpty()) << c.codigo;
            if (c.descricao) {
                EXPECT_EQ(texto(c.nomeDescricao), QString::fromUtf8(c.descricao));
            }
        }
    }
    // The description is kept while editing, to be compared with the one shown when the saved
    // partner is loaded again.
    const QString atividade = texto("lCNAE");
    EXPECT_EQ(risco->value(), 2);
    // The grade filled in from the activity is 2; changing it to 3 lets the checks after the save
    // tell the operator's value from the stored default.
    risco->setValue(3);
    caixa(tela, "edtGrupo")->setText(QStringLiteral("C-9"));
    tela.findChild<QPushButton*>(QStringLiteral("bbGrava"))->click();
    ASSERT_FALSE(tela.editando()) << d->textos().join(u'|').toStdString();
    EXPECT_EQ(val(QStringLiteral("SELECT CNAE FROM SUBCONTRATADA WHERE RAZAO_SOCIAL = 'PARCEIRA DAS CAIXAS'"))
                  .toString()
                  .trimmed(),
        QStringLiteral("9799901"));
    // The risk grade is stored in the activity's own row and not in the partner's, so a change
    // made on this screen holds for the code itself.
    EXPECT_EQ(val(QStringLiteral("SELECT RISCO FROM CNAE WHERE CODIGO = '9799901'")).toInt(), 3);

    // Browsing back to the saved partner shows what was saved.
    botoesVivos(false);
    tela.lista().fetchAll();
    const int r = tela.lista().find([&](int row) {
        return tela.lista().value(row, QStringLiteral("RAZAO_SOCIAL")).toString()
            == QStringLiteral("PARCEIRA DAS CAIXAS");
    });
    ASSERT_GE(r, 0);
    // Setting the row that is already current would not make the screen load anything, so the test
    // steps off it and back: from row 0 to row 1, from any other to row 0.
    tela.grade()->setCurrentRow(r == 0 ? 1 : 0);
    tela.grade()->setCurrentRow(r);
    EXPECT_EQ(cnae->text(), QStringLiteral("9799901"));
    EXPECT_EQ(texto("lCNAE"), atividade);
    EXPECT_EQ(risco->value(), 3);
    EXPECT_EQ(caixa(tela, "edtGrupo")->text(), QStringLiteral("C-9"));
    EXPECT_EQ(texto("lCidade"), QStringLiteral("SÃO JOSÉ DO TESTE"));
}

} // namespace

namespace {
// The wait window's texts, in order ("<fim>" when it is hidden).
class EsperaVista : public Geral::ApresentadorEspera {
public:
    // The list is neither copied nor owned. It must outlive this object, which stays installed for
    // the whole program until it is replaced.
    explicit EsperaVista(QStringList* vistos)
        : m_vistos(vistos)
    {
    }
    void mostra(const QString& texto, bool) override { *m_vistos << texto; }
    void esconde() override { *m_vistos << QStringLiteral("<fim>"); }
    // Progress and event processing are left out of the list, so a comparison sees just the texts
    // shown and the hiding.
    void progresso(int) override { }
    void processaEventos() override { }

private:
    QStringList* m_vistos;
};
} // namespace

// The client screen's partner and contract pickers: the partner list opens
// through its key on the partner the box holds and gives the chosen one
// back; closing either without a choice gives the current one back.
TEST_F(Tela, PartnerAndContractPickersGiveTheChoiceBack)
{
    zktest::DialogosGuard d;
    for (const auto& [id, nome] : { std::pair { 990011, "PARCEIRA UM" }, std::pair { 990012, "PARCEIRA DOIS" } })
        ex(QStringLiteral("INSERT INTO SUBCONTRATADA (ID_SUBCONTRATADA, RAZAO_SOCIAL, CNPJ_CPF, TPINSC) "
                          "VALUES (:I, :R, '11222333000181', 1)"),
            { { QStringLiteral("I"), id }, { QStringLiteral("R"), QString::fromLatin1(nome) } });
    registraTelasEmpresas();
    QDialog chamadora;
    chamadora.show();
    int inicial = 0;
    zktest::quandoAbrir<TfrmSubContratada>([&](TfrmSubContratada& t) {
        // Read before the test moves the row, this is the partner the list opened on; it must be
        // the 990012 passed in, not simply the first row.
        inicial = t.lista().value(t.linhaAtual(), QStringLiteral("ID_SUBCONTRATADA")).toInt();
        const int r = t.lista().find(
            [&](int row) { return t.lista().value(row, QStringLiteral("ID_SUBCONTRATADA")).toInt() == 990011; });
        t.grade()->setCurrentRow(r);
        t.findChild<QPushButton*>(QStringLiteral("bbSeleciona"))->click();
    });
    // The picker is opened on one partner and the other is chosen, so a call that just returned
    // its argument would fail here. The rejected call further down has to do exactly that.
    EXPECT_EQ(TfrmSubContratada::escolhe(*dm, 990012, &chamadora), 990011);
    EXPECT_EQ(inicial, 990012);
    zktest::quandoAbrir<TfrmSubContratada>([](TfrmSubContratada& t) { t.reject(); });
    EXPECT_EQ(TfrmSubContratada::escolhe(*dm, 990012, &chamadora), 990012);
    // The screen registration is dropped here, ahead of the contract picker, which is called
    // without it.
    Telas::limpa();

    const int cliente = salvaNovo(QStringLiteral("CLIENTE DOS CONTRATOS"), kAlfanumerico);
    ParceirasRegras::salvaContrato(dm->dbTolvane(),
        { { QStringLiteral("ID_CLIENTE"), cliente }, { QStringLiteral("ID_CONTRATO"), 77 },
            { QStringLiteral("NR_CONTRATO"), QStringLiteral("C-77") } },
        true);
    zktest::quandoAbrir<TfrmSubContratada_Contrato>(
        [](TfrmSubContratada_Contrato& t) { t.findChild<QPushButton*>(QStringLiteral("bbSeleciona"))->click(); });
    // The client has contract 77 alone and the current value passed is 5, which matches none saved
    // here. Choosing gives 77, while rejecting gives back 5 as it came, with no check that such a
    // contract exists.
    EXPECT_EQ(TfrmSubContratada_Contrato::escolhe(*dm, cliente, 5, &chamadora), 77);
    zktest::quandoAbrir<TfrmSubContratada_Contrato>([](TfrmSubContratada_Contrato& t) { t.reject(); });
    EXPECT_EQ(TfrmSubContratada_Contrato::escolhe(*dm, cliente, 5, &chamadora), 5);
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
}

// The partner and contract screens open their lists under a wait window,
// hidden once the screen is up.
TEST_F(Tela, PartnerAndContractListsOpenUnderTheirWaitWindows)
{
    zktest::DialogosGuard d;
    QStringList vistos;
    // Installed before either screen is built, since the wait text belongs to the opening of the
    // list. The whole list is compared below, so a second window or a missing end would fail.
    Geral::instalaApresentadorEspera(std::make_unique<EsperaVista>(&vistos));
    {
        TfrmSubContratada parceiras(*dm);
        parceiras.show();
        EXPECT_EQ(vistos, (QStringList { QStringLiteral("Processando SUBCONTRATADAs..."), QStringLiteral("<fim>") }));
    }
    vistos.clear();
    {
        TfrmSubContratada_Contrato contratos(*dm, salvaNovo(QStringLiteral("CLIENTE DOS CONTRATOS"), kAlfanumerico));
        contratos.show();
        EXPECT_EQ(vistos, (QStringList { QStringLiteral("Processando CONTRATOS..."), QStringLiteral("<fim>") }));
    }
    // Taken out while the list it writes to still exists; a later wait window would otherwise
    // write through a pointer to a dead local.
    Geral::instalaApresentadorEspera(nullptr);
    EXPECT_TRUE(d->mostrados.isEmpty()) << d->textos().join(QLatin1Char('|')).toStdString();
}

// "Im&prime" lists the clients with the activity, its group and the lives
// (the analytic listing of the options window).
TEST_F(Tela, ClientListingCarriesActivityGroupAndLives)
{
    zktest::DialogosGuard d;
    const int id = salvaNovo(QStringLiteral("LISTAGEM TESTE"), kAlfanumerico);
    zktest::makeEmployee(dm->dbTolvane(), id);
    zktest::makeEmployee(dm->dbTolvane(), id);
    TfrmClienteCad tela(*dm);
    QString impressa;
    // The two hooks are shared by the whole program. The viewer is saved and replaced to capture
    // the report as text, and both are reset right after the click, because the replacement refers
    // to a local of this test.
    const auto mostra = ListagemClientesTela::mostra;
    ListagemClientesTela::mostra = [&](const zk::report::PreparedReport& r, const QString&) { impressa = r.dump(); };
    ListagemClientesTela::preparaOpcoes = [](TfrmClientesTipoImp& o) {
        o.show();
        o.findChild<QAbstractButton*>(QStringLiteral("rgTipoImp1"))->click();
        o.findChild<QPushButton*>(QStringLiteral("bbConfirma"))->click();
    };
    tela.show();
    tela.findChild<QPushButton*>(QStringLiteral("bbImprime"))->click();
    ListagemClientesTela::preparaOpcoes = {};
    ListagemClientesTela::mostra = mostra;
    // The client's block: its code, then its activity, group and lives.
    const qsizetype inicio = impressa.indexOf(QStringLiteral("\"Código: %1\"").arg(id));
    ASSERT_GE(inicio, 0) << impressa.toStdString();
    // Cuts the text from the client's code to the next "Observações:" after it. The activity,
    // group and lives are then looked for in this client's block, and another client's values
    // cannot satisfy the checks.
    const QString bloco = impressa.mid(inicio, impressa.indexOf(QStringLiteral("Observações:"), inicio) - inicio);
    // The stored code 9799901 prints as 97.99-9-01, split into groups of two, two, one and two
    // digits. The 2 expected as lives comes from the two employees created at the start.
    EXPECT_TRUE(bloco.contains(QStringLiteral("\"CNAE: 97.99-9-01\""))) << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(QStringLiteral("\"GRUPO: C-1\""))) << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(QStringLiteral("\"Qtd. Funcionários: 2\""))) << bloco.toStdString();
}
