#pragma once
// Control numbers that must be unique across desks: ASO numbers (counter
// PARAMETROS_GERAIS.NUMERO_ASO, every issue logged in ASO_NUMERO_CONTROLE)
// and invoice numbers (NOTA_FISCAL_NUMEROS). The record editor and the
// invoice screens call them.
//
// Each number is reserved by one atomic statement (an UPDATE ... RETURNING
// of the counter, an INSERT of max + 1 under the table's key), never read,
// incremented and written back. They work in a savepoint of the caller's
// transaction, or their own transaction when none is active (then a clash
// with another desk is retried). A failure undoes only their own rows: a
// missing counter row returns no number; a database error, or a clash that
// outlasts the retries, reaches the caller.

#include "platform/data/Connection.h"

#include <optional>

namespace Geral {

// The record's ASO number: a new one when `novoNumero`, otherwise the
// number the record already has (or a new one when it has none). Every call
// logs one ASO_NUMERO_CONTROLE row.
std::optional<int> RetornaNumeroAso(zk::data::Connection& c, int idUsuario, int idFicha, bool novoNumero);

// Next invoice number of the company (1 for the first).
std::optional<int> GeraNumeroNF(zk::data::Connection& c, int idEmpresa);

} // namespace Geral
