#include "catalogues/screens/TelasCatalogos.h"

#include "catalogues/screens/CadExames.h"
#include "catalogues/screens/CategoriaExames.h"
#include "catalogues/screens/ExamesBusca.h"
#include "catalogues/screens/Tabela27.h"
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
    Telas::registra(QStringLiteral("TfrmCadExames"), fabrica<TfrmCadExames>());
    Telas::registra(QStringLiteral("TfrmCategoriaExames"), fabrica<TfrmCategoriaExames>());
    Telas::registra(QStringLiteral("TfrmeSocial_Tabela27"), fabrica<TfrmeSocial_Tabela27>());
    Telas::registra(QStringLiteral("TfrmExamesBusca"), fabrica<TfrmExamesBusca>());
    Telas::registra(QStringLiteral("TfrmMedicosCad"), fabrica<TfrmMedicosCad>());
    Telas::registra(QStringLiteral("TfrmCadResponsaveis"), fabrica<TfrmCadResponsaveis>());
    Telas::registra(QStringLiteral("TfrmCIDCad"), fabrica<TfrmCIDCad>());
    Telas::registra(QStringLiteral("TfrmConfiguraAnamnese"), fabrica<TfrmConfiguraAnamnese>());
}

void registraAberturasCatalogos()
{
    // The exam catalogue's opener stays with the main window's plain ones.
    Telas::Abridor a;
    a.empresa = true;
    a.semSelecao = true;
    Telas::registraAbridor(QStringLiteral("TfrmCategoriaExames"), a);
}
