/*
 * Registers factories for the standard catalogues, the occupation search and the sector dialogs.
 * The factories written here look up the data module when a screen is opened and give null when
 * there is none.
 */
#include "registry/clients/screens/TelasPadroes.h"

#include "core/DMBase.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "registry/clients/screens/CBOCad.h"
#include "registry/clients/screens/CatalogosPadraoCad.h"
#include "registry/clients/screens/ImpressaoSetoresOpcoes.h"
#include "registry/clients/screens/InstrumentosSetorTela.h"

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    // The lookup sits inside the lambda, so it uses the data module that exists at opening time,
    // not at registration.
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasPadroes()
{
    Telas::registraTela<TfrmSetoresPadraoCad>(Chaves::SetoresPadrao);
    Telas::registraTela<TfrmFuncoesPadraoCad>(Chaves::FuncoesPadrao);
    Telas::registra(Chaves::CBOCad, fabrica<TfrmCBOCad>());
    // The sector screen opens the instrument dialogs on its current sector;
    // opened by name they work on no sector.
    Telas::registra(Chaves::InstTrabSel, [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        // The client id is read on each opening, so the dialog follows the client selected at that
        // moment; the 0 stands for no sector.
        return dm ? new TfrmInstTrabSel(*dm, dm->cliente().id(), 0, parent) : nullptr;
    });
    Telas::registra(Chaves::SetoresClienteCadImp, [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmSetoresClienteCadImp(*dm, dm->cliente().id(), false, parent) : nullptr;
    });
    Telas::registra(Chaves::SetoresClienteCadInstImp, [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new TfrmSetoresClienteCadInstImp(*dm, dm->cliente().id(), 0, QString(), parent) : nullptr;
    });
}
