// The paged list model over the delivered cities (pages, fetch on demand,
// cache edits) and the field binder's read-only/edit behaviour.
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "platform/grid/GrowingColumn.h"
#include "platform/grid/PagedQueryModel.h"
#include "platform/grid/RowColours.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using zk::grid::PagedQueryModel;

class Grid : public zktest::DbTest {};

TEST_F(Grid, PaginasSobDemanda)
{
    PagedQueryModel m(db());
    m.setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome")}});
    m.setPageSize(50);
    m.setQuery(QStringLiteral("SELECT * FROM CIDADES ORDER BY ID_CIDADE"));
    EXPECT_EQ(m.rowCount(), 50);
    EXPECT_TRUE(m.canFetchMore());
    m.fetchMore();
    EXPECT_EQ(m.rowCount(), 100);
    EXPECT_EQ(m.value(50, QStringLiteral("ID_CIDADE")).toInt(), 51);
    EXPECT_EQ(m.find([&](int r) { return m.value(r, QStringLiteral("ID_CIDADE")).toInt() == 1234; }), 1233);
    m.fetchAll();
    EXPECT_FALSE(m.canFetchMore());
    EXPECT_GT(m.rowCount(), 5500);
    // Pages are contiguous: every id exactly once.
    for (int r = 0; r < m.rowCount(); ++r)
        ASSERT_EQ(m.value(r, QStringLiteral("ID_CIDADE")).toInt(), r + 1);
    EXPECT_EQ(m.value(0, QStringLiteral("ESTADO")).toString(), QStringLiteral("RO")); // CHAR trimmed
}

TEST_F(Grid, GradeLePaginasAteALinha)
{
    PagedQueryModel m(db());
    m.setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome")}});
    m.setPageSize(20);
    zk::grid::DataGrid g;
    g.setPagedModel(&m);
    m.setQuery(QStringLiteral("SELECT * FROM CIDADES ORDER BY ID_CIDADE"));
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_TRUE(g.setCurrentRow(75));
    EXPECT_EQ(m.rowCount(), 80);
    m.removeRowAt(75);
    m.insertRowValues(0, {{QStringLiteral("ID_CIDADE"), 0}, {QStringLiteral("NOME"), QStringLiteral("NOVA")}});
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("NOVA"));
}

TEST_F(Grid, BinderSoEditaEmEdicao)
{
    zk::data::DataSet ds(db());
    ds.setSql(QStringLiteral("SELECT * FROM CNAE WHERE CODIGO = '0111301'"));
    ds.setTable(QStringLiteral("CNAE"), {QStringLiteral("CODIGO")});
    ds.open();
    QLineEdit desc;
    QSpinBox risco;
    zk::grid::upperCaseEntry(&desc);
    zk::grid::FieldBinder b(&ds);
    b.bind(&desc, QStringLiteral("DESCRICAO"));
    b.bind(&risco, QStringLiteral("RISCO"));
    EXPECT_EQ(desc.text(), QStringLiteral("CULTIVO DE ARROZ")); // an upper-case box shows upper case
    EXPECT_TRUE(desc.isReadOnly());
    ds.edit();
    EXPECT_FALSE(desc.isReadOnly());
    desc.clear();
    QTest::keyClicks(&desc, QStringLiteral("arroz"));
    EXPECT_EQ(ds.value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ARROZ"));
    risco.setValue(4);
    ds.post();
    ds.refresh();
    EXPECT_EQ(ds.value(QStringLiteral("RISCO")).toInt(), 4);
    ds.cancel();
    EXPECT_EQ(zk::grid::applyDigitMask(QStringLiteral("0111301"), QStringLiteral("99.99-9-99")),
              QStringLiteral("01.11-3-01"));
    EXPECT_EQ(zk::grid::applyDigitMask(QStringLiteral("011"), QStringLiteral("99.99-9-99")), QString());
}

// A failure while the rows are read (here a division by zero at the tenth
// city) is an error, never a shorter list that looks complete.
TEST_F(Grid, FalhaNaLeituraDasLinhasNaoViraListaCurta)
{
    PagedQueryModel m(db());
    m.setColumns({{QStringLiteral("ID_CIDADE"), QStringLiteral("Código")}});
    m.setPageSize(50);
    EXPECT_THROW(m.setQuery(QStringLiteral("SELECT ID_CIDADE, 1 / (ID_CIDADE - 10) AS X FROM CIDADES ORDER BY ID_CIDADE")),
                 zk::DbError);
}

// A grid's name column takes the room the others leave, whatever sized them
// last: the view's width, a fit of every column to its rows, a wider other
// column; in a view too narrow for it, it keeps a useful width and the grid
// scrolls sideways.
TEST(ColunaQueCresce, OcupaOQueAsOutrasDeixam)
{
    QTableWidget g(3, 4);
    g.setHorizontalHeaderLabels(
        { QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("UF"), QStringLiteral("Data") });
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.setItem(r, c, new QTableWidgetItem(c == 1 ? QStringLiteral("ANA") : QString::number(r)));
    zk::grid::growColumn(&g, 1);
    const int util = 25 * g.fontMetrics().averageCharWidth();
    const auto soma = [&] {
        int s = 0;
        for (int c = 0; c < g.columnCount(); ++c)
            s += g.columnWidth(c);
        return s;
    };
    const auto assenta = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const struct {
        const char* caso;
        std::function<void()> faz;
        bool cabe; // the view has room for every column at a useful width
    } casos[] = {
        { "aberta larga", [&] { g.resize(900, 300); }, true },
        { "colunas ajustadas ao conteúdo", [&] { g.resizeColumnsToContents(); }, true },
        { "outra coluna alargada", [&] { g.setColumnWidth(3, 300); }, true },
        { "janela alargada", [&] { g.resize(1200, 300); }, true },
        { "janela estreita", [&] { g.resize(250, 300); }, false },
    };
    g.show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.faz();
        assenta();
        EXPECT_GE(g.columnWidth(1), util);
        if (c.cabe)
            EXPECT_EQ(soma(), g.viewport()->width()) << "the columns fill the view";
        else
            EXPECT_GT(soma(), g.viewport()->width());
    }
    EXPECT_EQ(g.columnWidth(3), 300) << "the other columns keep their widths";
}

// The row-colour rule paints the rows it names and leaves the others; the
// selected row keeps the view's highlight, or the list's own selection
// colours when it gives them; the row height is the one asked.
TEST(CoresDasLinhas, PintaAsLinhasDaRegraEAsSelecionadasComoAListaPede)
{
    QStandardItemModel m(3, 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            m.setItem(r, c, new QStandardItem(QString()));
    QTableView v;
    v.setModel(&m);
    v.setSelectionBehavior(QAbstractItemView::SelectRows);
    v.resize(300, 200);
    const QColor vermelho(255, 0, 0);
    auto* d = zk::grid::setRowColours(
        &v,
        [&](int linha) -> std::optional<zk::grid::RowColour> {
            if (linha == 0)
                return std::nullopt;
            return zk::grid::RowColour { vermelho, Qt::white };
        },
        35);
    v.show();
    v.selectRow(2);
    const auto cor = [&](int linha) {
        QApplication::processEvents();
        const QImage img = v.viewport()->grab().toImage();
        const QRect r = v.visualRect(m.index(linha, 0));
        return img.pixelColor(r.center());
    };
    EXPECT_EQ(v.rowHeight(1), 35);
    EXPECT_NE(cor(0), vermelho);
    EXPECT_EQ(cor(1), vermelho);
    const QColor destaque = cor(2);
    EXPECT_NE(destaque, vermelho); // the selection shows over the rule
    d->setSelectedColours({ Qt::black, Qt::white });
    v.viewport()->update();
    EXPECT_EQ(cor(2), QColor(Qt::black));
}
