#pragma once
// The colours of the Table-24 lists, rows by their group; the letter colours
// of the agents are the catalogue's (CoresRiscos), which this header brings.

#include "catalogues/screens/CoresRiscos.h"

namespace CoresRiscos {

// Table-24 rows by DESCRICAO_GRUPO; with `codigo`, a chemical association
// code of another group is painted as the chemical ones.
std::optional<Cor> doGrupo(const QString& grupo, const QString& codigo = QString());

} // namespace CoresRiscos
