#pragma once
// The six print layouts of the cash book: analytic, and grouped by supplier,
// account, cost centre, history or origin. The rows come from Caixa::lista
// in the grouping's order; the origin layout sorts its own copy by the
// printed origin label.
#include "finance/ListaCaixa.h"

#include "platform/report/PreparedReport.h"

#include <QDateTime>

namespace ImpressaoCaixa {

// `cr` gives the layout, the report's name and the filter line; `agora`
// fixes the header's time (invalid: now).
zk::report::PreparedReport relatorio(
    const QList<Caixa::Linha>& linhas, const Caixa::Criterios& cr, const QDateTime& agora = {});

} // namespace ImpressaoCaixa
