#pragma once
// Control numbers that must be unique across desks: ASO numbers (generator
// GEN_NUMERO_ASO, every issue logged in ASO_NUMERO_CONTROLE) and invoice
// numbers (NOTA_FISCAL_NUMEROS). The record editor and the invoice screens
// call them.
//
// Each number is reserved by one atomic step (the generator, an INSERT of
// max + 1 under the table's key), never read, incremented and written back.
// The ASO number comes from a generator because the record save draws it
// inside its own transaction: a counter row updated there would make saves
// of different records at two desks collide. A generator number is never
// given twice; one drawn by a save that then fails is skipped. They work in
// a savepoint of the caller's transaction, or their own transaction when
// none is active (then a clash with another desk is retried). A failure
// undoes only their own rows: a missing counter row returns no number; a
// database error, or a clash that outlasts the retries, reaches the caller.

#include "platform/data/Connection.h"

#include <optional>

namespace Geral {

// The record's ASO number: a new one when `novoNumero`, otherwise the
// number the record already has (or a new one when it has none). Every call
// logs one ASO_NUMERO_CONTROLE row.
std::optional<int> RetornaNumeroAso(zk::data::Connection& c, int idUsuario, int idFicha, bool novoNumero);

// The last ASO number issued: the parameters screen's "Número de Controle -
// Iniciar em:".
int ultimoNumeroAso(zk::data::Connection& c);
// Sets the last ASO number issued: the next one is `ultimo` + 1. The
// generator moves at once, whatever the caller's transaction does later.
void defineUltimoNumeroAso(zk::data::Connection& c, int ultimo);

// Next invoice number of the company (1 for the first).
std::optional<int> GeraNumeroNF(zk::data::Connection& c, int idEmpresa);

} // namespace Geral
