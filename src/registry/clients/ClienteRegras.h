#pragma once
// Rules of the client company (table CLIENTE) without widgets: what a valid
// client is, checked in a fixed order with the first failing check's
// message; the save, which writes the row, the activity's risk grade and the
// eSocial group of the clients sharing the CNPJ root in one transaction;
// the eleven refusals before a delete and the delete itself; the agenda
// entry of a new client. TfrmClienteCad collects what the operator typed and
// calls these; tests call them directly.
//
// A failed check throws zk::ValidationError (message, the field to focus and the
// values the screen puts back, e.g. "Situação" to "Ativo"); a refusal of the
// delete throws zk::Error; another desk's change to the altered row throws
// zk::ConflictError; database failures throw zk::DbError and leave nothing
// written.

#include "platform/common/Error.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace ClienteRegras {

// What the client screen holds when "&Grava" is pressed.
struct Entrada {
    QVariantMap campos;         // the edited CLIENTE row (column -> value), ID_CLIENTE included
    QString cnae;               // the activity code box
    int risco = 0;              // the risk-grade box
    int naturezaJuridica = -1;  // item of the legal-nature list; -1: none
    QString medicoCoordenador;  // text of the coordinating-physician list
    // An alteration: the row as it was loaded (column -> value, e.g. the
    // screen's data set before editing, or zk::data::loadRow). The columns
    // the save writes must still hold these values, else nothing is written.
    QVariantMap carregados;
};

struct Contexto {
    bool incluindo = false;
    int clienteAtualOperador = 0; // PARAMETROS.CLIENTE_ATUAL of the logged-in operator
};

struct Resultado {
    int idCliente = 0;
    QString raiz;           // CNPJ root when the eSocial group was spread
    int clientesDoGrupo = 0; // rows that took the group settings
    QVariantMap gravados;   // the columns as written
};

// The codes of the legal-nature list, in item order.
QString naturezaJuridica(int item);
int itemNaturezaJuridica(const QString& codigo);

// The first 8 characters of the normalised CNPJ (alphanumeric roots kept).
QString raizCNPJ(const QString& cnpj);

// Steps of the save that read but never write; returns the row as it will be
// written. Throws zk::ValidationError at the first failing check.
QVariantMap valida(zk::data::Connection& c, const Entrada& e, const Contexto& ctx, QString* raizGrupo = nullptr);

// Validates and, in one transaction, writes the row, CNAE.RISCO and the
// group settings of the clients of the same CNPJ root. An altered row that
// another desk changed or removed since it was loaded is not written:
// zk::ConflictError ("O registro foi alterado por outro usuário. Carregue-o
// novamente."). In the same transaction an altered client gets its programme
// dates recomputed (left as they were when the start day does not exist in
// the month) and a new one its agenda entry; a database error in either
// undoes the whole save.
Resultado salva(zk::data::Connection& c, const Entrada& e, const Contexto& ctx);

// Adds the client to the telephone agenda unless an entry has its name, in a
// savepoint of the caller's transaction. True when a row was added; a
// database error is thrown with nothing written.
bool lancaAgenda(zk::data::Connection& c, int idCliente);

// The message of the first refusal before a delete (walk-in client, then the
// tables that refer to the client); empty when it may be deleted.
QString verificaEliminacao(zk::data::Connection& c, int idCliente, const QString& razaoSocial,
                           const QString& clienteAvulso);

// Deletes the client in one transaction, after the checks that must hold at
// that moment; throws zk::Error with the refusal's message.
void elimina(zk::data::Connection& c, int idCliente, const QString& razaoSocial, const QString& clienteAvulso);

// The derived columns of the client list (computed per row, never stored):
// the activity code as "ab.cd-e-fg" (empty unless 7 characters), the
// activity's CNAE.GRUPO and the client's lives (employees not dismissed).
struct Derivados {
    QString cnaeFormatado;
    QString cnaeGrupo;
    int totalVidas = 0;
};
Derivados derivados(zk::data::Connection& c, int idCliente, const QString& cnae);

// "Programme start year from contracts": the year of the first contract's
// start for one client (false when it has none), or for every active client
// (the number updated); one transaction.
bool anoInicioPorContrato(zk::data::Connection& c, int idCliente);
int anoInicioPorContratoTodos(zk::data::Connection& c);

} // namespace ClienteRegras
