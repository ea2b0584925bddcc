#pragma once
// The text of a PDF in its layout, read back with pdftotext -layout, for the
// rules tests that export a report. Fails the test when the tool fails; call
// ZK_REQUIRE_TOOLS("pdftotext") first.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace zktest {

// `layout` false: the text in reading order, each object's text kept whole
// (no column padding inside it).
inline QString textoDoPdf(const QString& path, bool layout = true)
{
    QStringList args { path, QStringLiteral("-") };
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    EXPECT_TRUE(p.waitForFinished(60000)) << path.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << path.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace zktest
