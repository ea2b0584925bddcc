#pragma once
// The standard risk list (RISCOS_PADRAO), shared by every company of the
// database: at most one row per catalogue agent, each under a category of
// RISCOS_PADRAO_CATEGORIA; the scope screen exports catalogue agents into it
// and imports them, one at a time, into a group. Also the category's checks.
// No widgets. A refusal throws zk::ValidationError; a database failure rolls
// back and throws zk::DbError.

#include "core/RegistryPesquisa.h"

#include <QString>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RiscosPadrao {

// True when the agent has a row in the list.
bool noPadrao(zk::data::Connection& c, int idAgente);

// The category's description; nullopt when there is no such category.
std::optional<QString> categoria(zk::data::Connection& c, int idCategoria);

// The line of the inclusion dialog: "Fator de Risco: 12-(Q)BENZENO".
QString textoFatorRisco(int idAgente, const QString& letra, const QString& descricao);

// Adds the agent under the category in one transaction: a category that
// does not exist is refused with "Categoria não cadastrada" (field
// "ID_CATEGORIA"), an agent the catalogue does not have with "Fator de
// Risco não cadastrado.", an agent already in the list with "Fator de Risco
// já incluído nos Riscos Padrão".
void inclui(zk::data::Connection& c, int idAgente, int idCategoria);

// The list joined with the agents and the category's description
// (CATEGORIA), by sort key; with a text, the agents whose description holds
// it (case and accents ignored).
RegistryPesquisa::Consulta lista(const QString& texto = QString());

// Removes every row of the agent.
void elimina(zk::data::Connection& c, int idAgente);

// The category's save check: an empty description is refused with "Favor
// informar a descrição da categoria.".
void validaCategoria(const QString& descricao);
// What refuses deleting a category: a standard agent filed under it.
std::optional<QString> impedimentoCategoria(zk::data::Connection& c, int idCategoria);

} // namespace RiscosPadrao
