#pragma once
// What hangs on a medical record and on an S-2220 event, listed once: every
// deletion of a record (the record list, the employee delete, the cancel of
// a dismissal) takes these rows with it, so none is left behind.

#include "platform/data/Connection.h"

#include <QString>
#include <QVector>

namespace Geral {

// A table holding a record's child rows and the column naming the record.
struct TabelaDependente {
    QString tabela;
    QString coluna;
};
// Exams, risks, voice evaluation, ICD codes, DORT protocol, audiometry.
const QVector<TabelaDependente>& TabelasDependentesFicha();
// Deletes every child row of the record, in the caller's transaction.
void EliminaDependentesFicha(zk::data::Connection& c, int idFicha);

// An S-2220 event may go with its record only while it has not gone further
// than "A VALIDAR" or "S-2240 NÃO GERADO".
bool EventoS2220Eliminavel(const QString& situacao);
// Deletes the S-2220 event with its history and exam rows.
void EliminaEventoS2220(zk::data::Connection& c, int idEvento);

} // namespace Geral
