#pragma once
// Closing records without entering each result: every pending complementary
// exam taken as delivered and normal on its request date, the record
// concluded on the latest of those dates (at least its exam date) with the
// batch next periodic date. The batch screen closes the records the operator
// ticked in one transaction; the automatic run closes a client's records of a
// period (or every client's), one transaction per record.
//
// A record concluded unfit ("I") is never changed, and a record of a
// non-occupational type takes the closed situation of its type, never "A".
// Every exam row is addressed by its whole key (ID_FICHA, ID_EXAME,
// DATA_MARCACAO). Database errors throw zk::DbError with the run's
// uncommitted rows undone.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace BaixaFichas {

// The situation a closed record takes by its exam type: "A" for the
// occupational types, "V", "C", "F", "H", "N", "O", "R", "P" for the
// others; "A" for a code outside the table.
QString situacaoBaixada(const QString& tipoExame);

// The batch next periodic date of a record concluded on `base` (invalid:
// none); any failure of the look-ups gives none.
QDate dataRetornoLote(zk::data::Connection& c, int idFicha, const QDate& base);

// Closes one record in a savepoint of the caller's transaction (or its own).
// False, with nothing written, for an unfit record or a record that does
// not exist.
bool baixaFicha(zk::data::Connection& c, int idFicha);

// One line of the batch list: an open record of the client (a situation
// other than "A" and "I"; records with no situation are not listed),
// ordered by name, then sector.
struct LinhaLote {
    int idFicha = 0;
    int idCliente = 0;
    int codigoEmpregado = 0;
    QString nome;
    QString funcao;
    QString setor;
    QDate dataExame;
};
QVector<LinhaLote> fichasAbertas(zk::data::Connection& c, int idCliente);

enum class FimLote { Concluido, Cancelado };
// The ticked records in one transaction, showing "Efetuando baixa
// automática: n de m empregado(s)." with the progress. A cancel request of
// the progress rolls every record back; so does a failure, which propagates.
FimLote baixaLote(zk::data::Connection& c, const QVector<int>& fichas, const zk::Progresso& progresso = {});

} // namespace BaixaFichas

namespace Geral {

// Closes the records of client `idCliente` (every client for 0) whose exam
// date lies between the two dates, both included, committing record by
// record. A cancel request of the progress between records ends the run with
// zk::AbortoSilencioso, the records closed before staying closed; a failure
// rolls back the record in progress and propagates.
void BaixaAutomaticaFichas(zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final,
    const zk::Progresso& progresso = {});

} // namespace Geral
