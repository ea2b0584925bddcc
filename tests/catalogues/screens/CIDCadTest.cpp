// The ICD-10 browser offscreen: the tree toggled twice shows each chapter
// once, a leaf filters the list by its code and a chapter brings the whole
// list back, and "&Seleção" hands the three results.
#include "catalogues/screens/CIDCad.h"

#include "platform/data/Sql.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/screens/TelaTest.h"

#include <QSet>
#include <QTreeWidget>

namespace Sql = zk::data::Sql;

namespace {

class CidTela : public zktest::TelaTest { };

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
    clica(t, "bbMostrar");
    clica(t, "bbMostrar");
    clica(t, "bbMostrar");
    QTreeWidget* tv = t.arvore();
    ASSERT_EQ(tv->topLevelItemCount(), 21);
    QSet<QString> capitulos;
    for (int i = 0; i < tv->topLevelItemCount(); ++i)
        capitulos.insert(tv->topLevelItem(i)->text(0));
    EXPECT_EQ(capitulos.size(), 21);

    QTreeWidgetItem* cap = tv->topLevelItem(0);
    QTreeWidgetItem* bloco = filho(cap, QStringLiteral("A00-A09"));
    ASSERT_NE(bloco, nullptr);
    QTreeWidgetItem* cat = filho(bloco, QStringLiteral("A00-"));
    ASSERT_NE(cat, nullptr);
    QTreeWidgetItem* sub = filho(cat, QStringLiteral("A00.1-"));
    ASSERT_NE(sub, nullptr);
    tv->setCurrentItem(sub);
    t.lista().fetchAll();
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
    EXPECT_EQ(t.saida(), (Chaves::Cid { QStringLiteral("A00.1"), QStringLiteral("A001"), 3 }));
}

} // namespace
