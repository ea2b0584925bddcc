/*
 * Registers the sector, function and cost-centre screens and the openers of the two client
 * registries. Registries take a client id and hand back a code, while the other screens registered
 * here work on the client selected when they open. Registering these screens also registers the
 * standard catalogues.
 */
#include "registry/clients/screens/TelasSetores.h"

#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/CentroCustosCad.h"
#include "registry/clients/screens/FuncaoSel.h"
#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/SetorSel.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/TelasPadroes.h"

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    // Data module and client are both read when the form is built, so a later change of client
    // reaches only forms opened after it.
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, dm->cliente().id(), parent) : nullptr;
    };
}

// A client's registry (0: the selected client's), which as a picker gives
// back the code chosen or included.
template <class Tela> void registraCadastro(const Telas::Chave<int, int>& chave)
{
    Telas::registra(
        chave,
        [](QWidget* parent, const int& idCliente) -> QWidget* {
            TDMBase* dm = TDMBase::instancia();
            // A positive id wins; 0 or a negative one falls back to the selected client.
            return dm ? new Tela(*dm, idCliente > 0 ? idCliente : dm->cliente().id(), parent) : nullptr;
        },
        [](QWidget* w) -> std::optional<int> {
            // The registry hands back a plain QWidget, so the type is checked first; a widget of
            // another class gives no result instead of a bad cast.
            auto* t = qobject_cast<Tela*>(w);
            return t ? t->saida() : std::nullopt;
        });
}
} // namespace

void registraTelasSetores()
{
    registraCadastro<TfrmSetoresClienteCad>(Chaves::SetoresCliente);
    registraCadastro<TfrmFuncoesClienteCad>(Chaves::FuncoesCliente);
    Telas::registra(Chaves::CentroCustosCli_Cad, fabrica<TfrmCentroCustosCli_Cad>());
    Telas::registra(Chaves::SetoresClienteCons, fabrica<TfrmSetoresClienteCons>());
    Telas::registra(Chaves::FuncoesClienteCons, fabrica<TfrmFuncoesClienteCons>());
    Telas::registra(Chaves::SelSetores, fabrica<TfrmSelSetores>());
    Telas::registra(Chaves::SelFuncoes, fabrica<TfrmSelFuncoes>());
    registraTelasPadroes();
}

void registraAberturasSetores()
{
    // The selected client's sectors and functions, its PCMSOs adjusted first.
    Telas::Abridor a;
    a.cliente = true;
    a.semSelecao = true;
    // The guard adjusts the selected client's PCMSO records on each opening through these names
    // and then returns true, so it never turns an opening down itself.
    a.guarda = [](Telas::Pedido& p) {
        Geral2::ProcessaAjustesPCMSO2017(p.dm.dbTolvane(), p.dm.cliente().id());
        return true;
    };
    Telas::registraAbridor(QStringLiteral("TfrmSetoresClienteCad"), a);
    Telas::registraAbridor(QStringLiteral("TfrmFuncoesClienteCad"), a);
}
