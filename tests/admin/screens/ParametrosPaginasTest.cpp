// The parameters screen's pages driven as the operator does: the standard
// exams, the screens it opens through the opener registry, the ASO number
// list, the QR code test, the default city and the layout previews (both
// the prepared page and the preview the button opens).
#include "admin/ItensRelatorio.h"
#include "admin/ParametrosFixture.h"
#include "admin/screens/ExamesPadraoPagina.h"
#include "admin/screens/Parametros.h"
#include "admin/screens/PreviewFR4.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "platform/data/Sql.h"
#include "platform/report/Geral2Imagens.h"
#include "platform/report/view/PreviewView.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace Sql = zk::data::Sql;
using ParametrosRegras::Layout;

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// The answer to a button whose screen has no opener registered under its key.
const QString kIndisponivel = S("Esta tela ainda não está disponível nesta versão.");

class ParametrosPaginas : public zktest::TelaTest {
protected:
    // User 3 is put in the session before any screen is built, and parametro() reads the row of
    // that same user. The exam tables are emptied first, so the catalogue holds exactly three
    // exams and the tests can rely on rows 0, 1 and 2 being AUDIOMETRIA, HEMOGRAMA and RAIO X.
    void SetUp() override
    {
        zktest::TelaTest::SetUp();
        auto& c = db();
        zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdUsuarioSel = 3; });
        zktest::makeClient(c, { { "ID_CLIENTE", 1 } });
        dm->cliente().seleciona(1);
        Sql::exec(c,
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET ESOCIAL_AVISAR_DIAS_ANTES = 10, "
                           "PGR_AVISAR_DIAS_ANTES = 10, PCMSO_AVISAR_DIAS_ANTES = 20"));
        Sql::exec(c, QStringLiteral("DELETE FROM EXAMES_PADRAO"));
        Sql::exec(c, QStringLiteral("DELETE FROM TIPO_EXAME"));
        exame("AUD", "AUDIOMETRIA");
        exame("HEM", "HEMOGRAMA");
        exame("RX", "RAIO X");
    }
    // The opener registry is shared between tests, and the openers registered here capture test
    // locals by reference. Emptying it keeps a later test from calling into variables that are
    // gone.
    void TearDown() override
    {
        Telas::limpa();
        zktest::TelaTest::TearDown();
    }
    // Also called while a catalogue dialog is open, to act as the operator adding an exam there.
    void exame(const char* codigo, const char* descricao)
    {
        Sql::exec(db(),
            QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) "
                           "VALUES (1, 'EXAME', :C, :D, '')"),
            { { QStringLiteral("C"), S(codigo) }, { QStringLiteral("D"), S(descricao) } });
    }
    // Reads one column from top to bottom, so comparisons check the order as well as the content.
    // The cells in that column must be filled, as a missing item is not tested for.
    static QStringList linhas(const QTableWidget* t, int coluna = 0)
    {
        QStringList r;
        for (int i = 0; i < t->rowCount(); ++i)
            r << t->item(i, coluna)->text();
        return r;
    }
    // A column name cannot be bound as an SQL parameter, so it is placed in the text itself; pass
    // literal names only.
    QVariant parametro(const char* coluna)
    {
        return Sql::value(db(),
            QStringLiteral("SELECT FIRST 1 %1 FROM PARAMETROS WHERE ID_USUARIO = 3").arg(QString::fromLatin1(coluna)));
    }
};

using zktest::relatorio::item;

} // namespace

TEST_F(ParametrosPaginas, StandardExamsAreChosenSearchedAddedOnceAndRemovedOnConfirmation)
{
    TfrmParametros frm(*dm);
    auto* pagina = frm.findChild<ExamesPadraoPagina*>();
    ASSERT_NE(pagina, nullptr);
    auto* cad = acha<QTableWidget>(frm, "dbgCadastrados");
    auto* pad = acha<QTableWidget>(frm, "dbgPadrao");
    EXPECT_EQ(linhas(cad), (QStringList { "AUDIOMETRIA", "HEMOGRAMA", "RAIO X" }));
    EXPECT_EQ(pad->rowCount(), 0);

    // Removing from the empty list.
    clica(frm, "bbEliminaExame");
    EXPECT_TRUE(dialogos->mostrou(S("Operação inválida. Arquivo vazio")));

    // "HEMOGRAMA" in row 1 also contains "ra", so landing on row 2 shows that the search matches
    // the start of the description, and without regard to case.
    digita(frm, "edtProcuraExame", QStringLiteral("ra"));
    EXPECT_EQ(cad->currentRow(), 2);
    digita(frm, "edtProcuraExame", QStringLiteral("hem"));
    EXPECT_EQ(cad->currentRow(), 1);
    // The arrow and page keys go on in the list.
    frm.show();
    // Walks up from the page to the form and brings each enclosing tab to the front, because a
    // widget on a hidden tab cannot take the focus. A tab page sits in the stacked widget inside
    // QTabWidget, hence the look at the parent's parent.
    for (QWidget* w = pagina; w && w != &frm; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(w);
    frm.activateWindow();
    // QApplication::focusWidget() returns null while no window of the application is active, so
    // the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    for (Qt::Key k : { Qt::Key_Down, Qt::Key_PageUp }) {
        // The previous key moved the focus to the list, so it is put back in the search box before
        // the next one.
        pagina->edtProcuraExame->setFocus();
        tecla(frm, "edtProcuraExame", k);
        EXPECT_EQ(QApplication::focusWidget(), cad) << k;
        // The key hands the focus over without moving the selection: the row found by "hem" stays
        // current after Down as well as after PageUp.
        EXPECT_EQ(cad->currentRow(), 1);
    }
    frm.hide();

    clica(frm, "bbIncluiExame");
    EXPECT_EQ(linhas(pad), (QStringList { "HEMOGRAMA" }));
    dialogos->mostrados.clear();
    clica(frm, "bbIncluiExame");
    EXPECT_TRUE(dialogos->mostrou(S("Exame já lançado...")));
    EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM EXAMES_PADRAO")).toInt(), 1);

    // No keeps the exam, Yes removes it; each asks first.
    struct Caso {
        // The order of the cases matters: Nao leaves the exam in place for Sim to remove. The
        // other way round, the second case would meet an empty list and get no question.
        Dialogos::Botao resposta;
        // Rows expected to remain, checked in the grid and in the table so that the two cannot
        // drift apart.
        int ficam;
    } casos[] = { { Dialogos::Botao::Nao, 1 }, { Dialogos::Botao::Sim, 0 } };
    for (const Caso& k : casos) {
        dialogos->mostrados.clear();
        dialogos->respostas.enqueue(k.resposta);
        clica(frm, "bbEliminaExame");
        ASSERT_FALSE(dialogos->mostrados.isEmpty());
        EXPECT_EQ(dialogos->mostrados.first().texto, S("Confirma eliminação deste exame?"));
        EXPECT_EQ(dialogos->mostrados.first().titulo, S("Cuidado"));
        EXPECT_EQ(pad->rowCount(), k.ficam);
        EXPECT_EQ(Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM EXAMES_PADRAO")).toInt(), k.ficam);
    }

    // A double click on the left list adds too; a failed inclusion says so.
    pagina->dbgCadastrados->setCurrentCell(0, 0);
    // The signal is emitted directly, which tests the connection without depending on mouse
    // positions. The current cell is set first so that the exam to add is also the selected one.
    emit pagina->dbgCadastrados->cellDoubleClicked(0, 0);
    EXPECT_EQ(linhas(pad), (QStringList { "AUDIOMETRIA" }));
    dialogos->mostrados.clear();
    // Closing the connection makes the insertion fail. HEMOGRAMA is chosen because it is not in
    // the standard list now, so the repeated-exam message cannot take the place of the error. This
    // comes last because the test has no usable database afterwards.
    dm->dbTolvane().close();
    pagina->dbgCadastrados->setCurrentCell(1, 0);
    pagina->incluiExame();
    EXPECT_TRUE(dialogos->mostrou(S("Erro na inclusão de exames")));
}

TEST_F(ParametrosPaginas, TheAnamnesisAndExamCataloguesOpenThroughTheOpenerRegistry)
{
    TfrmParametros frm(*dm);
    // Not built yet: each says so.
    for (const char* botao : { "bbConfiguraFichaMedica", "bbCadastroExames" }) {
        dialogos->mostrados.clear();
        clica(frm, botao);
        EXPECT_TRUE(dialogos->mostrou(kIndisponivel)) << botao;
    }

    // The catalogue opens on company 1 when none is selected, without its
    // selection button, and the exams added there are listed on return.
    bool selecaoVisivel = true;
    // Starts at a value that is neither 0 nor 1, so an opener that was never called is told apart
    // from one called with no company selected.
    int empresa = -1;
    // Registered after the form was built and already used, so the form must look the opener up at
    // the click. The button carries the object name by which the form finds and hides it, and the
    // company is noted as the dialog is built, which requires it to be set before opening.
    Telas::registra(Chaves::TiposExames, [&](QWidget* parent, const Telas::Nada&) -> QWidget* {
        auto* d = new QDialog(parent);
        auto* sel = new QPushButton(QStringLiteral("&Seleção"), d);
        sel->setObjectName(QStringLiteral("bbSeleciona"));
        empresa = dm->sessao().IdEmpresaSel;
        return d;
    });
    // Set up before the click, which does not return until the dialog closes. isVisibleTo tells
    // whether the button itself was hidden, whatever the state of the dialog. The exam is inserted
    // while the dialog is open and the dialog is then rejected, so the form has to read the list
    // again even without an acceptance.
    quandoAbrir<QDialog>([&](QDialog& d) {
        selecaoVisivel = d.findChild<QPushButton*>(QStringLiteral("bbSeleciona"))->isVisibleTo(&d);
        exame("ECG", "ELETROCARDIOGRAMA");
        d.reject();
    });
    zktest::ajustaSessao(*dm, [&](Sessao& s) { s.IdEmpresaSel = 0; });
    clica(frm, "bbCadastroExames");
    EXPECT_EQ(empresa, 1);
    EXPECT_EQ(dm->sessao().IdEmpresaSel, 1);
    EXPECT_FALSE(selecaoVisivel);
    EXPECT_TRUE(linhas(acha<QTableWidget>(frm, "dbgCadastrados")).contains(QStringLiteral("ELETROCARDIOGRAMA")));
}

TEST_F(ParametrosPaginas, TheAsoNumberRangesAreListedByDateAndTheQrCodeIsDrawnOnTest)
{
    auto& c = db();
    // The later date is inserted first and has the lower id, so the expected order can only come
    // from the date. Sorting the displayed text would fail too, since "01/03/2026" comes before
    // "15/01/2026" as a string.
    zktest::parametros::faixasAso(c, { { 1, QDate(2026, 3, 1), 101, 200 }, { 2, QDate(2026, 1, 15), 1, 100 } });
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET QR_CODE_ASO = ''"));
    TfrmParametros frm(*dm);
    auto* lista = acha<QTableWidget>(frm, "dbgListagemAso");
    EXPECT_EQ(linhas(lista, 0), (QStringList { "15/01/2026", "01/03/2026" }));
    EXPECT_EQ(linhas(lista, 1), (QStringList { "1", "101" }));
    EXPECT_EQ(linhas(lista, 2), (QStringList { "100", "200" }));

    auto* img = acha<QLabel>(frm, "imgQrCode");
    auto* memo = acha<QPlainTextEdit>(frm, "mQrCode");
    // Nothing to draw at opening; blanks draw nothing either.
    EXPECT_TRUE(img->pixmap().isNull());
    memo->setPlainText(QStringLiteral("   "));
    clica(frm, "bbTestarQrCode");
    EXPECT_TRUE(img->pixmap().isNull());
    memo->setPlainText(QStringLiteral("[Empresa]\n[CPF]\n"));
    clica(frm, "bbTestarQrCode");
    ASSERT_FALSE(img->pixmap().isNull());
    const QImage desenhado = img->pixmap().toImage();
    // The expected image is made from the text without its final line break. A QR code encodes
    // every character, so the pictures are equal only if the form trims the text before drawing.
    EXPECT_EQ(desenhado, Geral2::Gera_QRCode(QStringLiteral("[Empresa]\n[CPF]")));
    // A text that cannot be drawn keeps the picture.
    memo->setPlainText(QString(4296, QLatin1Char('x')));
    // Lower-case letters need the byte mode of a QR code, which holds at most 2953 bytes, so 4296
    // of them cannot be encoded.
    clica(frm, "bbTestarQrCode");
    EXPECT_EQ(img->pixmap().toImage(), desenhado);
}

TEST_F(ParametrosPaginas, TheDefaultCityIsNamedPickedAndAnUnknownOneIsNotSaved)
{
    auto& c = db();
    const int cidade
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_CIDADE FROM CIDADES ORDER BY ID_CIDADE")).toInt();
    const QString nome = Sql::value(c, QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :I"),
        { { QStringLiteral("I"),
            cidade } }).toString();
    ASSERT_GT(cidade, 0);
    // Any id above the highest one is free, so this city cannot exist whatever the test database
    // contains.
    const int desconhecida = Sql::value(c, QStringLiteral("SELECT MAX(ID_CIDADE) FROM CIDADES")).toInt() + 1000;
    {
        // This form lives in a block of its own, so it is destroyed before the second one is
        // opened on the stored values.
        TfrmParametros frm(*dm);
        auto* codigo = acha<QLineEdit>(frm, "P.CIDADE_PADRAO");
        auto* nomeCidade = acha<QLabel>(frm, "lCidadePadrao");
        codigo->setText(QString::number(desconhecida));
        frm.bbGravaClick();
        EXPECT_TRUE(dialogos->mostrou(S("Cidade não cadastrada")));
        EXPECT_NE(frm.result(), int(QDialog::Accepted));
        EXPECT_EQ(frm.paginaAtual(), S("Opções do Usuário (1)"));
        // No row for user 3 means that the refusal came before anything was written, not after a
        // partial save.
        EXPECT_EQ(Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE ID_USUARIO = 3")).toInt(), 0);

        // The picker of the state chosen beside it.
        QString estadoPedido;
        Telas::registra(
            Chaves::Cidades,
            [&](QWidget* parent, const Telas::Nada&) -> QWidget* {
                // The state is read at the moment the opener runs, so the button must pass on the
                // one chosen in the combo box before it opens the picker.
                estadoPedido = dm->IdEstadoPadrao;
                return new QDialog(parent);
            },
            [&](QWidget*) { return std::optional<int>(cidade); });
        // The dialog is rejected, yet the city is taken over: the choice comes from the opener's
        // second function, not from the dialog's result.
        quandoAbrir<QDialog>([](QDialog& d) { d.reject(); });
        auto* estado = acha<QComboBox>(frm, "P.ESTADO_PADRAO");
        estado->setCurrentText(QStringLiteral("MG"));
        clica(frm, "bbCidadePadrao");
        EXPECT_EQ(estadoPedido, QStringLiteral("MG"));
        EXPECT_EQ(codigo->text(), QString::number(cidade));
        EXPECT_EQ(nomeCidade->text(), nome);
        // The same form that was refused above can now save, because the picker replaced the
        // unknown code.
        frm.bbGravaClick();
        EXPECT_EQ(frm.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(parametro("CIDADE_PADRAO").toInt(), cidade);
    // Opened again, the stored city shows its name.
    TfrmParametros frm(*dm);
    EXPECT_EQ(acha<QLabel>(frm, "lCidadePadrao")->text(), nome);
}

TEST_F(ParametrosPaginas, ThePreviewButtonShowsThePositionsBeingEdited)
{
    TfrmParametros frm(*dm);
    // L is the vertical position and C the horizontal one, so 123 and 45 come out below as the
    // point (45, 123). Nothing is saved beforehand, so the preview has to take the values from the
    // edit boxes.
    acha<QSpinBox>(frm, "C.NOME_L")->setValue(123);
    acha<QSpinBox>(frm, "C.NOME_C")->setValue(45);
    QString titulo;
    QRectF nome;
    // The title and the rectangle are copied while the preview is open, as the item belongs to its
    // report. If the item is missing, the rectangle stays at (0, 0) and the last check fails.
    quandoAbrir<TfrmPreviewFR4>([&](TfrmPreviewFR4& p) {
        titulo = p.titulo();
        if (const auto* i = item(p.preview()->report(), "NOME"))
            nome = i->rect;
        p.reject();
    });
    // The caption alone does not settle which button is meant, so the one inside the "Cabeçalho"
    // page is picked. The ampersand marks the shortcut letter and is part of what text() returns.
    // If no button fits, nothing is clicked and the empty title fails the test.
    for (auto* b : frm.findChildren<QPushButton*>())
        if (b->text() == S("Grava e Visualiza Im&pressão")
            && frm.findChild<QWidget*>(S("Cabeçalho"))->isAncestorOf(b)) {
            b->click();
            break;
        }
    EXPECT_FALSE(dialogos->mostrou(S("A visualização da impressão ainda não está disponível nesta versão.")));
    EXPECT_EQ(titulo, S("Cabeçalho da Ficha Médica"));
    EXPECT_EQ(nome.topLeft(), QPointF(45, 123));
}
