#pragma once
// Opening a catalogue as a picker for a lookup field.

#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"

#include <QString>

namespace Catalogos {

// Opens the picker `chave` names: the chosen key as text, empty when none
// was chosen (or the screen is not in this version).
template <class S> QString escolhe(const Telas::Chave<Telas::Nada, S>& chave, QWidget* parent)
{
    const std::optional<S> v = RegistryScreen::escolhe(chave, parent);
    if constexpr (std::is_same_v<S, QString>)
        return v ? v->trimmed() : QString();
    else
        return v && *v >= 1 ? QString::number(*v) : QString();
}

} // namespace Catalogos
