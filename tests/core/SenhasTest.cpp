// Password routines: the two legacy ciphers (worked values, round trips,
// refusals), random texts and the Argon2id hashes.
#include "core/Senhas.h"
#include "support/InstalacaoGuard.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Builds text from raw UTF-16 codes, so expected ciphers can be written as sums (97 + 66 is code
// 163) and codes such as 0 or 0x0100 can be passed in without depending on the source encoding.
QString txt(std::initializer_list<char16_t> codigos)
{
    QString r;
    for (char16_t c : codigos)
        r.append(QChar(c));
    return r;
}

TEST(Senhas, CriptografiaWorkedValues)
{
    // A cipher code is the text code plus a key code. The cycle length is the key without its
    // outer blanks, yet the characters come from the untrimmed key: " AB" has length 2, so
    // positions 1 and 0 are used, giving 65 and then 32, and the B is not reached.
    const struct {
        QString texto, chave, cifrado;
    } casos[] = {
        // The first character pairs with the key's second character.
        { QStringLiteral("abc"), QStringLiteral("ABC"), txt({ 97 + 66, 98 + 67, 99 + 65 }) },
        // Trailing blanks shorten the cycle but are never used.
        { QStringLiteral("abcd"), QStringLiteral("ABC  "), txt({ 97 + 66, 98 + 67, 99 + 65, 100 + 66 }) },
        // A leading blank stays part of the key.
        { QStringLiteral("ab"), QStringLiteral(" AB"), txt({ 97 + 65, 98 + 32 }) },
        { QStringLiteral("xyz"), QStringLiteral("K"), txt({ 120 + 75, 121 + 75, 122 + 75 }) },
        { QString(), QStringLiteral("ABC"), QString() },
    };
    // Both directions are checked from the same row, so a mistake shared by ciphering and
    // deciphering can't cancel out as it could in a plain round trip.
    for (const auto& c : casos) {
        EXPECT_EQ(Geral::Criptografia(c.texto, c.chave, true), c.cifrado) << c.texto.toStdString();
        EXPECT_EQ(Geral::Criptografia(c.cifrado, c.chave, false), c.texto) << c.texto.toStdString();
    }
}

TEST(Senhas, CriptografiaRoundTripsLatin1AndRefusesTheRest)
{
    const QString chave = Geral::ChaveCriptografia();
    // The 255 codes below go round a key of 15 characters exactly 17 times.
    ASSERT_EQ(chave.size(), 15);
    QString todos;
    for (char16_t c = 1; c <= 255; ++c)
        todos.append(QChar(c));
    const auto cifrado = Geral::Criptografia(todos, chave, true);
    ASSERT_TRUE(cifrado);
    EXPECT_EQ(Geral::Criptografia(*cifrado, chave, false), todos);

    EXPECT_FALSE(Geral::Criptografia(txt({ u'a', 0x0100 }), chave, true)); // above 255
    EXPECT_FALSE(Geral::Criptografia(QStringLiteral("\u20AC"), chave, true)); // €
    // Deciphering to a code below the key character would wrap past 255.
    EXPECT_FALSE(Geral::Criptografia(QStringLiteral("!!"), QStringLiteral("ZZ"), false));
    // A key of blanks has no length left to cycle through, so the call gives no value.
    EXPECT_FALSE(Geral::Criptografia(QStringLiteral("abc"), QStringLiteral("   "), true));
}

TEST(Senhas, CryptWorkedValuesIncludingTheWrapBranch)
{
    // The first hexadecimal pair is the seed p. To decipher "101A" with K: 26 xor 75 = 81, and 81
    // - 16 = 65, "A". For "F000" the xor gives 75, which is below 240, so 255 is added first: 75 +
    // 255 - 240 = 90, "Z". The cipher byte just read, not the plain one, becomes the next p.
    const struct {
        const char* cifrado;
        const char* chave;
        const char* claro;
    } casos[] = {
        { "101A", "K", "A" }, // (16 + 65) mod 255 = 81, 81 xor 75 = 26
        { "F000", "K", "Z" }, // (240 + 90) mod 255 = 75 wraps, 75 xor 75 = 0
        { "F0001F", "KE", "ZZ" }, // the second pair continues from p = 0 with the next key character
        { "f0001f", "KE", "ZZ" }, // lower-case hexadecimal reads the same
        { "101A3", "K", "A" }, // a trailing half pair is not read
        { "10", "K", "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::Crypt(QStringLiteral("D"), QString::fromLatin1(c.cifrado), QString::fromLatin1(c.chave)),
            QString::fromLatin1(c.claro))
            << c.cifrado;
}

TEST(Senhas, CryptRoundTripsWithARandomSeed)
{
    QString todos;
    // Stops at 254 because the sums are taken modulo 255, where 0 and 255 coincide; both codes are
    // refused in the next test.
    for (char16_t c = 1; c <= 254; ++c)
        todos.append(QChar(c));
    for (const QString& senha : { QStringLiteral("SENHA123"), QString::fromUtf8("çãé õ~"), todos }) {
        QSet<QString> cifrados;
        for (int i = 0; i < 20; ++i) {
            const auto c = Geral::Crypt(QStringLiteral("C"), senha);
            ASSERT_TRUE(c);
            // Two digits for the seed and two for each character: "SENHA123" gives 18.
            EXPECT_EQ(c->size(), 2 + 2 * senha.size());
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(*c).hasMatch()) << c->toStdString();
            EXPECT_EQ(Geral::Crypt(QStringLiteral("D"), *c), senha);
            cifrados.insert(*c);
        }
        // Twenty draws are compared as a set because two random seeds may be equal by chance.
        EXPECT_GT(cifrados.size(), 1);
    }
}

TEST(Senhas, CryptRefusesWhatItCannotRepresent)
{
    // Two outcomes must be told apart: empty input or an unknown action letter (case matters)
    // gives an empty text, while input that can't be converted gives no value at all.
    EXPECT_EQ(Geral::Crypt(QStringLiteral("C"), QString()), QString());
    EXPECT_EQ(Geral::Crypt(QStringLiteral("D"), QString()), QString());
    EXPECT_EQ(Geral::Crypt(QStringLiteral("c"), QStringLiteral("abc")), QString());
    EXPECT_EQ(Geral::Crypt(QStringLiteral("X"), QStringLiteral("abc")), QString());
    EXPECT_FALSE(Geral::Crypt(QStringLiteral("C"), txt({ u'a', 0x0100 })));
    EXPECT_FALSE(Geral::Crypt(QStringLiteral("C"), txt({ u'a', 0x00FF }))); // would not come back for every seed
    EXPECT_FALSE(Geral::Crypt(QStringLiteral("C"), txt({ u'a', 0x0000 })));
    // A bad seed, a bad digit, half a seed, a blank inside a pair and a sign that a lenient number
    // parser would accept. This differs from "101A3" above, whose complete pairs are still read.
    for (const char* ruim : { "ZZ11", "10G1", "1", "10 1", "-1A2" })
        EXPECT_FALSE(Geral::Crypt(QStringLiteral("D"), QString::fromLatin1(ruim))) << ruim;
}

TEST(Senhas, KeysComeFromTheInstallationSettings)
{
    const QString padrao = Geral::ChaveCrypt();
    EXPECT_EQ(padrao.size(), 94);
    EXPECT_EQ(padrao.count(u' '), 1);

    {
        // The inner block ends the guard's life before the last check, which expects the earlier
        // key to be back.
        zktest::InstalacaoGuard inst;
        inst.define(QStringLiteral("ChaveCrypt"), QStringLiteral("K"));
        inst.define(QStringLiteral("ChaveCriptografia"), QStringLiteral("ABC"));
        // Called without a key, Crypt takes the one from the settings, so K deciphers this text as
        // in the worked values.
        EXPECT_EQ(Geral::Crypt(QStringLiteral("D"), QStringLiteral("101A")), u"A");
        EXPECT_EQ(Geral::ChaveCriptografia(), u"ABC");
    }
    EXPECT_EQ(Geral::ChaveCrypt(), padrao);
}

TEST(Senhas, RandomPasswordKinds)
{
    const struct {
        int tipo;
        const char* regex;
    } casos[] = {
        { 1, "^[0-9A-Za-z]{16}$" },
        { 2, "^[0-9A-Z]{16}$" },
        { 3, "^[0-9a-z]{16}$" },
        { 4, "^[A-Za-z]{16}$" },
        { 5, "^[0-9]{16}$" },
        { 6, "^[A-Z]{16}$" },
        { 7, "^[a-z]{16}$" },
    };
    for (const auto& c : casos) {
        const QString r = Geral::GetRandomPassword(16, c.tipo);
        // The pattern proves length and permitted characters, not that each kind of character
        // turns up.
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.regex)).match(r).hasMatch())
            << c.tipo << " " << r.toStdString();
    }
    EXPECT_EQ(Geral::GetRandomPassword(8, 5).size(), 8);
    // 0 and 8 lie just outside the kinds 1 to 7 and give an empty text instead of falling back to
    // a default kind.
    EXPECT_EQ(Geral::GetRandomPassword(8, 0), u"");
    EXPECT_EQ(Geral::GetRandomPassword(8, 8), u"");
    EXPECT_EQ(Geral::GetRandomPassword(0, 1), u"");
}

TEST(Senhas, Argon2idHashes)
{
    const QString senha = QString::fromUtf8("Sénha forte 1");
    const QString hash = Geral::HashSenha(senha);
    EXPECT_TRUE(hash.startsWith(u"$argon2id$")) << hash.toStdString();
    // Equal passwords give different hashes, so comparing hash texts can't replace VerificaSenha.
    EXPECT_NE(Geral::HashSenha(senha), hash); // salted
    EXPECT_TRUE(Geral::VerificaSenha(senha, hash));
    EXPECT_FALSE(Geral::VerificaSenha(QString::fromUtf8("Sénha forte 1 "), hash));
    EXPECT_FALSE(Geral::VerificaSenha(QString::fromUtf8("senha forte 1"), hash));
    EXPECT_FALSE(Geral::VerificaSenha(senha, QString()));
    // A malformed or shortened hash counts as a mismatch and raises no error.
    EXPECT_FALSE(Geral::VerificaSenha(senha, QStringLiteral("$argon2id$v=19$lixo")));
    EXPECT_FALSE(Geral::VerificaSenha(senha, hash.left(hash.size() - 4)));
    EXPECT_FALSE(Geral::SenhaPrecisaNovoHash(hash));
    EXPECT_TRUE(Geral::SenhaPrecisaNovoHash(QStringLiteral("texto antigo")));

    // An empty password is valid input with a hash of its own, whereas an empty hash matches
    // nothing.
    const QString vazia = Geral::HashSenha(QString());
    EXPECT_TRUE(Geral::VerificaSenha(QString(), vazia));
    EXPECT_FALSE(Geral::VerificaSenha(QStringLiteral("x"), vazia));
}

} // namespace
