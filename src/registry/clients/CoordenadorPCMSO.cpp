/*
 * Chooses between the client's own coordinator and the default passed in by one test on the kind,
 * which doCliente reads from the client's row.
 */
#include "registry/clients/CoordenadorPCMSO.h"

#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace CoordenadorPCMSO {

namespace Sql = zk::data::Sql;

bool especifico(const QString& tipoMedicoCoordenador)
{
    return tipoMedicoCoordenador.trimmed() == QLatin1String("E");
}

// There is no fallback for "E": with client physician 0 and default 7, "E" gives 0, while "P" or a
// blank kind gives 7.
int medico(const QString& tipoMedicoCoordenador, int idMedicoCliente, int medicoPadrao)
{
    return especifico(tipoMedicoCoordenador) ? idMedicoCliente : medicoPadrao;
}

int doCliente(zk::data::Connection& c, int idCliente, int medicoPadrao)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (r.empty())
        return medicoPadrao;
    return medico(r.front().value(0).toString(), r.front().value(1).toInt(), medicoPadrao);
}

} // namespace CoordenadorPCMSO
