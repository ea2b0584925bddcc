#pragma once
// The main window's maintenance routines as plain rules: the clean-up of
// medical records whose employee no longer exists, the SUPERVISOR password
// check in front of two maintenance screens and the default configuration rows
// the programme-document assistant needs before it opens. TfrmPrincipal
// calls them and shows their messages. The clean-up is all or nothing and
// throws zk::Error on failure; so do the assistant's default rows, each
// rolled back whole.

#include "platform/data/Connection.h"

#include <QString>

#include <functional>
#include <optional>

namespace Manutencao {

// Deletes every FICHA_MEDICA row (with its exams, risks and voice
// assessments) whose ID_EMPREGADO has no EMPREGADO row, in one transaction.
// `progresso` gets 0..100. Returns how many records went.
int AjustesIntegridadeEmpFicha(zk::data::Connection& c, const std::function<void(int)>& progresso = {});

// The typed password against the logged SUPERVISOR's stored hash. A
// cancelled prompt (nothing typed back) and an operator without a hash
// never pass.
bool SenhaSupervisorConfere(zk::data::Connection& c, int idUsuario, const std::optional<QString>& digitada);

// Defaults of the document assistant for the company; nothing when there
// is no annex (the caller's message), else the first annex id.
struct Assistente {
    int idInfAdicional = 0;
    int idCronogramaPCMSO = 0;
    int idCronogramaPPRA = 0;
};
std::optional<Assistente> PreparaAssistentePCMSO(zk::data::Connection& c, int idEmpresa);
// The PPRA half, run once the client checks passed.
void PreparaAssistentePPRA(zk::data::Connection& c, int idEmpresa, Assistente& a);

} // namespace Manutencao
