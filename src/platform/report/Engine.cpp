/*
 * Turns a report template and its data into finished pages of positioned items, and formats values
 * as text. A first pass parses the objects' texts and registers their totals; then the visible
 * page definitions run, their data bands looping over rows. A band is evaluated into items with
 * coordinates of its own, then placed, which may open a new page or split the band. Position,
 * totals and repeated headers are shared state, so the order of moving the cursor, accumulating
 * and printing decides what a band shows. Page numbers are written in last, when the page count is
 * known.
 */
#include "platform/report/Engine.h"

#include "platform/common/Error.h"
#include "platform/report/QrCode.h"
#include "platform/richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>

#include <cmath>

namespace zk::report {

namespace {

// Page numbers are known only when the pages are done; these stand in for
// them until then. Values from outside never carry them (see clean()).
constexpr QChar kPageToken(0xE000);
constexpr QChar kTotalToken(0xE001);

// One piece of an object's text. ds and field are filled for Field and Sum; band is filled for
// Count, and for Sum only when the item names a band.
struct Segment {
    enum Kind { Literal, Variable, Field, Page, TotalPages, Date, Time, Line, Count, Sum } kind = Literal;
    QString text; // literal text, or the item as written
    QString ds;
    QString field;
    QString band;
};

// "ds."FIELD"", "<ds."FIELD">" or "ds.FIELD".
bool parseField(const QString& s, QString& ds, QString& field)
{
    // Group 2 is a quoted field name, which may hold blanks or commas; group 3 is a bare
    // identifier. <Sales."Net Value"> gives Sales and Net Value through group 2, while Sales.Net
    // gives Net through group 3.
    static const QRegularExpression re(
        QStringLiteral("^<?\\s*([A-Za-z_][A-Za-z0-9_]*)\\.(?:\"([^\"]+)\"|([A-Za-z_][A-Za-z0-9_]*))\\s*>?$"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch())
        return false;
    ds = m.captured(1);
    field = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
    return true;
}

// Decides what the text between brackets stands for. The reserved words are tried first, so a
// variable called "date" or "page" cannot be reached. It does not fail: what fits no other form
// becomes a Variable.
Segment classify(const QString& inner)
{
    Segment s;
    s.text = inner;
    const QString key = inner.trimmed().toLower();
    if (key == QLatin1String("page") || key == QLatin1String("page#")) {
        s.kind = Segment::Page;
        return s;
    }
    if (key == QLatin1String("totalpages") || key == QLatin1String("totalpages#")) {
        s.kind = Segment::TotalPages;
        return s;
    }
    if (key == QLatin1String("date")) {
        s.kind = Segment::Date;
        return s;
    }
    if (key == QLatin1String("time")) {
        s.kind = Segment::Time;
        return s;
    }
    if (key == QLatin1String("line") || key == QLatin1String("line#")) {
        s.kind = Segment::Line;
        return s;
    }
    static const QRegularExpression agg(QStringLiteral("^(count|sum)\\s*\\((.*)\\)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = agg.match(inner.trimmed());
    if (m.hasMatch()) {
        const QString args = m.captured(2);
        if (m.captured(1).toLower() == QLatin1String("count")) {
            s.kind = Segment::Count;
            s.band = args.trimmed();
            return s;
        }
        const int comma = args.lastIndexOf(QLatin1Char(','));
        // The last comma separates a band name only when no quote follows it. In Sum(<S."A">,
        // Band1) the expression is <S."A"> and the band Band1; in Sum(<S."A,B">) the comma belongs
        // to the field name and the whole argument is the expression.
        const QString expr = comma >= 0 && args.indexOf(QLatin1Char('"'), comma) < 0 ? args.left(comma) : args;
        if (parseField(expr, s.ds, s.field)) {
            s.kind = Segment::Sum;
            if (comma >= 0 && expr.size() != args.size())
                s.band = args.mid(comma + 1).trimmed();
            return s;
        }
    }
    if (parseField(inner, s.ds, s.field)) {
        s.kind = Segment::Field;
        return s;
    }
    // This also catches totals over more than a plain field: Sum(<S."A">*2) matches the aggregate
    // pattern but not parseField, so its whole text is looked up as a variable name.
    s.kind = Segment::Variable;
    s.text = inner.trimmed();
    return s;
}

// Cuts a text into literals and bracketed items, in order. "Page [PAGE] of [TOTALPAGES]" gives the
// literal "Page ", a Page segment, the literal " of " and a TotalPages segment. Positions in the
// result matter: the totals are registered under an object and a segment number.
QVector<Segment> parse(const QString& text)
{
    QVector<Segment> out;
    QString lit;
    auto flush = [&] {
        if (!lit.isEmpty())
            out.push_back({Segment::Literal, lit, {}, {}, {}});
        lit.clear();
    };
    const int n = text.size();
    for (int i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('[')) {
            lit += c;
            ++i;
            continue;
        }
        // A doubled bracket is an escape: "[[x" yields the literal "[x".
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('[')) {
            lit += c;
            i += 2;
            continue;
        }
        int j = i + 1;
        // A closing bracket inside double quotes is part of a field name and does not end the
        // item.
        bool quoted = false;
        for (; j < n; ++j) {
            if (text.at(j) == QLatin1Char('"'))
                quoted = !quoted;
            else if (text.at(j) == QLatin1Char(']') && !quoted)
                break;
        }
        if (j >= n) { // no closing bracket: plain text
            lit += text.mid(i);
            break;
        }
        flush();
        out.push_back(classify(text.mid(i + 1, j - i - 1)));
        i = j + 1;
    }
    flush();
    return out;
}

QString clean(QString s)
{
    s.remove(kPageToken);
    s.remove(kTotalToken);
    return s;
}

// Reads a check box's text. Blank text and the listed words, in any case, mean unchecked; whatever
// else is there means checked.
bool truthy(const QString& s)
{
    const QString t = s.trimmed().toUpper();
    if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("N") || t == QLatin1String("F")
        || t == QLatin1String("FALSE") || t == QLatin1String("NAO") || t == QLatin1String("NÃO"))
        return false;
    return true;
}

// A band evaluated but not yet placed. Item rectangles count from the band's own top left corner;
// put adds the page margin and the vertical position later.
struct BandInst {
    QVector<PreparedItem> items;
    double height = 0;
    bool allowSplit = false;
    QString child;
};

struct Aggregate {
    bool sum = false;
    const BandDef* dataBand = nullptr;
    QString ds, field;
    const BandDef* resetOnHeader = nullptr; // group footer aggregates: per group
    // Set for totals in a page footer. startPage resets these; runData leaves them alone, since
    // several data bands or runs may share a page.
    bool perPage = false;
    long double total = 0;
    // Stays true while each added value is whole, so value() can return an integer. 2 and 3 give
    // the integer 5, while 2.5 and 0.5 give the double 3.
    bool integral = true;
    qint64 count = 0;

    void reset()
    {
        total = 0;
        integral = true;
        count = 0;
    }
    QVariant value() const
    {
        if (!sum)
            return count;
        if (integral)
            return qlonglong(std::llround(double(total)));
        return double(total);
    }
};

} // namespace

// Lays out one report. It is meant for a single run, because run moves the result out. The
// template must stay in place and unchanged meanwhile: m_parsed, m_aggIndex, m_aggs and m_reprint
// refer to its objects and bands by address.
class Builder {
public:
    Builder(const Template& t, ReportData& d)
        : m_t(t)
        , m_d(d)
    {
    }

    PreparedReport run()
    {
        m_now = m_d.now.isValid() ? m_d.now : QDateTime::currentDateTime();
        m_out.name = m_t.name;
        // The scan covers invisible pages too and must finish before anything prints: accumulate
        // can only feed totals that are already registered. A total naming an unknown band
        // therefore fails here, before any source is moved.
        for (const PageDef& p : m_t.pages)
            for (const BandDef& b : p.bands)
                scanBand(b, BandKind::Data, nullptr);
        try {
            for (const PageDef& p : m_t.pages)
                if (p.visible)
                    runPage(p);
        } catch (...) {
            // Sources moved so far are told that the print has ended even when it fails; otherwise
            // a live data set would stay on the row being printed.
            releaseSources();
            throw;
        }
        releaseSources();
        finalizeNumbers();
        return std::move(m_out);
    }

private:
    // ---- aggregates ------------------------------------------------------
    void scanBand(const BandDef& b, BandKind context, const BandDef* groupHeader)
    {
        for (const ObjectDef& o : b.objects) {
            const QVector<Segment> segs = parse(o.text);
            // Keyed by the template object's address, so evalText can reuse the segments for each
            // row instead of parsing again.
            m_parsed.insert(&o, segs);
            for (int i = 0; i < segs.size(); ++i) {
                const Segment& s = segs.at(i);
                if (s.kind != Segment::Count && s.kind != Segment::Sum)
                    continue;
                Aggregate a;
                a.sum = s.kind == Segment::Sum;
                a.ds = s.ds;
                a.field = s.field;
                // A total that names no band belongs to the first data band reading its data set.
                // A named band must be a data band, or the report is refused.
                a.dataBand = s.band.isEmpty() ? dataBandOf(s.ds) : m_t.band(s.band);
                if (!a.dataBand || a.dataBand->kind != BandKind::Data)
                    throw zk::Error(QStringLiteral("Banda inexistente no relatório %1: %2").arg(m_t.name, s.band),
                                    s.text);
                if (b.kind == BandKind::GroupFooter)
                    a.resetOnHeader = groupHeader;
                a.perPage = b.kind == BandKind::PageFooter;
                // The segment number is part of the key because one text can hold several totals,
                // such as "[Count(B)] / [Sum(<S."A">)]". An index is stored rather than a pointer,
                // as m_aggs may move its elements while it grows.
                m_aggIndex.insert(qMakePair(static_cast<const void*>(&o), i), int(m_aggs.size()));
                m_aggs.push_back(a);
            }
        }
        (void)context;
        if (b.header)
            scanBand(*b.header, b.kind, nullptr);
        for (const GroupDef& g : b.groups) {
            scanBand(g.header, b.kind, nullptr);
            if (g.footer)
                scanBand(*g.footer, b.kind, &g.header);
        }
        if (b.footer)
            scanBand(*b.footer, b.kind, nullptr);
        for (const SubReportDef& s : b.subReports)
            for (const BandDef& sb : s.bands)
                scanBand(sb, b.kind, nullptr);
    }

    // Walks the bands depth first in template order, a band before its sub-reports, and keeps the
    // first match. Data set names compare without regard to case; no match gives null.
    const BandDef* dataBandOf(const QString& ds) const
    {
        const BandDef* found = nullptr;
        std::function<void(const QVector<BandDef>&)> walk = [&](const QVector<BandDef>& bands) {
            for (const BandDef& b : bands) {
                if (!found && b.kind == BandKind::Data && b.dataSet.compare(ds, Qt::CaseInsensitive) == 0)
                    found = &b;
                for (const SubReportDef& s : b.subReports)
                    walk(s.bands);
            }
        };
        for (const PageDef& p : m_t.pages)
            walk(p.bands);
        return found;
    }

    // Feeds one row to the totals of this data band. It reads through the cursor, so moveTo must
    // already have selected the row. Count takes in each row, but a null or non-numeric value adds
    // nothing to a sum: 10, null and 5 give a count of 3 and a sum of 15.
    void accumulate(const BandDef* dataBand)
    {
        for (Aggregate& a : m_aggs) {
            if (a.dataBand != dataBand)
                continue;
            ++a.count;
            if (a.sum) {
                const QVariant v = m_d.value(a.ds, a.field);
                if (v.isNull())
                    continue;
                bool ok = false;
                const double x = v.toDouble(&ok);
                if (!ok)
                    continue;
                a.total += x;
                if (x != std::floor(x))
                    a.integral = false;
            }
        }
    }

    // ---- pages -----------------------------------------------------------
    void runPage(const PageDef& p)
    {
        m_page = &p;
        m_firstOfPage = true;
        // Taken before the first page is opened. With two pages already prepared it is 2, and
        // evalBand recognises page 3 as the first of this run.
        m_runFirstPage = pageNumber();
        startPage();
        for (const BandDef& b : p.bands)
            if (b.kind == BandKind::Data)
                runData(b);
        for (const BandDef& b : p.bands)
            if (b.kind == BandKind::Summary)
                printBand(b);
        endPage(true);
    }

    // Opens a page and prints what belongs at its top: the title on the run's first page, then the
    // headers, then the headers of the data and groups still open. It expects endPage to have
    // closed the page before.
    void startPage()
    {
        PreparedPage pg;
        pg.paper = m_page->paper;
        pg.orientation = m_page->orientation;
        m_out.pages.push_back(pg);
        m_content = m_page->contentUnits();
        m_y = m_content.top();
        double footer = 0;
        for (const BandDef& b : m_page->bands)
            if (b.kind == BandKind::PageFooter && b.visible)
                footer += b.height;
        // The footers' designed heights are set aside before anything prints. m_bottom is thus
        // both the limit of the body and the place where endPage starts the footers.
        m_bottom = m_content.bottom() - footer;
        // The page just closed has already printed its footer, so its page totals can be cleared
        // now.
        for (Aggregate& a : m_aggs)
            if (a.perPage)
                a.reset();
        // While this is set, place puts bands down without looking for room. Without it a header
        // taller than the page would open a new page, which would print the same header again
        // without end.
        m_inStart = true;
        if (m_firstOfPage) {
            m_firstOfPage = false;
            for (const BandDef& b : m_page->bands)
                if (b.kind == BandKind::ReportTitle)
                    printBand(b);
        }
        m_lastPageOnly.clear();
        for (const BandDef& b : m_page->bands)
            if (b.kind == BandKind::PageHeader || b.kind == BandKind::ColumnHeader) {
                // Remembers which items this header adds, as a half-open range. Whether the page
                // is the last is not known yet, so endPage may have to take them out again.
                const int from = int(m_out.pages.last().items.size());
                printBand(b);
                if (b.notOnLastPage)
                    m_lastPageOnly.append({ from, int(m_out.pages.last().items.size()) });
            }
        for (const BandDef* b : m_reprint)
            if (auto inst = evalBand(*b))
                placeNow(std::move(*inst));
        m_inStart = false;
        // The body starts here. A position beyond this line is how the code tells that a page
        // already has content, so that breaks do not leave pages with headers alone.
        m_contentTop = m_y;
    }

    void endPage(bool last = false)
    {
        if (last) {
            // Headers kept off the last page: known only now.
            QVector<PreparedItem>& items = m_out.pages.last().items;
            // Ranges go from last to first, because removing items shifts those behind them. With
            // ranges 0-3 and 5-7, taking out 5-7 first leaves 0-3 correct. Only the items go; the
            // body keeps its position.
            for (auto it = m_lastPageOnly.crbegin(); it != m_lastPageOnly.crend(); ++it)
                items.remove(it->first, it->second - it->first);
        }
        double y = m_bottom;
        for (const BandDef& b : m_page->bands) {
            if (b.kind != BandKind::PageFooter || (last && b.notOnLastPage))
                continue;
            if (auto inst = evalBand(b)) {
                put(std::move(*inst), y);
                y += inst->height;
            }
        }
    }

    void newPage()
    {
        if (m_capture)
            return; // a positioned sub-report breaks with its band, not on its own
        endPage();
        startPage();
    }

    // ---- bands -----------------------------------------------------------
    bool printBand(const BandDef& b)
    {
        // The break comes before the band is evaluated, so that handlers get the right page
        // number. Data bands and group headers are left to runData, which must first flush a
        // half-filled line of columns.
        if (b.startNewPage && b.kind != BandKind::Data && b.kind != BandKind::GroupHeader && !m_inStart && !m_capture
            && m_y > m_contentTop + 0.01)
            newPage();
        auto inst = evalBand(b);
        if (!inst)
            return false;
        // The name is copied because the next line moves the instance away.
        const QString childName = inst->child;
        const int landed = place(std::move(*inst));
        // Not called while a positioned sub-report is being laid out, since its bands have no
        // place on a page yet, nor for bands printed at the top of a page.
        if (m_d.afterBand && !m_capture && !m_inStart)
            m_d.afterBand(PrintedBand { b, landed, *m_page, m_d });
        for (const SubReportDef& s : b.subReports)
            if (!s.positioned())
                runSubReport(s);
        if (!childName.isEmpty()) {
            const BandDef* child = findChild(childName);
            if (!child)
                throw zk::Error(QStringLiteral("Banda inexistente no relatório %1: %2").arg(m_t.name, childName));
            // Each child is printed from within its parent's call, so a cycle would never return.
            // A chain of 50 children still prints; the 51st is taken for a cycle.
            if (++m_childDepth > 50)
                throw zk::Error(QStringLiteral("Bandas filhas em ciclo no relatório %1").arg(m_t.name), childName);
            printBand(*child);
            --m_childDepth;
        }
        return true;
    }

    void runSubReport(const SubReportDef& s)
    {
        for (const BandDef& sb : s.bands) {
            if (sb.kind == BandKind::Data)
                runData(sb);
            else
                printBand(sb);
        }
    }

    // A positioned sub-report laid out on its own, from y = 0, unbroken.
    BandInst captureSubReport(const SubReportDef& s)
    {
        // While m_capture is set, place collects the items here instead of on the page, and
        // newPage does nothing. The previous value is saved so that captures can nest, and is
        // restored on an exception too, because cap lives on this stack frame.
        Capture cap;
        cap.width = s.rect.width();
        Capture* saved = m_capture;
        m_capture = &cap;
        try {
            runSubReport(s);
        } catch (...) {
            m_capture = saved;
            throw;
        }
        m_capture = saved;
        cap.inst.height = cap.y;
        return std::move(cap.inst);
    }

    const BandDef* findChild(const QString& name) const
    {
        // A child band of the current page wins over one of the same name elsewhere in the
        // template. The comparison here is exact, case included.
        for (const BandDef& b : m_page->bands)
            if (b.kind == BandKind::Child && b.name == name)
                return &b;
        return m_t.band(name);
    }

    // Turns a band into positioned items without moving the page position. The handler runs after
    // the first-page rule, so it can show a band that rule had hidden. nullopt means that the band
    // is not printed at all, and printBand then skips its child and sub-reports as well.
    std::optional<BandInst> evalBand(const BandDef& b)
    {
        BandEvent ev { b, b.visible, b.height, b.child, m_d, pageNumber(), m_page };
        if (b.notOnFirstPage && pageNumber() == m_runFirstPage + 1)
            ev.visible = false;
        if (m_d.beforeBand)
            m_d.beforeBand(ev);
        if (!ev.visible)
            return std::nullopt;
        BandInst inst;
        inst.height = ev.height;
        inst.child = ev.child;
        inst.allowSplit = b.allowSplit;
        // What moves as a whole when something above it grows: an object,
        // or a positioned sub-report with all its items.
        struct Placed {
            QRectF designed;
            double growth;
            int first, count; // its items
        };
        QVector<Placed> placed;
        for (const ObjectDef& o : b.objects) {
            // Handlers change this copy, so what they set holds for this one printing and the
            // template stays as designed.
            ObjectDef c = o;
            if (m_d.beforeObject) {
                ObjectEvent oe { c, b, m_d, pageNumber(), m_page };
                m_d.beforeObject(oe);
            }
            if (!c.visible)
                continue;
            PreparedItem it = makeItem(o, c, b.stretch);
            placed.push_back({c.rect, it.rect.height() - c.rect.height(), int(inst.items.size()), 1});
            inst.items.push_back(std::move(it));
        }
        bool hasPositioned = false;
        for (const SubReportDef& s : b.subReports) {
            if (!s.positioned())
                continue;
            hasPositioned = true;
            BandInst sub = captureSubReport(s);
            // A sub-report's whole height counts as growth, so objects designed below its
            // rectangle move down by all of it.
            placed.push_back({s.rect, sub.height, int(inst.items.size()), int(sub.items.size())});
            for (PreparedItem& it : sub.items) {
                it.rect.translate(s.rect.topLeft());
                inst.items.push_back(std::move(it));
            }
        }
        if (hasPositioned && !b.stretch) {
            // A band that does not stretch still becomes tall enough to hold its positioned
            // sub-reports; nothing inside it is shifted.
            for (const PreparedItem& it : inst.items)
                inst.height = qMax(inst.height, it.rect.bottom());
        } else if (b.stretch) {
            // Objects below a grown object move down with it.
            QVector<int> order(placed.size());
            for (int i = 0; i < order.size(); ++i)
                order[i] = i;
            // Working from top to bottom means that the shift of every object above is final
            // before it is passed on. The stable sort keeps the template order for equal tops.
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int c) { return placed[a].designed.top() < placed[c].designed.top(); });
            QVector<double> shift(placed.size(), 0);
            for (int oj = 0; oj < order.size(); ++oj) {
                const int j = order[oj];
                for (int oi = 0; oi < oj; ++oi) {
                    const int i = order[oi];
                    // An object passes on its own growth plus the shift it received. If A grows by
                    // 15, B below it moves by 15; if B also grows by 10, C below B moves by 25.
                    // The largest push wins, as pushes from objects side by side must not add up.
                    const double push = placed[i].growth + shift[i];
                    if (push <= 0 || placed[i].designed.bottom() > placed[j].designed.top() + 0.01)
                        continue;
                    // Objects that share no horizontal span do not push each other, so a long text
                    // in one column leaves the next column in place.
                    if (placed[i].designed.right() <= placed[j].designed.left()
                        || placed[j].designed.right() <= placed[i].designed.left())
                        continue;
                    shift[j] = qMax(shift[j], push);
                }
            }
            double bottom = inst.height;
            for (int u = 0; u < placed.size(); ++u)
                for (int i = placed[u].first; i < placed[u].first + placed[u].count; ++i) {
                    inst.items[i].rect.translate(0, shift[u]);
                    bottom = qMax(bottom, inst.items[i].rect.bottom());
                }
            // The band takes the lowest edge of its items but never gets shorter than the height
            // it was given.
            inst.height = bottom;
        }
        return inst;
    }

    // Builds the printable item from c, the copy a handler may have changed. orig is the
    // template's own object and serves as the key to its parsed text and totals.
    PreparedItem makeItem(const ObjectDef& orig, const ObjectDef& c, bool bandStretches)
    {
        PreparedItem it;
        it.kind = c.kind;
        it.name = c.name;
        it.rect = c.rect;
        it.font = c.font;
        it.color = c.color;
        it.fill = c.fill;
        it.align = c.align;
        it.wordWrap = c.wordWrap;
        it.rotation = c.kind == ObjectKind::Text ? c.rotation : 0;
        it.frameSides = c.frameSides;
        it.frameWidth = c.frameWidth;
        it.cornerRadius = c.cornerRadius;
        it.lineWidth = c.lineWidth;
        it.keepAspect = c.keepAspect;
        switch (c.kind) {
        case ObjectKind::Text: {
            it.text = evalText(orig, c, false);
            it.lineHeight = lineSpacing(c.font);
            // Turned text runs along the box's height.
            it.lines = breakLines(it.text, c.font, (it.rotation ? c.rect.height() : c.rect.width()) - 2 * kGapX,
                c.wordWrap, c.align & Qt::AlignJustify ? &it.paragraphEnds : nullptr);
            // Growth needs the flag on both the object and its band, and turned text does not
            // grow. The designed height is the minimum.
            if (c.stretch && bandStretches && !it.rotation)
                it.rect.setHeight(qMax(c.rect.height(), it.lines.size() * it.lineHeight + 2 * kGapY));
            break;
        }
        case ObjectKind::RichText: {
            auto doc = std::make_unique<QTextDocument>();
            doc->documentLayout()->setPaintDevice(measureDevice());
            doc->setDefaultFont(qtFont(c.font));
            if (const std::optional<QVariant> raw = rawValue(orig, c)) {
                // One field or variable: its value is the content, RTF or HTML, as stored.
                const QByteArray bytes
                    = raw->metaType().id() == QMetaType::QByteArray ? raw->toByteArray() : raw->toString().toUtf8();
                if (zk::richtext::isRtf(bytes)) {
                    zk::richtext::readRtf(bytes, doc.get());
                    it.text = clean(doc->toPlainText());
                } else {
                    // The page number marks are taken out of stored content, or finalizeNumbers
                    // would replace them with numbers.
                    const QString s = clean(QString::fromUtf8(bytes));
                    if (Qt::mightBeRichText(s))
                        doc->setHtml(s);
                    else
                        doc->setPlainText(s);
                    it.text = s;
                }
            } else {
                // Here the object's text itself is the HTML. The values put into it are escaped,
                // so a "<" in a customer's name prints as a character and does not start a tag.
                it.text = evalText(orig, c, true);
                doc->setHtml(it.text);
            }
            it.rich = RichContent::laidOut(std::move(doc), c.rect.width());
            if (c.stretch && bandStretches)
                it.rect.setHeight(qMax(c.rect.height(), it.rich->height));
            break;
        }
        case ObjectKind::Picture: {
            it.image = c.picture;
            // A picture set in the object wins over the field. An empty field leaves the image
            // null.
            if (it.image.isNull() && !c.pictureField.isEmpty()) {
                QString ds, field;
                if (parseField(c.pictureField, ds, field)) {
                    const QByteArray blob = fieldValue(ds, field, c.pictureField).toByteArray();
                    if (!blob.isEmpty())
                        it.image = QImage::fromData(blob);
                }
            }
            break;
        }
        case ObjectKind::CheckBox:
            // The object's fixed state counts only when it has no text.
            it.checked = c.text.isEmpty() ? c.checked : truthy(evalText(orig, c, false));
            break;
        case ObjectKind::QrCode:
            it.text = evalText(orig, c, false);
            it.image = qrModules(it.text, QrOptions{c.quietZone, Qt::black, Qt::white});
            break;
        case ObjectKind::Line:
        case ObjectKind::Frame:
            break;
        }
        return it;
    }

    // The value of a text that is one field or variable and nothing else
    // (blanks aside); nullopt for any other text.
    std::optional<QVariant> rawValue(const ObjectDef& orig, const ObjectDef& c) const
    {
        // The stored segments serve only while the text is still the template's; one changed by a
        // handler is parsed anew.
        const bool same = c.text == orig.text && m_parsed.contains(&orig);
        const QVector<Segment> segs = same ? m_parsed.value(&orig) : parse(c.text);
        const Segment* item = nullptr;
        for (const Segment& s : segs) {
            if (s.kind == Segment::Literal && s.text.trimmed().isEmpty())
                continue;
            // A second item, literal text or a page, date or total segment makes this a composed
            // text. " [S."NOTE"] " yields the field's raw value, "Note: [S."NOTE"]" yields
            // nullopt.
            if (item || (s.kind != Segment::Field && s.kind != Segment::Variable))
                return std::nullopt;
            item = &s;
        }
        if (!item)
            return std::nullopt;
        if (item->kind == Segment::Field && m_d.dataSet(item->ds))
            return fieldValue(item->ds, item->field, item->text);
        // "a.b" without a data set called a is a variable with a dot in its name, looked up as
        // written. evalText applies the same rule.
        return variable(item->kind == Segment::Field ? item->text.trimmed() : item->text);
    }

    QString evalText(const ObjectDef& orig, const ObjectDef& c, bool html)
    {
        const bool same = c.text == orig.text && m_parsed.contains(&orig);
        const QVector<Segment> segs = same ? m_parsed.value(&orig) : parse(c.text);
        QString out;
        // An index loop, because the segment number finds the registered total in m_aggIndex.
        for (int i = 0; i < segs.size(); ++i) {
            const Segment& s = segs.at(i);
            QString piece;
            switch (s.kind) {
            case Segment::Literal:
                out += s.text;
                continue;
            case Segment::Page:
                // The marks go straight to the output; passing through clean below would delete
                // them.
                out += kPageToken;
                continue;
            case Segment::TotalPages:
                out += kTotalToken;
                continue;
            case Segment::Date:
                // One format serves the whole text. One with "%" is meant for the numbers in it,
                // so a date falls back to the default pattern.
                piece = formatValue(m_now.date(), c.format.contains(QLatin1Char('%')) ? QString() : c.format);
                break;
            case Segment::Time:
                piece = formatValue(m_now.time(), c.format.contains(QLatin1Char('%')) ? QString() : c.format);
                break;
            case Segment::Line:
                piece = QString::number(m_line);
                break;
            case Segment::Field:
                if (m_d.dataSet(s.ds))
                    piece = formatValue(fieldValue(s.ds, s.field, s.text), c.format);
                else
                    piece = formatValue(variable(s.text.trimmed()), c.format);
                break;
            case Segment::Variable:
                piece = formatValue(variable(s.text), c.format);
                break;
            case Segment::Count:
            case Segment::Sum: {
                // Totals are registered for the template's own text only; a text changed by a
                // handler finds none and gets 0.
                const int idx = same ? m_aggIndex.value(qMakePair(static_cast<const void*>(&orig), i), -1) : -1;
                piece = formatValue(idx >= 0 ? m_aggs.at(idx).value() : QVariant(0), c.format);
                break;
            }
            }
            piece = clean(piece);
            // Escaping comes first, so that the line breaks added afterwards survive as tags.
            if (html)
                piece = piece.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            out += piece;
        }
        return out;
    }

    QVariant fieldValue(const QString& ds, const QString& field, const QString& item) const
    {
        DataSource* src = m_d.dataSet(ds);
        if (!src)
            return {};
        // Stricter than ReportData::value: a field missing from a known data set stops the report
        // with the item named, instead of printing blank.
        if (!src->hasField(field))
            throw zk::Error(QStringLiteral("Campo inexistente no relatório %1: %2.%3").arg(m_t.name, ds, field), item);
        return src->value(m_d.currentRow(ds), field);
    }

    QVariant variable(const QString& name) const
    {
        // The resolver is asked first. Only when it returns nullopt does the variable table count;
        // a null value it returns is final.
        if (m_d.resolver)
            if (std::optional<QVariant> v = m_d.resolver(name))
                return *v;
        return m_d.variables.value(name);
    }

    // ---- data ------------------------------------------------------------
    void runData(const BandDef& D)
    {
        DataSource* src = m_d.dataSet(D.dataSet);
        QVector<int> rows;
        if (src) {
            // The master value is read once, at the master's current row, so the master band must
            // have moved its cursor before this runs. Values compare as text: for a master key of
            // 7, the rows whose filter field reads "7" are kept.
            const QString master = D.masterDataSet.isEmpty() ? QString()
                                                             : m_d.value(D.masterDataSet, D.masterField).toString();
            for (int r = 0; r < src->rowCount(); ++r)
                if (D.filterField.isEmpty() || src->value(r, D.filterField).toString() == master)
                    rows << r;
        }
        // Without rows the band can still print once, on a made-up row 0 that is not accumulated.
        // printIfEmpty is different: it goes on with no rows, and only the header and footer
        // appear.
        const bool once = rows.isEmpty() && D.printWithoutData;
        if (once)
            rows << 0;
        if (rows.isEmpty() && !D.printIfEmpty)
            return;
        // Totals start over with each run, so a detail band nested in a master counts afresh for
        // each master row.
        for (Aggregate& a : m_aggs)
            if (a.dataBand == &D && !a.perPage)
                a.reset();
        // A data band inside a sub-report runs in the middle of this loop and numbers its own
        // lines; the saved value gives the outer band its count back.
        const int savedLine = m_line;
        const int reprintMark = m_reprint.size();
        if (D.header && printBand(*D.header) && D.header->reprint)
            m_reprint.push_back(D.header.get());

        const int G = D.groups.size();
        QStringList prevKeys;
        int prevRow = -1;
        QVector<BandInst> line;
        for (int k = 0; k < rows.size(); ++k) {
            const int r = rows.at(k);
            QStringList keys;
            for (const GroupDef& g : D.groups)
                keys << (src ? src->value(r, g.field).toString() : QString());
            // level is the outermost group whose key changed; that group and those inside it close
            // and reopen. With two groups, going from (A, x) to (A, y) gives level 1 and restarts
            // the inner one only; going to (B, y) gives 0 and restarts both. G means no change.
            int level = G;
            if (k == 0)
                level = 0;
            else
                for (int g = 0; g < G; ++g)
                    if (keys.at(g) != prevKeys.at(g)) {
                        level = g;
                        break;
                    }
            if (k > 0 && level < G) {
                // Pending columns go out first, so they stay above the footers. The cursor then
                // returns to the previous row, so that the footers show the values of the group
                // they close and not of the next one.
                flushLine(D, line);
                moveTo(D.dataSet, prevRow);
                groupFooters(D, level);
            }
            moveTo(D.dataSet, r);
            m_line = k + 1;
            for (int g = level; g < G; ++g) {
                const GroupDef& gd = D.groups.at(g);
                if (gd.header.startNewPage && k > 0 && m_y > m_contentTop + 0.01) {
                    flushLine(D, line);
                    newPage();
                }
                // Cleared just before the group's header prints, after the footer of the previous
                // group has shown its totals.
                for (Aggregate& a : m_aggs)
                    if (a.resetOnHeader == &gd.header)
                        a.reset();
                if (printBand(gd.header) && gd.header.reprint)
                    m_reprint.push_back(&gd.header);
            }
            if (D.startNewPage && k > 0) {
                flushLine(D, line);
                newPage();
            }
            // Accumulated before printing, so a total shown in the data band itself already
            // includes the current row.
            if (!once)
                accumulate(&D);
            if (D.columns > 1) {
                if (auto inst = evalBand(D))
                    line.push_back(std::move(*inst));
                // With several columns, the instances wait until a full line is gathered and are
                // then placed together as one band.
                if (line.size() >= D.columns)
                    flushLine(D, line);
            } else {
                printBand(D);
            }
            prevKeys = keys;
            prevRow = r;
        }
        flushLine(D, line);
        // The last groups have no following row to close them. The cursor is put on the last row
        // again, and all levels close, inner before outer.
        if (prevRow >= 0) {
            moveTo(D.dataSet, prevRow);
            groupFooters(D, 0);
        }
        if (D.footer)
            printBand(*D.footer);
        // Drops the header and group headers this run added, leaving those of the enclosing bands
        // to repeat on later pages.
        m_reprint.resize(reprintMark);
        m_line = savedLine;
    }

    void groupFooters(const BandDef& D, int downTo)
    {
        for (int g = D.groups.size() - 1; g >= downTo; --g) {
            const GroupDef& gd = D.groups.at(g);
            // Removed before the footer prints: if the footer falls on a new page, the header of
            // the ending group is not repeated there.
            m_reprint.removeAll(&gd.header);
            if (gd.footer)
                printBand(*gd.footer);
        }
    }

    void flushLine(const BandDef& D, QVector<BandInst>& line)
    {
        if (line.isEmpty())
            return;
        const double full = m_capture ? m_capture->width : m_content.width();
        // Without a set width the columns share what the gaps leave. A width of 700 with 3 columns
        // and a gap of 10 gives (700 - 20) / 3, about 226.7, so the second column starts at about
        // 236.7.
        const double width = D.columnWidth > 0 ? D.columnWidth : (full - D.columnGap * (D.columns - 1)) / D.columns;
        BandInst all;
        for (int i = 0; i < line.size(); ++i) {
            for (PreparedItem& it : line[i].items) {
                it.rect.translate(i * (width + D.columnGap), 0);
                all.items.push_back(std::move(it));
            }
            // The line is as tall as its tallest column, and the next line starts below that.
            all.height = qMax(all.height, line.at(i).height);
        }
        line.clear();
        place(std::move(all));
    }

    void moveTo(const QString& ds, int row)
    {
        // Both cursors move together: the one in the report data, through which values are read,
        // and the source's own, which a live data set follows. Each source moved is noted for
        // releaseSources.
        m_d.setCursor(ds, row);
        if (DataSource* s = m_d.dataSet(ds)) {
            s->moveTo(row);
            m_touched.insert(s);
        }
    }

    void releaseSources()
    {
        for (DataSource* s : std::as_const(m_touched))
            s->moveTo(-1);
        m_touched.clear();
    }

    // ---- placing ---------------------------------------------------------
    void put(BandInst inst, double y)
    {
        PreparedPage& pg = m_out.pages.last();
        for (PreparedItem& it : inst.items) {
            it.rect.translate(m_content.left(), y);
            pg.items.push_back(std::move(it));
        }
    }

    void placeNow(BandInst inst)
    {
        const double height = inst.height;
        put(std::move(inst), m_y);
        m_y += height;
    }

    // Places the band at the current position, breaking pages as needed;
    // returns the page (1-based) its top landed on.
    int place(BandInst inst)
    {
        // Inside a capture there are no pages: bands simply stack below each other from y = 0.
        if (m_capture) {
            for (PreparedItem& it : inst.items) {
                it.rect.translate(0, m_capture->y);
                m_capture->inst.items.push_back(std::move(it));
            }
            m_capture->y += inst.height;
            return pageNumber();
        }
        int landed = 0;
        // Each turn places the band, opens a page or prints a part; the bound keeps a band that
        // never gets placed from looping forever.
        for (int guard = 0; guard < 100000; ++guard) {
            if (m_inStart || inst.height <= m_bottom - m_y + 0.01) {
                placeNow(std::move(inst));
                return landed ? landed : pageNumber();
            }
            const bool pageHasContent = m_y > m_contentTop + 0.01;
            // A band that may not split first gets a fresh page. If it does not fit there either,
            // it is split all the same. With 100 units left, pages of 200 and a band of 250, such
            // a band starts on the next page, while one with allowSplit begins in the 100 left.
            if (pageHasContent && !inst.allowSplit) {
                newPage();
                continue;
            }
            const double avail = m_bottom - m_y;
            auto [first, rest] = split(inst, avail);
            if (first.items.isEmpty()) {
                if (pageHasContent) {
                    newPage();
                    continue;
                }
                placeNow(std::move(inst)); // taller than an empty page and nothing splits: print it clipped
                return landed ? landed : pageNumber();
            }
            put(std::move(first), m_y);
            // Only the first part sets this, so afterBand is told where the band begins, not where
            // it ends.
            if (!landed)
                landed = pageNumber();
            m_y += avail;
            newPage();
            inst = std::move(rest);
        }
        return landed ? landed : pageNumber();
    }

    int pageNumber() const { return int(m_out.pages.size()); }

    // Cuts a band at height h into what stays on this page and what goes on, the latter with
    // coordinates for the top of the next page. Items clear of the cut go to one side whole; those
    // across it are broken between lines, or moved whole if that is impossible.
    static std::pair<BandInst, BandInst> split(const BandInst& inst, double h)
    {
        BandInst first, rest;
        first.height = h;
        rest.child = inst.child;
        rest.allowSplit = inst.allowSplit;
        // A broken text restarts at the top of the next page; what lay under
        // it moves down by the space its first part left unused.
        struct Broken {
            QRectF original;
            double push;
        };
        QVector<Broken> broken;
        QVector<QRectF> restOriginal;
        for (const PreparedItem& it : inst.items) {
            if (it.rect.bottom() <= h + 0.01) {
                first.items.push_back(it);
                continue;
            }
            // restOriginal runs parallel to rest.items. A real rectangle marks an item that may
            // still be pushed down below; a null one marks an item already in its final position.
            if (it.rect.top() >= h - 0.01) {
                PreparedItem r = it;
                r.rect.translate(0, -h);
                rest.items.push_back(r);
                restOriginal.push_back(it.rect);
                continue;
            }
            if (it.kind == ObjectKind::Text && it.lineHeight > 0) {
                const int fit = int(std::floor((h - it.rect.top() - kGapY) / it.lineHeight + 0.001));
                if (fit >= 1 && fit < it.lines.size()) {
                    PreparedItem a = it;
                    a.lines = it.lines.mid(0, fit);
                    a.paragraphEnds = it.paragraphEnds.mid(0, fit);
                    a.text = a.lines.join(QLatin1Char('\n'));
                    a.rect.setHeight(h - it.rect.top());
                    first.items.push_back(a);
                    PreparedItem b = it;
                    b.lines = it.lines.mid(fit);
                    b.paragraphEnds = it.paragraphEnds.mid(fit);
                    b.text = b.lines.join(QLatin1Char('\n'));
                    b.rect = QRectF(it.rect.left(), 0, it.rect.width(), b.lines.size() * it.lineHeight + 2 * kGapY);
                    rest.items.push_back(b);
                    restOriginal.push_back(QRectF());
                    broken.push_back({it.rect, h - it.rect.top() - fit * it.lineHeight});
                    continue;
                }
            }
            if (it.kind == ObjectKind::RichText && it.rich) {
                // Both parts share the same laid-out document; richTop says where in it a part
                // begins. The break is accepted only if it leaves something on each side.
                const double cut = it.rich->lastBreak(it.richTop, it.richTop + h - it.rect.top());
                const double used = cut - it.richTop;
                if (used > 0.01 && used < it.rect.height() - 0.01) {
                    PreparedItem a = it;
                    a.rect.setHeight(used);
                    first.items.push_back(a);
                    PreparedItem b = it;
                    b.richTop = cut;
                    b.rect = QRectF(it.rect.left(), 0, it.rect.width(), it.rect.height() - used);
                    rest.items.push_back(b);
                    restOriginal.push_back(QRectF());
                    broken.push_back({ it.rect, h - it.rect.top() - used });
                    continue;
                }
            }
            // Nothing to break between: it moves whole to the next page, and
            // what lay under it moves down with it.
            PreparedItem r = it;
            r.rect.moveTop(0);
            rest.items.push_back(r);
            restOriginal.push_back(QRectF());
            // A picture from 80 to 140 cut at 100 moves to 0-60 and has a push of 20. An item at
            // 150, first moved to 50, then ends up at 70 and keeps its distance of 10.
            broken.push_back({it.rect, h - it.rect.top()});
        }
        for (int i = 0; i < rest.items.size(); ++i) {
            const QRectF o = restOriginal.at(i);
            if (o.isNull())
                continue;
            double push = 0;
            // Only items that lay below a broken one and overlap it horizontally move. The largest
            // push counts, not the sum.
            for (const Broken& b : broken)
                if (o.top() >= b.original.bottom() - 0.01 && o.left() < b.original.right()
                    && b.original.left() < o.right())
                    push = qMax(push, b.push);
            rest.items[i].rect.translate(0, push);
        }
        // The remainder's height comes from its items, so blank space at the foot of the band is
        // not carried over.
        for (const PreparedItem& it : rest.items)
            rest.height = qMax(rest.height, it.rect.bottom());
        return {first, rest};
    }

    // Replaces the marks now that the page count is settled. Plain text keeps its line breaks,
    // which were worked out with one character standing for the number; rich text is laid out
    // again.
    void finalizeNumbers()
    {
        const QString total = QString::number(m_out.pages.size());
        for (int p = 0; p < m_out.pages.size(); ++p) {
            const QString page = QString::number(p + 1);
            for (PreparedItem& it : m_out.pages[p].items) {
                if (!it.text.contains(kPageToken) && !it.text.contains(kTotalToken))
                    continue;
                it.text.replace(kPageToken, page).replace(kTotalToken, total);
                for (QString& l : it.lines)
                    l.replace(kPageToken, page).replace(kTotalToken, total);
                if (it.kind == ObjectKind::QrCode)
                    it.image = qrModules(it.text);
                // The parts of a split text share one document across pages. Each part gets a copy
                // of its own, or the first page's number would show on the following pages too.
                if (it.rich)
                    it.rich = withNumbers(*it.rich, page, total);
            }
        }
    }

    // A rich text's own copy with the page numbers written in.
    static std::shared_ptr<RichContent> withNumbers(const RichContent& rc, const QString& page, const QString& total)
    {
        std::unique_ptr<QTextDocument> doc(rc.document->clone());
        // find returns a cursor with the mark selected, and insertText replaces the selection.
        // Searching on from that cursor reaches the next mark.
        for (const auto& [token, value] : { std::pair { kPageToken, page }, std::pair { kTotalToken, total } })
            for (QTextCursor c = doc->find(QString(token)); !c.isNull(); c = doc->find(QString(token), c))
                c.insertText(value);
        return RichContent::laidOut(std::move(doc), rc.document->textWidth());
    }

    const Template& m_t;
    ReportData& m_d;
    PreparedReport m_out;
    QDateTime m_now;
    const PageDef* m_page = nullptr;
    QRectF m_content;
    // The top of the next band, in page coordinates. The body runs from m_contentTop to m_bottom.
    double m_y = 0;
    double m_bottom = 0;
    double m_contentTop = 0;
    bool m_firstOfPage = true;
    int m_runFirstPage = 0; // prepared pages before the template page's first
    QVector<QPair<int, int>> m_lastPageOnly; // item ranges of the page's headers kept off the last page
    bool m_inStart = false;
    // The row number within the running data band, from 1, printed by [Line].
    int m_line = 0;
    int m_childDepth = 0;
    struct Capture {
        BandInst inst;
        double y = 0;
        double width = 0;
    };
    Capture* m_capture = nullptr; // laying out a positioned sub-report
    // Headers to print again at the top of each new page, outer ones first.
    QVector<const BandDef*> m_reprint;
    QHash<const ObjectDef*, QVector<Segment>> m_parsed;
    QHash<QPair<const void*, int>, int> m_aggIndex;
    std::vector<Aggregate> m_aggs;
    QSet<DataSource*> m_touched;
};

void ReportData::addDataSet(const QString& name, std::shared_ptr<DataSource> source)
{
    // Names are kept upper-cased, so lookups ignore case; a second source under the same name
    // replaces the first.
    m_sources.insert(chave(name), std::move(source));
}

void ReportData::addDataSet(const QString& name, zk::data::DataSet& dataSet)
{
    // The wrapper holds a reference, so the data set must outlive its use by the report.
    addDataSet(name, std::make_shared<DataSetSource>(dataSet));
}

DataSource* ReportData::dataSet(const QString& name) const
{
    return m_sources.value(chave(name)).get();
}

QVariant ReportData::value(const QString& dataSet, const QString& field) const
{
    DataSource* s = this->dataSet(dataSet);
    // Reads at the cursor last set for this name. An unknown data set gives a null value, not an
    // error.
    return s ? s->value(currentRow(dataSet), field) : QVariant();
}

void ReportData::setCursor(const QString& name, int row)
{
    m_cursor.insert(chave(name), row);
}

// Upper-cases a name once and remembers it, since the same few names are asked for each value. The
// reference points into the cache and is good only until another name is added, so callers use it
// at once.
const QString& ReportData::chave(const QString& name) const
{
    auto it = m_chaves.constFind(name);
    if (it == m_chaves.constEnd())
        it = m_chaves.insert(name, name.toUpper());
    return *it;
}

PreparedReport build(const Template& tpl, ReportData& data)
{
    return Builder(tpl, data).run();
}

namespace {

// Delphi-style date letters to Qt's: "m" month, "n" minutes.
QString qtDateFormat(const QString& f)
{
    QString out;
    // Lower-casing first makes the case of the pattern irrelevant: "DD/MM/YYYY HH:NN" becomes
    // "dd/MM/yyyy hh:mm".
    for (QChar c : f.toLower()) {
        if (c == QLatin1Char('m'))
            out += QLatin1Char('M');
        else if (c == QLatin1Char('n'))
            out += QLatin1Char('m');
        else
            out += c;
    }
    return out;
}

// "#,##0.0"-style masks: "0" a digit always shown, "#" one shown when it
// counts, "," grouping, "." the decimal point; text before and after the
// mask is kept ("R$ #,##0.00", "0.0 %"). Brazilian separators on output.
struct Mascara {
    QString antes;
    QString depois;
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool agrupa = false;
};

std::optional<Mascara> mascaraDe(const QString& format)
{
    // The groups are the text before, the digits and the text after. "R$ #,##0.00" gives "R$ ",
    // one required whole digit, two decimals and grouping. A date pattern such as "dd/mm/yyyy" has
    // neither "#" nor "0" and does not match.
    static const QRegularExpression re(QStringLiteral("^([^#0,.]*)([#0,]*[#0](?:\\.[#0]+)?|\\.[#0]+)([^#0]*)$"));
    const auto m = re.match(format);
    if (!m.hasMatch())
        return std::nullopt;
    const QString mask = m.captured(2);
    const int dot = mask.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? mask : mask.left(dot);
    const QString frac = dot < 0 ? QString() : mask.mid(dot + 1);
    Mascara k;
    k.antes = m.captured(1);
    k.depois = m.captured(3);
    k.minInt = int(whole.count(QLatin1Char('0')));
    k.minFrac = int(frac.count(QLatin1Char('0')));
    k.maxFrac = int(frac.size());
    k.agrupa = whole.contains(QLatin1Char(','));
    return k;
}

std::optional<QString> maskedNumber(const QVariant& v, const Mascara& k)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    static const QLocale grouped(QLocale::Portuguese, QLocale::Brazil);
    static const QLocale plain = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    const QLocale& loc = k.agrupa ? grouped : plain;
    // The sign is left out here, so that the zero handling below sees digits first; it is added at
    // the end.
    QString out = loc.toString(std::fabs(d), 'f', k.maxFrac);
    if (k.maxFrac > k.minFrac) {
        int keep = int(out.size());
        // Drops only the zeros that "#" positions allow. With "0.0##", 2.5 is first "2,500" and
        // ends as "2,5"; with "0.##", 3 becomes "3," and then loses the comma too.
        while (keep > 0 && out.size() - keep < k.maxFrac - k.minFrac && out.at(keep - 1) == QLatin1Char('0'))
            --keep;
        out.truncate(keep);
        if (out.endsWith(QLatin1Char(',')))
            out.chop(1);
    }
    const int comma = out.indexOf(QLatin1Char(','));
    int intDigits = 0;
    for (QChar c : out.left(comma < 0 ? out.size() : comma))
        intDigits += c.isDigit() ? 1 : 0;
    // A mask without a required whole digit hides a leading zero: 0.5 under "#.00" gives ",50".
    // Otherwise zeros are added up to the minimum: 7 under "000" gives "007".
    if (k.minInt == 0 && out.startsWith(QLatin1Char('0')))
        out.remove(0, 1);
    else
        for (; intDigits < k.minInt; ++intDigits)
            out.prepend(QLatin1Char('0'));
    // Judged by the rounded digits: -0.004 under "0.00" prints "0,00" and not "-0,00".
    const bool negative = d < 0 && std::any_of(out.cbegin(), out.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    return k.antes + (negative ? QStringLiteral("-") : QString()) + out + k.depois;
}

// A format as formatValue reads it: "%[width][.decimals]letter", or a mask,
// or a date pattern.
struct Formato {
    bool porcento = false; // "%2.2n" and the like
    int casas = 0;
    bool agrupa = false;
    std::optional<Mascara> mascara; // when not "%..."
    QString data; // the Qt date pattern, when not "%..." and not empty
};

// The format's reading, kept per text: a report formats every value of a
// column with the same few texts.
Formato formatoDe(const QString& format)
{
    // One table per thread, so no lock is needed. The result is returned by value, because a later
    // call may empty the table.
    thread_local QHash<QString, Formato> lidos;
    const auto it = lidos.constFind(format);
    if (it != lidos.constEnd())
        return *it;
    // The width is accepted but ignored. "%2.2n" means two decimals with grouping, "%.2f" two
    // without, "%d" none.
    static const QRegularExpression num(QStringLiteral("^%\\d*(?:\\.(\\d+))?([nfdmg])$"));
    const auto m = num.match(format);
    Formato f;
    f.porcento = m.hasMatch();
    if (f.porcento) {
        f.casas = m.captured(2) == QLatin1String("d") ? 0 : m.captured(1).toInt();
        f.agrupa = m.captured(2) == QLatin1String("n") || m.captured(2) == QLatin1String("m");
    } else {
        // The same text is read both as a mask and as a date pattern, because only formatValue
        // knows the type of the value it will be used for.
        f.mascara = mascaraDe(format);
        if (!format.isEmpty())
            f.data = qtDateFormat(format);
    }
    if (lidos.size() >= 1024) // texts built at run time: the table stays small
        lidos.clear();
    lidos.insert(format, f);
    return f;
}

} // namespace

// Null gives empty text. After that a "%" format is tried, then a mask, then the default for the
// value's type; dates and times skip the first two.
QString formatValue(const QVariant& v, const QString& format)
{
    if (!v.isValid() || v.isNull())
        return {};
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    static const QLocale brPlain = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    const int type = v.metaType().id();
    const bool isDate = type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
    const Formato f = formatoDe(format);
    if (f.porcento && !isDate) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Text that is no number passes through unchanged under a number format.
        if (!ok)
            return v.toString();
        return (f.agrupa ? br : brPlain).toString(d, 'f', f.casas);
    }
    if (!isDate && f.mascara)
        if (std::optional<QString> masked = maskedNumber(v, *f.mascara))
            return *masked;
    switch (type) {
    case QMetaType::QDate:
        return v.toDate().toString(f.data.isEmpty() ? QStringLiteral("dd/MM/yyyy") : f.data);
    case QMetaType::QTime:
        return v.toTime().toString(f.data.isEmpty() ? QStringLiteral("hh:mm:ss") : f.data);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(f.data.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : f.data);
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0,3".
        return brPlain.toString(v.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return {};
    default:
        return v.toString();
    }
}

} // namespace zk::report
