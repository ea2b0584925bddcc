#pragma once
// The installation settings the medical record reads, as the variants type
// parsed them at start (core/Variantes.h): the variant's fixed ergonomic
// agent and the client ids of the client-specific rules. The record editor
// and its rules call them.

#include <QList>
#include <QString>

namespace InstalacaoFicha {

// AgenteErgonomicoVarianteX: the agent VARIANTE_X puts on walk-in records
// (group "E"); default 29.
int AgenteErgonomicoVarianteX();
// ClienteVarianteFaturamento: the client of VARIANTE_D's billing choice; 0 none.
int ClienteVarianteFaturamento();
// ClientesExameBetaHCG: client ids, separated by commas; empty by default.
QList<int> ClientesExameBetaHCG();

} // namespace InstalacaoFicha
