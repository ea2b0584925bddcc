#pragma once
// The typed keys of the printing screens (printing registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The anamnesis printout of a record list's employee `codigo`.
inline const Telas::Chave<int, Telas::Nada> AnamneseTipo { "TfrmRelAnamneseTipo" };

} // namespace Chaves
