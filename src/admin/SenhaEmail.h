#pragma once
// The SMTP password of the global parameters (PARAMETROS_GERAIS.
// EMAIL_USUARIO_PASSWORD), stored protected: a libsodium secret box
// (XSalsa20-Poly1305) under a key derived with crypto_generichash from the
// installation setting "ChaveSenhaEmail", written as "ZKS1:" + base64 of
// nonce and box. The setting has no default: without it nothing is stored,
// and the password is asked once per program run and kept in memory only.
// A value stored by older versions (in the clear, or sealed under the key
// every copy of those versions knew) is read once and replaced by the
// sealed one, or by nothing when the installation has no key; the operator
// is then told to inform it again. The parameters screen stores it; the
// e-mail sender reads it back with Geral::SenhaEmailSmtp. The password is
// never logged or shown.

#include "platform/data/Connection.h"

#include <QString>

#include <optional>

class TDMBase;

namespace SenhaEmail {

// The installation setting (empty by default).
QString chaveInstalacao();
// The stored form of a password typed by the operator: sealed under the
// installation's key, or empty when there is none. The password is
// remembered for this run in both cases. Throws zk::Error when libsodium
// cannot start.
QString protege(const QString& senha);
// The password back; throws zk::Error when a protected value does not open
// under the installation's key (no key, other key, or altered text).
QString abre(const QString& armazenado);

// The password remembered in this run (typed, asked or read).
void lembra(const QString& senha);
std::optional<QString> lembrada();
void esquece();

} // namespace SenhaEmail

namespace Geral {
// The SMTP password in clear, for the e-mail sender: the stored one opened,
// else the one remembered in this run; empty when there is none (the sender
// asks the operator, then SenhaEmail::lembra). A value of an older version
// is read once and the row rewritten (sealed, or emptied without a key);
// `aviso`, when given, then receives what the operator must be told. Throws
// zk::Error when a stored value is damaged.
QString SenhaEmailSmtp(zk::data::Connection& c, QString* aviso = nullptr);
} // namespace Geral
