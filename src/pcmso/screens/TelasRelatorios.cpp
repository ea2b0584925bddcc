#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/screens/RelFormatacao.h"
#include "pcmso/screens/RelListagemFormatacao.h"

// The formatting report, opened from the main window's reports menu and from
// the scope screen, and the formatting listing, opened from the reports menu.
void registraTelasRelatorios()
{
    Telas::registraTela<TfrmRelFormatacao>(Chaves::RelatorioFormatacao);
    Telas::registra(Chaves::RelListagemFormatacao, Telas::fabricaComDM<TfrmRelListagemFormatacao>());
}
