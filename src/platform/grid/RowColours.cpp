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
    if (!m_rule || (o->state & (QStyle::State_Selected | QStyle::State_MouseOver)))
        return;
    if (const auto c = m_rule(i.row())) {
        o->backgroundBrush = c->background;
        o->palette.setColor(QPalette::Text, c->text);
    }
}

void setRowColours(QTableView* view, RowColourRule rule, int rowHeight)
{
    view->setItemDelegate(new RowColourDelegate(std::move(rule), view));
    if (rowHeight > 0) {
        view->verticalHeader()->setMinimumSectionSize(qMin(rowHeight, view->verticalHeader()->minimumSectionSize()));
        view->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
}

} // namespace zk::grid
