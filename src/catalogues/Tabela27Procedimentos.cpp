/*
 * Saves a reworded procedure description: the text is checked before the database is touched, then
 * the comparison with the old text and the update share one transaction.
 */
#include "catalogues/Tabela27Procedimentos.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Tabela27Procedimentos {

int alteraDescricao(zk::data::Connection& c, const QVariantMap& valores, const QString& descricaoAnterior)
{
    const QString descricao = valores.value(QStringLiteral("DESCRICAO")).toString().trimmed();
    if (descricao.isEmpty())
        throw zk::ValidationError(kSemDescricao, QStringLiteral("DESCRICAO"));
    const int id = valores.value(QStringLiteral("ID_CODIGO")).toInt();
    try {
        zk::data::Transaction t(c);
        // Only DESCRICAO is compared with what the operator started from.
        zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } },
            { { QStringLiteral("DESCRICAO"), descricaoAnterior } }, { QStringLiteral("DESCRICAO") });
        zk::data::Sql::exec(c, QStringLiteral("UPDATE ES_TABELA_27_PROC_DIAG SET DESCRICAO = :D WHERE ID_CODIGO = :I"),
            { { QStringLiteral("D"), descricao }, { QStringLiteral("I"), id } });
        t.commit();
    } catch (const zk::ConflictError&) {
        // Caught ahead of the DbError handler, so a conflict reaches the caller as it is instead
        // of as kErroAlteracao.
        throw;
    } catch (const zk::DbError& e) {
        // A text the column cannot hold is named by its field; anything else
        // is the table's own failure.
        if (!e.field().isEmpty())
            throw;
        // Reached when the error names no field.
        throw zk::Error(kErroAlteracao);
    }
    return id;
}

} // namespace Tabela27Procedimentos
