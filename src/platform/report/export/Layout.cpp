/*
 * Turns the prepared pages into one grid of cells and anchored pictures, and holds the
 * file-writing steps the exporters share. layout() collects the non-blank texts, derives one set
 * of column edges for the whole report, then goes page by page: texts become rows and cells, and
 * after them the graphics of that page are anchored to the rows just made. Row tops are kept in a
 * list parallel to the grid's row heights, in the coordinates of their own page. Cells point at
 * items of the report, so the report must outlive the grid. Package writers build under a
 * temporary name and move the finished file over the target.
 */
#include "platform/report/export/Layout.h"

#include "platform/common/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocumentFragment>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>
#include <cmath>

namespace zk::report::exporting {

namespace {

// Objects placed by hand rarely line up to the unit; closer than this they
// share a column or a row.
constexpr double kColumnTolerance = 4;
constexpr double kRowTolerance = 3;

// A text that will get a cell. The list is filled page by page, and both the column and the row
// pass rely on that order to cut it into pages. item points into the report.
struct Placed {
    int page;
    const PreparedItem* item;
    QString text;
};

} // namespace

void fail(const QString& path, const QString& detail)
{
    throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(path)),
                    detail);
}

// QSaveFile collects the bytes in a temporary file and puts it over the path at commit. When
// fail() throws before that, the destructor drops the temporary and an existing file stays as it
// was.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        fail(path, f.errorString());
    if (f.write(bytes) != bytes.size() || !f.commit())
        fail(path, f.errorString());
}

// In the same folder, so that the later rename stays on one volume. "a.xlsx" gives a name like
// ".a.xlsx.0012ab3f.tmp"; the random part is padded to eight hex digits.
QString temporaryBeside(const QString& path)
{
    const QFileInfo fi(path);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName()
           + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

void replaceWith(const QString& temporary, const QString& path)
{
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    if (QFile::exists(path) && !QFile::remove(path)) {
        QFile::remove(temporary);
        fail(path, QStringLiteral("the old file cannot be removed"));
    }
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        fail(path, QStringLiteral("rename failed"));
    }
}

void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    const QString tmp = temporaryBeside(path);
    {
        QuaZip zip(tmp);
        if (!zip.open(QuaZip::mdCreate))
            fail(path, QStringLiteral("zip open error %1").arg(zip.getZipError()));
        bool ok = true;
        for (const auto& part : parts) {
            QuaZipFile f(&zip);
            if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(part.first))) {
                ok = false;
                break;
            }
            ok = f.write(part.second) == part.second.size();
            f.close();
            // Closing an entry flushes its compressed data, so an error may show only here, after
            // a write that reported the full size.
            ok = ok && f.getZipError() == 0;
            if (!ok)
                break;
        }
        // Closing writes the zip directory; the error is therefore asked for once more afterwards,
        // before the file may take the target's name.
        zip.close();
        if (!ok || zip.getZipError() != 0) {
            QFile::remove(tmp);
            fail(path, QStringLiteral("zip write error %1").arg(zip.getZipError()));
        }
    }
    replaceWith(tmp, path);
}

// Prefers the lines as broken on the page over the raw text. Graphics and unchecked boxes give an
// empty text, which layout() skips, so they get no cell.
QString itemText(const PreparedItem& item)
{
    switch (item.kind) {
    case ObjectKind::Text:
        return item.lines.isEmpty() ? item.text : item.lines.join(QLatin1Char('\n'));
    case ObjectKind::RichText:
        return itemPlainText(item);
    case ObjectKind::CheckBox:
        return item.checked ? QStringLiteral("X") : QString();
    default:
        return {};
    }
}

// The outputs are set only on success. "1.234,56" has groups, loses its dot, has two digits after
// the comma and is read as 1234.56. "007" fails because a leading zero must stand alone before the
// comma, as in "0,5". An ungrouped whole part stops at 15 digits, which a double still holds
// exactly.
bool parseNumber(const QString& text, double* value, int* decimals, bool* grouped)
{
    static const QRegularExpression re(
        QStringLiteral("^-?(0|[1-9]\\d{0,2}(\\.\\d{3})+|[1-9]\\d{0,14})(,\\d{1,6})?$"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch())
        return false;
    QString plain = t;
    const bool hasGroups = plain.contains(QLatin1Char('.'));
    // The group dots must go before the comma becomes a dot, or the two could not be told apart.
    plain.remove(QLatin1Char('.'));
    const int comma = plain.indexOf(QLatin1Char(','));
    const int dec = comma < 0 ? 0 : int(plain.size() - comma - 1);
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok)
        return false;
    *value = v;
    *decimals = dec;
    *grouped = hasGroups;
    return true;
}

namespace {

// Pictures, QR codes, lines and frames: what goes into the exports as a picture.
bool isGraphic(const PreparedItem& it)
{
    if (it.kind == ObjectKind::Line || it.kind == ObjectKind::Frame)
        return true;
    return (it.kind == ObjectKind::Picture || it.kind == ObjectKind::QrCode) && !it.image.isNull();
}

// Runs after the rows of the page are in the grid. The search starts at pageFirst, because the
// tops of earlier pages count from their own page and cannot be compared with this one.
template <typename ColOf>
void anchorPictures(Grid& g, const PreparedPage& page, int pageFirst, const QVector<double>& rowTops,
    const QVector<double>& bounds, const ColOf& colOf)
{
    if (g.rowCount() <= pageFirst)
        return;
    for (const PreparedItem& it : page.items) {
        if (!isGraphic(it))
            continue;
        const bool drawn = it.kind == ObjectKind::Line || it.kind == ObjectKind::Frame;
        Picture pic;
        pic.row = pageFirst;
        // Takes the last row that starts at or above the picture, within the tolerance. With row
        // tops 0, 20 and 40 a picture at 38 goes to the row at 40; its offset would be -2 and is
        // held at 0.
        while (pic.row + 1 < g.rowCount() && rowTops[pic.row + 1] <= it.rect.top() + kRowTolerance)
            ++pic.row;
        pic.col = colOf(it.rect.left());
        QSizeF size = it.rect.size();
        if (it.keepAspect || it.kind == ObjectKind::QrCode)
            size = QSizeF(it.image.size()).scaled(it.rect.size(), Qt::KeepAspectRatio);
        pic.size = size;
        pic.offset
            = QPointF(std::max(0.0, it.rect.left() - bounds[pic.col]), std::max(0.0, it.rect.top() - rowTops[pic.row]));
        if (drawn) {
            // Lines and frames as pictures of themselves: a line from its
            // top-left corner to its bottom-right one, a frame's rectangle.
            const double pen = std::max(1.0, it.kind == ObjectKind::Line ? it.lineWidth : it.frameWidth);
            const QRectF r = it.rect.normalized();
            // A horizontal line has no height and a vertical one no width; the pen width keeps the
            // picture from vanishing.
            pic.size = QSizeF(std::max(pen, r.width()), std::max(pen, r.height()));
            pic.offset = QPointF(std::max(0.0, r.left() - bounds[pic.col]), std::max(0.0, r.top() - rowTops[pic.row]));
            QImage img(std::max(1, qRound(pic.size.width() * 2)), std::max(1, qRound(pic.size.height() * 2)),
                QImage::Format_ARGB32);
            img.fill(Qt::transparent); // a fill would hide the cells under a frame
            QPainter p(&img);
            p.scale(2, 2);
            p.setPen(QPen(it.color, pen));
            // Strokes run along the middle of the pen, so the shape is inset by half of it. At the
            // picture's edge the outer half would be cut off.
            if (it.kind == ObjectKind::Line)
                p.drawLine(QPointF(pen / 2, pen / 2), QPointF(pic.size.width() - pen / 2, pic.size.height() - pen / 2));
            else
                p.drawRect(QRectF(pen / 2, pen / 2, pic.size.width() - pen, pic.size.height() - pen));
            p.end();
            pic.image = img;
            pic.overlay = it.kind == ObjectKind::Frame;
            g.pictures.append(pic);
            continue;
        }
        // QR codes are scaled without smoothing to keep the module edges sharp. Other pictures
        // keep their own pixels, and only pic.size tells how large they are shown.
        pic.image = it.kind == ObjectKind::QrCode ? it.image.scaled(std::max(1, qRound(size.width())),
                        std::max(1, qRound(size.height())), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                                  : it.image;
        g.pictures.append(pic);
    }
}

} // namespace

Grid layout(const PreparedReport& report)
{
    Grid g;
    if (!report.pages.isEmpty())
        g.firstPage = report.pages.first();
    g.firstPage.items.clear();

    QVector<Placed> placed;
    for (int p = 0; p < report.pages.size(); ++p) {
        for (const PreparedItem& it : report.pages[p].items) {
            QString t = itemText(it);
            while (t.endsWith(QLatin1Char('\n')))
                t.chop(1);
            if (!t.trimmed().isEmpty())
                placed.append({p, &it, t});
        }
    }

    // Columns: the distinct left edges of the objects that share their row
    // with others (the table part of a report); titles, totals and other
    // lone lines fall into those columns. A report without such rows uses
    // every left edge.
    QVector<double> lefts;
    for (int p0 = 0; p0 < placed.size();) {
        int p1 = p0;
        while (p1 < placed.size() && placed[p1].page == placed[p0].page)
            ++p1;
        QVector<double> tops;
        for (int i = p0; i < p1; ++i)
            tops.append(placed[i].item->rect.top());
        std::sort(tops.begin(), tops.end());
        for (int i = p0; i < p1; ++i) {
            const double t = placed[i].item->rect.top();
            // Counts the tops within the tolerance, the object's own included, so more than one
            // means it has company. Of the tops 10, 12 and 40 the first two give their left edges
            // to the columns, the last does not.
            const auto lo = std::lower_bound(tops.begin(), tops.end(), t - kRowTolerance);
            const auto hi = std::upper_bound(tops.begin(), tops.end(), t + kRowTolerance);
            if (hi - lo > 1)
                lefts.append(placed[i].item->rect.left());
        }
        p0 = p1;
    }
    if (lefts.isEmpty())
        for (const Placed& pl : placed)
            lefts.append(pl.item->rect.left());
    // A report of pictures alone: columns at the pictures' edges.
    if (lefts.isEmpty())
        for (const PreparedPage& page : report.pages)
            for (const PreparedItem& it : page.items)
                if (isGraphic(it))
                    lefts.append(it.rect.normalized().left());
    std::sort(lefts.begin(), lefts.end());
    QVector<double> bounds;
    // Compares with the last edge kept, not with the previous object. The edges 10, 13 and 16 give
    // the columns 10 and 16, so a chain of small steps cannot run together.
    for (double l : lefts)
        if (bounds.isEmpty() || l - bounds.last() > kColumnTolerance)
            bounds.append(l);
    double right = 0;
    for (const Placed& pl : placed)
        right = std::max(right, pl.item->rect.right());
    if (placed.isEmpty())
        for (const PreparedPage& page : report.pages)
            for (const PreparedItem& it : page.items)
                if (isGraphic(it))
                    right = std::max(right, it.rect.normalized().right());
    if (bounds.isEmpty())
        return g;
    g.left = bounds.first();
    // The last column reaches to the rightmost text (or graphic, without texts) and is at least 10
    // units wide.
    for (int i = 0; i < bounds.size(); ++i)
        g.colWidths.append((i + 1 < bounds.size() ? bounds[i + 1] : std::max(right, bounds[i] + 10)) - bounds[i]);
    // The last column starting at or before x, with the tolerance; anything left of the first
    // column falls into column 0.
    const auto colOf = [&](double x) {
        int c = 0;
        while (c + 1 < bounds.size() && bounds[c + 1] <= x + kColumnTolerance)
            ++c;
        return c;
    };

    // Rows: objects of a page whose tops meet, top to bottom.
    QVector<double> rowTops;
    int p0 = 0;
    for (int page = 0; page < report.pages.size(); ++page) {
        int p1 = p0;
        while (p1 < placed.size() && placed[p1].page == page)
            ++p1;
        if (p1 == p0) {
            // A page of pictures alone: one row that holds them.
            double top = 0, bottom = 0;
            bool any = false;
            for (const PreparedItem& it : report.pages[page].items)
                if (isGraphic(it)) {
                    const QRectF r = it.rect.normalized();
                    top = any ? std::min(top, r.top()) : r.top();
                    bottom = any ? std::max(bottom, r.bottom()) : r.bottom();
                    any = true;
                }
            // A page with neither text nor graphics gets no row and no entry in pageFirstRow, so
            // the index there is not a page number.
            if (!any)
                continue;
            g.pageFirstRow.append(g.rowCount());
            const int pageFirst = g.rowCount();
            g.rowHeights.append(std::max(1.0, bottom - top));
            rowTops.append(top);
            anchorPictures(g, report.pages[page], pageFirst, rowTops, bounds, colOf);
            continue;
        }
        QVector<Placed> pg(placed.begin() + p0, placed.begin() + p1);
        std::stable_sort(pg.begin(), pg.end(), [](const Placed& a, const Placed& b) {
            return a.item->rect.top() < b.item->rect.top();
        });
        g.pageFirstRow.append(g.rowCount());
        const int pageFirst = g.rowCount();
        int i = 0;
        while (i < pg.size()) {
            const double top = pg[i].item->rect.top();
            int j = i;
            // Measured from the first object of the row: tops 10, 12 and 14 make a row of two and
            // a new row at 14.
            while (j < pg.size() && pg[j].item->rect.top() - top <= kRowTolerance)
                ++j;
            QVector<Placed> row(pg.begin() + i, pg.begin() + j);
            std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) {
                return a.item->rect.left() < b.item->rect.left();
            });
            const int r = g.rowCount();
            double height = 0;
            QVector<Cell> cells;
            for (const Placed& pl : row) {
                height = std::max(height, pl.item->rect.height());
                const int c = colOf(pl.item->rect.left());
                if (!cells.isEmpty() && cells.last().col == c) {
                    // Two objects starting in one column share the cell.
                    cells.last().text += QLatin1Char(' ') + pl.text;
                    cells.last().lines = cells.last().text.split(QLatin1Char('\n'));
                    cells.last().isNumber = false;
                    continue;
                }
                Cell cell;
                cell.row = r;
                cell.col = c;
                // The right edge is pulled back by 8 units and colOf adds 4, so an object must
                // reach at least 4 units into a column to cover it. With columns at 0 and 100, a
                // right edge of 103 gives span 1, and 110 gives span 2.
                cell.span = std::max(1, colOf(pl.item->rect.right() - 2 * kColumnTolerance) - c + 1);
                cell.text = pl.text;
                cell.lines = pl.text.split(QLatin1Char('\n'));
                cell.item = pl.item;
                if (!cell.text.contains(QLatin1Char('\n')))
                    cell.isNumber = parseNumber(cell.text, &cell.number, &cell.decimals, &cell.grouped);
                cells.append(cell);
            }
            // A span stops before the next object of the row.
            for (int k = 0; k + 1 < cells.size(); ++k)
                cells[k].span = std::clamp(cells[k].span, 1, cells[k + 1].col - cells[k].col);
            g.rowHeights.append(height);
            rowTops.append(top);
            g.cells += cells;
            i = j;
        }
        anchorPictures(g, report.pages[page], pageFirst, rowTops, bounds, colOf);
        p0 = p1;
    }
    return g;
}

} // namespace zk::report::exporting
