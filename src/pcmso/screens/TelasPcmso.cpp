/*
 * Fills the opener registry by running the five area registrations in turn.
 */
#include "pcmso/screens/TelasPcmso.h"

void registraTelasPcmso()
{
    registraTelasEscopo();
    registraTelasGrupos();
    registraTelasRiscos();
    registraTelasLotes();
    registraTelasRelatorios();
}
