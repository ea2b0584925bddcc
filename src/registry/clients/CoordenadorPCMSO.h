#pragma once
// The physician who coordinates a client's PCMSO, by the client's kind of
// coordinator (CLIENTE.TIPO_MEDICO_COORDENADOR): "P" (Padrão) the clinic's
// default coordinator of the parameters (PARAMETROS.MEDICO_COORDENADOR), "E"
// (Específico) the client's own (CLIENTE.ID_MEDICO_COORDENADOR). A row
// without a kind counts as "P", the kind every new client starts with. The
// documents, the ASO, the PPP and the panels all ask here. Reads throw
// zk::DbError.

#include <QString>

namespace zk::data {
class Connection;
}

namespace CoordenadorPCMSO {

// The physician's id (MEDICO.ID_MEDICO; 0 or less when none is set).
int medico(const QString& tipoMedicoCoordenador, int idMedicoCliente, int medicoPadrao);
// The same for the client's stored row; `medicoPadrao` when the client does
// not exist.
int doCliente(zk::data::Connection& c, int idCliente, int medicoPadrao);
// True for the kind "E".
bool especifico(const QString& tipoMedicoCoordenador);

} // namespace CoordenadorPCMSO
