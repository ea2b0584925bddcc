/*
 * Compares the two trimmed settings exactly with a given user and address; the shorter overload
 * supplies this desk's values and delegates to the longer one.
 */
#include "core/ModoDesenvolvedor.h"

#include "core/GeralSistema.h"
#include "core/Instalacao.h"

namespace ModoDesenvolvedor {

bool ativo(const QString& usuarioLogado, const QString& ip, Exige exige)
{
    const QString usuario = Instalacao::valor(QStringLiteral("UsuarioDesenvolvedor"), QString()).trimmed();
    const QString endereco = Instalacao::valor(QStringLiteral("IPDesenvolvedor"), QString()).trimmed();
    const bool porUsuario = !usuario.isEmpty() && usuario == usuarioLogado;
    const bool porEndereco = !endereco.isEmpty() && endereco == ip;
    // With Ambos, one empty setting is enough to keep the mode off.
    return exige == Exige::Ambos ? porUsuario && porEndereco : porUsuario || porEndereco;
}

bool ativo(Exige exige)
{
    return ativo(Geral::usuarioLogado(), Geral::GetLocalIP(), exige);
}

} // namespace ModoDesenvolvedor
