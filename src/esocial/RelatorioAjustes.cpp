/*
 * Builds the printed list in two steps: the employees are copied, ordered by client and written to
 * an in-memory table, then that table is handed to the generic list report with a group field and
 * six printed columns. The column names tie the steps together, so a name changed in the table
 * must change in the group field or the printed columns too.
 */
#include "esocial/RelatorioAjustes.h"

#include "core/GeralLookups.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QHash>

#include <algorithm>

namespace eSocial {

zk::report::PreparedReport relatorioAjustes(
    zk::data::Connection& c, const QString& titulo, const QVector<EmpregadoSemAgente>& lista)
{
    auto tabela = std::make_shared<zk::report::MemoryTable>(
        QStringList { QStringLiteral("RAZAOSOCIALCLI"), QStringLiteral("NOME"), QStringLiteral("ID_SETOR"),
            QStringLiteral("SETOR"), QStringLiteral("ID_FUNCAO"), QStringLiteral("FUNCAO"), QStringLiteral("CODIGO") });
    QVector<EmpregadoSemAgente> ordem = lista;
    // The sort key is the client's id, not the name, so the clients do not come out
    // alphabetically.
    std::stable_sort(
        ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.idCliente < b.idCliente; });
    QHash<int, QString> razoes;
    for (const auto& e : ordem) {
        // The name is queried once per client; an empty name is remembered too, because the test
        // is on the key.
        if (!razoes.contains(e.idCliente))
            razoes.insert(e.idCliente, Geral::RetornaRazaoCliente(c, e.idCliente).texto().trimmed());
        // Values follow the order of the column names given above.
        tabela->appendRow(
            { razoes.value(e.idCliente), e.nome, e.idSetor, e.descSetor, e.idFuncao, e.descFuncao, e.idEmpregado });
    }
    zk::report::OpcoesLista o;
    o.campoGrupo = QStringLiteral("RAZAOSOCIALCLI");
    o.tituloGrupo = QStringLiteral("Cliente:");
    return zk::report::listaRegistros(titulo, tabela,
        { { QStringLiteral("Nome"), QStringLiteral("NOME") },
            { QStringLiteral("Cod.Setor"), QStringLiteral("ID_SETOR"), 60 },
            { QStringLiteral("Setor"), QStringLiteral("SETOR") },
            { QStringLiteral("Cod.Função"), QStringLiteral("ID_FUNCAO"), 60 },
            { QStringLiteral("Função"), QStringLiteral("FUNCAO") },
            { QStringLiteral("Codigo"), QStringLiteral("CODIGO"), 60 } },
        o);
}

} // namespace eSocial
