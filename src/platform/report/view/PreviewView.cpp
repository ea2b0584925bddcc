/*
 * Lays the pages of a prepared report out as rectangles in content coordinates and paints those in
 * view, shifted by the scroll bars. A change of report, zoom or window size goes through
 * relayout(), which rebuilds the rectangles and then the scroll ranges; goToPage() and find() rely
 * on those rectangles matching the report. Scrolling leads back to updateCurrent(), so the current
 * page follows the bars as well as the navigation calls. The end of the file holds the hook
 * through which other code opens a preview.
 */
#include "platform/report/view/PreviewView.h"

#include "platform/report/Render.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <functional>

namespace zk::report {

namespace {
constexpr double kGap = 12; // screen pixels between pages
// Empty until setPreviewHandler() runs; showPreview() returns false as long as it is.
PreviewHandler g_handler;
} // namespace

PreviewView::PreviewView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PreviewView::setReport(PreparedReport report)
{
    m_report = std::move(report);
    m_hit = {};
    // With no current page, moving to page 0 counts as a change, so listeners learn the new page
    // count even if page 1 was showing before.
    m_current = -1;
    relayout();
    goToPage(0);
}

void PreviewView::reportChanged()
{
    relayout();
    viewport()->update();
}

void PreviewView::setZoom(double factor)
{
    m_mode = ZoomMode::Factor;
    m_zoom = qBound(0.25, factor, 8.0);
    // Read before relayout(): new scroll ranges can move the bars, and updateCurrent() would then
    // overwrite m_current.
    const int keep = qMax(0, m_current);
    relayout();
    goToPage(keep);
}

void PreviewView::setZoomMode(ZoomMode mode)
{
    // m_zoom is left alone, so going back to Factor restores the last factor set.
    m_mode = mode;
    const int keep = qMax(0, m_current);
    relayout();
    goToPage(keep);
}

double PreviewView::scale() const
{
    const double screen = logicalDpiX() / 96.0;
    if (m_report.isEmpty() || m_mode == ZoomMode::Factor)
        return m_zoom * screen;
    // The first page sets the fit for the whole report; a wider page further on is reached with
    // the horizontal bar.
    const QSizeF page = m_report.pages.first().sizeUnits();
    const double w = qMax(50.0, viewport()->width() - 2 * kGap);
    const double h = qMax(50.0, viewport()->height() - 2 * kGap);
    switch (m_mode) {
    case ZoomMode::PageWidth:
        return w / page.width();
    case ZoomMode::WholePage:
        return qMin(w / page.width(), h / page.height());
    case ZoomMode::TwoPages:
        // w has lost the two outer gaps already, and the gap between the pages goes too: a
        // viewport 1024 wide and pages of 794 units give 988 / 1588, about 0.62.
        return qMin((w - kGap) / (2 * page.width()), h / page.height());
    case ZoomMode::Factor:
        break;
    }
    return m_zoom * screen;
}

void PreviewView::relayout()
{
    m_rects.clear();
    const double s = scale();
    const int perRow = m_mode == ZoomMode::TwoPages ? 2 : 1;
    double y = kGap, maxW = 0;
    for (int i = 0; i < m_report.pageCount(); i += perRow) {
        double x = kGap, rowH = 0;
        for (int j = i; j < qMin(i + perRow, m_report.pageCount()); ++j) {
            const QSizeF sz = m_report.pages.at(j).sizeUnits() * s;
            m_rects << QRectF(QPointF(x, y), sz);
            x += sz.width() + kGap;
            rowH = qMax(rowH, sz.height());
        }
        maxW = qMax(maxW, x);
        y += rowH + kGap;
    }
    m_contentSize = QSizeF(maxW, y);
    horizontalScrollBar()->setRange(0, qMax(0, int(maxW) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The rectangles must be complete by now: if the range cuts the bar's value,
    // scrollContentsBy() runs at once and reads them.
    verticalScrollBar()->setRange(0, qMax(0, int(y) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
}

QRectF PreviewView::pageRect(int page) const
{
    QRectF r = m_rects.value(page);
    // Centre narrow content in a wide window.
    const double extra = viewport()->width() - m_contentSize.width();
    if (extra > 0)
        r.translate(extra / 2, 0);
    return r;
}

void PreviewView::goToPage(int page)
{
    if (m_report.isEmpty()) {
        m_current = -1;
        emit pageChanged(0, 0);
        return;
    }
    page = qBound(0, page, m_report.pageCount() - 1);
    verticalScrollBar()->setValue(int(m_rects.at(page).top() - kGap));
    // The scroll above may have let updateCurrent() pick another page, for instance when the bar
    // ends before the last page reaches the top; the page asked for wins.
    if (page != m_current) {
        m_current = page;
        emit pageChanged(page + 1, m_report.pageCount());
    }
    viewport()->update();
}

void PreviewView::updateCurrent()
{
    if (m_report.isEmpty())
        return;
    // The current page is the last one to begin above a point a third of the way down the view.
    const double probe = verticalScrollBar()->value() + viewport()->height() / 3.0;
    int page = 0;
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects.at(i).top() - kGap <= probe)
            page = i;
    if (page != m_current) {
        m_current = page;
        emit pageChanged(page + 1, m_report.pageCount());
    }
}

bool PreviewView::find(const QString& text)
{
    // A new text is searched from the start; the same text goes on after the last hit.
    if (text != m_lastSearch)
        m_hit = {};
    m_lastSearch = text;
    const SearchHit hit = m_report.find(text, m_hit);
    if (!hit.found())
        return false;
    m_hit = hit;
    goToPage(hit.page);
    // Bring the hit into view.
    const QRectF r = m_report.pages.at(hit.page).items.at(hit.item).rect;
    const double y = m_rects.at(hit.page).top() + r.top() * scale();
    // The view moves only when the hit lies below it or within 40 pixels of its lower edge; it is
    // then placed about halfway down.
    if (y > verticalScrollBar()->value() + viewport()->height() - 40)
        verticalScrollBar()->setValue(int(y - viewport()->height() / 2.0));
    viewport()->update();
    return true;
}

void PreviewView::scrollByUnits(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
}

void PreviewView::scrollToLeft()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void PreviewView::scrollToRight()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
}

void PreviewView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const double s = scale();
    for (int i = 0; i < m_report.pageCount(); ++i) {
        const QRectF r = pageRect(i).translated(offset);
        if (!r.intersects(event->rect()))
            continue;
        p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 80));
        p.fillRect(r, Qt::white);
        p.save();
        p.translate(r.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), r.size()));
        paintPage(p, m_report.pages.at(i), s);
        // The page may have been edited through report() since the search, so the item index is
        // checked before use.
        if (m_hit.page == i && m_hit.item < m_report.pages.at(i).items.size()) {
            const QRectF h = m_report.pages.at(i).items.at(m_hit.item).rect;
            p.fillRect(QRectF(h.topLeft() * s, h.size() * s), QColor(255, 220, 0, 90));
        }
        p.restore();
    }
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void PreviewView::scrollContentsBy(int, int)
{
    // No pixels are shifted here: the whole viewport is repainted at the new offset.
    updateCurrent();
    viewport()->update();
}

void setPreviewHandler(PreviewHandler handler)
{
    g_handler = std::move(handler);
}

bool showPreview(const PreparedReport& report, const QString& title)
{
    if (!g_handler)
        return false;
    g_handler(report, title);
    return true;
}

} // namespace zk::report
