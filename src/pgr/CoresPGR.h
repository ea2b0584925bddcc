#pragma once
// The colour texts the PGR stores (the risk rows' six colour columns): a
// colour with a standard name is kept as that name ("clGreen", "clWhite"),
// any other as "$" and eight upper-case hexadecimal digits in the order
// 00, blue, green, red ("$0012CD4A" is red 74, green 205, blue 18). The
// one converter both ways, used by every PGR screen and the PGR document.

#include <QColor>
#include <QString>

namespace CoresPGR {

QString texto(const QColor& cor);
// An invalid QColor for an empty or unknown text.
QColor cor(const QString& texto);

} // namespace CoresPGR
