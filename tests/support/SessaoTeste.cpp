/*
 * Both helpers end in defineSessao; the login one goes through the general one and then has the
 * rights applied.
 */
#include "support/SessaoTeste.h"

#include "core/Rights.h"

namespace zktest {

void ajustaSessao(TDMBase& dm, const std::function<void(Sessao&)>& ajusta)
{
    Sessao s = dm.sessao();
    ajusta(s);
    dm.defineSessao(s);
}

const Sessao& sessaoDeLogin(TDMBase& dm, int idEmpresa, int idUsuario, const QString& nome, const QString& chave)
{
    // Fields not named here keep their previous values.
    ajustaSessao(dm, [&](Sessao& s) {
        s.IdEmpresaSel = idEmpresa;
        s.IdUsuarioSel = idUsuario;
        s.IdUsuarioNome = nome;
        s.ChaveUsuario = chave;
    });
    dm.aplicaDireitos();
    return dm.sessao();
}

} // namespace zktest
