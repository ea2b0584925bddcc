#pragma once
// Opening a catalogue as a picker: the hand-over field is emptied, the
// screen opens by name with "&Seleção" shown, and the chosen key comes back
// (empty when nothing was chosen, or the screen is not in this version).

#include "core/DMBase.h"
#include "core/Selecao.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"

#include <QString>

namespace Catalogos {

template <class T> QString escolhe(TDMBase& dm, const QString& tela, T Selecao::*campo, QWidget* parent)
{
    dm.selecao().*campo = T {};
    Telas::Abertura a;
    a.prepara = [](QWidget* w) {
        if (auto* r = qobject_cast<RegistryScreen*>(w))
            r->mostraSelecao(true);
    };
    Telas::abre(tela, parent, a);
    const T v = dm.selecao().*campo;
    if constexpr (std::is_same_v<T, QString>)
        return v.trimmed();
    else
        return v >= 1 ? QString::number(v) : QString();
}

// The same through a typed key: the chosen key as text, empty when none.
template <class S> QString escolhe(const Telas::Chave<Telas::Nada, S>& chave, QWidget* parent)
{
    const std::optional<S> v = RegistryScreen::escolhe(chave, parent);
    if constexpr (std::is_same_v<S, QString>)
        return v ? v->trimmed() : QString();
    else
        return v && *v >= 1 ? QString::number(*v) : QString();
}

} // namespace Catalogos
