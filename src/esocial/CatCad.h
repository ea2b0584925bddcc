#pragma once
// The work-accident communication (CAT) as the form TfrmCatCad edits it:
// the S-2210 row of ES1_EVENTOS_S_2210 as a plain map of its columns (no
// transaction is open while the form waits), the code look-ups of the
// eSocial tables by parameter, the 54 checks of a save in their order, and
// the save itself in one transaction.
//
// In the edited map dates are QDate (an invalid one: no valid date typed),
// the accident and attendance times are "HH:MM" and the hours worked
// "HHMM". A refused check throws zk::ValidationError with its message and
// the column of the control to focus (aba() gives its tab); the checks may
// clear values first, in the map. A failed write throws zk::Error with
// nothing written.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace CatCad {

using zk::data::Connection;

inline const QString kTabela = QStringLiteral("ES1_EVENTOS_S_2210");
inline const QString kErroGravacao = QStringLiteral("A gravação da CAT gerou erro. Tente outra vez !!!");
inline const QString kSemEstado = QStringLiteral("Selecione um estado !!!");

// The form's tabs, in order.
enum class Aba { DadosBasicos, LocalAcidente, DadosAcidente, Atendimento, Emitente, UltimaCAT };
// The tab of an edited column (Dados Básicos for one it does not know).
Aba aba(const QString& coluna);

// The columns the form edits, in the order of its tabs.
const QStringList& colunasEditadas();

// The description of a code box's code (step of the look-ups): the agent by
// its first digit ("3" table 14, "2" table 15, else nothing), the others by
// their table; empty for an empty or unknown code.
QString descricao(Connection& c, const QString& coluna, const QString& codigo);

// Whether the agent's "(Tabela 15)" panel may be used: not for a typical or
// commuting accident from 22/01/2024 on.
bool tabela15Permitida(const QDate& dataAcidente, const QString& tipoAcidente);

// What the checks compare against.
struct Contexto {
    QDateTime agora;
    QDate admissao; // the employee's DATA_ADMISSAO; null when unknown
    QDate inicioESocial; // the selected client's start of the SST events; null: none
};

// The admission date of the header's employee (ID_CLIENTE, ID_EMPREGADO);
// null when unknown.
QDate admissao(Connection& c, const QVariantMap& cabecalho);

// The checks in order; the clearing rules change `cat`.
void valida(Connection& c, QVariantMap& cat, const Contexto& ctx);

// The row as stored: the deadline PRAZO (the next working day, Saturday one),
// the times as four digits, "S/N" for an empty street number, "N" for
// ATEST_INDAFAST when there was a death, texts trimmed.
QVariantMap valoresGravados(const QVariantMap& cat);

// Writes the CAT (valoresGravados) with the opener's header values in one
// transaction: an inclusion (idCodigo 0) takes its key from CODIGO_ES_2210;
// an alteration refuses a row another desk changed since `carregada` was
// read (zk::ConflictError) or one in a closed situation
// (zk::ValidationError). A CAT the government accepted is altered in its
// data only: its situation, flags, environment, receipt and XML stay, and
// its rectification from the event panel carries the change.
// Returns the row's key.
int grava(
    Connection& c, const QVariantMap& cat, const QVariantMap& cabecalho, int idCodigo, const QVariantMap& carregada);

// The stored row of an alteration, read as the form edits it.
QVariantMap carrega(Connection& c, int idCodigo);
// The values read for the conflict check of an alteration.
QVariantMap carregadaParaConferencia(Connection& c, int idCodigo);

} // namespace CatCad
