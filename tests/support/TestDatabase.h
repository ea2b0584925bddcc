#pragma once
// Real Firebird databases for the tests.
//
// The template database is built once from every script of Scripts/ (with
// the program's own update runner) into the build folder, and rebuilt when
// the scripts change; concurrent test binaries wait on a lock while it is
// built. Each test then works on its own copy, so tests may commit freely and
// never see each other's rows.

#include "platform/data/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zktest {

QString sourceDir();
QString binaryDir();

// Path of the template database; builds it when missing or out of date.
// Throws zk::Error with the update log when a script fails.
QString templateDatabase();

// A fresh empty database (no scripts) at `path`.
void createEmptyDatabase(const QString& path);

// A new database at `path` as the first start makes it: the empty file, the
// SCRIPTS table and every script of Scripts/ applied by the update runner
// (its CONFIG.INI written into `pastaPrograma`). Throws zk::Error with the
// update log when a script fails.
void createDatabaseFromScripts(const QString& path, const QString& pastaPrograma);

// Fixture: a copy of the template per test, opened as db().
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    zk::data::Connection& db() { return *m_conn; }
    QString dbPath() const { return m_path; }
    // Another connection of this process to the test's copy, as another
    // desk (the embedded engine takes several connections of one process).
    std::unique_ptr<zk::data::Connection> outraMesa() const;
    QString tempDir() const { return m_tmp.path(); }

private:
    QTemporaryDir m_tmp;
    QString m_path;
    std::unique_ptr<zk::data::Connection> m_conn;
};

} // namespace zktest
