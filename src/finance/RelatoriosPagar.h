#pragma once
// The payables reports: the payables still open by due date, with the days
// left or overdue, and the cash-book rows that settled payables ("P" and "M")
// by payment date, each in its groupings. They only read.
#include "core/Moeda.h"
#include "finance/RelatorioCustos.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RelatoriosPagar {

namespace Texto {
inline const QString SemAbertos = QStringLiteral("Não há registros nestes parâmetros");
inline const QString SemPagos = QStringLiteral("Não existem registros nestes parâmetros");
inline const QString ProcessandoAbertos = QStringLiteral("Processando Relatório");
inline const QString ProcessandoPagos = QStringLiteral("Processando Relatorio...");
} // namespace Texto

// Open report: Analitico .. Historico; paid report: Analitico .. CentroCusto.
enum class Agrupamento { Analitico, Fornecedor, Conta, CentroCusto, Historico };

struct Linha {
    QDate data; // due date (open) or payment date (paid)
    Moeda valor;
    QString historico, fornecedor, conta, centroCusto, documento;
    std::optional<int> diasAberto, diasAtraso; // open report only
};

// Whole days from `hoje` to the due date: ahead gives "Aberto", past gives
// "Atraso"; neither on the due date itself.
void dias(const QDate& vencimento, const QDate& hoje, Linha& l);

// The open payables of the company (PAGAR with its account, supplier,
// history and cost centre), in the grouping's order, with their days.
QList<Linha> abertos(
    zk::data::Connection& c, int empresa, const RelatorioCustos::Filtro& f, Agrupamento a, const QDate& hoje);
// The company's "P" and "M" cash-book rows by payment date (no document).
QList<Linha> pagos(zk::data::Connection& c, int empresa, const RelatorioCustos::Filtro& f, Agrupamento a);

// The filter lines: "   A Partir de : " with the document (open), "   A
// partir de: " without it (paid).
QString filtroAbertos(const RelatorioCustos::Filtro& f);
QString filtroPagos(const RelatorioCustos::Filtro& f);
// What the reports print: "FILTRO: " and a line break, then the lines, or
// "   Nenhum filtro selecionado" (open), "FILTRO: Sem Filtro" (paid).
QString textoFiltroAbertos(const QString& filtro);
QString textoFiltroPagos(const QString& filtro);

QString nomeAbertos(Agrupamento a);
QString nomePagos(Agrupamento a);

} // namespace RelatoriosPagar
