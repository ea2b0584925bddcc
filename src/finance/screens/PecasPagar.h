#pragma once
// Pieces the payables' windows share: the code box of a register with its
// picker and description.
#include "finance/Pagar.h"

#include <QString>

#include <functional>

class QWidget;
class TDMBase;

namespace zk::grid {
class FormBuilder;
class LookupBox;
}

namespace PecasPagar {

// "edt<nome>" with "bb<nome>" and "l<nome>", labelled `rotulo` (empty: the
// open cell's). `desconhecido` is refused on leaving the box (empty: an
// unknown code only leaves the description empty); `podeEscolher`, when
// given, says whether the picker may open now.
zk::grid::LookupBox* cadastro(zk::grid::FormBuilder& f, TDMBase& dm, QWidget* pai, Pagar::Cadastro qual,
    const QString& nome, const QString& rotulo, const QString& desconhecido = {},
    std::function<bool()> podeEscolher = {}, int span = 2);

} // namespace PecasPagar
