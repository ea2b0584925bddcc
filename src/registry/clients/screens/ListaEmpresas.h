#pragma once
// The list of the company registries (clients and partners) on the
// registry-screen pattern (internal to this folder): the search by code,
// company name, CNPJ or trade name (starting on the name), the code, name
// and CNPJ/CPF columns, the common delete, copy and paste of the search text,
// Enter or a double click opening the row for alteration, the arrows moving
// the row, the search only moving within the list (no "Filtro" options); and
// the name column headed "Fantasia" while the trade name is searched.

#include "core/screens/RegistryScreen.h"

namespace ListaEmpresas {

struct Colunas {
    QString chave; // "ID_CLIENTE"
    int larguraRazao = 480;
    QString tituloDocumento = QStringLiteral("CNPJ / CPF");
    int larguraDocumento = 160;
};
void configura(RegistryScreen::Parametros& p, const Colunas& c);
// Heads the name column by the search item; call after configura().
void tituloPorItem(RegistryScreen* tela, QComboBox* itens, QAbstractItemModel* modelo);

} // namespace ListaEmpresas
