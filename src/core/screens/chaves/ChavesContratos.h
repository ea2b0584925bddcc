#pragma once
// The typed keys of the contract screens (contracts registers them).

#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// The services register; as a picker it gives the chosen service's code.
inline const Telas::Chave<Telas::Nada, QString> Servicos { "TfrmServicosCad" };

// The contract registry, opened from the main window and the billing screen.
inline const Telas::ChaveSimples ContratoCad { "TfrmContratoCad" };
// Which clients' contracts the client registry processes.
inline const Telas::ChaveSimples ClientesContratosProc { "TfrmClientesContratosProc" };
// The services of a contract, opened by the contract's save with its id.
inline const Telas::Chave<int, Telas::Nada> ContratosServ { "TfrmContratosServ" };
// The clone's target: given the source client, the client chosen.
inline const Telas::Chave<int, int> ContratosClona { "TfrmContratosClona" };
// The price readjustment of the chosen clients' contracts.
inline const Telas::ChaveSimples ContratosReajuste { "TfrmContratosReajuste" };
// The print of a contract (its id) as a contract or a proposal.
inline const Telas::Chave<int, Telas::Nada> RelContratos { "TfrmRelContratos" };
// The administration listings of contracts due and clients without contract.
inline const Telas::ChaveSimples RelContratosVencidos { "TfrmRelContratosVencidos" };
inline const Telas::ChaveSimples RelClientesSemContratos { "TfrmRelClientesSemContratos" };
// The contracts with their services and prices, from the menu and the services screen.
inline const Telas::ChaveSimples RelDescritivoContratos { "TfrmRelDescritivoContratos" };

// One-off clients: the register, as a picker the chosen client's id; the
// price table of one client; the walk-in employee search within a client,
// giving the chosen employee's code; the partner firms' clients, as a
// picker the chosen client's id.
inline const Telas::Chave<Telas::Nada, int> ClienteAvulsoCad { "TfrmClienteAvulsoCad" };
inline const Telas::Chave<int, Telas::Nada> AvulsoTabelaPreco { "TfrmAvulsoTabeladePreco" };
inline const Telas::Chave<int, int> AvulsoSelEmpresa { "TfrmAvulsoSelEmpresa" };
inline const Telas::Chave<Telas::Nada, int> ClienteParceiraCad { "TfrmClienteParceiraCad" };

// The health-plan agreements of the selected company; as a picker the
// chosen agreement's id.
inline const Telas::Chave<Telas::Nada, int> ConvenioCad { "TfrmConvenioCad" };
// The clinic's own procedures of the AMB92 table, opened on a procedure.
inline const Telas::Chave<int, Telas::Nada> AMB92Manut { "TfrmAMB92Manut" };
// The procedure chosen in the AMB92 picker, with its CH count (0: none).
struct ProcedimentoAMB92 {
    int id = 0;
    double valorCH = 0;
    bool operator==(const ProcedimentoAMB92&) const = default;
};
inline const Telas::Chave<Telas::Nada, ProcedimentoAMB92> AMB92Sel { "TfrmAMB92Sel" };
// The health-plan patients, from the menu.
inline const Telas::ChaveSimples PacienteCad { "TfrmPacienteCad" };
// The attendances of one health-plan patient (its id).
inline const Telas::Chave<int, Telas::Nada> ConveniosMovimento { "TfrmConveniosMovimento" };
// The health-plan billing sheet, from the billing chooser's "Convênios".
inline const Telas::ChaveSimples RelFaturamentoConvenio { "TfrmrelfaturamentoConvenio" };

} // namespace Chaves
