/*
 * Turns RTF bytes into the text, formats, lists, tables and pictures of a QTextDocument. One pass
 * splits the bytes into groups, control words, symbols and plain characters; a stack holds one
 * state per open brace, so what a group changes ends when it is popped. Characters pass through
 * two buffers, raw bytes first and then decoded text of one format, and each must be flushed
 * before the state it depends on changes. Paragraph formats are applied when a paragraph, cell or
 * page ends. Header and footer text is kept as properties of the document.
 */
#include "platform/richtext/RtfReader.h"

#include "platform/richtext/RichTextDocument.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <memory>

namespace zk::richtext {

namespace {

// Bounds that keep damaged input from costing unbounded time or memory.
constexpr int kMaxDepth = 200;          // deeper groups are skipped whole
constexpr int kMaxColumns = 63;         // cells per row, as word processors allow
constexpr qsizetype kMaxPicture = 64 * 1024 * 1024;
// Letters past this length are read but not stored, so an overlong word still ends where it
// should.
constexpr int kMaxWordLength = 32;
// Ten digits stay far inside qint64, so the sum in run() cannot overflow before it is clamped to
// int.
constexpr int kMaxDigits = 10;
constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch, 96 pixels per inch

const char* kHeaderProperty = "zkRtfHeader";
const char* kFooterProperty = "zkRtfFooter";

// Says where the characters of a group go. A nested group starts with its parent's destination,
// and control words change it for the innermost group alone.
enum class Dest {
    Text,       // document text
    Skip,       // ignored with everything inside
    FontTable,
    ColorTable,
    ListTable,
    List,
    ListLevel,
    ListOverrideTable,
    ListOverride,
    Picture,
    FieldInst,
    FieldResult,
    Header,
    Footer,
    OldList,    // \pn: old-style bullets and numbering
    Shape,      // drawing object: its text is dropped, its picture kept
};

// Paragraph properties as they were read, with lengths in twips; applyBlockFormat() converts them.
// The defaults here are also what \pard goes back to.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;
    // With slMult set this counts 240ths of a line, so 360 means one and a half lines.
    int sl = 0;
    bool slMult = false;
    bool inTable = false;
    int ls = 0;     // list override index (0: none)
    int ilvl = 0;
    int pnStyle = 0; // old-style list: QTextListFormat::Style value, 0 none
    bool pageBreakBefore = false;
};

// Everything a brace saves and restores. openGroup() pushes a copy of the top entry, and
// closeGroup() drops it, which brings the outer formats back.
struct State {
    Dest dest = Dest::Text;
    QTextCharFormat fmt;
    ParaState para;
    // -1 stands for the document's default font, m_deff, when decoder() looks for a charset.
    int font = -1;
    int uc = 1;
    int field = -1; // index of the open field whose result this is
    bool starred = false; // the group began with \* and no word came yet
};

struct FontDef {
    QString name;
    int charset = -1;
};

struct ListDef {
    int id = 0;
    QVector<int> nfc; // per level
};

// inst gathers the raw instruction text; href is worked out from it when an instruction group
// closes and is then used for the result's text.
struct Field {
    QString inst;
    QString href;
};

struct PictureData {
    QByteArray bytes;
    bool supported = false;
    // Picture data comes as hex digits, two to a byte. pending holds the upper half until the
    // second digit arrives, even if a line break lies between them.
    bool highNibble = true;
    char pending = 0;
    int wGoal = 0, hGoal = 0, scaleX = 100, scaleY = 100;
};

// Gives the Windows code page for a font's charset. -1 means the charset decides nothing and
// decoder() keeps the document's own code page, while 0 is a real answer, the one for symbol
// fonts.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 2: return 0; // symbol: bytes are kept as they are
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return -1;
    }
}

// Maps a level's number format to a Qt list style. Formats without a counterpart become bullets,
// so the paragraph still shows as a list; 255 means no marker, and listFor() then makes no list.
QTextListFormat::Style styleForNfc(int nfc)
{
    switch (nfc) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 255: return QTextListFormat::ListStyleUndefined;
    default: return QTextListFormat::ListDisc;
    }
}

class Reader {
public:
    Reader(const QByteArray& data, QTextDocument* doc) : m_data(data), m_doc(doc), m_cur(doc) {}

    RtfReadResult run();

private:
    // Tokens
    void controlWord(const QByteArray& word, bool hasParam, int param);
    void controlSymbol(char c);
    void text(char c);
    void hexByte(unsigned char b);
    void openGroup();
    void closeGroup();

    // Text output
    void flushBytes();
    void appendText(const QString& s);
    void emitChars(const QString& s);
    void flushText();
    void ensureContext();
    void endParagraph();
    void endCell();
    void endRow();
    void pageBreak();
    void applyBlockFormat();
    void insertPicture(const PictureData& p);
    void setFmt(const std::function<void(QTextCharFormat&)>& change);
    QStringDecoder* decoder();
    QColor color(int index) const;
    QTextList* listFor(const ParaState& p);
    void startTable();
    void leaveTable();
    void addColumn();

    State& st() { return m_stack.back(); }

    // Held by reference: the caller's bytes must outlive the reader.
    const QByteArray& m_data;
    QTextDocument* m_doc;
    QTextCursor m_cur;
    std::vector<State> m_stack;
    int m_skippedDepth = 0; // groups past kMaxDepth being skipped
    bool m_done = false;
    QString m_warning;

    // Pending output
    QByteArray m_bytes; // \'hh bytes not decoded yet
    // Decoded text not yet in the document, all of it in the format m_bufFmt; emitChars() flushes
    // it when the format changes.
    QString m_buf;
    QTextCharFormat m_bufFmt;
    int m_skip = 0; // characters to drop after \u

    // Tables of the header
    int m_ansiCp = 1252;
    int m_deff = 0;
    QMap<int, FontDef> m_fonts;
    // Number of the font entry being read, -1 before the first \f of the table.
    int m_fontBeingRead = -1;
    QString m_fontName;
    QVector<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    QVector<ListDef> m_lists;
    QMap<int, int> m_overrides; // \ls -> \listid
    int m_overrideListId = 0;
    // Object indexes rather than pointers, so listFor() can look the list up again and notice when
    // it is gone.
    QMap<QPair<int, int>, int> m_docLists; // list key -> object index
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;

    // Other destinations
    std::vector<PictureData> m_pictures; // one per open \pict group (nesting is damage)
    std::vector<Field> m_fields;
    QString m_header, m_footer;

    // Tables
    QTextTable* m_table = nullptr;
    int m_row = 0, m_col = 0;
    // Set by \row. The next row is created only when more table content arrives, so a table does
    // not end with an empty row.
    bool m_rowDone = false;
    // Right edges of the cells in twips, from the latest row definition; startTable() takes the
    // column count and widths from them.
    QVector<int> m_cellx;
    bool m_borders = false;
    // A border side was named and its line style has not come yet.
    bool m_pendingBorder = false;
    bool m_needColumn = false; // a \cell went past the last column

    bool m_blockHasContent = false;
    bool m_pendingPageBreak = false;
};

RtfReadResult Reader::run()
{
    RtfReadResult result;
    const qsizetype n = m_data.size();
    qsizetype i = 0;
    while (i < n && (m_data[i] == ' ' || m_data[i] == '\r' || m_data[i] == '\n' || m_data[i] == '\t'))
        ++i;
    // Checked before anything is cleared, so refused data leaves the document as it was.
    if (!m_data.mid(i, 5).startsWith("{\\rtf")) {
        result.error = QStringLiteral("O conteúdo não está no formato RTF.");
        return result;
    }
    m_doc->clear();
    // Undo steps for every run would make large texts slow to read.
    const bool undo = m_doc->isUndoRedoEnabled();
    m_doc->setUndoRedoEnabled(false);
    m_cur = QTextCursor(m_doc);
    // One edit block: without it every insertion lays the paragraph out again.
    QTextCursor editBlock(m_doc);
    editBlock.beginEditBlock();
    m_colors.clear();

    // m_done is set when the outermost group closes; bytes after that brace are not read.
    while (i < n && !m_done) {
        const char c = m_data[i];
        if (c == '{') {
            openGroup();
            ++i;
        } else if (c == '}') {
            closeGroup();
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i >= n)
                break;
            const char d = m_data[i];
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                QByteArray word;
                while (i < n && ((m_data[i] >= 'a' && m_data[i] <= 'z') || (m_data[i] >= 'A' && m_data[i] <= 'Z'))) {
                    if (word.size() < kMaxWordLength)
                        word.append(m_data[i]);
                    ++i;
                }
                bool neg = false, hasParam = false;
                qint64 value = 0;
                // A minus belongs to the number only if a digit follows; in "\b-x" the hyphen is
                // text.
                if (i < n && m_data[i] == '-' && i + 1 < n && m_data[i + 1] >= '0' && m_data[i + 1] <= '9') {
                    neg = true;
                    ++i;
                }
                int digits = 0;
                while (i < n && m_data[i] >= '0' && m_data[i] <= '9') {
                    hasParam = true;
                    if (digits++ < kMaxDigits)
                        value = value * 10 + (m_data[i] - '0');
                    ++i;
                }
                if (neg)
                    value = -value;
                // The range is symmetric, so the value fits an int with either sign.
                value = std::clamp<qint64>(value, -2147483647LL, 2147483647LL);
                // One space after a control word is its delimiter and not text; a second space
                // would be.
                if (i < n && m_data[i] == ' ')
                    ++i;
                if (word == "bin" && hasParam) {
                    // Raw bytes follow; only pictures use them.
                    const qsizetype len = std::clamp<qint64>(value, 0, n - i);
                    if (!m_stack.empty() && st().dest == Dest::Picture && !m_pictures.empty()
                        && m_pictures.back().bytes.size() + len <= kMaxPicture)
                        m_pictures.back().bytes.append(m_data.constData() + i, len);
                    i += len;
                    continue;
                }
                if (m_stack.empty())
                    continue;
                controlWord(word, hasParam, static_cast<int>(value));
            } else if (d == '\'') {
                ++i;
                int v = 0, got = 0;
                // Takes up to two hex digits: \'e9 gives 0xE9, and a lone digit counts as the
                // whole value.
                while (got < 2 && i < n) {
                    const char h = m_data[i];
                    int x = -1;
                    if (h >= '0' && h <= '9')
                        x = h - '0';
                    else if (h >= 'a' && h <= 'f')
                        x = h - 'a' + 10;
                    else if (h >= 'A' && h <= 'F')
                        x = h - 'A' + 10;
                    if (x < 0)
                        break;
                    v = v * 16 + x;
                    ++got;
                    ++i;
                }
                if (got > 0 && !m_stack.empty())
                    hexByte(static_cast<unsigned char>(v));
            } else {
                ++i;
                if (!m_stack.empty())
                    controlSymbol(d);
            }
        } else {
            ++i;
            // Line breaks in the source only wrap it; paragraphs come from \par.
            if (c == '\r' || c == '\n' || m_stack.empty())
                continue;
            text(c);
        }
    }
    if (!m_done && m_warning.isEmpty())
        m_warning = QStringLiteral("O texto RTF está incompleto; foi lido o que havia.");
    // Whatever was open at the end still reaches the document.
    while (!m_stack.empty() && st().dest != Dest::Text && st().dest != Dest::FieldResult)
        closeGroup();
    if (!m_stack.empty()) {
        flushText();
        applyBlockFormat();
    }
    // Set only when text was found. loadDocument() clears both properties beforehand, so an older
    // header does not linger there.
    if (!m_header.isEmpty())
        setHeaderText(m_doc, m_header.trimmed());
    if (!m_footer.isEmpty())
        setFooterText(m_doc, m_footer.trimmed());
    for (const auto& [id, f] : m_fonts.asKeyValueRange()) {
        if (id == m_deff && !f.name.isEmpty()) {
            QFont font(f.name);
            // 12 points equals \fs24, the size RTF assumes when none is given.
            font.setPointSizeF(12);
            m_doc->setDefaultFont(font);
        }
    }
    editBlock.endEditBlock();
    m_doc->setUndoRedoEnabled(undo);
    result.ok = true;
    // A warning can come with ok set: the text was read, though not completely.
    result.error = m_warning;
    return result;
}

void Reader::openGroup()
{
    if (m_done)
        return;
    // Groups past the limit are counted instead of pushed, so that their closing braces can be
    // matched and reading resumes at the right level.
    if (m_skippedDepth > 0 || static_cast<int>(m_stack.size()) >= kMaxDepth) {
        if (m_skippedDepth == 0)
            m_warning = QStringLiteral("O texto RTF tem grupos aninhados demais; parte foi ignorada.");
        ++m_skippedDepth;
        return;
    }
    // Bytes waiting here belong to the outer group and must be decoded with its font before the
    // new state goes on top.
    flushBytes();
    m_skip = 0;
    if (m_stack.empty()) {
        m_stack.push_back(State{});
        return;
    }
    State s = st();
    s.starred = false;
    // Groups inside the tables are entries of the same table.
    if (s.dest == Dest::ColorTable || s.dest == Dest::Picture)
        s.dest = Dest::Skip;
    m_stack.push_back(s);
}

void Reader::closeGroup()
{
    if (m_skippedDepth > 0) {
        --m_skippedDepth;
        return;
    }
    if (m_stack.empty())
        return;
    flushBytes();
    m_skip = 0;
    // A copy, because the entry is still needed after it has been popped.
    const State closing = st();
    const bool last = m_stack.size() == 1;
    // Formatting changes of the group end with it: flush before it goes.
    if (closing.dest == Dest::Text || closing.dest == Dest::FieldResult)
        flushText();
    if (last)
        applyBlockFormat(); // the last paragraph needs no \par
    switch (closing.dest) {
    case Dest::FontTable:
        // Catches a font name that was not closed by a semicolon; with one, appendText() has
        // stored and cleared it already.
        if (m_fontBeingRead >= 0 && !m_fontName.trimmed().isEmpty()) {
            m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
        }
        m_fontName.clear();
        break;
    case Dest::Picture:
        if (!m_pictures.empty()) {
            PictureData p = std::move(m_pictures.back());
            m_pictures.pop_back();
            // The picture group is popped before the insertion, so that insertPicture() works with
            // the paragraph and table state of the text around it.
            m_stack.pop_back();
            if (!m_stack.empty() && p.supported
                && (st().dest == Dest::Text || st().dest == Dest::FieldResult || st().dest == Dest::Shape))
                insertPicture(p);
            return;
        }
        break;
    default:
        break;
    }
    m_stack.pop_back();
    // Inner groups inherit the field number, so an instruction split over several groups is parsed
    // again at each closing brace, every time with all the text gathered so far.
    if (closing.dest == Dest::FieldInst && closing.field >= 0 && closing.field < static_cast<int>(m_fields.size())) {
        Field& f = m_fields[closing.field];
        const QString inst = f.inst.trimmed();
        if (inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
            QString rest = inst.mid(9).trimmed();
            QString target, anchor;
            // HYPERLINK "url" [\l "anchor"] [\o "tip"]
            while (!rest.isEmpty()) {
                QString token;
                if (rest.startsWith(QLatin1Char('"'))) {
                    const int end = rest.indexOf(QLatin1Char('"'), 1);
                    token = end < 0 ? rest.mid(1) : rest.mid(1, end - 1);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                } else {
                    const int end = rest.indexOf(QLatin1Char(' '));
                    token = end < 0 ? rest : rest.left(end);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                }
                if (token == QLatin1String("\\l")) {
                    // The bare "#" marks that the next plain token is the anchor; if none follows,
                    // it is left out of the link.
                    anchor = QStringLiteral("#");
                } else if (token.startsWith(QLatin1Char('\\'))) {
                    if (!rest.isEmpty() && token != QLatin1String("\\m") && token != QLatin1String("\\n")) {
                        // Switch with an argument: drop the argument.
                        if (rest.startsWith(QLatin1Char('"'))) {
                            const int end = rest.indexOf(QLatin1Char('"'), 1);
                            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                        } else {
                            const int end = rest.indexOf(QLatin1Char(' '));
                            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                        }
                    }
                } else if (anchor == QLatin1String("#")) {
                    anchor += token;
                } else if (target.isEmpty()) {
                    target = token;
                }
            }
            f.href = target + (anchor.size() > 1 ? anchor : QString());
        }
    }
    if (last) {
        m_done = true;
        return;
    }
    if (closing.dest == Dest::FieldResult || closing.dest == Dest::Text)
        m_bufFmt = QTextCharFormat(); // a new run starts with the outer format
}

void Reader::setFmt(const std::function<void(QTextCharFormat&)>& change)
{
    // Bytes read so far still belong to the old format, so they go out before the change.
    flushBytes();
    change(st().fmt);
}

QStringDecoder* Reader::decoder()
{
    // The charset of the current font outranks the document's code page, which serves when the
    // font is unknown or its charset settles nothing. With charset 204 the bytes are read as
    // windows-1251.
    int cp = m_ansiCp;
    const int f = st().font >= 0 ? st().font : m_deff;
    const auto it = m_fonts.constFind(f);
    if (it != m_fonts.constEnd() && it->charset >= 0) {
        const int fromCharset = codePageForCharset(it->charset);
        if (fromCharset >= 0)
            cp = fromCharset;
    }
    auto d = m_decoders.value(cp);
    if (!d) {
        QByteArray name;
        switch (cp) {
        case 0: name = "ISO-8859-1"; break;
        case 932: name = "Shift_JIS"; break;
        case 936: name = "GBK"; break;
        case 949: name = "EUC-KR"; break;
        case 950: name = "Big5"; break;
        case 10000: name = "macintosh"; break;
        case 65001: name = "UTF-8"; break;
        default: name = "windows-" + QByteArray::number(cp); break;
        }
        d = std::make_shared<QStringDecoder>(name.constData());
        // A code page Qt offers no decoder for is read as Windows-1252; the result is cached under
        // the requested number, so the test runs once for each.
        if (!d->isValid())
            d = std::make_shared<QStringDecoder>("windows-1252");
        m_decoders.insert(cp, d);
    }
    return d.get();
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty() || m_stack.empty())
        return;
    QStringDecoder* dec = decoder();
    QString s = dec->decode(m_bytes);
    // A stateful decoder must not carry half a character into the next run.
    dec->resetState();
    // Emptied before appendText(): that can lead through emitChars() to flushText() and back here,
    // where the same bytes would be decoded a second time.
    m_bytes.clear();
    appendText(s);
}

void Reader::hexByte(unsigned char b)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (st().dest) {
    case Dest::Picture:
        // Hex-escaped bytes inside a picture are not picture data.
        return;
    case Dest::Skip:
    case Dest::ColorTable:
    case Dest::ListTable:
    case Dest::List:
    case Dest::ListLevel:
    case Dest::ListOverrideTable:
    case Dest::ListOverride:
    case Dest::OldList:
        return;
    default:
        m_bytes.append(static_cast<char>(b));
    }
}

void Reader::text(char c)
{
    if (m_skippedDepth > 0)
        return;
    State& s = st();
    if (s.dest == Dest::Picture) {
        if (m_pictures.empty())
            return;
        PictureData& p = m_pictures.back();
        int x = -1;
        if (c >= '0' && c <= '9')
            x = c - '0';
        else if (c >= 'a' && c <= 'f')
            x = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            x = c - 'A' + 10;
        // Anything that is not a hex digit, such as a space between digits, is passed over without
        // disturbing the pairing.
        if (x < 0 || p.bytes.size() >= kMaxPicture)
            return;
        if (p.highNibble) {
            p.pending = static_cast<char>(x << 4);
        } else {
            p.bytes.append(static_cast<char>(p.pending | x));
        }
        p.highNibble = !p.highNibble;
        return;
    }
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (s.dest == Dest::ColorTable) {
        if (c == ';') {
            // An entry without components is stored as an invalid colour, which the character
            // words take as "use the default". It must keep its place, as \cf counts entries by
            // position.
            m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    }
    m_bytes.append(c);
}

// Hands decoded text to the current destination. The collecting buffers are capped, so damaged
// input cannot grow them without end; destinations that want no text drop it.
void Reader::appendText(const QString& s)
{
    switch (st().dest) {
    case Dest::Text:
    case Dest::FieldResult:
        emitChars(s);
        break;
    case Dest::FontTable: {
        for (const QChar ch : s) {
            // A semicolon ends a font name. The entry was opened by the \f before it.
            if (ch == QLatin1Char(';')) {
                if (m_fontBeingRead >= 0)
                    m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
                m_fontName.clear();
            } else if (m_fontName.size() < 200) {
                m_fontName.append(ch);
            }
        }
        break;
    }
    case Dest::FieldInst:
        if (st().field >= 0 && st().field < static_cast<int>(m_fields.size())
            && m_fields[st().field].inst.size() < 4096)
            m_fields[st().field].inst += s;
        break;
    case Dest::Header:
        if (m_header.size() < 100000)
            m_header += s;
        break;
    case Dest::Footer:
        if (m_footer.size() < 100000)
            m_footer += s;
        break;
    default:
        break;
    }
}

// Adds text to the run being gathered. Pieces of equal format join into one insertion, and text in
// a field's result takes the field's link first, so a link's start or end also breaks the run.
void Reader::emitChars(const QString& s)
{
    if (s.isEmpty())
        return;
    // Comes before the text is buffered, since it may flush the earlier text to the old place and
    // then move the cursor.
    ensureContext();
    QTextCharFormat f = st().fmt;
    if (st().dest == Dest::FieldResult && st().field >= 0 && st().field < static_cast<int>(m_fields.size())) {
        const QString& href = m_fields[st().field].href;
        if (!href.isEmpty()) {
            f.setAnchor(true);
            f.setAnchorHref(href);
        }
    }
    if (!m_buf.isEmpty() && f != m_bufFmt)
        flushText();
    m_bufFmt = f;
    m_buf += s;
    m_blockHasContent = true;
}

void Reader::flushText()
{
    flushBytes();
    if (m_buf.isEmpty())
        return;
    m_cur.insertText(m_buf, m_bufFmt);
    m_buf.clear();
}

// Brings the cursor to where the paragraph state says content belongs: into a new table, on to a
// new row or column, or out of the table. Every move flushes first, as waiting text belongs to the
// old position.
void Reader::ensureContext()
{
    const bool wantTable = st().para.inTable;
    // Content after the last \cell of a row, before its \row, means the row is wider than the
    // table.
    if (wantTable && m_table && !m_rowDone && m_needColumn) {
        flushText();
        addColumn();
    }
    if (wantTable && !m_table) {
        flushText();
        startTable();
    } else if (wantTable && m_table && m_rowDone) {
        flushText();
        m_rowDone = false;
        ++m_row;
        if (m_row >= m_table->rows())
            m_table->appendRows(1);
        m_col = 0;
        m_cur = m_table->cellAt(m_row, 0).firstCursorPosition();
        m_blockHasContent = false;
    } else if (!wantTable && m_table) {
        flushText();
        leaveTable();
    }
}

void Reader::startTable()
{
    applyBlockFormat();
    // A table without \cellx starts with one column and grows as cells arrive.
    const int cols = std::clamp(static_cast<int>(m_cellx.size()), 1, kMaxColumns);
    QTextTableFormat tf;
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    if (m_cellx.size() == cols) {
        QVector<QTextLength> widths;
        int left = 0;
        for (int x : m_cellx) {
            // The edges become widths by subtraction: 1500 and 4500 twips give columns of 1500 and
            // 3000, that is 100 and 200 pixels. An edge that does not advance still gets one twip.
            widths.append(QTextLength(QTextLength::FixedLength, std::clamp(x - left, 1, 31680) / kTwipsPerPixel));
            left = x;
        }
        tf.setColumnWidthConstraints(widths);
    }
    m_table = m_cur.insertTable(1, cols, tf);
    m_row = 0;
    m_col = 0;
    m_rowDone = false;
    m_cur = m_table->cellAt(0, 0).firstCursorPosition();
    m_blockHasContent = false;
}

void Reader::leaveTable()
{
    // Borders are all or nothing here: one visible cell or row border frames the table. It is
    // settled on leaving, since any row may have named one.
    if (m_borders) {
        QTextTableFormat tf = m_table->format();
        tf.setBorder(1);
        tf.setBorderBrush(Qt::black);
        m_table->setFormat(tf);
    }
    m_cur = m_table->lastCursorPosition();
    // The block after the table is where the text outside it goes on.
    m_cur.movePosition(QTextCursor::NextBlock);
    m_table = nullptr;
    m_borders = false;
    m_needColumn = false;
    m_blockHasContent = false;
}

QColor Reader::color(int index) const
{
    // Index 0 is the automatic colour; it and unknown numbers give an invalid colour, which clears
    // the setting.
    if (index <= 0 || index >= m_colors.size())
        return {};
    return m_colors[index];
}

// Finds or creates the list a paragraph belongs to, or returns null for none. Lists are remembered
// by override number and level, so numbering goes on when ordinary paragraphs stand between the
// items.
QTextList* Reader::listFor(const ParaState& p)
{
    QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
    QPair<int, int> key(p.ls, p.ilvl);
    if (p.ls > 0) {
        const int listId = m_overrides.value(p.ls, 0);
        // A bullet stands in when the override leads to no definition or the level is missing from
        // it.
        style = QTextListFormat::ListDisc;
        for (const ListDef& l : m_lists) {
            if (l.id == listId && p.ilvl < l.nfc.size()) {
                style = styleForNfc(l.nfc[p.ilvl]);
                break;
            }
        }
    } else if (p.pnStyle != 0) {
        style = static_cast<QTextListFormat::Style>(p.pnStyle);
        key = QPair<int, int>(-p.pnStyle, 0);
    }
    if (style == QTextListFormat::ListStyleUndefined)
        return nullptr;
    const auto it = m_docLists.constFind(key);
    if (it != m_docLists.constEnd()) {
        if (auto* list = qobject_cast<QTextList*>(m_doc->object(*it)))
            return list;
    }
    QTextListFormat lf;
    lf.setStyle(style);
    lf.setIndent(p.ilvl + 1);
    QTextList* list = m_cur.createList(lf);
    m_docLists.insert(key, list->objectIndex());
    return list;
}

// Writes the current paragraph state to the block at the cursor. It has to run while the cursor is
// still in that block, so before a new block is inserted or the cursor moves to another cell.
void Reader::applyBlockFormat()
{
    const ParaState& p = st().para;
    QTextBlockFormat bf;
    bf.setAlignment(p.align);
    if (p.li)
        bf.setLeftMargin(p.li / kTwipsPerPixel);
    if (p.ri)
        bf.setRightMargin(p.ri / kTwipsPerPixel);
    if (p.fi)
        bf.setTextIndent(p.fi / kTwipsPerPixel);
    if (p.sb)
        bf.setTopMargin(p.sb / kTwipsPerPixel);
    if (p.sa)
        bf.setBottomMargin(p.sa / kTwipsPerPixel);
    // Only multiples of the line height are taken over: 360 gives 150 percent. Exact heights and
    // negative values leave the spacing at its default.
    if (p.sl > 0 && p.slMult)
        bf.setLineHeight(std::clamp(p.sl * 100.0 / 240.0, 10.0, 1000.0), QTextBlockFormat::ProportionalHeight);
    if (p.pageBreakBefore || m_pendingPageBreak)
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_cur.setBlockFormat(bf);
    if (QTextList* list = listFor(p)) {
        if (m_cur.block().textList() != list)
            list->add(m_cur.block());
    }
}

void Reader::endParagraph()
{
    ensureContext();
    flushText();
    applyBlockFormat();
    // Cleared after applyBlockFormat() has used it, so that only one paragraph gets the break.
    m_pendingPageBreak = false;
    // The new block starts with empty formats; its own are set when it ends.
    m_cur.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_blockHasContent = false;
}

void Reader::endCell()
{
    st().para.inTable = true; // a \cell outside any row still makes a table
    ensureContext();
    if (m_needColumn)
        addColumn();
    flushText();
    applyBlockFormat();
    m_pendingPageBreak = false;
    // In a table of two columns the first \cell moves to column 1. The second gives 2, which only
    // sets m_needColumn; \row then clears it, while further text or another \cell adds the column.
    ++m_col;
    if (m_col >= m_table->columns()) {
        // A row's closing \cell is not a new column: wait for its content.
        m_needColumn = true;
        return;
    }
    m_cur = m_table->cellAt(m_row, m_col).firstCursorPosition();
    m_blockHasContent = false;
}

// Widens the table for a row with more cells than it has columns. At the limit the extra cells
// share the last one, separated by tabs.
void Reader::addColumn()
{
    m_needColumn = false;
    if (m_table->columns() < kMaxColumns) {
        m_table->appendColumns(1);
        m_cur = m_table->cellAt(m_row, m_col).firstCursorPosition();
    } else {
        // Past the last column the text stays in the last cell.
        m_col = m_table->columns() - 1;
        m_cur = m_table->cellAt(m_row, m_col).lastCursorPosition();
        m_cur.insertText(QStringLiteral("\t"));
    }
    m_blockHasContent = false;
}

void Reader::endRow()
{
    if (!m_table)
        return;
    flushText();
    m_rowDone = true;
    m_needColumn = false;
}

void Reader::pageBreak()
{
    if (m_table)
        return; // no page breaks inside a table
    flushText();
    // An empty block is reused for the new page, so a break right after \par leaves no blank
    // paragraph behind.
    if (m_blockHasContent || !m_cur.block().text().isEmpty()) {
        applyBlockFormat();
        m_cur.insertBlock(QTextBlockFormat(), QTextCharFormat());
        m_blockHasContent = false;
    }
    // The break is set on the paragraph that follows, when applyBlockFormat() next runs.
    m_pendingPageBreak = true;
}

void Reader::insertPicture(const PictureData& p)
{
    // Pictures that cannot be decoded end here, before a table or row is opened for them.
    const QString name = addImage(m_doc, p.bytes);
    if (name.isEmpty())
        return;
    ensureContext();
    flushText();
    const QImage img = m_doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QTextImageFormat f;
    f.setName(name);
    double w = p.wGoal > 0 ? p.wGoal / kTwipsPerPixel : img.width();
    double h = p.hGoal > 0 ? p.hGoal / kTwipsPerPixel : img.height();
    // The goal size is scaled in percent: 3000 twips are 200 pixels, and a scale of 50 makes them
    // 100. The limits keep damaged numbers from giving a picture of no size or a giant one.
    w = std::clamp(w * std::clamp(p.scaleX, 1, 1000) / 100.0, 1.0, 5000.0);
    h = std::clamp(h * std::clamp(p.scaleY, 1, 1000) / 100.0, 1.0, 5000.0);
    f.setWidth(w);
    f.setHeight(h);
    m_cur.insertImage(f);
    m_blockHasContent = true;
}

void Reader::controlSymbol(char c)
{
    if (m_skippedDepth > 0)
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(c);
        break;
    case '~':
        flushBytes();
        if (m_skip > 0) { --m_skip; break; }
        appendText(QString(QChar(0x00A0)));
        break;
    case '_':
        flushBytes();
        if (m_skip > 0) { --m_skip; break; }
        appendText(QString(QChar(0x2011)));
        break;
    case '-':
        break; // optional hyphen
    case '*':
        // Ignorable destination: skipped unless the next word is one we read.
        flushBytes();
        if (st().dest != Dest::Skip) {
            // The destination is skipped in advance; starred lets controlWord() look at just one
            // more word, which may choose another destination.
            st().dest = Dest::Skip;
            st().starred = true;
        }
        break;
    case '\n':
    case '\r':
        if (st().dest == Dest::Text || st().dest == Dest::FieldResult)
            endParagraph();
        break;
    case '\t':
        appendText(QStringLiteral("\t"));
        break;
    default:
        break;
    }
}

// Applies one control word to the innermost group. The order of the tests matters: destinations
// that may stand behind \* first, then those that open a group, then the words of the current
// destination, and last the general text, paragraph, table and character words.
void Reader::controlWord(const QByteArray& w, bool hasParam, int param)
{
    if (m_skippedDepth > 0)
        return;
    // A reference into m_stack, so nothing called from here may open or close a group.
    State& s = st();
    if (s.dest == Dest::Skip && !s.starred)
        return;
    const bool starred = s.starred;
    s.starred = false;

    // Destinations we read even behind \*.
    if (w == "pict") {
        // Text before the picture must be in the document first, or it would end up behind it.
        flushText();
        s.dest = Dest::Picture;
        m_pictures.push_back(PictureData{});
        return;
    }
    if (w == "shppict") {
        // Back to document text, so that the \pict group inside is inserted when it closes.
        s.dest = Dest::Text;
        return;
    }
    if (w == "fldinst") {
        if (!m_fields.empty()) {
            s.dest = Dest::FieldInst;
            s.field = static_cast<int>(m_fields.size()) - 1;
        }
        return;
    }
    if (w == "listtable") { s.dest = Dest::ListTable; return; }
    if (w == "listoverridetable") { s.dest = Dest::ListOverrideTable; return; }
    if (w == "shpinst") { s.dest = Dest::Shape; return; }
    if (w == "pn") { s.dest = Dest::OldList; return; }
    if (starred)
        return; // an ignorable destination we do not read

    // Waiting bytes must be decoded before the word changes the font, the destination or the order
    // of the output.
    flushBytes();
    m_skip = 0;
    if (s.dest == Dest::Shape) {
        // Shape properties are names and values: the name is skipped, while a value may hold a
        // \pict group. The group of \shptxt becomes document text again.
        if (w == "sn")
            s.dest = Dest::Skip;
        else if (w == "shptxt")
            s.dest = Dest::Text;
        return;
    }

    // Destinations
    if (w == "fonttbl") { s.dest = Dest::FontTable; m_fontBeingRead = -1; return; }
    if (w == "colortbl") { s.dest = Dest::ColorTable; m_colors.clear(); return; }
    if (w == "list" && (s.dest == Dest::ListTable)) {
        s.dest = Dest::List;
        m_lists.append(ListDef{});
        return;
    }
    if (w == "listlevel" && s.dest == Dest::List) {
        s.dest = Dest::ListLevel;
        if (!m_lists.isEmpty() && m_lists.last().nfc.size() < 9)
            m_lists.last().nfc.append(0);
        return;
    }
    if (w == "listoverride" && s.dest == Dest::ListOverrideTable) {
        s.dest = Dest::ListOverride;
        m_overrideListId = 0;
        return;
    }
    if (w == "field") {
        flushText();
        m_fields.push_back(Field{});
        // The field group itself is not a result; \fldrslt sets the number for its own group.
        s.field = -1;
        return;
    }
    if (w == "fldrslt") {
        if (!m_fields.empty()) {
            s.dest = Dest::FieldResult;
            s.field = static_cast<int>(m_fields.size()) - 1;
        }
        return;
    }
    if (w == "header" || w == "headerl" || w == "headerr" || w == "headerf") {
        // Only the first header with text is kept; variants for left, right or first pages are
        // skipped after it.
        s.dest = m_header.isEmpty() ? Dest::Header : Dest::Skip;
        return;
    }
    if (w == "footer" || w == "footerl" || w == "footerr" || w == "footerf") {
        s.dest = m_footer.isEmpty() ? Dest::Footer : Dest::Skip;
        return;
    }
    static const QList<QByteArray> skipped = {"info", "stylesheet", "footnote", "pntext", "listtext", "nonshppict",
                                             "shprslt", "annotation", "atnid", "atnauthor", "xe", "tc", "txe",
                                             "rxe", "themedata", "colorschememapping", "datastore",
                                             "latentstyles", "pntxta", "pntxtb", "bkmkstart", "bkmkend",
                                             "filetbl", "revtbl", "rsidtbl", "generator", "userprops",
                                             "objdata", "private", "mmathPr", "xmlnstbl", "pgdsctbl"};
    // Among these are the ready-made bullet texts and the second copy of a picture, which would
    // otherwise appear twice.
    if (skipped.contains(w)) {
        s.dest = Dest::Skip;
        return;
    }

    switch (s.dest) {
    case Dest::FontTable:
        if (w == "f") {
            if (m_fontBeingRead >= 0 && !m_fontName.trimmed().isEmpty())
                m_fonts[m_fontBeingRead].name = m_fontName.trimmed();
            m_fontName.clear();
            m_fontBeingRead = param;
            m_fonts[param];
        } else if (w == "fcharset" && m_fontBeingRead >= 0) {
            m_fonts[m_fontBeingRead].charset = param;
        } else if (w == "u" || w == "uc") {
            // Leaves the switch for the general words below, so a Unicode character can become
            // part of a font name.
            break;
        }
        return;
    case Dest::ColorTable:
        if (w == "red") { m_red = std::clamp(param, 0, 255); m_colorSet = true; }
        else if (w == "green") { m_green = std::clamp(param, 0, 255); m_colorSet = true; }
        else if (w == "blue") { m_blue = std::clamp(param, 0, 255); m_colorSet = true; }
        return;
    case Dest::List:
        if (w == "listid" && !m_lists.isEmpty())
            m_lists.last().id = param;
        return;
    case Dest::ListLevel:
        if ((w == "levelnfc" || w == "levelnfcn") && !m_lists.isEmpty() && !m_lists.last().nfc.isEmpty())
            m_lists.last().nfc.last() = param;
        return;
    case Dest::ListOverride:
        // The pair is stored when \ls arrives, with the list number read before it in the same
        // group.
        if (w == "listid")
            m_overrideListId = param;
        else if (w == "ls" && m_overrides.size() < 10000)
            m_overrides.insert(param, m_overrideListId);
        return;
    case Dest::ListTable:
    case Dest::ListOverrideTable:
        return;
    case Dest::OldList:
        if (w == "pnlvlblt")
            s.para.pnStyle = QTextListFormat::ListDisc;
        else if (w == "pndec")
            s.para.pnStyle = QTextListFormat::ListDecimal;
        else if (w == "pnucltr")
            s.para.pnStyle = QTextListFormat::ListUpperAlpha;
        else if (w == "pnlcltr")
            s.para.pnStyle = QTextListFormat::ListLowerAlpha;
        else if (w == "pnucrm")
            s.para.pnStyle = QTextListFormat::ListUpperRoman;
        else if (w == "pnlcrm")
            s.para.pnStyle = QTextListFormat::ListLowerRoman;
        // The list belongs to the paragraph outside this group.
        if (m_stack.size() >= 2)
            m_stack[m_stack.size() - 2].para.pnStyle = s.para.pnStyle;
        return;
    case Dest::Picture:
        if (m_pictures.empty())
            return;
        if (w == "pngblip" || w == "jpegblip")
            m_pictures.back().supported = true;
        else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "dibitmap" || w == "wbitmap"
                 || w == "pmmetafile")
            m_pictures.back().supported = false;
        else if (w == "picwgoal")
            m_pictures.back().wGoal = std::clamp(param, 0, 100000);
        else if (w == "pichgoal")
            m_pictures.back().hGoal = std::clamp(param, 0, 100000);
        else if (w == "picscalex")
            m_pictures.back().scaleX = param;
        else if (w == "picscaley")
            m_pictures.back().scaleY = param;
        return;
    default:
        break;
    }

    // Header
    if (w == "ansicpg") { m_ansiCp = param; return; }
    if (w == "deff") {
        m_deff = param;
        return;
    }
    if (w == "uc") { s.uc = std::clamp(param, 0, 10); return; }
    if (w == "u") {
        // RTF writes the number as a signed 16-bit value, so code units above 32767 come as
        // negatives: -4051 stands for 61485.
        int v = param;
        if (v < 0)
            v += 65536;
        if (v >= 0 && v <= 0xFFFF)
            appendText(QString(QChar(static_cast<char16_t>(v))));
        // The fallback characters that follow are swallowed by text(), hexByte() or
        // controlSymbol().
        m_skip = s.uc;
        return;
    }

    // Special characters
    if (w == "par" || w == "sect") {
        if (s.dest == Dest::Text || s.dest == Dest::FieldResult)
            endParagraph();
        else
            appendText(QStringLiteral("\n"));
        return;
    }
    if (w == "line") { appendText(QString(QChar::LineSeparator)); return; }
    if (w == "tab") { appendText(QStringLiteral("\t")); return; }
    if (w == "emdash") { appendText(QString(QChar(0x2014))); return; }
    if (w == "endash") { appendText(QString(QChar(0x2013))); return; }
    if (w == "bullet") { appendText(QString(QChar(0x2022))); return; }
    if (w == "lquote") { appendText(QString(QChar(0x2018))); return; }
    if (w == "rquote") { appendText(QString(QChar(0x2019))); return; }
    if (w == "ldblquote") { appendText(QString(QChar(0x201C))); return; }
    if (w == "rdblquote") { appendText(QString(QChar(0x201D))); return; }
    if (w == "page") {
        if (s.dest == Dest::Text || s.dest == Dest::FieldResult)
            pageBreak();
        return;
    }
    if (w == "cell" || w == "nestcell") {
        if (w == "nestcell") {
            // Inner tables are flattened: their cells become tab-separated text in the outer cell.
            appendText(QStringLiteral("\t"));
            return;
        }
        if (s.dest == Dest::Text || s.dest == Dest::FieldResult)
            endCell();
        return;
    }
    if (w == "row") {
        if (s.dest == Dest::Text || s.dest == Dest::FieldResult)
            endRow();
        return;
    }

    // Paragraph
    ParaState& p = s.para;
    if (w == "pard") {
        // This also clears inTable, so text after \pard without \intbl leaves the table.
        p = ParaState{};
        return;
    }
    if (w == "ql") { p.align = Qt::AlignLeft; return; }
    if (w == "qr") { p.align = Qt::AlignRight; return; }
    if (w == "qc") { p.align = Qt::AlignHCenter; return; }
    if (w == "qj") { p.align = Qt::AlignJustify; return; }
    if (w == "li") { p.li = std::clamp(param, -31680, 31680); return; }
    if (w == "ri") { p.ri = std::clamp(param, -31680, 31680); return; }
    if (w == "fi") { p.fi = std::clamp(param, -31680, 31680); return; }
    if (w == "sb") { p.sb = std::clamp(param, 0, 31680); return; }
    if (w == "sa") { p.sa = std::clamp(param, 0, 31680); return; }
    if (w == "sl") { p.sl = std::clamp(param, -31680, 31680); return; }
    if (w == "slmult") { p.slMult = param != 0; return; }
    if (w == "intbl") { p.inTable = true; return; }
    if (w == "ls") { p.ls = std::max(param, 0); return; }
    if (w == "ilvl") { p.ilvl = std::clamp(param, 0, 8); return; }
    if (w == "pagebb") { p.pageBreakBefore = !hasParam || param != 0; return; }

    // Table rows
    if (w == "trowd") {
        // Each row definition starts its list of edges anew; a table already open keeps its
        // columns.
        m_cellx.clear();
        return;
    }
    if (w == "cellx") {
        if (m_cellx.size() < kMaxColumns)
            m_cellx.append(std::clamp(param, 0, 31680 * 4));
        return;
    }
    if (w.startsWith("clbrdr") || w.startsWith("trbrdr")) {
        m_pendingBorder = true;
        return;
    }
    if (w == "brdrnone" || w == "brdrnil") {
        m_pendingBorder = false;
        return;
    }
    // Width and colour words do not settle whether a line is drawn, so the wait goes on: in
    // \clbrdrt\brdrw10\brdrs it is \brdrs that counts.
    if (w.startsWith("brdr") && w != "brdrw" && w != "brdrcf" && m_pendingBorder) {
        m_borders = true;
        m_pendingBorder = false;
        return;
    }

    // Characters
    const bool on = !hasParam || param != 0;
    if (w == "plain") { setFmt([](QTextCharFormat& f) { f = QTextCharFormat(); }); s.font = -1; return; }
    if (w == "b") { setFmt([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }); return; }
    if (w == "i") { setFmt([on](QTextCharFormat& f) { f.setFontItalic(on); }); return; }
    if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" || w == "uldash") {
        setFmt([on](QTextCharFormat& f) { f.setFontUnderline(on); });
        return;
    }
    if (w == "ulnone") { setFmt([](QTextCharFormat& f) { f.setFontUnderline(false); }); return; }
    if (w == "strike" || w == "striked") { setFmt([on](QTextCharFormat& f) { f.setFontStrikeOut(on); }); return; }
    if (w == "super") {
        setFmt([](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
        return;
    }
    if (w == "sub") {
        setFmt([](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
        return;
    }
    if (w == "nosupersub") {
        setFmt([](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignNormal); });
        return;
    }
    if (w == "fs") {
        // The unit is half a point, so \fs24 sets 12 points.
        const int halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        setFmt([halfPoints](QTextCharFormat& f) { f.setFontPointSize(halfPoints / 2.0); });
        return;
    }
    if (w == "f") {
        // Kept even if the font has no name, because its charset decides how the following bytes
        // are decoded.
        s.font = param;
        const QString family = m_fonts.value(param).name;
        if (!family.isEmpty())
            setFmt([family](QTextCharFormat& f) { f.setFontFamilies(QStringList{family}); });
        return;
    }
    if (w == "cf") {
        const QColor c = color(param);
        setFmt([c](QTextCharFormat& f) {
            if (c.isValid())
                f.setForeground(c);
            else
                f.clearForeground();
        });
        return;
    }
    if (w == "highlight" || w == "cb" || w == "chcbpat") {
        const QColor c = color(param);
        setFmt([c](QTextCharFormat& f) {
            if (c.isValid())
                f.setBackground(c);
            else
                f.clearBackground();
        });
        return;
    }
}

} // namespace

// Applies the same test as run(), leading blanks included. The two must stay alike, or
// loadDocument() would pass on data that the reader refuses.
bool isRtf(const QByteArray& data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

RtfReadResult readRtf(const QByteArray& data, QTextDocument* document)
{
    Reader reader(data, document);
    return reader.run();
}

QString headerText(const QTextDocument* document)
{
    return document->property(kHeaderProperty).toString();
}

QString footerText(const QTextDocument* document)
{
    return document->property(kFooterProperty).toString();
}

void setHeaderText(QTextDocument* document, const QString& text)
{
    // A dynamic property keeps the text beside the document's content, outside its blocks.
    document->setProperty(kHeaderProperty, text);
}

void setFooterText(QTextDocument* document, const QString& text)
{
    document->setProperty(kFooterProperty, text);
}

} // namespace zk::richtext
