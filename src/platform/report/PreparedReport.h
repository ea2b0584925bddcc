#pragma once
// The prepared pages of a report: what the engine built, ready to draw on the
// preview, a printer or a PDF. Items carry final positions in report units
// from the paper's top-left corner, texts already broken into lines (so every
// output breaks them alike) and pictures in memory. dump() is the text form
// the golden-file tests compare. Editing a text (the preview's page editor)
// lays its lines out again inside the item's box.

#include "platform/report/Template.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QTextDocument;

namespace zk::report {

// The content of a rich-text object, laid out once at the object's width
// (96 dots per inch) and shared by the pieces a page break cuts it into.
struct RichContent {
    RichContent();
    ~RichContent();
    RichContent(const RichContent&) = delete;
    RichContent& operator=(const RichContent&) = delete;

    std::unique_ptr<QTextDocument> document;
    QVector<double> breaks; // document y where a page may break: line tops no other line straddles
    double height = 0; // of the whole document

    // Takes the document over (already filled) and lays it out at `width`.
    static std::shared_ptr<RichContent> laidOut(std::unique_ptr<QTextDocument> document, double width);
    // The last break in (from, to]; `from` itself when there is none.
    double lastBreak(double from, double to) const;
    // Text of the lines whose tops lie in [from, to), paragraphs separated by
    // "\n"; pictures as `pictureMark`.
    QString text(double from, double to, const QString& pictureMark) const;
    // Document positions [first, last) of the lines whose tops lie in [from, to).
    QPair<int, int> positions(double from, double to) const;
};

struct PreparedItem {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF rect;
    QString text;       // the whole text (rich text: its HTML)
    QStringList lines;  // text broken as printed
    QVector<bool> paragraphEnds; // justified text: per line, whether it ends its paragraph
    double lineHeight = 0;
    FontDef font;
    QColor color = Qt::black;
    QColor fill;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    int rotation = 0;   // 90: the text reads bottom to top
    int frameSides = 0;
    double frameWidth = 1;
    double cornerRadius = 0; // frames: rounded corners; 0: square
    double lineWidth = 1;
    bool checked = false;
    QImage image;       // picture; QR code: one pixel per module
    bool keepAspect = true;
    std::shared_ptr<RichContent> rich; // rich text: its document
    double richTop = 0; // where this piece starts in the document
};

// Text of an item as searched and exported: texts, and rich texts as plain
// text (the part of the document the piece shows; pictures as `pictureMark`).
QString itemPlainText(const PreparedItem& item, const QString& pictureMark = {});

struct PreparedPage {
    QPageSize paper = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QVector<PreparedItem> items;

    QSizeF sizeUnits() const;
};

struct SearchHit {
    int page = -1;
    int item = -1;
    bool found() const { return page >= 0; }
};

class PreparedReport {
public:
    QString name;
    QVector<PreparedPage> pages;

    int pageCount() const { return pages.size(); }
    bool isEmpty() const { return pages.isEmpty(); }
    QString dump() const;
    // All texts of the report, page by page (pdftotext-like checks).
    QString plainText() const;
    // Next item after `from` whose text contains `text` (case-insensitive);
    // wraps to the first page once.
    SearchHit find(const QString& text, SearchHit from = {}) const;
    // Replaces an item's text and breaks it into lines again.
    void setItemText(int page, int item, const QString& text);
};

// Text measuring shared by the engine and the page editor: the font at 96
// dots per inch, its line spacing and the text broken to a width.
QFont qtFont(const FontDef& f);
QPaintDevice* measureDevice();
double lineSpacing(const FontDef& f);
// `ends`, when given, gets per line whether it ends its paragraph.
QStringList breakLines(
    const QString& text, const FontDef& f, double width, bool wordWrap, QVector<bool>* ends = nullptr);
constexpr double kGapX = 2; // inner padding of text objects, units
constexpr double kGapY = 1;

} // namespace zk::report
