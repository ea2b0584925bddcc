#pragma once
// Small private helpers of the shared database services (lookups, prices,
// audit, numbering, domain routines): typed reads of a first row and the
// global parameter row. Not for use outside these units.

#include "core/Moeda.h"
#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

namespace Geral::servicos {

using zk::data::Connection;
using zk::data::Params;

inline QString texto(Connection& c, const QString& sql, const Params& p = {})
{
    const QVariant v = zk::data::Sql::value(c, sql, p);
    return v.isNull() ? QString() : v.toString();
}

inline int inteiro(Connection& c, const QString& sql, const Params& p = {})
{
    const QVariant v = zk::data::Sql::value(c, sql, p);
    return v.isNull() ? 0 : v.toInt();
}

inline std::optional<QSqlRecord> linha(Connection& c, const QString& sql, const Params& p = {})
{
    auto rs = zk::data::Sql::rows(c, sql, p);
    if (rs.empty())
        return std::nullopt;
    return rs.front();
}

// NUMERIC(15,2) read without passing through binary floating point when the
// driver hands the text form; null reads as zero.
inline Moeda moeda(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString) {
        if (auto m = Moeda::fromTexto(v.toString()))
            return *m;
    }
    return Moeda::fromDouble(v.toDouble());
}

inline int inteiroDe(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

inline QString textoDe(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The global parameter row (there is one); empty record when missing.
inline QSqlRecord parametrosGerais(Connection& c)
{
    return ParametrosGerais::le(c).registro();
}

} // namespace Geral::servicos
