/*
 * Builds two lists of payables, the open ones and the paid ones, along the same path: a query with
 * the conditions of RelatorioCustos::Filtro, le to turn rows into lines, then ordena for the
 * grouping. Only the open list passes through dias, which needs a reference day from the caller.
 * The heading functions repeat the choices the queries make about the document and the history
 * grouping, so each pair has to change together.
 */
#include "finance/RelatoriosPagar.h"

#include "core/OrdemTexto.h"
#include "finance/LeituraValores.h"
#include "platform/data/Sql.h"

#include <algorithm>
#include <tuple>

namespace RelatoriosPagar {

namespace {

using LeituraValores::moeda;

using L = const Linha&;

// The grouping column first, then the date and the other columns.
void ordena(QList<Linha>& l, Agrupamento a)
{
    const auto menor = [a](L x, L y) {
        using Geral::Pt;
        switch (a) {
        case Agrupamento::Fornecedor:
            return std::tuple(Pt(x.fornecedor), x.data, Pt(x.centroCusto), Pt(x.historico))
                < std::tuple(Pt(y.fornecedor), y.data, Pt(y.centroCusto), Pt(y.historico));
        case Agrupamento::Conta:
            return std::tuple(Pt(x.conta), x.data, Pt(x.fornecedor), Pt(x.centroCusto), Pt(x.historico))
                < std::tuple(Pt(y.conta), y.data, Pt(y.fornecedor), Pt(y.centroCusto), Pt(y.historico));
        case Agrupamento::CentroCusto:
            return std::tuple(Pt(x.centroCusto), x.data, Pt(x.fornecedor), Pt(x.conta), Pt(x.historico))
                < std::tuple(Pt(y.centroCusto), y.data, Pt(y.fornecedor), Pt(y.conta), Pt(y.historico));
        case Agrupamento::Historico:
            return std::tuple(Pt(x.historico), x.data, Pt(x.fornecedor), Pt(x.centroCusto), Pt(x.conta))
                < std::tuple(Pt(y.historico), y.data, Pt(y.fornecedor), Pt(y.centroCusto), Pt(y.conta));
        case Agrupamento::Analitico:
            break;
        }
        return std::tuple(x.data, Pt(x.fornecedor), Pt(x.centroCusto), Pt(x.historico))
            < std::tuple(y.data, Pt(y.fornecedor), Pt(y.centroCusto), Pt(y.historico));
    };
    // Rows that tie on every listed column keep the order in which the database returned them.
    std::stable_sort(l.begin(), l.end(), menor);
}

// Reads by position, so each query passed in must select date, amount, history, supplier, account,
// cost centre and document in that order. The day counts stay empty here.
QList<Linha> le(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    QList<Linha> r;
    const auto v = zk::data::Sql::rowValues(c, sql, p);
    for (qsizetype i = 0; i < v.size(); ++i) {
        const auto x = v[i];
        Linha l;
        l.data = x.value(0).toDate();
        l.valor = moeda(x.value(1));
        l.historico = x.value(2).toString();
        l.fornecedor = x.value(3).toString();
        l.conta = x.value(4).toString();
        l.centroCusto = x.value(5).toString();
        l.documento = x.value(6).toString();
        r << l;
    }
    return r;
}

// The prefix must bring its own trailing separator, as the callers' " - " does; Analitico takes
// the return after the switch.
QString nome(const QString& prefixo, Agrupamento a)
{
    switch (a) {
    case Agrupamento::Fornecedor:
        return prefixo + QStringLiteral("POR FORNECEDOR");
    case Agrupamento::Conta:
        return prefixo + QStringLiteral("POR CONTA");
    case Agrupamento::CentroCusto:
        return prefixo + QStringLiteral("POR CENTRO DE CUSTOS");
    case Agrupamento::Historico:
        return prefixo + QStringLiteral("POR HISTÓRICO");
    case Agrupamento::Analitico:
        break;
    }
    return prefixo + QStringLiteral("ANALÍTICO");
}

} // namespace

void dias(const QDate& vencimento, const QDate& hoje, Linha& l)
{
    // Cleared first, so a line that is calculated again cannot keep both an old and a new count.
    l.diasAberto.reset();
    l.diasAtraso.reset();
    if (!vencimento.isValid() || !hoje.isValid())
        return;
    // The sign picks the field. With today on the 10th, a due date on the 15th gives 5 and sets
    // diasAberto; one on the 7th gives -3 and sets diasAtraso to 3. A due date of today gives 0
    // and sets neither.
    const qint64 d = hoje.daysTo(vencimento);
    if (d > 0)
        l.diasAberto = int(d);
    else if (d < 0)
        l.diasAtraso = int(-d);
}

// The day comes in as a parameter, so every line is measured against the same date even if the
// report runs past midnight.
QList<Linha> abertos(
    zk::data::Connection& c, int empresa, const RelatorioCustos::Filtro& f, Agrupamento a, const QDate& hoje)
{
    QVariantMap p { { QStringLiteral("E"), empresa } };
    // The joins are inner ones: a payable without a matching account, cost centre, supplier or
    // history does not appear. The conditions appended at the end fill p, which is why the text is
    // complete before le runs.
    const QString sql
        = QStringLiteral("SELECT t.DATA_VENCIMENTO, t.VALOR, h.DESCRICAO, fo.RAZAO_SOCIAL, ct.DESCRICAO, cc.DESCRICAO, "
                         "t.DOCUMENTO "
                         "FROM PAGAR t "
                         "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CONTA "
                         "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
                         "JOIN FORNECEDORES fo ON fo.ID_EMPRESA = t.ID_EMPRESA AND fo.ID_FORNEC = t.CODIGO_FORNECEDOR "
                         "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
                         "WHERE t.ID_EMPRESA = :E")
        + f.condicoes(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("CONTA"), true, p);
    QList<Linha> r = le(c, sql, p);
    for (Linha& l : r)
        dias(l.data, hoje, l);
    ordena(r, a);
    return r;
}

// The filter's period applies to DATA_LANCAMENTO here, not to the due date as in the cost report,
// so the same filter can select different rows in each. VALOR is read for both kinds of row.
QList<Linha> pagos(zk::data::Connection& c, int empresa, const RelatorioCustos::Filtro& f, Agrupamento a)
{
    QVariantMap p { { QStringLiteral("E"), empresa } };
    const QString sql
        = QStringLiteral("SELECT t.DATA_LANCAMENTO, t.VALOR, h.DESCRICAO, fo.RAZAO_SOCIAL, "
                         "ct.DESCRICAO, cc.DESCRICAO, t.DOCUMENTO "
                         "FROM MOVIMENTACAO t "
                         "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
                         "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
                         "JOIN FORNECEDORES fo ON fo.ID_EMPRESA = t.ID_EMPRESA AND fo.ID_FORNEC = t.CODIGO_FORNECEDOR "
                         "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CODIGO_CONTA "
                         "WHERE t.ID_EMPRESA = :E AND t.TIPO_MOVIMENTO IN ('P', 'M')")
        + f.condicoes(QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("CODIGO_CONTA"), false, p);
    QList<Linha> r = le(c, sql, p);
    // The paid report has no history grouping, so that choice falls back to the analytic order;
    // nomePagos makes the same substitution, which keeps the title and the order in agreement.
    ordena(r, a == Agrupamento::Historico ? Agrupamento::Analitico : a);
    return r;
}

// Includes the document because abertos filters by it.
QString filtroAbertos(const RelatorioCustos::Filtro& f)
{
    return f.texto(QStringLiteral("   A Partir de : "), true);
}

// Leaves the document out because pagos ignores it; printing it would describe a filter that was
// never applied.
QString filtroPagos(const RelatorioCustos::Filtro& f)
{
    return f.texto(QStringLiteral("   A partir de: "), false);
}

// The heading line is printed even with no filter, unlike the paid report's single-line form.
QString textoFiltroAbertos(const QString& filtro)
{
    return QStringLiteral("FILTRO: \n") + (filtro.isEmpty() ? QStringLiteral("   Nenhum filtro selecionado") : filtro);
}

QString textoFiltroPagos(const QString& filtro)
{
    return RelatorioCustos::textoFiltro(filtro);
}

QString nomeAbertos(Agrupamento a)
{
    return nome(QStringLiteral("RELATÓRIO DE CONTAS A PAGAR - "), a);
}

// Maps the history grouping to the analytic title, matching the order pagos really uses.
QString nomePagos(Agrupamento a)
{
    return nome(
        QStringLiteral("RELATÓRIO DE CONTAS PAGAS - "), a == Agrupamento::Historico ? Agrupamento::Analitico : a);
}

} // namespace RelatoriosPagar
