// The ICD-10 browser offscreen: the tree toggled twice shows each chapter
// once, a leaf filters the list by its code and a chapter brings the whole
// list back, and "&Seleção" hands the three results.
#include "catalogues/screens/CIDCad.h"

#include "platform/data/Sql.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/screens/TelaTest.h"

#include <QApplication>
#include <QSet>
#include <QTreeWidget>

namespace Sql = zk::data::Sql;

namespace {

// Adds nothing to the shared screen fixture; it only groups these tests under a suite name of
// their own.
class CidTela : public zktest::TelaTest { };

// Looks at the direct children only and returns the first match, so the level searched matters:
// "A00-" asked of a chapter would find the block "A00-A09", while asked of that block it finds the
// category. `pai` must not be null.
QTreeWidgetItem* filho(QTreeWidgetItem* pai, const QString& inicio)
{
    for (int i = 0; i < pai->childCount(); ++i)
        if (pai->child(i)->text(0).startsWith(inicio))
            return pai->child(i);
    return nullptr;
}

TEST_F(CidTela, TreeTogglesWithEachChapterOnceAndFiltersByCode)
{
    TfrmCIDCad t(*dm);
    t.show();
    // An odd number of presses leaves the tree shown, having been opened, closed and opened again.
    // A reopening that appended the chapters once more would give 42 top-level items.
    clica(t, "bbMostrar");
    clica(t, "bbMostrar");
    clica(t, "bbMostrar");
    QTreeWidget* tv = t.arvore();
    ASSERT_EQ(tv->topLevelItemCount(), 21);
    // The set folds equal titles together, so 21 here as well rules out one chapter repeated in
    // the place of another.
    QSet<QString> capitulos;
    for (int i = 0; i < tv->topLevelItemCount(); ++i)
        capitulos.insert(tv->topLevelItem(i)->text(0));
    EXPECT_EQ(capitulos.size(), 21);

    QTreeWidgetItem* cap = tv->topLevelItem(0);
    QTreeWidgetItem* bloco = filho(cap, QStringLiteral("A00-A09"));
    // Checked at each level, because the next lookup dereferences this result.
    ASSERT_NE(bloco, nullptr);
    QTreeWidgetItem* cat = filho(bloco, QStringLiteral("A00-"));
    ASSERT_NE(cat, nullptr);
    QTreeWidgetItem* sub = filho(cat, QStringLiteral("A00.1-"));
    ASSERT_NE(sub, nullptr);
    // Making the item current is enough to filter the list; no click is sent.
    tv->setCurrentItem(sub);
    // The model is paged, so without this the loop below would check only the rows already loaded.
    t.lista().fetchAll();
    // An empty list would let the loop pass without comparing anything.
    ASSERT_GT(t.lista().rowCount(), 0);
    for (int r = 0; r < t.lista().rowCount(); ++r)
        EXPECT_TRUE(t.lista().value(r, QStringLiteral("CODIGO")).toString().startsWith(QStringLiteral("A00.1")));

    tv->setCurrentItem(cap);
    t.lista().fetchAll();
    EXPECT_EQ(t.lista().rowCount(), Sql::value(db(), QStringLiteral("SELECT COUNT(*) FROM CID10")).toInt());
}

TEST_F(CidTela, SelectionHandsTheThreeForms)
{
    TfrmCIDCad t(*dm);
    t.show();
    digita(t, "mePesquisa", QStringLiteral("colera devida a vibrio cholerae 01, biotipo el"));
    ASSERT_GE(t.linhaAtual(), 0);
    clica(t, "bbSeleciona");
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    EXPECT_EQ(t.saida(), (Chaves::Cid { QStringLiteral("A00.1"), QStringLiteral("A001"), 3 }));
}

// Building the tree leaves the list in the tree's order on its first row;
// the next search orders it by its column again.
TEST_F(CidTela, TheTreeLeavesTheListInItsOrderUntilTheNextSearch)
{
    TfrmCIDCad t(*dm);
    t.show();
    clica(t, "bbMostrar");
    t.lista().fetchAll();
    QStringList ordem;
    // CODIGO and ID_CID come last to settle ties, so rows of equal title still have one possible
    // order.
    for (const auto& r :
        Sql::rows(db(), QStringLiteral("SELECT CODIGO FROM CID10 ORDER BY TITULO, CODIGO_CID, CODIGO, ID_CID")))
        ordem << r.value(0).toString().trimmed();
    QStringList lista;
    for (int r = 0; r < t.lista().rowCount(); ++r)
        lista << t.lista().value(r, QStringLiteral("CODIGO")).toString().trimmed();
    // The loop below is bounded by `lista` alone and indexes both lists, so the sizes must agree
    // first.
    ASSERT_EQ(lista.size(), ordem.size());
    // Counts the equal rows from the top. It reaches the list's size when the orders agree;
    // otherwise the message shows just the first pair that differs.
    int diferente = 0;
    while (diferente < lista.size() && lista[diferente] == ordem[diferente])
        ++diferente;
    EXPECT_EQ(diferente, lista.size()) << lista.value(diferente).toStdString() << " / "
                                       << ordem.value(diferente).toStdString();
    EXPECT_EQ(t.linhaAtual(), 0);
    digita(t, "mePesquisa", QStringLiteral("COLERA"));
    t.lista().fetchAll();
    // A single row could not tell one order from another.
    ASSERT_GT(t.lista().rowCount(), 1);
    QStringList porDescricao;
    for (const auto& r : Sql::rows(db(),
             QStringLiteral("SELECT DESCRICAO FROM CID10 WHERE UPPER(DESCRICAO) COLLATE WIN_PTBR LIKE 'COLERA%' "
                            "ORDER BY DESCRICAO")))
        porDescricao << r.value(0).toString();
    QStringList buscada;
    for (int r = 0; r < t.lista().rowCount(); ++r)
        buscada << t.lista().value(r, QStringLiteral("DESCRICAO")).toString();
    EXPECT_EQ(buscada, porDescricao);
}

// Enter selects wherever the focus is: the search text, the tree, a button.
TEST_F(CidTela, EnterAnywhereSelectsTheCurrentCode)
{
    for (const char* onde : { "mePesquisa", "TV", "bbMostrar", "dbgManut" }) {
        SCOPED_TRACE(onde);
        // A new form on each pass, since the selection closes the one before.
        TfrmCIDCad t(*dm);
        t.mostraSelecao(true);
        t.show();
        clica(t, "bbMostrar");
        // The subcategory's leaf lists its code alone.
        QTreeWidgetItem* folha
            = filho(filho(filho(t.arvore()->topLevelItem(0), QStringLiteral("A00-A09")), QStringLiteral("A00-")),
                QStringLiteral("A00.1-"));
        ASSERT_NE(folha, nullptr);
        t.arvore()->setCurrentItem(folha);
        ASSERT_GE(t.linhaAtual(), 0);
        // The focus is really moved, not only the key addressed, because the screen must answer
        // with that control active. On "bbMostrar" Enter has to select instead of pressing the
        // button.
        acha<QWidget>(t, onde)->setFocus();
        tecla(t, onde, Qt::Key_Return);
        EXPECT_EQ(t.saida(), (Chaves::Cid { QStringLiteral("A00.1"), QStringLiteral("A001"), 3 }));
        EXPECT_FALSE(t.isVisible());
    }
}

// "Maximiza" maximises and gives way to "Restaura", which brings the normal
// size back; each sits beside the close button.
TEST_F(CidTela, MaximiseAndRestoreSwapBesideTheCloseButton)
{
    TfrmCIDCad t(*dm);
    t.show();
    auto* maximiza = acha<QWidget>(t, "bbMaximiza");
    auto* restaura = acha<QWidget>(t, "bbRestaura");
    auto* fecha = acha<QWidget>(t, "LMDButton1");
    ASSERT_TRUE(maximiza && restaura && fecha);
    EXPECT_TRUE(maximiza->isVisible());
    EXPECT_FALSE(restaura->isVisible());
    // x plus width is the first pixel past the button, so this is the gap between the two: 5
    // pixels.
    EXPECT_EQ(fecha->x() - (maximiza->x() + maximiza->width()), 5);
    clica(t, "bbMaximiza");
    // The change of window state and the new layout arrive as events, so they are let through
    // before anything is measured.
    QApplication::processEvents();
    EXPECT_TRUE(t.isMaximized());
    EXPECT_FALSE(maximiza->isVisible());
    EXPECT_TRUE(restaura->isVisible());
    EXPECT_EQ(fecha->x() - (restaura->x() + restaura->width()), 5);
    clica(t, "bbRestaura");
    QApplication::processEvents();
    EXPECT_FALSE(t.isMaximized());
    EXPECT_TRUE(maximiza->isVisible());
    EXPECT_FALSE(restaura->isVisible());
}

} // namespace
