/*
 * Shows a paged model as a row-selecting table and keeps column widths and current row in step
 * with it. Attaching the model wires its signals: a reset or an insertion at the top refits the
 * columns, and selection changes are passed on as row numbers, with -1 for none. Widths come first
 * from the column definitions and are then adjusted to the loaded rows. The free functions and the
 * header class give other tables similar care for their titles.
 */
#include "platform/grid/DataGrid.h"

#include "platform/grid/GrowingColumn.h"
#include "platform/grid/PagedQueryModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>

namespace zk::grid {

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
}

void DataGrid::setPagedModel(PagedQueryModel* model)
{
    m_model = model;
    setModel(model);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) { emit currentRowChanged(cur.isValid() ? cur.row() : -1); });
    // A reset clears the selection model without signals, so an empty result must announce -1
    // here; otherwise listeners would keep the old row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        fitColumnsToContents();
        if (m_model->rowCount() > 0)
            setCurrentRow(0);
        else
            emit currentRowChanged(-1);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!currentIndex().isValid() && m_model->rowCount() > 0)
            setCurrentRow(qMin(m_model->rowCount() - 1, 0));
        else if (m_model->rowCount() == 0)
            emit currentRowChanged(-1);
    });
    // The first rows of a load, however they arrive.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int) {
        // Rows appended below existing ones leave the widths alone; only an insertion at row 0
        // refits.
        if (first == 0)
            fitColumnsToContents();
    });
    applyColumnWidths();
    fitColumnsToContents();
}

void DataGrid::applyColumnWidths()
{
    if (!m_model)
        return;
    const auto& cols = m_model->columns();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].width > 0)
            setColumnWidth(i, cols[i].width);
        else // the grid sizes it: at least its title shows
            setColumnWidth(i, qMax(columnWidth(i), horizontalHeader()->sectionSizeHint(i)));
    // The room left goes to the name column, else to the last one.
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].grows) {
            // Only the first growing column takes the spare room; stretching the last section is
            // the fallback when no column grows.
            growColumn(this, i);
            return;
        }
    horizontalHeader()->setStretchLastSection(true);
}

void DataGrid::fitColumnsToContents()
{
    if (!m_model || m_model->rowCount() == 0)
        return;
    const auto& cols = m_model->columns();
    // What each column needs to show its rows and its title, and the room
    // the profile gave it beyond that.
    QVector<int> precisa(cols.size(), 0);
    QVector<int> folga(cols.size(), 0);
    int somaPrecisa = 0;
    int somaFolga = 0;
    for (int i = 0; i < cols.size(); ++i) {
        if (isColumnHidden(i))
            continue;
        // The larger of the contents' and the title's hint, so neither is cut. Hidden columns stay
        // at zero and take no part in the sums.
        precisa[i] = qMax(sizeHintForColumn(i), horizontalHeader()->sectionSizeHint(i));
        folga[i] = qMax(0, cols[i].width - precisa[i]);
        somaPrecisa += precisa[i];
        somaFolga += folga[i];
    }
    const int espaco = viewport()->width();
    // When the bare needs exceed the viewport, nothing is changed and the present widths stay.
    if (somaPrecisa > espaco)
        return;
    // The profile's extra room shrinks only as far as the cut columns need.
    const double parte = somaFolga > 0 ? qMin(1.0, double(espaco - somaPrecisa) / somaFolga) : 0.0;
    // Example: a 500-pixel viewport, needs of 100 and 200, configured widths of 300 and 250. The
    // extra room is 200 + 50 = 250 but only 200 is free, so each column keeps 0.8 of its extra:
    // 260 and 240, exactly 500.
    for (int i = 0; i < cols.size(); ++i)
        if (!isColumnHidden(i))
            setColumnWidth(i, precisa[i] + int(folga[i] * parte));
    refitGrowingColumn(this);
}

void widenToTitles(QTableView* view)
{
    QHeaderView* h = view->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        if (!view->isColumnHidden(c) && view->columnWidth(c) < h->sectionSizeHint(c))
            view->setColumnWidth(c, h->sectionSizeHint(c));
}

ElidingHeader::ElidingHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setTextElideMode(Qt::ElideRight);
}

void ElidingHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    // The base call comes first because it fills in the title and font metrics measured below.
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const int margem = style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    // The margin is taken from both sides: a 60-pixel section with a 4-pixel margin leaves 52 for
    // the title.
    const int largura = sectionSize(logicalIndex) - 2 * margem;
    if (option->fontMetrics.horizontalAdvance(option->text) > largura)
        option->text = option->fontMetrics.elidedText(option->text, textElideMode(), largura);
}

void elideTitles(QTableWidget* grid)
{
    auto* titulos = new ElidingHeader(Qt::Horizontal, grid);
    // These settings are read while the old header is still in place; a newly built QHeaderView
    // would not carry them over.
    titulos->setSectionsClickable(grid->horizontalHeader()->sectionsClickable());
    titulos->setHighlightSections(grid->horizontalHeader()->highlightSections());
    grid->setHorizontalHeader(titulos);
    // The tooltip is a copy, so titles must be set before this call; columns without a header item
    // get none.
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem* titulo = grid->horizontalHeaderItem(c))
            titulo->setToolTip(titulo->text());
}

int DataGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool DataGrid::setCurrentRow(int row)
{
    // The row may lie beyond the pages read so far, so it is loaded before an index is made for
    // it.
    if (!m_model || !m_model->ensureRow(row))
        return false;
    // Keeps the current column, or takes column 0 when there is no current cell and column() gives
    // -1.
    const QModelIndex i = m_model->index(row, qMax(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
    return true;
}

} // namespace zk::grid
