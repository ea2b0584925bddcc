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
void execPlain(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    const quint64 since = firebird::statusSequence();
    if (!q.exec(sql))
        raise(
            engineError(q.lastError(), firebird::lastStatus(since), QStringLiteral("Erro ao controlar a transação.")));
}
} // namespace

Transaction::Transaction(Connection& connection) : m_conn(connection)
{
    QSqlDatabase db = m_conn.db();
    if (m_conn.m_depth == 0) {
        const quint64 since = firebird::statusSequence();
        if (!db.transaction())
            raise(engineError(
                db.lastError(), firebird::lastStatus(since), QStringLiteral("Não foi possível iniciar a transação.")));
    } else {
        m_savepoint = QStringLiteral("ZK_SP_%1").arg(++m_conn.m_savepointSeq);
        execPlain(db, QStringLiteral("SAVEPOINT ") + m_savepoint);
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
        // Kept statements hold this transaction's handle.
        m_conn.clearStatements();
        const quint64 since = firebird::statusSequence();
        if (!db.commit()) {
            // The client library has rolled the transaction back already
            // (FirebirdClient.h); the driver has let go of it.
            const QSqlError e = db.lastError();
            raise(
                engineError(e, firebird::lastStatus(since), QStringLiteral("Não foi possível gravar as alterações.")));
        }
    } else {
        execPlain(db, QStringLiteral("RELEASE SAVEPOINT ") + m_savepoint);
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
    if (m_savepoint.isEmpty())
        m_conn.clearStatements();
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
