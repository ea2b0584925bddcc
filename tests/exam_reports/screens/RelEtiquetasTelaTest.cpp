// The label screens driven as the operator would: the chooser's entries, the
// folder labels' refusals and their preview printed to the printer's file,
// model 2's spreadsheet, the birthday ticks after printing, the client
// labels' refusal, and the graphic sheets in the shared preview.
#include "core/ListaChamada.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/RelEtiq.h"
#include "exam_reports/screens/RelEtiquetas.h"
#include "exam_reports/screens/RelEtiquetasGrafica.h"
#include "exam_reports/screens/TelasEtiquetas.h"
#include "platform/report/view/PreviewView.h"
#include "printing/screens/PreviewMatricial.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/screens/TelaTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Operates the label screens by clicking and typing, then checks the messages, the preview text,
// the printed bytes, the spreadsheet and the ticks left in the grids. SetUp creates and selects
// one client and points the matrix printer's output at a file in a temporary folder, so printing
// can be read back as bytes. A test that prints calls imprimeQuandoAbrir() before the click that
// opens the preview, because the preview is read and answered while that click is still being
// handled. The graphic labels go through the shared preview handler instead, which TearDown
// removes.
class EtiquetasTela : public zktest::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        cli = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "METALÚRGICA PRIMAVERA INDÚSTRIA E COMÉRCIO" } });
        dm->cliente().seleciona(cli);
        inst.define(QStringLiteral("ArquivoAsoMatricial"), arquivo());
    }
    void TearDown() override
    {
        // The graphic test installs a handler that refers to its own local variables, so it must
        // not outlive the test.
        zk::report::setPreviewHandler({});
        TelaTest::TearDown();
    }
    // Creates an employee and runs the admission label step for him. OTAVIO, in the last test, is
    // created without that step and is still listed for the folder labels.
    int admitido(const char* nome)
    {
        const int e = zktest::makeEmployee(db(), cli, { { "NOME", nome } });
        Geral::ProcessaEtiquetaAdmissional(db(), cli, e);
        return e;
    }
    QString arquivo() const { return pasta.filePath(QStringLiteral("etiquetas.prn")); }
    // The preview's text once it opens, then "&Imprimir".
    void imprimeQuandoAbrir(QString& mostrado)
    {
        // The text is copied before the click on print. mostrado is captured by reference, so the
        // caller's string has to live until the preview has opened.
        quandoAbrir<TfrmPreviewMatricial>([&mostrado](TfrmPreviewMatricial& p) {
            mostrado = p.findChild<QPlainTextEdit*>(QStringLiteral("mPaginas"))->toPlainText();
            p.findChild<QPushButton*>(QStringLiteral("bbImprime"))->click();
        });
    }
    // Relies on the grids' layout: the tick is in column 0 and the name in column 2. Names come
    // back in row order.
    static QStringList ticados(QTableWidget* g)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 0)->checkState() == Qt::Checked)
                r << g->item(i, 2)->text();
        return r;
    }
    // Ticks each row bearing the name and does nothing when none matches, so a misspelt name shows
    // up only in later checks.
    static void marca(QTableWidget* g, const QString& nome)
    {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 2)->text() == nome)
                g->item(i, 0)->setCheckState(Qt::Checked);
    }
    zktest::InstalacaoGuard inst;
    QTemporaryDir pasta;
    int cli = 0;
};

TEST_F(EtiquetasTela, ChooserOpensTheChosenScreenAndTheMenuOpenersNeedAClient)
{
    QStringList abertas;
    // Replaces each screen the chooser offers with a dummy that notes its name, so the test sees
    // which one was opened without building the real screens.
    for (const QString& nome : TfrmRelEtiq::telas())
        Telas::registra(nome, [&abertas, nome](QWidget* parent) -> QWidget* {
            abertas << nome;
            auto* d = new QDialog(parent);
            // The zero timer fires once the dialog's event loop runs and closes it at once;
            // otherwise the click on confirm would wait for an operator.
            QTimer::singleShot(0, d, &QDialog::accept);
            return d;
        });
    TfrmRelEtiq tela(*dm);
    EXPECT_TRUE(acha<QRadioButton>(tela, "rbTipo0")->isChecked());
    EXPECT_EQ(acha<QRadioButton>(tela, "rbTipo4")->text(), QStringLiteral("MATRICIAL - Aniversariantes"));
    clica(tela, "bbConfirma");
    // The same chooser is used again after the first screen closes. Radio buttons exclude each
    // other, so ticking entry 3 releases entry 0.
    acha<QRadioButton>(tela, "rbTipo3")->setChecked(true);
    clica(tela, "bbConfirma");
    EXPECT_EQ(abertas, QStringList({ "TfrmRelEtiquetas", "TfrmRelEtiquetasGrafica" }));

    registraTelasEtiquetas();
    for (const char* nome : { "TfrmRelEtiq", "TfrmRelEtiquetasClientes" })
        EXPECT_TRUE(Telas::abridor(QString::fromLatin1(nome)).cliente) << nome;
}

TEST_F(EtiquetasTela, FolderLabelsRefuseThenPrintTheCopiesFromThePreview)
{
    TfrmRelEtiquetas tela(*dm);
    // The sample cuts the client name at 30 characters, which falls inside the word INDÚSTRIA.
    // section() picks the first line of the label.
    EXPECT_EQ(
        acha<QLabel>(tela, "lAmostra")->text().section(u'\n', 0, 0), QStringLiteral("METALÚRGICA PRIMAVERA INDÚSTRI"));

    // Three refusals in a row, each with its own cause: zero copies, admission labels wanted when
    // there are none, and finally no employee at all.
    digita(tela, "edtCopias", QStringLiteral("0"));
    clica(tela, "bbConfirma");
    acha<QCheckBox>(tela, "ckAdmissionais")->setChecked(true);
    digita(tela, "edtCopias", QStringLiteral("2"));
    clica(tela, "bbConfirma");
    acha<QCheckBox>(tela, "ckAdmissionais")->setChecked(false);
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(),
        QStringList({ "Quantidade de Cópias deve ser maior que 0.", "Não existem etiquetas admissionais",
            "Não há registros nestes parâmetros" }));
    EXPECT_FALSE(QFile::exists(arquivo()));

    // VALÉRIA is entered first on purpose: BRUNO coming first in the printed bytes then shows the
    // order is by name, not by entry.
    admitido("VALÉRIA");
    admitido("BRUNO");
    dialogos->mostrados.clear();
    QString mostrado;
    imprimeQuandoAbrir(mostrado);
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList());
    // The copies box still holds 2 from the refusals above, so two employees give four pages, and
    // the file holds four form feeds, one per page.
    EXPECT_EQ(mostrado.count(QStringLiteral("Página")), 4); // two copies of each
    // The accent of VALÉRIA is dropped in the matrix text.
    EXPECT_TRUE(mostrado.contains(QStringLiteral("VALERIA")));
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count('\f'), 4);
    // The literal is split because C is a hexadecimal digit: written together, the compiler would
    // read it as part of the \x1b escape. The three bytes are 0x1b, the letter C and 9.
    EXPECT_TRUE(bytes.contains(QByteArray("\x1b"
                                          "C\x09",
        3)));
    EXPECT_LT(bytes.indexOf("BRUNO"), bytes.indexOf("VALERIA"));
}

TEST_F(EtiquetasTela, ModelTwoExportsTheSelectedRowsToASpreadsheet)
{
    admitido("RITA");
    TfrmRelEtiquetas2 tela(*dm);
    const QString planilha = pasta.filePath(QStringLiteral("etiquetas.xlsx"));
    // The file chooser is a replaceable function. An empty path stands for a cancelled choice,
    // which must write nothing and say nothing.
    tela.escolheArquivo = [] { return QString(); };
    clica(tela, "bbExcel");
    EXPECT_FALSE(QFile::exists(planilha));
    tela.escolheArquivo = [&] { return planilha; };
    clica(tela, "bbExcel");
    EXPECT_EQ(dialogos->textos(), QStringList());
    // QFileInfo reports size 0 for a file that does not exist, so this covers both existence and
    // content.
    EXPECT_GT(QFileInfo(planilha).size(), 0);
}

TEST_F(EtiquetasTela, BirthdaysOfTheWorkingMonthKeepThePrintedTicked)
{
    // Set before the screen is built, since the month box starts at the month of this working
    // date.
    dm->Data_Atual = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    const int outro = zktest::makeClient(db(), { { "RAZAO_SOCIAL", "OUTRO CLIENTE" } });
    const QDateTime marco(QDate(1980, 3, 2), QTime(0, 0));
    zktest::makeEmployee(db(), cli, { { "NOME", "ALICE" }, { "DATA_NASCIMENTO", marco } });
    zktest::makeEmployee(db(), outro, { { "NOME", "MARCOS" }, { "DATA_NASCIMENTO", marco } });
    zktest::makeEmployee(db(), outro, { { "NOME", "NINA" }, { "DATA_NASCIMENTO", QDateTime(QDate(1980, 4, 2), {}) } });
    TfrmRelEtiquetasAniv tela(*dm);
    EXPECT_EQ(acha<QComboBox>(tela, "cbMes")->currentText(), QStringLiteral("março"));
    auto* g = acha<QTableWidget>(tela, "dbgAniversariantes");
    ASSERT_EQ(g->rowCount(), 2); // every client's
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList({ "Favor selecionar pelo menos um empregado." }));

    clica(tela, "bbSelecionarTodos");
    // Both rows are ticked, but typing the name leaves ALICE out of the print. Afterwards the full
    // list is back and her tick is gone, because only what was printed stays ticked.
    digita(tela, "edtNome", QStringLiteral("MARCOS"));
    QString mostrado;
    imprimeQuandoAbrir(mostrado);
    clica(tela, "bbConfirma");
    EXPECT_TRUE(mostrado.contains(QStringLiteral("MARCOS")));
    EXPECT_FALSE(mostrado.contains(QStringLiteral("ALICE")));
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(ticados(g), QStringList({ "MARCOS" }));

    // Entries count from 0, so index 3 is April. Changing the month reloads the grid, leaving NINA
    // alone.
    acha<QComboBox>(tela, "cbMes")->setCurrentIndex(3);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("NINA"));
}

TEST_F(EtiquetasTela, ClientLabelsNeedATickAndKeepThePrintedTicked)
{
    zktest::makeClient(db(), { { "RAZAO_SOCIAL", "AAA PRIMEIRO" } });
    TfrmRelEtiquetasClientes tela(*dm);
    auto* g = acha<QTableWidget>(tela, "dbgClientes");
    // Taken from the grid instead of being written as a number, so the check does not depend on
    // how many clients the database already holds.
    const int total = g->rowCount();
    clica(tela, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList({ "Favor selecionar pelo menos um cliente." }));
    marca(g, QStringLiteral("AAA PRIMEIRO"));
    marca(g, QStringLiteral("METALÚRGICA PRIMAVERA INDÚSTRIA E COMÉRCIO"));
    // The typed text acts as a starting point in name order, not as a search: METALÚRGICA has no B
    // in its name and stays, while AAA PRIMEIRO sorts before B and is left out.
    digita(tela, "edtNome", QStringLiteral("B"));
    QString mostrado;
    imprimeQuandoAbrir(mostrado);
    clica(tela, "bbConfirma");
    EXPECT_TRUE(mostrado.contains(QStringLiteral("METALURGICA PRIM")));
    EXPECT_FALSE(mostrado.contains(QStringLiteral("AAA PRIMEIRO")));
    EXPECT_EQ(g->rowCount(), total);
    EXPECT_EQ(ticados(g), QStringList({ "METALÚRGICA PRIMAVERA INDÚSTRIA E COMÉRCIO" }));
}

TEST_F(EtiquetasTela, GraphicSheetsInTheSharedPreview)
{
    QStringList titulos;
    QString dump;
    zk::report::setPreviewHandler([&](const zk::report::PreparedReport& r, const QString& t) {
        titulos << t;
        // Overwritten on each preview, so it holds the latest report, whereas titulos keeps the
        // whole sequence.
        dump = r.dump();
    });
    TfrmRelEtiquetasGrafica mala(*dm);
    clica(mala, "bbConfirma");
    EXPECT_EQ(dialogos->textos(), QStringList({ "Não há registros nestes parâmetros" }));
    admitido("LUANA");
    clica(mala, "bbConfirma");
    EXPECT_TRUE(dump.contains(QStringLiteral("\"LUANA\"")));

    zktest::makeEmployee(db(), cli, { { "NOME", "OTAVIO" } });
    TfrmRelEtiquetasGraf pastas(*dm);
    auto* g = acha<QTableWidget>(pastas, "dbgEmpregados");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_TRUE(ticados(g).isEmpty());
    // Searching moves the current row to OTAVIO, the second by name, without ticking him.
    digita(pastas, "edtProcura", QStringLiteral("OT"));
    EXPECT_EQ(g->currentRow(), 1);
    clica(pastas, "bbSelecionarTodos");
    digita(pastas, "edtSaltar", QStringLiteral("3"));
    clica(pastas, "bbConfirma");
    EXPECT_EQ(titulos, QStringList({ "Etiqueta de Empregados - Mala Direta", "Etiqueta de Empregados - Mala Direta" }));
    // Three skipped positions plus two employees make five labels. A skipped one is printed with a
    // dot as its text, and those come before LUANA.
    EXPECT_EQ(dump.count(QStringLiteral("text mCliente")), 5);
    EXPECT_LT(dump.indexOf(QStringLiteral("\".\"")), dump.indexOf(QStringLiteral("\"LUANA\"")));
}

} // namespace
