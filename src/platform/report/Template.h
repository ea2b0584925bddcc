#pragma once
// The report template: pages -> bands -> objects, loaded from the JSON format
// described in README.md. Positions and sizes are report units (96 per inch;
// 1 mm = 3.7795 units), paper sizes and margins millimetres. A template is a
// plain value: callers copy it, move or hide objects (stored layouts,
// installation variants), attach child bands and then build it (Engine.h).
//
// load() looks for "<name>.json" in the installation's template folder first
// (setTemplateFolder), then among the shipped resources; a missing or broken
// template throws zk::Error. Copies ("copies") and shared fragments
// ("include") are expanded while the file is read (README.md).

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace zk::report {

constexpr double kUnitsPerMm = 96.0 / 25.4;

enum class ObjectKind { Text, RichText, Picture, Line, Frame, CheckBox, QrCode };
enum class BandKind { ReportTitle, PageHeader, ColumnHeader, Data, DataHeader, DataFooter, GroupHeader, GroupFooter,
                      Child, Summary, PageFooter };

struct FontDef {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct ObjectDef {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF rect;             // inside the band
    QString text;            // text with [items]; check box: its value; QR code: its contents
    FontDef font;
    QColor color = Qt::black;
    QColor fill;             // invalid: no fill
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    int rotation = 0;        // text: 90 reads bottom to top, its lines as long as the box is tall
    bool stretch = false;    // grows to fit its text
    QString format;          // display format of the values: "%2.2n", "%2.2f", "dd/mm/yyyy", "hh:nn:ss"
    int frameSides = 0;      // Qt::Edge flags
    double frameWidth = 1;
    double cornerRadius = 0; // frames: rounded corners of this radius (units); 0: square
    double lineWidth = 1;    // lines
    bool visible = true;
    bool checked = false;    // check box without a value text
    QImage picture;          // designed or set at print time
    QString pictureField;    // picture from a blob: "dataset.FIELD"
    bool keepAspect = true;
    int quietZone = 2;       // QR code, in modules
};

struct BandDef;
struct GroupDef;

struct SubReportDef {
    QString name;
    QVector<BandDef> bands;  // data bands (and plain bands)
    // Without a width the sub-report prints after its band, full width. With
    // one it is laid out inside the band at left/top (band units), the band
    // growing to it and the objects under it moving down as it grows.
    QRectF rect;
    bool positioned() const { return rect.width() > 0; }
};

struct BandDef {
    BandKind kind = BandKind::Data;
    QString name;
    double height = 0;
    bool visible = true;
    bool stretch = false;
    bool allowSplit = false; // may break across pages even when it would fit on the next one
    bool notOnFirstPage = false; // of its template page
    bool notOnLastPage = false; // page headers and footers, column headers
    // Data bands: every row but the first starts a page; group headers: every
    // group but the first; any other band: it starts a page unless the page is
    // still empty.
    bool startNewPage = false;
    QString child;           // name of a child band of the page, printed after this one
    QVector<ObjectDef> objects;
    QVector<SubReportDef> subReports;

    // Data bands.
    QString dataSet;
    int columns = 1;         // rows side by side, left to right
    double columnWidth = 0;  // 0: the page width divided by the columns
    double columnGap = 0;
    bool printIfEmpty = false; // header and footer even without rows
    bool printWithoutData = false; // the band once when the data set is missing or empty
    QString filterField;       // rows whose field equals ...
    QString masterDataSet;     // ... the current value of masterDataSet.masterField
    QString masterField;
    std::shared_ptr<BandDef> header; // data header
    std::shared_ptr<BandDef> footer; // data footer
    QVector<GroupDef> groups;        // outermost first

    // Data headers and group headers.
    bool reprint = false;      // again at the top of every page while the data or group goes on

    ObjectDef* object(const QString& name);
    const ObjectDef* object(const QString& name) const;
};

struct GroupDef {
    QString field;                   // of the data band's data set
    BandDef header;                  // kind GroupHeader
    std::shared_ptr<BandDef> footer; // kind GroupFooter
};

struct PageDef {
    QString name;
    QPageSize paper = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10); // mm
    bool visible = true;
    QVector<BandDef> bands;

    QSizeF sizeUnits() const;  // paper in the chosen orientation
    QRectF contentUnits() const;
};

class Template {
public:
    QString name;
    FontDef defaultFont;
    QVector<PageDef> pages;

    // Includes are looked for in `folder` (fromFile: the file's folder), the
    // template folder and the shipped templates.
    static Template fromJson(
        const QByteArray& json, const QString& name = {}, const QString& folder = {}); // throws zk::Error
    static Template fromFile(const QString& path);                              // throws zk::Error
    // The template folder's "<name>.json", for an alias then the folder's
    // file of its target, then the shipped one.
    static Template load(const QString& name);                                  // throws zk::Error
    static QStringList shippedNames(); // aliases of shipped templates included

    // Lookups over every page, band, group, sub-report and child; null when absent.
    ObjectDef* object(const QString& name);
    const ObjectDef* object(const QString& name) const;
    BandDef* band(const QString& name);
    const BandDef* band(const QString& name) const;
    PageDef* page(const QString& name);
    QStringList objectNames() const;
    QStringList bandNames() const;

    // Adds `child` (made a child band) to the page of `parent` and links it
    // after the last band of the parent's child chain. Throws when the parent
    // does not exist.
    void attachChild(const QString& parent, BandDef child);
};

// Folder whose "<name>.json" files replace the shipped templates (letterheads,
// pre-printed paper). Empty: only the shipped ones.
void setTemplateFolder(const QString& folder);
QString templateFolder();

// `name` is served by the template `target` (same layout): an installation's
// "<name>.json" still wins over the shared file.
void addTemplateAlias(const QString& name, const QString& target);
QString templateAliasTarget(const QString& name); // empty: not an alias

} // namespace zk::report
