#pragma once
// The checks of the finance registers of one own company: cost centres,
// accounts and banks. A refusal comes back as the message the operator sees;
// nothing here writes.
#include "core/RegistryPesquisa.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zk::data {
class Connection;
}

namespace CadastrosFinanceiro {

// Required descriptions; throw zk::ValidationError on the column.
void validaCentroCusto(const QString& descricao);
void validaConta(const QString& descricao);
void validaBanco(const QString& nome);

// Why the cost centre `codigo` of `empresa` cannot be deleted: the cash
// book, the payables, a share of a history's apportionment and the services
// that name it; nothing when it is free.
std::optional<QString> recusaEliminacaoCentroCusto(zk::data::Connection& c, int empresa, int codigo);
// Deletes a free cost centre with its 0 % apportionment rows, so every
// apportioned history keeps one row per existing cost centre; throws
// zk::Error with the refusal otherwise. One transaction.
void eliminaCentroCusto(zk::data::Connection& c, int empresa, int codigo);

// Why the account cannot be deleted: the payables that book to it, then the
// cash-book movements that name it (how many); nothing when it is free.
std::optional<QString> recusaEliminacaoConta(zk::data::Connection& c, int empresa, int idConta);

// The company's lists, for the registers and their pickers.
RegistryPesquisa::Lista listaDaEmpresa(const QString& tabela, const QString& chave, int empresa);

} // namespace CadastrosFinanceiro
