// xlsx (Office Open XML, zipped with QuaZip) and "xls" as an Excel 2003 XML
// spreadsheet, both from the same styles:
// one worksheet, the layout's columns and rows with their widths and
// heights, merged cells for objects wider than their column, numbers as
// numbers, a page break where each report page starts and the report's
// paper and orientation, fitted to the page width.
//
// libxlsxwriter is not used: it and QuaZip both export minizip's zip*
// functions, and in one process the calls of one library land in the other's
// (the writer crashes when it closes the workbook).
#include "platform/report/export/Export.h"
#include "platform/report/export/Layout.h"

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamWriter>


#include <cmath>

namespace zk::report {

using namespace exporting;

namespace {

// Report units are 1/96 inch and points 1/72 inch. Row heights of both formats and the column
// widths of the xls are in points: 100 units are 75 points.
constexpr double kPointsPerUnit = 72.0 / 96.0;

// Paper codes shared by both formats (the Excel printer codes).
int paperCode(const QPageSize& size)
{
    switch (size.id()) {
    case QPageSize::Letter:
        return 1;
    case QPageSize::Legal:
        return 5;
    case QPageSize::A3:
        return 8;
    case QPageSize::A5:
        return 11;
    default:
        return 9; // A4
    }
}

// Excel refuses a sheet name that is empty, longer than 31 characters or contains one of the
// characters removed here. "Vendas 01/02" becomes "Vendas 0102". Trimming comes before the cut, so
// leading blanks do not use up the 31 places.
QString sheetName(const PreparedReport& report)
{
    QString n = report.name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        n.remove(c);
    n = n.trimmed().left(31);
    return n.isEmpty() ? QStringLiteral("Relatorio") : n;
}

// Format codes use the comma for groups and the point for decimals in the file, whatever the
// reader's locale; Excel shows them with the local separators. "1.234,56" gives "#,##0.00", "12"
// gives "0", so a number keeps the look it had on the page.
QString numberFormat(const Cell& c)
{
    QString f = c.grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (c.decimals > 0)
        f += QLatin1Char('.') + QString(c.decimals, QLatin1Char('0'));
    return f;
}

enum HAlign { AlignLeft, AlignCenter, AlignRight };

// Centre is tested before right. Justified text and cells without an item fall back to left.
int hAlign(const PreparedItem* it)
{
    if (!it)
        return AlignLeft;
    if (it->align & Qt::AlignHCenter)
        return AlignCenter;
    if (it->align & Qt::AlignRight)
        return AlignRight;
    return AlignLeft;
}

// Two cells with the same key share one style in both formats. Whatever a style depends on must
// therefore be part of the key: a new property written by xlsxStyles or exportXls but left out
// here would be taken from the first cell with that key. The last part says whether the text has
// line breaks, which turns wrapping on.
QString styleKey(const Cell& c)
{
    const FontDef f = c.item ? c.item->font : FontDef{};
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(f.family)
        .arg(f.size)
        .arg(f.bold)
        .arg(f.italic)
        .arg(f.underline)
        .arg(hAlign(c.item))
        .arg(c.isNumber ? numberFormat(c) : QString())
        .arg(c.text.contains(QLatin1Char('\n')));
}

// Letters count from 1 and have no zero, hence the ++col and the -1 in each step. Column 27
// becomes 28, gives "B" and leaves 1, which gives "A": "AB". Column 0 is "A", column 25 "Z".
QString columnName(int col)
{
    QString n;
    for (++col; col > 0; col = (col - 1) / 26)
        n.prepend(QChar(u'A' + (col - 1) % 26));
    return n;
}

// Takes zero-based positions, as the grid has them: row 0, column 0 is "A1".
QString cellRef(int row, int col)
{
    return columnName(col) + QString::number(row + 1);
}

// The parts both xlsx exports have in common. exportXlsx adds the png type and the drawing by
// replacing the closing tag, so that tag has to stay spelled exactly as it is here.
const char kXlsxContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

const char kXlsxRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

// rId1 is the id that xlsxWorkbook gives the sheet; the two must agree or the workbook does not
// find its worksheet.
const char kWorkbookRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The sheet name is written as given, only escaped for XML. Callers have to hand over a name Excel
// accepts; exportXlsx gets it from sheetName().
QByteArray xlsxWorkbook(const QString& sheet)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    // Namespace declarations written before a start element end up on that element, so these two
    // belong to the workbook root.
    x.writeDefaultNamespace(kMain);
    x.writeNamespace(kRel, QStringLiteral("r"));
    x.writeStartElement(kMain, QStringLiteral("workbook"));
    x.writeStartElement(kMain, QStringLiteral("sheets"));
    x.writeEmptyElement(kMain, QStringLiteral("sheet"));
    x.writeAttribute(QStringLiteral("name"), sheet);
    x.writeAttribute(QStringLiteral("sheetId"), QStringLiteral("1"));
    x.writeAttribute(kRel, QStringLiteral("id"), QStringLiteral("rId1"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// styles.xml; `ids` gets the cellXfs index of every style key.
QByteArray xlsxStyles(const Grid& g, QMap<QString, int>& ids)
{
    // Font 0 and cell format 0 are the workbook's defaults, present even when the grid has no
    // cells. Formats of report cells therefore start at index 1.
    QStringList fonts{QStringLiteral("DejaVu Sans|10|0|0|0")};
    QStringList numFmts;
    struct Xf {
        int font;
        int numFmt;
        int align;
        bool wrap;
    };
    QVector<Xf> xfs{{0, 0, AlignLeft, false}};
    for (const Cell& c : g.cells) {
        const QString key = styleKey(c);
        if (ids.contains(key))
            continue;
        const FontDef f = c.item ? c.item->font : FontDef{};
        // The family, size and flags joined here are taken apart again when the fonts are written;
        // both places must keep the same order of fields.
        const QString fk = QStringLiteral("%1|%2|%3|%4|%5").arg(f.family).arg(f.size).arg(f.bold).arg(f.italic).arg(f.underline);
        if (!fonts.contains(fk))
            fonts << fk;
        int nf = 0;
        if (c.isNumber) {
            const QString code = numberFormat(c);
            if (!numFmts.contains(code))
                numFmts << code;
            // Ids below 164 are reserved for built-in formats, so custom ones count from there:
            // the first code gets 164, the second 165. Text cells keep 0, the general format. The
            // numFmts element below must number the codes in the same way.
            nf = 164 + int(numFmts.indexOf(code));
        }
        // The index is taken before the append and so names the entry added next. In a report
        // whose first cell is "1.234,56", that cell gets format 1 with number format 164.
        ids.insert(key, int(xfs.size()));
        xfs.append({int(fonts.indexOf(fk)), nf, hAlign(c.item), c.text.contains(QLatin1Char('\n'))});
    }
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(kMain);
    x.writeStartElement(kMain, QStringLiteral("styleSheet"));
    // The children of styleSheet have a fixed order: numFmts, fonts, fills, borders, cellStyleXfs,
    // cellXfs. An empty numFmts is left out altogether.
    if (!numFmts.isEmpty()) {
        x.writeStartElement(kMain, QStringLiteral("numFmts"));
        x.writeAttribute(QStringLiteral("count"), QString::number(numFmts.size()));
        for (int i = 0; i < numFmts.size(); ++i) {
            x.writeEmptyElement(kMain, QStringLiteral("numFmt"));
            x.writeAttribute(QStringLiteral("numFmtId"), QString::number(164 + i));
            x.writeAttribute(QStringLiteral("formatCode"), numFmts[i]);
        }
        x.writeEndElement();
    }
    x.writeStartElement(kMain, QStringLiteral("fonts"));
    x.writeAttribute(QStringLiteral("count"), QString::number(fonts.size()));
    for (const QString& fk : fonts) {
        const QStringList p = fk.split(QLatin1Char('|'));
        x.writeStartElement(kMain, QStringLiteral("font"));
        if (p[2] == QLatin1String("1"))
            x.writeEmptyElement(kMain, QStringLiteral("b"));
        if (p[3] == QLatin1String("1"))
            x.writeEmptyElement(kMain, QStringLiteral("i"));
        if (p[4] == QLatin1String("1"))
            x.writeEmptyElement(kMain, QStringLiteral("u"));
        x.writeEmptyElement(kMain, QStringLiteral("sz"));
        x.writeAttribute(QStringLiteral("val"), p[1]);
        x.writeEmptyElement(kMain, QStringLiteral("name"));
        x.writeAttribute(QStringLiteral("val"), p[0]);
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeStartElement(kMain, QStringLiteral("fills"));
    x.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
    // Excel reserves the first two fills for these patterns, whatever the file says. A fill of the
    // report's own would have to come third.
    for (const char* pattern : {"none", "gray125"}) {
        x.writeStartElement(kMain, QStringLiteral("fill"));
        x.writeEmptyElement(kMain, QStringLiteral("patternFill"));
        x.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(pattern));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeStartElement(kMain, QStringLiteral("borders"));
    x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    x.writeEmptyElement(kMain, QStringLiteral("border"));
    x.writeEndElement();
    // The base format that every entry of cellXfs points to with xfId 0.
    x.writeStartElement(kMain, QStringLiteral("cellStyleXfs"));
    x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
    x.writeEmptyElement(kMain, QStringLiteral("xf"));
    x.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeStartElement(kMain, QStringLiteral("cellXfs"));
    x.writeAttribute(QStringLiteral("count"), QString::number(xfs.size()));
    for (const Xf& xf : xfs) {
        x.writeStartElement(kMain, QStringLiteral("xf"));
        x.writeAttribute(QStringLiteral("numFmtId"), QString::number(xf.numFmt));
        x.writeAttribute(QStringLiteral("fontId"), QString::number(xf.font));
        x.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        if (xf.numFmt)
            x.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
        x.writeEmptyElement(kMain, QStringLiteral("alignment"));
        x.writeAttribute(QStringLiteral("horizontal"), xf.align == AlignCenter  ? QStringLiteral("center")
                                                       : xf.align == AlignRight ? QStringLiteral("right")
                                                                                : QStringLiteral("left"));
        x.writeAttribute(QStringLiteral("vertical"), QStringLiteral("top"));
        if (xf.wrap)
            x.writeAttribute(QStringLiteral("wrapText"), QStringLiteral("1"));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// The part of a rich text a piece shows as runs of a cell, each with its
// character formatting; paragraphs as line breaks, pictures left out (they
// go into the drawing).
void richRuns(QXmlStreamWriter& x, const PreparedItem& item)
{
    const QTextDocument& doc = *item.rich->document;
    const auto [from, to] = item.rich->positions(item.richTop, item.richTop + item.rect.height());
    bool first = true;
    const auto run = [&](const QString& text, const QTextCharFormat& cf) {
        x.writeStartElement(kMain, QStringLiteral("r"));
        x.writeStartElement(kMain, QStringLiteral("rPr"));
        if (cf.fontWeight() >= QFont::Bold)
            x.writeEmptyElement(kMain, QStringLiteral("b"));
        if (cf.fontItalic())
            x.writeEmptyElement(kMain, QStringLiteral("i"));
        if (cf.fontUnderline())
            x.writeEmptyElement(kMain, QStringLiteral("u"));
        x.writeEmptyElement(kMain, QStringLiteral("sz"));
        // A fragment without a point size of its own takes the size of the object's font, and
        // likewise its family below.
        x.writeAttribute(
            QStringLiteral("val"), QString::number(cf.fontPointSize() > 0 ? cf.fontPointSize() : item.font.size));
        // Without a brush the text has no colour of its own, and the application's default
        // applies. The value is ARGB: a red "#ff0000" is written as "FFFF0000", opaque.
        if (cf.foreground().style() != Qt::NoBrush) {
            x.writeEmptyElement(kMain, QStringLiteral("color"));
            x.writeAttribute(
                QStringLiteral("rgb"), QStringLiteral("FF") + cf.foreground().color().name().mid(1).toUpper());
        }
        const QStringList families = cf.fontFamilies().toStringList();
        x.writeEmptyElement(kMain, QStringLiteral("rFont"));
        x.writeAttribute(QStringLiteral("val"), families.isEmpty() ? item.font.family : families.first());
        x.writeEndElement(); // rPr
        x.writeStartElement(kMain, QStringLiteral("t"));
        // Without this, blanks at the start or end of a run could be lost, and the words of
        // neighbouring runs would join.
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(text);
        x.writeEndElement();
        x.writeEndElement(); // r
    };
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        // Every paragraph but the first owes a line break. It goes in front of the paragraph's
        // first run; a paragraph that writes no run, because it is empty or holds only a picture,
        // pays it with a run of its own below.
        bool lead = !first;
        first = false;
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment frag = f.fragment();
            // Cuts the fragment to the range of the piece. A fragment at 10 with 20 characters and
            // a range of 15 to 25 gives s 15 and e 25, so ten characters from its sixth on.
            const int s = std::max(frag.position(), from);
            const int e = std::min(frag.position() + frag.length(), to);
            if (e <= s || frag.charFormat().isImageFormat())
                continue;
            QString text = frag.text().mid(s - frag.position(), e - s);
            // Qt stores a forced line break within a paragraph as a line separator character,
            // which a cell needs as a plain newline. The placeholders of embedded objects would
            // show up as odd characters.
            text.replace(QChar::LineSeparator, QLatin1Char('\n')).remove(QChar::ObjectReplacementCharacter);
            run((lead ? QStringLiteral("\n") : QString()) + text, frag.charFormat());
            lead = false;
        }
        if (lead)
            run(QStringLiteral("\n"), b.charFormat());
    }
    // No paragraph was visited: one empty run keeps the inline string from having no content.
    if (first)
        run(QString(), QTextCharFormat());
}

// Writes the worksheet in one pass over rows and cells. The order of the blocks is fixed by the
// format: sheetPr, cols, sheetData, mergeCells, pageMargins, pageSetup, rowBreaks, drawing. Excel
// reports a damaged file when they are swapped, so a new block must go to its proper place. Blocks
// that may not be empty are left out when they have nothing to hold.
QByteArray xlsxSheet(const Grid& g, const QMap<QString, int>& ids)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(kMain);
    x.writeStartElement(kMain, QStringLiteral("worksheet"));
    x.writeStartElement(kMain, QStringLiteral("sheetPr"));
    x.writeEmptyElement(kMain, QStringLiteral("pageSetUpPr"));
    // Switches on the fitting to pages; without it the fitToWidth and fitToHeight values of
    // pageSetup have no effect.
    x.writeAttribute(QStringLiteral("fitToPage"), QStringLiteral("1"));
    x.writeEndElement();
    if (g.colCount() > 0) {
        x.writeStartElement(kMain, QStringLiteral("cols"));
        for (int c = 0; c < g.colCount(); ++c) {
            x.writeEmptyElement(kMain, QStringLiteral("col"));
            x.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
            x.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
            // Excel widths count characters of 7 pixels plus 5 pixels of padding.
            x.writeAttribute(QStringLiteral("width"), QString::number(std::max(1.0, (g.colWidths[c] - 5) / 7), 'f', 2));
            x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        x.writeEndElement();
    }
    x.writeStartElement(kMain, QStringLiteral("sheetData"));
    QStringList merges;
    // Runs through the cells once, across all rows. This relies on the grid's order by row, then
    // column: a cell out of order would stop the cursor, and the cells after it would not be
    // written.
    int k = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        x.writeStartElement(kMain, QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("r"), QString::number(r + 1));
        // A row holding a picture grows to it: the sheet has no room between rows.
        double height = g.rowHeights[r];
        for (const Picture& p : g.pictures)
            if (!p.overlay && p.row == r)
                height = std::max(height, p.offset.y() + p.size.height());
        // At least 12 points, so that thin rows stay readable. customHeight keeps Excel from
        // fitting the row to its content again.
        x.writeAttribute(QStringLiteral("ht"), QString::number(std::max(12.0, height * kPointsPerUnit), 'f', 1));
        x.writeAttribute(QStringLiteral("customHeight"), QStringLiteral("1"));
        for (; k < g.cells.size() && g.cells[k].row == r; ++k) {
            const Cell& c = g.cells[k];
            x.writeStartElement(kMain, QStringLiteral("c"));
            x.writeAttribute(QStringLiteral("r"), cellRef(r, c.col));
            // The same key as in xlsxStyles finds the format built for the cell; a key missing
            // there would fall back to format 0.
            x.writeAttribute(QStringLiteral("s"), QString::number(ids.value(styleKey(c))));
            // Numbers come first: a rich text that reads as a number is written as a value, with
            // the cell's style and without its runs. Seventeen significant digits bring back
            // exactly the same double.
            if (c.isNumber) {
                x.writeTextElement(kMain, QStringLiteral("v"), QString::number(c.number, 'g', 17));
            } else if (c.item && c.item->rich) {
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                x.writeStartElement(kMain, QStringLiteral("is"));
                richRuns(x, *c.item);
                x.writeEndElement();
            } else {
                // Texts are stored in the cell itself, so the package needs no shared string
                // table.
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                x.writeStartElement(kMain, QStringLiteral("is"));
                x.writeStartElement(kMain, QStringLiteral("t"));
                x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                x.writeCharacters(c.text);
                x.writeEndElement();
                x.writeEndElement();
            }
            x.writeEndElement();
            if (c.span > 1)
                merges << cellRef(r, c.col) + QLatin1Char(':') + cellRef(r, c.col + c.span - 1);
        }
        x.writeEndElement();
    }
    x.writeEndElement(); // sheetData
    if (!merges.isEmpty()) {
        x.writeStartElement(kMain, QStringLiteral("mergeCells"));
        x.writeAttribute(QStringLiteral("count"), QString::number(merges.size()));
        for (const QString& m : merges) {
            x.writeEmptyElement(kMain, QStringLiteral("mergeCell"));
            x.writeAttribute(QStringLiteral("ref"), m);
        }
        x.writeEndElement();
    }
    x.writeEmptyElement(kMain, QStringLiteral("pageMargins"));
    for (const char* side : {"left", "right", "top", "bottom"})
        x.writeAttribute(QString::fromLatin1(side), QStringLiteral("0.4"));
    x.writeAttribute(QStringLiteral("header"), QStringLiteral("0.2"));
    x.writeAttribute(QStringLiteral("footer"), QStringLiteral("0.2"));
    x.writeEmptyElement(kMain, QStringLiteral("pageSetup"));
    x.writeAttribute(QStringLiteral("paperSize"), QString::number(paperCode(g.firstPage.paper)));
    x.writeAttribute(QStringLiteral("orientation"), g.firstPage.orientation == QPageLayout::Landscape
                                                        ? QStringLiteral("landscape")
                                                        : QStringLiteral("portrait"));
    x.writeAttribute(QStringLiteral("fitToWidth"), QStringLiteral("1"));
    // Zero leaves the number of pages in height open, so only the width is fitted.
    x.writeAttribute(QStringLiteral("fitToHeight"), QStringLiteral("0"));
    QVector<int> breaks;
    // Starts at the second entry, since no break is needed before the first page. A page that
    // begins at zero-based row 40 has 40 rows above it, so its index serves directly as the id.
    for (int i = 1; i < g.pageFirstRow.size(); ++i)
        if (g.pageFirstRow[i] > 0)
            breaks << g.pageFirstRow[i];
    if (!breaks.isEmpty()) {
        x.writeStartElement(kMain, QStringLiteral("rowBreaks"));
        x.writeAttribute(QStringLiteral("count"), QString::number(breaks.size()));
        x.writeAttribute(QStringLiteral("manualBreakCount"), QString::number(breaks.size()));
        for (int b : breaks) {
            x.writeEmptyElement(kMain, QStringLiteral("brk"));
            x.writeAttribute(QStringLiteral("id"), QString::number(b)); // the last row above the break
            // The last column index of a sheet, so the break runs over its whole width.
            x.writeAttribute(QStringLiteral("max"), QStringLiteral("16383"));
            x.writeAttribute(QStringLiteral("man"), QStringLiteral("1"));
        }
        x.writeEndElement();
    }
    if (!g.pictures.isEmpty()) {
        // Exactly when there are pictures, exportXlsx also writes the drawing and the relationship
        // rId1 this points to. Both conditions must stay the same, or the sheet refers to a part
        // the package does not have. The writer declares the namespace of the id on this element.
        x.writeEmptyElement(kMain, QStringLiteral("drawing"));
        x.writeAttribute(kRel, QStringLiteral("id"), QStringLiteral("rId1"));
    }
    x.writeEndElement(); // worksheet
    x.writeEndDocument();
    return out;
}

// Drawings measure in EMU, 914400 to the inch; at 96 units to the inch that makes 9525 for each
// report unit.
constexpr double kEmuPerUnit = 9525;

// The pictures of the sheet, each anchored at its cell, as PNG.
QByteArray xlsxDrawing(const Grid& g, QList<QPair<QString, QByteArray>>& media)
{
    const QString xdr = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing");
    const QString a = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeNamespace(xdr, QStringLiteral("xdr"));
    x.writeNamespace(a, QStringLiteral("a"));
    x.writeNamespace(kRel, QStringLiteral("r"));
    x.writeStartElement(xdr, QStringLiteral("wsDr"));
    for (int i = 0; i < g.pictures.size(); ++i) {
        const Picture& p = g.pictures[i];
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        p.image.save(&buf, "PNG");
        media.append({ QStringLiteral("xl/media/image%1.png").arg(i + 1), png });
        // EMU values must be whole numbers. They are 64-bit because large sizes pass the range of
        // int: 2147483647 EMU is reached at about 225,000 units.
        const QString cx = QString::number(qlonglong(std::llround(p.size.width() * kEmuPerUnit)));
        const QString cy = QString::number(qlonglong(std::llround(p.size.height() * kEmuPerUnit)));
        // Tied to one cell only, with its own size: the picture moves with the cell but is not
        // stretched when columns or rows change. Offsets count from the top-left corner of that
        // cell.
        x.writeStartElement(xdr, QStringLiteral("oneCellAnchor"));
        x.writeStartElement(xdr, QStringLiteral("from"));
        x.writeTextElement(xdr, QStringLiteral("col"), QString::number(p.col));
        x.writeTextElement(
            xdr, QStringLiteral("colOff"), QString::number(qlonglong(std::llround(p.offset.x() * kEmuPerUnit))));
        x.writeTextElement(xdr, QStringLiteral("row"), QString::number(p.row));
        x.writeTextElement(
            xdr, QStringLiteral("rowOff"), QString::number(qlonglong(std::llround(p.offset.y() * kEmuPerUnit))));
        x.writeEndElement();
        x.writeEmptyElement(xdr, QStringLiteral("ext"));
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeStartElement(xdr, QStringLiteral("pic"));
        x.writeStartElement(xdr, QStringLiteral("nvPicPr"));
        x.writeEmptyElement(xdr, QStringLiteral("cNvPr"));
        // The ids of the shapes must differ within the drawing; they are separate from the rId
        // numbers of the image files.
        x.writeAttribute(QStringLiteral("id"), QString::number(i + 2));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("Imagem %1").arg(i + 1));
        x.writeEmptyElement(xdr, QStringLiteral("cNvPicPr"));
        x.writeEndElement();
        x.writeStartElement(xdr, QStringLiteral("blipFill"));
        x.writeEmptyElement(a, QStringLiteral("blip"));
        x.writeAttribute(kRel, QStringLiteral("embed"), QStringLiteral("rId%1").arg(i + 1));
        x.writeStartElement(a, QStringLiteral("stretch"));
        x.writeEmptyElement(a, QStringLiteral("fillRect"));
        x.writeEndElement();
        x.writeEndElement(); // blipFill
        x.writeStartElement(xdr, QStringLiteral("spPr"));
        x.writeStartElement(a, QStringLiteral("xfrm"));
        x.writeEmptyElement(a, QStringLiteral("off"));
        x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        x.writeEmptyElement(a, QStringLiteral("ext"));
        // The same size as in the anchor, so that the two do not contradict each other.
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeEndElement();
        x.writeStartElement(a, QStringLiteral("prstGeom"));
        x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        x.writeEmptyElement(a, QStringLiteral("avLst"));
        x.writeEndElement();
        x.writeEndElement(); // spPr
        x.writeEndElement(); // pic
        x.writeEmptyElement(xdr, QStringLiteral("clientData"));
        x.writeEndElement(); // oneCellAnchor
    }
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Ids and targets are put in without escaping, so they must not contain characters special to XML.
// type is the last part of the relationship's address, such as "drawing" or "image".
QByteArray relationships(const QList<QPair<QString, QString>>& targets, const char* type)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const auto& [id, target] : targets)
        out += "<Relationship Id=\"" + id.toUtf8()
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type + "\" Target=\""
            + target.toUtf8() + "\"/>";
    return out + "</Relationships>";
}

} // namespace

void exportXlsx(const PreparedReport& report, const QString& path)
{
    const Grid g = layout(report);
    QMap<QString, int> ids;
    // Comes before the sheet because it fills ids, from which xlsxSheet takes the format of every
    // cell.
    const QByteArray styles = xlsxStyles(g, ids);
    QByteArray types(kXlsxContentTypes);
    QList<QPair<QString, QByteArray>> parts = {
        { QStringLiteral("_rels/.rels"), QByteArray(kXlsxRels) },
        { QStringLiteral("xl/workbook.xml"), xlsxWorkbook(sheetName(report)) },
        { QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels) },
        { QStringLiteral("xl/styles.xml"), styles },
        { QStringLiteral("xl/worksheets/sheet1.xml"), xlsxSheet(g, ids) },
    };
    // A report without pictures gets neither drawing nor media. Otherwise a chain links them: the
    // sheet names the drawing, the drawing names the images, and each step needs its own
    // relationship file beside the part it starts from.
    if (!g.pictures.isEmpty()) {
        QList<QPair<QString, QByteArray>> media;
        parts.append({ QStringLiteral("xl/drawings/drawing1.xml"), xlsxDrawing(g, media) });
        parts.append({ QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"),
            relationships({ { QStringLiteral("rId1"), QStringLiteral("../drawings/drawing1.xml") } }, "drawing") });
        QList<QPair<QString, QString>> images;
        // media was filled by xlsxDrawing above, so its size is the number of pictures. Targets
        // are relative to the folder of the drawing, not to the root of the package.
        for (int i = 0; i < media.size(); ++i)
            images.append({ QStringLiteral("rId%1").arg(i + 1), QStringLiteral("../media/image%1.png").arg(i + 1) });
        parts.append({ QStringLiteral("xl/drawings/_rels/drawing1.xml.rels"), relationships(images, "image") });
        parts += media;
        types.replace("</Types>",
            "<Default Extension=\"png\" ContentType=\"image/png\"/>"
            "<Override PartName=\"/xl/drawings/drawing1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/></Types>");
    }
    // Added last because the pictures may have extended the list of types, but placed first in the
    // package.
    parts.prepend({ QStringLiteral("[Content_Types].xml"), types });
    writeZip(path, parts);
}

namespace {

// Characters XML 1.0 cannot carry (control characters but tab and line
// breaks) are left out of a cell.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r')
            out.append(ch);
    }
    return out;
}

// One style over the built-in text format "@" (id 49): every cell is text.
const char kTextStyles[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                           "<fonts count=\"1\"><font><sz val=\"10\"/><name val=\"DejaVu Sans\"/></font></fonts>"
                           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                           "<borders count=\"1\"><border/></borders>"
                           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
                           "</cellStyleXfs>"
                           "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                           "<xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                           "applyNumberFormat=\"1\"/></cellXfs></styleSheet>";

// Rows may differ in length. The longest one, titles included, sets the number of columns; shorter
// rows simply end earlier and leave the remaining cells unwritten.
QByteArray textSheet(const QStringList& titles, const QList<QStringList>& rows)
{
    qsizetype columns = titles.size();
    for (const QStringList& r : rows)
        columns = std::max(columns, r.size());
    QVector<qsizetype> widths(columns, 0);
    // A text with line breaks counts with its longest line, not its full length. widths has room
    // for the longest row, so the index stays in range.
    const auto measure = [&](const QStringList& r) {
        for (qsizetype i = 0; i < r.size(); ++i)
            for (const QString& line : r[i].split(QLatin1Char('\n')))
                widths[i] = std::max(widths[i], line.size());
    };
    measure(titles);
    for (const QStringList& r : rows)
        measure(r);
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeDefaultNamespace(kMain);
    x.writeStartElement(kMain, QStringLiteral("worksheet"));
    if (columns > 0) {
        x.writeStartElement(kMain, QStringLiteral("cols"));
        for (qsizetype i = 0; i < columns; ++i) {
            x.writeEmptyElement(kMain, QStringLiteral("col"));
            x.writeAttribute(QStringLiteral("min"), QString::number(i + 1));
            x.writeAttribute(QStringLiteral("max"), QString::number(i + 1));
            // Two characters of room beyond the longest line, up to 255, the widest column Excel
            // allows. A longest line of 18 characters gives a width of 20.
            x.writeAttribute(QStringLiteral("width"), QString::number(std::min<qsizetype>(widths[i] + 2, 255)));
            // Format 1 of kTextStyles is the text format. Set on the column, it also covers cells
            // without content, so a code typed in later keeps its leading zeros too.
            x.writeAttribute(QStringLiteral("style"), QStringLiteral("1"));
            x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        }
        x.writeEndElement();
    }
    x.writeStartElement(kMain, QStringLiteral("sheetData"));
    // index is zero-based like the rows of cellRef, and the r attribute counts from 1. The titles
    // take index 0, which is why rows[0] is written with index 1 and becomes row 2.
    const auto row = [&](int index, const QStringList& cells) {
        x.writeStartElement(kMain, QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("r"), QString::number(index + 1));
        for (qsizetype col = 0; col < cells.size(); ++col) {
            x.writeStartElement(kMain, QStringLiteral("c"));
            x.writeAttribute(QStringLiteral("r"), cellRef(index, int(col)));
            x.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
            x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            x.writeStartElement(kMain, QStringLiteral("is"));
            x.writeStartElement(kMain, QStringLiteral("t"));
            x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            // The filter comes first, as the writer escapes markup characters but does not take
            // out control characters.
            x.writeCharacters(xmlText(cells[col]));
            x.writeEndElement();
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    };
    row(0, titles);
    for (qsizetype i = 0; i < rows.size(); ++i)
        row(int(i + 1), rows[i]);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

} // namespace

// Goes past layout() and its styles: the sheet from textSheet refers to format 1, which
// kTextStyles defines, so these two parts belong together. The content types fit unchanged because
// there are no pictures.
void exportRowsXlsx(const QStringList& titles, const QList<QStringList>& rows, const QString& path,
                    const QString& sheet)
{
    writeZip(path,
        { { QStringLiteral("[Content_Types].xml"), QByteArray(kXlsxContentTypes) },
            { QStringLiteral("_rels/.rels"), QByteArray(kXlsxRels) },
            { QStringLiteral("xl/workbook.xml"), xlsxWorkbook(sheet) },
            { QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels) },
            { QStringLiteral("xl/styles.xml"), QByteArray(kTextStyles) },
            { QStringLiteral("xl/worksheets/sheet1.xml"), textSheet(titles, rows) } });
}

// One XML document instead of a package. It is built completely in memory and handed to writeFile
// at the end, so the target is not touched before the content is ready. Rich texts come as plain
// text with the style of the object, and the pictures of the grid are not written.
void exportXls(const PreparedReport& report, const QString& path)
{
    const Grid g = layout(report);
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    // Marks the XML as an Excel document, by which Windows and Excel recognise what it is.
    x.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    const QString xl = QStringLiteral("urn:schemas-microsoft-com:office:excel");
    x.writeDefaultNamespace(ss);
    // The namespace is bound to a prefix as well as set as the default, because attributes do not
    // take part in the default namespace and Excel expects them as ss:Index, ss:Width and so on.
    x.writeNamespace(ss, QStringLiteral("ss"));
    x.writeNamespace(xl, QStringLiteral("x"));
    x.writeStartElement(ss, QStringLiteral("Workbook"));

    // One style per font, alignment and number format in use.
    QMap<QString, QString> styleIds;
    x.writeStartElement(ss, QStringLiteral("Styles"));
    // The styles must stand before the worksheet that uses them, so the cells are gone through
    // twice: here to write each distinct style, and below to refer to it by the same key.
    for (const Cell& c : g.cells) {
        const QString key = styleKey(c);
        if (styleIds.contains(key))
            continue;
        // Counts from the styles already stored: s1 for the first key, s2 for the second.
        const QString id = QStringLiteral("s%1").arg(styleIds.size() + 1);
        styleIds.insert(key, id);
        const FontDef f = c.item ? c.item->font : FontDef{};
        x.writeStartElement(ss, QStringLiteral("Style"));
        x.writeAttribute(ss, QStringLiteral("ID"), id);
        x.writeEmptyElement(ss, QStringLiteral("Alignment"));
        const int a = hAlign(c.item);
        x.writeAttribute(ss, QStringLiteral("Horizontal"),
                         a == AlignCenter  ? QStringLiteral("Center")
                         : a == AlignRight ? QStringLiteral("Right")
                                                : QStringLiteral("Left"));
        x.writeAttribute(ss, QStringLiteral("Vertical"), QStringLiteral("Top"));
        if (c.text.contains(QLatin1Char('\n')))
            x.writeAttribute(ss, QStringLiteral("WrapText"), QStringLiteral("1"));
        x.writeEmptyElement(ss, QStringLiteral("Font"));
        x.writeAttribute(ss, QStringLiteral("FontName"), f.family);
        x.writeAttribute(ss, QStringLiteral("Size"), QString::number(f.size));
        if (f.bold)
            x.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
        if (f.italic)
            x.writeAttribute(ss, QStringLiteral("Italic"), QStringLiteral("1"));
        if (f.underline)
            x.writeAttribute(ss, QStringLiteral("Underline"), QStringLiteral("Single"));
        if (c.isNumber) {
            x.writeEmptyElement(ss, QStringLiteral("NumberFormat"));
            x.writeAttribute(ss, QStringLiteral("Format"), numberFormat(c));
        }
        x.writeEndElement();
    }
    x.writeEndElement(); // Styles

    x.writeStartElement(ss, QStringLiteral("Worksheet"));
    x.writeAttribute(ss, QStringLiteral("Name"), sheetName(report));
    x.writeStartElement(ss, QStringLiteral("Table"));
    for (double w : g.colWidths) {
        x.writeEmptyElement(ss, QStringLiteral("Column"));
        // Points here, not the character widths of the xlsx: 100 units are written as 75.0.
        x.writeAttribute(ss, QStringLiteral("Width"), QString::number(w * kPointsPerUnit, 'f', 1));
    }
    int k = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        x.writeStartElement(ss, QStringLiteral("Row"));
        x.writeAttribute(ss, QStringLiteral("Index"), QString::number(r + 1));
        x.writeAttribute(ss, QStringLiteral("Height"),
                         QString::number(std::max(12.0, g.rowHeights[r] * kPointsPerUnit), 'f', 1));
        for (; k < g.cells.size() && g.cells[k].row == r; ++k) {
            const Cell& c = g.cells[k];
            x.writeStartElement(ss, QStringLiteral("Cell"));
            // Columns count from 1. The explicit index lets the row leave out empty cells: an
            // object in column 3 is written with Index 4, whatever stands before it.
            x.writeAttribute(ss, QStringLiteral("Index"), QString::number(c.col + 1));
            if (c.span > 1)
                x.writeAttribute(ss, QStringLiteral("MergeAcross"), QString::number(c.span - 1));
            x.writeAttribute(ss, QStringLiteral("StyleID"), styleIds.value(styleKey(c)));
            x.writeStartElement(ss, QStringLiteral("Data"));
            x.writeAttribute(ss, QStringLiteral("Type"), c.isNumber ? QStringLiteral("Number") : QStringLiteral("String"));
            // Written with a decimal point whatever the locale, and with the decimals shown on the
            // page: "1.234,56" becomes 1234.56. The grouping comes back through the style's number
            // format.
            x.writeCharacters(c.isNumber ? QString::number(c.number, 'f', c.decimals) : c.text);
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement(); // Table

    // Page settings and breaks belong to the Excel namespace, not to the one of the cells, and
    // come after the table.
    x.writeStartElement(xl, QStringLiteral("WorksheetOptions"));
    x.writeStartElement(xl, QStringLiteral("PageSetup"));
    x.writeEmptyElement(xl, QStringLiteral("Layout"));
    x.writeAttribute(xl, QStringLiteral("Orientation"), g.firstPage.orientation == QPageLayout::Landscape
                                                            ? QStringLiteral("Landscape")
                                                            : QStringLiteral("Portrait"));
    x.writeEmptyElement(xl, QStringLiteral("PageMargins"));
    for (const char* side : {"Left", "Right", "Top", "Bottom"})
        x.writeAttribute(xl, QString::fromLatin1(side), QStringLiteral("0.4"));
    x.writeEndElement();
    x.writeEmptyElement(xl, QStringLiteral("FitToPage"));
    x.writeStartElement(xl, QStringLiteral("Print"));
    x.writeTextElement(xl, QStringLiteral("FitWidth"), QStringLiteral("1"));
    // As in the xlsx, zero leaves the number of pages in height open.
    x.writeTextElement(xl, QStringLiteral("FitHeight"), QStringLiteral("0"));
    x.writeTextElement(xl, QStringLiteral("PaperSizeIndex"), QString::number(paperCode(g.firstPage.paper)));
    x.writeEndElement();
    x.writeEndElement(); // WorksheetOptions
    if (g.pageFirstRow.size() > 1) {
        x.writeStartElement(xl, QStringLiteral("PageBreaks"));
        x.writeStartElement(xl, QStringLiteral("RowBreaks"));
        // As in xlsxSheet, the zero-based first row of a page equals the number of rows above the
        // break. The first page needs none.
        for (int i = 1; i < g.pageFirstRow.size(); ++i) {
            x.writeStartElement(xl, QStringLiteral("RowBreak"));
            x.writeTextElement(xl, QStringLiteral("Row"), QString::number(g.pageFirstRow[i]));
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeEndElement();
    }
    x.writeEndElement(); // Worksheet
    x.writeEndElement(); // Workbook
    x.writeEndDocument();
    writeFile(path, out);
}

} // namespace zk::report
