#include "platform/report/PreparedReport.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextLayout>

namespace zk::report {

namespace {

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
    if (it.kind == ObjectKind::RichText) {
        QTextDocument doc;
        doc.setHtml(it.text);
        return doc.toPlainText();
    }
    return it.text;
}

} // namespace

// Measuring device at exactly 96 dots per inch, so line breaks do not depend
// on the screen.
QPaintDevice* measureDevice()
{
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &img;
}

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

double lineSpacing(const FontDef& f)
{
    return QFontMetricsF(qtFont(f), measureDevice()).lineSpacing();
}

QStringList breakLines(const QString& text, const FontDef& f, double width, bool wordWrap)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = t.split(QLatin1Char('\n'));
    if (!wordWrap)
        return paragraphs;
    const QFont font = qtFont(f);
    const QFontMetricsF fm(font, measureDevice());
    QStringList out;
    for (const QString& p : paragraphs) {
        if (p.isEmpty() || fm.horizontalAdvance(p) <= width) {
            out << p;
            continue;
        }
        QTextLayout layout(p, font, measureDevice());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1.0, width));
            QString s = p.mid(line.textStart(), line.textLength());
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
            out << s;
        }
        layout.endLayout();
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
                break;
            case ObjectKind::RichText:
                out += QStringLiteral(" \"%1\"").arg(itemText(it).replace(QLatin1Char('\n'), QStringLiteral(" | ")));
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
            case ObjectKind::Line:
            case ObjectKind::Frame:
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
    if (it.kind == ObjectKind::Text)
        it.lines = breakLines(text, it.font, it.rect.width() - 2 * kGapX, it.wordWrap);
}

} // namespace zk::report
