#include "platform/data/Transaction.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/EngineErrors.h"
#include "platform/data/FirebirdClient.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace zk::data {

namespace {
// Throws the error of a failed step, noting a lost connection on it.
[[noreturn]] void fail(Connection& c, const QSqlError& e, quint64 since, const QString& message)
{
    const DbError err = engineError(e, firebird::lastStatus(since), message);
    c.noteFailure(err);
    raise(err);
}

void execPlain(Connection& c, const QString& sql)
{
    QSqlQuery q(c.db());
    const quint64 since = firebird::statusSequence();
    if (!q.exec(sql))
        fail(c, q.lastError(), since, QStringLiteral("Erro ao controlar a transação."));
}
} // namespace

Transaction::Transaction(Connection& connection)
    : m_conn(connection)
{
    if (m_conn.m_depth == 0) {
        m_conn.reconnectIfLost();
        // Statements kept from reads outside a transaction hold the tables
        // they read: none stays over work that may change those tables.
        m_conn.dropStatements();
        QSqlDatabase db = m_conn.db();
        const quint64 since = firebird::statusSequence();
        unsigned handle = 0;
        bool started = false;
        {
            const firebird::TransactionCapture capture(&handle);
            started = db.transaction();
        }
        m_conn.m_ownerHandle = started && firebird::redirectsExecutions() ? handle : 0;
        if (!started)
            fail(m_conn, db.lastError(), since, QStringLiteral("Não foi possível iniciar a transação."));
    } else {
        m_savepoint = QStringLiteral("ZK_SP_%1").arg(++m_conn.m_savepointSeq);
        execPlain(m_conn, QStringLiteral("SAVEPOINT ") + m_savepoint);
    }
    m_level = ++m_conn.m_depth;
    m_active = true;
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

void Transaction::commit()
{
    if (!m_active)
        throw Error(QStringLiteral("Transação já encerrada."));
    Q_ASSERT(m_conn.m_depth == m_level);
    m_active = false;
    --m_conn.m_depth;
    QSqlDatabase db = m_conn.db();
    if (m_savepoint.isEmpty()) {
        // Statements kept from this transaction's reads outside it go; those
        // kept across transactions run in the next one.
        m_conn.dropStatements();
        m_conn.m_ownerHandle = 0;
        const quint64 since = firebird::statusSequence();
        if (!db.commit()) {
            // The client library has rolled the transaction back already
            // (FirebirdClient.h); the driver has let go of it.
            fail(m_conn, db.lastError(), since, QStringLiteral("Não foi possível gravar as alterações."));
        }
    } else {
        execPlain(m_conn, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
    }
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    Q_ASSERT(m_conn.m_depth == m_level);
    m_active = false;
    --m_conn.m_depth;
    QSqlDatabase db = m_conn.db();
    if (m_savepoint.isEmpty()) {
        m_conn.dropStatements();
        m_conn.m_ownerHandle = 0;
    }
    if (!db.isOpen())
        return;
    if (m_savepoint.isEmpty()) {
        if (!db.rollback())
            qWarning() << "rollback failed:" << db.lastError().text();
    } else {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_savepoint)
            || !q.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint))
            qWarning() << "savepoint rollback failed:" << q.lastError().text();
    }
}

} // namespace zk::data
