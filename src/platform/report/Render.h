#pragma once
// Output of prepared pages: one painting routine used by the preview, the
// printers (view/Print.h) and the PDF writer, so every output shows the same
// lines at the same places. The PDF export throws zk::Error when the file
// cannot be written (a folder without write permission).

#include "platform/report/PreparedReport.h"

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QString>

#include <memory>

class QPainter;

namespace zk::report {

// Draws a page with its top-left corner at the painter's origin, one report
// unit being `unitsToDevice` device pixels.
void paintPage(QPainter& painter, const PreparedPage& page, double unitsToDevice);

// The page's paper and orientation without margins, as the printers and the
// PDF writer take it.
QPageLayout layoutOf(const PreparedPage& page);

// A page as a picture at the given resolution (white background).
QImage renderPage(const PreparedPage& page, double dpi = 96);

// Writes the pages to a PDF file, replacing it.
void exportPdf(const PreparedReport& report, const QString& path);

// The same PDF written page by page, for a printout too long to keep whole:
// each page is painted as it comes and may be dropped after; finish() writes
// the file (exportPdf's file for the same pages). Throws zk::Error as
// exportPdf does.
class PdfStream {
public:
    PdfStream(const QString& path, const QString& title);
    ~PdfStream();
    PdfStream(const PdfStream&) = delete;
    PdfStream& operator=(const PdfStream&) = delete;
    void add(const PreparedPage& page);
    int pageCount() const;
    void finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace zk::report
