/*
 * Seals a text into one printable string and opens it again. Both directions derive the same key
 * from the setting's text; sela stores the random nonce in front of the box, and abre reads it
 * back from there.
 */
#include "core/SeloSenha.h"

#include "platform/common/Error.h"

#include <QByteArray>

#include <sodium.h>

namespace SeloSenha {

namespace {

const QByteArray Prefixo = QByteArrayLiteral("ZKS1:");

QByteArray derivaChave(const QString& chave)
{
    if (sodium_init() < 0)
        throw zk::Error(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    const QByteArray texto = chave.toUtf8();
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    // Hashes a key text of any length down to the fixed size the secret box needs.
    crypto_generichash(reinterpret_cast<unsigned char*>(k.data()), k.size(),
        reinterpret_cast<const unsigned char*>(texto.constData()), texto.size(), nullptr, 0);
    return k;
}

} // namespace

bool selado(const QString& armazenado)
{
    return armazenado.startsWith(QLatin1String(Prefixo));
}

QString sela(const QString& segredo, const QString& chave)
{
    QByteArray k = derivaChave(chave);
    QByteArray claro = segredo.toUtf8();
    // Layout is nonce (24 bytes), MAC (16), then ciphertext. A 10-byte secret gives 50 bytes, 68
    // in base64 and 73 characters with the prefix.
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    // A nonce must not repeat under one key, so sealing the same secret twice gives different
    // texts.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char*>(claro.constData()), claro.size(), nonce,
        reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), k.size());
    sodium_memzero(claro.data(), claro.size());
    return QString::fromLatin1(Prefixo + saida.toBase64());
}

Abertura abre(const QString& armazenado, const QString& chave, QString& aberto)
{
    const QByteArray bruto = armazenado.toLatin1();
    if (!bruto.startsWith(Prefixo))
        return Abertura::Danificado;
    const QByteArray caixa = QByteArray::fromBase64(bruto.mid(Prefixo.size()));
    const qsizetype minimo = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Exactly the minimum is a sealed empty secret. Anything shorter would make the sizes computed
    // below negative.
    if (caixa.size() < minimo)
        return Abertura::Danificado;
    QByteArray k = derivaChave(chave);
    QByteArray claro(caixa.size() - minimo, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(caixa.constData());
    const int r = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()),
        nonce + crypto_secretbox_NONCEBYTES, caixa.size() - crypto_secretbox_NONCEBYTES, nonce,
        reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(k.data(), k.size());
    // The MAC check failed; aberto keeps the caller's value.
    if (r != 0)
        return Abertura::OutraChave;
    aberto = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), claro.size());
    return Abertura::Aberto;
}

} // namespace SeloSenha
