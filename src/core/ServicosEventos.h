#pragma once
// The eSocial event builders that the medical record's save asks of the
// eSocial library through the service registry (core/RegistroServicos.h):
// their names and signatures, shared by the caller and the registration. A
// name with nothing registered (tests, or a build without eSocial) means no
// event and no error.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>

namespace ServicosEventos {

// Builds the S-2220 event of one record; false when it could not.
inline const QString kGeraEventoS2220 = QStringLiteral("Esocial.Gera_Evento_S2220");
using GeraEventoS2220 = bool(zk::data::Connection&, int idCliente, int idEmpregado, int idFicha);

// Builds the S-2240 event of one SEQUENCIA_2240 row; false when it could not.
inline const QString kGeraEventoS2240 = QStringLiteral("Esocial.Gera_Evento_S2240");
using GeraEventoS2240 = bool(zk::data::Connection&, int idCliente, int idEmpregado, const QString& tipo,
    int sequenciaCodigo, int sequenciaId, const QDate& data);

} // namespace ServicosEventos
