/*
 * Builds one parameterised SELECT over CLIENTE_SETOR for a single client, narrows it by the choice
 * passed in, and turns each row into a Setor, sorted by name.
 */
#include "registry/clients/ListagemSetores.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace ListagemSetores {

QList<Setor> setores(zk::data::Connection& c, int idCliente, const Escolha& e, bool soAtivos)
{
    QString sql = QStringLiteral("SELECT CODIGO, DESCRICAO, DESCRICAO_DETALHADA, DESATIVADO FROM CLIENTE_SETOR "
                                 "WHERE ID_CLIENTE = :C");
    zk::data::Params p { { QStringLiteral("C"), idCliente } };
    // soAtivos wins over comDesativados. A null DESATIVADO counts as active here and reads as 0,
    // so false, in the row below.
    if (soAtivos || !e.comDesativados)
        sql += QStringLiteral(" AND ((DESATIVADO IS NULL) OR (DESATIVADO < 1))");
    if (e.codigo > 0) {
        sql += QStringLiteral(" AND CODIGO = :K");
        p.insert(QStringLiteral("K"), e.codigo);
    }
    sql += QStringLiteral(" ORDER BY DESCRICAO, CODIGO");
    QList<Setor> l;
    for (const QSqlRecord& r : zk::data::Sql::rows(c, sql, p))
        l.append(
            { r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toString(), r.value(3).toInt() >= 1 });
    return l;
}

} // namespace ListagemSetores
