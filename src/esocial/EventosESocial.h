#pragma once
// What the eSocial event rows share: the state texts, the deadline, the
// program version written into every event, the codes the builders map, the
// write of one event row with its texts cut to the columns, and the clean-up
// of a client's open rows before a build. The S-2220 and S-2240 builders and
// the validators use it; it throws zk::DbError on a database failure.

#include "platform/data/Sql.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace eSocial {

// Situation (SITUACAO) and status (MENSAGERIA_STATUS_EVENTO) texts.
inline const QString kAValidar = QStringLiteral("A VALIDAR");
inline const QString kS2240NaoGerado = QStringLiteral("S-2240 NÃO GERADO");
inline const QString kAutorizado = QStringLiteral("AUTORIZADO");
inline const QString kRejeitado = QStringLiteral("REJEITADO");

// An event the government accepted: its status says "AUTORIZADO" or it has
// a receipt. It is never built, generated, signed or sent again (a
// rectification is a new event).
bool eventoAutorizado(const QSqlRecord& evento);

// The 5-digit sequence (1 to 99999) of the next event Id, drawn from the
// database's generator so that no two desks ever hand the same one out in
// the same second.
int sequenciaIdEvento(zk::data::Connection& c);

// Values of a row as the builders use them: text trimmed (CHAR columns come
// padded), null as empty, 0 or an invalid date.
QString textoDe(const QSqlRecord& r, const char* campo);
int inteiroDe(const QSqlRecord& r, const char* campo);
QDate dataDe(const QSqlRecord& r, const char* campo);
// A date as a TIMESTAMP parameter; null for an invalid date.
QVariant dataHora(const QDate& d);

// The deadline of an event dated `data`: the 15th of the next month.
QDate prazo(const QDate& data);

// IDEEVENTO_VERPROC: "ZORVIK " and the program's version.
QString versaoProcesso();

// The columns every built event row takes alike from the client's row
// (clienteESocial) and the operator's environment (`ambiente`, 1 or 2:
// TDMBase::ambienteeSocial): RAZAO_SOCIAL (80 characters), IDEEVENTO_TPAMB,
// IDEEVENTO_PROCEMI, IDEEVENTO_VERPROC, IDEEMPREGADOR_TPINSC,
// IDEEMPREGADOR_NRINSC, ID_GRUPO_ESOCIAL, and the
// VALIDADO/GERADO/ASSINADO/ENVIADO flags cleared ("N").
QVariantMap camposEmpregador(const QSqlRecord& cliente, int ambiente);

// Drops from a row's new values the columns of the event's state and
// identity (SITUACAO, the five step flags, the environment, indRetif, the
// kind and the key columns of the row): what a refresh of an accepted
// event's data leaves as the event holds it.
void semColunasDeEstado(QVariantMap& valores);

// EXMEDOCUP_TPEXAMEOCUP of a record's exam type ("0" to "4"); empty for any
// other type (the column is then left as it was).
QString tipoExameOcupacional(const QString& tipoExame);
// ASO_RESASO of a record's situation: "A" fit "1", "I" unfit "2", else empty.
QString resultadoAso(const QString& situacao);
// The class-body name of a professional: "CRM" for code "1", "CREA" for "4"
// (and for "2" when `creaPara2`, as the S-2220 builder writes it), else the
// professional's own description.
QString orgaoClasse(const QString& ideoc, const QString& dscoc, bool creaPara2);

// Texts of `valores` (column -> value) longer than their column of `tabela`
// are cut to its width: the event rows hold what fits, as sent to eSocial.
// The widths are read once per table.
void cortaTextos(zk::data::Connection& c, const QString& tabela, QVariantMap& valores);

// INSERT of one row; names come from the code (checked as identifiers),
// values are parameters; texts cut as above.
void insere(zk::data::Connection& c, const QString& tabela, QVariantMap valores);
// UPDATE of the row matching `chave` (column -> value).
void atualiza(zk::data::Connection& c, const QString& tabela, const QVariantMap& chave, QVariantMap valores);

// The clean-up before a build, in a step of its own (a savepoint inside a
// caller's transaction): deletes the client's open rows of `tabela`
// (ES1_EVENTOS_S_2220 or ES1_EVENTOS_S_2240) whose status, situation and
// flags all say they are neither accepted nor on their way; a null in a
// compared column keeps the row (a freshly built row survives). Rows of this
// client without an employee name go too unless accepted or on their way.
// A database error is rolled back and ignored (returns -1); otherwise the
// count of rows removed.
int limpaEventosAbertos(zk::data::Connection& c, const QString& tabela, int idCliente);

} // namespace eSocial
