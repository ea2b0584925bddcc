/*
 * Colours rows by adjusting the style option just before Qt draws each cell, so the painting
 * itself stays with the standard delegate.
 */
#include "platform/grid/RowColours.h"

#include <QHeaderView>
#include <QTableView>

namespace zk::grid {

RowColourDelegate::RowColourDelegate(RowColourRule rule, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rule(std::move(rule))
{
}

void RowColourDelegate::initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const
{
    QStyledItemDelegate::initStyleOption(o, i);
    if ((o->state & QStyle::State_Selected) && m_selected) {
        o->palette.setColor(QPalette::Highlight, m_selected->background);
        o->palette.setColor(QPalette::HighlightedText, m_selected->text);
        return;
    }
    // Reached by a selected row only when no colours of its own were set; it then keeps the
    // view's.
    if (!m_rule || (o->state & (QStyle::State_Selected | QStyle::State_MouseOver)))
        return;
    if (const auto c = m_rule(i.row())) {
        o->backgroundBrush = c->background;
        o->palette.setColor(QPalette::Text, c->text);
    }
}

RowColourDelegate* setRowColours(QTableView* view, RowColourRule rule, int rowHeight)
{
    // The view does not take ownership of a delegate, so it is made the parent.
    auto* d = new RowColourDelegate(std::move(rule), view);
    view->setItemDelegate(d);
    if (rowHeight > 0) {
        // Lowered first so a smaller height is allowed: a minimum of 24 drops to 18 for rows of
        // 18, but stays for rows of 30.
        view->verticalHeader()->setMinimumSectionSize(qMin(rowHeight, view->verticalHeader()->minimumSectionSize()));
        view->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    return d;
}

} // namespace zk::grid
