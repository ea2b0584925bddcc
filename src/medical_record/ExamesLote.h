#pragma once
// The editor's bulk actions on a record's complementary exams: pending as not
// performed or normal, not performed or external back to pending, pending as
// external with request and presentation dates, and the ticked exams as
// external. Each action is one transaction that rolls back whole; every
// statement addresses one row by its full key (ID_FICHA, ID_EXAME,
// DATA_MARCACAO). Exam rows the open record still holds for its save are
// stored first in the same transaction (and leave `novos` only on commit).

#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace ExamesLote {

// The rows the open record holds for its save go to the table inside the
// caller's transaction (the caller clears `novos` once it committed).
void guardaNovos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QVector<OpenRecord::Exame>& novos);

enum class Acao {
    PendentesNaoRealizados, // RESULTADO null -> "D", result date = exam date
    PendentesNormais, // RESULTADO null -> "N", result date = exam date
    NaoRealizadosPendentes, // "D" -> null, result date null, request date = exam date
    ExternosPendentes, // "E" -> null, result date null, request date = exam date
};
// The question asked before the action (title "Cuidado").
QString pergunta(Acao a);

// Runs the action on the record's rows; the number of rows written.
// Throws zk::DbError (nothing written) when a statement fails, e.g. when a
// request date put back to the exam date collides with another row of the
// same exam.
int aplica(zk::data::Connection& c, int idFicha, const QDate& dataExame, Acao a, QVector<OpenRecord::Exame>& novos);

// The pending-as-external dialog's refusal: text (title "Erro") and the date
// that takes the focus ("solicitacao", "apresentacao").
struct Recusa {
    QString texto;
    QString campo;
};
std::optional<Recusa> validaExternos(const QDate& solicitacao, const QDate& apresentacao, const QDate& dataExame);

// Every pending row gets "E", the request date and the presentation date.
int marcaPendentesExternos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QDate& solicitacao,
    const QDate& apresentacao, QVector<OpenRecord::Exame>& novos);

// The ticked exam codes: every row of the record with one of them gets "E";
// dates and values stay. One transaction.
int marcaSelecionadosExternos(zk::data::Connection& c, int idFicha, const QDate& dataExame, const QStringList& codigos,
    QVector<OpenRecord::Exame>& novos);

// The billing choice of the installation that bills one client by the
// exams performed: "Não Faturar" takes every pending row as not performed on
// the exam date; "Faturar" puts every not-performed row back to pending
// (request dates stay). One transaction; the rows written.
int aplicaFaturamento(zk::data::Connection& c, int idFicha, const QDate& dataExame, bool faturar,
    QVector<OpenRecord::Exame>& novos);

} // namespace ExamesLote
