#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "pcmso/screens/PCMSOLancRiscos.h"
#include "pcmso/screens/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoCategoria.h"
#include "pcmso/screens/RiscosPadraoInclusao.h"

void registraTelasRiscos()
{
    Telas::registra(QStringLiteral("TfrmPCMSOLancRiscos"), [](QWidget* p) { return new TfrmPCMSOLancRiscos(p); });
    Telas::registra(QStringLiteral("TfrmRiscosPadraoCategoria"), Telas::fabricaComDM<TfrmRiscosPadraoCategoria>());
    Telas::registra(QStringLiteral("TfrmRiscosPadrao"), Telas::fabricaComDM<TfrmRiscosPadrao>());
    Telas::registra(QStringLiteral("TfrmRiscosPadraoInclusao"), Telas::fabricaComDM<TfrmRiscosPadraoInclusao>());
}
