#pragma once
// The general folder number of an employee (EMPREGADO.NR_PASTA): one counter
// for every client, so the registrations of one person in several clients
// can share a folder. The employee save, the spreadsheet import and the
// folder adjustment take their numbers here.
//
// The number comes from the generator CODIGO_NR_PASTA_CONTRATO and is logged
// in NR_PASTA_GERAL by one statement, in a savepoint of the caller's
// transaction or in its own (committed at once) when none is active, so two
// desks never get the same number. A failure throws zk::DbError and leaves
// no row of its own behind.

#include "platform/data/Connection.h"

namespace Geral {

int GeraNumeroPasta(zk::data::Connection& c);

} // namespace Geral
