#pragma once
// The typed keys of the administration's screens (admin registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The clinic's staff; opened from another modal screen it is a picker and
// gives the chosen member's code.
inline const Telas::Chave<Telas::Nada, int> Funcionarios { "TfrmFuncionarioCad" };

} // namespace Chaves
