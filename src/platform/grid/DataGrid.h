#pragma once
// The program's data grid: a read-only QTableView with whole-row selection,
// alternating row colours and the column widths its model's columns ask
// for. The registry screens put one on their listing tab; currentRow() and
// setCurrentRow() keep the grid's row the list's current row.

#include <QHeaderView>
#include <QTableView>

class QTableWidget;

namespace zk::grid {

class PagedQueryModel;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void setPagedModel(PagedQueryModel* model);
    PagedQueryModel* pagedModel() const { return m_model; }

    int currentRow() const; // -1 without rows
    // Makes `row` current, reading pages up to it; false when out of range.
    bool setCurrentRow(int row);
    void applyColumnWidths();
    // Widens the columns whose rows are cut to their contents, when the
    // view has room for every column so widened; the profile's widths stay
    // the least. Runs on every load of the model.
    void fitColumnsToContents();

signals:
    void currentRowChanged(int row);

private:
    PagedQueryModel* m_model = nullptr;
};

// Widens each visible column of `view` that is narrower than its title to
// the title's width; wider columns keep theirs.
void widenToTitles(QTableView* view);
// A header whose titles end in an ellipsis where their section cannot show
// them whole (Qt's own header clips them at both ends).
class ElidingHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ElidingHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

// For a grid whose column widths are fixed: a title its column cannot show
// whole ends in an ellipsis and gives the whole title as its tooltip. Call
// it before any other setting of the grid's header: it puts a new one.
void elideTitles(QTableWidget* grid);

} // namespace zk::grid
