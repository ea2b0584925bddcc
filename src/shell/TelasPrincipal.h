#pragma once
// The small windows of the main window itself, in the opener registry: the
// date prompt (TfrmConfData, F4) and today's planning
// (TfrmCompromissosDoDia, when the rights are applied), with their openers.
// The shell calls both once at start-up.

namespace Inicializacao {
void registraTelasPrincipal();
void registraAberturasPrincipal();
} // namespace Inicializacao
