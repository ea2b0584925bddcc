#pragma once
// The appointment book's report: the book's rows (ConsultaAgendamentos) into
// frAgend1 ("Por Profissional") or frAgend2 ("Por Data"), grouped by
// professional and day with a "Total:" under each group.

#include "platform/report/Engine.h"
#include "scheduling/ConsultaAgendamentos.h"

namespace RelatorioAgendamento {

// The template's name and the preview's title of an order.
QString modelo(bool porData);
QString titulo(bool porData);

zk::report::PreparedReport relatorio(
    const QVector<ConsultaAgendamentos::LinhaRelatorio>& linhas, bool porData, const QString& descricaoExame);

} // namespace RelatorioAgendamento
