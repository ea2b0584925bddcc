/*
 * Forwards each call to the installation's variants object and keeps no copy, so a caller gets
 * whatever that object returns then.
 */
#include "medical_record/InstalacaoFicha.h"

#include "core/Variantes.h"

namespace InstalacaoFicha {

int AgenteErgonomicoVarianteX()
{
    return Variantes::instalacao().agenteErgonomicoVarianteX();
}

int ClienteVarianteFaturamento()
{
    return Variantes::instalacao().clienteVarianteFaturamento();
}

QList<int> ClientesExameBetaHCG()
{
    return Variantes::instalacao().clientesExameBetaHCG();
}

} // namespace InstalacaoFicha
