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

void registraAberturasEmpresas()
{
    // The client may have changed: its observations and eSocial panel again.
    Telas::Abridor a;
    a.semSelecao = true;
    a.atualiza = Telas::Atualizacao::ChecaObs | Telas::Atualizacao::PaineleSocial;
    Telas::registraAbridor(QStringLiteral("TfrmClienteCad"), a);
}
