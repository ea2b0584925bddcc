#pragma once
// Pieces the selections of this area share: the period, client and exam
// conditions of the requested exams (FICHA_MEDICA_EXAMES X of FICHA_MEDICA F),
// and the walk over the selected rows with the progress and its cancel.

#include "core/Progresso.h"
#include "platform/data/Sql.h"

#include <QDate>
#include <QString>

namespace LeituraRelatorio {

// " AND ..." for the request date in the period (both days included), the
// client (0: all) and the exam (empty: all), their values bound into `p`.
QString condicoesPedidos(
    zk::data::Params& p, const QDate& inicial, const QDate& final_, int idCliente, const QString& codigoExame);

// Calls `linha` for each row, moving the progress; false when cancelled.
template <class F> bool percorre(const zk::data::Sql::RowValues& rs, const zk::Progresso& progresso, F&& linha)
{
    const qsizetype n = rs.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (progresso.cancelou())
            return false;
        linha(rs[i]);
        if (i % 256 == 0)
            progresso.avanca(int(i * 100 / n));
    }
    return true;
}

} // namespace LeituraRelatorio
