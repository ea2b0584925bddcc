#include "catalogues/screens/TelasCatalogos.h"

#include "catalogues/screens/CIDCad.h"
#include "catalogues/screens/CadResponsaveis.h"
#include "catalogues/screens/ConfiguraAnamnese.h"
#include "catalogues/screens/MedicosCad.h"
#include "core/DMBase.h"
#include "core/screens/Telas.h"

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasCatalogos()
{
    Telas::registra(QStringLiteral("TfrmMedicosCad"), fabrica<TfrmMedicosCad>());
    Telas::registra(QStringLiteral("TfrmCadResponsaveis"), fabrica<TfrmCadResponsaveis>());
    Telas::registra(QStringLiteral("TfrmCIDCad"), fabrica<TfrmCIDCad>());
    Telas::registra(QStringLiteral("TfrmConfiguraAnamnese"), fabrica<TfrmConfiguraAnamnese>());
}
