#pragma once
// The contract clone: a contract with its services, price items and the
// receivables its services generate copied onto a client that has no
// contract in the company. The whole clone is one transaction with the
// target client's row locked: a failure leaves nothing behind, and a target
// that got a contract meanwhile (from another desk) stops it with that
// contract untouched.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

#include <functional>

namespace ClonagemContratos {

inline const QString kDestinoComContrato = QStringLiteral("Cliente destino já possui contrato");

// "Cliente destino já possui contrato" when the client has a contract in the
// company; empty: it may receive the copy.
QString recusaDestino(zk::data::Connection& c, int idEmpresa, int idClienteDestino);

// "Confirma a clonagem do contrato do cliente origem: ... ?", without accents.
QString pergunta(const QString& origem, const QString& destino);

// The steps the wait window shows and the progress of the items (0..100).
struct Andamento {
    std::function<void(const QString& passo)> passo;
    std::function<void(int posicao)> progresso;
};

// Copies contract `idContrato` of the company onto `idClienteDestino`: the
// period, due day, flags and rule values (not the eSocial prices), each
// service with its receivables regenerated for the target, and the price
// items. Gives the new contract's id. Throws zk::Error with
// kDestinoComContrato when the target has a contract, zk::Error on any
// other failure; nothing is written then.
int clona(zk::data::Connection& c, int idEmpresa, int idContrato, int idClienteDestino, const QDate& hoje,
    const Andamento& andamento = {});

} // namespace ClonagemContratos
