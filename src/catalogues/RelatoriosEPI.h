#pragma once
// The protective-equipment printouts laid out on their templates
// (PlanilhasEPI, FichaEPI, OrdemServico, shipped as resources): the
// equipment sheets numbered per client, one delivery sheet or one service
// order per employee. The report screens hand the rules' rows here and show
// the result; tests dump it. A broken template throws zk::Error.

#include "catalogues/FichasEPI.h"
#include "platform/report/PreparedReport.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

namespace RelatoriosEPI {

zk::report::PreparedReport planilhas(const QVector<FichasEPI::LinhaPlanilha>& linhas);
zk::report::PreparedReport fichas(const QVector<FichasEPI::Impressao>& empregados);
// `riscos` by employee code; `logo` the client's logo bytes (empty: none),
// shown from memory.
zk::report::PreparedReport ordens(const QVector<FichasEPI::Impressao>& empregados,
    const QHash<int, QVector<FichasEPI::Risco>>& riscos, const QByteArray& logo);

} // namespace RelatoriosEPI
