#include "shell/TelasPrincipal.h"

#include "core/Compromissos.h"
#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesPrincipal.h"
#include "shell/CompromissosDoDia.h"
#include "shell/ConfData.h"

namespace Inicializacao {

void registraTelasPrincipal()
{
    Telas::registraTela<TfrmConfData>(Chaves::ConfData);
    Telas::registraTela<TfrmCompromissosDoDia>(Chaves::CompromissosDoDia);
}

void registraAberturasPrincipal()
{
    // Today's planning opens only when there is an appointment to show.
    Telas::Abridor compromissos;
    compromissos.guarda = [](Telas::Pedido& p) {
        return !Compromissos::DoDia(
            p.dm.dbTolvane(), p.dm.sessao().IdEmpresaSel, p.dm.sessao().IdUsuarioSel, QDate::currentDate())
                    .isEmpty();
    };
    Telas::registraAbridor(QStringLiteral("TfrmCompromissosDoDia"), compromissos);
}

} // namespace Inicializacao
