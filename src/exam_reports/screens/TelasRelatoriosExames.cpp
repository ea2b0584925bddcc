#include "exam_reports/screens/TelasRelatoriosExames.h"

#include "core/screens/Telas.h"
#include "exam_reports/screens/TelasEtiquetas.h"
#include "exam_reports/screens/TelasProximoPeriodico.h"
#include "exam_reports/screens/TelasRelatoriosRealizados.h"

void registraTelasRelatoriosExames()
{
    // Each area of the folder registers its screens here.
    registraTelasEtiquetas();
    registraTelasRelatoriosRealizados();
    registraTelasProximoPeriodico();
}
