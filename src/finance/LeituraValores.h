#pragma once
// Money read back from the finance tables' NUMERIC columns; null reads as
// zero. One reading for the payables, the cash book and the reports.

#include "core/Moeda.h"

#include <QVariant>

namespace LeituraValores {

inline Moeda moeda(const QVariant& v)
{
    return v.isNull() ? Moeda() : Moeda::fromDouble(v.toDouble());
}

} // namespace LeituraValores
