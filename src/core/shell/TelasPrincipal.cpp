/*
 * Registers factories for two screens of the main window, plus a guard that decides whether the
 * day's appointments open at all. Both functions only fill the registry; the screens are built
 * later, when a factory is called.
 */
#include "core/shell/TelasPrincipal.h"

#include "core/Compromissos.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/shell/CompromissosDoDia.h"
#include "core/shell/ConfData.h"

namespace Inicializacao {

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    // The data module is looked up when the screen is opened, not when it is registered. Without
    // one the factory returns null instead of a widget, so callers must expect that.
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasPrincipal()
{
    Telas::registra(QStringLiteral("TfrmConfData"), fabrica<TfrmConfData>());
    Telas::registra(QStringLiteral("TfrmCompromissosDoDia"), fabrica<TfrmCompromissosDoDia>());
}

void registraAberturasPrincipal()
{
    // Today's planning opens only when there is an appointment to show.
    Telas::Abridor compromissos;
    compromissos.guarda = [](Telas::Pedido& p) {
        return !Compromissos::DoDia(p.dm.dbTolvane(), p.dm.IdEmpresaSel, p.dm.IdUsuarioSel, QDate::currentDate())
                    .isEmpty();
    };
    Telas::registraAbridor(QStringLiteral("TfrmCompromissosDoDia"), compromissos);
}

} // namespace Inicializacao
