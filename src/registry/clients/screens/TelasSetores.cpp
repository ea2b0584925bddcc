#include "registry/clients/screens/TelasSetores.h"

#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "core/Selecao.h"
#include "core/screens/Telas.h"
#include "registry/clients/screens/CentroCustosCad.h"
#include "registry/clients/screens/FuncaoSel.h"
#include "registry/clients/screens/FuncoesClienteCad.h"
#include "registry/clients/screens/SetorSel.h"
#include "registry/clients/screens/SetoresClienteCad.h"
#include "registry/clients/screens/TelasPadroes.h"

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, dm->cliente().id(), parent) : nullptr;
    };
}
} // namespace

void registraTelasSetores()
{
    Telas::registra(QStringLiteral("TfrmSetoresClienteCad"), fabrica<TfrmSetoresClienteCad>());
    Telas::registra(QStringLiteral("TfrmFuncoesClienteCad"), fabrica<TfrmFuncoesClienteCad>());
    Telas::registra(QStringLiteral("TfrmCentroCustosCli_Cad"), fabrica<TfrmCentroCustosCli_Cad>());
    Telas::registra(QStringLiteral("TfrmSetoresClienteCons"), fabrica<TfrmSetoresClienteCons>());
    Telas::registra(QStringLiteral("TfrmFuncoesClienteCons"), fabrica<TfrmFuncoesClienteCons>());
    Telas::registra(QStringLiteral("TfrmSelSetores"), fabrica<TfrmSelSetores>());
    Telas::registra(QStringLiteral("TfrmSelFuncoes"), fabrica<TfrmSelFuncoes>());
    registraTelasPadroes();
}

void registraAberturasSetores()
{
    // The selected client's sectors and functions, with its PCMSO context.
    Telas::Abridor a;
    a.cliente = true;
    a.semSelecao = true;
    a.guarda = [](Telas::Pedido& p) {
        const auto u = Geral2::ContextoPCMSO(p.dm.dbTolvane(), p.dm.cliente().id());
        p.dm.selecao().IdPCMSOSel = u.idPCMSO;
        p.dm.selecao().UltimoAnoBasePCMSO = u.anoBase;
        return true;
    };
    Telas::registraAbridor(QStringLiteral("TfrmSetoresClienteCad"), a);
    Telas::registraAbridor(QStringLiteral("TfrmFuncoesClienteCad"), a);
}
