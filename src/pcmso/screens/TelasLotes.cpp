#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "pcmso/screens/AjustePCMSO.h"
#include "pcmso/screens/CompactacaoPCMSO.h"

// The batch runs the main window's menus open (the adjustment behind the
// supervisor's gate of its opener).
void registraTelasLotes()
{
    Telas::registra(QStringLiteral("TfrmAjustePCMSO"), Telas::fabricaComDM<TfrmAjustePCMSO>());
    Telas::registra(QStringLiteral("TfrmCompactacaoPCMSO"), Telas::fabricaComDM<TfrmCompactacaoPCMSO>());
}
