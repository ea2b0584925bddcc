/*
 * Builds one template database per build folder and gives each test a private copy of it.
 * DbTest::SetUp gets the path from templateDatabase, which compares a stored fingerprint with that
 * of the current scripts and runs createDatabaseFromScripts unless the file exists and the two
 * match. A lock file serialises this between processes. Script failures travel as zk::Error up to
 * SetUp, which reports their full text as a test failure.
 */
#include "support/TestDatabase.h"

#include "core/BuildInfo.h"
#include "core/DMUpdate.h"
#include "platform/common/Error.h"
#include "platform/dbadmin/DbAdmin.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <atomic>

namespace zktest {

QString sourceDir()
{
    const QByteArray env = qgetenv("ZK_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(ZK_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString binaryDir()
{
    const QByteArray env = qgetenv("ZK_BINARY_DIR");
    return env.isEmpty() ? QStringLiteral(ZK_BINARY_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

namespace {
// Fingerprint of the scripts: names, sizes and contents.
QByteArray scriptsStamp(const QString& pasta)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    const QDir dir(pasta);
    // Sorting by name keeps the hash independent of the order in which the file system lists its
    // entries.
    for (const QString& f : dir.entryList({QStringLiteral("ZK99_*.SQL")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        h.addData(f.toUtf8());
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    // A new version value makes the template out of date even when no script changed.
    h.addData(QByteArrayLiteral(ZK_SCRIPT_VERSAO));
    return h.result().toHex();
}

// Shared by both name prefixes, so connection names stay unique in the process: a first fixture
// opens test-1 and its outraMesa() then opens mesa-2.
std::atomic<int> g_seq{0};
} // namespace

void createEmptyDatabase(const QString& path)
{
    zk::data::ConnectionParams p;
    p.database = path;
    zk::dbadmin::createDatabase(p);
}

void createDatabaseFromScripts(const QString& path, const QString& pastaPrograma)
{
    const QString scripts = sourceDir() + QStringLiteral("/Scripts");
    createEmptyDatabase(path);
    zk::data::Connection c(QStringLiteral("novo-") + QUuid::createUuid().toString());
    zk::data::ConnectionParams p;
    p.database = path;
    c.open(p);
    TDMUpdate upd(c);
    upd.garanteTabelaScripts();
    QStringList lista;
    upd.Verifica_Scripts(QStringLiteral(ZK_SCRIPT_VERSAO), scripts, &lista);
    const auto r = upd.Atualiza_Sistema(lista, scripts + QLatin1Char('/'), pastaPrograma, {});
    if (r != TDMUpdate::Resultado::Sucesso)
        throw zk::Error(QStringLiteral("Os scripts não criaram o banco de dados."), upd.log_script().join(u'\n'));
    c.close();
}

QString templateDatabase()
{
    const QString pasta = binaryDir() + QStringLiteral("/test-template");
    QDir().mkpath(pasta);
    const QString path = pasta + QStringLiteral("/TEMPLATE.FDB");
    const QString stampFile = pasta + QStringLiteral("/TEMPLATE.stamp");
    const QString scripts = sourceDir() + QStringLiteral("/Scripts");

    QLockFile lock(pasta + QStringLiteral("/TEMPLATE.lock"));
    // Zero means a lock never expires by age, so waiting processes don't break in on a build that
    // outlasts Qt's 30-second default.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw zk::Error(QStringLiteral("Não foi possível travar o banco modelo dos testes."), pasta);

    const QByteArray stamp = scriptsStamp(scripts);
    QFile sf(stampFile);
    if (QFileInfo::exists(path) && sf.open(QIODevice::ReadOnly) && sf.readAll() == stamp)
        return path;
    sf.close();

    // Built beside the current template, so a failing script leaves TEMPLATE.FDB untouched; a
    // leftover from an interrupted build is removed first.
    const QString novo = pasta + QStringLiteral("/TEMPLATE.new.FDB");
    QFile::remove(novo);
    createDatabaseFromScripts(novo, pasta);
    // QFile::rename refuses to overwrite, so the old template has to go first.
    QFile::remove(path);
    if (!QFile::rename(novo, path))
        throw zk::Error(QStringLiteral("Não foi possível gravar o banco modelo."), path);
    // Written last: a build that stops earlier leaves no stamp for the new scripts, and the next
    // call starts over.
    if (sf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        sf.write(stamp);
    return path;
}

void DbTest::SetUp()
{
    ASSERT_TRUE(m_tmp.isValid());
    QString tpl;
    try {
        tpl = templateDatabase();
    } catch (const zk::Error& e) {
        FAIL() << e.fullText().toStdString();
    }
    m_path = m_tmp.filePath(QStringLiteral("TESTE.FDB"));
    ASSERT_TRUE(QFile::copy(tpl, m_path));
    // QFile::copy carries the template's permissions over, and the test has to write to its copy.
    QFile(m_path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_conn = std::make_unique<zk::data::Connection>(QStringLiteral("test-%1").arg(++g_seq));
    zk::data::ConnectionParams p;
    p.database = m_path;
    try {
        m_conn->open(p);
    } catch (const zk::Error& e) {
        FAIL() << e.fullText().toStdString();
    }
}

void DbTest::TearDown()
{
    // Ends the connection before m_tmp removes the folder holding the database.
    m_conn.reset();
}

std::unique_ptr<zk::data::Connection> DbTest::outraMesa() const
{
    auto c = std::make_unique<zk::data::Connection>(QStringLiteral("mesa-%1").arg(++g_seq));
    zk::data::ConnectionParams p;
    p.database = m_path;
    c->open(p);
    return c;
}

} // namespace zktest
