#pragma once
// The automatic generation of a client's formatting groups from its
// employees, in the client's last base year: every sector in which employees
// work gets a group (the first one it has, or a new one named after the
// sector), the functions of its employees are linked to it, and links and
// groups no employee justifies are removed. A function is never linked to a
// second group of its sector and year; groups the operator already has keep
// their description, periodicity and texts. Groups of other base years are
// never touched. The whole run is one transaction.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QString>

namespace GeracaoEscopo {

struct Resultado {
    int anoBase = 0;
    int criados = 0; // groups created
    int ligacoes = 0; // function links added
    int removidos = 0; // groups deleted
};

// `limpar`: also removes the links of functions that no active employee has
// in the group's sector and the groups left without links, with all their
// rows. `periodicidade`: the clinical periodicity of new groups (the
// parameters' default). Shows the steps' texts and progress in the wait
// window. Throws (after the rollback) on failure.
Resultado gera(zk::data::Connection& c, int idCliente, bool limpar, const QString& periodicidade,
    const zk::Progresso& progresso = {});

// The wait window's text of step `passo` (1..7) of the run.
QString textoPasso(int passo, bool limpar);

} // namespace GeracaoEscopo
