#pragma once
// Row colours of a list: a rule of the row number gives the background and
// the text of that row, or nothing to leave the row as the view draws it.
// A selected row and the row under the mouse keep the view's own colours, so
// the current row stays visible on any colouring; a list may give its
// selected row colours of its own instead.

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QTableView;

namespace zk::grid {

struct RowColour {
    QColor background;
    QColor text;
};
using RowColourRule = std::function<std::optional<RowColour>(int row)>;

class RowColourDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    RowColourDelegate(RowColourRule rule, QObject* parent);
    void setSelectedColours(const RowColour& colours) { m_selected = colours; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    RowColourRule m_rule;
    std::optional<RowColour> m_selected;
};

// Paints the rows of `view` by `rule` (its item delegate); a `rowHeight`
// above 0 sets every row to that many pixels.
RowColourDelegate* setRowColours(QTableView* view, RowColourRule rule, int rowHeight = 0);

} // namespace zk::grid
