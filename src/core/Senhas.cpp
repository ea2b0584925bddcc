/*
 * Holds two reversible text ciphers, a random password generator and one-way password hashing.
 * Criptografia adds or subtracts key characters; Crypt chains each byte to the one before and
 * writes hex. Both report unusable input through an empty optional instead of throwing. The
 * hashing functions go through iniciaSodium first and throw zk::Error when the library cannot
 * start.
 */
#include "core/Senhas.h"

#include "core/Instalacao.h"
#include "platform/common/Error.h"

#include <QRandomGenerator>

#include <sodium.h>

#include <mutex>

namespace Geral {

namespace {

void iniciaSodium()
{
    static std::once_flag flag;
    // If the lambda throws, call_once leaves the flag unset, so the next call tries again.
    std::call_once(flag, [] {
        if (sodium_init() < 0)
            throw zk::Error(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
    });
}

int valorHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

void anexaHex(QString& r, int v)
{
    static const char digitos[] = "0123456789ABCDEF";
    r.append(QChar(digitos[(v >> 4) & 0xF]));
    r.append(QChar(digitos[v & 0xF]));
}

} // namespace

QString ChaveCriptografia()
{
    return Instalacao::valor(QStringLiteral("ChaveCriptografia"), QStringLiteral("16FKNJPSTHM6ZIU"));
}

QString ChaveCrypt()
{
    return Instalacao::valor(QStringLiteral("ChaveCrypt"),
        QStringLiteral("QAJHEPCZQ8PKI5M06O4K63QE06CLESJLPJIAKA7XE "
                       "E797PLFU62YLOCF4GWNCOSC628YMR0JGA3BBT6XTNLUNT8GZM779"));
}

std::optional<QString> Criptografia(const QString& texto, const QString& chave, bool encripta)
{
    // The trimmed length is never larger than chave.size(), so the index (i + 1) % k stays inside
    // the untrimmed key. A blank key is refused before it could cause a division by zero.
    const qsizetype k = chave.trimmed().size();
    if (k == 0)
        return std::nullopt;
    QString r;
    r.resize(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Position i + 1 takes key character ((i + 1) mod k) + 1 of the
        // untrimmed key: the first character pairs with the second.
        const char16_t c = texto.at(i).unicode();
        const char16_t kc = chave.at((i + 1) % k).unicode();
        if (encripta && c > 255)
            return std::nullopt;
        // With key "ABC", "a" (97) pairs with "B" (66) and becomes 163. When deciphering, a
        // difference below zero wraps to a large char16_t, so the test for more than 255 catches
        // it too.
        const char16_t out = static_cast<char16_t>(encripta ? c + kc : c - kc);
        if (!encripta && out > 255)
            return std::nullopt;
        r[i] = QChar(out);
    }
    return r;
}

std::optional<QString> Crypt(const QString& acao, const QString& origem)
{
    return Crypt(acao, origem, ChaveCrypt());
}

std::optional<QString> Crypt(const QString& acao, const QString& origem, const QString& chave)
{
    // Empty text and an unknown action both give an empty string, not nullopt; these tests come
    // before those on the key.
    if (origem.isEmpty())
        return QString();
    if (acao != u"C" && acao != u"D")
        return QString();
    if (chave.isEmpty())
        return std::nullopt;
    for (const QChar c : chave) {
        if (c.unicode() > 255)
            return std::nullopt;
    }
    qsizetype posChave = 0;
    auto proximaChave = [&]() {
        const int v = chave.at(posChave).unicode();
        posChave = (posChave + 1) % chave.size();
        return v;
    };

    QString r;
    if (acao == u"C") {
        r.reserve(2 + 2 * origem.size());
        // The random start value is written as the first hex pair, so equal texts usually encipher
        // differently and deciphering knows where to begin.
        int p = static_cast<int>(QRandomGenerator::global()->bounded(256));
        anexaHex(r, p);
        for (const QChar ch : origem) {
            const int c = ch.unicode();
            // 0 and 255 are both congruent to 0 modulo 255 and could not be told apart when
            // deciphering.
            if (c < 1 || c > 254)
                return std::nullopt;
            // With p = 10, "A" (65) and key character "1" (49): 75 xor 49 is 122, written "7A",
            // and 122 becomes the next p.
            const int v = ((p + c) % 255) ^ proximaChave();
            anexaHex(r, v);
            p = v;
        }
        return r;
    }

    auto par = [&](qsizetype i) {
        const int a = valorHex(origem.at(i)), b = valorHex(origem.at(i + 1));
        return (a < 0 || b < 0) ? -1 : a * 16 + b;
    };
    if (origem.size() < 2)
        return std::nullopt;
    int p = par(0);
    if (p < 0)
        return std::nullopt;
    r.reserve(origem.size() / 2);
    for (qsizetype i = 2; i + 1 < origem.size(); i += 2) {
        const int v = par(i);
        if (v < 0)
            return std::nullopt;
        // Undoes the xor first: 122 xor 49 is 75, and 75 - 10 gives 65. In a wrapped case, p = 200
        // and character 100 sum to 45, and 45 + 255 - 200 gives 100.
        int t = v ^ proximaChave();
        // The enciphering sum wrapped past 255 exactly when t <= p.
        t = t <= p ? t + 255 - p : t - p;
        r.append(QChar(static_cast<char16_t>(t)));
        p = v;
    }
    return r;
}

QString GetRandomPassword(int tamanho, int tipo)
{
    static const QString conjuntos[7] = {
        QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
        QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("1234567890abcdefghijklmnopqrstuvwxyz"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
        QStringLiteral("1234567890"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    };
    // tipo is a 1-based index into the seven sets; a value out of range gives an empty string.
    if (tamanho <= 0 || tipo < 1 || tipo > 7)
        return {};
    const QString& conjunto = conjuntos[tipo - 1];
    QString r;
    r.reserve(tamanho);
    for (int i = 0; i < tamanho; ++i)
        r.append(conjunto.at(QRandomGenerator::global()->bounded(static_cast<int>(conjunto.size()))));
    return r;
}

QString HashSenha(const QString& senha)
{
    iniciaSodium();
    const QByteArray utf8 = senha.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The resulting text carries its own salt and cost limits, so VerificaSenha needs nothing but
    // the password and this string.
    if (crypto_pwhash_str(hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw zk::Error(QStringLiteral("Não foi possível proteger a senha."),
            QStringLiteral("crypto_pwhash_str falhou (memória insuficiente)"));
    return QString::fromLatin1(hash);
}

bool VerificaSenha(const QString& senha, const QString& hash)
{
    const QByteArray h = hash.toLatin1();
    // A valid hash with its terminating null fits in crypto_pwhash_STRBYTES, so a longer text
    // cannot be one.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES)
        return false;
    iniciaSodium();
    const QByteArray utf8 = senha.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) == 0;
}

bool SenhaPrecisaNovoHash(const QString& hash)
{
    const QByteArray h = hash.toLatin1();
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES)
        return true;
    iniciaSodium();
    // Nonzero covers both a hash made with other limits and a text that is no valid hash.
    return crypto_pwhash_str_needs_rehash(
               h.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0;
}

} // namespace Geral
