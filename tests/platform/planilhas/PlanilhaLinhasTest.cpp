// The plain-rows workbook: read back with the project's reader, every cell a
// text cell in the text format, widths from the longest text, a failed write
// leaving nothing, and LibreOffice opening the file.
#include "platform/common/Error.h"
#include "platform/report/export/Export.h"
#include "platform/spreadsheet/SheetReader.h"
#include "support/ToolCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

namespace {

// Gives the folder for the workbooks, under the build tree when ZK_BINARY_DIR is set and under the
// system temp folder otherwise. It is created on demand and not emptied, so files of an earlier
// run can still be there.
QString pasta()
{
    const QString dir
        = qEnvironmentVariable("ZK_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/test-output/planilhas");
    QDir().mkpath(dir);
    return dir;
}

// Reads one entry of the workbook's zip archive. An entry that cannot be opened gives an empty
// array, so the contains() checks of the callers fail instead of crashing.
QByteArray parte(const QString& arquivo, const QString& nome)
{
    QuaZipFile f(arquivo, nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const QStringList kTitulos { QStringLiteral("CPF"), QStringLiteral("Nome do Empregado"), QStringLiteral("Qtd.") };
// Values that a spreadsheet or an XML writer tends to change: leading zeros, "1e5" that reads as a
// number, the characters & < >, the control character U+0001, and a null string for an empty cell.
const QList<QStringList> kLinhas {
    { QStringLiteral("01234567890"), QStringLiteral("ANA"), QStringLiteral("0012") },
    { QStringLiteral("00.123.456/0001-90"), QStringLiteral("JOSÉ DA SILVA & FILHOS <LTDA>"), QStringLiteral("1e5") },
    { QStringLiteral("12"), QStringLiteral("linha\u0001com controle"), QString() },
};

} // namespace

TEST(PlanilhaLinhas, ReadsBackAsTextWithLeadingZerosAndWidths)
{
    const QString arquivo = pasta() + QStringLiteral("/linhas.xlsx");
    zk::report::exportRowsXlsx(kTitulos, kLinhas, arquivo);

    const zk::spreadsheet::Sheet s = zk::spreadsheet::readXlsx(arquivo);
    // One title row plus the three data rows, so data row i is at index i + 1 here.
    ASSERT_EQ(s.rowCount(), 4);
    EXPECT_EQ(s.rows[0], kTitulos);
    EXPECT_EQ(s.cell(1, 0), QStringLiteral("01234567890"));
    EXPECT_EQ(s.cell(1, 2), QStringLiteral("0012"));
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("JOSÉ DA SILVA & FILHOS <LTDA>"));
    EXPECT_EQ(s.cell(2, 2), QStringLiteral("1e5"));
    EXPECT_EQ(s.cell(3, 1), QStringLiteral("linhacom controle")); // a control character cannot go into XML

    // Every written cell is an inline string in style 1, the text format "@".
    const QString sheet = QString::fromUtf8(parte(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    // The space after the "c" keeps <col> and <cols> from being counted as cells.
    const QRegularExpression celula(QStringLiteral("<c [^>]*>"));
    int celulas = 0;
    for (auto it = celula.globalMatch(sheet); it.hasNext();) {
        const QString c = it.next().captured(0);
        ++celulas;
        EXPECT_TRUE(c.contains(QStringLiteral("t=\"inlineStr\""))) << c.toStdString();
        EXPECT_TRUE(c.contains(QStringLiteral("s=\"1\""))) << c.toStdString();
    }
    // Four rows of three columns. The null string of the last row is counted too, so an empty
    // value must still be written as a cell.
    EXPECT_EQ(celulas, 12);
    EXPECT_TRUE(parte(arquivo, QStringLiteral("xl/styles.xml")).contains("numFmtId=\"49\""));
    // The widest text of each column: 18, 29 and 4 characters, plus a margin.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"20\"")));
    // "JOSÉ DA SILVA & FILHOS <LTDA>" has 29 characters and beats the 17 of its title, so the
    // width is 29 + 2 = 31. The length is that of the text before & and < are escaped for XML.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"2\" max=\"2\" width=\"31\"")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"3\" max=\"3\" width=\"6\"")));
}

TEST(PlanilhaLinhas, NoRowsGivesTheTitleRowAndAFailedWriteLeavesNothing)
{
    const QString arquivo = pasta() + QStringLiteral("/vazia.xlsx");
    zk::report::exportRowsXlsx(kTitulos, {}, arquivo);
    const zk::spreadsheet::Sheet s = zk::spreadsheet::readXlsx(arquivo);
    ASSERT_EQ(s.rowCount(), 1);
    EXPECT_EQ(s.rows[0], kTitulos);

    // pasta() does not make this subfolder, so the export has nowhere to write and must throw.
    const QString semPasta = pasta() + QStringLiteral("/nao-existe/x.xlsx");
    EXPECT_THROW(zk::report::exportRowsXlsx(kTitulos, kLinhas, semPasta), zk::Error);
    EXPECT_FALSE(QFile::exists(semPasta));
}

TEST(PlanilhaLinhas, LibreOfficeOpensItWithTheLeadingZeros)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("soffice"));
    const QString dir = pasta();
    const QString arquivo = dir + QStringLiteral("/abrir.xlsx");
    zk::report::exportRowsXlsx(kTitulos, kLinhas, arquivo);
    // A CSV left by an earlier run would let the open() below succeed even if this conversion
    // failed.
    QFile::remove(dir + QStringLiteral("/abrir.csv"));
    QProcess p;
    // The profile folder of its own keeps the conversion apart from a LibreOffice the user may
    // have open, which could otherwise take over the request.
    p.start(QStringLiteral("soffice"),
        { QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(dir + QStringLiteral("/lo-profile")).toString(),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
            QStringLiteral("--outdir"), dir, arquivo });
    // Waits up to two minutes. The result is also false when the program could not be started.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile csv(dir + QStringLiteral("/abrir.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << "LibreOffice did not open the workbook";
    const QString texto = QString::fromUtf8(csv.readAll());
    // The CSV shows what LibreOffice understood of the cells: a value taken as a number would come
    // out as 12 and not 0012.
    EXPECT_TRUE(texto.contains(QStringLiteral("01234567890,ANA,0012"))) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("CPF,Nome do Empregado,Qtd."))) << texto.toStdString();
}
