#include "esocial/ServicosESocial.h"

#include "core/RegistroServicos.h"
#include "esocial/GeraS2220.h"
#include "platform/data/Connection.h"

namespace eSocial {

void registraServicos()
{
    Servicos::registra<bool(zk::data::Connection&, int, int, int)>(
        kServicoGeraS2220, [](zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha) {
            return Gera_Evento_S2220(c, idCliente, idEmpregado, idFicha);
        });
}

} // namespace eSocial
