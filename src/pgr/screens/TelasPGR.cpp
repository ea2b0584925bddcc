/*
 * Binds each PGR screen class to its key, then adds opener hooks to two of those keys: one
 * refreshes a panel after the screen, the other may refuse to open it. Hooks and screens meet
 * through the key alone, so both registrations must use the same one.
 */
#include "pgr/screens/TelasPGR.h"

#include "core/Dialogos.h"
#include "core/ModoDesenvolvedor.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "pgr/screens/CatalogosPGRCad.h"
#include "pgr/screens/ControleRevisoesTela.h"
#include "pgr/screens/DeclaracaoAusenciaRiscoTela.h"
#include "pgr/screens/InventarioRiscos.h"

namespace {

void registraAbridores()
{
    // The main window's validity panel shows the PGR's period: read again
    // after the inventory closed from the menu.
    Telas::Abridor inventario;
    // An empty item skips the refresh, so openings that carry no menu item leave the validity
    // panel alone.
    inventario.depois = [](Telas::Pedido& p) {
        if (!p.item.isEmpty())
            p.atualiza(Telas::Validades);
    };
    Telas::registraAbridor(Chaves::InventarioPGR.texto(), inventario);

    Telas::Abridor declaracao;
    // Returning false refuses the opening, after the message has told the user why; in developer
    // mode the guard passes silently.
    declaracao.guarda = [](Telas::Pedido&) {
        if (ModoDesenvolvedor::ativo(ModoDesenvolvedor::Exige::Qualquer))
            return true;
        Dialogos::erro(QStringLiteral("Rotina em desenvolvimento !!!"));
        return false;
    };
    Telas::registraAbridor(Chaves::DeclaracaoAusenciaRisco.texto(), declaracao);
}

} // namespace

void registraTelasPGR()
{
    Telas::registraTela<TfrmPGR_InventarioRiscos>(Chaves::InventarioPGR);
    Telas::registraTela<TfrmPGR_DeclaracaoAusenciaRisco>(Chaves::DeclaracaoAusenciaRisco);
    Telas::registraTela<TfrmPGR_AcoesCad>(Chaves::AcoesPGR);
    Telas::registraTela<TfrmPGR_Tab_Perigos>(Chaves::PerigosPGR);
    Telas::registraTela<TfrmPGR_Tab_Criterios>(Chaves::CriteriosPGR);
    Telas::registraTela<TfrmPGRControleRevisoes>(Chaves::ControleRevisoesPGR);
    registraAbridores();
}
