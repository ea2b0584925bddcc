#pragma once
// The typed keys of the employees' screens (registry/employees registers
// them). Declared in core so that any subsystem opens them.

#include "core/screens/Telas.h"

namespace Chaves {

// The employees of the selected client; as a picker ("&Seleção" shown),
// the chosen employee's code.
inline const Telas::Chave<Telas::Nada, int> Empregados { "TfrmEmpregadoCad" };
// The older picture of employee `codigo`, enlarged.
inline const Telas::Chave<int, Telas::Nada> FotoAmpliada { "TfrmEmpregadosCadFotoZoom" };
// The dismissal without exam of employee `codigo`; Nada once dismissed.
inline const Telas::Chave<int, Telas::Nada> DemissaoSemExame { "TfrmEmpregadosDemitirMens" };

} // namespace Chaves
