#include "registry/clients/screens/TelasEmpresas.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/clients/screens/ClienteCad.h"
#include "registry/clients/screens/ParceirasCad.h"

namespace {
template <class Tela>
Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasEmpresas()
{
    Telas::registra(QStringLiteral("TfrmClienteCad"), fabrica<TfrmClienteCad>());
    Telas::registra(QStringLiteral("TfrmSubContratada"), fabrica<TfrmSubContratada>());
}
