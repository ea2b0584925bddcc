#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/MoveGrupos.h"
#include "pcmso/screens/FormatacaoPCMSOInformacao.h"
#include "pcmso/screens/SetoresClienteConsFormatacao.h"

// The formatting look-ups other subsystems open by name. The group editor and
// its dialogs are opened by the scope screen's operations (EdicaoGrupo), not
// by name.
void registraTelasGrupos()
{
    Telas::registraTela<TfrmSetoresClienteConsFormatacao>(Chaves::SetoresDaFormatacao);
    Telas::registraTela<TfrmFormatacaoPCMSOInformacao>(Chaves::FormatacaoInformacao);
    MoveGrupos::registraMoveGrupos(); // the PCMSO step of the client split
}
