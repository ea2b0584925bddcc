/*
 * Opens, closes and reopens one named Qt connection to Firebird, on the caller's thread or ahead
 * of need on a worker. open() either takes the outcome waiting in m_ahead or goes through close()
 * and attach(); whatever touches the attachment joins the worker first. Dropping statements moves
 * the epochs forward and ends the reader, at once or when its last holder lets go. A loss is only
 * marked by noteFailure(); reconnectIfLost() later opens again with the parameters in m_params.
 */
#include "platform/data/Connection.h"

#include "platform/common/Error.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/EngineSchema.h"
#include "platform/data/FirebirdClient.h"
#include "platform/data/StatementCache.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <ctime>
#include <exception>
#include <thread>

namespace zk::data {

// The worker writes `error` and open() reads it only after the join, which is why no lock is
// needed. The worker must be joined before this is destroyed, since destroying a joinable
// std::thread ends the program.
struct Connection::Ahead {
    ConnectionParams params;
    std::thread worker;
    std::exception_ptr error;
};

namespace {
// The driver gives every TIMESTAMP as a local QDateTime, which Qt builds
// through mktime; with TZ unset glibc's mktime checks /etc/localtime again
// at each call (a stat per value read). TZ naming that same file gives the
// same zone, read once.
void zoneReadOnce()
{
    // The initialiser runs once per process, however many connections are made; a TZ already set
    // in the environment is left as it is.
    static const bool once = [] {
        if (!qEnvironmentVariableIsSet("TZ")) {
            qputenv("TZ", ":/etc/localtime");
            tzset();
        }
        return true;
    }();
    Q_UNUSED(once);
}
} // namespace

Connection::Connection(const QString& name)
    : m_name(name)
    , m_statements(std::make_unique<StatementCache>())
{
    zoneReadOnce();
}

Connection::~Connection()
{
    // First, because it joins a worker that still uses this object, and because Qt wants no open
    // handle to the name when it is removed.
    close();
    engineschema::forget(*this);
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void Connection::open(const ConnectionParams& params)
{
    waitAhead();
    // Moving m_ahead out settles the attempt whatever follows. After a stored error the next
    // open() with the same parameters therefore really tries again.
    if (const std::unique_ptr<Ahead> ahead = std::move(m_ahead); ahead && ahead->params == params) {
        // What close() would drop, nothing having used the connection yet;
        // the attachment itself stays.
        clearStatements();
        m_depth = 0;
        if (ahead->error)
            std::rethrow_exception(ahead->error);
        return;
    }
    close();
    attach(params);
}

void Connection::openAhead(const ConnectionParams& params)
{
    if (m_ahead || QSqlDatabase::contains(m_name))
        return;
    auto ahead = std::make_unique<Ahead>();
    ahead->params = params;
    Ahead* a = ahead.get();
    QThread* home = QThread::currentThread();
    // An exception leaving a thread's function would end the program, so it is kept for open() to
    // rethrow.
    a->worker = std::thread([this, a, home] {
        try {
            attach(a->params);
        } catch (...) {
            a->error = std::current_exception();
        }
        // Qt lets a connection be used only on the thread its driver lives
        // on: from now on the caller's.
        if (QSqlDriver* driver = QSqlDatabase::database(m_name, false).driver())
            driver->moveToThread(home);
    });
    m_ahead = std::move(ahead);
}

void Connection::waitAhead() const
{
    // After the first join the thread is no longer joinable and later calls return at once;
    // m_ahead stays for open() to collect.
    if (m_ahead && m_ahead->worker.joinable())
        m_ahead->worker.join();
}

// May run on the worker, so it asks QSqlDatabase directly: db() and isOpen() would join the very
// thread they run on.
void Connection::attach(const ConnectionParams& params)
{
    m_params = params;
    QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                     : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    if (!db.isValid())
        throw DbError(QStringLiteral("O driver Firebird do Qt não está instalado."), QStringLiteral("QIBASE"));
    db.setDatabaseName(params.database);
    db.setHostName(params.server);
    if (!params.server.isEmpty())
        db.setPort(params.port);
    db.setUserName(params.user);
    db.setPassword(params.password);
    QString options = QStringLiteral("ISC_DPB_LC_CTYPE=UTF8");
    if (!params.role.isEmpty())
        options += QStringLiteral(";ISC_DPB_SQL_ROLE_NAME=") + params.role;
    db.setConnectOptions(options);
    static const bool hooked = [] {
        const bool active = firebird::hooksActive();
        if (!active)
            qWarning("The Firebird client hooks are not linked in: transactions wait for locks without limit.");
        return active;
    }();
    Q_UNUSED(hooked);
    const quint64 since = firebird::statusSequence();
    if (!db.open()) {
        const DbError e = engineError(
            db.lastError(), firebird::lastStatus(since), QStringLiteral("Não foi possível abrir o banco de dados."));
        // A network failure before there is a connection: nothing answers.
        if (e.kind() == DbError::Kind::ConnectionLost)
            throw DbError(DbError::Kind::ServerUnreachable, e.detail(), e.nativeCode());
        raise(e);
    }
    m_depth = 0;
    m_lost = false;
}

void Connection::clearStatements()
{
    m_statements->clear();
    ++m_keptEpoch;
    endStatements();
}

void Connection::dropStatements()
{
    if (m_statements->dropStatements(firebird::redirectsExecutions()))
        ++m_keptEpoch;
    endStatements();
}

// With the reader held twice, this only marks it stale; the first releaseReader() leaves one
// holder, the second reaches 0 and ends it.
void Connection::endStatements()
{
    ++m_statementEpoch;
    if (m_readerInUse > 0)
        m_readerStale = true;
    else
        firebird::endReader(m_reader);
}

void Connection::releaseReader()
{
    if (--m_readerInUse == 0 && m_readerStale) {
        m_readerStale = false;
        firebird::endReader(m_reader);
    }
}

void Connection::close()
{
    waitAhead();
    m_ahead.reset();
    clearStatements();
    // The engine refuses to detach with a transaction open.
    firebird::endReader(m_reader);
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen()) {
        if (m_depth > 0)
            db.rollback();
        db.close();
    }
    m_depth = 0;
}

bool Connection::isOpen() const
{
    waitAhead();
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::noteFailure(const DbError& e)
{
    if (e.kind() == DbError::Kind::ConnectionLost)
        m_lost = true;
}

void Connection::reconnectIfLost()
{
    if (!m_lost)
        return;
    if (m_depth > 0)
        throw DbError(DbError::Kind::ConnectionLost,
            QStringLiteral("The transaction open when the connection was lost has not ended yet."));
    dropStateOfLostHandle();
    try {
        open(m_params);
    } catch (const DbError& e) {
        m_lost = true;
        // attach() reports a silent server as ServerUnreachable; callers here get ConnectionLost
        // instead, and m_lost stays set so that the next statement tries again.
        throw DbError(DbError::Kind::ConnectionLost, e.detail(), e.nativeCode());
    }
    ++m_reconnections;
}

void Connection::dropStateOfLostHandle()
{
    // The kept statements and the reader belong to the dead handle.
    clearStatements();
    firebird::endReader(m_reader);
}

QSqlDatabase Connection::db() const
{
    waitAhead();
    // The false keeps Qt from opening the connection by itself, outside attach() and its error
    // handling.
    return QSqlDatabase::database(m_name, false);
}

} // namespace zk::data
