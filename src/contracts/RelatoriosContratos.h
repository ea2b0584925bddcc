#pragma once
// The contract listings of the administration reports: the contracts that
// end by a date, and the clients without any contract. Both read every own
// company, as the office has always had them.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QList>
#include <QString>

namespace RelatoriosContratos {

struct Vencido {
    QString cliente; // empty when the client is gone
    QDate inicio;
    QDate fim;
    double valor = 0;
};
// The own company's contracts whose end is on or before `limite`, by end
// date; none for an empty date.
QList<Vencido> vencidos(zk::data::Connection& c, int idEmpresa, const QDate& limite);
zk::report::PreparedReport relatorioVencidos(const QList<Vencido>& linhas, const QDateTime& agora = {});

enum class Situacao { Ativos, Inativos, Todos };
// "ATIVOS", "INATIVOS" or "TODOS".
QString nomeSituacao(Situacao s);
struct SemContrato {
    int id = 0;
    QString razaoSocial;
};
// The clients that no contract of any company names, by name.
QList<SemContrato> semContrato(zk::data::Connection& c, Situacao s);
zk::report::PreparedReport relatorioSemContrato(
    const QList<SemContrato>& linhas, Situacao s, const QDateTime& agora = {});

} // namespace RelatoriosContratos
