/*
 * Ties the employee screens to the application's screen registry in two separate steps. The first
 * function links each screen key to the form class that is built for it; the second describes,
 * under a form name, what has to hold before the form opens and what is refreshed for it. Both
 * only fill the registry: no form is created and no client is read until a screen is asked for.
 */
#include "registry/employees/screens/TelasEmpregados.h"

#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Alerta.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "registry/employees/screens/DemissaoTelas.h"
#include "registry/employees/screens/EmpregadoCad.h"
#include "registry/employees/screens/EmpregadoDemAlt.h"
#include "registry/employees/screens/EmpregadoFoto.h"
#include "registry/employees/screens/EmpregadosCadImp.h"
#include "registry/employees/screens/EmpregadosCadImpCli.h"
#include "registry/employees/screens/ListasDemitidos.h"
#include "registry/employees/screens/LoteEmpregadosTelas.h"

void registraTelasEmpregados()
{
    Telas::registraTela<TfrmEmpregadoCad>(Chaves::Empregados);
    Telas::registraTela<TfrmEmpregadosCadFotoZoom>(Chaves::FotoAmpliada);
    Telas::registraTela<TfrmEmpregadosCadImp>(Chaves::ListagemEmpregados);
    Telas::registra(Chaves::EmpregadosCadImpCli, Telas::fabricaComDM<TfrmEmpregadosCadImpCli>());
    Telas::registraTela<TfrmEmpregadosDemitirMens>(Chaves::DemissaoSemExame);
    Telas::registra(Chaves::EmpregadoCadCancelaDemissao, Telas::fabricaComDM<TfrmEmpregadoCadCancelaDemissao>());
    Telas::registraTela<TfrmEmpregadosCadDemitidos>(Chaves::Demitidos);
    Telas::registraTela<TfrmEmpregadosCadReadmitidos>(Chaves::Readmitidos);
    Telas::registraTela<TfrmEmpregadoDemAlt>(Chaves::EdicaoDemitido);
    Telas::registraTela<TfrmEmpregadosCadDelLote>(Chaves::EliminacaoEmLote);
    Telas::registraTela<TfrmEmpregadosCadDemLote>(Chaves::DemissaoEmLote);
    Telas::registraTela<TfrmAjustaPastasCadastro>(Chaves::AjustePastas);
    Telas::registra(Chaves::AjustesEliminaSemFicha, Telas::fabricaComDM<TfrmAjustesEliminaSemFicha>());
}

// The openers are found by a plain string, so renaming a form class also means changing its name
// here; the compiler does not notice a mismatch.
void registraAberturasEmpregados()
{
    // The employees of the selected client, unless its financial status
    // forbids their records.
    Telas::Abridor empregados;
    empregados.cliente = true;
    empregados.semSelecao = true;
    // The guard captures nothing and takes the client from the request, so it judges the client
    // selected when the screen is opened, not at registration. Returning false refuses the
    // opening.
    empregados.guarda = [](Telas::Pedido& p) {
        auto& c = p.dm.dbTolvane();
        const QString status = ClienteSelecionado::statusFinanceiro(c, p.dm.cliente().id());
        // The status is compared as text: exactly "4" or "5" refuses, while any other value, an
        // empty one included, goes on.
        if (status == u"4" || status == u"5") {
            Geral::Alerta(QStringLiteral("STATUS DO CLIENTE"),
                QStringLiteral("O status desse cliente não permite lançar\n a ficha médica de seus empregados.\n"
                               " Verificar: CADASTRO DE CLIENTES->MANUTENCAO->\n FINANCEIRO->Campo \"STATUS\""),
                false);
            return false;
        }
        // The client's PCMSOs adjusted before its employees show.
        Geral2::ProcessaAjustesPCMSO2017(c, p.dm.cliente().id());
        return true;
    };
    // The refresh options are flags joined with |. The listing across clients below adds QtdVidas
    // to these two.
    empregados.atualiza = Telas::Atualizacao::ChecaObs | Telas::Atualizacao::StatusLinha;
    Telas::registraAbridor(QStringLiteral("TfrmEmpregadoCad"), empregados);

    // The selected client's listing needs a client; the listings across
    // clients may change the selected client, so the main window refreshes it.
    Telas::Abridor listagem;
    listagem.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmEmpregadosCadImp"), listagem);
    // Unlike the listing above, this one does not set cliente, because it is not tied to the
    // selected client.
    Telas::Abridor listagemClientes;
    listagemClientes.atualiza
        = Telas::Atualizacao::ChecaObs | Telas::Atualizacao::StatusLinha | Telas::Atualizacao::QtdVidas;
    Telas::registraAbridor(QStringLiteral("TfrmEmpregadosCadImpCli"), listagemClientes);
}
