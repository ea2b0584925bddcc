#pragma once
// The five print layouts of the payables list: analytic, and grouped by
// supplier, account, cost centre or history, each with its order, the
// viewer's title and the report's name. The rows come from Pagar::lista in
// the layout's order; the filter line is the payables screen's panel.
#include "finance/Pagar.h"

#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace ImpressaoPagar {

enum class Layout { Analitico, Fornecedor, Conta, CentroCusto, Historico };

struct Descricao {
    Layout layout;
    QString escolha; // "Forma de Impressão"'s text
    QString tituloVisualizador;
    QString nomeRelatorio;
    Pagar::Ordem ordem;
};
// In the dialog's order, "Analítico" first.
const QList<Descricao>& layouts();
const Descricao& descricao(Layout l);

// `filtro` is the panel's text; `agora` fixes the header's time (invalid: now).
zk::report::PreparedReport relatorio(
    const QList<Pagar::Linha>& linhas, Layout l, const QString& filtro, const QDateTime& agora = {});

} // namespace ImpressaoPagar
