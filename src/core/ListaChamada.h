#pragma once
// The day's attendance (call) list built from the medical records, and the
// admission-label queue. The main window rebuilds the list before the call
// list opens (menu or F7); the record editor queues the label when it saves
// or opens a record.
//
// A rebuild replaces only the rows of the day it builds, in one transaction
// (a savepoint inside a caller's): on failure the list stays as it was and a
// zk::Error carries the message the screen shows.

#include "platform/data/Connection.h"

#include <QDate>

namespace Geral {

// `listaGerenciada`: opened from the menu (true) or with F7 (false); with
// PARAMETROS_GERAIS.GERENCIAR_LISTA_ATENDIMENTO > 0 the F7 list holds only
// records marked ready for attendance.
void ProcessaListaChamada(zk::data::Connection& c, const QDate& dia, bool listaGerenciada);

// Queues the employee's admission label unless one is queued or printed.
// Errors propagate (the record editor's save rolls back).
void ProcessaEtiquetaAdmissional(zk::data::Connection& c, int idCliente, int idEmpregado);

} // namespace Geral
