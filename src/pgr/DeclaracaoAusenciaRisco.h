#pragma once
// Rules of the declaration of absence of risk: the client's one row of
// PGR_DECLARACAO_AUS_RISCO, created at the first opening, and the
// rich-text key of each numbered section (items 02 to 18 of the print
// options; item 01, the cover, has no text).

#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
}

namespace DeclaracaoAusenciaRisco {

// The eighteen print options, "01- Capa" first.
const QStringList& itens();
// The editor key of item 2..18; empty for any other number.
QString chaveDoItem(int item);
// The client's row, inserted when it has none; returns its ID_CODIGO.
int garanteDeclaracao(zk::data::Connection& c, int idCliente);

} // namespace DeclaracaoAusenciaRisco
