#include "exam_reports/screens/TelasProximoPeriodico.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "exam_reports/screens/ChavesProximoPeriodico.h"
#include "exam_reports/screens/ProgExCompTela.h"
#include "exam_reports/screens/ProximoPeriodicoTela.h"

// The next-periodic report and the complementary-exam programming, opened
// from the reports menu.
void registraTelasProximoPeriodico()
{
    Telas::registraTela<TfrmRelProxPeriodico>(Chaves::RelProxPeriodico);
    Telas::registraTela<TfrmRelProgExComp>(Chaves::RelProgExComp);
    // Both read the company's catalogue and contracts; the programming works
    // on the selected client.
    Telas::Abridor proximo;
    proximo.empresa = true;
    Telas::registraAbridor(Chaves::RelProxPeriodico.texto(), proximo);
    Telas::Abridor programacao;
    programacao.empresa = true;
    programacao.cliente = true;
    Telas::registraAbridor(Chaves::RelProgExComp.texto(), programacao);
}
