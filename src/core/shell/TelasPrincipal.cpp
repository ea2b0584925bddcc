#include "core/shell/TelasPrincipal.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "core/shell/ConfData.h"

namespace Inicializacao {

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasPrincipal()
{
    Telas::registra(QStringLiteral("TfrmConfData"), fabrica<TfrmConfData>());
}

void registraAberturasPrincipal() { }

} // namespace Inicializacao
