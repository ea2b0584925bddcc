#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "pcmso/screens/AgentesNocivosOutros.h"
#include "pcmso/screens/AgentesNocivosTrocar.h"
#include "pcmso/screens/PCMSOLancRiscos.h"
#include "pcmso/screens/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoCategoria.h"
#include "pcmso/screens/RiscosPadraoInclusao.h"
#include "pcmso/screens/S2240_Edita_Troca_Risco.h"

void registraTelasRiscos()
{
    Telas::registra(QStringLiteral("TfrmPCMSOLancRiscos"), [](QWidget* p) { return new TfrmPCMSOLancRiscos(p); });
    Telas::registra(QStringLiteral("TfrmRiscosPadraoCategoria"), Telas::fabricaComDM<TfrmRiscosPadraoCategoria>());
    Telas::registra(QStringLiteral("TfrmRiscosPadrao"), Telas::fabricaComDM<TfrmRiscosPadrao>());
    Telas::registra(QStringLiteral("TfrmRiscosPadraoInclusao"), Telas::fabricaComDM<TfrmRiscosPadraoInclusao>());
    Telas::registra(
        QStringLiteral("TfrmAgentesNocivosOutros"), [](QWidget* p) { return new TfrmAgentesNocivosOutros(p); });
    Telas::registra(
        QStringLiteral("TfrmS2240_Edita_Troca_Risco"), [](QWidget* p) { return new TfrmS2240_Edita_Troca_Risco(p); });
    Telas::registra(QStringLiteral("TfrmAgentesNocivosTrocar"), Telas::fabricaComDM<TfrmAgentesNocivosTrocar>());
}
