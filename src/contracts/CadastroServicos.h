#pragma once
// The services register (SERVICOS): the services the clinic sells in its
// contracts, which are also the groups of the exam catalogue. The codes
// "PCMSO" and "COMPLEMENT" carry the price items of every contract; they and
// the other pieces of the protected texts cannot be altered, and deleting
// is refused while exam types or contract services use a service.

#include "core/RegistryPesquisa.h"
#include "platform/data/Connection.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace CadastroServicos {

// The code as saved: spaces become "_", upper case, cut to 10, without accents.
QString normalizaCodigo(const QString& codigo);

// Whether the trimmed code occurs within the protected texts.
bool protegidoDeAlteracao(const QString& codigo);
bool protegidoDeEliminacao(const QString& codigo);

// The listing of the selected company's services.
RegistryPesquisa::Lista listagem(int idEmpresa);

// The save's checks, in order; the normalised code goes back into the
// record as a correction of the refusal and of the values. Throws
// zk::ValidationError naming CODIGO, DESCRICAO or CENTRO_CUSTO.
void validaGravacao(zk::data::Connection& c, int idEmpresa, QVariantMap& valores, bool incluindo);

// "Serviço/Grupo não pode ser alterado." for a protected code; empty: allowed.
QString recusaAlteracao(const QString& codigo);
// The delete's refusals, in order; empty: the delete may be asked.
QString recusaEliminacao(zk::data::Connection& c, int idEmpresa, const QString& codigo);

// The description of a cost centre of the company; nullopt when there is none.
std::optional<QString> descricaoCentroCusto(zk::data::Connection& c, int idEmpresa, int codigo);

} // namespace CadastroServicos
