#pragma once
// Closing or reopening the record open in the editor in one step ("Baixa
// automática"): every pending complementary exam taken as normal on the
// closing date, results given after the conclusion moved back to it, and the
// record concluded with the situation of its exam type; or every exam back to
// pending and the record awaiting results. Each write is one transaction over
// the record's exam rows (addressed by their whole key), the rows the editor
// still holds for its save, the record's situation and dates (checked against
// another desk's change) and the employee's dismissal marks; the editor then
// runs its own save and print.

#include "core/Progresso.h"
#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace BaixaEditor {

// A record whose situation is neither empty nor "X" is closed already: the
// editor asks before adjusting its dates.
bool jaBaixada(const QString& situacao);

// The dialog's dates: the closing and conclusion dates start on the record's
// conclusion date when it has one, otherwise on `hoje`; the request date
// starts blank (blank: the request dates stay).
struct Datas {
    QDate solicitacao;
    QDate baixa;
    QDate conclusao;
};
Datas datasIniciais(const QDate& dataConclusao, const QDate& hoje);

// What "&Ok" of the closing checks, in order: an error keeps the dialog on
// the field, a question asked and not answered Yes keeps it on the field too.
struct Passo {
    enum class Tipo { Erro, Pergunta };
    Tipo tipo = Tipo::Erro;
    QString texto;
    QString campo; // "solicitacao", "baixa", "conclusao"
};
// `solicitacaoLegivel`: the request box is blank or holds a date;
// `resultadoAposConclusao`: some exam row has a result dated after the
// chosen conclusion.
QVector<Passo> verificacoes(
    const Datas& d, bool solicitacaoLegivel, const QDate& dataExame, bool resultadoAposConclusao);

// Whether some exam row of the record has a result dated after `conclusao`.
bool temResultadoAposConclusao(zk::data::Connection& c, int idFicha, const QDate& conclusao);

// The closing. Pending rows: the request date becomes the dialog's when
// given, and at most the closing date; result "N" on the closing date. Rows
// with a result dated after the conclusion: the request date at most the
// closing date, the result date the closing date, the result kept. The
// record: SITUACAO of its exam type, DATA_CONCLUSAO the later of the
// dialog's conclusion and the exam date; DATA_RETORNO kept. The open record
// takes the written values as loaded ones. Throws zk::ConflictError when
// another desk changed the record, zk::DbError (nothing written) when a
// statement fails, e.g. two rows of one exam brought to one request date.
void baixa(zk::data::Connection& c, OpenRecord& f, const Datas& d, const zk::Progresso& progresso = {});

// The reopening: every exam row without result and result date (request
// dates and values stay); the record "X" without conclusion and next
// periodic dates.
void pendencia(zk::data::Connection& c, OpenRecord& f, const zk::Progresso& progresso = {});

} // namespace BaixaEditor
