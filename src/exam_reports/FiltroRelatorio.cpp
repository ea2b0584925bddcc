#include "exam_reports/FiltroRelatorio.h"

namespace RelatoriosExames {

std::optional<QString> recusaPeriodo(const QDate& inicial, const QDate& final_)
{
    if (!inicial.isValid() || !final_.isValid())
        return QStringLiteral("Favor preencher Data Inicial e Data Final");
    if (inicial > final_)
        return QStringLiteral("Data Inicial maior que Data Final");
    return std::nullopt;
}

} // namespace RelatoriosExames
