/*
 * Reads settled cash-book rows and open payables into one list of lines, then derives from it the
 * summaries, the grand total and the printed order. Filtro supplies two views of the same choices:
 * texto for the printed heading and condicoes for the SQL, so a criterion added to one has to be
 * added to the other. In monta the summaries are built from the finished list, while the paid and
 * pending totals come from separate queries without joins. The per-life and percentage helpers
 * work on amounts passed in and touch no report.
 */
#include "finance/RelatorioCustos.h"

#include "core/OrdemTexto.h"
#include "finance/LeituraValores.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <algorithm>
#include <map>
#include <tuple>

using zk::data::Sql::rowValues;

namespace RelatorioCustos {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

using LeituraValores::moeda;

} // namespace

// Prints the names the user chose, while condicoes filters by their ids. Pass the same
// comDocumento to both, or the heading would announce a document that the query ignored.
QString Filtro::texto(const QString& rotuloInicio, bool comDocumento) const
{
    const Pagar::Criterios& cr = criterios;
    QString d;
    const auto linha = [&d](const QString& rotulo, const QString& valor) { d += rotulo + valor + u'\n'; };
    if (cr.inicio.isValid())
        linha(rotuloInicio, cr.inicio.toString(kData));
    if (cr.fim.isValid())
        linha(QStringLiteral("   Até: "), cr.fim.toString(kData));
    if (comDocumento && !documento.isEmpty())
        linha(QStringLiteral("    Documento: "), documento);
    if (!cr.fornecedor.isEmpty())
        linha(QStringLiteral("   Fornecedor: "), cr.fornecedor);
    if (!cr.conta.isEmpty())
        linha(QStringLiteral("   Conta: "), cr.conta);
    if (!cr.centroCusto.isEmpty())
        linha(QStringLiteral("   Centro de Custo: "), cr.centroCusto);
    if (!cr.historico.isEmpty())
        linha(QStringLiteral("   Historico: "), cr.historico);
    return d;
}

// Returns a tail for a query that already has a WHERE clause and calls its table t. The names in
// data and conta are pasted into the SQL as they stand, so only fixed column names belong there;
// the filter's values travel through p. The query must run with that same p, and its own
// parameters must not reuse DI, DF, DOC, FO, CO, CC or HI.
QString Filtro::condicoes(const QString& data, const QString& conta, bool comDocumento, QVariantMap& p) const
{
    const Pagar::Criterios& cr = criterios;
    QString w;
    // Adds the text and its bound value together or not at all, so no placeholder lacks a value.
    // With a start date and DATA_VENCIMENTO it appends " AND t.DATA_VENCIMENTO >= :DI" and stores
    // the date under DI.
    const auto cond = [&](bool ativo, const QString& expr, const QString& nome, const QVariant& v) {
        if (!ativo)
            return;
        w += QStringLiteral(" AND ") + expr + QStringLiteral(" :") + nome;
        p.insert(nome, v);
    };
    // Both ends of the period are inclusive, and an invalid date leaves its end open.
    cond(cr.inicio.isValid(), QStringLiteral("t.") + data + QStringLiteral(" >="), QStringLiteral("DI"), cr.inicio);
    cond(cr.fim.isValid(), QStringLiteral("t.") + data + QStringLiteral(" <="), QStringLiteral("DF"), cr.fim);
    cond(comDocumento && !documento.isEmpty(), QStringLiteral("t.DOCUMENTO ="), QStringLiteral("DOC"), documento);
    // The text decides whether the condition applies but the id is what gets bound, so the ids
    // must be resolved before this call. The account, cost centre and history below follow the
    // same rule.
    cond(!cr.fornecedor.isEmpty(), QStringLiteral("t.CODIGO_FORNECEDOR ="), QStringLiteral("FO"), cr.idFornecedor);
    cond(!cr.conta.isEmpty(), QStringLiteral("t.") + conta + QStringLiteral(" ="), QStringLiteral("CO"), cr.idConta);
    cond(!cr.centroCusto.isEmpty(), QStringLiteral("t.CODIGO_CENTRO_CUSTO ="), QStringLiteral("CC"), cr.idCentroCusto);
    cond(!cr.historico.isEmpty(), QStringLiteral("t.ID_HISTORICO ="), QStringLiteral("HI"), cr.idHistorico);
    return w;
}

// Fines rows add nothing here, because monta leaves their value at origin unset; open payables
// count with their full amount.
Moeda Relatorio::custoInicial() const
{
    Moeda s;
    for (const Linha& l : linhas)
        s += l.valorOrigem;
    return s;
}

// Looks for the exact description in the totals that monta filled; an account without lines gives
// a default Moeda rather than an error.
Moeda Relatorio::totalConta(const QString& conta) const
{
    for (const auto& [c, t] : totaisContas)
        if (c == conta)
            return t;
    return {};
}

// The order of steps matters: both reads must finish before the summaries run over the lines. The
// grouping changes only the final order of the lines, never the totals.
Relatorio monta(zk::data::Connection& c, int empresa, const Filtro& f, Agrupamento a)
{
    const Pagar::Criterios& cr = f.criterios;
    // Checked only when both dates are set. Equal dates pass and select a single day.
    if (cr.inicio.isValid() && cr.fim.isValid() && cr.fim < cr.inicio)
        throw zk::ValidationError(Texto::DatasInvertidas, QStringLiteral("DATA_INICIAL"));
    Relatorio r;
    // Every register row is the selected company's: the joins go by its keys.
    const QString descricoes = QStringLiteral("h.DESCRICAO, f.RAZAO_SOCIAL, ct.DESCRICAO, cc.DESCRICAO, t.DOCUMENTO ");
    {
        QVariantMap p { { QStringLiteral("E"), empresa } };
        // The column order is a contract with the indexes read below: 0 to 8 are listed here and
        // descricoes continues at 9. The inner joins leave out a row whose cost centre, history,
        // supplier or account has no match.
        const QString sql = QStringLiteral("SELECT t.DATA_VENCIMENTO, t.DATA_LANCAMENTO, t.TIPO_MOVIMENTO, "
                                           "t.VALOR_ORIGEM, t.VALOR, t.MULTA, t.JUROS, t.DESCONTO, t.OUTROS, ")
            + descricoes
            + QStringLiteral(
                "FROM MOVIMENTACAO t "
                "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
                "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
                "JOIN FORNECEDORES f ON f.ID_EMPRESA = t.ID_EMPRESA AND f.ID_FORNEC = t.CODIGO_FORNECEDOR "
                "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CODIGO_CONTA "
                "WHERE t.ID_EMPRESA = :E AND t.TIPO_MOVIMENTO IN ('P', 'M')")
            + f.condicoes(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("CODIGO_CONTA"), true, p);
        const auto v = rowValues(c, sql, p);
        for (qsizetype i = 0; i < v.size(); ++i) {
            const auto x = v[i];
            Linha l;
            l.vencimento = x.value(0).toDate();
            l.pagamento = x.value(1).toDate();
            // Trimmed so that a value padded with spaces still equals "M" in the test below.
            l.tipo = x.value(2).toString().trimmed();
            // Discounts and other amounts are summed from both kinds of row and kept only as
            // report totals; no line carries them.
            r.descontos += moeda(x.value(7));
            r.outros += moeda(x.value(8));
            if (l.tipo == u"M") {
                // A fines row is worth its MULTA plus JUROS, not its VALOR: 10.00 and 2.50 give a
                // line of 12.50, added to multasJuros as well.
                l.valor = moeda(x.value(5)) + moeda(x.value(6));
                r.multasJuros += *l.valor;
            } else {
                // Both values are kept because efetivo falls back to the origin when the paid
                // value is not above zero.
                l.valorOrigem = moeda(x.value(3));
                l.valor = moeda(x.value(4));
            }
            l.historico = x.value(9).toString();
            l.fornecedor = x.value(10).toString();
            l.conta = x.value(11).toString();
            l.centroCusto = x.value(12).toString();
            l.documento = x.value(13).toString();
            r.linhas << l;
        }
    }
    {
        // A fresh map for the second query, since condicoes binds its values anew for the PAGAR
        // columns.
        QVariantMap p { { QStringLiteral("E"), empresa } };
        const QString sql = QStringLiteral("SELECT t.DATA_VENCIMENTO, t.VALOR, ") + descricoes
            + QStringLiteral(
                "FROM PAGAR t "
                "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CONTA "
                "JOIN FORNECEDORES f ON f.ID_EMPRESA = t.ID_EMPRESA AND f.ID_FORNEC = t.CODIGO_FORNECEDOR "
                "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
                "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
                "WHERE t.ID_EMPRESA = :E")
            + f.condicoes(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("CONTA"), true, p);
        const auto v = rowValues(c, sql, p);
        for (qsizetype i = 0; i < v.size(); ++i) {
            const auto x = v[i];
            Linha l;
            l.vencimento = x.value(0).toDate();
            // Only the value at origin is set. With valor left empty, efetivo returns this amount,
            // so open payables enter every summary at their full value.
            l.valorOrigem = moeda(x.value(1));
            l.historico = x.value(2).toString();
            l.fornecedor = x.value(3).toString();
            l.conta = x.value(4).toString();
            l.centroCusto = x.value(5).toString();
            l.documento = x.value(6).toString();
            r.linhas << l;
        }
    }

    // The summaries: by account and cost centre, then by cost centre.
    // Accounts and cost centres as the reader sorts them.
    const auto menorPar = [](const std::pair<QString, QString>& x, const std::pair<QString, QString>& y) {
        return std::tuple(Geral::Pt(x.first), Geral::Pt(x.second))
            < std::tuple(Geral::Pt(y.first), Geral::Pt(y.second));
    };
    // Grouping goes by description, not by id, so accounts or cost centres that compare as equal
    // share one total.
    std::map<std::pair<QString, QString>, Moeda, decltype(menorPar)> pares(menorPar);
    std::map<QString, Moeda, Geral::MenorTextoPortugues> contas, centros;
    for (const Linha& l : r.linhas) {
        pares[{ l.conta, l.centroCusto }] += l.efetivo();
        contas[l.conta] += l.efetivo();
        centros[l.centroCusto] += l.efetivo();
        r.totalGeral += l.efetivo();
    }
    // The text is cut only after summing, so two cost centres that share their first 30 characters
    // remain two rows.
    for (const auto& [k, t] : pares)
        r.resumo << ResumoConta { k.first, k.second.left(30), t };
    for (const auto& [k, t] : contas)
        r.totaisContas << std::pair { k, t };
    for (const auto& [k, t] : centros)
        r.centros << TotalCentro { k.left(40), t };
    // The map delivers the centres in alphabetical order, and the stable sort keeps that order
    // between equal totals.
    std::stable_sort(r.centros.begin(), r.centros.end(),
        [](const TotalCentro& x, const TotalCentro& y) { return x.total > y.total; });

    // What was paid (every kind, no join, no document) and what is still open.
    // Each row's amount is what it paid: the value at origin with the charges
    // would count a quick entry's fines row twice (it repeats the bill's
    // amount as its value at origin) and a partial payment's typed charges
    // on top of the amount paid.
    {
        QVariantMap p { { QStringLiteral("E"), empresa } };
        const auto v = rowValues(c,
            QStringLiteral("SELECT COALESCE(SUM(t.VALOR), 0) FROM MOVIMENTACAO t WHERE t.ID_EMPRESA = :E")
                + f.condicoes(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("CODIGO_CONTA"), false, p),
            p);
        // A SUM without grouping returns exactly one row even when nothing matches, so row 0
        // exists; COALESCE turns its null into 0.
        r.totalPago = moeda(v[0].value(0));
    }
    {
        QVariantMap p { { QStringLiteral("E"), empresa } };
        const auto v = rowValues(c,
            QStringLiteral("SELECT COALESCE(SUM(t.VALOR), 0) FROM PAGAR t WHERE t.ID_EMPRESA = :E")
                + f.condicoes(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("CONTA"), false, p),
            p);
        r.totalPendencia = moeda(v[0].value(0));
    }

    // The grouping's column first, then the due date and the others.
    using L = const Linha&;
    // Tuples compare field by field, a later field deciding only when the earlier ones tie. Both
    // sides must list the same fields in the same order, or the comparison is no longer a valid
    // ordering for the sort.
    const auto menor = [a](L x, L y) {
        using Geral::Pt;
        switch (a) {
        case Agrupamento::Fornecedor:
            return std::tuple(Pt(x.fornecedor), x.vencimento, Pt(x.centroCusto), Pt(x.historico))
                < std::tuple(Pt(y.fornecedor), y.vencimento, Pt(y.centroCusto), Pt(y.historico));
        case Agrupamento::Conta:
            return std::tuple(Pt(x.conta), x.vencimento, Pt(x.fornecedor), Pt(x.centroCusto), Pt(x.historico))
                < std::tuple(Pt(y.conta), y.vencimento, Pt(y.fornecedor), Pt(y.centroCusto), Pt(y.historico));
        case Agrupamento::CentroCusto:
            return std::tuple(Pt(x.centroCusto), x.vencimento, Pt(x.fornecedor), Pt(x.conta), Pt(x.historico))
                < std::tuple(Pt(y.centroCusto), y.vencimento, Pt(y.fornecedor), Pt(y.conta), Pt(y.historico));
        case Agrupamento::Analitico:
            break;
        }
        return std::tuple(x.vencimento, Pt(x.fornecedor), Pt(x.centroCusto), Pt(x.historico))
            < std::tuple(y.vencimento, Pt(y.fornecedor), Pt(y.centroCusto), Pt(y.historico));
    };
    // Full ties keep the reading order, so a settled row stays ahead of an open payable.
    std::stable_sort(r.linhas.begin(), r.linhas.end(), menor);
    return r;
}

// Counts EMPREGADO rows with no DEMITIDO value; neither the company nor the report's filter
// narrows the figure.
int totalVidas(zk::data::Connection& c)
{
    return zk::data::Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM EMPREGADO e JOIN CLIENTE c ON c.ID_CLIENTE = e.ID_CLIENTE "
                       "WHERE e.DEMITIDO IS NULL AND c.ATIVO = 'S'"))
        .toInt();
}

std::optional<qint64> porcento(Moeda parte, Moeda total)
{
    if (total <= Moeda())
        return std::nullopt;
    // Multiplying before dividing keeps the arithmetic in integers. A part of 1.25 in 10.00 gives
    // 12500 / 1000: quotient 12, remainder 500.
    const qint64 n = parte.centavos() * 100, d = total.centavos();
    qint64 q = n / d, resto = n % d;
    // C++ division truncates toward zero, so a negative part leaves a negative remainder. This
    // moves the quotient down to the floor: -12500 / 1000 goes from -12 and -500 to -13 and 500.
    if (resto < 0) {
        resto += d;
        --q;
    }
    // Above half rounds up; exactly half rounds up only from an odd quotient. So 12 with remainder
    // 500 of 1000 stays 12, 13 becomes 14, and -13 becomes -12.
    if (2 * resto > d || (2 * resto == d && q % 2 != 0))
        ++q;
    return q;
}

QString porVida(Moeda total, int vidas)
{
    // Guards the division; a count of zero prints the dash instead.
    if (vidas <= 0)
        return Texto::SemVidas;
    return Moeda::fromDouble(total.toDouble() / vidas).toTexto();
}

// Returns the bare number without a percent sign, or the dash when porcento has no result.
QString textoPorcento(Moeda parte, Moeda total)
{
    const auto p = porcento(parte, total);
    return p ? QString::number(*p) : Texto::SemVidas;
}

QString nomeRelatorio(Agrupamento a)
{
    // Without a default label, compilers that check switches over enums can warn when a new
    // grouping is not handled.
    switch (a) {
    case Agrupamento::Fornecedor:
        return QStringLiteral("RELATÓRIO DE CUSTOS - POR FORNECEDOR");
    case Agrupamento::Conta:
        return QStringLiteral("RELATÓRIO DE CUSTOS - POR CONTA");
    case Agrupamento::CentroCusto:
        return QStringLiteral("RELATÓRIO DE CUSTOS - POR CENTRO DE CUSTOS");
    case Agrupamento::Analitico:
        break;
    }
    return QStringLiteral("RELATÓRIO DE CUSTOS - ANALÍTICO");
}

// Expects the output of Filtro::texto, whose lines already end in line breaks, so nothing is added
// after it.
QString textoFiltro(const QString& filtro)
{
    return filtro.isEmpty() ? QStringLiteral("FILTRO: Sem Filtro") : QStringLiteral("FILTRO: \n") + filtro;
}

} // namespace RelatorioCustos
