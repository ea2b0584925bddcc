#pragma once
// The printed list of the adjustments screen: the employees an initial
// S-2240 run left without agents, grouped by client ("Cliente:", in client
// order, the run's order kept within each), under the screen's title. No
// widgets.

#include "esocial/GeraS2240.h"
#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QString>
#include <QVector>

namespace eSocial {

zk::report::PreparedReport relatorioAjustes(
    zk::data::Connection& c, const QString& titulo, const QVector<EmpregadoSemAgente>& lista);

} // namespace eSocial
