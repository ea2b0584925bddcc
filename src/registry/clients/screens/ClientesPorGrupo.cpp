/*
 * Turns the group list into printable rows in one pass: read the groups, query their clients, then
 * format one row per client.
 */
#include "registry/clients/screens/ClientesPorGrupo.h"

#include "core/Aguarde.h"
#include "registry/clients/CadastrosClientes.h"

RegistryScreen::ListaImpressao ClientesPorGrupo::impressao(zk::data::Connection& c, zk::grid::PagedQueryModel& lista,
    const RegistryScreen::Parametros& p, const QString& coluna)
{
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    RegistryScreen::ListaImpressao l;
    try {
        l.tituloVisualizador = p.tituloVisualizador;
        l.tituloRelatorio = p.tituloRelatorio;
        l.colunas = { QStringLiteral("Código"), QStringLiteral("Cliente") };
        // The model is paged, so without this the loop below would see just the rows loaded so
        // far.
        lista.fetchAll();
        QList<QPair<int, QString>> grupos;
        for (int r = 0; r < lista.rowCount(); ++r)
            grupos.append({ lista.value(r, coluna).toInt(), lista.value(r, QStringLiteral("DESCRICAO")).toString() });
        for (const auto& g : CadastrosClientes::clientesPorGrupo(c, coluna, grupos))
            l.linhas.push_back({ QStringLiteral("%1 - %2").arg(g.idGrupo).arg(g.descGrupo),
                { QString::number(g.idCliente), g.descCliente } });
        // Counts client rows, not groups: two groups with three clients each give 6.
        l.resumo = p.resumoRelatorio.arg(l.linhas.size());
    } catch (...) {
        // The wait window must close on failure too, before the caller shows the error.
        Geral::Aguarde(QString());
        throw;
    }
    Geral::Aguarde(QString());
    return l;
}
