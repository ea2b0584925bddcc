#pragma once
// The eSocial routines lent to earlier subsystems through the service
// registry (core/RegistroServicos.h), under these names and signatures:
//
//   "Esocial.Gera_Evento_S2220"  bool(zk::data::Connection&, int idCliente, int idEmpregado, int idFicha)
//       the record save's call after its commit: builds or refreshes the
//       saved record's S-2220 event; false when the build failed, its cause
//       handed to registraServicos' RelataFalha (the record stays saved; the
//       caller says "Ocorreram erros ao gerar o evento S2220. Tente Novamente.").
//   "Esocial.Gera_Evento_S2240"  bool(zk::data::Connection&, int idCliente, int idEmpregado,
//                                     const QString& tipo, int sequenciaCodigo, int sequenciaId, const QDate& data)
//       the record save's call on a change of risk (tipo "MUDANÇA DE RISCOS
//       OCUPACIONAIS", sequence code 0, the new SEQUENCIA_2240 row's id and
//       the exam date); false when the build failed, nothing of it kept, its
//       cause handed to the RelataFalha.
//   "Esocial.ChecaRespRegAmb_DtIniCondicoes"  bool(zk::data::Connection&, int idCliente)
//       the PCMSO screen's check before its S-2240 page; shows its messages
//       and its question (registered by the screens library).
//   "Esocial.LancaEventosS2240"  void(zk::data::Connection&, int idCliente, const QString& tipo)
//       the PCMSO screen's initial run, with its messages, the employees
//       whose event failed and the list of employees left without an agent
//       (registered by the screens library, which owns the dialogs).
//   "Esocial.LancaEventosS2240Painel"  void(zk::data::Connection&, int idCliente, const QString& tipo,
//                                           const QDate& dataPainel)
//       the same from the event panel, the start of the conditions being the
//       obligations date the panel shows (and validates against).
//
// The shell calls registraServicos() once at start-up.

#include "core/ServicosEventos.h"

#include <QString>

#include <functional>

namespace eSocial {

// The two builders the record save calls: names and signatures in core.
inline const QString& kServicoGeraS2220 = ServicosEventos::kGeraEventoS2220;
inline const QString& kServicoGeraS2240 = ServicosEventos::kGeraEventoS2240;
inline const QString kServicoChecaRespRegAmb = QStringLiteral("Esocial.ChecaRespRegAmb_DtIniCondicoes");
inline const QString kServicoLancaEventosS2240 = QStringLiteral("Esocial.LancaEventosS2240");
inline const QString kServicoLancaEventosS2240Painel = QStringLiteral("Esocial.LancaEventosS2240Painel");

// What a registered builder's caller is told of a failed build: the unit
// that failed ("GeraS2220", "GeraS2240"), the short text and the technical
// cause. The screens write it to the error log; the record save then shows
// its own short text.
using RelataFalha = std::function<void(const QString& unit, const QString& texto, const QString& detalhe)>;

void registraServicos(RelataFalha relata = {});

// The environment the registered builders write into their events: the
// operator's (TDMBase::ambienteeSocial) through the process's data module,
// which the program always has; without one, restricted production, never
// production.
int ambienteDoOperador();

} // namespace eSocial
