#pragma once
// The golden-file check of the formatting reports' dumps (tests/support/Referencia.h).

#include "support/Referencia.h"

namespace zktest::pcmso {

inline void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/pcmso/screens/golden"), nome, dump);
}

} // namespace zktest::pcmso
