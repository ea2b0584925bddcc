#include "exam_reports/screens/TelasRelatoriosExames.h"

#include "core/screens/Telas.h"
#include "exam_reports/screens/TelasProximoPeriodico.h"

void registraTelasRelatoriosExames()
{
    // Each area of the folder registers its screens here.
    registraTelasProximoPeriodico();
}
