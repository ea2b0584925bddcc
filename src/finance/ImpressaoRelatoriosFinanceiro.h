#pragma once
// The printed finance reports, from the rows their rules give: the
// receivables by service, the cost report (lines, the summary by account
// and the final summary by cost centre), the open and the paid payables and
// the exam values by the PCMSO formatting. `agora` fixes the header's date
// and time (invalid: now).
#include "finance/ListaReceber.h"
#include "finance/RelatorioCustos.h"
#include "finance/RelatoriosPagar.h"
#include "finance/ValorExamesCliente.h"

#include "platform/report/PreparedReport.h"

#include <QDateTime>

namespace ImpressaoRelatoriosFinanceiro {

zk::report::PreparedReport receber(const QList<ListaReceber::Impressa>& linhas, const QDateTime& agora = {});

// `comLinhas`: "Imprimir Resumo" ticked, the cost lines print before the
// summaries. `filtro` is the filter's lines.
zk::report::PreparedReport custos(const RelatorioCustos::Relatorio& r, RelatorioCustos::Agrupamento a,
    const QString& filtro, int vidas, bool comLinhas, const QDateTime& agora = {});

zk::report::PreparedReport abertos(const QList<RelatoriosPagar::Linha>& linhas, RelatoriosPagar::Agrupamento a,
    const QString& filtro, const QDateTime& agora = {});
zk::report::PreparedReport pagos(const QList<RelatoriosPagar::Linha>& linhas, RelatoriosPagar::Agrupamento a,
    const QString& filtro, const QDateTime& agora = {});

zk::report::PreparedReport exames(
    const ValorExamesCliente::Relatorio& r, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace ImpressaoRelatoriosFinanceiro
