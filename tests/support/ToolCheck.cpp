/*
 * Finds which external programs a test lacks and words the message about them. missingTools
 * filters the requested names, describeMissing adds the package that packageOfTool finds for each,
 * and inCi decides whether the macro in the header fails or skips the test. Lookups aren't cached,
 * so each call checks again.
 */
#include "support/ToolCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zktest {

bool inCi()
{
    const QByteArray v = qgetenv("CI").trimmed().toLower();
    // Trimming and lower-casing make " False " count as off, while a value such as "no" still
    // counts as CI.
    return !v.isEmpty() && v != "0" && v != "false";
}

QString packageOfTool(const QString& tool)
{
    static const QList<QPair<QString, QString>> pacotes = {
        { QStringLiteral("soffice"), QStringLiteral("libreoffice-writer-nogui, libreoffice-calc-nogui") },
        { QStringLiteral("pdftotext"), QStringLiteral("poppler-utils") },
        { QStringLiteral("pdfinfo"), QStringLiteral("poppler-utils") },
        { QStringLiteral("pdfimages"), QStringLiteral("poppler-utils") },
        { QStringLiteral("pdftoppm"), QStringLiteral("poppler-utils") },
        { QStringLiteral("zbarimg"), QStringLiteral("zbar-tools") },
        { QStringLiteral("xmlsec1"), QStringLiteral("xmlsec1") },
        { QStringLiteral("xmllint"), QStringLiteral("libxml2-utils") },
        { QStringLiteral("isql-fb"), QStringLiteral("firebird3.0-utils") },
        { QStringLiteral("/usr/sbin/firebird"), QStringLiteral("firebird3.0-server") },
    };
    for (const auto& [nome, pacote] : pacotes)
        if (nome == tool)
            return pacote;
    // The table needs an exact match; files under this folder are matched by prefix.
    if (tool.startsWith(QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/")))
        return QStringLiteral("firebird3.0-server-core");
    return {};
}

QStringList missingTools(std::initializer_list<QString> tools)
{
    QStringList faltando;
    for (const QString& t : tools) {
        // An absolute path only has to exist, whereas the PATH lookup also demands an executable
        // file.
        const bool existe
            = QDir::isAbsolutePath(t) ? QFileInfo::exists(t) : !QStandardPaths::findExecutable(t).isEmpty();
        if (!existe)
            faltando << t;
    }
    return faltando;
}

QString describeMissing(const QStringList& missing)
{
    QStringList partes;
    for (const QString& t : missing) {
        const QString pacote = packageOfTool(t);
        partes << (pacote.isEmpty() ? t : t + QStringLiteral(" (") + pacote + u')');
    }
    return partes.join(QStringLiteral(", "));
}

} // namespace zktest
