#include "pcmso/screens/TelasPcmso.h"

void registraTelasRiscos()
{
}
