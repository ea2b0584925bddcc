#include "exam_reports/screens/TelasRelatoriosExames.h"

#include "core/screens/Telas.h"

void registraTelasRelatoriosExames()
{
    // Each area of the folder registers its screens here.
}
