/*
 * Registers two screens under their class names, each with a factory that looks up
 * TDMBase::instancia() when it is called and returns null if there is none.
 */
#include "registry/clients/TelasEmpresas.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/clients/ClienteCad.h"
#include "registry/clients/ParceirasCad.h"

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
