// Renders report templates with sample data to PNG pages, for review: every
// shipped template and every template file of the folders given. Each data
// set a band names gets three sample rows whose fields read "FIELD 1",
// "FIELD 2", ...; each variable prints its own name; pictures without a
// source show a grey box. Fragment files (JSON lists, the targets of
// "include") are not templates and are skipped.
//
//     zk_render_templates [--out DIR] [--dpi N] [FOLDER ...]
//
// Writes DIR/<template>-<page>.png (DIR defaults to the current folder) and
// one line per template to stdout; exits with 1 when any template fails to
// load or build (the errors go to stderr).
#include "platform/common/Error.h"
#include "platform/report/Engine.h"
#include "platform/report/Render.h"
#include "platform/report/Template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <functional>

using namespace zk::report;

namespace {

class SampleSource : public DataSource {
public:
    int rowCount() const override { return 3; }
    bool hasField(const QString&) const override { return true; }
    QVariant value(int row, const QString& field) const override
    {
        return row < 0 || row >= 3 ? QVariant() : QVariant(QStringLiteral("%1 %2").arg(field.toUpper()).arg(row + 1));
    }
    QStringList fieldNames() const override { return {}; }
};

void dataSetsOf(const QVector<BandDef>& bands, QSet<QString>& out)
{
    for (const BandDef& b : bands) {
        if (!b.dataSet.isEmpty())
            out.insert(b.dataSet);
        for (const SubReportDef& s : b.subReports)
            dataSetsOf(s.bands, out);
    }
}

// False for a fragment (a JSON list); a broken file counts as a template, so
// that loading it reports the fault.
bool isTemplateFile(const QString& path)
{
    QFile f(path);
    return !f.open(QIODevice::ReadOnly) || !QJsonDocument::fromJson(f.readAll()).isArray();
}

int render(const Template& t, const QString& label, const QString& outDir, double dpi, QTextStream& out)
{
    ReportData d;
    QSet<QString> sets;
    for (const PageDef& p : t.pages)
        dataSetsOf(p.bands, sets);
    for (const QString& s : std::as_const(sets))
        d.addDataSet(s, std::make_shared<SampleSource>());
    d.resolver = [](const QString& name) -> std::optional<QVariant> { return QVariant(name); };
    d.beforeObject = [](ObjectEvent& e) {
        if (e.object.kind == ObjectKind::Picture && e.object.picture.isNull()) {
            QImage grey(
                qMax(1, int(e.object.rect.width())), qMax(1, int(e.object.rect.height())), QImage::Format_RGB32);
            grey.fill(Qt::lightGray);
            e.object.picture = grey;
        }
    };
    const PreparedReport r = build(t, d);
    for (int i = 0; i < r.pageCount(); ++i) {
        const QString file = QDir(outDir).filePath(QStringLiteral("%1-%2.png").arg(label).arg(i + 1));
        if (!renderPage(r.pages.at(i), dpi).save(file))
            throw zk::Error(QStringLiteral("Não foi possível gravar %1").arg(file));
    }
    out << label << ": " << r.pageCount() << " page(s)\n";
    return r.pageCount();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString outDir = QStringLiteral(".");
    double dpi = 96;
    QStringList folders;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            outDir = args[++i];
        else if (args[i] == QLatin1String("--dpi") && i + 1 < args.size())
            dpi = qBound(24.0, args[++i].toDouble(), 600.0);
        else if (args[i].startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: zk_render_templates [--out DIR] [--dpi N] [FOLDER ...]\n");
            return 2;
        } else
            folders << args[i];
    }
    QDir().mkpath(outDir);
    QTextStream out(stdout);
    QTextStream err(stderr);
    int failures = 0;
    const auto attempt = [&](const QString& label, const std::function<Template()>& load) {
        try {
            render(load(), label, outDir, dpi, out);
        } catch (const zk::Error& e) {
            err << label << ": " << e.fullText() << "\n";
            ++failures;
        }
    };
    for (const QString& n : Template::shippedNames())
        attempt(n, [n] { return Template::load(n); });
    for (const QString& folder : folders)
        for (const QFileInfo& fi : QDir(folder).entryInfoList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name)) {
            if (!isTemplateFile(fi.filePath()))
                continue;
            const QString path = fi.filePath();
            attempt(fi.completeBaseName(), [path] { return Template::fromFile(path); });
        }
    out.flush();
    err.flush();
    return failures ? 1 : 0;
}
