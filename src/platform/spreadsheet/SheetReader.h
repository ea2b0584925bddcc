#pragma once
// Reads the first worksheet of a spreadsheet file into rows of cell texts,
// up to its last used row and column, as the spreadsheet imports use it.
//
// - xlsx: the zip is opened with QuaZip and its XML parts read with
//   QXmlStreamReader (shared strings, inline strings, numbers, booleans,
//   formula results); numbers in a date format come back as "dd/mm/yyyy"
//   (with " hh:mm:ss" when they carry a time), other numbers in their
//   shortest form ("12345678909", "1.5").
// - csv: ";" separated, quoted fields with doubled quotes, UTF-8 (with or
//   without BOM) or WIN1252 when the bytes are not valid UTF-8.
//
// Missing cells are empty texts; every row has columnCount cells. A file that
// cannot be opened or is not a workbook throws zk::Error.

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::spreadsheet {

struct Sheet {
    QList<QStringList> rows; // rows[0] is the sheet's row 1
    int columnCount = 0;

    int rowCount() const { return rows.size(); }
    QString cell(int row, int column) const; // 0-based; empty outside the sheet
};

Sheet readXlsx(const QString& path);
Sheet readCsv(const QString& path);
// By extension (case ignored): ".csv" is csv, anything else xlsx.
Sheet readFile(const QString& path);

// Excel's serial day number (1900 system) as a date-time.
QString serialToText(double serial);

} // namespace zk::spreadsheet
