#pragma once
// The golden-file check of the record printouts' dumps (tests/support/Referencia.h),
// against tests/printing/screens/golden.

#include "support/Referencia.h"

namespace zktest::impressao {

inline void confereReferencia(const QString& nome, const QString& dump)
{
    zktest::confereReferencia(QStringLiteral("tests/printing/screens/golden"), nome, dump);
}

} // namespace zktest::impressao
