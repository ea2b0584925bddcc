#pragma once
// Message and report texts pass through ConvStr; every Latin-1 letter maps
// to itself in this system, so the text comes back unchanged.

#include <QString>

namespace ISO_8859 {

QString ConvStr(const QString& texto);

} // namespace ISO_8859
