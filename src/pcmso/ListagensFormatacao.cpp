/*
 * Turns listing content that was already read into a prepared report, without touching the
 * database. relatorio() copies the rows into in-memory tables, sets the title and totals as
 * variables, picks the template by grouping and builds the report. The table, column and variable
 * names are the contract with the templates, so a rename has to be made on both sides.
 */
#include "pcmso/ListagensFormatacao.h"

#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QHash>

#include <memory>

namespace R = zk::report;
namespace L = ListagemFormatacao;

// Kept outside the namespaces because Q_INIT_RESOURCE declares a function of its own, which would
// get the wrong scope and fail to link if the macro were used inside one.
static void carregaModelosListagens()
{
    Q_INIT_RESOURCE(relatorios);
}

namespace ListagensFormatacao {

namespace {

// The quantitative flag takes effect only with the sector and group grouping. relatorio() and
// modelo() both ask here, so title and template cannot disagree when a caller leaves the flag set
// for another grouping.
bool comQuantitativo(const Conteudo& c)
{
    return c.quantitativo && c.agrupamento == L::SetorFormatacao;
}

QString modelo(const Conteudo& c)
{
    switch (c.agrupamento) {
    case L::FormatacaoSetor:
        return QStringLiteral("ListagemFormatacaoFormatacao");
    case L::FuncaoSetor:
        return QStringLiteral("ListagemFormatacaoFuncao");
    case L::ExamesPorCliente:
        return QStringLiteral("ListagemFormatacaoExamesCliente");
    case L::ExamesPorExame:
        return QStringLiteral("ListagemFormatacaoExamesExame");
    // The remaining grouping leaves the switch because its template also depends on the
    // quantitative section.
    case L::SetorFormatacao:
        break;
    }
    return comQuantitativo(c) ? QStringLiteral("ListagemFormatacaoQuantitativo")
                              : QStringLiteral("ListagemFormatacaoSetor");
}

R::Template carrega(const QString& nome)
{
    // The static's initializer runs once, at the first load, and the comma expression gives it a
    // value to hold. The resources must be registered before Template::load looks for the
    // template.
    static const bool carregados = (carregaModelosListagens(), true);
    (void)carregados;
    return R::Template::load(nome);
}

std::shared_ptr<R::MemoryTable> tabelaBase(const Conteudo& c)
{
    // The map points into c.totais.grupos, so it is valid only while the content is unchanged; it
    // does not outlive this function.
    QHash<int, const L::QuantitativoGrupo*> grupos;
    for (const L::QuantitativoGrupo& g : c.totais.grupos)
        grupos.insert(g.idEscopo, &g);
    // appendRow fills the columns by position: a column added here needs its value at the same
    // place in the row below.
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("ID_CLIENTE"),
        QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_SETOR"), QStringLiteral("DESC_SETOR"),
        QStringLiteral("ID_FUNCAO"), QStringLiteral("DESC_FUNCAO"), QStringLiteral("ID_ESCOPO"),
        QStringLiteral("DESC_FORMAT"), QStringLiteral("RISCOS"), QStringLiteral("COMPLEMENTARES"),
        QStringLiteral("PERIODICIDADE"), QStringLiteral("EMPREGADOS"), QStringLiteral("EXAMES") });
    for (const L::Linha& l : c.linhas) {
        // The group's totals of the quantitative section, on each of its rows.
        const L::QuantitativoGrupo* g = grupos.value(l.idEscopo);
        // A group missing from the totals, as when the quantitative section was not computed,
        // gives a null pointer and prints 0 employees and 0 exams.
        t->appendRow(
            { l.idCliente, l.razaoSocial, l.idSetor, l.descSetor, l.idFuncao, l.descFuncao, l.idEscopo, l.descFormat,
                l.riscos, l.complementares, l.periodicidade, g ? g->empregados : 0, g ? int(g->exames.size()) : 0 });
    }
    return t;
}

std::shared_ptr<R::MemoryTable> tabelaExames(const QVector<L::LinhaExame>& exames)
{
    // The values of the rows below follow this column order. Without exam rows the table still
    // exists, with its columns and no rows.
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("ID_CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ID_EXAME"),
            QStringLiteral("COMPLEMENTARES"), QStringLiteral("ID_SETOR"), QStringLiteral("DESC_SETOR"),
            QStringLiteral("ID_FUNCAO"), QStringLiteral("DESC_FUNCAO"), QStringLiteral("ID_ESCOPO") });
    for (const L::LinhaExame& e : exames)
        t->appendRow({ e.idCliente, e.razaoSocial, e.idExame, e.complementares, e.idSetor, e.descSetor, e.idFuncao,
            e.descFuncao, e.idEscopo });
    return t;
}

// The exams of each printed group, once per group.
std::shared_ptr<R::MemoryTable> tabelaQuantitativo(const L::Quantitativo& q)
{
    // A group without exams adds no row here; the band rule in relatorio() hides its heading.
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("ID_ESCOPO"), QStringLiteral("ID_EXAME"), QStringLiteral("COMPLEMENTARES") });
    for (const L::QuantitativoGrupo& g : q.grupos)
        for (const L::ExameGrupo& e : g.exames)
            t->appendRow({ g.idEscopo, e.codigo, e.descricao });
    return t;
}

} // namespace

// The quantitative suffix is added only for the sector and group grouping; the other cases return
// before the flag is looked at.
QString titulo(L::Agrupamento agrupamento, bool quantitativo)
{
    const QString base = QStringLiteral("LISTAGEM DA FORMATAÇÃO - ");
    switch (agrupamento) {
    case L::FormatacaoSetor:
        return base + QStringLiteral("Agrupado por Formatação + Setor");
    case L::FuncaoSetor:
        return base + QStringLiteral("Agrupado por Função + Formatação");
    case L::ExamesPorCliente:
        return base + QStringLiteral("Exames Configurados por Cliente");
    case L::ExamesPorExame:
        return base + QStringLiteral("Exames Configurados por Exame");
    case L::SetorFormatacao:
        break;
    }
    return base + QStringLiteral("Agrupado por Setor + Formatação")
        + (quantitativo ? QStringLiteral(" (Quantitativo e Exames)") : QString());
}

R::PreparedReport relatorio(const Conteudo& c, const QDateTime& agora)
{
    const bool quantitativo = comQuantitativo(c);
    // The three tables and the totals are supplied whatever the grouping, empty or 0 when they do
    // not apply, so the data has the same shape for each template.
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdBase"), tabelaBase(c));
    d.addDataSet(QStringLiteral("mdExames"), tabelaExames(c.exames));
    d.addDataSet(QStringLiteral("mdExamesQuantitativo"), tabelaQuantitativo(c.totais));
    d.setVariable(QStringLiteral("Titulo"), titulo(c.agrupamento, quantitativo));
    d.setVariable(QStringLiteral("Ano_Base"), c.anoBase);
    d.setVariable(QStringLiteral("Total_Funcoes"), c.totais.totalFuncoes);
    d.setVariable(QStringLiteral("Total_Exames"), c.totais.totalExames);
    d.setVariable(QStringLiteral("Total_Empregados"), c.totais.totalEmpregados);
    d.now = agora;
    // A group without exams shows its totals, not an empty table heading.
    d.beforeBand = [](R::BandEvent& e) {
        // EXAMES is the count tabelaBase() wrote on the current row, so the heading is decided
        // group by group: 0 hides the band, 2 leaves it as it was.
        if (e.band.name == QLatin1String("ExamesQuantitativoCab")
            && e.data.value(QStringLiteral("mdBase"), QStringLiteral("EXAMES")).toInt() == 0)
            e.visible = false;
    };
    return R::build(carrega(modelo(c)), d);
}

} // namespace ListagensFormatacao
