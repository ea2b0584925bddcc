#include "platform/data/StatementCache.h"

#include "platform/data/FirebirdClient.h"

namespace zk::data {

// A statement prepared before a schema change of the process is not used
// again: another connection's DDL does not stop it from running on the
// table as it was, so a dropped column would go unnoticed until a reconnect.
void StatementCache::followSchemaOfStatements()
{
    const quint64 now = firebird::schemaChanges();
    if (now == m_schemaOfStatements)
        return;
    m_index.clear();
    m_entries.clear();
    m_schemaOfStatements = now;
}

std::optional<KeptStatement> StatementCache::take(const QString& key)
{
    followSchemaOfStatements();
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return std::nullopt;
    KeptStatement k = std::move(it.value()->statement);
    m_entries.erase(it.value());
    m_index.erase(it);
    ++m_hits;
    return k;
}

void StatementCache::put(const QString& key, KeptStatement statement, bool acrossTransactions)
{
    if (m_capacity <= 0)
        return;
    // Those kept before a schema change go; this one was prepared after it
    // (Sql gives back none prepared before).
    followSchemaOfStatements();
    if (const auto it = m_index.find(key); it != m_index.end()) {
        m_entries.erase(it.value());
        m_index.erase(it);
    }
    m_entries.push_front(Entry { key, std::move(statement), acrossTransactions });
    m_index.insert(key, m_entries.begin());
    while (int(m_entries.size()) > m_capacity) {
        m_index.remove(m_entries.back().key);
        m_entries.pop_back();
    }
}

namespace {
template <typename T> const T* found(const QHash<QString, T>& known, const QString& key)
{
    const auto it = known.constFind(key);
    return it == known.cend() ? nullptr : &it.value();
}

// Beyond the capacity the whole table goes: it is learnt again at once.
template <typename T> void keep(QHash<QString, T>& known, const QString& key, const T& value, int capacity)
{
    if (capacity <= 0)
        return;
    if (known.size() >= capacity)
        known.clear();
    known.insert(key, value);
}
} // namespace

const QSqlRecord* StatementCache::shape(const QString& sql)
{
    followSchema();
    return found(m_shapes, sql);
}

void StatementCache::keepShape(const QString& sql, const QSqlRecord& shape)
{
    followSchema();
    keep(m_shapes, sql, shape, m_capacity);
}

const QStringList* StatementCache::columns(const QString& table)
{
    followSchema();
    return found(m_columns, table);
}

void StatementCache::keepColumns(const QString& table, const QStringList& columns)
{
    followSchema();
    keep(m_columns, table, columns, m_capacity);
}

const QSet<QString>* StatementCache::procedures()
{
    followSchema();
    return m_procedures ? &*m_procedures : nullptr;
}

const QSet<QString>& StatementCache::keepProcedures(const QSet<QString>& names)
{
    followSchema();
    m_procedures = names;
    return *m_procedures;
}

void StatementCache::followSchema()
{
    if (firebird::schemaChanges() != m_schema)
        dropSchema();
}

void StatementCache::dropSchema()
{
    m_shapes.clear();
    m_columns.clear();
    m_procedures.reset();
    m_schema = firebird::schemaChanges();
}

bool StatementCache::dropStatements(bool keepAcrossTransactions)
{
    // A transaction that changed the schema may have rolled it back: what
    // was learnt inside it is not kept either, nor a statement prepared
    // over the changed tables.
    const quint64 now = firebird::schemaChanges();
    const bool schemaMoved = now != m_schemaAtDrop || !firebird::countsPrepares();
    if (schemaMoved)
        dropSchema();
    m_schemaAtDrop = now;
    if (keepAcrossTransactions && !schemaMoved) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->acrossTransactions) {
                ++it;
                continue;
            }
            m_index.remove(it->key);
            it = m_entries.erase(it);
        }
        return false;
    }
    m_index.clear();
    m_entries.clear();
    return true;
}

void StatementCache::clear()
{
    m_index.clear();
    m_entries.clear();
    dropSchema();
    m_schemaAtDrop = m_schema;
}

} // namespace zk::data
