#include "registry/employees/screens/TelasEmpregados.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "core/Selecao.h"
#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "registry/employees/screens/DemissaoTelas.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "registry/employees/screens/ListasDemitidos.h"

void registraTelasEmpregados()
{
    Telas::registra(QStringLiteral("TfrmEmpregadoCad"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadoCad(*dm, parent) : nullptr;
    });
    Telas::registra(QStringLiteral("TfrmEmpregadosDemitirMens"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadosDemitirMens(*dm, parent) : nullptr;
    });
    Telas::registra(QStringLiteral("TfrmEmpregadoCadCancelaDemissao"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadoCadCancelaDemissao(*dm, parent) : nullptr;
    });
    Telas::registra(QStringLiteral("TfrmEmpregadosCadDemitidos"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadosCadDemitidos(*dm, parent) : nullptr;
    });
    Telas::registra(QStringLiteral("TfrmEmpregadosCadReadmitidos"), [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmEmpregadosCadReadmitidos(*dm, parent) : nullptr;
    });
}

void registraAberturasEmpregados()
{
    // The employees of the selected client, unless its financial status
    // forbids their records; they open with the client's PCMSO context.
    Telas::Abridor empregados;
    empregados.cliente = true;
    empregados.semSelecao = true;
    empregados.guarda = [](Telas::Pedido& p) {
        auto& c = p.dm.dbTolvane();
        const QString status = ClienteSelecionado::statusFinanceiro(c, p.dm.IdClienteSel);
        if (status == u"4" || status == u"5") {
            Geral::Alerta(QStringLiteral("STATUS DO CLIENTE"),
                          QStringLiteral("O status desse cliente não permite lançar\n a ficha médica de seus empregados.\n"
                                         " Verificar: CADASTRO DE CLIENTES->MANUTENCAO->\n FINANCEIRO->Campo \"STATUS\""),
                          false);
            return false;
        }
        const auto u = Geral2::ContextoPCMSO(c, p.dm.IdClienteSel);
        p.dm.selecao().IdPCMSOSel = u.idPCMSO;
        p.dm.selecao().UltimoAnoBasePCMSO = u.anoBase;
        return true;
    };
    empregados.atualiza = Telas::Atualizacao::ChecaObs | Telas::Atualizacao::StatusLinha;
    Telas::registraAbridor(QStringLiteral("TfrmEmpregadoCad"), empregados);
}
