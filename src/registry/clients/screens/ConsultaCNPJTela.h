#pragma once
// The company-data look-up by CNPJ of the client and partner screens: checks
// the number typed in the box (and sets TPINSC from it), fetches the data
// under the wait window and writes them into the edited record's columns
// (RAZAO_SOCIAL, FANTASIA, ENDERECO, BAIRRO, CEP, ESTADO, CIDADE, TELEFONE,
// E_MAIL, CNAE). A refused number or a failed look-up is shown through
// Dialogos with the focus back on the box; the screen then shows what it
// derives from the data.

#include "registry/clients/ClienteCNPJ.h"

#include <optional>

class QLineEdit;
class QString;
namespace zk::data {
class Connection;
class DataSet;
}

namespace ConsultaCNPJTela {

// `foraDeEdicao` is the message for a record that is not being edited.
std::optional<ClienteCNPJ::Dados> consulta(
    zk::data::Connection& c, zk::data::DataSet& registro, bool editando, QLineEdit* caixa, const QString& foraDeEdicao);

} // namespace ConsultaCNPJTela
