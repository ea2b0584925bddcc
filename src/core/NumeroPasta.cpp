/*
 * Draws a folder number and logs it in a single INSERT whose RETURNING clause hands the number
 * back.
 */
#include "core/NumeroPasta.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Geral {

int GeraNumeroPasta(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    const QVariant n = zk::data::Sql::value(c,
        QStringLiteral("INSERT INTO NR_PASTA_GERAL (NR_PASTA) VALUES (NEXT VALUE FOR CODIGO_NR_PASTA_CONTRATO) "
                       "RETURNING NR_PASTA"));
    // Refuses null, zero and negatives before the commit, so callers only receive positive
    // numbers.
    if (n.isNull() || n.toInt() <= 0)
        throw zk::DbError(QStringLiteral("Não foi possível gerar o número da pasta."), QString());
    t.commit();
    return n.toInt();
}

} // namespace Geral
