#pragma once
// The listing of a group registry (holdings, eSocial groups) for
// "Im&prime": each group of the list as the last search left it, with its
// clients (CadastrosClientes::clientesPorGrupo), under the wait window
// "Processando Relatório", titled and summed up by the screen's profile.
// A database failure is thrown to the caller (the registry screen shows it).

#include "core/screens/RegistryScreen.h"

namespace ClientesPorGrupo {

// `coluna` is the group's key, in the list and in CLIENTE alike
// (ID_HOLDING, ID_GRUPO_ESOCIAL); the list names the group DESCRICAO.
RegistryScreen::ListaImpressao impressao(zk::data::Connection& c, zk::grid::PagedQueryModel& lista,
    const RegistryScreen::Parametros& p, const QString& coluna);

} // namespace ClientesPorGrupo
