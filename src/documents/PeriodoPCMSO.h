#pragma once
// The programme period of a PCMSO print for a base year: the base year's
// stored period, else from the client's programme month and start day (one
// year less a day), the period text and the schedule years. Rules only.

#include <QDate>
#include <QString>

namespace zk::data {
class Connection;
}

namespace PeriodoPCMSO {

using zk::data::Connection;

struct Periodo {
    // The client makes the programme itself: no period, no delivery options.
    bool elaboradoPeloCliente = false;
    bool calculado = false; // false without a programme month
    QDate dataInicial, dataVencimento;
    QString texto; // "MARÇO/2025 A FEVEREIRO/2026"
    int anoIniCrono = 0, anoFimCrono = 0;
};

// A start day the month lacks is its last day; a start day never given is
// the 1st.
Periodo processaAnoPCMSO(Connection& c, int idCliente, int anoBase);

} // namespace PeriodoPCMSO
