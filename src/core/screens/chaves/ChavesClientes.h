#pragma once
// The typed keys of the clients' screens (registry/clients registers them).
// Declared in core so that the administration below opens them.

#include "core/screens/Telas.h"

namespace Chaves {

// The cities; as a picker, the chosen city's id. The list keeps to
// TDMBase::IdEstadoPadrao while that is set.
inline const Telas::Chave<Telas::Nada, int> Cidades { "TfrmCidadesCad" };
// The eSocial client groups; opened from the client screen, a picker of
// the chosen group's id.
inline const Telas::Chave<Telas::Nada, int> GruposESocial { "TfrmGrupoeSocial" };

// The spreadsheet of the employees of the selected client.
inline const Telas::Chave<Telas::Nada, Telas::Nada> PlanilhaEmpregados { "TfrmExportaEmpregados" };

} // namespace Chaves
