/*
 * Turns one name-to-value map into a one-row table, adds the clinic's texts as report variables
 * and builds the printable report from the template.
 */
#include "registry/employees/RelatorioCAT.h"

#include "platform/report/DataSource.h"
#include "platform/report/Engine.h"
#include "platform/report/Template.h"

#include <QImage>

#include <memory>

// Stays outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void carregaModeloCAT()
{
    Q_INIT_RESOURCE(cat);
}

namespace R = zk::report;

namespace RelatorioCAT {

R::PreparedReport monta(const QVariantMap& linha, const CATEmpregado::Clinica& clinica, const QByteArray& logotipo)
{
    static const bool carregado = (carregaModeloCAT(), true);
    (void)carregado;
    auto tabela = std::make_shared<R::MemoryTable>(CATEmpregado::campos());
    QVariantList valores;
    // Values follow the order of campos(), which also names the columns; a field absent from
    // `linha` gives an empty QVariant, so later values keep their column.
    for (const QString& f : CATEmpregado::campos())
        valores << linha.value(f);
    tabela->appendRow(valores);
    R::ReportData d;
    d.addDataSet(QStringLiteral("mdDadosCAT"), tabela);
    d.setVariable(QStringLiteral("Nome_Empresa"), clinica.nomeEmpresa);
    d.setVariable(QStringLiteral("Endereco"), clinica.endereco);
    d.setVariable(QStringLiteral("Bairro"), clinica.bairro);
    d.setVariable(QStringLiteral("CEP_Cidade_Estado"), clinica.cepCidadeEstado);
    d.setVariable(QStringLiteral("Telefone"), clinica.telefone);
    // The logo stays in memory; bytes that are no picture leave it empty.
    const QImage logo = logotipo.isEmpty() ? QImage() : QImage::fromData(logotipo);
    // The hook holds `logo` by reference, so it may run only while this call is active.
    d.beforeObject = [&logo](R::ObjectEvent& e) {
        if (e.object.name == QLatin1String("Logotipo1"))
            e.object.picture = logo;
    };
    return R::build(R::Template::load(kModelo), d);
}

} // namespace RelatorioCAT
