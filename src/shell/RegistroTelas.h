#pragma once
// Fills the opener registry and the program-wide hooks with every screen the
// subsystems offer, and their openers. Called once at start-up, before the
// first screen opens.

namespace Inicializacao {
void registraTelasDoSistema();
// Only the openers (registraTelasDoSistema calls it): every subsystem's and
// those of the screens still to come.
void registraAberturasDoSistema();
}
