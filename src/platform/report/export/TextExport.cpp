// CSV and plain text from the layout, and the choice of exporter by format.
#include "platform/report/export/Export.h"
#include "platform/report/export/Layout.h"

#include "platform/report/Render.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <algorithm>

namespace zk::report {

using namespace exporting;

namespace {

// Makes one cell fit one field of a semicolon-separated line. Line feeds become spaces so that
// they cannot split the record; a"b;c comes out as "a""b;c", while text without a semicolon or
// quote stays bare.
QString csvField(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Quotes only where the field would otherwise break the line apart.
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))) {
        // Inner quotes are doubled before the outer pair goes on; the other way round the outer
        // pair would be doubled too.
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

void exportCsv(const PreparedReport& report, const QString& path)
{
    const Grid g = layout(report);
    QString out;
    // k runs on through all rows instead of restarting, so the walk relies on g.cells being
    // ordered by row: a cell out of order would hold back those behind it.
    int k = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList fields(g.colCount());
        for (; k < g.cells.size() && g.cells[k].row == r; ++k)
            fields[g.cells[k].col] = csvField(g.cells[k].text);
        // Empty fields at the end of a row are dropped: A;;B;; is written as A;;B, and a row
        // without text as a bare line end.
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        out += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    // Characters Windows-1252 cannot hold become "?", as the spreadsheet
    // programs of the clinics read that code page.
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    writeFile(path, enc.encode(out));
}

QString plainTextLayout(const PreparedReport& report)
{
    const Grid g = layout(report);
    // Each column starts after the widest one-column text of the column
    // before it; columns no text starts in take no room.
    QVector<int> width(g.colCount(), 0);
    // Spanning texts do not count: a long title would otherwise widen its first column and push
    // the later ones to the right.
    for (const Cell& c : g.cells)
        if (c.span == 1)
            for (const QString& l : c.lines)
                width[c.col] = std::max(width[c.col], int(l.size()));
    QVector<int> start(g.colCount(), 0);
    // With widths 5, 0 and 3 the columns start at 0, 6 and 6.
    for (int c = 1; c < g.colCount(); ++c)
        start[c] = start[c - 1] + (width[c - 1] > 0 ? width[c - 1] + 1 : 0);

    QStringList out;
    int k = 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList lines;
        for (; k < g.cells.size() && g.cells[k].row == r; ++k) {
            const Cell& c = g.cells[k];
            // A grid row becomes as many text lines as its tallest cell has; line i of each cell
            // lands on the same output line.
            for (int i = 0; i < c.lines.size(); ++i) {
                if (lines.size() <= i)
                    lines.append(QString());
                QString& l = lines[i];
                // A cell starts at its column, or one space after the text already there when that
                // reaches further: with start 6 and 8 characters present it goes to 9.
                const int at = std::max(start[c.col], l.isEmpty() ? 0 : int(l.size()) + 1);
                l = l.leftJustified(at, QLatin1Char(' ')) + c.lines[i].trimmed();
            }
        }
        for (const QString& l : lines) {
            // Leading spaces stay, as they carry the column position; lines left blank are not
            // written.
            const QString t = l.trimmed().isEmpty() ? QString() : QString(l).remove(QRegularExpression(QStringLiteral("\\s+$")));
            if (!t.isEmpty())
                out.append(t);
        }
    }
    return out.isEmpty() ? QString() : out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void exportText(const PreparedReport& report, const QString& path)
{
    // UTF-8 with its mark, so editors on any system read the accents.
    writeFile(path, QByteArray("\xEF\xBB\xBF") + plainTextLayout(report).toUtf8());
}

QString extension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Pdf:
        return QStringLiteral(".pdf");
    case ExportFormat::Xls:
        return QStringLiteral(".xls");
    case ExportFormat::Xlsx:
        return QStringLiteral(".xlsx");
    case ExportFormat::Csv:
        return QStringLiteral(".csv");
    case ExportFormat::Text:
        return QStringLiteral(".txt");
    case ExportFormat::Rtf:
        return QStringLiteral(".rtf");
    case ExportFormat::Docx:
        return QStringLiteral(".docx");
    }
    // Reached only by a value outside the cases above, which yields an empty extension.
    return {};
}

void exportReport(ExportFormat format, const PreparedReport& report, const QString& path)
{
    switch (format) {
    case ExportFormat::Pdf:
        exportPdf(report, path);
        break;
    case ExportFormat::Xls:
        exportXls(report, path);
        break;
    case ExportFormat::Xlsx:
        exportXlsx(report, path);
        break;
    case ExportFormat::Csv:
        exportCsv(report, path);
        break;
    case ExportFormat::Text:
        exportText(report, path);
        break;
    case ExportFormat::Rtf:
        exportRtf(report, path);
        break;
    case ExportFormat::Docx:
        exportDocx(report, path);
        break;
    }
}

} // namespace zk::report
