#pragma once
// Rules of the eSocial client groups (table GRUPO_ESOCIAL): the checks a save
// makes on the group's description, in their order and with their messages,
// the reference check before a delete, the clean-up of groups left without a
// description, and the listing of the groups with their clients. No widgets:
// TfrmGrupoeSocial collects the typed values and calls these. A failed check
// throws zk::Error with the message to show; database failures throw
// zk::DbError.

#include "core/RegistryPesquisa.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace GrupoeSocialRegras {

// The description as the length and word checks see it: accents removed,
// special characters replaced or removed, trimmed.
QString limpaDescricao(const QString& descricao);

// The save checks. `idGrupo` is the altered group's key (ignored while
// including); `clienteAvulso` the walk-in client's name (empty: not checked).
void validaDescricao(
    zk::data::Connection& c, const QString& descricao, bool incluindo, int idGrupo, const QString& clienteAvulso);

// Removes the groups whose description is null, in its own transaction.
void eliminaSemDescricao(zk::data::Connection& c);

// Clients that use a group refuse its delete.
QList<RegistryPesquisa::Referencia> referencias();

// The listing of a group's clients is CadastrosClientes::clientesPorGrupo.

} // namespace GrupoeSocialRegras
