#pragma once
// A text inside a sort key that compares in the database's Portuguese order
// (Geral::ComparaTexto), so keys mixing texts, dates and codes keep the
// form std::tuple(Geral::Pt(x.nome), x.data) < std::tuple(Geral::Pt(y.nome), y.data).

#include "core/GeralTextos.h"

#include <QString>

#include <compare>

namespace Geral {

struct Pt {
    const QString& texto;
    friend std::weak_ordering operator<=>(Pt a, Pt b) { return ComparaTexto(a.texto, b.texto) <=> 0; }
    friend bool operator==(Pt a, Pt b) { return a.texto == b.texto; }
};

} // namespace Geral
