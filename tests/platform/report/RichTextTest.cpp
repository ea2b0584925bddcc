// Rich-text objects: a stored RTF text (a blob of the standard texts) with a
// picture, several pages long, printed in a stretching band and split at
// line boundaries with nothing lost; HTML values taken as they are; and the
// word-processor exports of such a report opened by LibreOffice with the
// picture (converted to PDF, read back with pdftotext and pdfimages).
#include "ReportTestSupport.h"

#include "platform/report/Engine.h"
#include "platform/report/Render.h"
#include "platform/report/export/Export.h"
#include "platform/richtext/RichTextDocument.h"
#include "support/ToolCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zk::report;

namespace {

// Enough text to fill at least four of the small pages that page() defines; the first test asserts
// that number.
constexpr int kParagraphs = 60;
constexpr int kPictureAfter = 25; // the picture stands after this paragraph

// The only full stop is the last character. The page-flow test relies on this to tell a whole
// paragraph from one cut by a page break, so a stop inside the sentence would break its joining
// step.
QString paragraph(int i)
{
    return QStringLiteral("Parágrafo %1 do texto padrão: o empregado foi orientado sobre os riscos do setor e "
                          "sobre o uso correto dos equipamentos de proteção.")
        .arg(i);
}

QByteArray png(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Squares of 10 pixels alternate: (0,0) gives 0 + 0, even, so blue; (10,0) gives 1 + 0, odd,
    // so it stays white.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 10 + y / 10) % 2 == 0)
                img.setPixel(x, y, qRgb(20, 60, 160));
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

// A standard text as the rich-text editor stores it: RTF with a picture.
QByteArray standardText()
{
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 1; i <= kParagraphs; ++i) {
        // A new document already holds one empty block, so the first paragraph goes there;
        // inserting a block for it too would leave an empty paragraph at the top.
        if (i > 1)
            c.insertBlock();
        QTextCharFormat f;
        f.setFontPointSize(9);
        // Paragraphs 1, 11, 21, 31, 41 and 51 are bold, so the stored text also carries changes of
        // weight.
        f.setFontWeight(i % 10 == 1 ? QFont::Bold : QFont::Normal);
        c.insertText(paragraph(i), f);
        if (i == kPictureAfter) {
            // The picture gets a block to itself, and the next round of the loop opens another
            // one, so no paragraph shares its line.
            c.insertBlock();
            EXPECT_TRUE(zk::richtext::insertImage(c, png(120, 60)));
        }
    }
    return zk::richtext::saveDocument(&doc);
}

// Wraps the given bands in a template with one page of 120 by 100 mm. The bands are pasted as they
// are into a JSON array, so they must be objects separated by commas, with no comma after the
// last.
QByteArray page(const char* bands)
{
    return QByteArray(R"({"name":"TextoPadrao","font":{"family":"DejaVu Sans","size":8},"pages":[{"name":"P",
        "paper":"custom","width":120,"height":100,"margins":{"left":8,"top":8,"right":8,"bottom":8},"bands":[)")
        + bands + "]}]}";
}

// Takes the value as a variant because callers pass both the bytes of a stored text and plain
// strings; either goes into the one row of the table.
PreparedReport textoPadrao(const QVariant& texto)
{
    // The text box ends at 16 + 20 = 36 and mFim starts at 40, so as soon as the text stretches,
    // mFim has to move down. The footer's height of 14 is repeated in the page-flow test's limit
    // for the content.
    const Template t = Template::fromJson(page(R"(
        {"type":"pageFooter","name":"Rodape","height":14,"objects":[
            {"name":"mPagina","left":0,"top":0,"width":380,"height":14,"align":"right","text":"[Page]/[TotalPages]"}]},
        {"type":"data","name":"MasterData1","dataSet":"tx","height":60,"stretch":true,"objects":[
            {"name":"mTitulo","left":0,"top":0,"width":380,"height":16,"text":"ORIENTAÇÕES","font":{"bold":true}},
            {"type":"richText","name":"rTexto","left":0,"top":16,"width":380,"height":20,"stretch":true,
             "text":"[tx.\"TEXTO\"]"},
            {"name":"mFim","left":0,"top":40,"width":380,"height":16,"text":"Fim das orientações"}]}
    )"));
    auto tx = std::make_shared<MemoryTable>(QStringList { "TEXTO" });
    tx->appendRow({ texto });
    ReportData d;
    d.addDataSet(QStringLiteral("tx"), tx);
    return build(t, d);
}

// Unlike the helper of the same name in zkreport, this one leaves out -layout, as its caller
// collapses the white space anyway.
QString pdfText(const QString& path)
{
    bool ok = false;
    const QString text = zkreport::run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }, &ok);
    EXPECT_TRUE(ok) << path.toStdString();
    return text;
}

// Pictures pdfimages lists in a PDF (the table after its two header lines).
int pdfPictures(const QString& path)
{
    const QString list = zkreport::run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
    // Output with no lines would give 0 - 2 = -2, so the result is held at 0; three lines give one
    // picture.
    return std::max(0, int(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

} // namespace

TEST(ReportRichText, StoredRtfFlowsAcrossPagesWithItsPictureAndNothingLost)
{
    const PreparedReport r = textoPadrao(standardText());
    // Stops here on a short report, which also makes sure that pages.last() below has a page to
    // return.
    ASSERT_GE(r.pageCount(), 4);
    QStringList printed;
    int pictures = 0;
    double contentBottom = 0;
    for (const PreparedPage& p : r.pages) {
        // The lowest point for content: the page height less the 8 mm bottom margin, converted to
        // units, and the footer's 14 units.
        contentBottom = p.sizeUnits().height() - 8 * kUnitsPerMm - 14;
        for (const PreparedItem& it : p.items) {
            if (it.name != QLatin1String("rTexto"))
                continue;
            ASSERT_TRUE(it.rich);
            // Each piece fits its page above the footer: nothing clipped.
            EXPECT_LE(it.rect.bottom(), contentBottom + 0.5);
            // The marker stands in the text where the picture was, so the comparison below checks
            // its place among the paragraphs as well as its number.
            const QString piece = itemPlainText(it, QStringLiteral("[picture]"));
            pictures += int(piece.count(QStringLiteral("[picture]")));
            printed += piece.split(QLatin1Char('\n'));
        }
    }
    QStringList expected;
    for (int i = 1; i <= kParagraphs; ++i) {
        expected << paragraph(i);
        if (i == kPictureAfter)
            expected << QStringLiteral("[picture]");
    }
    // A paragraph a break cuts appears in both pieces, each with its own lines.
    QStringList joined;
    for (const QString& s : printed) {
        // A last entry that lacks its full stop was cut, so the next piece continues it; the
        // picture marker has no full stop either and is excluded by name. Nothing is put between
        // the two parts, so the space at the break must survive in one of them for the result to
        // equal the original.
        if (!joined.isEmpty() && !joined.last().endsWith(QLatin1Char('.'))
            && joined.last() != QLatin1String("[picture]"))
            joined.last() += s;
        else
            joined << s;
    }
    EXPECT_EQ(joined, expected);
    EXPECT_EQ(pictures, 1);
    // What followed the text moved down below its end, on the last page.
    QRectF fim, ultimo;
    // Only the last page is searched: if mFim were printed on an earlier one, fim would stay null
    // and the assertion after the loop would stop the test.
    for (const PreparedItem& it : r.pages.last().items) {
        if (it.name == QLatin1String("mFim"))
            fim = it.rect;
        if (it.name == QLatin1String("rTexto"))
            ultimo = it.rect;
    }
    ASSERT_FALSE(fim.isNull());
    EXPECT_GE(fim.top(), ultimo.bottom() - 0.01);
    // Control words in the output would mean that the stored RTF had been printed as plain text.
    EXPECT_FALSE(r.plainText().contains(QStringLiteral("\\rtf")));
    zkreport::expectGolden(QStringLiteral("richtext_rtf"), r.dump());
}

// All three values are strings, so the format has to be told from the content. The last one holds
// a lone < and a line feed, and both must come through instead of being read as markup.
TEST(ReportRichText, ValuesAreTakenAsTheirFormat)
{
    const struct {
        QVariant value;
        const char* expected;
    } cases[] = {
        { QStringLiteral("<p>Texto <b>em negrito</b></p>"), "Texto em negrito" },
        { QStringLiteral("{\\rtf1\\ansi Texto {\\b RTF} salvo como texto}"), "Texto RTF salvo como texto" },
        { QStringLiteral("Linha 1 < 2\nLinha 2"), "Linha 1 < 2\nLinha 2" },
    };
    for (const auto& c : cases) {
        const PreparedReport r = textoPadrao(c.value);
        QString text;
        // The values are short, so the first page is enough; if the object were absent, text would
        // stay empty and the comparison would fail.
        for (const PreparedItem& it : r.pages.first().items)
            if (it.name == QLatin1String("rTexto"))
                text = itemPlainText(it);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.value.toString().toStdString();
    }
}

TEST(ReportRichText, WordProcessorExportsOpenInLibreOfficeWithThePicture)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("soffice"), QStringLiteral("pdftotext"), QStringLiteral("pdfimages"));
    const QString dir = zkreport::outputDir() + QStringLiteral("/richtext");
    // PDFs left by an earlier run would satisfy the existence check below even if this conversion
    // failed.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir + QStringLiteral("/pdf"));
    const PreparedReport r = textoPadrao(standardText());
    // The converted PDF takes the base name of its source, so the two exports need different ones
    // or the second PDF would replace the first.
    const QString rtf = dir + QStringLiteral("/texto-rtf.rtf");
    const QString docx = dir + QStringLiteral("/texto-docx.docx");
    exportRtf(r, rtf);
    exportDocx(r, docx);
    // A profile of its own keeps this run apart from a LibreOffice already open under the user's
    // profile. The setting takes a file URL, not a plain path.
    const QString profile = QUrl::fromLocalFile(dir + QStringLiteral("/lo-profile")).toString();
    // One call converts both files within the time limit of run. Its result is not looked at;
    // whether each PDF exists decides.
    zkreport::run(QStringLiteral("soffice"),
        { QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
            dir + QStringLiteral("/pdf"), rtf, docx });
    for (const QString& file : { rtf, docx }) {
        const QString pdf = dir + QStringLiteral("/pdf/") + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf)) << "LibreOffice did not open " << file.toStdString();
        // Line ends become single spaces, so opening words that wrap over two lines are still
        // found.
        const QString text = pdfText(pdf).simplified();
        // The office program's pages are not the report's: a paragraph may
        // break elsewhere, so only its opening words are looked for.
        qsizetype at = 0;
        for (int i = 1; i <= kParagraphs; ++i) {
            // The search starts at the previous hit, which checks the order too. If paragraph 12
            // were missing, j would be -1 and fail the check, while at stayed on paragraph 11 so
            // that 13 could still be found.
            const qsizetype j = text.indexOf(QStringLiteral("Parágrafo %1 do texto padrão").arg(i), at);
            EXPECT_GE(j, at) << file.toStdString() << ": paragraph " << i << " missing or out of order";
            at = std::max(at, j);
        }
        // At least one, not exactly one, because pdfimages lists a picture's transparency mask as
        // a row of its own.
        EXPECT_GE(pdfPictures(pdf), 1) << file.toStdString();
    }
}

// One table row holds a picture 90 high beside a cell of twelve short lines. The line ends in the
// second cell look like good places to break, yet a break there would slice the picture.
TEST(ReportRichText, BreaksNeverCutAPictureOrALineOfAnotherCell)
{
    auto doc = std::make_unique<QTextDocument>();
    QImage img(40, 90, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("foto")), img);
    QString linhas;
    for (int i = 1; i <= 12; ++i)
        linhas += QStringLiteral("linha %1<br>").arg(i);
    doc->setHtml(QStringLiteral("<p>antes</p><table><tr><td><img src=\"foto\" width=40 height=90></td><td>%1</td></tr>"
                                "</table><p>depois</p>")
                     .arg(linhas));
    // The document moves into the result, so doc is null from here on and the rest goes through
    // rc->document.
    const std::shared_ptr<RichContent> rc = RichContent::laidOut(std::move(doc), 300);
    // Where the picture stands: the line that holds it.
    double top = -1, bottom = -1;
    QAbstractTextDocumentLayout* lay = rc->document->documentLayout();
    for (QTextBlock b = rc->document->begin(); b.isValid(); b = b.next())
        if (b.text().contains(QChar::ObjectReplacementCharacter)) {
            const QTextLine line = b.layout()->lineAt(0);
            // Line positions count from the block's own layout, so the block's place in the
            // document is added to compare them with the breaks.
            top = lay->blockBoundingRect(b).top() - b.layout()->boundingRect().top() + line.y();
            bottom = top + line.height();
        }
    // Also catches a picture that was not found: both values would still be -1 and differ by 0.
    ASSERT_GT(bottom - top, 80);
    ASSERT_FALSE(rc->breaks.isEmpty());
    bool beside = false, below = false;
    for (double c : rc->breaks) {
        // The half unit at each end allows a break exactly on the picture's upper or lower edge
        // despite rounding.
        EXPECT_FALSE(c > top + 0.5 && c < bottom - 0.5) << c << " cuts the picture [" << top << ", " << bottom << ")";
        beside = beside || (c > top + 0.5 && c < bottom - 0.5);
        below = below || c >= bottom - 0.5;
    }
    EXPECT_FALSE(beside);
    EXPECT_TRUE(below); // the text after the table may still break
    // Nothing to break in a single line: the whole document is the first piece.
    EXPECT_DOUBLE_EQ(rc->lastBreak(0, 1), 0);
}

TEST(ReportRichText, XlsxAndDocxCellsKeepTheRichFormatting)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("unzip"));
    // A separate folder, since the LibreOffice test deletes its own at the start.
    const QString dir = zkreport::outputDir() + QStringLiteral("/richtext-xml");
    QDir().mkpath(dir);
    const PreparedReport r
        = textoPadrao(QStringLiteral("<p>Texto com <b>negrito</b> e <i>itálico</i></p><p>Segundo parágrafo</p>"));
    // In the Word patterns, the part with (?!</w:r>) cannot run past the end of a run, so the bold
    // or italic mark has to be in the same run as its word.
    const struct {
        ExportFormat format;
        const char* part;
        const char* bold; // a bold run holding the word
        const char* italic;
    } cases[] = {
        { ExportFormat::Xlsx, "xl/worksheets/sheet1.xml", "<r><rPr><b/>.*?<t xml:space=\"preserve\">negrito</t>",
            "<r><rPr><i/>.*?<t xml:space=\"preserve\">itálico</t>" },
        { ExportFormat::Docx, "word/document.xml", "<w:r><w:rPr>(?:(?!</w:r>).)*<w:b/>(?:(?!</w:r>).)*>negrito</w:t>",
            "<w:r><w:rPr>(?:(?!</w:r>).)*<w:i/>(?:(?!</w:r>).)*>itálico</w:t>" },
    };
    for (const auto& c : cases) {
        const QString file = dir + QStringLiteral("/texto") + extension(c.format);
        exportReport(c.format, r, file);
        // With -p, unzip writes the one named part to standard output, so nothing is unpacked to
        // disk.
        const QString xml
            = zkreport::run(QStringLiteral("unzip"), { QStringLiteral("-p"), file, QString::fromLatin1(c.part) });
        EXPECT_TRUE(xml.contains(QRegularExpression(QString::fromUtf8(c.bold)))) << c.part << "\n" << xml.toStdString();
        EXPECT_TRUE(xml.contains(QRegularExpression(QString::fromUtf8(c.italic)))) << c.part;
        EXPECT_TRUE(xml.contains(QStringLiteral("Segundo parágrafo"))) << c.part;
        EXPECT_FALSE(xml.contains(QStringLiteral("&lt;b&gt;"))) << c.part; // never the markup as text
    }
}
