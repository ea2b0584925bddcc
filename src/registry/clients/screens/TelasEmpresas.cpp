/*
 * Registers factories for the client and partner-company screens, and an opener for the client
 * screen alone.
 */
#include "registry/clients/screens/TelasEmpresas.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/ClienteCad.h"
#include "registry/clients/screens/ParceirasCad.h"

void registraTelasEmpresas()
{
    Telas::registra(Chaves::ClienteCad, Telas::fabricaComDM<TfrmClienteCad>());
    Telas::registraTela<TfrmSubContratada>(Chaves::Parceiras);
}

void registraAberturasEmpresas()
{
    // The client may have changed: its observations and eSocial panel again.
    Telas::Abridor a;
    a.semSelecao = true;
    // The two flags are combined with a bitwise OR, so one opener asks for both refreshes.
    a.atualiza = Telas::Atualizacao::ChecaObs | Telas::Atualizacao::PaineleSocial;
    Telas::registraAbridor(QStringLiteral("TfrmClienteCad"), a);
}
