#pragma once
// The hidden developer mode of the PGR screens: the installation settings
// `UsuarioDesenvolvedor` (the operating-system user) and `IPDesenvolvedor`
// (the machine's address). Off while a setting is empty: an empty value
// never matches.

#include <QString>

namespace ModoDesenvolvedor {

// The declaration's opener admits either identity; the inventory's plan
// pages ask for both.
enum class Exige { Qualquer, Ambos };

bool ativo(const QString& usuarioLogado, const QString& ip, Exige exige);
// This desk: Geral::usuarioLogado and Geral::GetLocalIP.
bool ativo(Exige exige);

} // namespace ModoDesenvolvedor
