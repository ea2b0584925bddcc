/*
 * Reads rows for a long list of codes by running one IN statement per slice of the list, with the
 * codes bound as named parameters and each row passed to the caller's function.
 */
#include "printing/AsoExternoLeitura.h"

#include "platform/data/Sql.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace AsoExternoLeitura {

void porCodigos(zk::data::Connection& c, const QString& antes, const QString& depois, const QVector<int>& codigos,
    const std::function<void(const QSqlRecord&)>& linha)
{
    constexpr qsizetype kFatia = 200;
    // 450 codes give three statements, of 200, 200 and 50 codes; the parameter names restart at K0
    // in each.
    for (qsizetype i = 0; i < codigos.size(); i += kFatia) {
        QStringList marcas;
        QVariantMap valores;
        for (qsizetype j = i; j < std::min(codigos.size(), i + kFatia); ++j) {
            marcas << QStringLiteral(":K%1").arg(j - i);
            valores.insert(QStringLiteral("K%1").arg(j - i), codigos.at(j));
        }
        for (const QSqlRecord& r : zk::data::Sql::rows(
                 c, antes + QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')') + depois, valores))
            linha(r);
    }
}

} // namespace AsoExternoLeitura
