/*
 * Binds the risk screens to their keys in the opener registry. Three of them take just the parent
 * widget, so a lambda builds them; the other four use the factory that Telas::fabricaComDM makes
 * for their class. A lambda creates a new screen each time it is called, so registering builds
 * none of those three.
 */
#include "pcmso/screens/TelasPcmso.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "pcmso/screens/AgentesNocivosOutros.h"
#include "pcmso/screens/AgentesNocivosTrocar.h"
#include "pcmso/screens/PCMSOLancRiscos.h"
#include "pcmso/screens/RiscosPadrao.h"
#include "pcmso/screens/RiscosPadraoCategoria.h"
#include "pcmso/screens/RiscosPadraoInclusao.h"
#include "pcmso/screens/S2240_Edita_Troca_Risco.h"

void registraTelasRiscos()
{
    Telas::registra(Chaves::PCMSOLancRiscos, [](QWidget* p) { return new TfrmPCMSOLancRiscos(p); });
    Telas::registra(Chaves::RiscosPadraoCategoria, Telas::fabricaComDM<TfrmRiscosPadraoCategoria>());
    Telas::registra(Chaves::RiscosPadrao, Telas::fabricaComDM<TfrmRiscosPadrao>());
    Telas::registra(Chaves::RiscosPadraoInclusao, Telas::fabricaComDM<TfrmRiscosPadraoInclusao>());
    Telas::registra(Chaves::AgentesNocivosOutros, [](QWidget* p) { return new TfrmAgentesNocivosOutros(p); });
    Telas::registra(Chaves::S2240_Edita_Troca_Risco, [](QWidget* p) { return new TfrmS2240_Edita_Troca_Risco(p); });
    Telas::registra(Chaves::AgentesNocivosTrocar, Telas::fabricaComDM<TfrmAgentesNocivosTrocar>());
}
