#pragma once
// The coordinating physician of a record's client (MedicoCoordenador::aplica):
// the default coordinator of the parameters (PARAMETROS.MEDICO_COORDENADOR)
// or the client's own one, by the client's coordination type and kind of
// coordinator. Reads throw zk::DbError.

#include "platform/data/Connection.h"

#include <QString>

namespace MedicoCoordenador {

struct Resposta {
    int idMedico = 0; // 0 when none was found
    QString nome;
    QString erro; // the message shown with the caption "Erro"; empty when found
    bool ok() const { return erro.isEmpty(); }
};
// `medicoPadrao` is PARAMETROS.MEDICO_COORDENADOR; a client id of 0 asks
// for the default coordinator only.
Resposta configura(zk::data::Connection& c, int medicoPadrao, int idCliente);

} // namespace MedicoCoordenador
