/*
 * Checks the operator's right, hands the agent and association data over through fields of the
 * data module, and opens the agent catalogue for picking.
 */
#include "pcmso/screens/CadastroAgentes.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"

namespace CadastroAgentes {

bool abre(TDMBase& dm, QWidget* pai, const Entrega& e)
{
    if (!dm.sessao().Direitos.VerifAgentes) {
        Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
        return false;
    }
    // Every hand-over field is written before the catalogue opens, so nothing from an earlier
    // opening remains.
    dm.RiscoCompostoATrocar_codigo = e.trocarCodigo;
    dm.RiscoCompostoATrocar_codigo_esocial = e.trocarCodigoESocial;
    dm.RiscoCompostoATrocar_descricao = e.trocarDescricao;
    dm.RiscoCompostoATrocar_grupo = e.trocarGrupo;
    dm.RiscoCompostoAAssociar_codigo = e.associarCodigo;
    // Without an association code, its description and group are dropped too.
    dm.RiscoCompostoAAssociar_descricao = e.associarCodigo.isEmpty() ? QString() : e.associarDescricao;
    dm.RiscoCompostoAAssociar_grupo = e.associarCodigo.isEmpty() ? QString() : e.associarGrupo;
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        if (auto* r = qobject_cast<RegistryScreen*>(w))
            r->mostraSelecao(true);
    };
    Telas::abre(Chaves::Agentes, pai, a);
    // The banner is the scope screen's hand-over of one opening only.
    dm.RiscoCompostoAAssociar_codigo.clear();
    // True says that the right was granted, not that an agent was picked.
    return true;
}

} // namespace CadastroAgentes
