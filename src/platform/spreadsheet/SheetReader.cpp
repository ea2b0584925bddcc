/*
 * Reads the first worksheet of an .xlsx workbook, or a semicolon-separated CSV file, into a grid
 * of text. For a workbook, the sheet's part is found through the workbook and its relationships,
 * and the shared strings and date styles are loaded before the cells, which refer to both by
 * index. Cells are gathered sparsely and then spread over a full grid. CSV text is decoded and
 * split in one pass with a small quote-aware state machine. Both ways end with rows padded to the
 * same column count, and both report failures by throwing zk::Error.
 */
#include "platform/spreadsheet/SheetReader.h"

#include "platform/common/Error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cmath>

namespace zk::spreadsheet {

// Positions outside the grid give an empty string, so callers may ask for columns a sheet does not
// have.
QString Sheet::cell(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows.at(row).size())
        return {};
    return rows.at(row).at(column);
}

QString serialToText(double serial)
{
    // Day 0 is 30/12/1899 in the 1900 system once Excel's phantom 29/02/1900
    // is accounted for; every date a person types today is past it.
    const qint64 totalSeconds = qRound64(serial * 86400.0);
    const qint64 days = totalSeconds / 86400;
    const qint64 secs = totalSeconds % 86400;
    const QDate d = QDate(1899, 12, 30).addDays(days);
    QString text = d.toString(QStringLiteral("dd/MM/yyyy"));
    // Midnight is taken as a date without a time.
    if (secs != 0)
        text += QLatin1Char(' ') + QTime(0, 0).addSecs(int(secs)).toString(QStringLiteral("hh:mm:ss"));
    return text;
}

namespace {

QString numberText(double v)
{
    // Whole numbers are written without exponent or decimals. The finite test and the limit of
    // 1e15 keep the cast to qint64 in range.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    // Fifteen digits hide binary noise: 0.30000000000000004 comes out as 0.3.
    return QString::number(v, 'g', 15);
}

// Owns the open archive. Both methods move its current-file position, so parts are read whole, one
// after the other, and parsed from memory.
class Zip {
public:
    explicit Zip(const QString& path) : m_zip(path)
    {
        if (!m_zip.open(QuaZip::mdUnzip))
            throw zk::Error(QStringLiteral("Não foi possível abrir a planilha."), path);
    }
    bool has(const QString& name) { return m_zip.setCurrentFile(name); }
    QByteArray read(const QString& name)
    {
        if (!m_zip.setCurrentFile(name))
            throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."), name);
        QuaZipFile f(&m_zip);
        if (!f.open(QIODevice::ReadOnly))
            throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."), name);
        return f.readAll();
    }

private:
    QuaZip m_zip;
};

// Text of an <si> or <is> element: every <t> inside, rich-text runs joined;
// phonetic runs (<rPh>) are not part of the value.
QString readStringItem(QXmlStreamReader& x)
{
    // Copied, because name() is a view that changes as the reader moves. The reader must stand on
    // the opening element and is left on its closing one.
    const QString end = x.name().toString();
    QString text;
    // Counts open <rPh> elements; a <t> is taken when none is open.
    int skip = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"rPh")
                ++skip;
            else if (x.name() == u"t" && skip == 0)
                text += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == u"rPh")
                --skip;
            else if (x.name() == end)
                break;
        }
    }
    return text;
}

QStringList sharedStrings(Zip& zip)
{
    QStringList out;
    // The part is optional: a workbook without shared text has none.
    if (!zip.has(QStringLiteral("xl/sharedStrings.xml")))
        return out;
    QXmlStreamReader x(zip.read(QStringLiteral("xl/sharedStrings.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si")
            out << readStringItem(x);
    }
    // A parse error also ends the loop, so it has to be told apart from the normal end here.
    if (x.hasError())
        throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."), x.errorString());
    return out;
}

bool isDateFormatCode(QString code)
{
    // Drop quoted literals, escapes and [colour]/[$-locale] parts before
    // looking for date letters.
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]")));
    return code.contains(QRegularExpression(QStringLiteral("[dDmMyYhHsS]")))
           && !code.contains(QRegularExpression(QStringLiteral("^[#0.,%Ee+\\- ]*$")));
}

// Indexes of the cell formats (cellXfs) that show numbers as dates.
QSet<int> dateStyles(Zip& zip)
{
    QSet<int> out;
    if (!zip.has(QStringLiteral("xl/styles.xml")))
        return out;
    QXmlStreamReader x(zip.read(QStringLiteral("xl/styles.xml")));
    // Starts with built-in ids, which files usually use without spelling out their code. A numFmt
    // entry for the same id overrides this in either direction. The single pass relies on numFmt
    // entries coming before cellXfs.
    QSet<int> dateFormats;
    for (int id : {14, 15, 16, 17, 18, 19, 20, 21, 22, 27, 30, 36, 45, 46, 47, 50, 57})
        dateFormats.insert(id);
    // The styles part has xf elements in other lists too. A cell's s attribute counts those in
    // cellXfs, so nothing outside it may advance the index.
    bool inXfs = false;
    int index = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt") {
                const int id = x.attributes().value(QStringLiteral("numFmtId")).toInt();
                if (isDateFormatCode(x.attributes().value(QStringLiteral("formatCode")).toString()))
                    dateFormats.insert(id);
                else
                    dateFormats.remove(id);
            } else if (x.name() == u"cellXfs") {
                inXfs = true;
            } else if (inXfs && x.name() == u"xf") {
                if (dateFormats.contains(x.attributes().value(QStringLiteral("numFmtId")).toInt()))
                    out.insert(index);
                ++index;
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inXfs = false;
        }
    }
    return out;
}

// Archive names have no leading slash: /xl/worksheets/sheet1.xml loses it, while
// worksheets/sheet1.xml is relative to the workbook and gains xl/.
QString resolveTarget(const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// The part of the first worksheet in the workbook's order.
QString firstSheetPart(Zip& zip, bool& date1904)
{
    QXmlStreamReader wb(zip.read(QStringLiteral("xl/workbook.xml")));
    QString rid;
    while (!wb.atEnd()) {
        wb.readNext();
        if (!wb.isStartElement())
            continue;
        if (wb.name() == u"workbookPr") {
            const auto v = wb.attributes().value(QStringLiteral("date1904"));
            date1904 = v == u"1" || v == u"true";
        } else if (wb.name() == u"sheet" && rid.isEmpty()) {
            for (const auto& a : wb.attributes())
                if (a.name() == u"id")
                    rid = a.value().toString();
        }
    }
    if (rid.isEmpty())
        throw zk::Error(QStringLiteral("A planilha não tem nenhuma folha de dados."));
    QXmlStreamReader rels(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship"
            && rels.attributes().value(QStringLiteral("Id")) == rid)
            return resolveTarget(rels.attributes().value(QStringLiteral("Target")).toString());
    }
    throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."), rid);
}

// "BC12" -> column 54 (0-based 54), row 11; false for a malformed reference.
bool parseRef(QStringView ref, int& row, int& col)
{
    int i = 0;
    col = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    --col;
    return i > 0 && ok && row >= 0 && col >= 0;
}

} // namespace

Sheet readXlsx(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw zk::Error(QStringLiteral("Arquivo da planilha não encontrado."), path);
    Zip zip(path);
    bool date1904 = false;
    const QString sheetPart = firstSheetPart(zip, date1904);
    const QStringList shared = sharedStrings(zip);
    const QSet<int> dates = dateStyles(zip);

    // Sparse, because cells may be missing. The key holds the row above the low 20 bits and the
    // column in them: row 2, column 3 is 2 * 1048576 + 3.
    QHash<qint64, QString> cells;
    int maxRow = -1, maxCol = -1;
    QXmlStreamReader x(zip.read(sheetPart));
    // nextRow is the current row counted from 1, nextCol the next column counted from 0. They
    // place rows and cells that carry no reference of their own.
    int nextRow = 0;
    int nextCol = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            const auto r = x.attributes().value(QStringLiteral("r"));
            nextRow = r.isEmpty() ? nextRow + 1 : r.toInt();
            nextCol = 0;
            continue;
        }
        if (x.name() != u"c")
            continue;
        const auto attrs = x.attributes();
        int row = nextRow - 1, col = nextCol;
        if (attrs.hasAttribute(QStringLiteral("r")) && !parseRef(attrs.value(QStringLiteral("r")), row, col))
            throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."),
                            attrs.value(QStringLiteral("r")).toString());
        // Advanced before the value is looked at, so an empty cell still takes up its column.
        nextCol = col + 1;
        const QString type = attrs.value(QStringLiteral("t")).toString();
        const int style = attrs.value(QStringLiteral("s")).toInt();
        QString raw;
        bool hasValue = false;
        // Reads up to the cell's end. For a formula the stored result in <v> is taken and the
        // formula itself passed over.
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == u"v") {
                    raw = x.readElementText();
                    hasValue = true;
                } else if (x.name() == u"is") {
                    raw = readStringItem(x);
                    hasValue = true;
                }
            } else if (x.isEndElement() && x.name() == u"c") {
                break;
            }
        }
        if (!hasValue)
            continue;
        QString text;
        if (type == u"s") {
            const int i = raw.toInt();
            // An index outside the list gives empty text, and the cell is then left out below.
            text = (i >= 0 && i < shared.size()) ? shared.at(i) : QString();
        } else if (type == u"inlineStr" || type == u"str") {
            text = raw;
        } else if (type == u"b") {
            text = raw == u"1" ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
        } else if (type == u"e") {
            text = raw;
        } else {
            bool ok = false;
            const double v = raw.toDouble(&ok);
            // Content that is not a number is kept as it stands.
            if (!ok)
                text = raw;
            else if (dates.contains(style))
                text = serialToText(date1904 ? v + 1462 : v);
            else
                text = numberText(v);
        }
        // Cells without text do not extend the grid, so formatting alone adds no rows or columns.
        if (text.isEmpty())
            continue;
        cells.insert((qint64(row) << 20) | col, text);
        maxRow = qMax(maxRow, row);
        maxCol = qMax(maxCol, col);
    }
    if (x.hasError())
        throw zk::Error(QStringLiteral("A planilha está incompleta ou danificada."), x.errorString());

    Sheet sheet;
    sheet.columnCount = maxCol + 1;
    // Rows without cells are kept as blank lines, so an index in the grid matches the row in the
    // sheet. With no cells at all maxRow is -1 and the grid stays empty.
    for (int r = 0; r <= maxRow; ++r) {
        QStringList line;
        line.reserve(sheet.columnCount);
        for (int c = 0; c < sheet.columnCount; ++c)
            line << cells.value((qint64(r) << 20) | c);
        sheet.rows << line;
    }
    return sheet;
}

Sheet readCsv(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw zk::Error(QStringLiteral("Arquivo da planilha não encontrado."), path);
    QByteArray bytes = f.readAll();
    QString text;
    {
        // UTF-8 is tried first because accented Windows-1252 text is rarely valid UTF-8. Stateless
        // makes a sequence cut off at the end count as an error instead of being held back.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder win("windows-1252");
            text = win.isValid() ? win.decode(bytes) : QString::fromLatin1(bytes);
        }
    }
    // A byte order mark left in place would join the first field and keep an opening quote there
    // from being recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    Sheet sheet;
    QStringList line;
    QString field;
    // `any` tells whether the current line has begun, so that a file ending in a line break gets
    // no extra row.
    bool quoted = false, any = false;
    auto endField = [&] {
        line << field;
        field.clear();
    };
    // Trailing empty fields are dropped so that a;b;; counts as two columns; the padding at the
    // end restores equal lengths.
    auto endLine = [&] {
        endField();
        while (!line.isEmpty() && line.constLast().isEmpty())
            line.removeLast();
        sheet.rows << line;
        line.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == u'"') {
                // A doubled quote inside quotes stands for one: "b;""c""" is read as b;"c" with
                // its semicolon kept.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
            continue;
        }
        // A quote opens quoting at the start of a field; in ab"c it is ordinary text.
        if (ch == u'"' && field.isEmpty()) {
            quoted = true;
            any = true;
        } else if (ch == u';') {
            endField();
            any = true;
        } else if (ch == u'\r' || ch == u'\n') {
            // CR LF counts as one break, otherwise each line would be followed by a blank one.
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endLine();
        } else {
            field += ch;
            any = true;
        }
    }
    // Saves a last line without a line break, including one whose quote was never closed.
    if (any || !field.isEmpty())
        endLine();
    // The last used row and column, as for a workbook.
    while (!sheet.rows.isEmpty() && sheet.rows.constLast().isEmpty())
        sheet.rows.removeLast();
    for (const QStringList& r : std::as_const(sheet.rows))
        sheet.columnCount = qMax(sheet.columnCount, int(r.size()));
    for (QStringList& r : sheet.rows)
        while (r.size() < sheet.columnCount)
            r << QString();
    return sheet;
}

Sheet readFile(const QString& path)
{
    // The name alone decides. Whatever does not end in .csv is opened as a workbook and fails
    // there if it is not an archive.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return readCsv(path);
    return readXlsx(path);
}

} // namespace zk::spreadsheet
