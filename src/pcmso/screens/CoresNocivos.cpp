/*
 * Picks a Table-24 row's colours by turning its group into an agent letter for daLetra().
 */
#include "pcmso/screens/CoresNocivos.h"

#include "pcmso/NocivosGrupo.h"

namespace CoresRiscos {

std::optional<Cor> doGrupo(const QString& grupo, const QString& codigo)
{
    const QString g = grupo.trimmed();
    // The code is tested along with the first group, so a chemical code outranks "FÍSICOS" or
    // "BIOLÓGICOS".
    if (g == QStringLiteral("QUÍMICOS") || (!codigo.isEmpty() && NocivosGrupo::codigoAssociacaoQuimico(codigo)))
        return daLetra(QStringLiteral("Q"));
    if (g == QStringLiteral("FÍSICOS"))
        return daLetra(QStringLiteral("F"));
    if (g == QStringLiteral("BIOLÓGICOS"))
        return daLetra(QStringLiteral("B"));
    return std::nullopt;
}

} // namespace CoresRiscos
