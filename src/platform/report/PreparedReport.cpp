/*
 * Measures and breaks text at a fixed 96 dots per inch, and reads finished pages back as text.
 * measured() keeps one font with its metrics per definition, and both lineSpacing() and
 * breakLines() draw on it, so line heights and line breaks agree. RichContent lays an HTML
 * document out once and records where it may be cut; the pieces of that document then differ only
 * in the vertical range they show. itemPlainText() is the single source of text for dumping rich
 * items, for searching and for plainText().
 */
#include "platform/report/PreparedReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace zk::report {

namespace {

// These words end up in dump(), so changing one changes the golden text of every report that holds
// such an item.
QString kindName(ObjectKind k)
{
    switch (k) {
    case ObjectKind::Text:
        return QStringLiteral("text");
    case ObjectKind::RichText:
        return QStringLiteral("richtext");
    case ObjectKind::Picture:
        return QStringLiteral("picture");
    case ObjectKind::Line:
        return QStringLiteral("line");
    case ObjectKind::Frame:
        return QStringLiteral("frame");
    case ObjectKind::CheckBox:
        return QStringLiteral("checkbox");
    case ObjectKind::QrCode:
        return QStringLiteral("qrcode");
    }
    return {};
}

QString itemText(const PreparedItem& it)
{
    return itemPlainText(it);
}

} // namespace

RichContent::RichContent() = default;
RichContent::~RichContent() = default;

std::shared_ptr<RichContent> RichContent::laidOut(std::unique_ptr<QTextDocument> document, double width)
{
    auto rc = std::make_shared<RichContent>();
    rc->document = std::move(document);
    QTextDocument& doc = *rc->document;
    // Set before the first layout, so that point sizes become the same 96 dpi units that page
    // positions use. With another device the line tops collected below would not match the page.
    doc.documentLayout()->setPaintDevice(measureDevice());
    // Qt takes a text width of -1 as "no limit"; the floor of 1 keeps a zero or negative width
    // from switching wrapping off.
    doc.setTextWidth(qMax(1.0, width));
    rc->height = doc.size().height();
    // Lines as [top, bottom) in document coordinates; a break may fall on a
    // line's top only where no line of another cell or column straddles it.
    QVector<QPair<double, double>> lines;
    QAbstractTextDocumentLayout* lay = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        // The block's rectangle is in document coordinates and the layout's lines are relative to
        // the block. The difference turns line.y() into a document y: a block at 40 whose line
        // lies at 15 gives 55.
        const double origin = lay->blockBoundingRect(b).top() - tl->boundingRect().top();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            lines.append({ origin + line.y(), origin + line.y() + line.height() });
        }
    }
    // Blocks come in document order, so the cells of a table row follow one another with tops that
    // jump back up. The sweep below needs ascending tops.
    std::sort(lines.begin(), lines.end());
    constexpr double eps = 0.01;
    double reach = 0; // lowest bottom of the lines that start above the candidate
    int above = 0;
    // One sweep, with `above` only moving forward. For lines [0,15), [0,40), [15,30) and [40,55),
    // the candidate 15 fails because the second line reaches down to 40, while 40 passes because
    // nothing above it reaches further. The result is the single break 40.
    for (int i = 0; i < lines.size(); ++i) {
        const double c = lines[i].first;
        for (; above < i && lines[above].first < c - eps; ++above)
            reach = std::max(reach, lines[above].second);
        // The top of the document is no break, since the piece before it would be empty. Lines of
        // neighbouring cells that share a top count once, which also keeps `breaks` strictly
        // ascending for the binary search in lastBreak().
        if (c <= eps || (!rc->breaks.isEmpty() && c - rc->breaks.last() < eps))
            continue;
        if (reach <= c + eps)
            rc->breaks.append(c);
    }
    return rc;
}

// Finds the first break beyond `to` and steps back one. With breaks 40, 80 and 120, the range from
// 40 to 100 gives 80; from 40 to 70 it steps back to 40, which is not past the start, and returns
// `from` to say that no cut fits.
double RichContent::lastBreak(double from, double to) const
{
    auto it = std::upper_bound(breaks.begin(), breaks.end(), to + 0.001);
    if (it == breaks.begin())
        return from;
    --it;
    return *it > from + 0.001 ? *it : from;
}

// Walks the laid-out lines and keeps those whose top is in the range, so a paragraph cut by a page
// break gives each piece just its own lines. Lines of one paragraph are joined without a
// separator, because the wrap is not part of the text.
QString RichContent::text(double from, double to, const QString& pictureMark) const
{
    QStringList paragraphs;
    QAbstractTextDocumentLayout* lay = document->documentLayout();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        const double origin = lay->blockBoundingRect(b).top() - tl->boundingRect().top();
        const QString all = b.text();
        QString shown;
        bool any = false;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = origin + line.y();
            // Both ends shift by the same 0.01, so a line at the seam of [0,40) and [40,80)
            // belongs to exactly one piece even when its top is off by a rounding error.
            if (top < from - 0.01 || top >= to - 0.01)
                continue;
            any = true;
            shown += all.mid(line.textStart(), line.textLength());
        }
        // A block without lines has no top to test, so its origin decides; it then appears as an
        // empty paragraph.
        if (tl->lineCount() == 0 && origin >= from - 0.01 && origin < to - 0.01)
            any = true;
        if (any)
            paragraphs << shown.replace(QChar::ObjectReplacementCharacter, pictureMark)
                              .replace(QChar::LineSeparator, QLatin1Char(' '));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// Uses the same line test as text(), so the range matches the text a piece shows. It runs from the
// start of the first matching line to the end of the last one, both in document order.
QPair<int, int> RichContent::positions(double from, double to) const
{
    int first = -1, last = -1;
    QAbstractTextDocumentLayout* lay = document->documentLayout();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* tl = b.layout();
        if (!tl)
            continue;
        const double origin = lay->blockBoundingRect(b).top() - tl->boundingRect().top();
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = origin + line.y();
            if (top < from - 0.01 || top >= to - 0.01)
                continue;
            if (first < 0)
                first = b.position() + line.textStart();
            last = b.position() + line.textStart() + line.textLength();
        }
    }
    // When no line matches, both values are still -1 and become the empty range 0, 0.
    return { qMax(0, first), qMax(0, last) };
}

// A laid-out rich item gives only the slice it shows, from richTop down over its own height.
// Without a laid-out document the HTML is parsed afresh and the whole text returned.
QString itemPlainText(const PreparedItem& it, const QString& pictureMark)
{
    if (it.kind != ObjectKind::RichText)
        return it.text;
    if (it.rich)
        return it.rich->text(it.richTop, it.richTop + it.rect.height(), pictureMark);
    QTextDocument doc;
    doc.setHtml(it.text);
    return doc.toPlainText();
}

// Measuring device at exactly 96 dots per inch, so line breaks do not depend
// on the screen.
QPaintDevice* measureDevice()
{
    // 96 / 0.0254 is 3779.5 dots per metre, rounded to 3780. The image lives as long as the
    // program, so callers keep the pointer without owning it.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &img;
}

// Hinting and kerning are off so that a character's advance depends neither on size rounding nor
// on its neighbour. Measured::estimate() relies on this when it adds up single advances.
QFont qtFont(const FontDef& f)
{
    QFont font(f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

// A font and its metrics at 96 dpi, made once per distinct font definition:
// reports use a handful of fonts over thousands of objects.
struct Measured {
    // The order of these members matters: metrics is built from font, and spacing from metrics.
    QFont font;
    QFontMetricsF metrics;
    double spacing;
    std::array<double, 0x250> advance; // of single characters, < 0: not measured yet

    explicit Measured(const FontDef& f)
        : font(qtFont(f))
        , metrics(font, measureDevice())
        , spacing(metrics.lineSpacing())
    {
        // The marker is negative because 0 is a valid advance, for instance for a combining
        // character.
        advance.fill(-1);
    }

    // An upper bound of the text's width from its characters' own advances
    // (no kerning, no hinting); < 0 when a character is outside the table.
    double estimate(const QString& text)
    {
        double w = 0;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            // Surrogate halves lie above the table as well, so such text goes to the exact
            // measurement.
            if (u >= advance.size())
                return -1;
            if (advance[u] < 0)
                advance[u] = metrics.horizontalAdvance(c);
            w += advance[u];
        }
        return w;
    }
};

// A FontDef field that affects widths has to appear here, in the key built by measured() and in
// qtFont(); otherwise two different fonts would share one set of metrics.
bool sameDef(const FontDef& a, const FontDef& b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
        && a.family == b.family;
}

// Looks at the last font used, then in the hash. The reference stays valid because entries are not
// removed and the hash holds pointers, so its growth does not move a Measured. Each thread has its
// own cache, which lets estimate() fill its table without a lock.
Measured& measured(const FontDef& f)
{
    thread_local FontDef lastDef;
    thread_local Measured* last = nullptr;
    if (last && sameDef(lastDef, f))
        return *last;
    // Never destroyed: fonts must not outlive the application object, and
    // thread-local destructors run after it is gone.
    thread_local auto* cache = new QHash<QString, std::shared_ptr<Measured>>();
    // A bold 10 point font of family "Sans" gives "Sans|10|b--".
    const QString key = f.family + QLatin1Char('|') + QString::number(f.size) + QLatin1Char('|')
        + QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-') + QLatin1Char(f.underline ? 'u' : '-');
    auto it = cache->find(key);
    if (it == cache->end())
        it = cache->insert(key, std::make_shared<Measured>(f));
    lastDef = f;
    last = it->get();
    return *last;
}

} // namespace

double lineSpacing(const FontDef& f)
{
    return measured(f).spacing;
}

// Returns at least one line: empty text gives one empty line. `ends` gets as many entries as there
// are lines.
QStringList breakLines(const QString& text, const FontDef& f, double width, bool wordWrap, QVector<bool>* ends)
{
    QString t = text;
    // The pair goes first; replacing single "\r" first would turn each "\r\n" into two line ends.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = t.split(QLatin1Char('\n'));
    if (ends)
        ends->clear();
    if (!wordWrap) {
        if (ends)
            ends->fill(true, paragraphs.size());
        return paragraphs;
    }
    Measured& m = measured(f);
    const QFont& font = m.font;
    QStringList out;
    for (const QString& p : paragraphs) {
        // Closes the previous paragraph once its line count is known. If the first paragraph took
        // two lines and the second takes one, `ends` is false, true here and false, true, true
        // after the loop.
        if (ends && !out.isEmpty())
            ends->resize(out.size(), false), ends->last() = true;
        // Most cells are far shorter than their box: the characters' advances
        // tell so without shaping the text.
        const double estimate = m.estimate(p);
        // Tests run from cheap to costly. At width 200 an estimate up to 190 is accepted at once;
        // a larger or unknown one (-1) is measured exactly, and only text wider than 200 is laid
        // out.
        if (p.isEmpty() || (estimate >= 0 && estimate <= width * 0.95) || m.metrics.horizontalAdvance(p) <= width) {
            out << p;
            continue;
        }
        QTextLayout layout(p, font, measureDevice());
        QTextOption opt;
        // A word wider than the box is cut inside the word instead of running past the edge.
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how many characters the line takes, so it must be set before the
            // next createLine().
            line.setLineWidth(qMax(1.0, width));
            QString s = p.mid(line.textStart(), line.textLength());
            // The spaces at a wrap belong to the line Qt returns; left in, they would shift
            // right-aligned and centred text.
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
            out << s;
        }
        layout.endLayout();
    }
    if (ends) {
        ends->resize(out.size(), false);
        if (!ends->isEmpty())
            ends->last() = true;
    }
    return out;
}

QSizeF PreparedPage::sizeUnits() const
{
    QSizeF mm = paper.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        mm.transpose();
    return mm * kUnitsPerMm;
}

QString PreparedReport::dump() const
{
    QString out;
    out += QStringLiteral("report %1: %2 page(s)\n").arg(name).arg(pages.size());
    for (int p = 0; p < pages.size(); ++p) {
        const PreparedPage& pg = pages.at(p);
        const QSizeF s = pg.sizeUnits();
        out += QStringLiteral("page %1 %2 %3 %4x%5\n")
                   .arg(p + 1)
                   .arg(pg.paper.key(), pg.orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                               : QStringLiteral("portrait"))
                   .arg(qRound(s.width()))
                   .arg(qRound(s.height()));
        for (const PreparedItem& it : pg.items) {
            out += QStringLiteral("  %1 %2 [%3,%4 %5x%6]")
                       .arg(kindName(it.kind), it.name.isEmpty() ? QStringLiteral("-") : it.name)
                       .arg(qRound(it.rect.x()))
                       .arg(qRound(it.rect.y()))
                       .arg(qRound(it.rect.width()))
                       .arg(qRound(it.rect.height()));
            switch (it.kind) {
            case ObjectKind::Text:
                out += QStringLiteral(" \"%1\"").arg(it.lines.join(QStringLiteral(" | ")));
                if (it.rotation)
                    out += QStringLiteral(" turned %1").arg(it.rotation);
                break;
            case ObjectKind::RichText:
                out += QStringLiteral(" \"%1\"").arg(
                    itemPlainText(it, QStringLiteral("[picture]")).replace(QLatin1Char('\n'), QStringLiteral(" | ")));
                break;
            case ObjectKind::Picture:
                out += it.image.isNull() ? QStringLiteral(" empty")
                                         : QStringLiteral(" image %1x%2").arg(it.image.width()).arg(it.image.height());
                break;
            case ObjectKind::QrCode:
                out += QStringLiteral(" %1 modules \"%2\"").arg(it.image.width()).arg(it.text);
                break;
            case ObjectKind::CheckBox:
                out += it.checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
                break;
            case ObjectKind::Frame:
                if (it.cornerRadius > 0)
                    out += QStringLiteral(" rounded %1").arg(qRound(it.cornerRadius));
                break;
            case ObjectKind::Line:
                break;
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString PreparedReport::plainText() const
{
    QStringList out;
    for (const PreparedPage& pg : pages)
        for (const PreparedItem& it : pg.items)
            if (it.kind == ObjectKind::Text || it.kind == ObjectKind::RichText)
                out << itemText(it);
    return out.join(QLatin1Char('\n'));
}

SearchHit PreparedReport::find(const QString& text, SearchHit from) const
{
    if (text.isEmpty() || pages.isEmpty())
        return {};
    // A search that goes on from a hit starts one item later. That index may be one past the
    // page's last item, which the loop turns into the start of the next page.
    int p = from.found() ? from.page : 0;
    int i = from.found() ? from.item + 1 : 0;
    const int total = [&] {
        int n = 0;
        for (const PreparedPage& pg : pages)
            n += pg.items.size();
        return n;
    }();
    for (int seen = 0; seen <= total; ++seen) {
        if (p >= pages.size()) {
            p = 0;
            i = 0;
        }
        if (i >= pages.at(p).items.size()) {
            ++p;
            i = 0;
            continue;
        }
        const PreparedItem& it = pages.at(p).items.at(i);
        if ((it.kind == ObjectKind::Text || it.kind == ObjectKind::RichText)
            && itemText(it).contains(text, Qt::CaseInsensitive))
            return {p, i};
        ++i;
    }
    return {};
}

void PreparedReport::setItemText(int page, int item, const QString& text)
{
    if (page < 0 || page >= pages.size() || item < 0 || item >= pages[page].items.size())
        return;
    PreparedItem& it = pages[page].items[item];
    it.text = text;
    // The usable width is the side along which the text reads, less the padding at both ends: 196
    // for a box 200 wide, and also for a turned box 200 high. Justified text renews paragraphEnds
    // together with its lines, because drawing looks it up by line index.
    if (it.kind == ObjectKind::Text)
        it.lines = breakLines(text, it.font, (it.rotation ? it.rect.height() : it.rect.width()) - 2 * kGapX, it.wordWrap,
            it.align & Qt::AlignJustify ? &it.paragraphEnds : nullptr);
}

} // namespace zk::report
