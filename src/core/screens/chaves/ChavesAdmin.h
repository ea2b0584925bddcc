#pragma once
// The typed keys of the administration's screens (admin registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The clinic's staff; opened from another modal screen it is a picker and
// gives the chosen member's code.
inline const Telas::Chave<Telas::Nada, int> Funcionarios { "TfrmFuncionarioCad" };

// The catalogues the parameters screen opens (catalogues registers them):
// the anamnesis questions and the vaccines, nothing handed either way.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ConfiguraAnamnese { "TfrmConfiguraAnamnese" };
inline const Telas::Chave<Telas::Nada, Telas::Nada> Vacinas { "TfrmVacinasCad" };

} // namespace Chaves
