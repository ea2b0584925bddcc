#pragma once
// The filter checks every exam report of this folder shares before it reads
// anything.
#include <QDate>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RelatoriosExames {

// Refusal of a period filter: both dates filled and the start not after the
// end. An invalid QDate stands for an empty date box.
std::optional<QString> recusaPeriodo(const QDate& inicial, const QDate& final_);

// "PERÍODO DE dd/mm/yyyy A dd/mm/yyyy", the period line of the reports.
QString textoPeriodo(const QDate& inicial, const QDate& final_);

// The clinic line of the reports' page footers: the CLINICA row of the
// company, legal name, address, district, city, state and telephone joined
// by "-"; empty without the row.
QString nomeEmpresa(zk::data::Connection& c, int idEmpresa);

// Texts of the report screens' run.
inline const QString SemRegistros = QStringLiteral("Não existem registros nestes parâmetros");
inline const QString ProcessoCancelado = QStringLiteral("Processo Cancelado...");

} // namespace RelatoriosExames
