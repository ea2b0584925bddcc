#pragma once
// The text of a PDF in its layout, read back with pdftotext -layout, for the
// rules tests that export a report. Fails the test when the tool fails; call
// ZK_REQUIRE_TOOLS("pdftotext") first.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace zktest {

inline QString textoDoPdf(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    EXPECT_TRUE(p.waitForFinished(60000)) << path.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << path.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace zktest
