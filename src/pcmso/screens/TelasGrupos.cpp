#include "pcmso/screens/TelasPcmso.h"

void registraTelasGrupos()
{
}
