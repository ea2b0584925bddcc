#include "platform/grid/GrowingColumn.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace zk::grid {

namespace {

// Enough for most names and descriptions without a tooltip.
constexpr int kUsefulChars = 25;
// Past this a long row is cut rather than pushing the others off the view.
constexpr int kLongChars = 60;

class GrowingColumn : public QObject {
public:
    GrowingColumn(QTableView* view, int column)
        : QObject(view)
        , m_view(view)
        , m_column(column)
    {
        QHeaderView* h = view->horizontalHeader();
        h->setStretchLastSection(false);
        view->viewport()->installEventFilter(this);
        // Its own width set by anyone else (a fit to the contents) is sized
        // again once that is done.
        connect(h, &QHeaderView::sectionResized, this, [this](int logical, int, int) {
            if (logical != m_column)
                fit();
            else if (!m_busy)
                QMetaObject::invokeMethod(this, &GrowingColumn::fit, Qt::QueuedConnection);
        });
        // After the load, when the view has taken it in (and never while the
        // view is being destroyed with its model).
        if (QAbstractItemModel* m = view->model()) {
            connect(m, &QAbstractItemModel::modelReset, this, &GrowingColumn::fit, Qt::QueuedConnection);
            connect(m, &QAbstractItemModel::columnsInserted, this, &GrowingColumn::fit, Qt::QueuedConnection);
            connect(m, &QAbstractItemModel::columnsRemoved, this, &GrowingColumn::fit, Qt::QueuedConnection);
        }
    }

    void setColumn(int column)
    {
        m_view->horizontalHeader()->setStretchLastSection(false);
        m_column = column;
        fit();
    }

    void fit()
    {
        QAbstractItemModel* m = m_view->model();
        if (m_busy || !m || m_column < 0 || m_column >= m->columnCount() || m_view->isColumnHidden(m_column))
            return;
        m_busy = true;
        int others = 0;
        for (int c = 0; c < m->columnCount(); ++c)
            if (c != m_column && !m_view->isColumnHidden(c))
                others += m_view->columnWidth(c);
        // What its rows show, up to a long name; its title; a useful width.
        const QAbstractItemView* v = m_view; // sizeHintForColumn is protected on the table view
        const int chars = m_view->fontMetrics().averageCharWidth();
        const int useful = std::max({ kUsefulChars * chars, m_view->horizontalHeader()->sectionSizeHint(m_column),
            qMin(v->sizeHintForColumn(m_column), kLongChars * chars) });
        m_view->setColumnWidth(m_column, qMax(useful, m_view->viewport()->width() - others));
        m_busy = false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o == m_view->viewport())
            fit();
        return false;
    }

private:
    QTableView* m_view;
    int m_column;
    bool m_busy = false;
};

GrowingColumn* helperOf(QTableView* view)
{
    for (QObject* o : view->children())
        if (auto* g = dynamic_cast<GrowingColumn*>(o))
            return g;
    return nullptr;
}

} // namespace

void growColumn(QTableView* view, int column)
{
    if (GrowingColumn* g = helperOf(view))
        g->setColumn(column);
    else
        (new GrowingColumn(view, column))->fit();
}

void refitGrowingColumn(QTableView* view)
{
    if (GrowingColumn* g = helperOf(view))
        g->fit();
}

} // namespace zk::grid
