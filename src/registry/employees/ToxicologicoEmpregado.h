#pragma once
// The employee's toxicological exams (eSocial S-2221 rows of
// ES1_EVENTOS_S_2221): the exam as a plain value that TfrmToxicoCad edits
// (no transaction is open while it waits), its nine checks in order, and the
// save of an inclusion or alteration in one transaction with the header
// values of the employee's own client (EventosEmpregado::cabecalho). The
// event id ID_EVTTOXIC is 36 random decimal digits from the system's
// random source, unique (a collision draws again).
//
// A refused check throws zk::ValidationError with its message and the
// column to focus; a failed write throws zk::DbError with nothing written.

#include "registry/employees/EventosEmpregado.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ToxicologicoEmpregado {

using zk::data::Connection;

inline const QString kErroGravacao = QStringLiteral("A gravação do Toxicológico gerou erro. Tente outra vez !!!");
inline const QString kSemEmpregado = QStringLiteral(
    "Empregado não selecionado. Selecione um empregado \nna listagem para efetuar a inclusão do Toxicológico.");
extern const QString kCodigoInvalido;

struct Exame {
    int idCodigo = 0; // 0: an inclusion
    QDate data; // invalid when the typed text is no date
    QString cnpjLaboratorio;
    QString codigo; // as typed: two letters and nine digits, without the hyphen
    QString medico;
    QString crm;
    QString uf;
};
// The exam of a stored row.
Exame deLinha(const QVariantMap& linha);

// Two letters followed by nine digits.
bool codigoValido(const QString& codigo);

// The checks in order: the date, not after today, the laboratory's CNPJ
// (present, then its check digits; alphanumeric CNPJs pass), the code
// (present, then its form), the physician, and no other exam of the same
// employee (his client and code) on that date, the row altered not counted.
void valida(Connection& c, const Exame& exame, int idCliente, int idEmpregado, const QDateTime& agora);

// 36 random decimal digits.
QString sorteiaIdEvento();

// Writes the exam with the header values (EventosEmpregado::cabecalho of
// the same inclusion or alteration): an inclusion takes a key from
// CODIGO_ES_2210 and a fresh unique ID_EVTTOXIC; an alteration first reads
// the row again and refuses one whose situation does not allow it, and puts
// it back to "A VALIDAR". Returns the row's key.
int grava(Connection& c, const Exame& exame, const QVariantMap& cabecalho);

} // namespace ToxicologicoEmpregado
