#pragma once
// The anamnesis printout of the employees' latest records: one group per
// employee starting on a new page (identification, the fourteen sections,
// the record's exams), previewed as "Ficha Médica - Anamnese".

#include "printing/Anamnese.h"
#include "printing/FormulariosAvulsos.h"

#include "platform/report/Engine.h"

namespace ImpressaoAnamnese {

inline const QString kModelo = QStringLiteral("frRelAnamnese");
inline const QString kTitulo = QStringLiteral("Ficha Médica - Anamnese");

// The report data of the printouts: mdAnamnese (fourteen rows per employee,
// with the identification) and qExames (the exam rows of every record).
zk::report::ReportData dados(
    const FormulariosAvulsos::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes);
// Built and previewed; false when nothing was shown.
bool imprime(const FormulariosAvulsos::Clinica& clinica, const QVector<Anamnese::Impressao>& impressoes);

} // namespace ImpressaoAnamnese
