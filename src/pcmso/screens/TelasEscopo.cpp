/*
 * Binds the PCMSO scope screen to its key in the opener registry.
 */
#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "pcmso/screens/EscopoPCMSO.h"

void registraTelasEscopo()
{
    Telas::registraTela<TfrmEscopoPCMSO>(Chaves::EscopoPCMSO);
}
