/*
 * Gives report tests their paths, a comparison with stored reference texts and a way to run
 * external programs under a time limit. The paths start from environment variables naming the
 * source and build trees; without a build tree the output goes to the temporary folder.
 */
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zkreport {

void expectGolden(const QString& name, const QString& dump)
{
    const QString path = qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/report/golden/")
                         + name + QStringLiteral(".txt");
    // Only the number 1 rewrites the reference, and that run returns before comparing anything.
    if (qEnvironmentVariableIntValue("ZK_REGENERATE_GOLDEN") == 1) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(dump.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly))
        << "missing reference " << path.toStdString() << " (run with ZK_REGENERATE_GOLDEN=1 to create it)";
    EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), dump.toStdString()) << "reference: " << path.toStdString();
}

QString outputDir()
{
    const QString base = qEnvironmentVariable("ZK_BINARY_DIR", QDir::tempPath());
    const QString dir = base + QStringLiteral("/test-output/report");
    QDir().mkpath(dir);
    return dir;
}

QString templatePath(const QString& name)
{
    return qEnvironmentVariable("ZK_SOURCE_DIR") + QStringLiteral("/tests/platform/report/templates/") + name
           + QStringLiteral(".json");
}

bool hasTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString run(const QString& program, const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(30000);
    // Exit status and code mean something only once the process has finished, so a failed start or
    // the 30-second limit is ruled out first.
    if (ok)
        *ok = done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace zkreport
