// The PDF reader: page counts of files written by another program, pages
// drawn on paper at the asked resolution, bytes in memory read like a file,
// and the refusals of a missing, damaged or non-PDF input.

#include "platform/pdf/PdfDocument.h"
#include "platform/common/Error.h"

#include <QFile>
#include <QImage>

#include <functional>

#include <gtest/gtest.h>

using zk::pdf::Document;

namespace {

QString fixture(const char* name)
{
    return qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/pdf/fixtures/")
        + QLatin1String(name);
}

QByteArray bytes(const char* name)
{
    QFile f(fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Width in pixels of the black run on the row through the bar's middle.
int barWidth(const QImage& page, int dpi)
{
    const int y = int(70 * dpi / 72.0);
    int n = 0;
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 64)
            ++n;
    return n;
}

} // namespace

TEST(PdfDocument, CountsPagesOfFilesAndMemory)
{
    const struct {
        const char* name;
        int pages;
    } cases[]
        = { { "um.pdf", 1 }, { "dois.pdf", 2 }, { "tres.pdf", 3 }, { "cem.pdf", 100 }, { "cento_e_um.pdf", 101 } };
    for (const auto& c : cases) {
        EXPECT_EQ(Document::open(fixture(c.name)).pageCount(), c.pages) << c.name;
        EXPECT_EQ(Document::fromData(bytes(c.name)).pageCount(), c.pages) << c.name;
    }
}

TEST(PdfDocument, RendersEachPageOnWhiteAtTheResolution)
{
    const Document doc = Document::fromData(bytes("tres.pdf"));
    const QSizeF a4 = doc.pageSize(0);
    EXPECT_NEAR(a4.width(), 595, 1);
    EXPECT_NEAR(a4.height(), 842, 1);
    for (int dpi : { 72, 144 }) {
        for (int p = 0; p < 3; ++p) {
            const QImage img = doc.renderPage(p, dpi);
            EXPECT_NEAR(img.width(), 595.0 * dpi / 72, 2) << dpi;
            EXPECT_NEAR(img.height(), 842.0 * dpi / 72, 2) << dpi;
            EXPECT_FALSE(img.hasAlphaChannel());
            // Blank paper is white, not transparent black.
            EXPECT_EQ(img.pixel(img.width() - 5, img.height() - 5), qRgb(255, 255, 255));
            // The pages come in their own order: page p's bar is 20*p points.
            EXPECT_NEAR(barWidth(img, dpi), 20.0 * (p + 1) * dpi / 72, 2) << "page " << p + 1 << " at " << dpi;
        }
    }
}

TEST(PdfDocument, RefusesWhatIsNotAReadablePdf)
{
    const QByteArray whole = bytes("dois.pdf");
    const struct {
        const char* caso;
        std::function<Document()> abre;
    } cases[] = {
        { "missing file", [] { return Document::open(fixture("nao_existe.pdf")); } },
        { "empty bytes", [] { return Document::fromData({}); } },
        { "not a PDF", [] { return Document::fromData(QByteArrayLiteral("{\\rtf1 texto}")); } },
        { "cut short", [&] { return Document::fromData(whole.left(200)); } },
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.abre(), zk::Error) << c.caso;

    const Document doc = Document::fromData(whole);
    EXPECT_THROW(doc.renderPage(2), zk::Error);
    EXPECT_THROW(doc.renderPage(-1), zk::Error);
}

TEST(PdfDocument, OutlivesItsSourceBytesAndMoves)
{
    Document moved = [] {
        QByteArray data = bytes("dois.pdf");
        Document d = Document::fromData(data);
        data.fill('x');
        return d;
    }();
    Document other = std::move(moved);
    EXPECT_EQ(other.pageCount(), 2);
    EXPECT_NEAR(barWidth(other.renderPage(1, 72), 72), 40, 2);
}
