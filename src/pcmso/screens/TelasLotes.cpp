#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/screens/AjustePCMSO.h"
#include "pcmso/screens/CompactacaoPCMSO.h"
#include "pcmso/screens/EscopoGeracao.h"
#include "pcmso/screens/ImportaPCMSOCliente.h"

// The batch runs the main window's menus open (the adjustment behind the
// supervisor's gate of its opener), and the scope screen's import from
// another client; the generation notice and screen.
void registraTelasLotes()
{
    Telas::registra(Chaves::AjustePCMSO, Telas::fabricaComDM<TfrmAjustePCMSO>());
    Telas::registra(Chaves::CompactacaoPCMSO, Telas::fabricaComDM<TfrmCompactacaoPCMSO>());
    Telas::registraTela<TfrmImportaPCMSOCliente>(Chaves::ImportaPCMSO);
    Telas::registra(Chaves::EscopoGeracaoMens, Telas::fabricaComDM<TfrmEscopoGeracaoMens>());
    Telas::registra(Chaves::EscopoGeracao, Telas::fabricaComDM<TfrmEscopoGeracao>());
}
