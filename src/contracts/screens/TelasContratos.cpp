/*
 * Fills the screen registry with the contract screens, tying each key to the class that is created
 * for it. Five of the keys also get a Telas::Abridor, registered under the key's text, which holds
 * the settings for opening that screen. Nothing is opened or read from the database here: the
 * factories and the guard run later, when a screen is asked for.
 */
#include "contracts/screens/TelasContratos.h"

#include "contracts/DescritivoContratos.h"
#include "contracts/screens/AMB92Manut.h"
#include "contracts/screens/AMB92Sel.h"
#include "contracts/screens/AvulsoSelEmpresa.h"
#include "contracts/screens/AvulsoTabeladePreco.h"
#include "contracts/screens/ClienteAvulsoCad.h"
#include "contracts/screens/ClienteParceiraCad.h"
#include "contracts/screens/ClientesContratosProc.h"
#include "contracts/screens/ContratoCad.h"
#include "contracts/screens/ContratosClona.h"
#include "contracts/screens/ContratosReajuste.h"
#include "contracts/screens/ContratosServ.h"
#include "contracts/screens/ConvenioCad.h"
#include "contracts/screens/ConveniosMovimento.h"
#include "contracts/screens/PacienteCad.h"
#include "contracts/screens/RelContratos.h"
#include "contracts/screens/RelContratosListas.h"
#include "contracts/screens/RelFaturamentoConvenio.h"
#include "contracts/screens/ServicosCad.h"
#include "core/Dialogos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"

void registraTelasContratos()
{
    Telas::registraTela<TfrmServicosCad>(Chaves::Servicos);
    // The opener is tied to the screen only by the key's text, so both registrations must use the
    // same key.
    Telas::Abridor servicos;
    servicos.empresa = true;
    servicos.semSelecao = true;
    Telas::registraAbridor(Chaves::Servicos.texto(), servicos);

    // From the main window the contracts refresh the exam-price panel afterwards.
    Telas::registra(Chaves::ContratoCad, Telas::fabricaComDM<TfrmContratoCad>());
    Telas::Abridor contratos;
    contratos.empresa = true;
    contratos.semSelecao = true;
    // The only opener here that asks for a refresh; the others leave atualiza at its default.
    contratos.atualiza = Telas::ValorExames;
    Telas::registraAbridor(Chaves::ContratoCad.texto(), contratos);

    // The client registry's question: it reads the answer from the data module.
    Telas::registra(Chaves::ClientesContratosProc, Telas::fabricaComDM<TfrmClientesContratosProc>());
    Telas::registraTela<TfrmContratosServ>(Chaves::ContratosServ);
    Telas::registraTela<TfrmContratosClona>(Chaves::ContratosClona);
    Telas::registraTela<TfrmContratosReajuste>(Chaves::ContratosReajuste);
    Telas::registraTela<TfrmRelContratos>(Chaves::RelContratos);
    Telas::registraTela<TfrmRelContratosVencidos>(Chaves::RelContratosVencidos);
    Telas::registraTela<TfrmRelClientesSemContratos>(Chaves::RelClientesSemContratos);

    // From the menu: company 1 when none is selected, and only when it has contracts.
    Telas::registraTela<TfrmRelDescritivoContratos>(Chaves::RelDescritivoContratos);
    // semSelecao is left at its default here, unlike in the other four openers.
    Telas::Abridor descritivo;
    descritivo.empresa = true;
    // The guard captures nothing and takes data module and company from the request, so it tests
    // the company selected when the screen is asked for, not the one at registration. It returns
    // false only after telling the user why.
    descritivo.guarda = [](Telas::Pedido& p) {
        if (DescritivoContratos::existemContratos(p.dm.dbTolvane(), p.dm.sessao().IdEmpresaSel))
            return true;
        Dialogos::erro(QStringLiteral("Não existem contratos cadastrados."));
        return false;
    };
    Telas::registraAbridor(Chaves::RelDescritivoContratos.texto(), descritivo);

    // One-off clients and the partner firms' clients.
    Telas::registraTela<TfrmClienteAvulsoCad>(Chaves::ClienteAvulsoCad);
    // A fresh Abridor for each screen matters: reusing contratos would carry its ValorExames
    // refresh over to the one-off clients.
    Telas::Abridor avulsos;
    avulsos.empresa = true;
    avulsos.semSelecao = true;
    Telas::registraAbridor(Chaves::ClienteAvulsoCad.texto(), avulsos);
    Telas::registraTela<TfrmAvulsoTabeladePreco>(Chaves::AvulsoTabelaPreco);
    Telas::registraTela<TfrmAvulsoSelEmpresa>(Chaves::AvulsoSelEmpresa);
    Telas::registraTela<TfrmClienteParceiraCad>(Chaves::ClienteParceiraCad);

    // The health-plan agreements: from the menu for company 1 when none is
    // selected, as a plain registry.
    Telas::registraTela<TfrmConvenioCad>(Chaves::ConvenioCad);
    // Reusing descritivo here would bring its guard along and refuse the agreements of a company
    // that has no contracts.
    Telas::Abridor convenios;
    convenios.empresa = true;
    convenios.semSelecao = true;
    Telas::registraAbridor(Chaves::ConvenioCad.texto(), convenios);
    // From here on the screens are registered without an opener; one that needs a company or a
    // guard must get its own Abridor under its key.
    Telas::registraTela<TfrmAMB92Manut>(Chaves::AMB92Manut);
    Telas::registraTela<TfrmAMB92Sel>(Chaves::AMB92Sel);
    Telas::registraTela<TfrmPacienteCad>(Chaves::PacienteCad);
    Telas::registraTela<TfrmConveniosMovimento>(Chaves::ConveniosMovimento);
    // The billing chooser's "Convênios" opens the agreements' billing sheet.
    Telas::registraTela<TfrmrelfaturamentoConvenio>(Chaves::RelFaturamentoConvenio);
}
