#include "esocial/ServicosESocial.h"

#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeraS2240.h"
#include "esocial/RespRegAmb.h"
#include "platform/data/Connection.h"

namespace eSocial {

int ambienteDoOperador()
{
    const TDMBase* dm = TDMBase::instancia();
    return dm ? dm->ambienteeSocial() : 2;
}

void registraServicos()
{
    Servicos::registra<ServicosEventos::GeraEventoS2220>(
        kServicoGeraS2220, [](zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha) {
            return Gera_Evento_S2220(c, idCliente, idEmpregado, idFicha, ambienteDoOperador());
        });
    Servicos::registra<ServicosEventos::GeraEventoS2240>(kServicoGeraS2240,
        [](zk::data::Connection& c, int idCliente, int idEmpregado, const QString& tipo, int sequenciaCodigo,
            int sequenciaId, const QDate& data) {
            ResultadoS2240 r;
            return Gera_Evento_S2240(c, idCliente, tipo, sequenciaCodigo, sequenciaId, data,
                contextoDoCliente(c, idCliente, ambienteDoOperador()), r, idEmpregado);
        });
    Servicos::registra<bool(zk::data::Connection&, int)>(
        kServicoChecaRespRegAmb, [](zk::data::Connection& c, int idCliente) {
            const ContextoS2240 ctx = contextoDoCliente(c, idCliente, ambienteDoOperador());
            return ChecaRespRegAmb_DtIniCondicoes(c, ctx.anoBase, ctx.inicioObrigacoes, QDate::currentDate());
        });
}

} // namespace eSocial
