#pragma once
// The one place the tests build the operator's session: a copy of the data
// module's session changed by `ajusta` and set as the login sets it
// (TDMBase::defineSessao).
//
//     zktest::ajustaSessao(*dm, [](Sessao& s) { s.Direitos.VerifEPI = true; });
//     const Sessao s = zktest::sessaoDeLogin(*dm, 1, 38, QStringLiteral("ANA"), chave);

#include "core/DMBase.h"

#include <functional>

namespace zktest {

void ajustaSessao(TDMBase& dm, const std::function<void(Sessao&)>& ajusta);

// The session a login of operator `idUsuario` ("nome", key `chave`) into
// company `idEmpresa` builds, its rights applied (Geral::AplicaDireitos),
// set on `dm` and returned.
const Sessao& sessaoDeLogin(TDMBase& dm, int idEmpresa, int idUsuario, const QString& nome, const QString& chave);

} // namespace zktest
