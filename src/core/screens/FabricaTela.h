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

namespace Telas {

// Registers screen `Tela` under `chave`: built as `Tela(dm, entrada, parent)`
// (`Tela(dm, parent)` when it takes no input); a screen with output offers
// `std::optional<Saida> saida() const`, read once it closed.
template <class Tela, class E, class S> void registraTela(const Chave<E, S>& chave, bool modeless = false)
{
    std::function<QWidget*(QWidget*, const E&)> fabrica = [](QWidget* parent, const E& entrada) -> QWidget* {
        TDMBase* dm = TDMBase::instancia();
        if (!dm)
            return nullptr;
        if constexpr (std::is_same_v<E, Nada>) {
            (void)entrada;
            return new Tela(*dm, parent);
        } else {
            return new Tela(*dm, entrada, parent);
        }
    };
    std::function<std::optional<S>(QWidget*)> saida;
    if constexpr (!std::is_same_v<S, Nada>)
        saida = [](QWidget* w) -> std::optional<S> {
            auto* t = qobject_cast<Tela*>(w);
            return t ? t->saida() : std::nullopt;
        };
    registra(chave, std::move(fabrica), std::move(saida), modeless);
}

} // namespace Telas
