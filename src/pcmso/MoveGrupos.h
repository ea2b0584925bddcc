#pragma once
// The PCMSO step of the moves of employees between clients (the client
// split): for each moved employee, the source's groups of its latest base
// year that held his former sector and function are carried to the
// destination's group of the same description in the destination's latest
// base year (the source's year when the destination has no PCMSO yet),
// created when missing with the destination's sector; the destination
// function joins it and the exams and risk agents it lacks are added, each
// once. Runs in the caller's transaction; database errors propagate.
//
// The client registry calls it through the service registry under
// MoveEmpregados::kServicoPCMSO; registraMoveGrupos() lends it.

#include "registry/clients/MoveEmpregados.h"

namespace MoveGrupos {

void move(zk::data::Connection& c, const QList<MoveEmpregados::MovidoPCMSO>& movidos);

void registraMoveGrupos();

} // namespace MoveGrupos
