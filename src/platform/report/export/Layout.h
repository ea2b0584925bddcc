#pragma once
// The table that every file export is laid out from: the text objects of the
// prepared pages put into rows (objects whose tops meet) and columns (the
// left edges of all objects of the report), in reading order, page after
// page. An object wider than its column spans the columns under it (titles
// become merged cells). Pictures, QR codes, lines and frames come beside the table, each
// anchored at a cell (the word-processor and xlsx exports place them; CSV
// and text leave them out). Used only by the exporters of this folder.

#include "platform/report/PreparedReport.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace zk::report::exporting {

struct Cell {
    int row = 0;
    int col = 0;
    int span = 1;          // columns covered, this one included
    QString text;          // line breaks of the object kept as "\n"
    QStringList lines;     // the text as it was broken on the page
    const PreparedItem* item = nullptr;
    bool isNumber = false; // a Brazilian-formatted number ("1.234,56", "12")
    double number = 0;
    int decimals = 0;
    bool grouped = false;
};

// A picture (or QR code) of a page, anchored at the cell its top-left corner
// falls in: the row at or above it, the column at or left of it.
struct Picture {
    int row = 0;
    int col = 0;
    QPointF offset; // from the cell's top-left corner, report units
    QSizeF size; // report units
    QImage image; // QR codes, lines and frames already drawn at their size
    bool overlay = false; // a frame: drawn over the cells (xlsx), left out where pictures flow with the text
};

struct Grid {
    QVector<double> colWidths;  // report units
    QVector<double> rowHeights; // report units
    QVector<Picture> pictures; // by page, in page order
    QVector<int> pageFirstRow;  // first row of each page
    QVector<Cell> cells;        // by row, then column
    double left = 0;            // left edge of the first column on the page
    PreparedPage firstPage;     // paper and orientation of the output

    int rowCount() const { return rowHeights.size(); }
    int colCount() const { return colWidths.size(); }
};

Grid layout(const PreparedReport& report);

// Text of an exported object (rich text as plain text, check boxes as "X").
QString itemText(const PreparedItem& item);
// "1.234,56" -> 1234.56 with 2 decimals; false for codes with leading zeros,
// dates, document numbers and anything else.
bool parseNumber(const QString& text, double* value, int* decimals, bool* grouped);

// Replaces `path` with the bytes in one step; throws zk::Error.
void writeFile(const QString& path, const QByteArray& bytes);
// A fresh name beside `path` for writers that need a file name, and the
// step that moves it over `path` (throws zk::Error; the temporary is removed
// either way).
QString temporaryBeside(const QString& path);
void replaceWith(const QString& temporary, const QString& path);
// Writes a zip package (xlsx, docx) of the named parts over `path`.
void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts);
// The export error shown to the user, with the technical detail.
[[noreturn]] void fail(const QString& path, const QString& detail);

} // namespace zk::report::exporting
