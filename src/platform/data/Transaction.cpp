#include "platform/data/Transaction.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace zk::data {

namespace {
void execPlain(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("Erro ao controlar a transação."), q.lastError().text(),
                      q.lastError().nativeErrorCode());
}
} // namespace

Transaction::Transaction(Connection& connection) : m_conn(connection)
{
    QSqlDatabase db = m_conn.db();
    if (m_conn.m_depth == 0) {
        if (!db.transaction())
            throw DbError(QStringLiteral("Não foi possível iniciar a transação."), db.lastError().text(),
                          db.lastError().nativeErrorCode());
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
        if (!db.commit()) {
            const QSqlError e = db.lastError();
            db.rollback();
            throw DbError(QStringLiteral("Não foi possível gravar as alterações."), e.text(), e.nativeErrorCode());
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
