#pragma once
// The report data of the filled record form: frdsFicha (one row per printed
// copy, the employee's identification and sex boxes) and frdsRiscos (the
// agents of each group, by group id), the clinic's header and the choices
// of the screen as variables, the logo from memory.

#include "printing/FichaPreenchida.h"
#include "printing/FormulariosAvulsos.h"

#include "platform/report/Engine.h"

#include <QDate>

namespace ImpressaoFichaPreenchida {

struct Cabecalho {
    QString cliente;
    QString tipoExame; // as printed
    QDate dataExame; // invalid: none
    QString medicoExaminador;
    QString local; // empty: no city and state chosen
};

zk::report::ReportData dados(const FormulariosAvulsos::Clinica& clinica, const QVector<FichaPreenchida::Folha>& folhas,
    const Cabecalho& cabecalho);

} // namespace ImpressaoFichaPreenchida
