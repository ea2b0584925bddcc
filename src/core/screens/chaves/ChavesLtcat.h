#pragma once
// The typed keys of the LTCAT screens (the LTCAT subsystem registers them).

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::ChaveSimples FormatacaoLTCAT { "TfrmFormatacaoLTCAT" };
// The report assistant of the LTCAT (its id) being edited.
inline const Telas::Chave<int, Telas::Nada> AssistenteLTCAT { "TfrmRelRelatorioAssistenteLTCAT" };
// The PPP of the selected client's employees.
inline const Telas::ChaveSimples RelatorioPPP { "TfrmRelatorioPPP" };

} // namespace Chaves
