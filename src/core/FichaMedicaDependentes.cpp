/*
 * Deletes the rows that depend on a medical record or on an S-2220 event. The record's children
 * are driven by one table list, so a new child table needs only a new entry there, and the
 * record's own row is left to the caller. No function here opens a transaction: the caller's must
 * enclose the several deletes, or a failure midway would leave some of them done.
 */
#include "core/FichaMedicaDependentes.h"

#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace Geral {

const QVector<TabelaDependente>& TabelasDependentesFicha()
{
    static const QVector<TabelaDependente> t = {
        { QStringLiteral("FICHA_MEDICA_EXAMES"), QStringLiteral("ID_FICHA") },
        { QStringLiteral("FICHA_MEDICA_RISCOS"), QStringLiteral("ID_FICHA") },
        { QStringLiteral("FICHA_MEDICA_AVALIACAO_VOZ"), QStringLiteral("ID_FICHA") },
        { QStringLiteral("FICHA_MEDICA_CID"), QStringLiteral("ID_FICHA") },
        { QStringLiteral("FICHA_PROTOCOLO_DORT"), QStringLiteral("ID_FICHA") },
        { QStringLiteral("AUDIOMETRIA"), QStringLiteral("ID_FICHA_MEDICA") },
    };
    return t;
}

void EliminaDependentesFicha(zk::data::Connection& c, int idFicha)
{
    for (const TabelaDependente& d : TabelasDependentesFicha()) {
        // Table and column names cannot be bound as parameters, so they are checked before being
        // placed in the SQL text; the record id is bound.
        Sql::requireIdentifier(d.tabela);
        Sql::requireIdentifier(d.coluna);
        Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE %2 = :F").arg(d.tabela, d.coluna),
            { { QStringLiteral("F"), idFicha } });
    }
}

bool EventoS2220Eliminavel(const QString& situacao)
{
    const QString s = situacao.trimmed();
    return s == QStringLiteral("A VALIDAR") || s == QStringLiteral("S-2240 NÃO GERADO");
}

void EliminaEventoS2220(zk::data::Connection& c, int idEvento)
{
    const zk::data::Params p = { { QStringLiteral("E"), idEvento } };
    Sql::exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220_HIST WHERE ID_CODIGO_EVENTO = :E"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :E"), p);
    // The event goes last, so that its history and exam rows never refer to an event already gone.
    Sql::exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :E"), p);
}

} // namespace Geral
