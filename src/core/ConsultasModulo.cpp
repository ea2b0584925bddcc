/*
 * Holds the helpers that need no query type, which the header's templates call with plain texts.
 */
#include "core/ConsultasModulo.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"

namespace ConsultasModulo {

QString sqlVazio(const QString& tabela, const QString& chave)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 <= 0").arg(tabela, chave);
}

void desconhecida(const QString& nome)
{
    throw zk::Error(QStringLiteral("Consulta desconhecida: ") + nome);
}

QString erroAoAbrir(zk::data::Connection& c, const QString& sql)
{
    try {
        zk::data::Sql::rows(c, sql);
    } catch (const zk::Error& e) {
        // Only zk::Error becomes text; other exceptions pass through.
        return e.fullText();
    }
    return {};
}

} // namespace ConsultasModulo
