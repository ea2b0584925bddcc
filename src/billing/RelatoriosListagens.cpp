/*
 * Turns the rows of each listing into an in-memory table, adds the header texts as report
 * variables and builds the pages from a template. Both public functions take the same path: fill
 * the table, get the variables from `dados`, attach the table under the data set name, then load
 * the template through `modelo`. The templates are resources, so `modelo` registers them before it
 * loads one.
 */
#include "billing/RelatoriosListagens.h"

#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

namespace R = zk::report;

// Stays outside every namespace because Q_INIT_RESOURCE declares an extern function, which inside
// a namespace would get another name and fail to link.
static void carregaModelosListagens()
{
    Q_INIT_RESOURCE(faturamento_listagens);
}

namespace RelatoriosListagens {

namespace {

R::Template modelo(const QString& nome)
{
    // The comma expression registers the resources on the first call only; later calls find the
    // static already set.
    static const bool carregados = (carregaModelosListagens(), true);
    (void)carregados;
    return R::Template::load(nome);
}

R::ReportData dados(const Faturamento::CabecalhoListagem& c)
{
    R::ReportData d;
    d.setVariable(QStringLiteral("Nome_Empresa"), c.Nome_Empresa);
    d.setVariable(QStringLiteral("Endereco"), c.Endereco);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), c.CEP_Cidade_Estado);
    d.setVariable(QStringLiteral("Telefone"), c.Telefone);
    d.setVariable(QStringLiteral("PERIODO"), c.PERIODO);
    d.setVariable(QStringLiteral("FiltroeSocial"), c.FiltroeSocial);
    return d;
}

// Flags go into the table as the text "S" or "N", so true prints as a letter and not as a boolean.
QString marca(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

R::PreparedReport listaEmpresas(const Faturamento::ListaEmpresas& l, const Faturamento::CabecalhoListagem& c)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"),
        QStringLiteral("Exames_Aso_Compl"), QStringLiteral("Servicos"), QStringLiteral("Fat_a_parte") });
    // Values are matched to columns by position, so this order must follow the column list above.
    for (const Faturamento::LinhaListaEmpresa& e : l.linhas)
        t->appendRow(
            { e.IdCliente, e.RazaoSocial, marca(e.Exames_Aso_Compl), marca(e.Servicos), marca(e.Fat_a_parte) });
    R::ReportData d = dados(c);
    d.addDataSet(QStringLiteral("frdsListaEmpresas"), t);
    return R::build(modelo(QStringLiteral("ListaEmpresas")), d);
}

R::PreparedReport listaExames(const Faturamento::ListaExames& l, const Faturamento::CabecalhoListagem& c)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("DescExame"), QStringLiteral("Paciente"),
        QStringLiteral("Doc_Cod"), QStringLiteral("IdCliente"), QStringLiteral("RazaoSocial"),
        QStringLiteral("cnpj_cpf"), QStringLiteral("DataLaudo"), QStringLiteral("IdEmpregado"),
        QStringLiteral("IdFichaMedica"), QStringLiteral("CodExame") });
    for (const Faturamento::LinhaListaExame& e : l.linhas)
        t->appendRow({ e.DescExame, e.Paciente, e.Doc_Cod, e.IdCliente, e.RazaoSocial, e.cnpj_cpf, e.DataLaudo,
            e.IdEmpregado, e.IdFichaMedica, e.CodExame });
    R::ReportData d = dados(c);
    d.addDataSet(QStringLiteral("frdsListaExames"), t);
    return R::build(modelo(QStringLiteral("ListaExames")), d);
}

} // namespace RelatoriosListagens
