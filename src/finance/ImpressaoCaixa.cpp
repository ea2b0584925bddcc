/*
 * Turns cash-book rows into a prepared report. The grouping in the criteria picks a group field,
 * its label and three detail columns; the rows then become text cells and numbers in a memory
 * table, and report variables carry the headings. An empty group label stands for the ungrouped
 * layout throughout and selects the template at the end. Rows keep the order they arrive in,
 * except for the origin grouping, which sorts a copy.
 */
#include "finance/ImpressaoCaixa.h"

#include "core/GeralTextos.h"
#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <algorithm>
#include <memory>

namespace R = zk::report;

// Qt requires Q_INIT_RESOURCE to be used outside any namespace, so this function stays at global
// scope and is called from inside one.
static void carregaModelosCaixa()
{
    Q_INIT_RESOURCE(caixa);
}

namespace ImpressaoCaixa {

namespace {

using Caixa::Agrupamento;

R::Template modelo(const QString& nome)
{
    // A local static is initialized once, on the first call, so the resources are registered
    // before the first template is loaded. The comma expression runs the registration and yields
    // true.
    static const bool carregados = (carregaModelosCaixa(), true);
    (void)carregados;
    return R::Template::load(nome);
}

enum class Campo { Historico, Conta, Fornecedor, CentroCusto, Origem };

// The origin as the print table holds it: upper case, 15 characters.
QString rotuloOrigem(const Caixa::Linha& x)
{
    // Used for the printed value and for the sort key, so rows that print the same origin end up
    // next to each other.
    return x.origem().toUpper().left(15);
}

QString valorDe(const Caixa::Linha& x, Campo c)
{
    switch (c) {
    case Campo::Historico:
        return x.historico;
    case Campo::Conta:
        return x.conta;
    case Campo::Fornecedor:
        return x.fornecedor;
    case Campo::CentroCusto:
        return x.centroCusto;
    case Campo::Origem:
        return rotuloOrigem(x);
    }
    return {};
}

QString titulo(Campo c)
{
    switch (c) {
    case Campo::Historico:
        return QStringLiteral("Histórico");
    case Campo::Conta:
        return QStringLiteral("Conta");
    case Campo::Fornecedor:
        return QStringLiteral("Fornecedor");
    case Campo::CentroCusto:
        return QStringLiteral("Centro de Custos");
    // The origin serves as a group and never as a detail column, so it has no column heading; its
    // group label is set in relatorio.
    case Campo::Origem:
        break;
    }
    return {};
}

} // namespace

R::PreparedReport relatorio(const QList<Caixa::Linha>& linhas, const Caixa::Criterios& cr, const QDateTime& agora)
{
    // Describes one layout. Each choice below lists exactly three columns, matching C1 to C3 in
    // the table.
    struct Layout {
        QString rotulo; // the group's label; empty: no group
        Campo grupo;
        QList<Campo> colunas;
    };
    const Layout l = [&cr]() -> Layout {
        switch (cr.agrupamento) {
        case Agrupamento::Fornecedor:
            return { QStringLiteral("Fornecedor:"), Campo::Fornecedor,
                { Campo::Historico, Campo::Conta, Campo::CentroCusto } };
        case Agrupamento::Conta:
            return { QStringLiteral("Conta:"), Campo::Conta,
                { Campo::Historico, Campo::CentroCusto, Campo::Fornecedor } };
        case Agrupamento::CentroCusto:
            return { QStringLiteral("Centro de Custo:"), Campo::CentroCusto,
                { Campo::Historico, Campo::Conta, Campo::Fornecedor } };
        case Agrupamento::Historico:
            return { QStringLiteral("Histórico:"), Campo::Historico,
                { Campo::CentroCusto, Campo::Conta, Campo::Fornecedor } };
        case Agrupamento::Origem:
            return { QStringLiteral("Origem do Movimento:"), Campo::Origem,
                { Campo::Historico, Campo::Conta, Campo::Fornecedor } };
        case Agrupamento::Analitico:
            break;
        }
        // The group field is a mere filler here: with an empty label it is never read.
        return { QString(), Campo::Historico, { Campo::Historico, Campo::Conta, Campo::Fornecedor } };
    }();
    // The caller's list stays untouched, since the sort below works on this copy.
    QList<Caixa::Linha> ordenadas = linhas;
    if (cr.agrupamento == Agrupamento::Origem)
        std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const Caixa::Linha& a, const Caixa::Linha& b) {
            // Sorting by the raw origin could split a group, because origins that differ in case
            // or after the 15th character share one label. Within a label the order is launch
            // date, then supplier; full ties keep their incoming order.
            const QString ra = rotuloOrigem(a), rb = rotuloOrigem(b);
            if (ra != rb)
                return Geral::MenorTexto(ra, rb);
            if (a.lancamento != b.lancamento)
                return a.lancamento < b.lancamento;
            return Geral::MenorTexto(a.fornecedor, b.fornecedor);
        });
    // Cells are appended by position, so the rows built below must follow this order of names.
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("VENCIMENTO"), QStringLiteral("LANCAMENTO"), QStringLiteral("VALOR"),
            QStringLiteral("GRUPO"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3") });
    const QString f = QStringLiteral("dd/MM/yyyy");
    for (const Caixa::Linha& x : ordenadas) {
        QVariantList v { x.vencimento.toString(f), x.lancamento.toString(f), x.valor.toDouble(),
            l.rotulo.isEmpty() ? QString() : valorDe(x, l.grupo) };
        for (Campo c : l.colunas)
            v << valorDe(x, c);
        t->appendRow(v);
    }
    R::ReportData d;
    d.addDataSet(QStringLiteral("ds"), t);
    d.now = agora;
    d.setVariable(QStringLiteral("Nome_Relatorio"), cr.nomeRelatorio());
    QString filtro = cr.descricao();
    // Line breaks at the end are removed one at a time, while those inside the text remain. An
    // empty text ends the loop at once.
    while (filtro.endsWith(QLatin1Char('\n')))
        filtro.chop(1);
    d.setVariable(QStringLiteral("Filtro"), filtro);
    d.setVariable(QStringLiteral("Titulo_Grupo"), l.rotulo);
    // Headings count from 1, so Titulo1 belongs to the values in C1, taken from the same entry of
    // the layout.
    for (int i = 0; i < l.colunas.size(); ++i)
        d.setVariable(QStringLiteral("Titulo%1").arg(i + 1), titulo(l.colunas[i]));
    return R::build(modelo(l.rotulo.isEmpty() ? QStringLiteral("CaixaAnalitico") : QStringLiteral("CaixaAgrupado")), d);
}

} // namespace ImpressaoCaixa
