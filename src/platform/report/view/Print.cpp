/*
 * Sends prepared pages to a QPrinter. printWithDialog() lets the user change the printer's
 * settings, copies them into the options and hands over to print(), which narrows the page range,
 * settles who makes the copies, and paints page after page with one painter. An empty report
 * returns before the printer is touched.
 */
#include "platform/report/view/Print.h"

#include "platform/common/Error.h"
#include "platform/report/Render.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace zk::report {

void print(const PreparedReport& report, QPrinter& printer, const PrintOptions& options)
{
    if (report.isEmpty())
        return;
    int from = 1, to = report.pageCount();
    if (options.fromPage > 0)
        from = qBound(1, options.fromPage, report.pageCount());
    // An end before the start is raised to it: from 5 to 3 prints page 5 alone.
    if (options.toPage > 0)
        to = qBound(from, options.toPage, report.pageCount());
    const int copies = qMax(1, options.copies);
    // The PDF engine and some drivers ignore the copy count: repeat the pages.
    const bool ownCopies = printer.outputFormat() == QPrinter::PdfFormat || !printer.supportsMultipleCopies();
    printer.setCopyCount(ownCopies ? 1 : copies);
    printer.setFullPage(options.fullPage);
    printer.setDocName(report.name);
    // The first page's layout has to be set before begin(), which opens that page.
    printer.setPageLayout(layoutOf(report.pages.at(from - 1)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw zk::Error(QStringLiteral("Não foi possível iniciar a impressão."), printer.printerName());
    // Pages are measured in 96ths of an inch, so a 600 dpi printer gives 6.25 dots per unit.
    const double scale = printer.resolution() / 96.0;
    bool first = true;
    // Repeated copies come out as whole sets: 1 2 1 2, not 1 1 2 2.
    for (int c = 0; c < (ownCopies ? copies : 1); ++c)
        for (int i = from - 1; i < to; ++i) {
            if (!first) {
                // A layout applies to the page opened next, hence before newPage().
                printer.setPageLayout(layoutOf(report.pages.at(i)));
                if (!printer.newPage())
                    throw zk::Error(QStringLiteral("Não foi possível iniciar a impressão."), printer.printerName());
            }
            first = false;
            paintPage(painter, report.pages.at(i), scale);
        }
    if (!painter.end())
        throw zk::Error(QStringLiteral("Não foi possível concluir a impressão."), printer.printerName());
}

bool printWithDialog(const PreparedReport& report, QPrinter& printer, QWidget* parent, const PrintOptions& options)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, qMax(1, report.pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintOptions o = options;
    o.copies = printer.copyCount();
    // Otherwise the range in the caller's options stays in force.
    if (printer.printRange() == QPrinter::PageRange) {
        o.fromPage = printer.fromPage();
        o.toPage = printer.toPage();
    }
    print(report, printer, o);
    return true;
}

} // namespace zk::report
