#pragma once
// Outside tools some tests call (LibreOffice, pdftotext, zbarimg, xmlsec1, xmllint,
// isql-fb, the Firebird server). On a developer's machine a test whose tool is
// missing is skipped with the package to install; when the environment
// variable CI is set (any value but "", "0" or "false") it fails instead,
// so a CI run never passes with a check left out. scripts/install-deps
// installs every tool named here.
//
//     ZK_REQUIRE_TOOLS("soffice", "pdftotext");
//
// The macro returns from the calling function (a test body, SetUp or
// SetUpTestSuite) when a tool is missing.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace zktest {

// True when the run is a CI run (CI is set).
bool inCi();
// The Debian package that provides a tool, for the messages.
QString packageOfTool(const QString& tool);
// The tools of the list that are not there: a name is looked up on PATH, an
// absolute path must exist. Empty when all are there.
QStringList missingTools(std::initializer_list<QString> tools);
// "soffice (libreoffice-writer-nogui), pdftotext (poppler-utils)".
QString describeMissing(const QStringList& missing);

} // namespace zktest

#define ZK_REQUIRE_TOOLS(...)                                                                                          \
    do {                                                                                                               \
        const QStringList zkFaltando_ = ::zktest::missingTools({ __VA_ARGS__ });                                       \
        if (!zkFaltando_.isEmpty()) {                                                                                  \
            if (::zktest::inCi())                                                                                      \
                GTEST_FAIL() << "CI run: required tool missing: "                                                      \
                             << ::zktest::describeMissing(zkFaltando_).toStdString();                                  \
            GTEST_SKIP() << "tool not installed, check skipped: "                                                      \
                         << ::zktest::describeMissing(zkFaltando_).toStdString();                                      \
        }                                                                                                              \
    } while (false)
