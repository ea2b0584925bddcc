#pragma once
// The typed keys of the finance registers (finance registers them). Declared
// in core so that the services, contracts and billing below open them; as a
// picker each gives back the code chosen in that opening.

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::Chave<Telas::Nada, int> CentrosCusto { "TfrmCentroCustosCad" };
inline const Telas::Chave<Telas::Nada, int> Contas { "TfrmContasCad" };
inline const Telas::Chave<Telas::Nada, int> Bancos { "TfrmBancosCad" };
inline const Telas::Chave<Telas::Nada, int> Historicos { "TfrmHistoricoCad" };
inline const Telas::Chave<Telas::Nada, int> Fornecedores { "TfrmFornecCad" };
// The payables: one instance per run, modeless.
inline const Telas::ChaveSimples Pagar { "TfrmPagarCad" };
// The cash book: one instance per run, modeless.
inline const Telas::ChaveSimples FluxoCaixa { "TfrmFluxoCaixaCad" };

// The finance reports and the receivables list, opened from the menu.
inline const Telas::ChaveSimples Receber { "TfrmReceberCad" };
inline const Telas::ChaveSimples RelCustos { "TfrmRelCustos" };
inline const Telas::ChaveSimples RelCustosExamesCliente { "TfrmRelCustosExamesCliente" };
inline const Telas::ChaveSimples RelContasAPagar { "TfrmRelContasAPagar" };
inline const Telas::ChaveSimples RelContasPagas { "TfrmRelContasPagas" };

} // namespace Chaves
