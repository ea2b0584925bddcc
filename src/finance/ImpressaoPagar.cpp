/*
 * Describes the print layouts of the payables and turns payable rows into a prepared report. A
 * static table pairs each layout with its texts and with the row order it expects; the report
 * itself takes its name from there and chooses its own columns and group. Column titles double as
 * keys for picking a row's field, so headings and values come from one list. Nothing here sorts:
 * the caller has to supply rows in the order named by the layout's entry.
 */
#include "finance/ImpressaoPagar.h"

#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <memory>

namespace R = zk::report;

// Kept at global scope because Qt does not allow Q_INIT_RESOURCE inside a namespace.
static void carregaModelosPagar()
{
    Q_INIT_RESOURCE(pagar);
}

namespace ImpressaoPagar {

namespace {

R::Template modelo(const QString& nome)
{
    // Registration runs once, on the first call, and always ahead of the load below.
    static const bool carregados = (carregaModelosPagar(), true);
    (void)carregados;
    return R::Template::load(nome);
}

} // namespace

// The list is static, so the references handed out by it and by descricao stay valid after the
// call. The analytic entry must remain first, as descricao falls back to the first one.
const QList<Descricao>& layouts()
{
    static const QList<Descricao> l {
        { Layout::Analitico, QStringLiteral("Analítico"), QStringLiteral("Relatório analítico do contas a pagar"),
            QStringLiteral("RELATÓRIO DO CONTAS A PAGAR ANALÍTICO"), Pagar::Ordem::Analitico },
        { Layout::Fornecedor, QStringLiteral("Agrupado por Fornecedor"), QStringLiteral("Relatório por fornecedor"),
            QStringLiteral("RELATÓRIO DO CONTAS A PAGAR POR FORNECEDOR"), Pagar::Ordem::Fornecedor },
        { Layout::Conta, QStringLiteral("Agrupado por Conta"), QStringLiteral("Relatório por conta"),
            QStringLiteral("RELATÓRIO DO CONTAS A PAGAR POR CONTA"), Pagar::Ordem::Conta },
        { Layout::CentroCusto, QStringLiteral("Agrupado por Centro de Custo"),
            QStringLiteral("Relatório por centro de custos"),
            QStringLiteral("RELATÓRIO DO CONTAS A PAGAR POR CENTRO DE CUSTOS"), Pagar::Ordem::CentroCusto },
        { Layout::Historico, QStringLiteral("Agrupado por Histórico"), QStringLiteral("Relatório por histórico"),
            QStringLiteral("RELATÓRIO DO CONTAS A PAGAR POR HISTÓRICO"), Pagar::Ordem::Historico },
    };
    return l;
}

const Descricao& descricao(Layout l)
{
    for (const Descricao& d : layouts())
        if (d.layout == l)
            return d;
    // Reached for a value without an entry in the table, so the caller still receives a usable
    // description instead of a dangling reference.
    return layouts().first();
}

R::PreparedReport relatorio(const QList<Pagar::Linha>& linhas, Layout l, const QString& filtro, const QDateTime& agora)
{
    // The detail columns after "Vencimento" and "Valor", and the group.
    struct Colunas {
        // These texts are printed as headings and also compared in valorDe. Changing one here
        // without changing it there would make the column show the supplier.
        QStringList titulos;
        // The group label with its final colon; empty for the analytic layout, which has no group.
        QString grupo;
    };
    const Colunas c = [l]() -> Colunas {
        switch (l) {
        case Layout::Fornecedor:
            return { { QStringLiteral("Histórico"), QStringLiteral("Conta"), QStringLiteral("Centro de Custos") },
                QStringLiteral("Fornecedor:") };
        case Layout::Conta:
            return { { QStringLiteral("Histórico"), QStringLiteral("Fornecedor"), QStringLiteral("Centro de Custos") },
                QStringLiteral("Conta:") };
        case Layout::CentroCusto:
            return { { QStringLiteral("Histórico"), QStringLiteral("Fornecedor"), QStringLiteral("Conta") },
                QStringLiteral("Centro de Custos:") };
        case Layout::Historico:
            return { { QStringLiteral("Centro de Custos"), QStringLiteral("Fornecedor"), QStringLiteral("Conta") },
                QStringLiteral("Histórico:") };
        case Layout::Analitico:
            break;
        }
        // The analytic layout fills the place of the missing group with a fourth column, the
        // supplier.
        return { { QStringLiteral("Histórico"), QStringLiteral("Conta"), QStringLiteral("Centro de Custos"),
                     QStringLiteral("Fornecedor") },
            QString() };
    }();
    // Maps a title to the field it heads. The supplier is the fall-through case, so it also
    // answers for a title that matches none of the comparisons.
    const auto valorDe = [](const Pagar::Linha& x, const QString& titulo) {
        if (titulo == QStringLiteral("Histórico"))
            return x.historico;
        if (titulo == QLatin1String("Conta"))
            return x.conta;
        if (titulo == QLatin1String("Centro de Custos"))
            return x.centroCusto;
        return x.fornecedor;
    };
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR"), QStringLiteral("GRUPO"),
            QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4") });
    for (const Pagar::Linha& x : linhas) {
        QVariantList v { x.vencimento.toString(QStringLiteral("dd/MM/yyyy")), x.valor.toDouble() };
        // Dropping the colon turns the label into a column title, so "Conta:" looks up "Conta".
        // The analytic layout leaves this cell empty.
        v << (c.grupo.isEmpty() ? QString() : valorDe(x, c.grupo.chopped(1)));
        // The table has four detail columns whatever the layout. Grouped layouts define three
        // titles, so their C4 is filled with an empty text and the row keeps its seven cells.
        for (int i = 0; i < 4; ++i)
            v << (i < c.titulos.size() ? valorDe(x, c.titulos[i]) : QString());
        t->appendRow(v);
    }
    R::ReportData d;
    d.addDataSet(QStringLiteral("ds"), t);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Relatorio"), descricao(l).nomeRelatorio);
    d.setVariable(QStringLiteral("Filtro"), QStringLiteral("Filtro: ") + filtro);
    d.setVariable(QStringLiteral("Titulo_Grupo"), c.grupo);
    // QList::value returns an empty string past the end, so Titulo4 is still set, as empty, for
    // the grouped layouts.
    for (int i = 0; i < 4; ++i)
        d.setVariable(QStringLiteral("Titulo%1").arg(i + 1), c.titulos.value(i));
    // The same empty label that left GRUPO blank selects the analytic template; the four grouped
    // layouts share the other one and differ just in their data and variables.
    return R::build(modelo(c.grupo.isEmpty() ? QStringLiteral("PagarAnalitico") : QStringLiteral("PagarAgrupado")), d);
}

} // namespace ImpressaoPagar
