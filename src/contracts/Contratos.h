#pragma once
// The contract registry (CONTRATO): one contract per client within the own
// company, with its period, due day, pricing rules and eSocial prices. The
// save checks in order, writes the row and, for a contract billed per
// employee and month, removes its "PCMSO" service with its items,
// receivables and cash-book rows, all in one transaction. A second contract
// for a client is refused by the check, which the save runs again with the
// client's row locked, so two desks saving at once take turns. (Stored data
// may hold several contracts of a client from before; the price rules take
// the lowest, so no unique key is imposed on it.)

#include "core/RegistryPesquisa.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace Contratos {

// The listing: the company's contracts of active clients, with the client's
// name and CNPJ (the view V_CONTRATO_LISTAGEM).
RegistryPesquisa::Lista listagem(int idEmpresa);

// The save's checks 1 to 9 and the values they settle (zeroed values of
// unticked rules, the switches written "S"/"N", the credits of a minimum or
// after-dismissal contract). `contratoAlterado` is the contract being
// altered (0 when inserting). Throws zk::ValidationError naming the column.
QVariantMap validaGravacao(
    zk::data::Connection& c, int idEmpresa, const QVariantMap& valores, bool incluindo, int contratoAlterado);

// Whether the save must ask the per-employee-month question first.
bool calculaPorFuncionarioMes(const QVariantMap& valores);
QString perguntaFuncionarioMes();

// A contract moved to another client takes with it the receivables that
// are still to be billed: those due from the current month on with no
// cash-book row of their service and due date. The ones due before the
// current month (billed with their period) or settled in the cash book stay
// with the client they were billed to.
struct TrocaCliente {
    QDate hoje; // the program's date; empty: the computer's
    int movidas = 0; // receivables now the new client's
    int mantidas = 0; // billed or settled, left with the former client
};
// What the save tells the operator after a change of client; empty when no
// receivable was involved.
QString avisoTrocaCliente(const TrocaCliente& t);

// Checks and writes the contract in one transaction, with the purge of its
// "PCMSO" rows when it is billed per employee and month and the move of its
// receivables when its client changed (counted in `troca`); gives the key
// {ID_EMPRESA, ID_CONTRATO}. `carregados` are the row's values as loaded
// (an alteration refuses another desk's change).
QVariantMap grava(zk::data::Connection& c, int idEmpresa, const QVariantMap& valores, bool incluindo,
    int contratoAlterado, const QVariantMap& carregados, TrocaCliente* troca = nullptr);

// Deletes the contract with its receivables, price items and services, in
// one transaction; its cash-book rows stay.
void elimina(zk::data::Connection& c, int idEmpresa, int idContrato);

// Whether the contract has services (the services question is asked when not).
bool temServicos(zk::data::Connection& c, int idEmpresa, int idContrato);
// "O Contrato: ... Deseja cadastrar os serviços?"
QString perguntaServicos(int idContrato, int idCliente, const QString& razaoSocial);

// The client's name and its employees neither dismissed nor transferred;
// found is false for an unknown client.
struct Cliente {
    bool achou = false;
    QString razaoSocial;
    int empregados = 0;
};
Cliente cliente(zk::data::Connection& c, int idCliente);

} // namespace Contratos
