#pragma once
// Find-or-create of a client's sector (CLIENTE_SETOR) or function
// (CLIENTE_FUNCAO) by its description: the spreadsheet imports, the moves of
// employees between clients and the transfer call it, so that one rule
// decides when two descriptions are the same. A new row takes its key from
// the table's generator and is written in the caller's transaction.
// Database errors propagate as zk::DbError.

#include "platform/data/Connection.h"

#include <QString>
#include <QVariantMap>

namespace SetorFuncaoPorDescricao {

enum class Tabela { Setor, Funcao };

enum class Comparacao {
    Exata, // case, accents and inner spaces count
    SemCaixa, // the database's collation: case and accents aside
};

// The code of the client's row described so (the lowest code when several
// match), inserted when there is none. `novaLinha` gives further columns of
// an inserted row: for a sector DESCRICAO_DETALHADA, FOTO, FOTO1,
// DESATIVADO and PRONTO_IMPRESSAO, for a function ATIVIDADES_DESENVOLVIDAS and DESATIVADA; any
// other key throws zk::Error (the names go into the statement).
int codigo(zk::data::Connection& c, Tabela tabela, int idCliente, const QString& descricao, Comparacao comparacao,
    const QVariantMap& novaLinha = {});

} // namespace SetorFuncaoPorDescricao
