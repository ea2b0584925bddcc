#pragma once
// The SMTP password of the global parameters (PARAMETROS_GERAIS.
// EMAIL_USUARIO_PASSWORD), stored protected: a libsodium secret box
// (XSalsa20-Poly1305) under a key derived with crypto_generichash from the
// installation setting "ChaveSenhaEmail", written as "ZKS1:" + base64 of
// nonce and box. A value stored earlier in the clear (no prefix) is still
// read as it is. The parameters screen stores it; the e-mail sender reads
// it back with Geral::SenhaEmailSmtp. The password is never logged or shown.

#include "platform/data/Connection.h"

#include <QString>

class TDMBase;

namespace SenhaEmail {

// The installation setting with its documented default.
QString chaveInstalacao();
// Protected form for storage; throws zk::Error when libsodium cannot start.
QString protege(const QString& senha);
// The password back; throws zk::Error when a protected value does not open
// under the installation's key (other key, or altered text).
QString abre(const QString& armazenado);

} // namespace SenhaEmail

namespace Geral {
// The stored SMTP password in clear, for the e-mail sender; empty when none
// is stored. Throws zk::Error when it cannot be opened.
QString SenhaEmailSmtp(zk::data::Connection& c);
} // namespace Geral
