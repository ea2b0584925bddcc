#include "pcmso/screens/TelasPcmso.h"

void registraTelasEscopo()
{
}
