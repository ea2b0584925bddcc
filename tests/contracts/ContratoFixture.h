#pragma once
// A contract saved as the registry saves it: 01/01/2026 to 31/12/2026, due
// on the 10th, active, with `extra` values on top.

#include "contracts/Contratos.h"

#include <QDateTime>
#include <QVariantMap>

namespace zktest::contratos {

inline QVariant dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime());
}

inline int novo(zk::data::Connection& c, int empresa, int cliente, const QVariantMap& extra = {})
{
    QVariantMap v { { QStringLiteral("CODIGO_CLIENTE"), cliente }, { QStringLiteral("DATA_INICIO"), dia(2026, 1, 1) },
        { QStringLiteral("DATA_FIM"), dia(2026, 12, 31) }, { QStringLiteral("DIA_VENCIMENTO"), 10 },
        { QStringLiteral("ATIVO"), QStringLiteral("S") } };
    v.insert(extra);
    return Contratos::grava(c, empresa, v, true, 0, {}).value(QStringLiteral("ID_CONTRATO")).toInt();
}

} // namespace zktest::contratos
