#pragma once
// The typed keys of the LTCAT screens (the LTCAT subsystem registers them).

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::ChaveSimples FormatacaoLTCAT { "TfrmFormatacaoLTCAT" };

} // namespace Chaves
