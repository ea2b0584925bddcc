#pragma once
// Registers the screens of the clinic's own registries and maintenance
// (company, staff, departments, positions, agenda, backup, version history
// and download, employee import) and the colour-model chooser of the
// parameters screen with the opener registry; the shell calls
// registraTelasEmpresa() once at start-up, after TDMBase exists.
//
// The staff registry opened from another modal screen (the operators
// screen) is a picker: "&Seleção" shows and the chosen code comes back
// through Chaves::Funcionarios (nothing when closed without a choice).
// escolheCidade opens the city registry of the client subsystem through the
// opener registry as a picker, since this library cannot link it.

#include <QString>

class QWidget;
class TDMBase;

void registraTelasEmpresa();
// The openers of the company's screens, the operators and the parameters.
void registraAberturasEmpresa();

namespace TelasEmpresa {
// Sets TDMBase::IdEstadoPadrao to `estado`, shows "TfrmCidadesCad" with its
// selection button and returns the chosen city (0: no choice).
int escolheCidade(TDMBase& dm, const QString& estado, QWidget* parent);
// True when `parent` belongs to a modal screen rather than the main window.
bool abertaPorOutraTela(const QWidget* parent);
} // namespace TelasEmpresa
