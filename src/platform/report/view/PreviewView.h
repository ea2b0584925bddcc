#pragma once
// The page view of the shared preview window: prepared pages stacked one
// under the other (or two side by side), zoom, page navigation, text search
// with the hit marked, and scrolling. It owns a copy of the prepared report,
// which the preview's page editor may change through report().

#include "platform/report/PreparedReport.h"

#include <QAbstractScrollArea>

namespace zk::report {

class PreviewView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Factor, PageWidth, WholePage, TwoPages };

    explicit PreviewView(QWidget* parent = nullptr);

    void setReport(PreparedReport report);
    PreparedReport& report() { return m_report; }
    const PreparedReport& report() const { return m_report; }
    void reportChanged(); // after editing report()

    void setZoom(double factor); // 1.0: real size
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const { return m_mode; }
    double scale() const; // screen pixels per report unit

    int currentPage() const { return m_current; } // 0-based; -1 without pages
    int pageCount() const { return m_report.pageCount(); }
    void goToPage(int page);
    void firstPage() { goToPage(0); }
    void priorPage() { goToPage(m_current - 1); }
    void nextPage() { goToPage(m_current + 1); }
    void lastPage() { goToPage(pageCount() - 1); }

    // Next occurrence after the last hit; false when the text is nowhere.
    bool find(const QString& text);
    SearchHit lastHit() const { return m_hit; }

    void scrollByUnits(int dx, int dy); // scroll-bar units (pixels)
    void scrollToLeft();
    void scrollToRight();

signals:
    void pageChanged(int page, int count); // page 1-based

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void relayout();
    void updateCurrent();
    QRectF pageRect(int page) const; // in content coordinates

    PreparedReport m_report;
    ZoomMode m_mode = ZoomMode::Factor;
    double m_zoom = 1.0;
    QVector<QRectF> m_rects;
    QSizeF m_contentSize;
    int m_current = -1;
    SearchHit m_hit;
    QString m_lastSearch;
};

// The program's preview window, installed by the shell, so that code below
// the screens (the registry pattern) can show a report.
using PreviewHandler = std::function<void(const PreparedReport& report, const QString& title)>;
void setPreviewHandler(PreviewHandler handler);
// False when no preview window is installed.
bool showPreview(const PreparedReport& report, const QString& title);

} // namespace zk::report
