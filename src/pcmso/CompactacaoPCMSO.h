#pragma once
// The compaction of a client's formatting groups in its last base year:
// groups without any function link are deleted with every row that hangs on
// them, and within each sector the groups with function links and one single
// risk agent are merged when that agent (risk and agent) is the same: the
// oldest such group stays as the principal and receives the functions and
// the exams it lacks (with their own kinds and months); the merged group goes
// with its dependants. Groups with no agent or several agents stay as they
// are. The whole run is one transaction.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

namespace CompactacaoPCMSO {

struct Resultado {
    int eliminados = 0; // groups without functions deleted
    int fundidos = 0; // groups merged into a principal
};

// One client (idCliente > 0) or every active client (0), each in its own
// last base year; clients without a base year are skipped. Shows the wait
// window with its progress. Throws (after the rollback) on failure.
Resultado executa(zk::data::Connection& c, int idCliente, const zk::Progresso& progresso = {});

} // namespace CompactacaoPCMSO
