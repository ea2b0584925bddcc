#include "core/ISO_8859.h"

namespace ISO_8859 {

QString ConvStr(const QString& texto)
{
    return texto;
}

} // namespace ISO_8859
