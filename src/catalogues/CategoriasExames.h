#pragma once
// Rules of the exam categories (CATEGORIA_EXAME): the save's duplicate
// check and the reference that refuses a delete. Shared by every own
// company; called by the category screen and its tests; no widgets.

#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

namespace CategoriasExames {

// The save's checks: a description is required, and no other category may
// have exactly the same one (an edited row keeping its own description
// passes). Throws zk::ValidationError on the column DESCRICAO.
void valida(zk::data::Connection& c, const QString& descricao, bool incluindo, const QString& DescChecaAlteracao);

// A category that an exam type of any company names cannot be deleted.
QList<RegistryPesquisa::Referencia> referencias();

} // namespace CategoriasExames
