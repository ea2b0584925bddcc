#pragma once
// Fills the opener registry and the program-wide hooks with every screen the
// subsystems offer. Called once at start-up, before the first screen opens.

namespace Inicializacao {
void registraTelasDoSistema();
}
