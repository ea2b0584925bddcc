/*
 * Puts the S-2220 and S-2240 event builders into the service registry, so that callers reach them
 * by key and signature alone. Each lambda holds its own copy of the failure callback and asks for
 * the operator's environment on every call, not at registration. One builder reports trouble by
 * exception and the other through a result object; both end as a bool for the caller and a report
 * for the callback.
 */
#include "esocial/ServicosESocial.h"

#include "core/DMBase.h"
#include "core/RegistroServicos.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeraS2240.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"

namespace eSocial {

int ambienteDoOperador()
{
    const TDMBase* dm = TDMBase::instancia();
    return dm ? dm->ambienteeSocial() : 2;
}

void registraServicos(RelataFalha relata)
{
    Servicos::registra<ServicosEventos::GeraEventoS2220>(
        kServicoGeraS2220, [relata](zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha) {
            try {
                return Gera_Evento_S2220(c, idCliente, idEmpregado, idFicha, ambienteDoOperador());
            } catch (const zk::Error& e) {
                // The callback may be empty (it is the default argument), and calling an empty
                // std::function throws.
                if (relata)
                    relata(QStringLiteral("GeraS2220"), e.message(), e.detail());
                return false;
            }
        });
    Servicos::registra<ServicosEventos::GeraEventoS2240>(kServicoGeraS2240,
        [relata](zk::data::Connection& c, int idCliente, int idEmpregado, const QString& tipo, int sequenciaCodigo,
            int sequenciaId, const QDate& data) {
            ResultadoS2240 r;
            const bool ok = Gera_Evento_S2240(c, idCliente, tipo, sequenciaCodigo, sequenciaId, data,
                contextoDoCliente(c, idCliente, ambienteDoOperador()), r, idEmpregado);
            if (!ok && relata) {
                // A failure with no entry in the list is reported as an employee not found; the
                // loop below then adds nothing.
                if (r.falhas.isEmpty())
                    relata(QStringLiteral("GeraS2240"), QStringLiteral("Geração do evento S-2240 gerou erro !!!"),
                        QStringLiteral("Empregado %1 do cliente %2 não encontrado.").arg(idEmpregado).arg(idCliente));
                for (const auto& f : r.falhas)
                    relata(QStringLiteral("GeraS2240"),
                        QStringLiteral("%1 - %2: %3").arg(f.idEmpregado).arg(f.nome, f.causa), f.detalhe);
            }
            return ok;
        });
}

} // namespace eSocial
