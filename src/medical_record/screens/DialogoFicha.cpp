/*
 * Hooks the key navigation onto the window before derived constructors run.
 */
#include "medical_record/screens/DialogoFicha.h"

#include "core/screens/NavegacaoTeclas.h"

DialogoFicha::DialogoFicha(QWidget* parent)
    : QDialog(parent)
{
    NavegacaoTeclas::instalaNaJanela(this);
}
