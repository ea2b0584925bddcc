#pragma once
// The typed keys of the billing screens (billing registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The clients ticked for a billing run by selection; the ticks are the
// billing's own selection (Faturamento::SelecaoClientes::doPrograma()).
inline const Telas::ChaveSimples SelecaoClientesFaturamento { "TfrmSelCliFat" };

// Screens that take nothing and give nothing back, opened from the main
// window's menus and by name from their own subsystem.
inline const Telas::ChaveSimples RelFaturamento { "TfrmRelFaturamento" };
inline const Telas::ChaveSimples RelFaturamentoTipo { "TfrmRelFaturamentoTipo" };
// The separate entries, opened by the billing screen; the receipts, opened
// from the menu and, with the record's properties, by the record print
// dispatcher.
inline const Telas::ChaveSimples FaturamentoParte { "TfrmFaturamentoParte" };
inline const Telas::ChaveSimples RelRecibo { "TfrmRelRecibo" };

} // namespace Chaves
