#pragma once
// The cash book's list: the movements of one own company with their
// register descriptions, the filter as a criteria value with bound values
// (never SQL text), its description and the names the prints take from it.
#include "core/Moeda.h"
#include "finance/Pagar.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace Caixa {

namespace Texto {
inline const QString SemFiltro = QStringLiteral("   SEM FILTRO");
inline const QString ImprimeSemFiltro = QStringLiteral(
    "Você não efetuou nenhum filtro.\rProvavelmente este relatório será moroso.\rDeseja realmente imprimí-lo?");
} // namespace Texto

// "Origem do Movimento" of TIPO_MOVIMENTO ("Contas a Pagar" for "P", ...;
// empty for other codes) and "Forma de Pagamento" of FORMA_PAGAMENTO.
QString origemMovimento(const QString& tipo);
QString formaPagamento(const QString& forma);

// The filter's choices, in the dialog's order (index 0 is "Todos" and
// "Analítico (sem agrupamento)").
enum class Agrupamento { Analitico, Fornecedor, Conta, CentroCusto, Historico, Origem };
const QStringList& escolhasOrigem();
const QStringList& escolhasAgrupamento();

struct Criterios {
    // Launch dates and the register names, resolved to the company's ids
    // by Pagar::resolve.
    Pagar::Criterios nomes;
    int origem = 0; // index of escolhasOrigem()
    Agrupamento agrupamento = Agrupamento::Analitico;
    // The panel's lines (Texto::SemFiltro when nothing is set).
    QString descricao() const;
    // "Multas e Juros - por Conta"; the preview's title and the report's
    // name in upper case.
    QString nomeFluxo() const;
    QString tituloVisualizador() const;
    QString nomeRelatorio() const;
};

struct Linha {
    int codigo = 0;
    QDate vencimento, lancamento, emissao;
    QString historico, centroCusto, conta, fornecedor, tipo, documento;
    Moeda valorOrigem, multa, juros, desconto, outros, valor;
    QString forma, numeroCheque, contaCorrente, banco, agencia, obs;
    bool parcial = false;
    Moeda parcialOriginal;
    int codRateio = 0;
    QString origem() const { return origemMovimento(tipo); }
};

// The statement with its bound values (`p` receives them), in the order of
// the grouping, else of the filter's keys.
QString consulta(int empresa, const Criterios& cr, QVariantMap& p);
QList<Linha> lista(zk::data::Connection& c, int empresa, const Criterios& cr);

// "Detalhes do Lcto. Parcial" applies: a partial payment, a contract or
// fines row, or a settlement of more than one row.
bool temDetalhes(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

// The apportionment view: one line per cost centre of the movement's
// apportioned settlement (its fines rows added to the share), with the
// percentage the history holds now, by cost-centre description.
struct LinhaRateio {
    QString centroCusto;
    double porcento = 0;
    Moeda pago, multa, juros, desconto, outros;
};
struct Rateio {
    QList<LinhaRateio> linhas;
    Moeda pago; // "Vlr.Pago:"
    Moeda origem; // "Vlr.Origem:"
};
Rateio rateio(zk::data::Connection& c, int empresa, const QVariantMap& carregado);

} // namespace Caixa
