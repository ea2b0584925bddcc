/*
 * Builds the printable client listing from rows the caller has already selected. The options
 * choose the template and the matching viewer title, and relatorio copies the rows into an
 * in-memory table that the template reads. Two callbacks complete the data while the report is
 * built: one supplies formatted values by name, the other colours the client type. No database is
 * read here.
 */
#include "registry/clients/RelatorioClientes.h"

#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

// Stays outside any namespace because Qt's Q_INIT_RESOURCE can't be used inside one.
static void carregaModelosListagens()
{
    Q_INIT_RESOURCE(listagens);
}

namespace R = zk::report;
using ListagemClientes::Agrupamento;

namespace RelatorioClientes {

namespace {

// The data set is registered under this name and the callbacks look values up by it, so it must
// stay the same in all of them.
const QString kDados = QStringLiteral("mdItens");

} // namespace

QString modelo(const Escolha& e)
{
    // Grouping by holding has a single layout, so `analitica` makes no difference to the template
    // here.
    if (e.agrupamento == Agrupamento::Holding)
        return QStringLiteral("ClientesHolding");
    if (e.agrupamento == Agrupamento::SetorEconomico)
        return e.analitica ? QStringLiteral("ClientesAnaliticaAgrupada") : QStringLiteral("ClientesSinteticaAgrupada");
    return e.analitica ? QStringLiteral("ClientesAnalitica") : QStringLiteral("ClientesSintetica");
}

// Follows the same branches as modelo; a new grouping or layout has to be added to both so that
// the title fits the report.
QString tituloVisualizador(const Escolha& e)
{
    if (e.agrupamento == Agrupamento::Holding)
        return QStringLiteral("Listagem de Clientes - Agrupado por Holding");
    if (e.agrupamento == Agrupamento::SetorEconomico)
        return e.analitica ? QStringLiteral("Listagem de Clientes - Analítica - Agrupado")
                           : QStringLiteral("Listagem de Clientes - Sintética - Agrupado");
    return e.analitica ? QStringLiteral("Listagem de Clientes - Analítica")
                       : QStringLiteral("Listagem de Clientes - Sintética");
}

R::PreparedReport relatorio(const QList<ListagemClientes::Linha>& linhas, const Escolha& e, const QDateTime& agora)
{
    // The static initializer registers the resources once, on the first call, ahead of the
    // template load at the end.
    static const bool carregados = (carregaModelosListagens(), true);
    (void)carregados;
    // Columns and row values are paired by position only. A field added to this list needs its
    // value at the same place in appendRow below, or the columns after it shift.
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"),
        QStringLiteral("Endereco"), QStringLiteral("Bairro"), QStringLiteral("Cep"), QStringLiteral("Cidade"),
        QStringLiteral("Estado"), QStringLiteral("Telefone"), QStringLiteral("QtdFunc"), QStringLiteral("QtdVidas"),
        QStringLiteral("Contato"), QStringLiteral("HomePage"), QStringLiteral("CnpjCpfFormatado"),
        QStringLiteral("InscEstadual"), QStringLiteral("Email"), QStringLiteral("CnaeFormatado"),
        QStringLiteral("CnaeDescricao"), QStringLiteral("Risco"), QStringLiteral("Grupo"),
        QStringLiteral("SetorEconomicoCodigo"), QStringLiteral("SetorEconomico"), QStringLiteral("obs"),
        QStringLiteral("Responsavel"), QStringLiteral("NIT"), QStringLiteral("IdHolding"),
        QStringLiteral("DescHolding"), QStringLiteral("tipo_cliente"), QStringLiteral("Coordenado"),
        QStringLiteral("TipoCoordenador"), QStringLiteral("IdMedicoCoordenador"), QStringLiteral("MedicoCoordenador"),
        QStringLiteral("DataUltimoAtendimento"), QStringLiteral("VctoContrato") });
    // Invalid dates are stored as null values, so a client without a last visit or a contract end
    // has an empty cell.
    for (const ListagemClientes::Linha& l : linhas)
        t->appendRow({ l.idCliente, l.razaoSocial, l.endereco, l.bairro, l.cep, l.cidade, l.estado, l.telefone,
            l.qtdFunc, l.qtdVidas, l.contato, l.homePage, l.cnpjCpfFormatado, l.inscEstadual, l.email, l.cnaeFormatado,
            l.cnaeDescricao, l.risco, l.grupo, l.setorEconomicoCodigo, l.setorEconomico, l.obs, l.responsavel, l.nit,
            l.idHolding, l.descHolding, l.tipoCliente, l.coordenado, l.tipoCoordenador, l.idMedicoCoordenador,
            l.medicoCoordenador, l.dataUltimoAtendimento.isValid() ? QVariant(l.dataUltimoAtendimento) : QVariant(),
            l.vencimentoContrato.isValid() ? QVariant(l.vencimentoContrato) : QVariant() });
    R::ReportData d;
    d.now = agora;
    d.addDataSet(kDados, t);
    // The detailed listing shortens the year: 9 March 2025 prints as 09/03/25 there and as
    // 09/03/2025 in the others.
    const QString formatoContrato = e.analitica ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM/yyyy");
    // Called with a name while the report is built, it reads the current row through `d`. It holds
    // `d` by reference, so it can only be used while this function's local is alive. Names are
    // compared without regard to case.
    d.resolver = [&d, formatoContrato](const QString& nome) -> std::optional<QVariant> {
        if (nome.compare(QLatin1String("VCTO_CONTRATO"), Qt::CaseInsensitive) == 0) {
            const QDate v = d.value(kDados, QStringLiteral("VctoContrato")).toDate();
            return QVariant(v.isValid() ? v.toString(formatoContrato) : QString());
        }
        if (nome.compare(QLatin1String("Medico_Coordenador"), Qt::CaseInsensitive) == 0)
            return d.value(kDados, QStringLiteral("MedicoCoordenador"));
        // Shares its name with a table column, but answers with the text made by ultimoAtendimento
        // instead of the raw date.
        if (nome.compare(QLatin1String("DataUltimoAtendimento"), Qt::CaseInsensitive) == 0)
            return QVariant(
                ListagemClientes::ultimoAtendimento(d.value(kDados, QStringLiteral("DataUltimoAtendimento")).toDate()));
        // No value here means the name isn't one of the three handled above.
        return std::nullopt;
    };
    // Acts on the one object named mTipoCliente, with the name compared exactly, and leaves the
    // others as the template defines them.
    d.beforeObject = [](R::ObjectEvent& ev) {
        if (ev.object.name != QLatin1String("mTipoCliente"))
            return;
        const bool vermelho
            = ListagemClientes::destacado(ev.data.value(kDados, QStringLiteral("tipo_cliente")).toString());
        // Both colours are set in either case, so an ordinary client's cell doesn't depend on what
        // a highlighted row before it left behind.
        ev.object.fill = vermelho ? QColor(255, 0, 0) : QColor(Qt::white);
        ev.object.color = vermelho ? QColor(Qt::white) : QColor(Qt::black);
    };
    // The build runs while `d` is still in scope, as the resolver's reference to it requires.
    return R::build(R::Template::load(modelo(e)), d);
}

} // namespace RelatorioClientes
