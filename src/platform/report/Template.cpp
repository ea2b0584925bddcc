/*
 * Turns a JSON report description into a Template, a tree of pages, bands and objects, and looks
 * such templates up by name. Text flows in two passes: Expander first rewrites the JSON so that
 * includes, copies and repeated pages become plain elements, then Parser reads that plain JSON
 * into the definition structs. load() picks a file and hands it to fromFile(), which calls
 * fromJson(), where both passes run. The override folder and the alias table are globals shared by
 * later loads, so they have to be set before the loads they should affect. Problems in the
 * description are thrown as zk::Error. The lookups at the end return pointers into the loaded
 * tree, usable until the list that holds the element changes.
 */
#include "platform/report/Template.h"

#include "platform/common/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>

// Static libraries must register their resources explicitly.
static void initReportResources()
{
    // The static initializer makes the registration run once however often this is called. The
    // function sits outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
    static const bool done = [] {
        Q_INIT_RESOURCE(report);
        return true;
    }();
    (void)done;
}

namespace zk::report {

namespace {

// Empty means no override folder. It is read at each load(), and in fromJson() for fragments, so a
// change affects later loads and leaves loaded templates as they are.
QString g_templateFolder;
QHash<QString, QString> g_aliases; // variant -> the template whose file it shares

// Being noreturn lets callers end on this call without a dummy return value. The template's name
// goes into the message, the technical cause into the detail.
[[noreturn]] void invalid(const QString& name, const QString& detail)
{
    throw zk::Error(QStringLiteral("Modelo de relatório inválido: %1").arg(name), detail);
}

// Reads JSON that Expander has already flattened; include, copies and copyOf mean nothing here.
// The methods recurse, as band() calls bands() for sub-reports and itself for headers, footers and
// groups. They are const, so the default font must be set before the first page is read.
struct Parser {
    QString name;
    // Starts with FontDef's own defaults; fromJson() then replaces it with the template's font,
    // and objects inherit from that.
    FontDef defaultFont;

    // Each missing key falls back to defaultFont on its own: with a default of size 10, {"bold":
    // true} gives the same family at size 10 in bold. A missing font value reads as an empty
    // object and yields the default unchanged.
    FontDef font(const QJsonValue& v) const
    {
        FontDef f = defaultFont;
        const QJsonObject o = v.toObject();
        if (o.contains(QStringLiteral("family")))
            f.family = o.value(QStringLiteral("family")).toString();
        f.size = o.value(QStringLiteral("size")).toDouble(f.size);
        f.bold = o.value(QStringLiteral("bold")).toBool(f.bold);
        f.italic = o.value(QStringLiteral("italic")).toBool(f.italic);
        f.underline = o.value(QStringLiteral("underline")).toBool(f.underline);
        return f;
    }

    // A missing or null value gives `dflt`, while one that is present must name a colour. A number
    // counts as wrong too, since toString() turns it into an empty string.
    QColor color(const QJsonValue& v, const QColor& dflt) const
    {
        if (v.isUndefined() || v.isNull())
            return dflt;
        QColor c = QColor::fromString(v.toString());
        if (!c.isValid())
            invalid(name, QStringLiteral("cor inválida: %1").arg(v.toString()));
        return c;
    }

    // Unknown types, frame sides and colours throw, whereas an unknown align or valign falls back
    // to left or top. Most other keys take a default when missing.
    ObjectDef object(const QJsonObject& o) const
    {
        static const QHash<QString, ObjectKind> kinds = {
            {QStringLiteral("text"), ObjectKind::Text},         {QStringLiteral("richText"), ObjectKind::RichText},
            {QStringLiteral("picture"), ObjectKind::Picture},   {QStringLiteral("line"), ObjectKind::Line},
            {QStringLiteral("frame"), ObjectKind::Frame},       {QStringLiteral("checkBox"), ObjectKind::CheckBox},
            {QStringLiteral("qrCode"), ObjectKind::QrCode},
        };
        ObjectDef d;
        // A missing type means text; only a type that is present but unknown is an error.
        const QString type = o.value(QStringLiteral("type")).toString(QStringLiteral("text"));
        if (!kinds.contains(type))
            invalid(name, QStringLiteral("tipo de objeto desconhecido: %1").arg(type));
        d.kind = kinds.value(type);
        d.name = o.value(QStringLiteral("name")).toString();
        // Coordinates are taken as they stand, without the millimetre conversion that page margins
        // get in contentUnits().
        d.rect = QRectF(o.value(QStringLiteral("left")).toDouble(), o.value(QStringLiteral("top")).toDouble(),
                        o.value(QStringLiteral("width")).toDouble(), o.value(QStringLiteral("height")).toDouble());
        d.text = o.value(QStringLiteral("text")).toString();
        d.font = font(o.value(QStringLiteral("font")));
        d.color = color(o.value(QStringLiteral("color")), Qt::black);
        // The default is an invalid QColor, so an object without a fill can be told from one
        // filled with black or white.
        d.fill = color(o.value(QStringLiteral("fill")), QColor());
        Qt::Alignment h = Qt::AlignLeft;
        const QString a = o.value(QStringLiteral("align")).toString(QStringLiteral("left"));
        if (a == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (a == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (a == QLatin1String("justify"))
            h = Qt::AlignJustify;
        Qt::Alignment v = Qt::AlignTop;
        const QString va = o.value(QStringLiteral("valign")).toString(QStringLiteral("top"));
        if (va == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (va == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        // One horizontal and one vertical flag are combined, so "center" with "bottom" gives
        // AlignHCenter | AlignBottom.
        d.align = h | v;
        d.wordWrap = o.value(QStringLiteral("wordWrap")).toBool(true);
        // The only rotation kept is 90; other values, 180 and 270 among them, become 0.
        d.rotation = o.value(QStringLiteral("rotation")).toInt(0) == 90 ? 90 : 0;
        d.stretch = o.value(QStringLiteral("stretch")).toBool(false);
        d.format = o.value(QStringLiteral("format")).toString();
        // Accepts one side as a string, such as "all", or a list such as ["left", "top"]. For a
        // string, toArray() is empty and the loop below adds nothing.
        const QJsonValue frame = o.value(QStringLiteral("frame"));
        QStringList sides;
        if (frame.isString())
            sides << frame.toString();
        for (const QJsonValue& s : frame.toArray())
            sides << s.toString();
        // Sides are OR-ed together, so repeating one or adding "left" to "all" changes nothing.
        for (const QString& s : sides) {
            if (s == QLatin1String("all"))
                d.frameSides |= Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
            else if (s == QLatin1String("left"))
                d.frameSides |= Qt::LeftEdge;
            else if (s == QLatin1String("top"))
                d.frameSides |= Qt::TopEdge;
            else if (s == QLatin1String("right"))
                d.frameSides |= Qt::RightEdge;
            else if (s == QLatin1String("bottom"))
                d.frameSides |= Qt::BottomEdge;
            else
                invalid(name, QStringLiteral("borda desconhecida: %1").arg(s));
        }
        d.frameWidth = o.value(QStringLiteral("frameWidth")).toDouble(1);
        d.cornerRadius = qMax(0.0, o.value(QStringLiteral("cornerRadius")).toDouble(0));
        d.lineWidth = o.value(QStringLiteral("lineWidth")).toDouble(1);
        d.visible = o.value(QStringLiteral("visible")).toBool(true);
        d.checked = o.value(QStringLiteral("checked")).toBool(false);
        d.pictureField = o.value(QStringLiteral("field")).toString();
        d.keepAspect = o.value(QStringLiteral("keepAspect")).toBool(true);
        d.quietZone = o.value(QStringLiteral("quietZone")).toInt(2);
        // The picture is loaded while the template is read, so a missing or unreadable image stops
        // the load here and not at print time. The path goes to QImage as written, which takes
        // resource paths as well as files.
        const QString source = o.value(QStringLiteral("source")).toString();
        if (!source.isEmpty()) {
            d.picture = QImage(source);
            if (d.picture.isNull())
                invalid(name, QStringLiteral("imagem não encontrada: %1").arg(source));
        }
        return d;
    }

    // Reads the keys shared by all kinds of band first, then those meant for data bands. `kind`
    // comes from the caller because headers, footers and groups take it from where they are
    // nested, not from a "type" key.
    BandDef band(const QJsonObject& o, BandKind kind) const
    {
        BandDef b;
        b.kind = kind;
        b.name = o.value(QStringLiteral("name")).toString();
        b.height = o.value(QStringLiteral("height")).toDouble();
        b.visible = o.value(QStringLiteral("visible")).toBool(true);
        b.stretch = o.value(QStringLiteral("stretch")).toBool(false);
        b.allowSplit = o.value(QStringLiteral("allowSplit")).toBool(false);
        b.child = o.value(QStringLiteral("child")).toString();
        b.reprint = o.value(QStringLiteral("reprint")).toBool(false);
        b.startNewPage = o.value(QStringLiteral("startNewPage")).toBool(false);
        b.notOnFirstPage = o.value(QStringLiteral("notOnFirstPage")).toBool(false);
        b.notOnLastPage = o.value(QStringLiteral("notOnLastPage")).toBool(false);
        for (const QJsonValue& v : o.value(QStringLiteral("objects")).toArray())
            b.objects << object(v.toObject());
        // A sub-report holds a band list of its own, read through bands(), so sub-reports may
        // nest. Its rect has left, top and width but a height of 0, as no height is read.
        for (const QJsonValue& v : o.value(QStringLiteral("subReports")).toArray()) {
            SubReportDef s;
            s.name = v.toObject().value(QStringLiteral("name")).toString();
            s.bands = bands(v.toObject().value(QStringLiteral("bands")).toArray());
            const QJsonObject so = v.toObject();
            s.rect = QRectF(so.value(QStringLiteral("left")).toDouble(), so.value(QStringLiteral("top")).toDouble(),
                            so.value(QStringLiteral("width")).toDouble(), 0);
            b.subReports << s;
        }
        // Columns, filter, header, footer and groups are read for data bands alone; on another
        // kind these keys are ignored.
        if (kind != BandKind::Data)
            return b;
        b.dataSet = o.value(QStringLiteral("dataSet")).toString();
        // At least one column, so a zero or negative value in the template becomes 1.
        b.columns = qMax(1, o.value(QStringLiteral("columns")).toInt(1));
        b.columnWidth = o.value(QStringLiteral("columnWidth")).toDouble();
        b.columnGap = o.value(QStringLiteral("columnGap")).toDouble();
        b.printIfEmpty = o.value(QStringLiteral("printIfEmpty")).toBool(false);
        b.printWithoutData = o.value(QStringLiteral("printWithoutData")).toBool(false);
        const QJsonObject f = o.value(QStringLiteral("filter")).toObject();
        b.filterField = f.value(QStringLiteral("field")).toString();
        b.masterDataSet = f.value(QStringLiteral("masterDataSet")).toString();
        b.masterField = f.value(QStringLiteral("masterField")).toString();
        if (o.contains(QStringLiteral("header")))
            b.header = std::make_shared<BandDef>(band(o.value(QStringLiteral("header")).toObject(),
                                                      BandKind::DataHeader));
        if (o.contains(QStringLiteral("footer")))
            b.footer = std::make_shared<BandDef>(band(o.value(QStringLiteral("footer")).toObject(),
                                                      BandKind::DataFooter));
        for (const QJsonValue& v : o.value(QStringLiteral("groups")).toArray()) {
            // The group object is its own header band: "field" stands beside the header's height
            // and objects, and the same object is passed to band() below. Only the footer is
            // nested under a key.
            const QJsonObject g = v.toObject();
            GroupDef gd;
            gd.field = g.value(QStringLiteral("field")).toString();
            if (gd.field.isEmpty())
                invalid(name, QStringLiteral("grupo sem campo na banda %1").arg(b.name));
            gd.header = band(g, BandKind::GroupHeader);
            if (g.contains(QStringLiteral("footer")))
                gd.footer = std::make_shared<BandDef>(band(g.value(QStringLiteral("footer")).toObject(),
                                                           BandKind::GroupFooter));
            b.groups << gd;
        }
        return b;
    }

    // Reads a list of bands in order. Data and group headers and footers are not in the table, so
    // listing one here throws; they are reached through their data band. Unlike an object, a band
    // has no default type and must state one.
    QVector<BandDef> bands(const QJsonArray& a) const
    {
        static const QHash<QString, BandKind> kinds = {
            {QStringLiteral("reportTitle"), BandKind::ReportTitle}, {QStringLiteral("pageHeader"), BandKind::PageHeader},
            {QStringLiteral("columnHeader"), BandKind::ColumnHeader}, {QStringLiteral("data"), BandKind::Data},
            {QStringLiteral("child"), BandKind::Child},             {QStringLiteral("summary"), BandKind::Summary},
            {QStringLiteral("pageFooter"), BandKind::PageFooter},
        };
        QVector<BandDef> out;
        for (const QJsonValue& v : a) {
            const QString type = v.toObject().value(QStringLiteral("type")).toString();
            if (!kinds.contains(type))
                invalid(name, QStringLiteral("tipo de banda desconhecido: %1").arg(type));
            out << band(v.toObject(), kinds.value(type));
        }
        return out;
    }

    // Paper and margins are kept in millimetres, and sizeUnits() and contentUnits() convert them
    // to report units.
    PageDef page(const QJsonObject& o) const
    {
        PageDef p;
        p.name = o.value(QStringLiteral("name")).toString();
        // For "custom", width and height describe the sheet before orientation is applied: 100 x
        // 200 with landscape ends up 200 wide and 100 high. Missing sizes default to 210 x 297,
        // which is A4.
        const QString paper = o.value(QStringLiteral("paper")).toString(QStringLiteral("A4"));
        if (paper == QLatin1String("A4"))
            p.paper = QPageSize(QPageSize::A4);
        else if (paper == QLatin1String("A5"))
            p.paper = QPageSize(QPageSize::A5);
        else if (paper == QLatin1String("Letter"))
            p.paper = QPageSize(QPageSize::Letter);
        else if (paper == QLatin1String("Legal"))
            p.paper = QPageSize(QPageSize::Legal);
        else if (paper == QLatin1String("custom"))
            p.paper = QPageSize(QSizeF(o.value(QStringLiteral("width")).toDouble(210),
                                       o.value(QStringLiteral("height")).toDouble(297)),
                                QPageSize::Millimeter);
        else
            invalid(name, QStringLiteral("papel desconhecido: %1").arg(paper));
        // Anything other than "landscape", a missing key included, is portrait.
        p.orientation = o.value(QStringLiteral("orientation")).toString() == QLatin1String("landscape")
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
        // Each missing margin is 10 mm, independently of the others.
        const QJsonObject m = o.value(QStringLiteral("margins")).toObject();
        p.margins = QMarginsF(m.value(QStringLiteral("left")).toDouble(10), m.value(QStringLiteral("top")).toDouble(10),
                              m.value(QStringLiteral("right")).toDouble(10),
                              m.value(QStringLiteral("bottom")).toDouble(10));
        p.visible = o.value(QStringLiteral("visible")).toBool(true);
        p.bands = bands(o.value(QStringLiteral("bands")).toArray());
        return p;
    }
};

// Copies and includes, expanded on the JSON before it is read, so that the
// engine and every name check see the objects one by one.
struct Expander {
    QString name; // of the template, for the errors
    QStringList dirs; // where fragments are looked for, in order
    // Nesting level of array(), raised on entry and lowered on exit. A throw leaves it raised,
    // which does no harm as fromJson() makes a new Expander for each template.
    int depth = 0;

    // Returns the list held in the first file of that name that opens, trying `dirs` in order, so
    // a fragment beside the template replaces a shipped one of the same name. The elements come
    // back unexpanded; element() passes them to array().
    QJsonArray fragment(const QString& include)
    {
        // The include is a bare file name without ".json": letters, digits, underscore, dot and
        // hyphen, with no path separators and no "..".
        static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_.-]+$"));
        if (!safe.match(include).hasMatch() || include.contains(QStringLiteral("..")))
            invalid(name, QStringLiteral("inclusão inválida: %1").arg(include));
        for (const QString& d : dirs) {
            QFile f(QDir(d).filePath(include + QStringLiteral(".json")));
            // A file that does not open just moves the search to the next folder. One that opens
            // but is malformed ends it with an error and does not fall back to a later folder.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QJsonParseError err;
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
            // A null document means a syntax error, and the parser's message is reported;
            // otherwise the JSON was read but its top level is not a list.
            if (!doc.isArray())
                invalid(name,
                    QStringLiteral("inclusão %1: %2")
                        .arg(include, doc.isNull() ? err.errorString() : QStringLiteral("não é uma lista")));
            return doc.array();
        }
        invalid(name, QStringLiteral("inclusão não encontrada: %1").arg(include));
    }

    // Name of copy `k` made by "copies". Copy 0 keeps the original name. With `increment`, Item3
    // becomes Item5 for k = 2; without it, or when no number ends the name, Item becomes Item_2.
    // Leading zeros are not kept here: Item01 becomes Item2 for k = 1.
    static QString copyName(const QString& n, int k, bool increment)
    {
        if (k == 0 || n.isEmpty())
            return n;
        if (increment) {
            static const QRegularExpression digits(QStringLiteral("^(.*?)(\\d+)$"));
            const auto m = digits.match(n);
            if (m.hasMatch())
                return m.captured(1) + QString::number(m.captured(2).toInt() + k);
        }
        return n + QLatin1Char('_') + QString::number(k);
    }

    // Applies copyName() to the string "name" keys at every depth. Other keys that refer to an
    // element by name, such as a band's "child", keep their text.
    static QJsonValue renamed(const QJsonValue& v, int k, bool increment)
    {
        if (v.isArray()) {
            QJsonArray a;
            for (const QJsonValue& e : v.toArray())
                a.append(renamed(e, k, increment));
            return a;
        }
        if (!v.isObject())
            return v;
        QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == QLatin1String("name") && it.value().isString())
                it.value() = copyName(it.value().toString(), k, increment);
            else if (it.value().isArray() || it.value().isObject())
                it.value() = renamed(it.value(), k, increment);
        }
        return o;
    }

    // A copy's name: its own entry in `names`, else the last number in it
    // raised by `add`, as wide as it was (mDado01 -> mDado02, Riscos1Grupo ->
    // Riscos2Grupo); a name without a number stays.
    static QString renumbered(const QString& n, int add, const QJsonObject& names)
    {
        // An explicit entry wins over the numbering, and applies even when `add` is 0.
        if (names.contains(n))
            return names.value(n).toString();
        // The lazy first group leaves the whole last run of digits to the second: mDado12 splits
        // into mDado and 12, not mDado1 and 2.
        static const QRegularExpression last(QStringLiteral("^(.*?)(\\d+)(\\D*)$"));
        const auto m = last.match(n);
        if (!m.hasMatch() || add == 0)
            return n;
        const QString digits = m.captured(2);
        // The old digit count is a minimum width filled with zeros: 09 raised by 1 gives 10, 001
        // gives 002, and 99 grows to 100.
        return m.captured(1) + QStringLiteral("%1").arg(digits.toInt() + add, int(digits.size()), 10, QLatin1Char('0'))
            + m.captured(3);
    }

    // Renames every element of `v` and lays the copy's own keys over the
    // elements they name; `pending` keeps the names not found yet.
    static QJsonValue pageCopy(
        const QJsonValue& v, int add, const QJsonObject& names, const QJsonObject& set, QSet<QString>& pending)
    {
        if (v.isArray()) {
            QJsonArray a;
            for (const QJsonValue& e : v.toArray())
                a.append(pageCopy(e, add, names, set, pending));
            return a;
        }
        if (!v.isObject())
            return v;
        QJsonObject o = v.toObject();
        // Children are handled before the element's own overrides, so values taken from `set` go
        // in as written and are neither renumbered nor searched for further names.
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() == QLatin1String("name") && it.value().isString())
                it.value() = renumbered(it.value().toString(), add, names);
            else if (it.value().isArray() || it.value().isObject())
                it.value() = pageCopy(it.value(), add, names, set, pending);
        // The name is read after renumbering, so `set` is keyed by the copy's names: with add 1,
        // the copy of mDado01 is addressed as mDado02.
        const QString own = o.value(QStringLiteral("name")).toString();
        if (!own.isEmpty() && set.contains(own)) {
            const QJsonObject keys = set.value(own).toObject();
            for (auto it = keys.begin(); it != keys.end(); ++it)
                o.insert(it.key(), it.value());
            pending.remove(own);
        }
        return o;
    }

    // {"copyOf": "Page1", "add": 1, "names": {...}, "set": {...}}: the element
    // of the list named Page1, declared before it, repeated.
    QJsonObject copyOf(const QJsonObject& entry, const QJsonArray& before) const
    {
        // `before` is the output list built so far, so the source is already expanded, and an
        // element further down the list cannot be found. If several share the name, the first is
        // taken.
        const QString source = entry.value(QStringLiteral("copyOf")).toString();
        const auto found = std::find_if(before.begin(), before.end(),
            [&](const QJsonValue& e) { return e.toObject().value(QStringLiteral("name")).toString() == source; });
        // An empty source is refused explicitly, as it would otherwise match the first element
        // without a name.
        if (source.isEmpty() || found == before.end())
            invalid(name, QStringLiteral("cópia de elemento inexistente: %1").arg(source));
        const QJsonObject set = entry.value(QStringLiteral("set")).toObject();
        const QStringList keys = set.keys();
        // Starts with every name in `set`; pageCopy() removes each one it meets.
        QSet<QString> pending(keys.cbegin(), keys.cend());
        const QJsonObject copy = pageCopy(*found, entry.value(QStringLiteral("add")).toInt(),
            entry.value(QStringLiteral("names")).toObject(), set, pending)
                                     .toObject();
        // Names left over matched nothing in the copy. Throwing here makes a mistyped name show up
        // at load instead of silently losing its changes.
        if (!pending.isEmpty())
            invalid(name, QStringLiteral("cópia de %1 sem o elemento: %2").arg(source, pending.values().join(", ")));
        return copy;
    }

    // Objects and positioned sub-reports move; bands and pages have no position.
    static QJsonValue shifted(const QJsonValue& v, double dx, double dy)
    {
        // An element counts as positioned when it has left, top or width. A missing left or top
        // then starts from 0, so an object with only a width, shifted by 50 and 0, gets left 50
        // and top 0.
        QJsonObject o = v.toObject();
        if (!v.isObject() || (dx == 0 && dy == 0)
            || !(o.contains(QStringLiteral("left")) || o.contains(QStringLiteral("top"))
                || o.contains(QStringLiteral("width"))))
            return v;
        o.insert(QStringLiteral("left"), o.value(QStringLiteral("left")).toDouble() + dx);
        o.insert(QStringLiteral("top"), o.value(QStringLiteral("top")).toDouble() + dy);
        return o;
    }

    // Expands a list into a new one, which may be longer. An entry is handled as a copyOf, as a
    // set of copies, or as a plain element that may be an include. It calls element(), which calls
    // back here for nested lists.
    QJsonArray array(const QJsonArray& in)
    {
        // Ordinary nesting counts as well as includes: pages are level 1, their bands level 2, the
        // objects of those level 3. A fragment that includes itself keeps adding levels until it
        // passes 16 and throws, instead of recursing without end.
        if (++depth > 16)
            invalid(name, QStringLiteral("inclusões em ciclo"));
        QJsonArray out;
        for (const QJsonValue& e : in) {
            const QJsonObject o = e.toObject();
            // The copy goes straight into the list without passing through element(), as its
            // source is already expanded. Other keys of the entry, "copies" for example, are not
            // read.
            if (o.contains(QStringLiteral("copyOf"))) {
                out.append(copyOf(o, out));
                continue;
            }
            if (!e.isObject() || !o.contains(QStringLiteral("copies"))) {
                // An include can stand for several elements or none, so its results are spliced
                // into this list one by one.
                for (const QJsonValue& x : element(e))
                    out.append(x);
                continue;
            }
            // Either a plain number, as in "copies": 3, or an object with count, left, top, names
            // and set. In the plain form the offsets are 0, so the copies share one position
            // unless the template differs elsewhere.
            const QJsonValue c = o.value(QStringLiteral("copies"));
            const QJsonObject co = c.toObject();
            const int count = c.isObject() ? co.value(QStringLiteral("count")).toInt(1) : c.toInt(1);
            // The count includes the original, so 1 yields just the element itself and 0 is
            // refused.
            if (count < 1 || count > 100)
                invalid(name, QStringLiteral("número de cópias inválido: %1").arg(count));
            const double dx = co.value(QStringLiteral("left")).toDouble();
            const double dy = co.value(QStringLiteral("top")).toDouble();
            // "names": "number" raises the number that ends a name; otherwise copies get a suffix
            // such as _1.
            const bool increment = co.value(QStringLiteral("names")).toString() == QLatin1String("number");
            QJsonObject base = o;
            base.remove(QStringLiteral("copies"));
            // Expanded once, then repeated. If the element is an include of 4 objects and count is
            // 3, the list receives 12 elements, one whole set of 4 after another.
            const QJsonArray items = element(base);
            const QJsonArray set = co.value(QStringLiteral("set")).toArray();
            for (int k = 0; k < count; ++k)
                for (const QJsonValue& x : items) {
                    // Offsets grow with `k` and copy 0 stays put: top 20 with a step of 15 gives
                    // 20, 35 and 50 for three copies.
                    QJsonObject copy = shifted(renamed(x, k, increment), k * dx, k * dy).toObject();
                    // Keys of this copy alone ("startNewPage" for the last one).
                    const QJsonObject own = set.at(k).toObject();
                    // Applied after renaming and shifting, so a "top" given here is the final
                    // position, not an offset. The keys go to each element of copy `k`; past the
                    // end of `set`, at() gives an undefined value and nothing is overlaid.
                    for (auto it = own.begin(); it != own.end(); ++it)
                        copy.insert(it.key(), it.value());
                    out.append(copy);
                }
        }
        --depth;
        return out;
    }

    // One element as the elements it stands for.
    QJsonArray element(const QJsonValue& e)
    {
        // Numbers, strings and the like pass through unchanged; array() also sends the items of
        // simple lists, such as frame sides, through here.
        if (!e.isObject())
            return QJsonArray { e };
        QJsonObject o = e.toObject();
        // The entry's left and top move the whole fragment, with positions inside it relative to
        // that point. array() expands the fragment's own includes and copies before the shift.
        if (o.contains(QStringLiteral("include"))) {
            const double dx = o.value(QStringLiteral("left")).toDouble();
            const double dy = o.value(QStringLiteral("top")).toDouble();
            QJsonArray out;
            for (const QJsonValue& x : array(fragment(o.value(QStringLiteral("include")).toString())))
                out.append(shifted(x, dx, dy));
            return out;
        }
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.value().isArray())
                it.value() = array(it.value().toArray());
            else if (it.value().isObject()) {
                // A key holds a single value, so if a nested object such as a band's "header" is
                // an include, the fragment's first element is used, and an empty fragment leaves
                // null.
                const QJsonArray one = element(it.value());
                it.value() = one.isEmpty() ? QJsonValue() : one.first();
            }
        }
        return QJsonArray { o };
    }
};

// Every band of a band list, depth first, with the page it belongs to.
void forEachBand(QVector<BandDef>& bands, const std::function<void(BandDef&)>& fn)
{
    // The order is the band, its header, its groups, its footer, then its sub-reports. band() and
    // object() keep the first match, so this order decides which of two equal names wins. `fn` may
    // change a band but must not add to or remove from the lists being walked.
    for (BandDef& b : bands) {
        fn(b);
        if (b.header)
            fn(*b.header);
        for (GroupDef& g : b.groups) {
            fn(g.header);
            if (g.footer)
                fn(*g.footer);
        }
        if (b.footer)
            fn(*b.footer);
        for (SubReportDef& s : b.subReports)
            forEachBand(s.bands, fn);
    }
}

} // namespace

// The first object with exactly this name, or nullptr. The pointer leads into `objects` and stops
// being valid when that list grows or is replaced.
ObjectDef* BandDef::object(const QString& n)
{
    for (ObjectDef& o : objects)
        if (o.name == n)
            return &o;
    return nullptr;
}

// Reuses the non-const search, so both overloads give the same match.
const ObjectDef* BandDef::object(const QString& n) const
{
    return const_cast<BandDef*>(this)->object(n);
}

// The paper size is stored unrotated, so landscape swaps the sides here: A4 is 210 x 297 mm in
// portrait and 297 x 210 in landscape, before scaling to report units.
QSizeF PageDef::sizeUnits() const
{
    QSizeF mm = paper.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        mm.transpose();
    return mm * kUnitsPerMm;
}

// The area inside the margins, measured from the sheet's top-left corner. A4 portrait with the
// default margins gives 190 x 277 mm starting at 10, 10, times kUnitsPerMm. Margins apply to the
// sheet as already turned and are not swapped for landscape.
QRectF PageDef::contentUnits() const
{
    const QSizeF s = sizeUnits();
    return QRectF(margins.left() * kUnitsPerMm, margins.top() * kUnitsPerMm,
                  s.width() - (margins.left() + margins.right()) * kUnitsPerMm,
                  s.height() - (margins.top() + margins.bottom()) * kUnitsPerMm);
}

// `name` is used when the JSON has none of its own. `folder` may be empty, in which case fragments
// come from the override folder and the resources.
Template Template::fromJson(const QByteArray& json, const QString& name, const QString& folder)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (doc.isNull() || !doc.isObject())
        invalid(name, err.errorString());
    Expander ex;
    // The name is taken from the raw JSON because errors can arise during expansion; it is read
    // again afterwards from the expanded root.
    ex.name = doc.object().value(QStringLiteral("name")).toString(name);
    // Search order for fragments: the template's folder, the override folder, then the shipped
    // resources.
    if (!folder.isEmpty())
        ex.dirs << folder;
    if (!g_templateFolder.isEmpty())
        ex.dirs << g_templateFolder;
    ex.dirs << QStringLiteral(":/report/templates");
    // Needed before expansion, which may open fragments under ":/"; a caller can arrive here
    // without passing through fromFile() or load().
    initReportResources();
    const QJsonArray expanded = ex.element(doc.object());
    // The root normally expands to exactly one object. Nothing comes back only if the root is
    // itself an include of an empty list, and the page check below then rejects it.
    const QJsonObject root = expanded.isEmpty() ? QJsonObject() : expanded.first().toObject();
    Template t;
    t.name = root.value(QStringLiteral("name")).toString(name);
    Parser p{t.name, {}};
    // The first call still sees FontDef's defaults, so the template's font may be partial too. The
    // result has to be stored before page() runs, as objects copy it.
    p.defaultFont = p.font(root.value(QStringLiteral("font")));
    t.defaultFont = p.defaultFont;
    for (const QJsonValue& v : root.value(QStringLiteral("pages")).toArray())
        t.pages << p.page(v.toObject());
    // A missing, empty or mistyped "pages" value all end up here.
    if (t.pages.isEmpty())
        invalid(t.name, QStringLiteral("o modelo não tem páginas"));
    return t;
}

// The file's folder goes along so that fragments beside it are found first. The base name drops
// just the last suffix, and serves as the name when the JSON gives none.
Template Template::fromFile(const QString& path)
{
    initReportResources();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw zk::Error(QStringLiteral("Modelo de relatório não encontrado: %1").arg(QFileInfo(path).completeBaseName()),
                        f.errorString() + QStringLiteral(": ") + path);
    return fromJson(f.readAll(), QFileInfo(path).completeBaseName(), QFileInfo(path).absolutePath());
}

// Tries, in order, the name's own file in the override folder, its alias target there, its own
// shipped file, and the shipped target. A target placed in the override folder therefore wins even
// over a variant's own shipped file.
Template Template::load(const QString& name)
{
    initReportResources();
    // Empty if the name has no alias. One step is followed: an alias of the target is not looked
    // up.
    const QString target = g_aliases.value(name);
    // A copy loaded through its alias keeps the name it was asked by, as its
    // own file would have had.
    const auto asAlias = [&name](Template t) {
        t.name = name;
        return t;
    };
    if (!g_templateFolder.isEmpty()) {
        const QDir folder(g_templateFolder);
        const QString own = folder.filePath(name + QStringLiteral(".json"));
        if (QFileInfo::exists(own))
            return fromFile(own);
        if (!target.isEmpty()) {
            const QString shared = folder.filePath(target + QStringLiteral(".json"));
            if (QFileInfo::exists(shared))
                return asAlias(fromFile(shared));
        }
    }
    const QString shipped = QStringLiteral(":/report/templates/") + name + QStringLiteral(".json");
    // Without an alias there is nothing left to try, so fromFile() is called even if the file is
    // missing, and its error then carries the name that was asked for.
    if (target.isEmpty() || QFileInfo::exists(shipped))
        return fromFile(shipped);
    return asAlias(fromFile(QStringLiteral(":/report/templates/") + target + QStringLiteral(".json")));
}

// Names built into the program; the override folder is not consulted. Aliases follow the files, in
// the unspecified order of a QHash.
QStringList Template::shippedNames()
{
    initReportResources();
    QStringList out;
    for (const QFileInfo& fi : QDir(QStringLiteral(":/report/templates")).entryInfoList({QStringLiteral("*.json")}))
        out << fi.completeBaseName();
    // An alias is listed if its target is, and skipped if a file of its own has already put it in
    // the list.
    for (auto it = g_aliases.cbegin(); it != g_aliases.cend(); ++it)
        if (out.contains(it.value()) && !out.contains(it.key()))
            out << it.key();
    return out;
}

// Searches all pages, nested headers, footers, groups and sub-report bands included. The walk
// cannot be stopped early, so `found` is tested to keep the first match. An empty name matches the
// first unnamed band. The pointer must not be kept across attachChild(), which appends to a band
// list.
BandDef* Template::band(const QString& n)
{
    BandDef* found = nullptr;
    for (PageDef& p : pages)
        forEachBand(p.bands, [&](BandDef& b) {
            if (!found && b.name == n)
                found = &b;
        });
    return found;
}

const BandDef* Template::band(const QString& n) const
{
    return const_cast<Template*>(this)->band(n);
}

// Object names are looked up across the whole template; where two bands hold the same name, the
// band visited first wins.
ObjectDef* Template::object(const QString& n)
{
    ObjectDef* found = nullptr;
    for (PageDef& p : pages)
        forEachBand(p.bands, [&](BandDef& b) {
            if (!found)
                found = b.object(n);
        });
    return found;
}

const ObjectDef* Template::object(const QString& n) const
{
    return const_cast<Template*>(this)->object(n);
}

PageDef* Template::page(const QString& n)
{
    for (PageDef& p : pages)
        if (p.name == n)
            return &p;
    return nullptr;
}

// Names in walk order, with duplicates kept, so a repeated name can be detected by the caller.
// Pages are taken by copy because forEachBand() needs a list it may modify and this method is
// const.
QStringList Template::objectNames() const
{
    QStringList out;
    for (PageDef p : pages)
        forEachBand(p.bands, [&](BandDef& b) {
            for (const ObjectDef& o : b.objects)
                if (!o.name.isEmpty())
                    out << o.name;
        });
    return out;
}

QStringList Template::bandNames() const
{
    QStringList out;
    for (PageDef p : pages)
        forEachBand(p.bands, [&](BandDef& b) {
            if (!b.name.isEmpty())
                out << b.name;
        });
    return out;
}

// Adds `child` to print after `parent` and any children it already has: if A leads to B, B is
// linked to the new band. Bands are linked by name, so `child` needs a non-empty, unique name; an
// empty one would read as the end of the chain.
void Template::attachChild(const QString& parent, BandDef child)
{
    for (PageDef& p : pages) {
        bool inPage = false;
        // Finds the page that holds the parent at any depth; the new band goes into that page's
        // top-level list, even when the parent is nested.
        forEachBand(p.bands, [&](BandDef& b) { inPage = inPage || b.name == parent; });
        if (!inPage)
            continue;
        // Walk to the end of the parent's child chain so existing children stay.
        QString last = parent;
        // The limit of 100 steps ends the walk if the chain loops back on itself.
        for (int guard = 0; guard < 100; ++guard) {
            BandDef* b = band(last);
            if (!b || b->child.isEmpty())
                break;
            last = b->child;
        }
        // Forced here, so the caller may pass a band built for another kind.
        child.kind = BandKind::Child;
        // The link is set before the append, since growing p.bands may move its bands and
        // invalidate pointers to them.
        band(last)->child = child.name;
        p.bands << child;
        return;
    }
    throw zk::Error(QStringLiteral("Banda inexistente no relatório: %1").arg(parent));
}

void setTemplateFolder(const QString& folder)
{
    g_templateFolder = folder;
}

QString templateFolder()
{
    return g_templateFolder;
}

// A second call for the same name replaces its target. The target need not exist yet, as it is
// resolved in load().
void addTemplateAlias(const QString& name, const QString& target)
{
    g_aliases.insert(name, target);
}

// Returns an empty string for a name without an alias.
QString templateAliasTarget(const QString& name)
{
    return g_aliases.value(name);
}

} // namespace zk::report
