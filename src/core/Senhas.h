#pragma once
// Operator passwords. New passwords are kept as salted Argon2id hashes
// (libsodium); the two reversible legacy ciphers exist only so the
// adjustment tool can read old stored values and turn them into hashes, and
// for the certificate password that is still stored with the current one.
// Login and the adjustment tool call these.
//
// The legacy ciphers refuse what they cannot represent: text characters
// above code 255 (and, for Crypt, codes 0 and 255, which do not come back),
// an empty key, or a cipher text that is not hexadecimal. Refusal is an
// empty optional, which callers treat as "no match".

#include <QString>

#include <optional>

namespace Geral {

// Installation settings holding the cipher keys (15 and 94 characters).
QString ChaveCriptografia();
QString ChaveCrypt();

// Older cipher: each character shifted by a key character, 16-bit wrap.
std::optional<QString> Criptografia(const QString& texto, const QString& chave, bool encripta);
// Current cipher: acao "C" enciphers (random first byte, hexadecimal text),
// "D" deciphers; any other action gives an empty text. The key is
// ChaveCrypt() unless one is given.
std::optional<QString> Crypt(const QString& acao, const QString& origem);
std::optional<QString> Crypt(const QString& acao, const QString& origem, const QString& chave);

// Length characters from the set of kind 1..7 (see the .cpp); other kinds
// give an empty text.
QString GetRandomPassword(int tamanho, int tipo);

// Argon2id hash text for storage; throws zk::Error when the hash cannot be
// made (out of memory).
QString HashSenha(const QString& senha);
// False for a wrong password and for a malformed or empty hash.
bool VerificaSenha(const QString& senha, const QString& hash);
// True when the hash was made with weaker limits than the current ones.
bool SenhaPrecisaNovoHash(const QString& hash);

} // namespace Geral
