// Word-processor exports: each report page becomes a borderless table with
// the layout's columns (fixed widths, merged cells for wide objects), the
// pages separated by page breaks, on the report's paper. RTF goes through
// the rich-text codec; DOCX is written as WordprocessingML into a zip.
#include "platform/report/export/Export.h"
#include "platform/report/export/Layout.h"

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace zk::report {

using namespace exporting;

namespace {

// A twip is 1/1440 inch, so one report unit is 1440 / 96 = 15 twips; a column 100 units wide
// becomes 1500.
constexpr int kTwipsPerUnit = 15; // 1/96 inch

// The initial values are A4 portrait with 10 mm margins: 210 mm * 1440 / 25.4 rounds to 11906, 297
// mm to 16838 and 10 mm to 567. pageSetup() replaces all of them but the top and bottom margins,
// which stay at 567.
struct PageSetup {
    int width = 11906; // twips
    int height = 16838;
    int left = 567;
    int right = 567;
    int top = 567;
    int bottom = 567;
    bool landscape = false;
};

// One setup serves the whole document: paper and orientation come from the first page alone, so
// later pages on other paper print on this one too. Both the RTF and the DOCX export take their
// page size and margins from here.
PageSetup pageSetup(const Grid& g)
{
    PageSetup s;
    const QSizeF mm = g.firstPage.paper.size(QPageSize::Millimeter);
    const bool landscape = g.firstPage.orientation == QPageLayout::Landscape;
    // The paper size is stored upright and the orientation kept apart, so the sides are swapped
    // here. A4 landscape gives a width of 16838 and a height of 11906.
    const double w = landscape ? mm.height() : mm.width();
    const double h = landscape ? mm.width() : mm.height();
    s.width = int(std::lround(w * 1440 / 25.4));
    s.height = int(std::lround(h * 1440 / 25.4));
    s.landscape = landscape;
    double content = 0;
    for (double cw : g.colWidths)
        content += cw;
    // The left margin is where the grid starts, held between 200 twips and a third of the paper:
    // g.left = 38 gives 570 twips.
    s.left = std::clamp(int(std::lround(g.left * kTwipsPerUnit)), 200, s.width / 3);
    // The right margin is what the left margin and the columns leave over. On A4 portrait with a
    // left margin of 570 and 700 units of columns it is 11906 - 570 - 10500 = 836; columns too
    // wide for the paper leave the minimum of 200.
    s.right = std::max(200, s.width - s.left - int(std::lround(content * kTwipsPerUnit)));
    return s;
}

QTextCharFormat charFormat(const Cell& c)
{
    QTextCharFormat f;
    // A cell without an item falls back to the default font, DejaVu Sans 10.
    const FontDef d = c.item ? c.item->font : FontDef{};
    f.setFontFamilies({d.family});
    f.setFontPointSize(d.size);
    f.setFontWeight(d.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(d.italic);
    f.setFontUnderline(d.underline);
    return f;
}

Qt::Alignment hAlign(const Cell& c)
{
    // The mask drops the vertical flags, so callers can test or apply the result as a purely
    // horizontal alignment.
    return c.item ? (c.item->align & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
}

// Cells of one page, row by row; `first` is the page's first row.
template <typename F>
void forPageRows(const Grid& g, int page, F&& fn)
{
    // A page ends where the next one starts; the last page ends at the grid's row count.
    const int first = g.pageFirstRow[page];
    const int end = page + 1 < g.pageFirstRow.size() ? g.pageFirstRow[page + 1] : g.rowCount();
    int k = 0;
    // One index walks g.cells for the whole page, so the cells must be sorted by row. A cell out
    // of order would stop the inner loop below and the rows after it would come out empty.
    while (k < g.cells.size() && g.cells[k].row < first)
        ++k;
    for (int r = first; r < end; ++r) {
        QVector<const Cell*> row;
        for (; k < g.cells.size() && g.cells[k].row == r; ++k)
            row.append(&g.cells[k]);
        // Rows without cells are reported too, with an empty list, so the DOCX table keeps its row
        // count and pictures anchored there are still found. The row number counts from the page's
        // start; callers add pageFirstRow to get back to grid rows. The pointers refer into
        // g.cells and hold only as long as the grid does.
        fn(r - first, row);
    }
}

QByteArray rtfPageSetup(const PageSetup& s)
{
    QByteArray out = "\\paperw" + QByteArray::number(s.width) + "\\paperh" + QByteArray::number(s.height)
                     + "\\margl" + QByteArray::number(s.left) + "\\margr" + QByteArray::number(s.right)
                     + "\\margt" + QByteArray::number(s.top) + "\\margb" + QByteArray::number(s.bottom);
    if (s.landscape)
        out += "\\landscape";
    // The newline ends the last control word; without it the digits or letters that follow in the
    // file could be read as part of it.
    return out + '\n';
}

// The part of a rich text a piece shows, with its formatting and pictures.
void insertRich(QTextCursor& at, const PreparedItem& item)
{
    QTextDocument& src = *item.rich->document;
    // A piece is a vertical slice of the rich text, from richTop down by the height of its
    // rectangle; positions() turns that slice into a range of characters.
    const auto [from, to] = item.rich->positions(item.richTop, item.richTop + item.rect.height());
    QTextCursor sel(&src);
    sel.setPosition(from);
    sel.setPosition(to, QTextCursor::KeepAnchor);
    QTextDocument* dst = at.document();
    // The copied fragment refers to its pictures by name only, so they are registered in the
    // target document under the same names before it is inserted. The loop goes by whole blocks
    // and may register a picture lying just outside the slice, which is then simply not referred
    // to.
    for (QTextBlock b = src.findBlock(from); b.isValid() && b.position() <= to; b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat cf = f.fragment().charFormat();
            if (!cf.isImageFormat())
                continue;
            const QString name = cf.toImageFormat().name();
            dst->addResource(
                QTextDocument::ImageResource, QUrl(name), src.resource(QTextDocument::ImageResource, QUrl(name)));
            // A picture's encoded bytes are a second resource, named after it: "x" comes with
            // "x.bytes". Copying only the first would leave the target with the decoded image
            // alone.
            const QUrl bytes(name + QStringLiteral(".bytes"));
            dst->addResource(
                zk::richtext::EncodedImageResource, bytes, src.resource(zk::richtext::EncodedImageResource, bytes));
        }
    at.insertFragment(QTextDocumentFragment(sel));
}

} // namespace

// Builds one QTextDocument with a table for each page that has rows, lets writeRtf() turn it into
// RTF, and then splices the page setup into the finished bytes.
void exportRtf(const PreparedReport& report, const QString& path)
{
    const Grid g = layout(report);
    QTextDocument doc;
    QTextCursor cur(&doc);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellPadding(0);
    tf.setCellSpacing(0);
    QVector<QTextLength> widths;
    for (double w : g.colWidths)
        widths.append(QTextLength(QTextLength::FixedLength, w));
    tf.setColumnWidthConstraints(widths);
    for (int p = 0; p < g.pageFirstRow.size(); ++p) {
        const int first = g.pageFirstRow[p];
        const int end = p + 1 < g.pageFirstRow.size() ? g.pageFirstRow[p + 1] : g.rowCount();
        // A table needs at least one row and one column, so a page without rows, or a grid without
        // columns, adds nothing.
        if (end <= first || g.colCount() == 0)
            continue;
        QTextTable* table = cur.insertTable(end - first, g.colCount(), tf);
        forPageRows(g, p, [&](int r, const QVector<const Cell*>& row) {
            // Cells are merged before any of them is filled, so there is no content yet for the
            // merge to combine. cellAt() goes on counting grid columns afterwards, so c->col still
            // finds its cell. The span is cut at the last column: column 5 with span 4 in a table
            // of 7 merges 2.
            for (const Cell* c : row)
                if (c->span > 1)
                    table->mergeCells(r, c->col, 1, std::min(c->span, g.colCount() - c->col));
            for (const Cell* c : row) {
                QTextCursor cc = table->cellAt(r, c->col).firstCursorPosition();
                QTextBlockFormat bf;
                bf.setAlignment(hAlign(*c));
                // The page break is a property of the paragraph in the first cell of the page's
                // first row. Page 0 takes none, having nothing before it to break from.
                if (p > 0 && r == 0 && c == row.first())
                    bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                cc.setBlockFormat(bf);
                // Rich pieces bring their own character formats. Plain lines are joined with
                // U+2028, the line separator, which keeps the cell a single paragraph, so the
                // alignment and page break set above cover all its lines.
                if (c->item && c->item->rich)
                    insertRich(cc, *c->item);
                else
                    cc.insertText(c->lines.join(QChar(0x2028)), charFormat(*c));
            }
            for (const Picture& pic : g.pictures) {
                // Pictures carry grid rows, while r counts from the page's start, hence first + r.
                // Overlay pictures are left out of the table.
                if (pic.overlay || pic.row != first + r)
                    continue;
                QTextCursor pc = table->cellAt(r, pic.col).lastCursorPosition();
                // An empty block has length 1, for its separator. Anything longer already holds
                // text or a picture, and this picture then gets a paragraph of its own below it.
                if (pc.block().length() > 1)
                    pc.insertBlock();
                QTextBlockFormat indent = pc.blockFormat();
                double room = 0; // from the anchor column to the table's right edge
                for (int k = pic.col; k < g.colCount(); ++k)
                    room += g.colWidths[k];
                // The indent keeps the picture 8 units inside the table's right edge. With room
                // 200 and a picture 150 wide the limit is 42, so an offset of 30 stays and one of
                // 60 becomes 42; a picture wider than the room gets 0.
                indent.setLeftMargin(std::clamp(pic.offset.x(), 0.0, std::max(0.0, room - pic.size.width() - 8)));
                indent.setAlignment(Qt::AlignLeft);
                pc.setBlockFormat(indent);
                QByteArray png;
                QBuffer buf(&png);
                buf.open(QIODevice::WriteOnly);
                pic.image.save(&buf, "PNG");
                zk::richtext::insertImage(pc, png, pic.size.width(), pic.size.height());
            }
        });
        // insertTable() leaves the cursor in the new table's first cell. Without this move the
        // next page's table would be nested inside it.
        cur.movePosition(QTextCursor::End);
    }
    QByteArray rtf = zk::richtext::writeRtf(&doc);
    // The page belongs among the document properties, before the first
    // paragraph or table row.
    qsizetype at = rtf.size();
    // Whichever marker comes first wins: with "\trowd" at 400 and "\pard" at 420 the setup goes in
    // at 400. A result still equal to rtf.size() means neither was found.
    for (const char* first : {"\\pard", "\\trowd"}) {
        const qsizetype i = rtf.indexOf(first);
        if (i >= 0)
            at = std::min(at, i);
    }
    // With no paragraph or row to go by, the setup goes just before the last closing brace, which
    // keeps it inside the RTF group; with no brace either it goes to the start.
    if (at == rtf.size())
        at = std::max<qsizetype>(0, rtf.lastIndexOf('}'));
    rtf.insert(at, rtfPageSetup(pageSetup(g)));
    writeFile(path, rtf);
}

namespace {

QString docxAlign(Qt::Alignment a)
{
    // WordprocessingML calls justified text "both". An alignment with none of these flags set
    // counts as left.
    return a & Qt::AlignJustify ? QStringLiteral("both")
        : a & Qt::AlignHCenter  ? QStringLiteral("center")
        : a & Qt::AlignRight    ? QStringLiteral("right")
                                : QStringLiteral("left");
}

// Writes a plain cell as one paragraph holding one run. A cell without lines still gets its
// paragraph, which a table cell must have.
void docxRun(QXmlStreamWriter& x, const Cell& c)
{
    const QString w = QStringLiteral("w:");
    const FontDef d = c.item ? c.item->font : FontDef{};
    x.writeStartElement(w + QStringLiteral("p"));
    x.writeStartElement(w + QStringLiteral("pPr"));
    // writeEmptyElement() leaves the tag open for the writeAttribute() calls right after it, and
    // the next element closes it. An element written in between would take the remaining
    // attributes.
    x.writeEmptyElement(w + QStringLiteral("spacing"));
    x.writeAttribute(w + QStringLiteral("before"), QStringLiteral("0"));
    x.writeAttribute(w + QStringLiteral("after"), QStringLiteral("0"));
    x.writeEmptyElement(w + QStringLiteral("jc"));
    x.writeAttribute(w + QStringLiteral("val"), docxAlign(hAlign(c)));
    x.writeEndElement();
    x.writeStartElement(w + QStringLiteral("r"));
    x.writeStartElement(w + QStringLiteral("rPr"));
    x.writeEmptyElement(w + QStringLiteral("rFonts"));
    // The three attributes cover different character ranges, so the family is named in each; a
    // range left out could show in another font.
    x.writeAttribute(w + QStringLiteral("ascii"), d.family);
    x.writeAttribute(w + QStringLiteral("hAnsi"), d.family);
    x.writeAttribute(w + QStringLiteral("cs"), d.family);
    if (d.bold)
        x.writeEmptyElement(w + QStringLiteral("b"));
    if (d.italic)
        x.writeEmptyElement(w + QStringLiteral("i"));
    if (d.underline) {
        x.writeEmptyElement(w + QStringLiteral("u"));
        x.writeAttribute(w + QStringLiteral("val"), QStringLiteral("single"));
    }
    x.writeEmptyElement(w + QStringLiteral("sz"));
    // Sizes are given in half points: 10 pt is written as 20.
    x.writeAttribute(w + QStringLiteral("val"), QString::number(std::lround(d.size * 2)));
    x.writeEndElement(); // rPr
    // The lines were already broken by the layout; the breaks go between them, so three lines get
    // two.
    for (int i = 0; i < c.lines.size(); ++i) {
        if (i > 0)
            x.writeEmptyElement(w + QStringLiteral("br"));
        x.writeStartElement(w + QStringLiteral("t"));
        // Without "preserve", blanks at the start or end of a line could be dropped.
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(c.lines[i]);
        x.writeEndElement();
    }
    x.writeEndElement(); // r
    x.writeEndElement(); // p
}

// Pictures of a DOCX, written as word/media/imageN.png.
struct DocxMedia {
    // An entry's position, counted from 1, is its number in the file name and the relationship id.
    // Only append: removing or reordering entries once the document is written would make it show
    // the wrong pictures.
    QList<QByteArray> pngs;
};

// There are 914400 EMU to the inch, so one report unit is 914400 / 96 = 9525.
constexpr int kEmuPerUnit = 9525;

// Writes a run with an inline picture; the caller must have a paragraph open. Each call encodes
// and stores a new PNG, even for an image used before. Width and height are the printed size in
// report units, independent of the image's pixels.
void docxPicture(QXmlStreamWriter& x, const QImage& img, double width, double height, DocxMedia& media)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    media.pngs.append(bytes);
    // Taken after the append, so the first picture is number 1.
    const int n = int(media.pngs.size());
    // The same two values go into wp:extent and a:ext below, so the space reserved in the text and
    // the drawn shape agree.
    const QString cx = QString::number(qlonglong(std::llround(width * kEmuPerUnit)));
    const QString cy = QString::number(qlonglong(std::llround(height * kEmuPerUnit)));
    const QString id = QString::number(n);
    x.writeStartElement(QStringLiteral("w:r"));
    x.writeStartElement(QStringLiteral("w:drawing"));
    x.writeStartElement(QStringLiteral("wp:inline"));
    for (const char* d : { "distT", "distB", "distL", "distR" })
        x.writeAttribute(QString::fromLatin1(d), QStringLiteral("0"));
    x.writeEmptyElement(QStringLiteral("wp:extent"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEmptyElement(QStringLiteral("wp:docPr"));
    x.writeAttribute(QStringLiteral("id"), id);
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("Imagem ") + id);
    x.writeStartElement(QStringLiteral("a:graphic"));
    x.writeStartElement(QStringLiteral("a:graphicData"));
    x.writeAttribute(QStringLiteral("uri"), QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"));
    x.writeStartElement(QStringLiteral("pic:pic"));
    x.writeStartElement(QStringLiteral("pic:nvPicPr"));
    x.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    x.writeAttribute(QStringLiteral("id"), id);
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(n));
    x.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("pic:blipFill"));
    x.writeEmptyElement(QStringLiteral("a:blip"));
    // exportDocx() writes the relationship with this id; the two spellings must stay the same or
    // the picture is not found.
    x.writeAttribute(QStringLiteral("r:embed"), QStringLiteral("rIdImg%1").arg(n));
    // Stretching to the full rectangle makes the bitmap fill the given size whatever its
    // resolution.
    x.writeStartElement(QStringLiteral("a:stretch"));
    x.writeEmptyElement(QStringLiteral("a:fillRect"));
    x.writeEndElement();
    x.writeEndElement(); // blipFill
    x.writeStartElement(QStringLiteral("pic:spPr"));
    x.writeStartElement(QStringLiteral("a:xfrm"));
    x.writeEmptyElement(QStringLiteral("a:off"));
    x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    x.writeEmptyElement(QStringLiteral("a:ext"));
    x.writeAttribute(QStringLiteral("cx"), cx);
    x.writeAttribute(QStringLiteral("cy"), cy);
    x.writeEndElement(); // xfrm
    x.writeStartElement(QStringLiteral("a:prstGeom"));
    x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    x.writeEmptyElement(QStringLiteral("a:avLst"));
    x.writeEndElement();
    x.writeEndElement(); // spPr
    x.writeEndElement(); // pic
    x.writeEndElement(); // graphicData
    x.writeEndElement(); // graphic
    x.writeEndElement(); // inline
    x.writeEndElement(); // drawing
    x.writeEndElement(); // r
}

// Writes one stretch of uniformly formatted rich text as a run. Family, colour and size are
// written only if the format sets them; otherwise the document's defaults apply.
void docxTextRun(QXmlStreamWriter& x, const QString& text, const QTextCharFormat& cf)
{
    x.writeStartElement(QStringLiteral("w:r"));
    x.writeStartElement(QStringLiteral("w:rPr"));
    const QStringList families = cf.fontFamilies().toStringList();
    if (!families.isEmpty()) {
        x.writeEmptyElement(QStringLiteral("w:rFonts"));
        for (const char* a : { "w:ascii", "w:hAnsi", "w:cs" })
            x.writeAttribute(QString::fromLatin1(a), families.first());
    }
    // DOCX bold is on or off, so weights from Bold upwards count as bold and lighter ones,
    // DemiBold included, as normal.
    if (cf.fontWeight() >= QFont::Bold)
        x.writeEmptyElement(QStringLiteral("w:b"));
    if (cf.fontItalic())
        x.writeEmptyElement(QStringLiteral("w:i"));
    if (cf.fontUnderline()) {
        x.writeEmptyElement(QStringLiteral("w:u"));
        x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
    }
    if (cf.foreground().style() != Qt::NoBrush) {
        x.writeEmptyElement(QStringLiteral("w:color"));
        // name() gives "#1a2b3c"; the file wants "1A2B3C", without the hash.
        x.writeAttribute(QStringLiteral("w:val"), cf.foreground().color().name().mid(1).toUpper());
    }
    if (cf.fontPointSize() > 0) {
        x.writeEmptyElement(QStringLiteral("w:sz"));
        x.writeAttribute(QStringLiteral("w:val"), QString::number(std::lround(cf.fontPointSize() * 2)));
    }
    x.writeEndElement(); // rPr
    // A line break inside a paragraph is U+2028 in the text and becomes a w:br element between two
    // text elements.
    const QStringList parts = text.split(QChar::LineSeparator);
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x.writeEmptyElement(QStringLiteral("w:br"));
        x.writeStartElement(QStringLiteral("w:t"));
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(parts[i]);
        x.writeEndElement();
    }
    x.writeEndElement(); // r
}

// The part of a rich text a piece shows, paragraph by paragraph.
void docxRich(QXmlStreamWriter& x, const PreparedItem& item, DocxMedia& media)
{
    QTextDocument& doc = *item.rich->document;
    const auto [from, to] = item.rich->positions(item.richTop, item.richTop + item.rect.height());
    bool any = false;
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        any = true;
        x.writeStartElement(QStringLiteral("w:p"));
        x.writeStartElement(QStringLiteral("w:pPr"));
        x.writeEmptyElement(QStringLiteral("w:spacing"));
        // Block margins are in report units, so 12 becomes 180 twips.
        x.writeAttribute(
            QStringLiteral("w:before"), QString::number(std::lround(b.blockFormat().topMargin() * kTwipsPerUnit)));
        x.writeAttribute(
            QStringLiteral("w:after"), QString::number(std::lround(b.blockFormat().bottomMargin() * kTwipsPerUnit)));
        x.writeEmptyElement(QStringLiteral("w:jc"));
        x.writeAttribute(QStringLiteral("w:val"), docxAlign(b.blockFormat().alignment()));
        x.writeEndElement(); // pPr
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment frag = f.fragment();
            // A fragment may reach beyond the slice on either side and is cut to it. For a
            // fragment at 10 of length 8 and a slice from 12 to 15, s is 12 and e is 15, so mid(2,
            // 3) is written. Fragments wholly outside are skipped.
            const int s = std::max(frag.position(), from);
            const int e = std::min(frag.position() + frag.length(), to);
            if (e <= s)
                continue;
            const QTextCharFormat cf = frag.charFormat();
            if (cf.isImageFormat()) {
                const QTextImageFormat imf = cf.toImageFormat();
                QImage img = doc.resource(QTextDocument::ImageResource, QUrl(imf.name())).value<QImage>();
                // A picture whose resource is absent or does not convert to an image is skipped,
                // and the rest of the paragraph goes on.
                if (img.isNull())
                    continue;
                // Sizes set in the text win over the pixel size. With only a width the height
                // follows in proportion: a 400 x 200 image at width 100 becomes 50 high.
                const double w = imf.width() > 0 ? imf.width() : img.width();
                const double h = imf.height() > 0 ? imf.height() : img.height() * w / qMax(1, img.width());
                // Pictures wider than the object are shrunk to its width, never enlarged: 600 in
                // an object of 300 gives a scale of 0.5.
                const double scale = std::min(1.0, item.rect.width() / qMax(1.0, w));
                docxPicture(x, img, w * scale, h * scale, media);
                continue;
            }
            docxTextRun(x, frag.text().mid(s - frag.position(), e - s), cf);
        }
        x.writeEndElement(); // p
    }
    // A slice that meets no block still has to leave a paragraph in its table cell.
    if (!any)
        x.writeEmptyElement(QStringLiteral("w:p"));
}

// Writes one table cell. `twips` is the width of all the columns it spans, and a null `c` makes it
// a filler for columns no cell covers, which may still hold pictures.
void docxCell(
    QXmlStreamWriter& x, int twips, int span, const Cell* c, const QVector<const Picture*>& pictures, DocxMedia& media)
{
    const QString w = QStringLiteral("w:");
    x.writeStartElement(w + QStringLiteral("tc"));
    x.writeStartElement(w + QStringLiteral("tcPr"));
    x.writeEmptyElement(w + QStringLiteral("tcW"));
    x.writeAttribute(w + QStringLiteral("w"), QString::number(twips));
    x.writeAttribute(w + QStringLiteral("type"), QStringLiteral("dxa"));
    if (span > 1) {
        x.writeEmptyElement(w + QStringLiteral("gridSpan"));
        x.writeAttribute(w + QStringLiteral("val"), QString::number(span));
    }
    if (c && c->item && c->item->frameSides) {
        // The object's frame as the cell's borders (eighths of a point).
        x.writeStartElement(w + QStringLiteral("tcBorders"));
        // A unit is 0.75 pt, or 6 eighths, so a frame width of 1 gives 6. Very thin frames are
        // raised to 2: a width of 0.2 would otherwise round to 1.
        const QString sz = QString::number(std::max(2L, std::lround(c->item->frameWidth * 6)));
        // The schema fixes the order of the border elements as top, left, bottom, right, which is
        // why the list is in this order.
        for (const auto& [edge, name] : { std::pair { Qt::TopEdge, "top" }, std::pair { Qt::LeftEdge, "left" },
                 std::pair { Qt::BottomEdge, "bottom" }, std::pair { Qt::RightEdge, "right" } }) {
            if (!(c->item->frameSides & edge))
                continue;
            x.writeEmptyElement(w + QString::fromLatin1(name));
            x.writeAttribute(w + QStringLiteral("val"), QStringLiteral("single"));
            x.writeAttribute(w + QStringLiteral("sz"), sz);
            x.writeAttribute(w + QStringLiteral("color"), c->item->color.name().mid(1).toUpper());
        }
        x.writeEndElement();
    }
    // An invalid colour means no fill. "clear" is shading without a pattern, so only the fill
    // colour shows.
    if (c && c->item && c->item->fill.isValid()) {
        x.writeEmptyElement(w + QStringLiteral("shd"));
        x.writeAttribute(w + QStringLiteral("val"), QStringLiteral("clear"));
        x.writeAttribute(w + QStringLiteral("fill"), c->item->fill.name().mid(1).toUpper());
    }
    x.writeEndElement();
    if (c && c->item && c->item->rich)
        docxRich(x, *c->item, media);
    else if (c)
        docxRun(x, *c);
    // One paragraph a picture, indented to where it stood in its cell, so
    // pictures one under the other stay so.
    for (const Picture* pic : pictures) {
        x.writeStartElement(w + QStringLiteral("p"));
        x.writeStartElement(w + QStringLiteral("pPr"));
        x.writeEmptyElement(w + QStringLiteral("spacing"));
        x.writeAttribute(w + QStringLiteral("before"), QStringLiteral("0"));
        x.writeAttribute(w + QStringLiteral("after"), QStringLiteral("0"));
        x.writeEmptyElement(w + QStringLiteral("ind"));
        // The indent stops 100 twips short of what the picture leaves free. In a cell of 3000
        // twips a picture 100 units wide takes 1500, so the limit is 1400 and an offset of 120
        // units (1800) is cut to it; a picture too wide for the cell gets 0.
        x.writeAttribute(w + QStringLiteral("left"),
            QString::number(std::lround(std::clamp<double>(
                pic->offset.x() * kTwipsPerUnit, 0, std::max(0.0, twips - pic->size.width() * kTwipsPerUnit - 100)))));
        x.writeEndElement();
        docxPicture(x, pic->image, pic->size.width(), pic->size.height(), media);
        x.writeEndElement();
    }
    if (!c && pictures.isEmpty())
        x.writeEmptyElement(w + QStringLiteral("p")); // a cell needs a paragraph
    x.writeEndElement();
}

// The pictures anchored in row `row` at the columns [col, col + span).
QVector<const Picture*> picturesAt(const Grid& g, int row, int col, int span)
{
    // The range is half open, so a picture on the border between two cells belongs to the right
    // one only: column 2 with span 3 takes anchors 2, 3 and 4, not 5.
    QVector<const Picture*> out;
    for (const Picture& p : g.pictures)
        if (!p.overlay && p.row == row && p.col >= col && p.col < col + span)
            out.append(&p);
    return out;
}

// Returns the XML of word/document.xml and, as it goes, fills `media` with the pictures it refers
// to. The relationships can therefore be written only after this returns.
QByteArray docxDocument(const Grid& g, DocxMedia& media)
{
    const QString w = QStringLiteral("w:");
    QVector<int> tw;
    int total = 0;
    // Each column is rounded once and the table width is the sum of the rounded values, so grid,
    // cells and table agree. Three columns of 33.37 units are 501 twips each and 1503 together,
    // where rounding the sum would give 1502.
    for (double cw : g.colWidths) {
        tw.append(int(std::lround(cw * kTwipsPerUnit)));
        total += tw.last();
    }
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(w + QStringLiteral("document"));
    // Element names are written with their prefixes as plain text, so each prefix in use has to be
    // declared here on the root element.
    x.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
                     QStringLiteral("w"));
    x.writeNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"), QStringLiteral("r"));
    x.writeNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"), QStringLiteral("wp"));
    x.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"), QStringLiteral("a"));
    x.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture"), QStringLiteral("pic"));
    x.writeStartElement(w + QStringLiteral("body"));
    for (int p = 0; p < g.pageFirstRow.size(); ++p) {
        // The paragraph with the page break also separates the tables; Word would join two that
        // follow each other directly.
        if (p > 0) {
            x.writeStartElement(w + QStringLiteral("p"));
            x.writeStartElement(w + QStringLiteral("r"));
            x.writeEmptyElement(w + QStringLiteral("br"));
            x.writeAttribute(w + QStringLiteral("type"), QStringLiteral("page"));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeStartElement(w + QStringLiteral("tbl"));
        x.writeStartElement(w + QStringLiteral("tblPr"));
        x.writeEmptyElement(w + QStringLiteral("tblW"));
        x.writeAttribute(w + QStringLiteral("w"), QString::number(total));
        x.writeAttribute(w + QStringLiteral("type"), QStringLiteral("dxa"));
        // A fixed layout makes Word keep the given widths instead of fitting the columns to their
        // contents.
        x.writeEmptyElement(w + QStringLiteral("tblLayout"));
        x.writeAttribute(w + QStringLiteral("type"), QStringLiteral("fixed"));
        x.writeStartElement(w + QStringLiteral("tblCellMar"));
        // The default side margins would narrow the text area and could wrap lines the layout had
        // already fitted to the column.
        for (const char* side : {"left", "right"}) {
            x.writeEmptyElement(w + QString::fromLatin1(side));
            x.writeAttribute(w + QStringLiteral("w"), QStringLiteral("0"));
            x.writeAttribute(w + QStringLiteral("type"), QStringLiteral("dxa"));
        }
        x.writeEndElement();
        x.writeEndElement(); // tblPr
        x.writeStartElement(w + QStringLiteral("tblGrid"));
        for (int t : tw) {
            x.writeEmptyElement(w + QStringLiteral("gridCol"));
            x.writeAttribute(w + QStringLiteral("w"), QString::number(t));
        }
        x.writeEndElement();
        forPageRows(g, p, [&](int r, const QVector<const Cell*>& row) {
            const int abs = g.pageFirstRow[p] + r;
            x.writeStartElement(w + QStringLiteral("tr"));
            // `col` is the next column not yet written; gaps are filled so that each row covers
            // the whole grid. With 6 columns and cells at 1 (span 2) and 4, the row is filler 0,
            // cell 1-2, filler 3, cell 4, filler 5. This needs the row's cells in column order and
            // not overlapping.
            int col = 0;
            for (const Cell* c : row) {
                for (; col < c->col; ++col)
                    docxCell(x, tw[col], 1, nullptr, picturesAt(g, abs, col, 1), media);
                const int span = std::min(c->span, g.colCount() - c->col);
                int width = 0;
                for (int k = 0; k < span; ++k)
                    width += tw[c->col + k];
                docxCell(x, width, span, c, picturesAt(g, abs, c->col, span), media);
                col = c->col + span;
            }
            for (; col < g.colCount(); ++col)
                docxCell(x, tw[col], 1, nullptr, picturesAt(g, abs, col, 1), media);
            x.writeEndElement();
        });
        x.writeEndElement(); // tbl
    }
    const PageSetup s = pageSetup(g);
    // Section properties at the end of the body apply to the whole document, so this one page
    // setup covers all the tables.
    x.writeStartElement(w + QStringLiteral("sectPr"));
    x.writeEmptyElement(w + QStringLiteral("pgSz"));
    x.writeAttribute(w + QStringLiteral("w"), QString::number(s.width));
    x.writeAttribute(w + QStringLiteral("h"), QString::number(s.height));
    // Width and height are already swapped for landscape; the attribute only names the
    // orientation.
    if (s.landscape)
        x.writeAttribute(w + QStringLiteral("orient"), QStringLiteral("landscape"));
    x.writeEmptyElement(w + QStringLiteral("pgMar"));
    x.writeAttribute(w + QStringLiteral("top"), QString::number(s.top));
    x.writeAttribute(w + QStringLiteral("right"), QString::number(s.right));
    x.writeAttribute(w + QStringLiteral("bottom"), QString::number(s.bottom));
    x.writeAttribute(w + QStringLiteral("left"), QString::number(s.left));
    x.writeAttribute(w + QStringLiteral("header"), QStringLiteral("0"));
    x.writeAttribute(w + QStringLiteral("footer"), QStringLiteral("0"));
    x.writeAttribute(w + QStringLiteral("gutter"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeEndElement(); // body
    x.writeEndElement(); // document
    x.writeEndDocument();
    return out;
}

// The package finds a part's type by its extension, and the main document overrides the general
// XML type. A part with another extension, or an XML part with a type of its own, needs an entry
// here.
const char kContentTypes[]
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Default Extension=\"png\" ContentType=\"image/png\"/>"
      "<Override PartName=\"/word/document.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
      "</Types>";

// Leads from the package to its main part; the target must match the name exportDocx() gives the
// document.
const char kRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

} // namespace

// Assembles the package in memory and writes it in one go. The document is built first because
// that fills `media`, from which the picture parts and their relationships follow.
void exportDocx(const PreparedReport& report, const QString& path)
{
    const Grid g = layout(report);
    DocxMedia media;
    const QByteArray document = docxDocument(g, media);
    QList<QPair<QString, QByteArray>> parts = {
        { QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes) },
        { QStringLiteral("_rels/.rels"), QByteArray(kRels) },
        { QStringLiteral("word/document.xml"), document },
    };
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < media.pngs.size(); ++i) {
        // Numbers start at 1 as in docxPicture(). The target is relative to the word folder:
        // "media/image1.png" is the part "word/media/image1.png".
        const QByteArray n = QByteArray::number(i + 1);
        rels += "<Relationship Id=\"rIdImg" + n
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
              "Target=\"media/image"
            + n + ".png\"/>";
        parts.append({ QStringLiteral("word/media/image%1.png").arg(i + 1), media.pngs[i] });
    }
    rels += "</Relationships>";
    // Written even without pictures, as an empty list of relationships.
    parts.append({ QStringLiteral("word/_rels/document.xml.rels"), rels });
    writeZip(path, parts);
}

} // namespace zk::report
