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
    // Both read the company's catalogue and contracts; the programming works
    // on the selected client.
    Telas::Abridor proximo;
    proximo.empresa = true;
    Telas::registraAbridor(QStringLiteral("TfrmRelProxPeriodico"), proximo);
    Telas::Abridor programacao;
    programacao.empresa = true;
    programacao.cliente = true;
    Telas::registraAbridor(QStringLiteral("TfrmRelProgExComp"), programacao);
}
