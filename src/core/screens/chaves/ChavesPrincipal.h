#pragma once
// The typed keys of the main window's own screens (the shell registers them).

#include "core/screens/Telas.h"

namespace Chaves {

inline const Telas::Chave<Telas::Nada, Telas::Nada> ConfData { "TfrmConfData" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> CompromissosDoDia { "TfrmCompromissosDoDia" };

} // namespace Chaves
