#pragma once
// The typed keys of the scheduling screens (scheduling registers them).

#include "core/screens/Telas.h"

namespace Chaves {

// The absenteeism reports.
inline const Telas::Chave<Telas::Nada, Telas::Nada> ImpressaoAbsenteismo { "TfrmAbsent_Impressao" };

} // namespace Chaves
