#include "registry/clients/DireitosClientes.h"

#include "core/DMBase.h"

#include <QVariant>

namespace DireitosClientes {

bool direito(const char* flag)
{
    const TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return true;
    const QVariant v = dm->property(flag);
    return !v.isValid() || v.toBool();
}

} // namespace DireitosClientes
