#pragma once
// The one sealing of stored secrets (the SMTP password, the digital
// certificate's password): a libsodium secret box (XSalsa20-Poly1305) under a
// key derived with crypto_generichash from an installation setting, written
// as "ZKS1:" + base64 of nonce and box. Without the installation's key the
// stored text reveals nothing and cannot be opened; an altered text does not
// open either. SenhaEmail and the certificate registry call it. Nothing here
// logs or shows a secret.

#include <QString>

#include <optional>

namespace SeloSenha {

// Whether a stored value carries the seal's prefix.
bool selado(const QString& armazenado);

// The sealed form of `segredo` under `chave` (the installation setting's
// text; a caller whose rule needs a key checks for an empty one first);
// throws zk::Error when libsodium cannot start.
QString sela(const QString& segredo, const QString& chave);

enum class Abertura {
    Aberto,
    Danificado, // not a sealed value of the right size
    OutraChave, // does not open under this key (other key, or altered)
};

// The secret back from a sealed value; `aberto` receives it on Aberto.
// Throws zk::Error only when libsodium cannot start.
Abertura abre(const QString& armazenado, const QString& chave, QString& aberto);

} // namespace SeloSenha
