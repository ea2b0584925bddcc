#include "platform/data/StatementCache.h"

namespace zk::data {

std::optional<KeptStatement> StatementCache::take(const QString& key)
{
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return std::nullopt;
    KeptStatement k = std::move(it.value()->statement);
    m_entries.erase(it.value());
    m_index.erase(it);
    ++m_hits;
    return k;
}

void StatementCache::put(const QString& key, KeptStatement statement)
{
    if (m_capacity <= 0)
        return;
    if (const auto it = m_index.find(key); it != m_index.end()) {
        m_entries.erase(it.value());
        m_index.erase(it);
    }
    m_entries.push_front(Entry { key, std::move(statement) });
    m_index.insert(key, m_entries.begin());
    while (int(m_entries.size()) > m_capacity) {
        m_index.remove(m_entries.back().key);
        m_entries.pop_back();
    }
}

const QSqlRecord* StatementCache::shape(const QString& sql) const
{
    const auto it = m_shapes.constFind(sql);
    return it == m_shapes.cend() ? nullptr : &it.value();
}

void StatementCache::keepShape(const QString& sql, const QSqlRecord& shape)
{
    if (m_capacity <= 0)
        return;
    if (m_shapes.size() >= m_capacity)
        m_shapes.clear();
    m_shapes.insert(sql, shape);
}

void StatementCache::clear()
{
    m_shapes.clear();
    m_procedures.reset();
    m_index.clear();
    m_entries.clear();
}

} // namespace zk::data
