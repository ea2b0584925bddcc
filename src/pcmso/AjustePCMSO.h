#pragma once
// The supervisor's PCMSO adjustment: one clinical-exam periodicity on every
// group of a client's last base year (or of every client and year), the
// next periodic date of the records of those groups' sectors and functions
// recomputed from it, and, on request, every pending complementary exam
// closed as normal on the day it was requested. One run is one transaction:
// it commits whole or leaves the database as it was.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

namespace AjustePCMSO {

// The next periodic date of an exam on `dataExame`: "A" one year, "B" two,
// "S" six months, "T" three, "P" one year when the age completed on the exam
// date is under 18 or over 45, two years from 18 to 45. A day the target
// month does not have becomes its last day (31/08 + 6 months = 28 or 29/02).
// An invalid date for an unknown code or an invalid exam date.
QDate RetDtProxPeriodico(const QString& periodicidade, const QDate& dataExame, const QDate& nascimento = {});

struct Parametros {
    int idCliente = 0; // 0: every client ("Todos"), every base year
    QString periodicidade; // empty: the periodicity is not processed
    bool baixarExames = false;
};

struct Resultado {
    int grupos = 0; // groups given the periodicity
    int fichas = 0; // records whose next periodic date was recomputed
    int exames = 0; // pending exams closed
};

// Runs the adjustment in one transaction, with the wait window and its
// progress. One client uses that client's own last base year (no group to
// set when it has none); its records are those of its groups' sectors and
// functions, of any exam type, situation or year. The close-out writes only
// the exam rows whose result is empty. Throws (after the rollback, the wait
// window closed) on failure.
Resultado executa(zk::data::Connection& c, const Parametros& p, const zk::Progresso& progresso = {});

} // namespace AjustePCMSO
