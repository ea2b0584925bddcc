#include "exam_reports/screens/TelasProximoPeriodico.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/ProgExCompTela.h"
#include "exam_reports/screens/ProximoPeriodicoTela.h"

// The next-periodic report and the complementary-exam programming, opened
// from the reports menu.
void registraTelasProximoPeriodico()
{
    Telas::registra(QStringLiteral("TfrmRelProxPeriodico"), Telas::fabricaComDM<TfrmRelProxPeriodico>());
    Telas::registra(QStringLiteral("TfrmRelProgExComp"), Telas::fabricaComDM<TfrmRelProgExComp>());
}
