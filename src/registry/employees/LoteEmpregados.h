#pragma once
// The employee batch tools, without widgets: the folder numbers shared by
// the ticked registrations of one person, the dismissal-state adjustment of
// a client, the batch dismissal without exam and the batch deletion. Each
// batch works only on the employees it is given (ticked, listed) and is one
// transaction: all of them change or none does. Every value is a statement
// parameter. A failure throws zk::DbError after everything was rolled back.

#include "registry/employees/Empregados.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zk::data {
class Connection;
}

namespace LoteEmpregados {

using zk::data::Connection;

// One employee registration: his client and his code.
struct Chave {
    int idCliente = 0;
    int codigo = 0;
    friend bool operator==(const Chave&, const Chave&) = default;
};

// The lists the batches tick -------------------------------------------------

// One listed employee: his client and code, name, function and sector
// descriptions and folder number.
struct Linha {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    QString funcao;
    QString setor;
    QString cliente;
    int pasta = 0;
};
// The client's employees without a dismissal mark, by name, then sector.
QList<Linha> ativos(Connection& c, int idCliente);
// One row per record of the client examined between the two dates (both
// included; dismissed employees too), by name, then sector.
QList<Linha> examinadosEntre(Connection& c, int idCliente, const QDate& de, const QDate& ate);
// The given registrations, as they are stored now (one gone is left out),
// with their client's name, by name.
QList<Linha> linhas(Connection& c, const QList<Chave>& chaves);

// Folder numbers ---------------------------------------------------------------

// More employees than this make the folder adjustment ask first.
inline constexpr int kLimiteSemPergunta = 5;
bool perguntaSelecaoGrande(int empregados);

// The folder numbers to offer for the ticked employees: the distinct
// numbers above 0 they carry, sorted as text ("100" before "20"). When none
// carries one, a new number is reserved at once (`gerada`, committed even
// if the operator cancels afterwards); when that fails nothing is offered
// (`falhou`).
struct Pastas {
    QStringList numeros;
    int gerada = 0;
    bool falhou = false;
};
Pastas pastasParaEscolha(Connection& c, const QList<Chave>& marcados);
// The message of a number reserved for ticked employees that had none, and
// of a failed reservation.
QString mensagemPastaGerada(int numero);
extern const QString kPastaNaoGerada;

// Gives every ticked employee the folder `pasta`, in one transaction.
void ConfigurarPastas(Connection& c, const QList<Chave>& marcados, int pasta);

// Dismissal-state adjustment ---------------------------------------------------

// The active employees of the client whose latest occupational record
// (types "0" to "4", by exam date, then record id) is a dismissal exam and
// who were not readmitted on or after it, with that exam's date.
struct Demissao {
    int codigo = 0;
    QDate data;
};
QList<Demissao> aDemitirPelasFichas(Connection& c, int idCliente);
// Marks them dismissed on that date, all in one transaction; `progresso`
// gets the percentage done. Returns how many were marked.
int AjustaCadastro(Connection& c, int idCliente, const std::function<void(int)>& progresso = {});

// Batch dismissal ----------------------------------------------------------------

// DEMITIDO := "S" for each employee of the client that still exists; the
// dismissal date and the readmission rows stay as they are. One
// transaction; returns how many were dismissed (an employee gone meanwhile
// is skipped).
int DemiteEmLote(Connection& c, int idCliente, const QList<int>& codigos);

// Batch deletion -------------------------------------------------------------------

// What deleting the employees will remove (each counted once).
Empregados::Previa previaLote(Connection& c, const QList<int>& codigos);
// The batch deletion's question with the numbers of employees, records,
// appointments and events (and how many events were already sent).
QString perguntaLote(int empregados, const Empregados::Previa& p);
// Deletes each employee (once, however often listed) through the delete
// cascade, re-read by his code; one transaction. Returns how many were
// deleted.
int EliminaEmLote(Connection& c, const QList<int>& codigos, const Empregados::Contexto& ctx,
    const std::function<void(int)>& progresso = {});

// Deletion of employees without medical record ----------------------------------

// The client's employees without a dismissal mark who have no medical
// record in any client (codes are unique across clients: a record under
// another client is his too), by code.
QList<int> semFicha(Connection& c, int idCliente);
// Deletes them through the delete cascade, in one transaction; returns how many.
int EliminaSemFicha(
    Connection& c, int idCliente, const Empregados::Contexto& ctx, const std::function<void(int)>& progresso = {});

} // namespace LoteEmpregados
