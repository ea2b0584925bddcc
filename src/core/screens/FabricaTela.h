#pragma once
// The opener registry's factory for a screen built over the data module:
// `new Tela(dm, parent)`, or none while no TDMBase exists.

#include "core/DMBase.h"
#include "core/screens/Telas.h"

namespace Telas {

template <class Tela> Fabrica fabricaComDM()
{
    return [](QWidget* parent) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        return dm ? new Tela(*dm, parent) : nullptr;
    };
}

} // namespace Telas
