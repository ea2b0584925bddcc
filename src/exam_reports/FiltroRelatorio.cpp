/*
 * Accepts or refuses a report's period, writes it as a heading and builds the company line,
 * reusing the vaccination report's text with its line break turned into "-".
 */
#include "exam_reports/FiltroRelatorio.h"

#include "catalogues/RelVacinacao.h"

namespace RelatoriosExames {

std::optional<QString> recusaPeriodo(const QDate& inicial, const QDate& final_)
{
    if (!inicial.isValid() || !final_.isValid())
        return QStringLiteral("Favor preencher Data Inicial e Data Final");
    // Equal dates pass, so a period of one day is valid; nullopt means accepted.
    if (inicial > final_)
        return QStringLiteral("Data Inicial maior que Data Final");
    return std::nullopt;
}

QString textoPeriodo(const QDate& inicial, const QDate& final_)
{
    return QStringLiteral("PERÍODO DE ") + inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" A ")
        + final_.toString(QStringLiteral("dd/MM/yyyy"));
}

QString nomeEmpresa(zk::data::Connection& c, int idEmpresa)
{
    // The vaccination report breaks the line after the name; these keep one.
    return RelVacinacao::nomeEmpresa(c, idEmpresa).replace(QLatin1Char('\n'), QLatin1Char('-'));
}

} // namespace RelatoriosExames
