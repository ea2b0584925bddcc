/*
 * Remembers, for each connection, the statement epoch it last asked in and the last stamp
 * received. The caller checks due(), runs sql() itself and passes the answer to moved(); one mutex
 * guards the shared map.
 */
#include "platform/data/EngineSchema.h"

#include "platform/data/Connection.h"

#include <QHash>
#include <QMutex>

namespace zk::data::engineschema {

namespace {

struct Estado {
    quint64 epoch = 0;
    bool asked = false;
    QString stamp;
};

QMutex g_mutex;

QHash<const Connection*, Estado>& estados()
{
    static QHash<const Connection*, Estado> e;
    return e;
}

} // namespace

const QString& sql()
{
    static const QString text = QStringLiteral(
        "SELECT COUNT(*) || ':' || COALESCE(SUM(RDB$FORMAT), 0) || ':' || COALESCE(MAX(RDB$RELATION_ID), 0) "
        "FROM RDB$RELATIONS");
    return text;
}

bool due(const Connection& c)
{
    QMutexLocker l(&g_mutex);
    Estado& e = estados()[&c];
    if (e.asked && e.epoch == c.statementEpoch())
        return false;
    // Marked before the caller asks, so the asking statement does not ask again within the same
    // epoch.
    e.asked = true;
    e.epoch = c.statementEpoch();
    return true;
}

bool moved(const Connection& c, const QString& stamp)
{
    QMutexLocker l(&g_mutex);
    Estado& e = estados()[&c];
    // The first stamp is only a baseline: "50:120:180" returns false, and a following "50:121:180"
    // returns true.
    const bool mudou = !e.stamp.isEmpty() && stamp != e.stamp;
    e.stamp = stamp;
    return mudou;
}

// Entries are keyed by address, so a later connection at the same address would otherwise inherit
// this stamp.
void forget(const Connection& c)
{
    QMutexLocker l(&g_mutex);
    estados().remove(&c);
}

} // namespace zk::data::engineschema
