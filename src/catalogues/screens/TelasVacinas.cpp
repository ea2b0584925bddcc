#include "catalogues/screens/TelasVacinas.h"

#include "catalogues/screens/CalendarioVacinacaoTela.h"
#include "catalogues/screens/RelVacinacaoTela.h"
#include "catalogues/screens/VacinasCad.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"

void registraTelasVacinas()
{
    Telas::registraTela<TfrmVacinasCad>(Chaves::Vacinas);
    Telas::registra(QStringLiteral("TfrmRelVacinacao"), Telas::fabricaComDM<TfrmRelVacinacao>());
    Telas::registra(QStringLiteral("TfrmCalendarioVacinacao"), Telas::fabricaComDM<TfrmCalendarioVacinacao>());
    Telas::registra(QStringLiteral("TfrmConsultaCalendarioVac"),
        [](QWidget* parent) -> QWidget* { return new TfrmConsultaCalendarioVac(parent); });
}
