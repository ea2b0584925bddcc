#pragma once
// Requests of complementary exams for the open record: the inclusion's checks
// (blank date, the VARIANTE_J past-date and contract checks), the inclusion
// with its request date and responsible (the exam type's own by default),
// refused when the record holds the exam on any date, and the deletions of
// one exam code or of all the record's exams, each in one transaction.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

#include <optional>

namespace SolicitacaoExames {

struct Contexto {
    bool varianteJ = false;
    bool supervisor = false; // the operator is "SUPERVISOR"
    QString tipoExame; // the record's TIPO_EXAME
    int idCliente = 0; // the record's client
    int idEmpresa = 0; // the selected company
    QDate hoje;
};

// The inclusion's refusal (title "Erro"), nothing when it may go on.
std::optional<QString> valida(
    zk::data::Connection& c, const QString& exame, const QDate& solicitacao, const Contexto& ctx);

// The responsible a new request takes: the one typed when greater than zero,
// otherwise the exam type's own (0 when it has none).
int responsavelPadrao(zk::data::Connection& c, int idEmpresa, const QString& exame, int digitado);

enum class Inclusao { Incluido, JaSolicitado };
// Adds the exam to the record with the request date and the responsible
// (responsavelPadrao). JaSolicitado ("Exame já solicitado!!!") when the
// record holds the exam on any date: nothing written then.
Inclusao inclui(zk::data::Connection& c, int idFicha, int idEmpresa, const QString& exame, const QDate& solicitacao,
    int responsavelDigitado);
inline const char* const kJaSolicitado = "Exame já solicitado!!!";

// Every row of the exam code on the record, whatever its date or result; the
// number of rows deleted.
int elimina(zk::data::Connection& c, int idFicha, const QString& exame);
// Every exam row of the record, scope exams included.
int eliminaTodos(zk::data::Connection& c, int idFicha);

} // namespace SolicitacaoExames
