#pragma once
// The anamnesis printout of the employees' latest records: one group per
// employee starting on a new page (identification, the fourteen sections,
// the record's exams), prepared by the rules (RelatoriosFormularios.h) and
// previewed as "Ficha Médica - Anamnese".

#include "printing/Anamnese.h"
#include "printing/FormulariosAvulsos.h"

namespace ImpressaoAnamnese {

inline const QString kTitulo = QStringLiteral("Ficha Médica - Anamnese");

// Built and previewed; false when nothing was shown.
bool imprime(const FormulariosAvulsos::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes);

} // namespace ImpressaoAnamnese
