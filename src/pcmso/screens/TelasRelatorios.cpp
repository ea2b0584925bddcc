#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "pcmso/screens/RelFormatacao.h"

// The formatting report, opened from the main window's reports menu and from
// the scope screen.
void registraTelasRelatorios()
{
    Telas::registra(QStringLiteral("TfrmRelFormatacao"), Telas::fabricaComDM<TfrmRelFormatacao>());
}
