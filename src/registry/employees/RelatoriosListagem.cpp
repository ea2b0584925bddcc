/*
 * Turns listing rows that are already selected and ordered into printable reports. The two
 * employee listings choose a template from the form asked for and share one builder, which copies
 * the rows into an in-memory table and recomputes the per-row variables as the data band prints.
 * The birthday listing has its own columns and needs no per-row step. Template loading goes
 * through one helper that first registers the embedded resources.
 */
#include "registry/employees/RelatoriosListagem.h"

#include "core/GeralDatas.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <memory>

namespace R = zk::report;
namespace L = ListagemEmpregados;

// Kept at global scope since Q_INIT_RESOURCE does not work inside a namespace; modelo() calls it.
static void carregaModelosListagem()
{
    Q_INIT_RESOURCE(listagem);
}

namespace RelatoriosListagem {

namespace {

R::Template modelo(const QString& nome)
{
    // The static's initializer runs on the first call only, so the resources are registered once
    // and before the first template is loaded.
    static const bool carregados = (carregaModelosListagem(), true);
    (void)carregados;
    return R::Template::load(nome);
}

// Turns an invalid date into a null value, so the table cell holds no value instead of an invalid
// QDate.
QVariant dataOuNulo(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

std::shared_ptr<R::MemoryTable> tabela(const std::vector<L::Linha>& linhas)
{
    // The 19 names and the 19 values appended below are matched by position, so a column added,
    // removed or moved here needs the same change there. DESCRICAO_1 takes the sector's
    // description and DESCRICAO the function's.
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("ID_CLIENTE"), QStringLiteral("CODIGO"),
        QStringLiteral("NOME"), QStringLiteral("CODIGO_SETOR"), QStringLiteral("CODIGO_FUNCAO"),
        QStringLiteral("DESCRICAO_1"), QStringLiteral("DESCRICAO"), QStringLiteral("DEMITIDO"), QStringLiteral("CPF"),
        QStringLiteral("NIT"), QStringLiteral("RG_ESTADO"), QStringLiteral("SEXO"), QStringLiteral("NR_PASTA"),
        QStringLiteral("DATA_NASCIMENTO"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("DATA_DEMISSAO"),
        QStringLiteral("UltimoExameClinico"), QStringLiteral("DataUltExame"), QStringLiteral("RAZAO_SOCIAL") });
    for (const L::Linha& l : linhas)
        t->appendRow({ l.idCliente, l.codigo, l.nome, l.codigoSetor, l.codigoFuncao, l.descSetor, l.descFuncao,
            l.demitido, l.cpf, l.nit, l.rgEstado, l.sexo, l.nrPasta, dataOuNulo(l.nascimento), dataOuNulo(l.admissao),
            dataOuNulo(l.demissao), l.ultimoExame, dataOuNulo(l.dataUltimoExame), l.razaoSocial });
    return t;
}

// The variables of the row about to print: the data band prints its rows in
// order, so a counter follows the current row.
R::PreparedReport monta(const QString& nomeModelo, const QString& dataSet, const std::vector<L::Linha>& linhas,
    const Cabecalho& cab, const QString& filtroAnalitico = {})
{
    R::ReportData d;
    d.addDataSet(dataSet, tabela(linhas));
    d.setVariable(QStringLiteral("Nome_Cliente"), cab.nomeCliente);
    d.setVariable(QStringLiteral("Nome_Empresa"), cab.nomeEmpresa);
    d.setVariable(QStringLiteral("FiltroAnalitico"), filtroAnalitico);
    // Starts before the first row: the first MasterData1 event raises it to 0, the index of the
    // first row.
    int linha = -1;
    d.beforeBand = [&](R::BandEvent& e) {
        // The name test comes first so that other bands leave the counter alone. With 3 rows, a
        // fourth MasterData1 event would raise it to 3 and return before the vector is indexed.
        if (e.band.name != QLatin1String("MasterData1") || ++linha >= int(linhas.size()))
            return;
        const L::Linha& l = linhas[size_t(linha)];
        const auto demissao = L::dataDemissao(l);
        // A row without a dismissal date sets an empty text rather than skipping the call;
        // otherwise the date of the row before it would remain in the variable. The age below
        // follows the same rule.
        e.data.setVariable(
            QStringLiteral("Data_Demissao"), demissao ? demissao->toString(QStringLiteral("dd/MM/yyyy")) : QString());
        e.data.setVariable(QStringLiteral("CPF_Formatado"), L::cpfFormatado(l.cpf));
        e.data.setVariable(QStringLiteral("RG"), L::rgCompleto(l.rg, l.rgOrgao));
        // The age is counted up to `cab.hoje`, not the system clock, so the same input gives the
        // same report on another day.
        e.data.setVariable(QStringLiteral("Idade"),
            l.nascimento.isValid() ? QString::number(Geral::CalculaIdadeAnos(cab.hoje, l.nascimento)) : QString());
    };
    return R::build(modelo(nomeModelo), d);
}

} // namespace

// `Analitico` leaves the switch and shares the last return with a value outside the enumeration,
// so the result is not empty.
QString modeloCliente(L::Tipo tipo)
{
    switch (tipo) {
    case L::PorSetor:
        return QStringLiteral("ListagemEmpregadosSetor");
    case L::PorFuncao:
        return QStringLiteral("ListagemEmpregadosFuncao");
    case L::Sintetico:
        return QStringLiteral("ListagemEmpregadosSintetico");
    case L::Analitico:
        break;
    }
    return QStringLiteral("ListagemEmpregadosAnalitico");
}

QString tituloCliente(L::Tipo tipo)
{
    switch (tipo) {
    case L::PorSetor:
        return QStringLiteral("Listagem de Empregados por Setor");
    case L::PorFuncao:
        return QStringLiteral("Listagem de Empregados por Funçào");
    case L::Sintetico:
        return QStringLiteral("Listagem Sintética de Empregados");
    case L::Analitico:
        break;
    }
    return QStringLiteral("Listagem Analítica de Empregados");
}

// `naoAgrupar` matters only for the synthetic and analytic forms. For example, CliPorSetor gives
// ListagemClientesSetor with either value, while CliSintetico with true gives
// ListagemClientesSinteticoGeral. tituloClientes() branches the same way, and the two must stay in
// step for the title to fit the printout.
QString modeloClientes(L::TipoClientes tipo, bool naoAgrupar)
{
    switch (tipo) {
    case L::CliPorSetor:
        return QStringLiteral("ListagemClientesSetor");
    case L::CliPorFuncao:
        return QStringLiteral("ListagemClientesFuncao");
    case L::CliSintetico:
        return naoAgrupar ? QStringLiteral("ListagemClientesSinteticoGeral")
                          : QStringLiteral("ListagemClientesSinteticoAgrupado");
    case L::CliAnalitico:
        break;
    }
    return naoAgrupar ? QStringLiteral("ListagemClientesAnaliticoGeral")
                      : QStringLiteral("ListagemClientesAnaliticoAgrupado");
}

QString tituloClientes(L::TipoClientes tipo, bool naoAgrupar)
{
    switch (tipo) {
    case L::CliPorSetor:
        return QStringLiteral("Listagem de Empregados por Setor");
    case L::CliPorFuncao:
        return QStringLiteral("Listagem de Empregados por Funçào");
    case L::CliSintetico:
        return naoAgrupar ? QStringLiteral("Listagem Sintética de Empregados - Geral")
                          : QStringLiteral("Listagem Sintética de Empregados - Agrupado por Cliente");
    case L::CliAnalitico:
        break;
    }
    return naoAgrupar ? QStringLiteral("Listagem Analítica de Empregados - Geral")
                      : QStringLiteral("Listagem Analítica de Empregados - Agrupado por Cliente");
}

R::PreparedReport cliente(const std::vector<L::Linha>& linhas, L::Tipo tipo, const Cabecalho& cab)
{
    // The data set name differs from the one clientes() uses although the table is the same; the
    // filter text stays empty here.
    return monta(modeloCliente(tipo), QStringLiteral("mdRelatorio"), linhas, cab);
}

R::PreparedReport clientes(
    const std::vector<L::Linha>& linhas, L::TipoClientes tipo, bool naoAgrupar, const Cabecalho& cab)
{
    // The filter text depends on `naoAgrupar` alone, so the sector and function forms receive it
    // too.
    return monta(modeloClientes(tipo, naoAgrupar), QStringLiteral("qRelatorio"), linhas, cab,
        naoAgrupar ? QStringLiteral("Filtro: Analítico Geral") : QStringLiteral("Filtro: Analitico por Cliente"));
}

R::PreparedReport aniversariantes(
    const std::vector<L::Aniversariante>& linhas, const L::Aniversarios& a, const Cabecalho& cab)
{
    // These 13 columns are also filled by position. Their names differ from those of the other
    // listings, which is why tabela() and monta() are not used.
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdCliente"), QStringLiteral("DescCliente"),
        QStringLiteral("IdEmpregado"), QStringLiteral("Nome"), QStringLiteral("IdSetor"), QStringLiteral("DescSetor"),
        QStringLiteral("Idfuncao"), QStringLiteral("DescFuncao"), QStringLiteral("IdPasta"), QStringLiteral("DataAniv"),
        QStringLiteral("MesAnoAniv"), QStringLiteral("Telefone"), QStringLiteral("Endereco") });
    for (const L::Aniversariante& x : linhas)
        t->appendRow({ x.idCliente, x.descCliente, x.idEmpregado, x.nome, x.idSetor, x.descSetor, x.idFuncao,
            x.descFuncao, x.idPasta, dataOuNulo(x.dataAniv), x.mesAnoAniv, x.telefone, x.endereco });
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdAniv"), t);
    d.setVariable(QStringLiteral("MesRefAniv"), L::mesRefAniv(a));
    d.setVariable(QStringLiteral("Nome_Empresa"), cab.nomeEmpresa);
    return R::build(modelo(QStringLiteral("Aniversariantes")), d);
}

} // namespace RelatoriosListagem
