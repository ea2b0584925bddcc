#pragma once
// The typed keys of the medical record's screens (medical_record registers
// them). Declared in core so that the employee registry below opens them.

#include "core/screens/Telas.h"

namespace Chaves {

// The records (A.S.O.) of employee `codigo` in the selected client.
inline const Telas::Chave<int, Telas::Nada> FichasDoEmpregado { "TfrmFichaMedicaTipo" };
// A new record of employee `codigo`.
inline const Telas::Chave<int, Telas::Nada> FichaNova { "TfrmFichaMedicaInclui" };
// The change of occupational risks of employee `codigo`; Nada once confirmed.
inline const Telas::Chave<int, Telas::Nada> MudancaRiscos { "TfrmEmpregadosMudFunc" };
// The hint on how the next periodic date is worked out.
inline const Telas::Chave<Telas::Nada, Telas::Nada> DicaCalculoRetorno { "TfrmFichaMedicaDicaCalculoRetorno" };

} // namespace Chaves
