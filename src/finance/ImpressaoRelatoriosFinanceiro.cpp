/*
 * Turns finance rows into printable reports: each public function copies its rows into memory
 * tables, loads a template by name, sets the template's variables and passes both to R::build. The
 * grouped reports share one mechanism: colunas splits the descriptive columns into a group column
 * and line columns, preparaGrupos writes their titles and colunasDaLinha their values. Both follow
 * the same Colunas, so title and value stay aligned. Rows are filled by position, so the values of
 * each appendRow must keep the order of the table's column names.
 */
#include "finance/ImpressaoRelatoriosFinanceiro.h"

#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <memory>

namespace R = zk::report;

// Stays at global scope because Q_INIT_RESOURCE declares an external function and cannot be
// expanded inside a namespace.
static void carregaModelosRelatoriosFinanceiro()
{
    Q_INIT_RESOURCE(financeiro_relatorios);
}

namespace ImpressaoRelatoriosFinanceiro {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

R::Template modelo(const QString& nome)
{
    // The comma expression runs the registration and yields true; being a local static, it happens
    // once, before the first template is loaded.
    static const bool carregados = (carregaModelosRelatoriosFinanceiro(), true);
    (void)carregados;
    return R::Template::load(nome);
}

// The descriptive columns of a line: the grouping's column goes to the group
// header, the others stay in the line in this order.
enum class Coluna { Historico, Fornecedor, Conta, CentroCusto };
// The table is indexed by the enum's value, so its order must follow Coluna; a new enumerator
// needs its title at the same position.
const QString& titulo(Coluna c)
{
    static const QString t[] = { QStringLiteral("Histórico"), QStringLiteral("Fornecedor"), QStringLiteral("Conta"),
        QStringLiteral("Centro de Custos") };
    return t[int(c)];
}
// How one report distributes the descriptive columns. Titles and values are both taken from here,
// which keeps them in step.
struct Colunas {
    QList<Coluna> linha;
    // Empty for the analytic layout, where no column leaves the line.
    std::optional<Coluna> grupo;
};
// Keeps the order of `todas` and drops the group's column. Grouping by Conta over all four gives
// Historico, Fornecedor, CentroCusto in the line; without a group all four stay.
Colunas colunas(std::optional<Coluna> grupo, QList<Coluna> todas)
{
    Colunas c { {}, grupo };
    for (Coluna x : todas)
        if (!grupo || x != *grupo)
            c.linha << x;
    return c;
}
// A template because the cost lines and the payables lines are separate types that share these
// four member names.
template <class L> QString valorDe(const L& l, Coluna c)
{
    switch (c) {
    case Coluna::Historico:
        return l.historico;
    case Coluna::Fornecedor:
        return l.fornecedor;
    case Coluna::Conta:
        return l.conta;
    case Coluna::CentroCusto:
        // Leaves the switch for the final return, so every path gives a value.
        break;
    }
    return l.centroCusto;
}

// "Fornecedor:" and the other group titles; the analytic layout has no group.
void preparaGrupos(R::Template& t, R::ReportData& d, const Colunas& c, int colunasTitulo)
{
    // Without this the template's group would remain on the band with nothing to group by. It
    // changes the caller's template, so it must run before R::build.
    if (!c.grupo)
        t.band(QStringLiteral("MasterData1"))->groups.clear();
    d.setVariable(QStringLiteral("Titulo_Grupo"), c.grupo ? titulo(*c.grupo) + u':' : QString());
    // Every title slot is set, even the spare ones. Four slots with one column moved to the group
    // fill Titulo1 to Titulo3 and leave Titulo4 empty.
    for (int i = 0; i < colunasTitulo; ++i)
        d.setVariable(QStringLiteral("Titulo%1").arg(i + 1), i < c.linha.size() ? titulo(c.linha[i]) : QString());
}

// Gives the GRUPO value followed by exactly `n` line values, so `n` must equal the number of C
// columns in the table. Grouped by Conta with n = 4 the result is account, history, supplier, cost
// centre and an empty text.
template <class L> QVariantList colunasDaLinha(const L& l, const Colunas& c, int n)
{
    QVariantList v { c.grupo ? valorDe(l, *c.grupo) : QString() };
    for (int i = 0; i < n; ++i)
        v << (i < c.linha.size() ? valorDe(l, c.linha[i]) : QString());
    return v;
}

// The analytic layout maps to no column, which is what later removes the group from the template.
std::optional<Coluna> grupoPagar(RelatoriosPagar::Agrupamento a)
{
    using A = RelatoriosPagar::Agrupamento;
    switch (a) {
    case A::Fornecedor:
        return Coluna::Fornecedor;
    case A::Conta:
        return Coluna::Conta;
    case A::CentroCusto:
        return Coluna::CentroCusto;
    case A::Historico:
        return Coluna::Historico;
    case A::Analitico:
        break;
    }
    return std::nullopt;
}

// An unset count prints blank, while a real zero prints "0".
QString dia(const std::optional<int>& d)
{
    return d ? QString::number(*d) : QString();
}

} // namespace

R::PreparedReport receber(const QList<ListaReceber::Impressa>& linhas, const QDateTime& agora)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("SERVICO"), QStringLiteral("COD_SERVICOS"),
        QStringLiteral("CLIENTE"), QStringLiteral("CONTRATO"), QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR") });
    // The due date is formatted with a two-digit year here, unlike the other reports, which use
    // kData.
    for (const ListaReceber::Impressa& l : linhas)
        t->appendRow({ l.servico, l.codServicos, l.cliente, l.contrato,
            l.vencimento.toString(QStringLiteral("dd/MM/yy")), l.valor.toDouble() });
    R::ReportData d;
    d.addDataSet(QStringLiteral("ds"), t);
    d.now = agora;
    return R::build(modelo(QStringLiteral("ReceberContrato")), d);
}

R::PreparedReport custos(const RelatorioCustos::Relatorio& r, RelatorioCustos::Agrupamento a, const QString& filtro,
    int vidas, bool comLinhas, const QDateTime& agora)
{
    namespace C = RelatorioCustos;
    using A = C::Agrupamento;
    // Any grouping not tested below leaves this empty and prints as the analytic layout.
    std::optional<Coluna> g;
    if (a == A::Fornecedor)
        g = Coluna::Fornecedor;
    else if (a == A::Conta)
        g = Coluna::Conta;
    else if (a == A::CentroCusto)
        g = Coluna::CentroCusto;
    const Colunas cols = colunas(g, { Coluna::Historico, Coluna::Fornecedor, Coluna::Conta, Coluna::CentroCusto });
    auto ds = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("VENCIMENTO"),
        QStringLiteral("VALOR_ORIGEM"), QStringLiteral("DataPagamento"), QStringLiteral("ValorPago"),
        QStringLiteral("VALOR_PAGO"), QStringLiteral("DOCUMENTO"), QStringLiteral("GRUPO"), QStringLiteral("C1"),
        QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4") });
    for (const C::Linha& l : r.linhas) {
        // Empty while open; the money text keeps the thousands like the other columns.
        const QString pago = l.valor ? l.valor->toTexto() : QString();
        // The paid amount goes in twice: as text, blank while the line is open, and as a number,
        // 0.0 while open, so that the numeric column always holds a number.
        QVariantList v { l.vencimento.toString(kData), l.valorOrigem.toDouble(),
            l.pagamento.isValid() ? l.pagamento.toString(kData) : QString(), pago, l.valor ? l.valor->toDouble() : 0.0,
            l.documento };
        // Appending a list to a list adds its values one by one, here GRUPO and C1 to C4.
        v << colunasDaLinha(l, cols, 4);
        ds->appendRow(v);
    }
    auto resumo = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("CONTA"), QStringLiteral("CENTRO"),
        QStringLiteral("TOTAL"), QStringLiteral("ReaisPorVida"), QStringLiteral("Porcento") });
    // Cost per life and percentage come from the account's total, not from the row's own. An
    // account split over two cost centres therefore repeats the same two figures on both rows,
    // while TOTAL differs.
    for (const C::ResumoConta& x : r.resumo) {
        const Moeda conta = r.totalConta(x.conta);
        resumo->appendRow({ x.conta, x.centroCusto, x.total.toDouble(), C::porVida(conta, vidas),
            C::textoPorcento(conta, r.totalGeral) });
    }
    auto centros = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("CENTRO"), QStringLiteral("TOTAL"),
        QStringLiteral("TotalVidaCentroCusto"), QStringLiteral("PorcentoSomaTotalCentroCusto") });
    Moeda somaCentros;
    // The sum needs its own pass: each row's percentage below divides by the finished total. Its
    // base is the sum of the centres, whereas the account summary uses r.totalGeral.
    for (const C::TotalCentro& x : r.centros)
        somaCentros += x.total;
    for (const C::TotalCentro& x : r.centros)
        centros->appendRow(
            { x.centroCusto, x.total.toDouble(), C::porVida(x.total, vidas), C::textoPorcento(x.total, somaCentros) });

    R::Template t = modelo(QStringLiteral("Custos"));
    // Only the page's visibility changes; the line table is filled and registered either way.
    t.page(QStringLiteral("Page1"))->visible = comLinhas;
    R::ReportData d;
    preparaGrupos(t, d, cols, 4);
    d.addDataSet(QStringLiteral("ds"), ds);
    d.addDataSet(QStringLiteral("resumo"), resumo);
    d.addDataSet(QStringLiteral("centros"), centros);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Relatorio"), C::nomeRelatorio(a));
    d.setVariable(QStringLiteral("Filtro"), C::textoFiltro(filtro));
    d.setVariable(QStringLiteral("TotalVidas"), vidas);
    d.setVariable(QStringLiteral("TotalPago"), r.totalPago.toDouble());
    d.setVariable(QStringLiteral("CustoTotal"), r.totalGeral.toDouble());
    d.setVariable(QStringLiteral("TotalPendencia"), r.totalPendencia.toDouble());
    d.setVariable(QStringLiteral("MultasJuros"), r.multasJuros.toDouble());
    d.setVariable(QStringLiteral("OutrosAcrescimos"), r.outros.toDouble());
    d.setVariable(QStringLiteral("Descontos"), r.descontos.toDouble());
    // Calculated from the summed total, not by adding the rows' per-life figures.
    d.setVariable(QStringLiteral("SomaPorVida"), C::porVida(somaCentros, vidas));
    return R::build(t, d);
}

R::PreparedReport abertos(const QList<RelatoriosPagar::Linha>& linhas, RelatoriosPagar::Agrupamento a,
    const QString& filtro, const QDateTime& agora)
{
    // The four candidates match the four C columns and the count of 4 passed to preparaGrupos and
    // colunasDaLinha; change them together.
    const Colunas cols
        = colunas(grupoPagar(a), { Coluna::Historico, Coluna::Fornecedor, Coluna::Conta, Coluna::CentroCusto });
    auto ds = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("VENCIMENTO"), QStringLiteral("ABERTO"),
        QStringLiteral("ATRASO"), QStringLiteral("VALOR"), QStringLiteral("DOCUMENTO"), QStringLiteral("GRUPO"),
        QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4") });
    for (const RelatoriosPagar::Linha& l : linhas) {
        QVariantList v { l.data.toString(kData), dia(l.diasAberto), dia(l.diasAtraso), l.valor.toDouble(),
            l.documento };
        v << colunasDaLinha(l, cols, 4);
        ds->appendRow(v);
    }
    R::Template t = modelo(QStringLiteral("RelContasPagar"));
    R::ReportData d;
    preparaGrupos(t, d, cols, 4);
    d.addDataSet(QStringLiteral("ds"), ds);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Relatorio"), RelatoriosPagar::nomeAbertos(a));
    d.setVariable(QStringLiteral("Filtro"), RelatoriosPagar::textoFiltroAbertos(filtro));
    return R::build(t, d);
}

R::PreparedReport pagos(const QList<RelatoriosPagar::Linha>& linhas, RelatoriosPagar::Agrupamento a,
    const QString& filtro, const QDateTime& agora)
{
    // History is a fixed column of this report, not one that can move to the group header, so that
    // grouping falls back to the analytic one. It must happen before `a` is used for the columns
    // and for the report's name.
    if (a == RelatoriosPagar::Agrupamento::Historico)
        a = RelatoriosPagar::Agrupamento::Analitico;
    const Colunas cols = colunas(grupoPagar(a), { Coluna::Fornecedor, Coluna::Conta, Coluna::CentroCusto });
    auto ds = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("PAGAMENTO"), QStringLiteral("VALOR"), QStringLiteral("HISTORICO"),
            QStringLiteral("GRUPO"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3") });
    for (const RelatoriosPagar::Linha& l : linhas) {
        QVariantList v { l.data.toString(kData), l.valor.toDouble(), l.historico };
        // Three columns here, since history already went in as a value of its own.
        v << colunasDaLinha(l, cols, 3);
        ds->appendRow(v);
    }
    R::Template t = modelo(QStringLiteral("RelContasPagas"));
    R::ReportData d;
    preparaGrupos(t, d, cols, 3);
    d.addDataSet(QStringLiteral("ds"), ds);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Relatorio"), RelatoriosPagar::nomePagos(a));
    d.setVariable(QStringLiteral("Filtro"), RelatoriosPagar::textoFiltroPagos(filtro));
    return R::build(t, d);
}

R::PreparedReport exames(const ValorExamesCliente::Relatorio& r, const QString& nomeEmpresa, const QDateTime& agora)
{
    auto ds = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("G_CLIENTE"), QStringLiteral("G_SETOR"),
        QStringLiteral("G_ESCOPO"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("DESC_FUNCAO"), QStringLiteral("ID_EXAME"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"),
        QStringLiteral("VALOR_TEXTO") });
    for (const ValorExamesCliente::Linha& l : r.linhas) {
        // The sector key carries the client's id, so equal sector names under different clients
        // stay apart: "12/Produção" and "15/Produção" are two groups.
        const QString cli = QString::number(l.idCliente);
        // A missing value counts as zero in VALOR but leaves VALOR_TEXTO blank, so it can be told
        // from a real zero.
        ds->appendRow({ cli, cli + u'/' + l.setor, QString::number(l.idEscopo), l.razaoSocial, l.setor, l.funcoes,
            l.exame, l.descricao, l.valor.value_or(Moeda()).toDouble(), l.valor ? l.valor->toTexto() : QString() });
    }
    R::ReportData d;
    d.addDataSet(QStringLiteral("ds"), ds);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Empresa"), nomeEmpresa);
    return R::build(modelo(QStringLiteral("ExamesCliente")), d);
}

} // namespace ImpressaoRelatoriosFinanceiro
