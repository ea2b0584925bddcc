// Reading a workbook written by LibreOffice and csv files in both encodings.
#include "platform/common/Error.h"
#include "platform/spreadsheet/SheetReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zk::spreadsheet::Sheet;

namespace {
// With ZK_SOURCE_DIR unset the path starts at /tests, and the tests reading the workbook fail.
QString fixture(const char* name)
{
    return qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/admin/fixtures/") + QString::fromLatin1(name);
}
} // namespace

TEST(SheetReader, ReadsLibreOfficeWorkbookWithTypesAndGaps)
{
    const Sheet s = zk::spreadsheet::readXlsx(fixture("empregados.xlsx"));
    // The counts are asserted first, so a wrong shape ends the test before any cell is compared.
    ASSERT_EQ(s.rowCount(), 5);
    ASSERT_EQ(s.columnCount, 12);
    EXPECT_EQ(s.cell(0, 0), QStringLiteral("Nome do Empregado"));
    EXPECT_EQ(s.cell(0, 11), QStringLiteral("Matrícula"));
    // Shared strings with accents, dates from their serial numbers, numbers
    // without a fraction, and cells the sheet leaves out.
    EXPECT_EQ(s.cell(1, 2), QStringLiteral("Escritório"));
    EXPECT_EQ(s.cell(1, 3), QStringLiteral("15/03/1985"));
    EXPECT_EQ(s.cell(1, 8), QStringLiteral("01/02/2020"));
    EXPECT_EQ(s.cell(1, 9), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(s.cell(1, 10), QString());
    // Eleven digits have to come out whole, with no exponent or separators.
    EXPECT_EQ(s.cell(2, 10), QStringLiteral("12345678900"));
    EXPECT_EQ(s.cell(3, 3), QStringLiteral("31/02/1990")); // not a date: kept as typed
    EXPECT_EQ(s.cell(3, 9), QStringLiteral("123456789"));
    // Column 0 is empty while column 3 of the same row holds a date, so a value has to land by its
    // own column and not by its order in the row.
    EXPECT_EQ(s.cell(4, 0), QString());
    EXPECT_EQ(s.cell(4, 3), QStringLiteral("10/10/2000"));
    // Rows are padded to the full width, including those with empty cells.
    for (const QStringList& r : s.rows)
        EXPECT_EQ(r.size(), 12);
}

TEST(SheetReader, SerialNumbersAndBrokenFiles)
{
    // Serial 45658 is 1 January 2025, and 125 days later is 6 May. A whole number gives the date
    // alone; the fraction .5 is half a day and adds 12:00:00.
    EXPECT_EQ(zk::spreadsheet::serialToText(45783), QStringLiteral("06/05/2025"));
    EXPECT_EQ(zk::spreadsheet::serialToText(45783.5), QStringLiteral("06/05/2025 12:00:00"));

    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("nao-e-planilha.xlsx"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An xlsx file is a zip package, so this plain text fails as a container before there is any
    // sheet to look for.
    f.write("isto nao e um zip");
    f.close();
    EXPECT_THROW(zk::spreadsheet::readXlsx(bad), zk::Error);
    // A missing file raises the same error type as an unreadable one.
    EXPECT_THROW(zk::spreadsheet::readXlsx(dir.filePath(QStringLiteral("falta.xlsx"))), zk::Error);
}

TEST(SheetReader, CsvInUtf8AndWin1252WithQuotes)
{
    QTemporaryDir dir;
    // Both files hold the same three rows. The first is UTF-8 with a byte order mark, CRLF line
    // ends and a blank last line; the second has one byte per accented letter and bare LF.
    struct Caso {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"utf8.csv", QByteArray("\xEF\xBB\xBFNome;Fun\xC3\xA7\xC3\xA3o\r\n\"Silva; Jo\xC3\xA3o\";\"diz \"\"oi\"\"\"\r\n;x\r\n\r\n")},
        {"win.csv", QByteArray("Nome;Fun\xE7\xE3o\n\"Silva; Jo\xE3o\";\"diz \"\"oi\"\"\"\n;x\n")},
    };
    for (const Caso& c : casos) {
        const QString path = dir.filePath(QString::fromLatin1(c.nome));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const Sheet s = zk::spreadsheet::readFile(path);
        // The blank line closing the first file must not count as a fourth row.
        ASSERT_EQ(s.rowCount(), 3) << c.nome;
        EXPECT_EQ(s.columnCount, 2);
        EXPECT_EQ(s.cell(0, 1), QStringLiteral("Função")) << c.nome;
        // The semicolon inside quotes belongs to the text; splitting there would give this row
        // three columns.
        EXPECT_EQ(s.cell(1, 0), QStringLiteral("Silva; João")) << c.nome;
        // A doubled quote inside a quoted field stands for one quote character.
        EXPECT_EQ(s.cell(1, 1), QStringLiteral("diz \"oi\"")) << c.nome;
        // A line that starts with the separator has an empty first cell, and x stays in the second
        // column.
        EXPECT_EQ(s.cell(2, 0), QString());
        EXPECT_EQ(s.cell(2, 1), QStringLiteral("x"));
    }
}
