#pragma once
// The typed keys of the medical record's screens (medical_record registers
// them). Declared in core so that the employee registry below opens them.

#include "core/CondicoesFicha.h"
#include "core/screens/Telas.h"

#include <QString>

namespace Chaves {

// The records (A.S.O.) of employee `codigo` in the selected client.
inline const Telas::Chave<int, Telas::Nada> FichasDoEmpregado { "TfrmFichaMedicaTipo" };
// A new record of employee `codigo`.
inline const Telas::Chave<int, Telas::Nada> FichaNova { "TfrmFichaMedicaInclui" };
// The change of occupational risks of employee `codigo`; Nada once confirmed.
inline const Telas::Chave<int, Telas::Nada> MudancaRiscos { "TfrmEmpregadosMudFunc" };

// The filter of the records' texts: its conditions and their summary.
struct FiltroDaFicha {
    CondicoesFicha::Conjunto condicoes;
    QString resumo;
};
// The records' text filter; what it holds once closed.
inline const Telas::Chave<Telas::Nada, FiltroDaFicha> FiltroFicha { "TfrmFiltroFicha" };

} // namespace Chaves
