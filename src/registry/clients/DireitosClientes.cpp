#include "registry/clients/DireitosClientes.h"

#include "core/DMBase.h"

namespace DireitosClientes {

bool direito(const char* flag)
{
    const TDMBase* dm = TDMBase::instancia();
    if (!dm)
        return true;
    const Sessao& s = dm->sessao();
    // Before a login there is no operator and nothing to restrict (a screen
    // built on its own); after it the operator's rights decide.
    if (s.IdUsuarioSel == 0)
        return true;
    return s.Direitos.flag(QString::fromLatin1(flag));
}

} // namespace DireitosClientes
