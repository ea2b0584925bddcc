#pragma once
// Rules of the responsibles catalogue (table RESPONSAVEIS): which search
// column a typed text goes to, the save check, and the medical-record usage
// that refuses a delete (exam types naming the responsible do not). No
// widgets: TfrmCadResponsaveis calls these.

#include "core/RegistryPesquisa.h"

#include <QList>
#include <QString>

namespace ResponsaveisRegras {

// Index of the search column for a typed text: 0 ("1 - Código") for up to
// six digits, 1 ("2 - Razão Social") for anything else, longer digit
// strings included.
int itemPesquisa(const QString& texto);

// Refuses an empty name (zk::ValidationError on "NOME").
void validaResponsavel(const QString& nome);

// The records and the records' exam lines that name a responsible, in the
// order they are checked.
QList<RegistryPesquisa::Referencia> referencias();

} // namespace ResponsaveisRegras
