#pragma once
// The way to a parameter a refusal names: after a screen showed the refusal
// for a missing coordinating physician, it offers to open the parameters
// screen on that field (through the opener registry, so the parameters'
// own opener and rights apply). Called by the screens that refuse to open
// a medical record without the physician.

#include <QString>

class QWidget;

namespace AcessoParametros {

// Where the field is, as the operator finds it on the parameters screen.
extern const QString kCaminhoMedicoCoordenador;
extern const QString kRotuloMedicoCoordenador;
// The field's object name on the parameters screen.
extern const QString kCampoMedicoCoordenador;
// The question asked after the refusal.
QString perguntaMedicoCoordenador();
// Asks it; "Sim" opens the parameters on the field.
void ofereceMedicoCoordenador(QWidget* pai);

} // namespace AcessoParametros
