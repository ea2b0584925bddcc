#pragma once
// The dismissal marks of an employee derived from his records: the record
// list re-derives them after a deletion, the dismissal screens after a
// cancel. The latest record (by exam date, then record id) of the employee
// under his client decides: a dismissal record (type "4") marks him
// dismissed, any other active; but a readmission row dated on or after that
// dismissal record keeps him active and readmitted, so a cancel with
// readmission is not undone by merely opening his records.

#include "platform/data/Connection.h"

namespace Geral {

// Writes DEMITIDO (and READMITIDO when a readmission keeps him active) in
// the caller's transaction; an employee without records is left as he is.
// Returns whether the employee is dismissed afterwards.
bool AjustaMarcaDemissao(zk::data::Connection& c, int idCliente, int codigo);

} // namespace Geral
