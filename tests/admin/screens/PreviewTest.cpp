// The shared preview offscreen: navigation and the status line, keys, zoom
// items, search, the page editor, PDF export with and without the save
// dialog, the formats that come later, the message naming the file
// written, and the export error message.
#include "admin/screens/PreviewFR4.h"

#include "platform/report/ListaRegistros.h"
#include "platform/report/view/PreviewView.h"
#include "support/DialogosRoteiro.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zk::report;

namespace {

// Row i carries the id i and the name "SETOR i", so a test can search for a known row. The row
// count decides how many pages come out: the navigation test passes 130 and requires at least
// three pages.
PreparedReport lista(int rows)
{
    auto ds = std::make_shared<MemoryTable>(QStringList{"ID", "NOME"});
    for (int i = 1; i <= rows; ++i)
        ds->appendRow({i, QStringLiteral("SETOR %1").arg(i)});
    return listaRegistros(QStringLiteral("LISTAGEM DE SETORES"), ds,
                          {{QStringLiteral("Código"), QStringLiteral("ID"), 60}, {QStringLiteral("Nome"), QStringLiteral("NOME")}});
}

// Finds a button by its object name at any depth below the form. findChild returns null when
// nothing matches, so the names used here must follow the object names set on the form.
QPushButton* botao(TfrmPreviewFR4& f, const char* name)
{
    return f.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

TEST(PreviewFR4, NavigationKeysAndStatusLine)
{
    TfrmPreviewFR4 f;
    EXPECT_FALSE(botao(f, "bbPrint")->isEnabled()); // until a report is there
    f.setTitulo(QStringLiteral("Listagem de Setores"));
    f.setReport(lista(130));
    f.resize(900, 700);
    f.show();
    // The page count depends on the layout, so it is measured and not written down. Three pages
    // are the least that keep first, second and last apart in the steps below.
    const int n = f.preview()->pageCount();
    ASSERT_GE(n, 3);
    EXPECT_TRUE(botao(f, "bbPrint")->isEnabled());
    EXPECT_EQ(f.titulo(), QStringLiteral("Listagem de Setores"));
    // The status line counts from 1 while currentPage() counts from 0: index 0 reads "Página: 1".
    EXPECT_EQ(f.statusText(), QStringLiteral(" Página: 1 de %1").arg(n));
    botao(f, "btnNextPage")->click();
    EXPECT_EQ(f.statusText(), QStringLiteral(" Página: 2 de %1").arg(n));
    botao(f, "bbUltimo")->click();
    // One arg() call fills both %1 places, so with three pages this expects "Página: 3 de 3".
    EXPECT_EQ(f.statusText(), QStringLiteral(" Página: %1 de %1").arg(n));
    botao(f, "btnPrevPage")->click();
    // One step back from the last index, n - 1. With three pages that is index 1.
    EXPECT_EQ(f.preview()->currentPage(), n - 2);
    QTest::keyClick(f.preview(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(f.preview()->currentPage(), 0);
    QTest::keyClick(f.preview(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.preview()->currentPage(), n - 1);
    // Going back to the first page gives the key presses a known start. The four together make the
    // 1200 units of the message, 300 each, and must end on index 1, the second page.
    botao(f, "bbInicio")->click();
    QTest::keyClick(f.preview(), Qt::Key_PageDown);
    QTest::keyClick(f.preview(), Qt::Key_PageDown);
    QTest::keyClick(f.preview(), Qt::Key_PageDown);
    QTest::keyClick(f.preview(), Qt::Key_PageDown);
    EXPECT_EQ(f.preview()->currentPage(), 1) << "1200 scroll units at 100 % reach page 2";

    auto* zoom = f.findChild<QComboBox*>(QStringLiteral("cbVisualiza"));
    // The indexes 0 and 6 used below are the first and last of seven items, so another count stops
    // the test here.
    ASSERT_EQ(zoom->count(), 7);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100 %"));
    // The scale at "100 %" is taken as the base, so that the first item can be checked as twice
    // that value whatever the screen resolution is.
    const double real = f.preview()->scale();
    zoom->setCurrentIndex(0);
    EXPECT_NEAR(f.preview()->scale(), 2 * real, 1e-9);
    zoom->setCurrentIndex(6);
    EXPECT_EQ(f.preview()->zoomMode(), PreviewView::ZoomMode::TwoPages);
}

TEST(PreviewFR4, SearchAndPageEditor)
{
    zktest::DialogosGuard d;
    TfrmPreviewFR4 f;
    f.setReport(lista(130));
    // The lower-case text has to find the row "SETOR 120", so the search ignores case. The row
    // lies far enough down to prove that the view moves to the page of the hit.
    ASSERT_TRUE(f.procura(QStringLiteral("setor 120")));
    // This is a copy, so the failed search that follows cannot change the page and item the edit
    // uses.
    const SearchHit hit = f.preview()->lastHit();
    EXPECT_EQ(f.preview()->currentPage(), hit.page);
    EXPECT_GT(hit.page, 0);
    EXPECT_FALSE(f.procura(QStringLiteral("não existe")));
    // The list holds exactly one text, which also proves that the successful search before it
    // showed no message.
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Texto não encontrado.")});

    f.aplicaEdicao(hit.page, hit.item, QStringLiteral("SETOR CORRIGIDO"));
    EXPECT_EQ(f.preview()->report().pages.at(hit.page).items.at(hit.item).lines,
              QStringList{QStringLiteral("SETOR CORRIGIDO")});
    // Edits survive an export: the prepared pages are not rebuilt.
    QTemporaryDir dir;
    f.pastaDocumentos = dir.path();
    // This callback stands in for the save dialog. Handing back the proposed path accepts it, and
    // an empty answer cancels.
    f.escolheArquivo = [](const QString& proposto, const QString&) { return proposto; };
    ASSERT_FALSE(f.exportaPdf().isEmpty());
    EXPECT_TRUE(f.preview()->report().plainText().contains(QStringLiteral("SETOR CORRIGIDO")));
}

TEST(PreviewFR4, ExportMenu)
{
    zktest::DialogosGuard d;
    TfrmPreviewFR4 f;
    f.setReport(lista(10));
    QTemporaryDir dir;
    f.pastaDocumentos = dir.path();
    QStringList itens;
    // The order matters as well as the texts: the proposals and filters collected below are read
    // by position in this menu.
    for (QAction* a : f.menuExportar()->actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"PDF", "PDF 2 - v2", "Excel XLsX", "Excel XLS v2", "Excel XLSX v3",
                                  "CSV (Excel sen Formatação)", "RTF (Word)", "RTF (Word) v2", "DOC (Word) v2"}));

    // Every item asks where, proposing the report's title as the name in the
    // documents folder with the format's filter; cancelling writes nothing.
    const QString gravado = QStringLiteral("Arquivo gravado em: ");
    // The title contains a colon and a slash on purpose. Both are dropped from the proposed file
    // name, and "Setores: 2026/A" becomes "Setores 2026A".
    f.setTitulo(QStringLiteral("Listagem de Setores: 2026/A"));
    QStringList propostos, filtros;
    QString resposta;
    // The answer is captured by reference, so the test changes what the dialog replies by
    // assigning resposta later. While it is empty, each call counts as a cancel.
    f.escolheArquivo = [&](const QString& p, const QString& fl) {
        propostos << p;
        filtros << fl;
        return resposta;
    };
    for (QAction* a : f.menuExportar()->actions())
        a->trigger();
    // One proposal for each of the nine menu entries. Positions 0, 2 and 6 are "PDF", "Excel XLsX"
    // and "RTF (Word)".
    EXPECT_EQ(propostos.size(), 9);
    EXPECT_EQ(propostos.value(0), dir.path() + QStringLiteral("/Listagem de Setores 2026A.pdf"));
    EXPECT_EQ(propostos.value(2), dir.path() + QStringLiteral("/Listagem de Setores 2026A.xlsx"));
    EXPECT_EQ(propostos.value(6), dir.path() + QStringLiteral("/Listagem de Setores 2026A.rtf"));
    EXPECT_EQ(filtros.value(0), QStringLiteral("Adobe Acrobat (*.pdf)"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(d->textos().isEmpty()); // a cancel says nothing

    // The name accepted: written there, and the user is told where.
    resposta = dir.filePath(QStringLiteral("escolhido.pdf"));
    EXPECT_EQ(f.exportaPdf(), resposta);
    EXPECT_TRUE(QFileInfo::exists(resposta));
    EXPECT_EQ(d->textos(), QStringList { gravado + resposta });
    d->mostrados.clear();
    // A report without a title still proposes a name.
    f.setTitulo(QString());
    propostos.clear();
    // Emptying the answer turns the next export into a cancel. It adds no message, which the exact
    // comparison after the send button relies on.
    resposta.clear();
    f.exportaPdfComDialogo();
    // Without a title the name is "ZK" and exactly five digits, such as ZK01234.pdf. value(0)
    // gives an empty string if nothing was proposed, so the match fails without an index error.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/ZK\\d{5}\\.pdf$")).match(propostos.value(0)).hasMatch())
        << propostos.value(0).toStdString();

    // Sending needs the own company configured first.
    botao(f, "bbEnviaPDF")->click();
    EXPECT_EQ(d->textos(), QStringList{QStringLiteral("Empresa não configurada\nConfigure-a através do parâmetros do sistema")});

    // A failed export says it failed, and only that.
    d->mostrados.clear();
    // No directory can be created under /proc, not even by root, so the write fails whichever user
    // runs the tests.
    f.pastaDocumentos = QStringLiteral("/proc/sem/permissao");
    f.escolheArquivo = [](const QString& proposto, const QString&) { return proposto; };
    EXPECT_TRUE(f.exportaPdf().isEmpty());
    ASSERT_EQ(d->mostrados.size(), 1);
    EXPECT_EQ(d->mostrados.first().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(d->mostrados.first().texto,
              QStringLiteral("Ocorreram erros. Tente novamente.\nTalvez vc não tenha permissão para escrever nesse "
                             "diretório\nPersistindo o erro consulte o administrador do sistema"));
    EXPECT_TRUE(botao(f, "bbPrint")->isEnabled()); // the buttons come back after a failed export
}

TEST(PreviewFR4, ShowPreviewReachesTheInstalledWindow)
{
    QString titulo;
    // The handler holds a reference to the local titulo, so it has to be removed before this
    // function returns. With none installed, showPreview returns false.
    setPreviewHandler([&](const PreparedReport&, const QString& t) { titulo = t; });
    EXPECT_TRUE(showPreview(lista(1), QStringLiteral("Listagem de Cargos dos Usuários")));
    EXPECT_EQ(titulo, QStringLiteral("Listagem de Cargos dos Usuários"));
    setPreviewHandler({});
    EXPECT_FALSE(showPreview(lista(1), QStringLiteral("x")));
}

// The preview fills a 1366×768 desktop: whatever the report's title, its
// button row fits 1366 px, and every button shows whole. It opens maximised.
TEST(PreviewFR4, FitsA1366ScreenWhateverItsTitle)
{
    const QString titulos[] = {
        QStringLiteral("Ficha Médica"),
        QStringLiteral(
            "RELAÇÃO DE EMPREGADOS COM EXAMES PERIÓDICOS VENCIDOS OU A VENCER NO PERÍODO POR SETOR E FUNÇÃO"),
    };
    for (const QString& titulo : titulos) {
        SCOPED_TRACE(titulo.toStdString());
        TfrmPreviewFR4 f;
        f.setTitulo(titulo);
        f.setReport(lista(3));
        // A layout does not let its window shrink below this width, so a long title that widened
        // it would push the form past the screen.
        EXPECT_LE(f.minimumSizeHint().width(), 1366);
        f.resize(1366, 700);
        f.show();
        // The pending resize and layout events must run first, or the button positions measured
        // below would be stale.
        QApplication::processEvents();
        for (QPushButton* b : f.findChildren<QPushButton*>()) {
            // Buttons may sit inside nested panels, so their corner is converted to form
            // coordinates before it is compared with the form's rectangle.
            const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(f.rect().contains(r)) << b->objectName().toStdString();
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->objectName().toStdString();
        }
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lTituloManut"))->toolTip().toStdString(), titulo.toStdString());
    }
    bool maximizada = false;
    // The timer is queued before mostra, which holds control until the window closes. It fires
    // inside that window's event loop, notes the state and rejects the window, which lets the call
    // return.
    QTimer::singleShot(0, [&] {
        if (TfrmPreviewFR4* aberta = TfrmPreviewFR4::atual()) {
            maximizada = aberta->windowState() & Qt::WindowMaximized;
            aberta->reject();
        }
    });
    TfrmPreviewFR4::mostra(lista(1), QStringLiteral("Listagem de Setores"));
    EXPECT_TRUE(maximizada);
}
