/*
 * Numbers, checks and deletes anamnesis questions, each function working alone on what it is
 * given. Refusals leave as exceptions, before any commit.
 */
#include "catalogues/AnamneseRegras.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <cmath>

namespace AnamneseRegras {

namespace Sql = zk::data::Sql;

int proximaOrdem(zk::data::Connection& c)
{
    // COALESCE turns the NULL maximum of an empty table into 0, which gives 1.
    return Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ORDEM), 0) FROM CONFIGURA_ANAMNESE")).toInt() + 1;
}

int validaQuestao(const QString& titulo, const QVariant& ordem)
{
    if (titulo.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar o Título."), QStringLiteral("TITULO"));
    bool ok = false;
    // Accepts a decimal comma as well as a point: "2,7" is read as 2.7 and stored as 2, while
    // "0,9" truncates to 0 and is refused.
    const double valor = ordem.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    const double inteira = ok ? std::trunc(valor) : 0;
    if (!ok || inteira < 1)
        throw zk::ValidationError(QStringLiteral("Favor informar a ordem."), QStringLiteral("ORDEM"));
    return int(inteira);
}

void eliminaQuestao(zk::data::Connection& c, int idQuestao)
{
    const zk::data::Params p { { QStringLiteral("ID"), idQuestao } };
    if (Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA_ANAMNESE WHERE ID_QUESTAO = :ID"), p)
            .isValid())
        throw zk::Error(
            QStringLiteral("Este registro não pode ser eliminado pois existemfichas médicas fazendo referencia a ele"));
    zk::data::Transaction t(c);
    // Any count but 1 throws before the commit.
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM CONFIGURA_ANAMNESE WHERE ID_QUESTAO = :ID"), p) != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

} // namespace AnamneseRegras
