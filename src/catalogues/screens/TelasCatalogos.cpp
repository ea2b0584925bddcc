/*
 * Ties the catalogue screens' keys to the classes that are built for them, and sets how two of
 * them are opened. registraTelasCatalogos() fills the screen registry, calls the equipment and
 * vaccine groups to add theirs, and offers the filling of the agents' sort key as a service.
 * registraAberturasCatalogos() registers the openers separately. Both only record what to do
 * later.
 */
#include "catalogues/screens/TelasCatalogos.h"

#include "catalogues/AgentesRegras.h"
#include "catalogues/screens/AgentesAjustes.h"
#include "catalogues/screens/AgentesCad.h"
#include "catalogues/screens/AgentesCadAssocNocivos.h"
#include "catalogues/screens/CIDCad.h"
#include "catalogues/screens/CadExames.h"
#include "catalogues/screens/CadResponsaveis.h"
#include "catalogues/screens/CategoriaExames.h"
#include "catalogues/screens/ConfiguraAnamnese.h"
#include "catalogues/screens/ExamesBusca.h"
#include "catalogues/screens/MedicosCad.h"
#include "catalogues/screens/Tabela27.h"
#include "catalogues/screens/TelasEPI.h"
#include "catalogues/screens/TelasVacinas.h"
#include "core/AjustesAbertura.h"
#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "core/screens/chaves/ChavesCatalogos.h"

// Registering the sort-key service changes no rows: the work is done when the service is called,
// on the connection its caller passes, and its int result comes from
// preencheDescricoesOrdenadas().
void registraTelasCatalogos()
{
    Telas::registraTela<TfrmCadExames>(Chaves::TiposExames);
    Telas::registraTela<TfrmCategoriaExames>(Chaves::CategoriasExames);
    Telas::registraTela<TfrmeSocial_Tabela27>(Chaves::Procedimentos);
    Telas::registraTela<TfrmExamesBusca>(Chaves::ExamesBusca);
    Telas::registraTela<TfrmMedicosCad>(Chaves::Profissionais);
    Telas::registraTela<TfrmCadResponsaveis>(Chaves::Responsaveis);
    Telas::registraTela<TfrmCIDCad>(Chaves::Cids);
    Telas::registraTela<TfrmConfiguraAnamnese>(Chaves::ConfiguraAnamnese);
    Telas::registraTela<TfrmAgentesCad>(Chaves::Agentes);
    Telas::registra(Chaves::AgentesAjustes, Telas::fabricaComDM<TfrmAgentesAjustes>());
    Telas::registra(Chaves::AgentesCadAssocNocivos, Telas::fabricaComDM<TfrmAgentesCadAssocNocivos>());
    registraTelasEPI();
    registraTelasVacinas();
    // The main window's start fills the agents' sort key through this.
    Servicos::registra<int(zk::data::Connection&)>(AjustesAbertura::kServicoDescricaoAgentes,
        [](zk::data::Connection& c) { return AgentesRegras::preencheDescricoesOrdenadas(c); });
}

void registraAberturasCatalogos()
{
    // The exam catalogue's opener stays with the main window's plain ones.
    Telas::Abridor a;
    // Both openers below share these settings, so a change here affects the exam categories and
    // the agents alike. They are registered under literal form names, which do not follow a change
    // to the Chaves constants used above.
    a.empresa = true;
    a.semSelecao = true;
    Telas::registraAbridor(QStringLiteral("TfrmCategoriaExames"), a);
    // Company 0 becomes 1; opened from the main window it is no picker.
    Telas::registraAbridor(QStringLiteral("TfrmAgentesCad"), a);
}
