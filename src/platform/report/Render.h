#pragma once
// Output of prepared pages: one painting routine used by the preview, the
// printers and the PDF writer, so every output shows the same lines at the
// same places. Printing and PDF throw zk::Error when the device cannot be
// opened (a printer that refuses, a folder without write permission).

#include "platform/report/PreparedReport.h"

#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace zk::report {

// Draws a page with its top-left corner at the painter's origin, one report
// unit being `unitsToDevice` device pixels.
void paintPage(QPainter& painter, const PreparedPage& page, double unitsToDevice);

// A page as a picture at the given resolution (white background).
QImage renderPage(const PreparedPage& page, double dpi = 96);

struct PrintOptions {
    int copies = 1;
    bool fullPage = false; // positions from the paper's edge (pre-printed paper)
    int fromPage = 0;      // 1-based range; 0: every page
    int toPage = 0;
};

// Prints on the printer as it is set up (or to its output file).
void print(const PreparedReport& report, QPrinter& printer, const PrintOptions& options = {});
// Shows the printer dialog first; false when the user cancels it.
bool printWithDialog(const PreparedReport& report, QPrinter& printer, QWidget* parent,
                     const PrintOptions& options = {});
// Writes the pages to a PDF file, replacing it.
void exportPdf(const PreparedReport& report, const QString& path);

} // namespace zk::report
