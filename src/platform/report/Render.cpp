/*
 * Draws prepared pages through one routine, paintPage(), for images and PDF alike: it scales the
 * painter once, and the item functions then work in report units. PdfStream paints page after page
 * into a PDF held in memory. The target file is written only by finish(), which closes the painter
 * and hands the bytes to writeProtected(); a stream dropped before that leaves the path untouched.
 */
#include "platform/report/Render.h"

#include "platform/common/Error.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTextDocument>

// qpdf's own pointers only, without its older compatibility type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <optional>

namespace zk::report {

// No margins, because item positions count from the paper's corner.
QPageLayout layoutOf(const PreparedPage& page)
{
    return QPageLayout(page.paper, page.orientation, QMarginsF(0, 0, 0, 0));
}

namespace {

// Fonts are given in points at 96 units per inch; the painter's device has
// its own resolution, which QPainter applies to point sizes again.
QFont deviceFont(const FontDef& f, const QPaintDevice* device)
{
    QFont font = qtFont(f);
    const int dpi = device ? device->logicalDpiY() : 96;
    // At 600 dpi a 10 point font becomes 1.6 points. The painter makes 13.3 pixels of that, and
    // the page scale of 600 / 96 = 6.25 brings it to 83.3, which is 10 points at 600 dpi.
    font.setPointSizeF(f.size * 96.0 / (dpi > 0 ? dpi : 96));
    return font;
}

// Fills first so that the sides stay visible on top. It leaves its own pen on the painter, so
// callers that draw afterwards set theirs again.
void drawFrame(QPainter& p, const PreparedItem& it)
{
    if (it.fill.isValid())
        p.fillRect(it.rect, it.fill);
    if (!it.frameSides)
        return;
    p.setPen(QPen(it.color, it.frameWidth));
    const QRectF r = it.rect;
    if (it.frameSides & Qt::TopEdge)
        p.drawLine(r.topLeft(), r.topRight());
    if (it.frameSides & Qt::BottomEdge)
        p.drawLine(r.bottomLeft(), r.bottomRight());
    if (it.frameSides & Qt::LeftEdge)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (it.frameSides & Qt::RightEdge)
        p.drawLine(r.topRight(), r.bottomRight());
}

// The font last set on the painter: consecutive texts mostly share it, and
// building a device font for each would cost more than drawing the text.
struct FontState {
    const QPainter* painter = nullptr;
    FontDef def;
    bool set = false;
};

bool sameFont(const FontDef& a, const FontDef& b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
        && a.family == b.family;
}

void drawText(QPainter& p, const PreparedItem& it, FontState& fs)
{
    drawFrame(p, it);
    if (it.lines.isEmpty())
        return;
    // The font is set before the save() below. Set after it, restore() would take the font away
    // while `fs` still reported it as current.
    if (!fs.set || fs.painter != &p || !sameFont(fs.def, it.font)) {
        p.setFont(deviceFont(it.font, p.device()));
        fs = { &p, it.font, true };
    }
    // drawFrame() may have left a pen of another colour or a thick one; the pen is replaced only
    // when it differs.
    if (p.pen().color() != it.color || p.pen().style() != Qt::SolidLine || p.pen().widthF() > 1)
        p.setPen(it.color);
    // Turned text: drawn in the box's own frame, turned a quarter left.
    QRectF r = it.rect;
    // The origin moves to the bottom left corner and x then runs up the page, y to the right. A
    // box 20 wide and 100 high becomes 100 by 20, and the code below lays lines out as for upright
    // text.
    if (it.rotation == 90) {
        p.save();
        p.translate(it.rect.left(), it.rect.bottom());
        p.rotate(-90);
        r = QRectF(0, 0, it.rect.height(), it.rect.width());
    }
    const double lh = it.lineHeight > 0 ? it.lineHeight : lineSpacing(it.font);
    const double inner = r.height() - 2 * kGapY;
    const double total = it.lines.size() * lh;
    double y = r.top() + kGapY;
    // In a box 50 high the inner height is 48, so three lines of 15 move down by 1.5. When the
    // lines need more than the box has, the shift is negative and the text extends above it.
    if (it.align & Qt::AlignVCenter)
        y += (inner - total) / 2;
    else if (it.align & Qt::AlignBottom)
        y += inner - total;
    const int h = int(it.align & Qt::AlignHorizontal_Mask);
    const bool justify = it.align & Qt::AlignJustify;
    const bool spread = justify && it.lines.size() > 1;
    std::optional<QFontMetricsF> fm;
    if (spread)
        fm.emplace(qtFont(it.font), measureDevice());
    for (int i = 0; i < it.lines.size(); ++i) {
        const QString& line = it.lines.at(i);
        const QRectF box(r.left() + kGapX, y, r.width() - 2 * kGapX, lh);
        y += lh;
        if (line.isEmpty())
            continue;
        // A line without an entry in paragraphEnds counts as a paragraph's end and stays
        // left-aligned, so a short last line is not stretched.
        const QStringList words = spread && !it.paragraphEnds.value(i, true)
            ? line.split(QLatin1Char(' '), Qt::SkipEmptyParts)
            : QStringList();
        if (words.size() > 1) {
            // The words spread to both edges: the room left goes between them.
            double used = 0;
            for (const QString& w : words)
                used += fm->horizontalAdvance(w);
            // Words of 50, 60 and 30 in a box of 200 leave 60, so each of the two gaps gets 30 and
            // the last word ends at the right edge. The division needs at least two words, which
            // the test above ensures.
            const double gap = (box.width() - used) / (words.size() - 1);
            double x = box.left();
            for (const QString& w : words) {
                p.drawText(QRectF(x, box.top(), box.width(), lh),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, w);
                x += fm->horizontalAdvance(w) + gap;
            }
            continue;
        }
        // The lines were broken beforehand, so the painter must neither wrap nor clip them, even
        // if the device's metrics make one slightly wider than its box.
        p.drawText(
            box, (justify ? int(Qt::AlignLeft) : h) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, line);
    }
    if (it.rotation == 90)
        p.restore();
}

void drawRichText(QPainter& p, const PreparedItem& it)
{
    drawFrame(p, it);
    if (it.rich) {
        p.save();
        // Without the clip, lines of the neighbouring pieces could show at the edges, since all
        // pieces draw the same document.
        p.setClipRect(it.rect, Qt::IntersectClip);
        // Puts document y richTop on the top of the box: with richTop 400 and the box at 50 the
        // shift is -350. The rectangle passed to drawContents() is therefore in document
        // coordinates.
        p.translate(it.rect.left(), it.rect.top() - it.richTop);
        it.rich->document->drawContents(&p, QRectF(0, it.richTop, it.rect.width(), it.rect.height()));
        p.restore();
        return;
    }
    // An item without a laid-out document is laid out from its HTML each time it is painted, at
    // the box's width and from the top.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(measureDevice());
    doc.setDefaultFont(qtFont(it.font));
    doc.setHtml(it.text);
    doc.setTextWidth(it.rect.width());
    p.save();
    p.translate(it.rect.topLeft());
    doc.drawContents(&p, QRectF(0, 0, it.rect.width(), it.rect.height()));
    p.restore();
}

void drawImage(QPainter& p, const PreparedItem& it, bool smooth)
{
    if (it.image.isNull())
        return;
    QRectF target = it.rect;
    if (it.keepAspect) {
        // A 400 x 200 image in a 100 x 100 box becomes 100 x 50 and is centred, with 25 units free
        // above and below.
        const QSizeF s = QSizeF(it.image.size()).scaled(it.rect.size(), Qt::KeepAspectRatio);
        target = QRectF(it.rect.topLeft(), s);
        target.moveCenter(it.rect.center());
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(target, it.image);
}

// A QR code as filled squares, one path of the dark module runs over its
// light square: sharp at any resolution, so a PDF read on screen or a
// low-resolution scan still decodes. `it.image` holds one pixel per module.
void drawQrCode(QPainter& p, const PreparedItem& it)
{
    const QImage& m = it.image;
    if (m.isNull())
        return;
    const double side = qMin(it.rect.width(), it.rect.height());
    const double unit = side / qMax(m.width(), m.height());
    // Dark and light are told apart by brightness, so a code made in other colours is still drawn
    // black on white.
    const auto escuro = [&m](int x, int y) { return qGray(m.pixel(x, y)) < 128; };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width();) {
            if (!escuro(x, y)) {
                ++x;
                continue;
            }
            int fim = x;
            while (fim < m.width() && escuro(fim, y))
                ++fim;
            // Neighbouring dark modules in a row form one rectangle, so no seam can appear between
            // them: dark modules 3, 4 and 5 give one rectangle three units wide.
            path.addRect(QRectF(it.rect.left() + x * unit, it.rect.top() + y * unit, (fim - x) * unit, unit));
            x = fim;
        }
    p.save();
    // Module edges seldom fall on whole pixels; smoothing would blur them to grey.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(it.rect.topLeft(), QSizeF(unit * m.width(), unit * m.height())), Qt::white);
    p.fillPath(path, Qt::black);
    p.restore();
}

// The box is a square of the shorter side at the item's top left. With side 20 the cross is inset
// by 4 and drawn 2.5 thick; small boxes keep a stroke of at least 1.
void drawCheckBox(QPainter& p, const PreparedItem& it)
{
    const double side = qMin(it.rect.width(), it.rect.height());
    const QRectF box(it.rect.topLeft(), QSizeF(side, side));
    p.setPen(QPen(it.color, it.frameWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (it.checked) {
        const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
        p.setPen(QPen(it.color, qMax(1.0, side / 8)));
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    }
}

} // namespace

// `unitsToDevice` is device dots per report unit, dpi / 96. Items are drawn in list order, so
// later ones cover earlier ones. The outer save and restore undo the pens, brushes and hints that
// the item functions leave behind.
void paintPage(QPainter& p, const PreparedPage& page, double unitsToDevice)
{
    p.save();
    p.scale(unitsToDevice, unitsToDevice);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    FontState fonts;
    for (const PreparedItem& it : page.items) {
        if (it.kind != ObjectKind::Text)
            fonts.set = false; // other items may change the painter's font
        switch (it.kind) {
        case ObjectKind::Text:
            drawText(p, it, fonts);
            break;
        case ObjectKind::RichText:
            drawRichText(p, it);
            break;
        case ObjectKind::Picture:
            drawFrame(p, it);
            drawImage(p, it, true);
            break;
        case ObjectKind::QrCode:
            drawQrCode(p, it);
            break;
        case ObjectKind::Line:
            // The line is the diagonal of its rectangle, so zero height gives a horizontal line
            // and zero width a vertical one.
            p.setPen(QPen(it.color, it.lineWidth));
            p.drawLine(it.rect.topLeft(), it.rect.bottomRight());
            break;
        case ObjectKind::Frame:
            p.setPen(QPen(it.color, it.frameWidth));
            if (it.cornerRadius > 0) {
                p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
                p.drawRoundedRect(it.rect, it.cornerRadius, it.cornerRadius);
                break;
            }
            if (it.fill.isValid())
                p.fillRect(it.rect, it.fill);
            p.setBrush(Qt::NoBrush);
            p.drawRect(it.rect);
            break;
        case ObjectKind::CheckBox:
            drawCheckBox(p, it);
            break;
        }
    }
    p.restore();
}

QImage renderPage(const PreparedPage& page, double dpi)
{
    const QSizeF s = page.sizeUnits() * (dpi / 96.0);
    QImage img(qMax(1, qRound(s.width())), qMax(1, qRound(s.height())), QImage::Format_RGB32);
    // deviceFont() reads this resolution back through the painter's device, so it is set before
    // painting starts. At 192 dpi it is 7559 dots per metre, and each unit covers two pixels.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, page, dpi / 96.0);
    return img;
}

namespace {

// PDF 1.7 with the permission flags of every export: printing, changing,
// copying and annotating allowed, no password to open it. Qt writes neither
// the version nor the flags; qpdf rewrites the document with them (AES-256),
// through a temporary file beside `path`, so a failure leaves no half file.
void writeProtected(const QByteArray& pdf, const QString& path)
{
    const QString error = QStringLiteral("Não foi possível gravar o arquivo PDF.");
    const QFileInfo fi(path);
    // The temporary file lies in the target's folder so that the rename stays on one file system.
    // The random part keeps two exports to the same path from sharing it.
    const QString tmp = fi.absolutePath() + QStringLiteral("/.") + fi.fileName()
        + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // Nobody needs the owner password: the flags already allow what users do.
    const QByteArray owner = QByteArray::number(QRandomGenerator::global()->generate64(), 36)
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        // qpdf reads from this buffer without copying it, so `pdf` must stay alive until write()
        // has returned.
        doc.processMemoryFile("report.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFWriter w(doc, QFile::encodeName(tmp).constData());
        w.setR6EncryptionParameters("", owner.constData(), /*accessibility*/ true, /*extract*/ true,
            /*assemble*/ false, /*annotate*/ true, /*form filling*/ false,
            /*modify*/ true, qpdf_r3p_full, /*encrypt metadata*/ true);
        w.setMinimumPDFVersion("1.7");
        w.setDecodeLevel(qpdf_dl_none); // Qt's streams are compressed already: copied, only encrypted
        w.write();
    } catch (const std::exception& e) {
        // The writer is already destroyed here and its file closed, which matters on systems that
        // refuse to delete an open file.
        QFile::remove(tmp);
        throw zk::Error(error, path + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
    }
    // QFile::rename() does not replace an existing file, so the old one is removed first.
    if ((QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        throw zk::Error(error, path);
    }
}

} // namespace

// Each member uses the one before it: the buffer writes into bytes, the writer into the buffer,
// and the painter draws on the writer. Destruction runs in reverse, so this order must stay.
struct PdfStream::State {
    QString path;
    QByteArray bytes;
    QBuffer buffer { &bytes };
    QPdfWriter writer { &buffer };
    QPainter painter;
    int pages = 0;
    bool finished = false;

    void begin()
    {
        if (!painter.begin(&writer))
            throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo PDF."), path);
    }
};

PdfStream::PdfStream(const QString& path, const QString& title)
    : m_state(std::make_unique<State>())
{
    m_state->path = path;
    m_state->buffer.open(QIODevice::WriteOnly);
    m_state->writer.setResolution(600);
    m_state->writer.setCreator(QStringLiteral("Zorvik"));
    m_state->writer.setTitle(title);
    m_state->writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
}

// Only ends the painting while the writer still exists; it writes no file.
PdfStream::~PdfStream()
{
    if (m_state->painter.isActive())
        m_state->painter.end();
}

void PdfStream::add(const PreparedPage& page)
{
    State& s = *m_state;
    // The first page's layout is the document's, set before painting starts.
    s.writer.setPageLayout(layoutOf(page));
    // newPage() starts a page with the layout just set, so one document can mix paper sizes and
    // orientations.
    if (s.pages == 0)
        s.begin();
    else
        s.writer.newPage();
    paintPage(s.painter, page, s.writer.resolution() / 96.0);
    ++s.pages;
}

int PdfStream::pageCount() const
{
    return m_state->pages;
}

// Marked as finished before the work starts, so a second call does nothing, even after the first
// one threw. A stream without pages still starts painting and gives a PDF with one blank page.
void PdfStream::finish()
{
    State& s = *m_state;
    if (s.finished)
        return;
    s.finished = true;
    if (s.pages == 0)
        s.begin();
    // The end of the PDF is written when painting ends, so the bytes are complete only after this
    // call.
    if (!s.painter.end())
        throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo PDF."), s.path);
    writeProtected(s.bytes, s.path);
}

void exportPdf(const PreparedReport& report, const QString& path)
{
    PdfStream pdf(path, report.name);
    for (const PreparedPage& p : report.pages)
        pdf.add(p);
    pdf.finish();
}

} // namespace zk::report
