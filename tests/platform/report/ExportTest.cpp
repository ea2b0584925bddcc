// File exports of prepared reports: the layout table, CSV and text details,
// failures, and every format of a list report and of a two-column report
// opened by LibreOffice (converted to PDF and read back with pdftotext) with
// the same texts in the same order. Files stay under
// <build>/test-output/export; the LibreOffice part is skipped without soffice
// (and fails in a CI run).
#include "ReportTestSupport.h"

#include "platform/common/Error.h"
#include "platform/report/Engine.h"
#include "platform/report/ListaRegistros.h"
#include "platform/report/export/Export.h"
#include "platform/report/export/Layout.h"
#include "support/ToolCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zk::report;

namespace {

// mkpath also succeeds when the directory is already there, so each test may call this again. Its
// result is not checked: a directory that could not be made shows up later, when a file in it
// fails to open.
QString outDir()
{
    const QString dir = qEnvironmentVariable("ZK_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/test-output/export");
    QDir().mkpath(dir);
    return dir;
}

PreparedReport lista()
{
    auto ds = std::make_shared<MemoryTable>(QStringList{"ID", "NOME", "VALOR"});
    for (int i = 1; i <= 70; ++i)
        ds->appendRow({i, QStringLiteral("FUNCIONÁRIO Nº %1; SEÇÃO \"A\"").arg(i), 1000.5 * i});
    OpcoesLista o;
    // A constant date and time, so whatever the report takes from this field is the same in each
    // run.
    o.agora = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    o.subtitulo = QStringLiteral("CLÍNICA VELMORA LTDA");
    return listaRegistros(QStringLiteral("LISTAGEM DE FUNCIONÁRIOS"), ds,
                          {{QStringLiteral("Código"), QStringLiteral("ID"), 60},
                           {QStringLiteral("Nome"), QStringLiteral("NOME")},
                           {QStringLiteral("Salário"), QStringLiteral("VALOR"), 110, Qt::AlignRight,
                            QStringLiteral("%2.2n")}},
                          o);
}

// A title over a data band printed in two columns, filled across: record 1 is on the left and
// record 2 beside it. With 45 records, an odd number, the last row has only its left half, so the
// exporters also meet a half-empty row.
PreparedReport duasColunas()
{
    const Template t = Template::fromJson(R"({"name":"Etiquetas","pages":[{"name":"Page1","paper":"A4",
      "margins":{"left":10,"top":10,"right":10,"bottom":10},"bands":[
        {"type":"reportTitle","name":"Titulo","height":30,"objects":[
          {"name":"mTitulo","left":0,"top":0,"width":700,"height":24,"text":"EXAMES POR FUNCIONÁRIO",
           "font":{"size":14,"bold":true},"align":"center"}]},
        {"type":"data","name":"MasterData1","dataSet":"ex","height":40,"columns":2,"columnGap":20,"objects":[
          {"name":"mNome","left":0,"top":0,"width":330,"height":18,"text":"[ex.\"NOME\"]"},
          {"name":"mExame","left":0,"top":18,"width":330,"height":18,"text":"Exame: [ex.\"EXAME\"]"}]}]}]})",
                                          QStringLiteral("Etiquetas"));
    auto ds = std::make_shared<MemoryTable>(QStringList{"NOME", "EXAME"});
    const char* exames[] = {"AUDIOMETRIA", "ESPIROMETRIA", "HEMOGRAMA", "GLICEMIA", "RAIO X DE TÓRAX"};
    // The number is padded to two digits because the texts are searched as substrings: an unpadded
    // "PACIENTE 1" would also be found inside "PACIENTE 10". The exams repeat every five records,
    // which gives patients 01 and 02 AUDIOMETRIA and ESPIROMETRIA, the pair the text test expects
    // side by side.
    for (int i = 0; i < 45; ++i)
        ds->appendRow({QStringLiteral("PACIENTE %1").arg(i + 1, 2, 10, QLatin1Char('0')), exames[i % 5]});
    ReportData d;
    d.addDataSet(QStringLiteral("ex"), ds);
    return build(t, d);
}

// The cell texts of the layout in reading order, blanks collapsed.
QStringList expectedTexts(const PreparedReport& r)
{
    // A cell wrapped over several lines becomes one string again, so a text is compared whole
    // wherever the layout broke it. The order of the cells is kept, since firstOutOfOrder depends
    // on it.
    QStringList out;
    for (const exporting::Cell& c : exporting::layout(r).cells)
        out << c.lines.join(QLatin1Char(' ')).simplified();
    return out;
}

// Number separators follow the office program's language, and CSV read back
// quotes fields: compared without them.
QString comparable(QString s)
{
    // Both sides of a comparison go through here. "7.003,50" and "7,003.50" both become "7 003
    // 50", while "7003,50" becomes "7003 50" and still counts as different, so a lost thousands
    // separator is noticed.
    for (const QChar c : {u'.', u',', u';', u'"'})
        s.replace(c, QLatin1Char(' '));
    return s.simplified();
}

// Index of the first text not found after the one before it; -1 when all are in order.
int firstOutOfOrder(const QString& haystack, const QStringList& texts)
{
    const QString h = comparable(haystack);
    // Each search starts where the previous match ended, so a text listed twice must also appear
    // twice. For "A B" and the list A, B, A the matches leave this at 1 and then 3, the third
    // search finds nothing, and the result is index 2. Other text between two matches is allowed.
    qsizetype at = 0;
    for (int i = 0; i < texts.size(); ++i) {
        const qsizetype j = h.indexOf(comparable(texts[i]), at);
        if (j < 0)
            return i;
        at = j + comparable(texts[i]).size();
    }
    return -1;
}

// A file that cannot be opened reads as empty, without an error of its own. The tests therefore
// notice a missing export through their checks on the contents.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ReportExport, NumbersAreRecognisedOnlyInBrazilianForm)
{
    // The value and the decimals count only where number is true. The refused texts mark the
    // limits: leading zeros as in a code, punctuation of a document number or a date, a comma
    // without digits after it, a point that does not group three digits, a currency sign, and a
    // run of sixteen digits.
    struct Case {
        const char* text;
        bool number;
        double value;
        int decimals;
    } cases[] = {
        {"12", true, 12, 0},          {"1.234,56", true, 1234.56, 2}, {"-0,5", true, -0.5, 1},
        {"0", true, 0, 0},            {"00123", false, 0, 0},         {"123.456.789-09", false, 0, 0},
        {"04/03/2026", false, 0, 0},  {"12,", false, 0, 0},           {"1234.56", false, 0, 0},
        {"12.34", false, 0, 0},       {"R$ 10,00", false, 0, 0},      {"1234567890123456", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a result left by the previous one cannot make the next one pass.
        double v = 0;
        int dec = 0;
        bool grouped = false;
        EXPECT_EQ(exporting::parseNumber(QString::fromUtf8(c.text), &v, &dec, &grouped), c.number) << c.text;
        // For refused texts only the return value is checked; the test says nothing about what the
        // output arguments then hold.
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
            EXPECT_EQ(dec, c.decimals) << c.text;
        }
    }
}

TEST(ReportExport, LayoutPutsTwoColumnRowsSideBySideAndMergesTitles)
{
    const PreparedReport r = duasColunas();
    const exporting::Grid g = exporting::layout(r);
    // These two checks stop the test at once, because first() below must not be called on an empty
    // list.
    ASSERT_GE(g.colCount(), 2);
    ASSERT_FALSE(g.cells.isEmpty());
    EXPECT_EQ(g.cells.first().text, QStringLiteral("EXAMES POR FUNCIONÁRIO"));
    EXPECT_EQ(g.cells.first().span, g.colCount()) << "the title covers every column";
    // Cells come row by row and, inside a row, from left to right: index 0 is the title, and 1 and
    // 2 are the two halves of the first data row. The exam lines belong to a lower grid row and
    // come later, although they are part of the same band.
    EXPECT_EQ(g.cells.at(1).text, QStringLiteral("PACIENTE 01"));
    EXPECT_EQ(g.cells.at(2).text, QStringLiteral("PACIENTE 02"));
    EXPECT_EQ(g.cells.at(1).row, g.cells.at(2).row);
    EXPECT_LT(g.cells.at(1).col, g.cells.at(2).col);
    // One entry for each page, giving the exporters the grid row at which it starts.
    EXPECT_EQ(g.pageFirstRow.size(), r.pageCount());
}

TEST(ReportExport, CsvIsWindows1252WithQuotesOnlyWhereNeeded)
{
    const QString path = outDir() + QStringLiteral("/unit.csv");
    exportCsv(lista(), path);
    const QByteArray bytes = readAll(path);
    const QString text = QString::fromLatin1(bytes); // the 1252 letters used here are Latin-1 too
    // The three bytes are the UTF-8 byte-order mark, which has no place in a single-byte encoding.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // In UTF-8 the letter would take two bytes, C3 81, so this also tells the encodings apart. The
    // hex escape ends before the R because R is no hex digit; a letter from A to F there would be
    // read as part of it.
    EXPECT_TRUE(bytes.contains("LISTAGEM DE FUNCION\xC1RIOS")) << "Á as one Windows-1252 byte";
    EXPECT_TRUE(text.contains(QStringLiteral("Código;Nome;Salário\r\n")));
    // The line breaks at both ends pin the whole row, so quotes around 7 or around the amount
    // would fail too. In the name, each inner quote is doubled and one more pair encloses the
    // field.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n7;\"FUNCIONÁRIO Nº 7; SEÇÃO \"\"A\"\"\";7.003,50\r\n")))
        << "a field holding ; or \" is quoted, the others are not";
}

TEST(ReportExport, TextHasNoEmptyLinesAndKeepsColumns)
{
    const QString path = outDir() + QStringLiteral("/unit.txt");
    exportText(duasColunas(), path);
    // Drops the first three bytes, the length of a UTF-8 byte-order mark, without checking what
    // they are.
    const QString text = QString::fromUtf8(readAll(path).mid(3));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // This has to look at the unsplit text, since the split above already discards empty lines.
    // The loop then catches the other case, lines made only of blanks.
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n")));
    for (const QString& l : lines)
        EXPECT_FALSE(l.trimmed().isEmpty());
    // The expression must match the whole line, so nothing else may share it with the two names.
    // The result is -1 when no line matches, hence the assertion before i + 1 is used as an index.
    const int i = lines.indexOf(QRegularExpression(QStringLiteral("^PACIENTE 01 +PACIENTE 02$")));
    ASSERT_GE(i, 0) << text.toStdString();
    EXPECT_TRUE(lines.at(i + 1).startsWith(QStringLiteral("Exame: AUDIOMETRIA")));
    // The right-hand column must start at the same character offset in both lines, which holds
    // only if the exporter pads the left column with blanks to a common width.
    EXPECT_EQ(lines.at(i + 1).indexOf(QStringLiteral("Exame: ESPIROMETRIA")), lines.at(i).indexOf(QStringLiteral("PACIENTE 02")));
}

TEST(ReportExport, AFileThatCannotBeWrittenThrowsAndLeavesNothing)
{
    const PreparedReport r = lista();
    for (const ExportFormat f : {ExportFormat::Xls, ExportFormat::Xlsx, ExportFormat::Csv, ExportFormat::Text,
                                 ExportFormat::Rtf, ExportFormat::Docx}) {
        // /proc is a kernel file system in which no directory can be created, not even by root, so
        // the write fails whichever user runs the tests. The extension already includes its dot.
        const QString path = QStringLiteral("/proc/sem/permissao/x") + extension(f);
        EXPECT_THROW(exportReport(f, r, path), zk::Error) << extension(f).toStdString();
    }
    // Replacing an existing file.
    const QString path = outDir() + QStringLiteral("/replace.xlsx");
    {
        // The inner block closes the file before the export starts, so "old" is on disk by then
        // and no handle is left open on the file to be replaced.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    exportXlsx(r, path);
    // PK are the first bytes of a zip archive, the container of xlsx, so the old contents are
    // gone.
    EXPECT_TRUE(readAll(path).startsWith("PK"));
    // Looks for a leftover working file beside the target. Names that start with a dot are listed
    // only with QDir::Hidden; without it the list would be empty whatever was left behind.
    EXPECT_TRUE(QDir(outDir()).entryList({QStringLiteral(".replace.xlsx*")}, QDir::Hidden | QDir::Files).isEmpty());
}

TEST(ReportExport, EveryFormatOpensInLibreOfficeWithTheSameTexts)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("soffice"), QStringLiteral("pdftotext"));
    const QString dir = outDir();
    const QString pdfDir = dir + QStringLiteral("/pdf");
    // PDFs of an earlier run must go first: the check that an output exists would otherwise pass
    // on an old file even if LibreOffice had failed to open the new export.
    QDir(pdfDir).removeRecursively();
    QDir().mkpath(pdfDir);
    const QList<QPair<QString, PreparedReport>> reports = {{QStringLiteral("lista"), lista()},
                                                           {QStringLiteral("colunas"), duasColunas()}};
    const QList<ExportFormat> formats = {ExportFormat::Xlsx, ExportFormat::Xls, ExportFormat::Rtf,
                                         ExportFormat::Docx, ExportFormat::Csv, ExportFormat::Text};
    // Files grouped by the soffice run that converts them, under the key "input filter|target
    // format". The options of a command line apply to all its files, so each combination needs its
    // own run: here four runs for twelve files.
    QMap<QString, QStringList> byFilter;
    // The texts each exported file must show, by its path.
    QMap<QString, QStringList> expected;
    for (const auto& [name, report] : reports) {
        for (const ExportFormat f : formats) {
            const QString ext = extension(f);
            // The format goes into the base name as well, as in lista-xlsx.xlsx. LibreOffice names
            // its output after the base name, so lista.xlsx and lista.rtf would both become
            // lista.pdf and overwrite each other.
            const QString file = dir + QLatin1Char('/') + name + QLatin1Char('-') + ext.mid(1) + ext;
            exportReport(f, report, file);
            // CSV and plain text do not state their own encoding or separators, so LibreOffice is
            // told how to read them. An empty filter leaves the other formats to its own
            // detection.
            const QString filter = f == ExportFormat::Csv    ? QStringLiteral("CSV:59,34,1,1,1/2/2/2/3/2/4/2/5/2/6/2")
                                   : f == ExportFormat::Text ? QStringLiteral("Text (encoded):UTF8,LF,,")
                                                             : QString();
            // LibreOffice does not apply the Excel 2003 XML print fitting, so
            // its pages would split the columns: read that one back as CSV.
            byFilter[filter + QLatin1Char('|') + (f == ExportFormat::Xls ? QStringLiteral("csv") : QStringLiteral("pdf"))]
                << file;
            expected[file] = expectedTexts(report);
        }
    }
    // A profile of its own: other LibreOffice runs on the machine are left alone.
    const QString profile = QUrl::fromLocalFile(dir + QStringLiteral("/lo-profile")).toString();
    for (auto it = byFilter.cbegin(); it != byFilter.cend(); ++it) {
        QStringList args = {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless")};
        // No filter string contains the bar, so the first section is the complete filter. For
        // "|pdf" it is empty, and the --infilter argument is then left out.
        const QString filter = it.key().section(QLatin1Char('|'), 0, 0);
        const bool csv = it.key().endsWith(QStringLiteral("|csv"));
        if (!filter.isEmpty())
            args << QStringLiteral("--infilter=") + filter;
        args << QStringLiteral("--convert-to")
             << (csv ? QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76") : QStringLiteral("pdf"))
             << QStringLiteral("--outdir") << pdfDir;
        args += it.value();
        // The outcome of the run is not looked at here: a conversion that failed leaves its output
        // file missing, and the next loop reports that by file name.
        zkreport::run(QStringLiteral("soffice"), args);
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // endsWith compares the very end of the path, so .xlsx files do not match and are read
        // from their PDF.
        const bool csv = it.key().endsWith(QStringLiteral(".xls"));
        const QString out = pdfDir + QLatin1Char('/') + QFileInfo(it.key()).completeBaseName()
                            + (csv ? QStringLiteral(".csv") : QStringLiteral(".pdf"));
        ASSERT_TRUE(QFileInfo::exists(out)) << "LibreOffice did not open " << it.key().toStdString();
        // Starts as true because the CSV branch runs no tool that could set it.
        bool ok = true;
        // With -layout, pdftotext keeps the printed arrangement, so side-by-side columns are read
        // across, row by row, as the expected texts are ordered. The final "-" sends the text to
        // standard output.
        const QString text = csv ? QString::fromUtf8(readAll(out))
                                 : zkreport::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")}, &ok);
        ASSERT_TRUE(ok) << out.toStdString();
        const int bad = firstOutOfOrder(text, it.value());
        EXPECT_EQ(bad, -1) << it.key().toStdString() << ": \"" << it.value().value(bad).toStdString()
                           << "\" missing or out of order";
    }
}

namespace {

// A record printout with a signature picture and a QR code beside its texts.
PreparedReport comFiguras()
{
    // Three objects end up as pictures in the layout: the QR code, the signature and the ruled
    // line. The frame around the title is not one of them. The three texts are stacked one below
    // another, which gives them a single reading order.
    const Template t = Template::fromJson(R"({"name":"Ficha","pages":[{"name":"Page1","paper":"A4",
      "margins":{"left":10,"top":10,"right":10,"bottom":10},"bands":[
        {"type":"reportTitle","name":"Titulo","height":240,"objects":[
          {"name":"mTitulo","left":0,"top":0,"width":500,"height":24,"text":"FICHA CLÍNICA","frame":"all",
           "font":{"size":14,"bold":true}},
          {"type":"qrCode","name":"QRCode1","left":600,"top":0,"width":100,"height":100,"text":"ASO 123"},
          {"name":"mNome","left":0,"top":110,"width":500,"height":18,"text":"Nome: MARIA DA SILVA"},
          {"type":"picture","name":"Assinatura","left":0,"top":140,"width":200,"height":60},
          {"type":"line","name":"lAssinatura","left":0,"top":205,"width":260,"height":0,"lineWidth":2},
          {"name":"mMedico","left":0,"top":210,"width":500,"height":18,"text":"Médico: DR. JOÃO PEREIRA"}]}]}]})",
        QStringLiteral("Ficha"));
    ReportData d;
    // The template gives the signature only a place and a size. Its image is supplied here,
    // matched by object name, while the report is being built.
    d.beforeObject = [](ObjectEvent& e) {
        if (e.object.name == QLatin1String("Assinatura")) {
            QImage img(200, 60, QImage::Format_RGB32);
            // A new QImage has undefined pixels, so it is filled before the dark bar, 180 by 10
            // pixels, is drawn in its middle.
            img.fill(Qt::white);
            for (int x = 10; x < 190; ++x)
                for (int y = 25; y < 35; ++y)
                    img.setPixel(x, y, qRgb(0, 0, 120));
            e.object.picture = img;
        }
    };
    return build(t, d);
}

} // namespace

TEST(ReportExport, WordProcessorAndXlsxExportsKeepThePicturesAndLines)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("soffice"), QStringLiteral("pdftotext"), QStringLiteral("pdfimages"));
    const QString dir = outDir() + QStringLiteral("/figuras");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir + QStringLiteral("/pdf"));
    const PreparedReport r = comFiguras();
    // An assertion, since the minimum of three images in each PDF below rests on this number.
    ASSERT_EQ(exporting::layout(r).pictures.size(), 3);
    QStringList files;
    for (const ExportFormat f : { ExportFormat::Rtf, ExportFormat::Docx, ExportFormat::Xlsx }) {
        const QString ext = extension(f);
        files << dir + QStringLiteral("/ficha-") + ext.mid(1) + ext;
        exportReport(f, r, files.last());
    }
    const QString profile = QUrl::fromLocalFile(dir + QStringLiteral("/lo-profile")).toString();
    // One run converts the three files, because none of them needs an input filter.
    zkreport::run(QStringLiteral("soffice"),
        QStringList { QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
            dir + QStringLiteral("/pdf") }
            + files);
    for (const QString& file : files) {
        const QString pdf = dir + QStringLiteral("/pdf/") + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << "LibreOffice did not open " << file.toStdString();
        // pdfimages -list prints two heading lines before its rows, hence the 2 taken off: five
        // non-empty lines mean three images. More are accepted, since one picture may take several
        // rows, such as an image and its mask.
        const QString list = zkreport::run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
        EXPECT_GE(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() - 2, 3) << file.toStdString() << "\n"
                                                                                   << list.toStdString();
        const QString text = zkreport::run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
        EXPECT_EQ(firstOutOfOrder(text, { "FICHA CLÍNICA", "Nome: MARIA DA SILVA", "Médico: DR. JOÃO PEREIRA" }), -1)
            << file.toStdString();
    }
}

// A page that holds only pictures keeps them in every file export, and so
// does a report of pictures alone.
TEST(ReportExport, PagesOfPicturesAloneKeepTheirPictures)
{
    // The first page has one picture beside a text, the second has two pictures and no text, so
    // the whole report counts 3 and the second page alone 2.
    const Template t = Template::fromJson(R"({"name":"Anexos","pages":[
      {"name":"Page1","paper":"A4","margins":{"left":10,"top":10,"right":10,"bottom":10},"bands":[
        {"type":"reportTitle","name":"Titulo","height":120,"objects":[
          {"name":"mTitulo","left":0,"top":0,"width":500,"height":24,"text":"ANEXOS"},
          {"type":"picture","name":"Foto1","left":0,"top":40,"width":200,"height":60}]}]},
      {"name":"Page2","paper":"A4","margins":{"left":10,"top":10,"right":10,"bottom":10},"bands":[
        {"type":"reportTitle","name":"Titulo2","height":400,"objects":[
          {"type":"picture","name":"Foto2","left":100,"top":50,"width":300,"height":300},
          {"type":"qrCode","name":"QRCode2","left":450,"top":50,"width":100,"height":100,"text":"ANEXO 2"}]}]}]})",
        QStringLiteral("Anexos"));
    ReportData d;
    // Both Foto objects get the same green image; the QR code is drawn from its own text and needs
    // nothing from here.
    d.beforeObject = [](ObjectEvent& e) {
        if (e.object.name.startsWith(QLatin1String("Foto"))) {
            QImage img(120, 80, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            e.object.picture = img;
        }
    };
    const PreparedReport r = build(t, d);
    ASSERT_EQ(r.pageCount(), 2);
    PreparedReport soFiguras = r; // the second page alone
    // Only the copy loses its first page; r is still exported below with both pages.
    soFiguras.pages.removeFirst();
    const QString dir = outDir() + QStringLiteral("/so-figuras");
    QDir().mkpath(dir);
    // The cast gives both pairs the same type: r is const and soFiguras is not, and a braced list
    // with two different pair types would not compile.
    for (const auto& [relatorio, figuras] : { std::pair { &r, 3 }, std::pair { static_cast<const PreparedReport*>(&soFiguras), 2 } }) {
        const exporting::Grid g = exporting::layout(*relatorio);
        EXPECT_EQ(g.pictures.size(), figuras);
        // A page without a single text cell must still have its entry, or the exporters would lose
        // track of where its pictures belong.
        EXPECT_EQ(g.pageFirstRow.size(), relatorio->pageCount());
        // The picture count in the name keeps the files of the two rounds apart.
        const QString rtf = dir + QStringLiteral("/anexos-%1.rtf").arg(figuras);
        exportReport(ExportFormat::Rtf, *relatorio, rtf);
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // In RTF each embedded picture is introduced by the control word \pict. Latin-1 turns each
        // byte into one character, so the decoding cannot fail on any content.
        EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QStringLiteral("\\pict")), figuras);
        for (const ExportFormat formato : { ExportFormat::Docx, ExportFormat::Xlsx }) {
            const QString arquivo = dir + QStringLiteral("/anexos-%1").arg(figuras) + extension(formato);
            exportReport(formato, *relatorio, arquivo);
            // A zip stores each entry's name twice, uncompressed: its header and the directory.
            QFile z(arquivo);
            ASSERT_TRUE(z.open(QIODevice::ReadOnly));
            // Three pictures give 6 matches. References to the images from other parts of the
            // package stay out of the count only while those parts are compressed. As Foto1 and
            // Foto2 have identical pixels, the exact number also requires one stored entry for
            // each picture, not one shared by equal images.
            EXPECT_EQ(z.readAll().count("media/image"), 2 * figuras) << arquivo.toStdString();
        }
    }
}
