// Printing of prepared reports: a PDF printer's file read back with
// pdftotext, with the margins and from the paper's edge.
#include "../OutputTestSupport.h"
#include "../ReportTestSupport.h"

#include "platform/report/view/Print.h"
#include "support/ToolCheck.h"

#include <QPrinter>

#include <gtest/gtest.h>

using namespace zk::report;

// The same report is printed twice, once within the margins and once from the paper's edge, each
// time through a new printer and to its own file. The printer still exists when the PDF is read,
// so print must have completed the file by the time it returns.
TEST(ReportPrint, PdfPrinterShowsTheTextsOfEveryCopy)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("pdftotext"));
    const QString dir = zkreport::outputDir();
    const PreparedReport a = zkreport::aso(QStringLiteral("https://exemplo.invalid/aso?id=123"));
    for (const bool fullPage : { false, true }) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir
            + (fullPage ? QStringLiteral("/aso-impressora-pagina-inteira.pdf") : QStringLiteral("/aso-impressora.pdf"));
        printer.setOutputFileName(path);
        print(a, printer, { 2, fullPage });
        const QString text = zkreport::pdfText(path);
        zkreport::expectTexts(text, zkreport::asoTexts());
        // The title stands once in each copy, so the count equals the number of copies;
        // expectTexts alone would pass with one.
        EXPECT_EQ(text.count(QStringLiteral("ASO - ATESTADO")), 2) << "two copies";
    }
}
