/*
 * Registers factories for two client listing dialogs and the employee export screen.
 */
#include "registry/clients/screens/TelasListagens.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/ClientesTipoImp.h"
#include "registry/clients/screens/PlanilhasClientes.h"

void registraTelasListagens()
{
    Telas::registra(Chaves::ClientesTipoImp, Telas::fabricaComDM<TfrmClientesTipoImp>());
    // This dialog's constructor takes only a parent, so a plain lambda builds it without the data
    // module.
    Telas::registra(
        Chaves::DesativacaoMensagem, [](QWidget* pai) -> QWidget* { return new TfrmDesativacaoMensagem(pai); });
    Telas::registraTela<TfrmExportaEmpregados>(Chaves::PlanilhaEmpregados);
}
