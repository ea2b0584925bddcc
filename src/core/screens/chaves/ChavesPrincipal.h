#pragma once
// The typed keys of the main window's own screens (the shell registers them).

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::ChaveSimples ConfData { "TfrmConfData" };
inline const Telas::ChaveSimples CompromissosDoDia { "TfrmCompromissosDoDia" };

} // namespace Chaves
