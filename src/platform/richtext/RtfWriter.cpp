/*
 * Turns a QTextDocument into RTF bytes in two stages. The body is generated first, into a buffer,
 * by walking the root frame's blocks, child frames and tables; a font, colour or list met on the
 * way gets an index in a table that grows as needed. The head is built afterwards, because its
 * font, colour and list tables must hold what the body refers to. Document text passes through one
 * escaping routine that leaves 7-bit output. The document must stay unchanged during the run,
 * since pointers to its lists are kept.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/richtext/RichTextDocument.h"
#include "platform/richtext/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace zk::richtext {

namespace {

// 1440 twips to the inch at 96 pixels to the inch.
constexpr double kTwipsPerPixel = 15.0;
// The paper width 11906 less the two side margins of 1134 that run() writes, so these values have
// to change together.
constexpr int kTextWidthTwips = 9638; // A4 with 2 cm margins

// Windows-1252 bytes 0x80..0xFF by the character they stand for.
const QHash<char16_t, unsigned char>& cp1252()
{
    // Built on the first call and shared afterwards. Byte 0x80 decodes to U+20AC, for instance, so
    // the euro sign maps back to 0x80 and escape() can write \'80.
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        QStringDecoder dec("windows-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QByteArray one(1, static_cast<char>(b));
            const QString s = dec.decode(one);
            dec.resetState();
            // Code points 0x80..0x9F pass neither test, so a byte that decodes to a control
            // character gets no entry.
            if (s.size() == 1 && s[0] != QChar::ReplacementCharacter && s[0].unicode() >= 0xA0)
                t.insert(s[0].unicode(), static_cast<unsigned char>(b));
            else if (s.size() == 1 && s[0].unicode() > 0xFF)
                t.insert(s[0].unicode(), static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

// The results are \levelnfc codes. Styles not listed, such as disc, circle and square, share 23,
// the bullet; run() tests for the same 23 to choose the level text, so both places must agree.
int nfcFor(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
    }
}

int twips(double pixels)
{
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel));
}

QByteArray num(qint64 n)
{
    return QByteArray::number(n);
}

// Holds the state of one export. The body quotes positions in the font, colour and list tables, so
// entries may be appended but never moved or removed. An instance is good for one run(), as m_out
// is not cleared.
class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc)
    {
        // The default family takes index 0, which \deff0 names and writeCharProps() falls back to.
        // Arial stands in for an empty name.
        QString family = doc->defaultFont().family();
        m_fonts.append(family.isEmpty() ? QStringLiteral("Arial") : family);
    }

    QByteArray run();

private:
    void writeFrameItems(const QTextFrame* frame, bool inTable, bool lastEndsCell);
    void writeBlock(const QTextBlock& block, bool inTable, const QByteArray& ending);
    void writeTable(const QTextTable* table);
    void writeCharProps(const QTextCharFormat& f);
    void writePicture(const QTextImageFormat& f);
    QByteArray escape(const QString& s) const;
    int fontIndex(const QString& family);
    int colorIndex(const QColor& c);
    int listIndex(const QTextList* list);

    const QTextDocument* m_doc;
    QByteArray m_out;
    QStringList m_fonts;
    QVector<QColor> m_colors;
    QVector<const QTextList*> m_lists;
};

QByteArray Writer::run()
{
    writeFrameItems(m_doc->rootFrame(), false, false);
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i)
        head += "{\\f" + num(i) + "\\fnil\\fcharset0 " + escape(m_fonts[i]) + ";}";
    // The lone semicolon after \colortbl is entry 0, the automatic colour, so m_colors[0] becomes
    // entry 1, as colorIndex() counts.
    head += "}\n{\\colortbl;";
    for (const QColor& c : m_colors)
        head += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ";";
    head += "}\n";
    if (!m_lists.isEmpty()) {
        QByteArray table = "{\\*\\listtable";
        QByteArray overrides = "{\\*\\listoverridetable";
        for (int i = 0; i < m_lists.size(); ++i) {
            // The same number serves as list id and as \ls number, and matches what listIndex()
            // gave the body.
            const int id = i + 1;
            const int nfc = nfcFor(m_lists[i]->format().style());
            table += "{\\list\\listtemplateid" + num(id) + "\\listsimple0";
            // Nine levels are defined alike, because writeBlock() may ask for \ilvl0 to \ilvl8 of
            // a list.
            for (int level = 0; level < 9; ++level) {
                table += "{\\listlevel\\levelnfc" + num(nfc) + "\\levelnfcn" + num(nfc)
                         + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
                // A level text starts with its length: \'01 for the bullet, \'02 for a number and
                // a dot. In \'02\'00. the \'00 is the placeholder for the number of level 0, and
                // \levelnumbers\'01 says it stands at position 1.
                if (nfc == 23)
                    table += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
                else
                    table += "{\\leveltext\\'02\\'0" + num(level) + ".;}{\\levelnumbers\\'01;}";
                table += "\\fi-360\\li" + num(720 * (level + 1)) + "}";
            }
            table += "\\listid" + num(id) + "}";
            overrides += "{\\listoverride\\listid" + num(id) + "\\listoverridecount0\\ls" + num(id) + "}";
        }
        head += table + "}\n" + overrides + "}\n";
    }
    head += "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
    const QString header = headerText(m_doc);
    const QString footer = footerText(m_doc);
    // \par goes between lines and not after the last, so a two-line header holds one \par and
    // gains no empty line.
    const auto plainGroup = [this](const QByteArray& word, const QString& text) {
        QByteArray g = "{\\" + word + "\\pard\\plain ";
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            g += escape(lines[i]);
            if (i + 1 < lines.size())
                g += "\\par ";
        }
        return g + "}\n";
    };
    if (!header.isEmpty())
        head += plainGroup("header", header);
    if (!footer.isEmpty())
        head += plainGroup("footer", footer);
    return head + m_out + "}\n";
}

void Writer::writeFrameItems(const QTextFrame* frame, bool inTable, bool lastEndsCell)
{
    struct Item {
        QTextBlock block;
        QTextFrame* frame = nullptr;
    };
    // Collected before writing because the ending of a block depends on the item that follows it.
    QVector<Item> items;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame())
            items.append({QTextBlock(), child});
        else if (it.currentBlock().isValid())
            items.append({it.currentBlock(), nullptr});
    }
    for (int i = 0; i < items.size(); ++i) {
        const bool last = i + 1 == items.size();
        if (items[i].frame) {
            auto* table = qobject_cast<QTextTable*>(items[i].frame);
            if (table && !inTable) {
                writeTable(table);
            } else {
                // Frames and nested tables become paragraphs of their own.
                QTextCursor c(items[i].frame->firstCursorPosition());
                // Blocks are taken by position from the frame's first to its last, which also
                // reaches those nested deeper. Their text is kept, the frame's own layout is not.
                for (QTextBlock b = c.block(); b.isValid() && b.position() <= items[i].frame->lastPosition();
                     b = b.next())
                    writeBlock(b, inTable, "\\par\n");
            }
            continue;
        }
        QByteArray ending;
        // \par closes a paragraph; one after the final block would add an empty paragraph at the
        // end.
        if (last)
            ending = lastEndsCell ? "\\cell\n" : "\n";
        else if (items[i + 1].frame && !inTable && qobject_cast<QTextTable*>(items[i + 1].frame))
            ending = "\n"; // the paragraph before a table is the table's own
        else
            ending = "\\par\n";
        writeBlock(items[i].block, inTable, ending);
    }
}

// The caller supplies the ending, because the same kind of block closes with \par, \cell or a bare
// line break depending on where it stands.
void Writer::writeBlock(const QTextBlock& block, bool inTable, const QByteArray& ending)
{
    const QTextBlockFormat bf = block.blockFormat();
    // Clears what the previous block set, which is why zero margins can be left out below. \intbl
    // has to come after it, since \pard resets that too.
    m_out += "\\pard\\plain";
    if (inTable)
        m_out += "\\intbl";
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        m_out += "\\qc";
    else if (a & Qt::AlignRight)
        m_out += "\\qr";
    else if (a & Qt::AlignJustify)
        m_out += "\\qj";
    else
        m_out += "\\ql";
    if (bf.leftMargin() != 0)
        m_out += "\\li" + num(twips(bf.leftMargin()));
    if (bf.rightMargin() != 0)
        m_out += "\\ri" + num(twips(bf.rightMargin()));
    if (bf.textIndent() != 0)
        m_out += "\\fi" + num(twips(bf.textIndent()));
    if (bf.topMargin() != 0)
        m_out += "\\sb" + num(twips(bf.topMargin()));
    if (bf.bottomMargin() != 0)
        m_out += "\\sa" + num(twips(bf.bottomMargin()));
    // 240 is single spacing, so 150 percent gives \sl360; \slmult1 marks it as a multiple and not
    // a fixed height.
    if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight && bf.lineHeight() > 0)
        m_out += "\\sl" + num(std::lround(bf.lineHeight() * 240.0 / 100.0)) + "\\slmult1";
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out += "\\pagebb";
    // indent() counts from 1 and \ilvl from 0; the clamp keeps the level within the nine that
    // run() defines.
    if (const QTextList* list = block.textList())
        m_out += "\\ls" + num(listIndex(list)) + "\\ilvl" + num(std::clamp(list->format().indent() - 1, 0, 8));
    m_out += ' ';

    // Target of the field now open, empty when none is. Neighbouring fragments with the same
    // target, say one plain and one bold, stay in one field.
    QString href;
    // The two braces close \fldrslt and \field. Clearing href makes a second call write nothing.
    const auto closeLink = [&] {
        if (!href.isEmpty())
            m_out += "}}";
        href.clear();
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid())
            continue;
        const QTextCharFormat f = frag.charFormat();
        const QString fragHref = f.isAnchor() ? f.anchorHref() : QString();
        if (fragHref != href) {
            closeLink();
            if (!fragHref.isEmpty()) {
                QString target = fragHref;
                // The target stands between quotes in the field instruction, where a quote of its
                // own would end it early.
                target.replace(QLatin1Char('"'), QLatin1String("%22"));
                m_out += "{\\field{\\*\\fldinst HYPERLINK \"" + escape(target) + "\"}{\\fldrslt ";
                href = fragHref;
            }
        }
        if (f.isImageFormat()) {
            // Adjacent images with equal formats can share one fragment, one character each, so
            // its length is the number of pictures.
            for (int k = 0; k < frag.length(); ++k)
                writePicture(f.toImageFormat());
            continue;
        }
        // The group confines the properties to this fragment; the next starts again from the
        // \plain state and needs no \b0 or \i0.
        m_out += '{';
        writeCharProps(f);
        m_out += ' ' + escape(frag.text()) + '}';
    }
    // A link that reaches the end of the block must be closed before the paragraph mark, or the
    // braces would cross it.
    closeLink();
    m_out += ending;
}

// Writes no space after the last control word; the caller adds it so that the text cannot run into
// the word. May extend the font and colour tables.
void Writer::writeCharProps(const QTextCharFormat& f)
{
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? m_fonts.first() : families.first();
    // A fragment without a size takes the default font's, and 12 if that has no point size either.
    // \fs counts half points, so 11.5 becomes \fs23; the clamp allows 1 to 1638 points.
    double size = f.fontPointSize();
    if (size <= 0)
        size = m_doc->defaultFont().pointSizeF();
    if (size <= 0)
        size = 12;
    m_out += "\\f" + num(fontIndex(family)) + "\\fs" + num(std::clamp<qint64>(std::lround(size * 2), 2, 3276));
    if (f.fontWeight() >= QFont::DemiBold)
        m_out += "\\b";
    if (f.fontItalic())
        m_out += "\\i";
    if (f.fontUnderline())
        m_out += "\\ul";
    if (f.fontStrikeOut())
        m_out += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out += "\\sub";
    // Text without a colour of its own gets no \cf and so keeps the automatic colour.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        m_out += "\\cf" + num(colorIndex(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        m_out += "\\highlight" + num(colorIndex(f.background().color()));
}

void Writer::writePicture(const QTextImageFormat& f)
{
    QByteArray format;
    // Without bytes the picture is left out and the text around it goes on.
    const QByteArray bytes = encodedImage(m_doc, f.name(), &format);
    if (bytes.isEmpty())
        return;
    const QImage img = m_doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    const double w = f.width() > 0 ? f.width() : img.width();
    const double h = f.height() > 0 ? f.height() : img.height();
    m_out += "{\\pict";
    m_out += format == "jpeg" ? "\\jpegblip" : "\\pngblip";
    // \picw and \pich are the image's pixels, the goal values its shown size: 200 pixels give 3000
    // twips. The line break ends the last number, or the first hex digits would be read as part of
    // it.
    m_out += "\\picw" + num(img.width()) + "\\pich" + num(img.height()) + "\\picwgoal" + num(twips(w))
             + "\\pichgoal" + num(twips(h)) + "\n";
    const QByteArray hex = bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        m_out += hex.mid(i, 128) + '\n';
    m_out += '}';
}

void Writer::writeTable(const QTextTable* table)
{
    const QTextTableFormat tf = table->format();
    // Spans do not count here: each grid column gets an edge, and a merged cell later picks the
    // edge of its last column.
    const int cols = table->columns();
    // Right edge of each column, in twips.
    QVector<int> right(cols);
    const QVector<QTextLength> widths = tf.columnWidthConstraints();
    QVector<double> w(cols, 0);
    double fixed = 0;
    int variable = 0;
    for (int c = 0; c < cols; ++c) {
        // A column without a constraint counts as variable.
        const QTextLength l = c < widths.size() ? widths[c] : QTextLength();
        if (l.type() == QTextLength::FixedLength)
            w[c] = l.rawValue() * kTwipsPerPixel;
        else if (l.type() == QTextLength::PercentageLength)
            w[c] = l.rawValue() * kTextWidthTwips / 100.0;
        else
            ++variable;
        fixed += w[c];
    }
    // Variable columns share what is left of the text width, at least 300 twips each. With one
    // column of 200 pixels and two variable ones, (9638 - 3000) / 2 = 3319, so the edges are 3000,
    // 6319 and 9638.
    const double share = variable > 0 ? std::max(kTextWidthTwips - fixed, 300.0 * variable) / variable : 0;
    double x = 0;
    for (int c = 0; c < cols; ++c) {
        x += w[c] > 0 ? w[c] : share;
        // Rounding the running sum, not the widths, keeps errors from adding up.
        right[c] = static_cast<int>(std::lround(x));
    }
    QByteArray borders;
    if (tf.border() > 0) {
        // One pixel gives 15; the cap of 75 is reached at five pixels.
        const QByteArray width = num(std::clamp(twips(tf.border()), 1, 75));
        for (const char* side : {"t", "l", "b", "r"})
            borders += QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw" + width;
    }
    for (int r = 0; r < table->rows(); ++r) {
        m_out += "\\trowd\\trgaph30\\trleft0\n";
        // The row's cells are defined before their contents. A cell spanning columns 0 and 1 gets
        // a single \cellx at right[1].
        for (int c = 0; c < cols;) {
            const QTextTableCell cell = table->cellAt(r, c);
            const int span = std::max(cell.columnSpan(), 1);
            // cellAt() returns the spanning cell for each row it covers, so a different start row
            // means it continues from above.
            if (cell.row() != r)
                m_out += "\\clvmrg";
            else if (cell.rowSpan() > 1)
                m_out += "\\clvmgf";
            m_out += borders + "\\cellx" + num(right[std::min(c + span, cols) - 1]) + '\n';
            c += span;
        }
        // Must step over spans exactly as the loop above, so that the row holds one \cell for each
        // \cellx. A continued cell therefore still writes an empty one.
        for (int c = 0; c < cols;) {
            const QTextTableCell cell = table->cellAt(r, c);
            const int span = std::max(cell.columnSpan(), 1);
            if (cell.row() != r) {
                m_out += "\\pard\\plain\\intbl \\cell\n";
            } else {
                QTextCursor cc = cell.firstCursorPosition();
                QTextBlock b = cc.block();
                const int end = cell.lastPosition();
                QVector<QTextBlock> blocks;
                // Blocks of a table nested in the cell lie in this range too and become paragraphs
                // of the cell.
                for (; b.isValid() && b.position() <= end; b = b.next())
                    blocks.append(b);
                if (blocks.isEmpty())
                    m_out += "\\pard\\plain\\intbl \\cell\n";
                for (int k = 0; k < blocks.size(); ++k)
                    writeBlock(blocks[k], true, k + 1 == blocks.size() ? "\\cell\n" : "\\par\n");
            }
            c += span;
        }
        m_out += "\\row\n";
    }
}

QByteArray Writer::escape(const QString& s) const
{
    QByteArray out;
    out.reserve(s.size());
    const auto& table = cp1252();
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028 || u == '\n' || u == '\r') {
            out += "\\line ";
        } else if (u == 0x00A0) {
            // Tested before the table, which would otherwise give \'a0.
            out += "\\~";
        } else if (u == QChar::ObjectReplacementCharacter || u == 0x2029 || u < 0x20) {
            // The object character marks a picture, which writeBlock() writes separately; control
            // characters have no text form.
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (const auto it = table.constFind(u); it != table.constEnd()) {
            out += "\\'" + QByteArray::number(*it, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + num(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

int Writer::fontIndex(const QString& family)
{
    int i = m_fonts.indexOf(family);
    if (i < 0) {
        m_fonts.append(family);
        i = m_fonts.size() - 1;
    }
    return i;
}

// Returns the position plus one, as entry 0 is the automatic colour. Alpha is ignored in the
// comparison, so colours that differ in nothing else share an entry.
int Writer::colorIndex(const QColor& c)
{
    const QColor rgb = c.toRgb();
    for (int i = 0; i < m_colors.size(); ++i) {
        if (m_colors[i].rgb() == rgb.rgb())
            return i + 1;
    }
    m_colors.append(rgb);
    return m_colors.size();
}

// Lists are told apart by pointer, so two lists with equal formats keep separate numbering.
int Writer::listIndex(const QTextList* list)
{
    int i = m_lists.indexOf(list);
    if (i < 0) {
        m_lists.append(list);
        i = m_lists.size() - 1;
    }
    return i + 1;
}

} // namespace

// The document must not be null.
QByteArray writeRtf(const QTextDocument* document)
{
    Writer w(document);
    return w.run();
}

} // namespace zk::richtext
