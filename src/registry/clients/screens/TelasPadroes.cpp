#include "registry/clients/screens/TelasPadroes.h"

#include "core/DMBase.h"
#include "core/screens/Telas.h"
#include "registry/clients/screens/CBOCad.h"
#include "registry/clients/screens/CatalogosPadraoCad.h"

namespace {
template <class Tela> Telas::Fabrica fabrica()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}
} // namespace

void registraTelasPadroes()
{
    Telas::registra(QStringLiteral("TfrmSetoresPadraoCad"), fabrica<TfrmSetoresPadraoCad>());
    Telas::registra(QStringLiteral("TfrmFuncoesPadraoCad"), fabrica<TfrmFuncoesPadraoCad>());
    Telas::registra(QStringLiteral("TfrmCBOCad"), fabrica<TfrmCBOCad>());
}
