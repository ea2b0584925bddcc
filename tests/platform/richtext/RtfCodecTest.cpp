// The RTF codec: our writer read back by our reader, files written by a real
// word processor (LibreOffice, fixtures/), escapes and code pages, and
// damaged input.

#include "RtfDump.h"

#include "platform/common/Error.h"
#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/Vigia.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

using namespace zk::richtext;

namespace {

// A file that cannot be opened fails the test but still returns, with empty bytes.
QByteArray fixture(const QString& name)
{
    QFile f(qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/richtext/fixtures/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QByteArray picture(const char* format, QColor color)
{
    QImage img(10, 8, QImage::Format_RGB32);
    img.fill(color);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

// The caller can pass a result to see the reader's status; without one, just the text comes back,
// with paragraphs separated by line feeds.
QString readText(const QByteArray& rtf, RtfReadResult* result = nullptr)
{
    QTextDocument doc;
    const RtfReadResult r = readRtf(rtf, &doc);
    if (result)
        *result = r;
    // Raw text keeps no-break spaces and line separators.
    return doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// A document with every feature the stored texts use.
void buildRichDocument(QTextDocument& doc)
{
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPointSizeF(11);
    doc.setDefaultFont(base);
    QTextCursor c(&doc);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    // The new document's first block is formatted in place; the later paragraphs come from
    // insertBlock.
    c.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(16);
    c.insertText(QStringLiteral("PROGRAMA DE CONTROLE"), bold);

    QTextBlockFormat body;
    body.setAlignment(Qt::AlignJustify);
    body.setLeftMargin(20);
    body.setTextIndent(10);
    body.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.insertBlock(body);
    // The explicit empty format stops the title's bold 16 points from carrying over into this
    // text.
    c.insertText(QStringLiteral("Normal, "), QTextCharFormat());
    QTextCharFormat f;
    f.setFontItalic(true);
    c.insertText(QStringLiteral("itálico"), f);
    // Starting again from an empty format drops the italic; without this, each run would add to
    // the attributes of the one before.
    f = QTextCharFormat();
    f.setFontUnderline(true);
    f.setFontStrikeOut(true);
    c.insertText(QStringLiteral(" sublinhado riscado"), f);
    f = QTextCharFormat();
    f.setForeground(QColor(200, 10, 20));
    f.setBackground(QColor(255, 255, 0));
    f.setFontFamilies({QStringLiteral("Courier New")});
    // Braces and backslashes are RTF syntax, so this run comes back whole only if the writer
    // escapes them.
    c.insertText(QStringLiteral(" cor {chaves} \\barra"), f);
    f = QTextCharFormat();
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), f);
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText(QStringLiteral("x"), f);
    // Mixes accented letters, characters outside Windows-1252, an emoji that takes two UTF-16
    // units, a tab, and a line break that must not become a new paragraph.
    c.insertText(QStringLiteral(" ação € Ω 漢 😀\ttab") + QChar(QChar::LineSeparator) + QStringLiteral("linha"),
                 QTextCharFormat());

    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://www.gov.br/trabalho"));
    link.setFontUnderline(true);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("Veja "), QTextCharFormat());
    c.insertText(QStringLiteral("a norma"), link);
    c.insertText(QStringLiteral("."), QTextCharFormat());

    c.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    c.createList(bullets);
    c.insertText(QStringLiteral("primeiro"), QTextCharFormat());
    // Without a format argument the new block inherits the current one and stays in the list; the
    // insertBlock with an empty format further down leaves it.
    c.insertBlock();
    c.insertText(QStringLiteral("segundo"), QTextCharFormat());
    c.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.createList(numbers);
    c.insertText(QStringLiteral("um"), QTextCharFormat());

    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("Antes da tabela"), QTextCharFormat());
    QTextTableFormat tf;
    tf.setBorder(1);
    QTextTable* t = c.insertTable(2, 3, tf);
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 3; ++col) {
            QTextCursor cc = t->cellAt(r, col).firstCursorPosition();
            cc.insertText(QStringLiteral("c%1%2").arg(r).arg(col), r == 0 ? bold : QTextCharFormat());
        }
    }
    // The cursor has to step out of the last cell, or the text and pictures that follow would land
    // inside the table.
    c = t->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("Depois "), QTextCharFormat());
    // ASSERT returns from this helper only; the calling test is marked as failed but carries on.
    ASSERT_TRUE(insertImage(c, picture("PNG", Qt::red)));
    // The JPEG is 10 by 8 pixels but shown at 40 by 32, so its display size has to be stored apart
    // from its data.
    ASSERT_TRUE(insertImage(c, picture("JPG", Qt::blue), 40, 32));

    QTextBlockFormat broken;
    broken.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(broken);
    c.insertText(QStringLiteral("Nova página"), QTextCharFormat());
    setHeaderText(&doc, QStringLiteral("Cabeçalho da clínica"));
    setFooterText(&doc, QStringLiteral("Rodapé"));
}

} // namespace

// Three checks build on each other: the document read back has the same dump as the source, its
// pictures keep their formats, and writing it again yields identical bytes. A new attribute in
// buildRichDocument has to be handled by both the writer and the reader for this to hold.
TEST(RtfCodec, OwnOutputReadsBackIdenticallyAndIsStable)
{
    QTextDocument doc;
    buildRichDocument(doc);
    const QByteArray rtf = writeRtf(&doc);
    // 7-bit output: everything else is escaped.
    for (const char ch : rtf)
        ASSERT_LT(static_cast<unsigned char>(ch), 0x80);

    QTextDocument back;
    const RtfReadResult r = readRtf(rtf, &back);
    ASSERT_TRUE(r.ok);
    // Damaged input can give ok together with a message, so the message is checked as well: the
    // writer's own output must read without a complaint.
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(zktest::dumpDocument(back).toStdString(), zktest::dumpDocument(doc).toStdString());
    EXPECT_EQ(headerText(&back), QStringLiteral("Cabeçalho da clínica"));
    EXPECT_EQ(footerText(&back), QStringLiteral("Rodapé"));

    // The pictures keep their own encoding and bytes.
    QByteArray format;
    int png = 0, jpeg = 0;
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A picture is a fragment whose character format is an image format. The two here
            // differ in their formats, so Qt keeps them as separate fragments and each is counted.
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QByteArray bytes = encodedImage(&back, it.fragment().charFormat().toImageFormat().name(), &format);
            (format == "png" ? png : jpeg)++;
            EXPECT_FALSE(QImage::fromData(bytes).isNull());
        }
    }
    EXPECT_EQ(png, 1);
    EXPECT_EQ(jpeg, 1);

    // Writing what was read gives the same bytes again.
    EXPECT_EQ(writeRtf(&back), rtf);
}

TEST(RtfCodec, PlainTextLoadsAndSurvivesSaving)
{
    // The accents tell the encodings apart, and the two line feeds in a row make an empty
    // paragraph that must survive saving.
    const QString text = QStringLiteral("Linha um com ação\nLinha dois\tcom tab\n\nfim");
    struct Case {
        const char* name;
        QByteArray blob;
    } cases[] = {
        {"utf-8", text.toUtf8()},
        {"windows-1252", QStringEncoder("windows-1252").encode(text)},
        {"crlf", text.toUtf8().replace("\n", "\r\n")},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        loadDocument(&doc, c.blob);
        EXPECT_EQ(doc.toPlainText(), text) << c.name;
        QTextDocument back;
        loadDocument(&back, saveDocument(&doc));
        EXPECT_EQ(back.toPlainText(), text) << c.name;
    }
    QTextDocument empty;
    loadDocument(&empty, QByteArray());
    EXPECT_TRUE(empty.isEmpty());
}

// A code such as \'e7 is one byte read in the code page in force: ç under 1252. The font can
// change that page, so the same kind of escape gives Cyrillic with charset 204, and with charset
// 128 two bytes, 82 and a0, make the single character あ.
TEST(RtfCodec, EscapesCodePagesAndSkippedGroups)
{
    struct Case {
        const char* rtf;
        // The raw text is compared, so \par shows as a line feed, \line as U+2028 and \~ as
        // U+00A0. A closing \par leaves an empty last paragraph, hence the final line feed after
        // dois.
        const char* text; // UTF-8
    } cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1252 a\\'e7\\'e3o}", "ação"},
        {"{\\rtf1 \\u231?x}", "çx"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "€x"},
        {"{\\rtf1\\uc0 \\u8364 x}", "€x"},
        {"{\\rtf1 {\\uc3 \\u937 abcd}e}", "Ωde"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial Cyr;}}\\f0 \\'c0\\'e1}", "Аб"},
        {"{\\rtf1{\\fonttbl{\\f1\\fcharset128 MS Mincho;}}\\f1 \\'82\\'a0}", "あ"},
        {"{\\rtf1\\ansicpg1251 \\'c0}", "А"},
        {"{\\rtf1 \\{x\\}\\\\ a\\~b\\emdash\\endash\\bullet\\ldblquote q\\rdblquote}", "{x}\\ a\u00a0b—–•“q”"},
        {"{\\rtf1 a\\line b\\tab c}", "a\u2028b\tc"},
        {"{\\rtf1 \\foo123 bar\\baz-7 qux}", "barqux"},
        {"{\\rtf1 {\\*\\unknown hidden {nested}}visible}", "visible"},
        {"{\\rtf1 {\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}corpo}", "corpo"},
        {"{\\rtf1 {\\*\\bkmkstart m}x{\\*\\bkmkend m}{\\pntext 1.\\tab}y}", "xy"},
        {"{\\rtf1 um\\par dois\\par}", "um\ndois\n"},
        {"{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}", "7"},
    };
    // Unknown control words vanish along with their number and the one space that ends them:
    // \foo123 bar leaves bar. Unknown groups marked \* go whole, nested ones included, while a
    // field that is no link keeps its result, here 7.
    for (const Case& c : cases)
        EXPECT_EQ(readText(QByteArray(c.rtf)).toStdString(), std::string(c.text)) << c.rtf;
}

// The address is the quoted part right after HYPERLINK; the \o switch and its tip must not become
// part of it. Exactly one href in the dump shows that the words around the field stay unlinked.
TEST(RtfCodec, HyperlinkFieldsBecomeAnchors)
{
    QTextDocument doc;
    readRtf("{\\rtf1 Ver {\\field{\\*\\fldinst{HYPERLINK \"http://a.b/c?d=1\" \\\\o \"dica\"}}{\\fldrslt{\\ul o "
            "site}}} fim}",
            &doc);
    const QString dump = zktest::dumpDocument(doc);
    EXPECT_NE(dump.indexOf(QStringLiteral("\"o site\" font=")), -1) << dump.toStdString();
    EXPECT_NE(dump.indexOf(QStringLiteral("u href=http://a.b/c?d=1")), -1) << dump.toStdString();
    EXPECT_EQ(dump.count(QStringLiteral("href=")), 1);
}

TEST(RtfCodec, ReadsLibreOfficeTablePictureAndLinks)
{
    QTextDocument doc;
    const RtfReadResult r = readRtf(fixture(QStringLiteral("lo-table-picture.rtf")), &doc);
    ASSERT_TRUE(r.ok);
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Texto padrão com negrito e itálico, acentuação: ação, coração, Ç.")))
        << text.toStdString();

    // One pass over the blocks collects everything, and the checks come afterwards.
    QStringList boldRuns, italicRuns;
    QTextTable* table = nullptr;
    int images = 0;
    QString href;
    QList<QTextList*> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!table)
            table = QTextCursor(b).currentTable();
        // Each item's block returns the same list object, so it is added once; the size checked
        // below is the number of lists, not of items.
        if (b.textList() && !lists.contains(b.textList()))
            lists.append(b.textList());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The order matters: pictures are taken out first, and a run both bold and italic
            // would count as bold only.
            if (f.isImageFormat()) {
                ++images;
                const QTextImageFormat img = f.toImageFormat();
                QByteArray format;
                // encodedImage also fills format, which the next check reads, so this line has to
                // come first.
                EXPECT_EQ(QImage::fromData(encodedImage(&doc, img.name(), &format)).size(), QSize(8, 6));
                EXPECT_EQ(format, "png");
            } else if (f.fontWeight() >= QFont::Bold) {
                boldRuns << it.fragment().text();
            } else if (f.fontItalic()) {
                italicRuns << it.fragment().text();
            }
            if (f.isAnchor())
                href = f.anchorHref();
        }
    }
    EXPECT_TRUE(boldRuns.contains(QStringLiteral("negrito"))) << boldRuns.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boldRuns.contains(QStringLiteral("B2")));
    EXPECT_TRUE(italicRuns.contains(QStringLiteral("itálico")));
    // cellText and the checks below use the pointer, so the test has to stop here if no table was
    // found.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    const auto cellText = [&](int r, int c) {
        QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
        // Selects from the first to the last position of the cell, so the text of neighbouring
        // cells stays out.
        cur.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(cellText(0, 1), QStringLiteral("B1"));
    EXPECT_EQ(cellText(1, 0), QStringLiteral("A2"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("B2"));
    EXPECT_GT(table->format().border(), 0);
    EXPECT_EQ(images, 1);
    EXPECT_EQ(href, QStringLiteral("http://www.example.com.br/"));
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first()->count(), 2);
    EXPECT_EQ(lists.first()->format().style(), QTextListFormat::ListDisc);
}

TEST(RtfCodec, ReadsLibreOfficeJpegNumberingAndPageBreak)
{
    QTextDocument doc;
    ASSERT_TRUE(readRtf(fixture(QStringLiteral("lo-jpeg-list-pagebreak.rtf")), &doc).ok);
    const QString dump = zktest::dumpDocument(doc);
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Nova página — “aspas” €"))) << dump.toStdString();
    // [^\n]* cannot leave the dump's line, so the size and the colour must belong to this very
    // run.
    EXPECT_NE(dump.indexOf(QRegularExpression(QStringLiteral("\"Vermelho grande\" font=[^\\n]* pt=16 fg=#ff0000"))),
              -1)
        << dump.toStdString();
    EXPECT_NE(dump.indexOf(QRegularExpression(QStringLiteral("\"riscado\" [^\\n]* s"))), -1);
    // The break must be on the block whose first run starts with Nova: the pattern allows just one
    // line end between them.
    EXPECT_NE(dump.indexOf(QRegularExpression(QStringLiteral("pagebreak[^\\n]*\\n  \"Nova"))), -1)
        << dump.toStdString();
    // The number comes from Qt's enum value, and the count of 2 means two numbered items.
    EXPECT_EQ(dump.count(QStringLiteral("list=%1/").arg(int(QTextListFormat::ListDecimal))), 2);
    EXPECT_EQ(dump.count(QStringLiteral("<image 16x12>")), 1);
}

// Two outcomes are kept apart: ok says whether the input could be read at all, and a message can
// come with either value. Truncated text gives ok, a message and all the text up to the cut; input
// that is not RTF gives a message without ok.
TEST(RtfCodec, DamagedInputGivesBestEffortOrClearError)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        bool ok;
        bool warns;
        // A null string means the text is not checked, as for the cell outside a row; an empty but
        // non-null string would be compared.
        QString text;
    } cases[] = {
        {"not rtf", "hello", false, true, {}},
        {"truncated", "{\\rtf1 abc{\\b def", true, true, QStringLiteral("abcdef")},
        {"extra closing", "{\\rtf1 a}}}} b", true, false, QStringLiteral("a")},
        {"huge numbers", "{\\rtf1 \\fs99999999999999999999 x\\li-99999999999 y\\u99999999 ?z}", true, false,
         QStringLiteral("xyz")},
        {"huge bin", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 zz", true, true, QStringLiteral("a")},
        {"garbage picture", "{\\rtf1 a{\\pict\\pngblip 89504e47zzzz0d0a}b}", true, false, QStringLiteral("ab")},
        {"cell outside a row", "{\\rtf1 x\\cell y\\row z}", true, false, QString()},
        {"long word", "{\\rtf1 \\" + QByteArray(5000, 'a') + " ok}", true, false, QStringLiteral("ok")},
        {"uc huge", "{\\rtf1 \\uc999999 \\u8364 abc}", true, false, QStringLiteral("€")},
        {"backslash at end", "{\\rtf1 a\\", true, true, QStringLiteral("a")},
        {"hex cut", "{\\rtf1 a\\'e", true, true, QStringLiteral("a\u000e")},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        const RtfReadResult r = readRtf(c.rtf, &doc);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        EXPECT_EQ(!r.error.isEmpty(), c.warns) << c.name << " " << r.error.toStdString();
        if (!c.text.isNull()) {
            EXPECT_EQ(doc.toPlainText(), c.text) << c.name;
        }
    }
}

// Each input is large in one way: depth, cells, rows, groups or list items. Counting a word
// instead of comparing the whole text shows lost or doubled pieces without fixing how the reader
// arranges them.
TEST(RtfCodec, PathologicalSizesNeitherHangNorLoseText)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        QString word; // the text each repeat carries
        // The nested case expects ab once: the x lies 200000 groups deep and is dropped, and its
        // neighbours a and b meet.
        int times;
    } cases[] = {
        // Groups past the reader's depth are skipped whole; the text around them stays.
        {"deep nesting", "{\\rtf1 a" + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "b}",
         QStringLiteral("ab"), 1},
        {"many cells", "{\\rtf1 \\trowd\\intbl " + QByteArray("a\\cell ").repeated(5000) + "\\row}",
         QStringLiteral("a"), 5000},
        {"many rows", "{\\rtf1 " + QByteArray("\\trowd\\cellx100\\intbl a\\cell\\row ").repeated(2000) + "}",
         QStringLiteral("a"), 2000},
        {"many groups", "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(20000) + "}", QStringLiteral("xy"), 20000},
        {"many lists", "{\\rtf1 " + QByteArray("\\pard\\ls7\\ilvl3 item\\par ").repeated(3000) + "}",
         QStringLiteral("item"), 3000},
    };
    for (const Case& c : cases) {
        // A blow-up on these sizes runs for minutes: only a real hang trips the guard.
        const zktest::Vigia vigia(c.name, 60);
        QTextDocument doc;
        EXPECT_TRUE(readRtf(c.rtf, &doc).ok) << c.name;
        EXPECT_EQ(doc.toPlainText().count(c.word), c.times) << c.name;
        QTextDocument again;
        // What was read is written and read again, so the writer meets the same sizes under the
        // same time guard and must keep the same count.
        EXPECT_TRUE(readRtf(writeRtf(&doc), &again).ok) << c.name;
        EXPECT_EQ(again.toPlainText().count(c.word), c.times) << c.name;
    }
}
