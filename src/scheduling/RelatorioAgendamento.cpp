/*
 * Builds the appointment report: the rows received are copied, in their order, into an in-memory
 * table, which is joined to one of two templates. porData picks the template and the title; it
 * does not sort anything, so the rows must arrive in the order that the template groups by.
 */
#include "scheduling/RelatorioAgendamento.h"

#include "platform/report/Template.h"

#include <memory>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void carregaModelosAgenda()
{
    Q_INIT_RESOURCE(agenda);
}

namespace RelatorioAgendamento {

QString modelo(bool porData)
{
    return porData ? QStringLiteral("frAgend2") : QStringLiteral("frAgend1");
}

QString titulo(bool porData)
{
    return porData ? QStringLiteral("Relatório do Agendamento por Data")
                   : QStringLiteral("Relatório do Agendamento por Profissional");
}

zk::report::PreparedReport relatorio(
    const QVector<ConsultaAgendamentos::LinhaRelatorio>& linhas, bool porData, const QString& descricaoExame)
{
    // The static's initialiser runs once, on the first call, and registers the resource before the
    // template is loaded.
    static const bool carregados = (carregaModelosAgenda(), true);
    (void)carregados;
    // appendRow below fills these columns by position, so both lists must keep the same order.
    auto tabela = std::make_shared<zk::report::MemoryTable>(QStringList { QStringLiteral("NOME"),
        QStringLiteral("DATA_CONSULTA"), QStringLiteral("Horario"), QStringLiteral("DescExame"),
        QStringLiteral("CliMed_Empregado"), QStringLiteral("CliMed_ConsultaRetorno"), QStringLiteral("CliMed_Telefone"),
        QStringLiteral("CliMed_Convenio"), QStringLiteral("Atendente"), QStringLiteral("Situacao") });
    for (const auto& l : linhas)
        tabela->appendRow({ l.profissional, l.data.toString(QStringLiteral("dd/MM/yyyy")), l.horario, l.descExame,
            l.paciente, l.consultaRetorno, l.telefone, l.convenio, l.atendente, l.situacao });
    zk::report::ReportData d;
    d.addDataSet(QStringLiteral("frdsAgendamento"), tabela);
    d.setVariable(QStringLiteral("FiltroExame"), ConsultaAgendamentos::filtroExame(descricaoExame));
    return zk::report::build(zk::report::Template::load(modelo(porData)), d);
}

} // namespace RelatorioAgendamento
