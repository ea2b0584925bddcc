/*
 * Ties four screen keys to the factories that open their screens. The calendar's reference table
 * is built from the parent alone, so it has a lambda of its own instead of the factory that also
 * supplies the data module.
 */
#include "catalogues/screens/TelasVacinas.h"

#include "catalogues/screens/CalendarioVacinacaoTela.h"
#include "catalogues/screens/RelVacinacaoTela.h"
#include "catalogues/screens/VacinasCad.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesAdmin.h"
#include "core/screens/chaves/ChavesCatalogos.h"

void registraTelasVacinas()
{
    Telas::registraTela<TfrmVacinasCad>(Chaves::Vacinas);
    Telas::registra(Chaves::RelVacinacao, Telas::fabricaComDM<TfrmRelVacinacao>());
    Telas::registra(Chaves::CalendarioVacinacao, Telas::fabricaComDM<TfrmCalendarioVacinacao>());
    Telas::registra(Chaves::ConsultaCalendarioVac,
        [](QWidget* parent) -> QWidget* { return new TfrmConsultaCalendarioVac(parent); });
}
