/*
 * Turns rows already gathered by the caller into printable reports. Rows are copied into in-memory
 * tables whose data set and column names the templates look up, and the engine builds the pages
 * from both. The employee table is shared by the delivery sheets and the service orders. Hooks set
 * on the report data supply what the rows lack: a running number, a company name and a picture.
 * These hooks refer to local variables, so the build has to finish before the function returns.
 */
#include "catalogues/RelatoriosEPI.h"

#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QImage>

#include <memory>

namespace R = zk::report;

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function and cannot be used
// inside one.
static void carregaModelosEPI()
{
    Q_INIT_RESOURCE(epi);
}

namespace RelatoriosEPI {

namespace {

R::Template modelo(const QString& nome)
{
    // A function-local static is initialised once, so the resources are registered on the first
    // call, before any template is loaded; later calls go straight to the load.
    static const bool carregados = (carregaModelosEPI(), true);
    (void)carregados;
    return R::Template::load(nome);
}

std::shared_ptr<R::MemoryTable> empregadosSel(const QVector<FichasEPI::Impressao>& empregados)
{
    // Values are matched to columns by position, so the order here and in appendRow must change
    // together.
    auto t = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("NomeEmpregado"), QStringLiteral("IdEmpregado"), QStringLiteral("IdCliente"),
            QStringLiteral("IdSetor"), QStringLiteral("IdFuncao"), QStringLiteral("NomeFuncao"),
            QStringLiteral("NomeSetor"), QStringLiteral("NomeCliente"), QStringLiteral("CNPJ") });
    for (const auto& e : empregados)
        t->appendRow({ e.empregado.nome, e.empregado.idEmpregado, e.empregado.idCliente, e.empregado.idSetor,
            e.empregado.idFuncao, e.nomeFuncao, e.nomeSetor, e.nomeCliente, e.cnpj });
    return t;
}

} // namespace

R::PreparedReport planilhas(const QVector<FichasEPI::LinhaPlanilha>& linhas)
{
    auto t = std::make_shared<R::MemoryTable>(QStringList { QStringLiteral("IdCliente"), QStringLiteral("IdPlanilha"),
        QStringLiteral("NomeCliente"), QStringLiteral("NomeSetor"), QStringLiteral("Funcoes"), QStringLiteral("EPI"),
        QStringLiteral("Marca"), QStringLiteral("Modelo"), QStringLiteral("CA") });
    for (const auto& l : linhas)
        t->appendRow(
            { l.idCliente, l.idPlanilha, l.nomeCliente, l.nomeSetor, QString(), l.epi, l.marca, l.modelo, l.ca });
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdEPI"), t);
    // Sheets are numbered within their client.
    int numero = 0;
    // The client band resets the counter and each sector band takes the next number. A client with
    // two sector groups gets 1 and 2, and the following client starts again at 1.
    d.beforeBand = [&numero](R::BandEvent& e) {
        if (e.band.name == QLatin1String("GrupoCliente"))
            numero = 0;
        else if (e.band.name == QLatin1String("GrupoSetor"))
            e.data.setVariable(QStringLiteral("NrPlanilha"), ++numero);
    };
    return R::build(modelo(QStringLiteral("PlanilhasEPI")), d);
}

R::PreparedReport fichas(const QVector<FichasEPI::Impressao>& empregados)
{
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdEmpregadosSel"), empregadosSel(empregados));
    return R::build(modelo(QStringLiteral("FichaEPI")), d);
}

R::PreparedReport ordens(const QVector<FichasEPI::Impressao>& empregados,
    const QHash<int, QVector<FichasEPI::Risco>>& riscos, const QByteArray& logo)
{
    auto sel = empregadosSel(empregados);
    auto md = std::make_shared<R::MemoryTable>(
        QStringList { QStringLiteral("IdEmpregado"), QStringLiteral("IdRisco"), QStringLiteral("IdAgente"),
            QStringLiteral("DescricaoRisco"), QStringLiteral("DescricaoAgente"), QStringLiteral("DescAgenteAbrev") });
    // An employee without an entry in the hash yields an empty list and so adds no risk rows, but
    // still stays in the employee table.
    for (const auto& e : empregados)
        for (const auto& r : riscos.value(e.empregado.idEmpregado))
            md->appendRow({ e.empregado.idEmpregado, r.idRisco, r.idAgente, r.descricaoRisco, r.descricaoAgente,
                r.descricaoAgente.left(150) });
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdEmpregadosSel"), sel);
    d.addDataSet(QStringLiteral("mdRiscos"), md);
    // Answers RazaoEmpresa from the employee table's NomeCliente; nullopt leaves other names
    // unanswered here. The lambda holds a reference to d, which must stay in place during the
    // build.
    d.resolver = [&d](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("RazaoEmpresa"))
            return d.value(QStringLiteral("mdEmpregadosSel"), QStringLiteral("NomeCliente"));
        return std::nullopt;
    };
    // The logo goes to the picture from memory; bytes that are no picture leave it empty.
    const QImage imagem = logo.isEmpty() ? QImage() : QImage::fromData(logo);
    d.beforeObject = [&imagem](R::ObjectEvent& e) {
        if (e.object.name == QLatin1String("Logotipo"))
            e.object.picture = imagem;
    };
    return R::build(modelo(QStringLiteral("OrdemServico")), d);
}

} // namespace RelatoriosEPI
