#pragma once
// The cost report: the cash-book rows that settled payables (principal "P"
// and fines-and-interest "M") and the payables still open, over a period of
// due dates, with the summaries by account and cost centre, the final
// summary by cost centre, the costs per covered life and the shares of the
// grand total. It only reads.
//
// A line's effective value is its paid value when above zero, else its value
// at origin; every summary, per-life figure and share uses it. Shares are
// whole percentages rounded half to even (12.5 gives 12, 13.5 gives 14).
#include "core/Moeda.h"
#include "finance/Pagar.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RelatorioCustos {

namespace Texto {
inline const QString DatasInvertidas = QStringLiteral("Data Inicial maior que Data Final");
inline const QString SemRegistros = QStringLiteral("Não existem registros nestes parâmetros");
inline const QString Processando = QStringLiteral("Processando Relatorio...");
inline const QString SemVidas = QStringLiteral("—"); // a figure over no lives (or no total)
} // namespace Texto

enum class Agrupamento { Analitico, Fornecedor, Conta, CentroCusto };

// The screen's filter: the period, the document and the lists' choices
// (resolved to the company's ids by Pagar::resolve).
struct Filtro {
    Pagar::Criterios criterios;
    QString documento;
    // The lines of the active filters, each ending in a line break: the
    // start ("   A partir de: " here; the open payables' report says "   A
    // Partir de : "), "   Até: ", the document (when `comDocumento`), then
    // the supplier, account, cost centre and history.
    QString texto(const QString& rotuloInicio = QStringLiteral("   A partir de: "), bool comDocumento = true) const;
    // The conditions on alias `t` (columns DATA_VENCIMENTO or `data`, and the
    // supplier, account, cost-centre and history columns given), their values
    // bound into `p`; the document only with `comDocumento`.
    QString condicoes(const QString& data, const QString& conta, bool comDocumento, QVariantMap& p) const;
};

struct Linha {
    QDate vencimento;
    QDate pagamento; // empty for an open payable
    Moeda valorOrigem;
    std::optional<Moeda> valor; // the paid value; none for an open payable
    QString historico, fornecedor, conta, centroCusto, documento;
    QString tipo; // TIPO_MOVIMENTO ("P", "M"); empty for an open payable
    Moeda efetivo() const { return valor && *valor > Moeda() ? *valor : valorOrigem; }
};

struct ResumoConta {
    QString conta;
    QString centroCusto; // cut to 30 characters
    Moeda total;
};
struct TotalCentro {
    QString centroCusto; // cut to 40 characters
    Moeda total;
};

struct Relatorio {
    QList<Linha> linhas; // in the grouping's order
    QList<ResumoConta> resumo; // by account, then cost centre
    QList<std::pair<QString, Moeda>> totaisContas;
    QList<TotalCentro> centros; // largest total first
    Moeda totalGeral; // sum of the effective values
    Moeda totalPago; // what the cash-book rows of the period paid (VALOR)
    Moeda totalPendencia, multasJuros, outros, descontos;
    Moeda custoInicial() const;
    Moeda totalConta(const QString& conta) const;
};

// Throws zk::ValidationError(Texto::DatasInvertidas) when the end date is
// before the start date.
Relatorio monta(zk::data::Connection& c, int empresa, const Filtro& f, Agrupamento a);

// The active employees of the active clients of the whole database (one query).
int totalVidas(zk::data::Connection& c);

// `parte` divided by `total`, times 100, to a whole number, halves to the even
// one; nothing when the total is not above zero.
std::optional<qint64> porcento(Moeda parte, Moeda total);
// "%2.2n" of `total` over `vidas` lives, or Texto::SemVidas when there are none.
QString porVida(Moeda total, int vidas);
// "12" or Texto::SemVidas.
QString textoPorcento(Moeda parte, Moeda total);

QString nomeRelatorio(Agrupamento a);
// "FILTRO: " and a line break with the filter's lines, or "FILTRO: Sem Filtro".
QString textoFiltro(const QString& filtro);

} // namespace RelatorioCustos
