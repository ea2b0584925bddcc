#pragma once
// The printed client listing: the five templates (synthetic or analytic,
// plain or grouped by economic sector, synthetic grouped by holding) over
// the listing rows, the report variables (the contract due date, the
// coordinating physician, the latest record or "S/ ATEND."), the client-type
// cell white on red for the walk-in client or a missing part, and the
// preview's title for each choice.

#include "platform/report/PreparedReport.h"
#include "registry/clients/ListagemClientes.h"

#include <QDateTime>

namespace RelatorioClientes {

struct Escolha {
    bool analitica = false;
    ListagemClientes::Agrupamento agrupamento = ListagemClientes::Agrupamento::Nenhum;
};

// The template's name ("ClientesSintetica", ...) and the preview's title.
QString modelo(const Escolha& e);
QString tituloVisualizador(const Escolha& e);

// The rows as given (sort them first); `agora` for the header (invalid: now).
zk::report::PreparedReport relatorio(
    const QList<ListagemClientes::Linha>& linhas, const Escolha& e, const QDateTime& agora = {});

} // namespace RelatorioClientes
