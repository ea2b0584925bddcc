#pragma once
// The eSocial routines lent to earlier subsystems through the service
// registry (core/RegistroServicos.h), under these names and signatures:
//
//   "Esocial.Gera_Evento_S2220"  bool(zk::data::Connection&, int idCliente, int idEmpregado, int idFicha)
//       the record save's call after its commit: builds or refreshes the
//       saved record's S-2220 event; false when the build failed (the
//       record stays saved; the caller says "Ocorreram erros ao gerar o
//       evento S2220. Tente Novamente.").
//
// The shell calls registraServicos() once at start-up.

#include <QString>

namespace eSocial {

inline const QString kServicoGeraS2220 = QStringLiteral("Esocial.Gera_Evento_S2220");

void registraServicos();

} // namespace eSocial
