// Document numbers: CPF, CNPJ (numeric and alphanumeric), PIS, CAEPF, the
// masks and the CNPJ normaliser.
#include "core/Geral.h"
#include "core/Geral2.h"

#include <gtest/gtest.h>

namespace {

// One row of a validation table, shared by the CPF, CNPJ, PIS and CAEPF tests: the text as typed
// and the verdict expected for it.
struct Caso {
    const char* texto;
    bool valido;
};

// The two last digits are check digits modulo 11. For 123456789 the weights 10 to 2 give 210,
// remainder 1, hence 0; the weights 11 to 2 over the ten digits give 255, remainder 2, hence 11 -
// 2 = 9. That makes 09.
TEST(GeralDocumentos, Cpf)
{
    // Eleven equal digits satisfy the arithmetic, so they need a rejection of their own. Dots, the
    // hyphen and outer blanks are dropped, but a comma or a letter makes the number invalid.
    const Caso casos[] = {
        { "12345678909", true },
        { "123.456.789-09", true },
        { " 529.982.247-25 ", true },
        { "11144477735", true },
        { "12345678900", false },
        { "12345678919", false },
        { "1234567890", false },
        { "123456789090", false },
        { "11111111111", false },
        { "111.111.111-11", false },
        { "00000000000", false },
        { "1234567890a", false },
        { "123,456,789-09", false },
        { "", false },
        { "abcdefghijk", false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::CPF(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

// A letter counts as its character code minus 48, so A is 17 and digits keep their value. For
// 12ABC34501DE the weighted sum is 459, remainder 8, hence 3; with that digit added it is 424,
// remainder 6, hence 5. That makes 35.
TEST(GeralDocumentos, CnpjNumericAndAlphanumeric)
{
    // Lower case is accepted, but the two check positions must be digits and an accented letter is
    // not read as its plain form. Fourteen zeros would pass the arithmetic, so they are refused
    // separately.
    const Caso casos[] = {
        { "11.222.333/0001-81", true },
        { "11222333000181", true },
        { "11444777000161", true },
        { "12ABC34501DE35", true },
        { "12.ABC.345/01DE-35", true },
        { "12abc34501de35", true },
        { "12ABC34501DE36", false },
        { "12ABC34501DE53", false },
        { "12ABD34501DE35", false },
        { "11222333000180", false },
        { "00000000000000", false },
        { "11111111111111", false },
        { "1122233300018", false },
        { "112223330001811", false },
        { "12ABC34501DEAB", false },
        { "12ABC34501D#35", false },
        { "12ÃBC34501DE35", false },
        { "", false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::Cgc(QString::fromUtf8(c.texto)), c.valido) << c.texto;
}

// The length without the mask picks the rule: 11 characters are checked as CPF, 14 as CNPJ, and
// other lengths fail without a further try.
TEST(GeralDocumentos, CnpjOrCpfByLength)
{
    const Caso testa[] = {
        { "12345678909", true },
        { "11222333000181", true },
        { "12ABC34501DE35", true },
        { "123.456.789-09", true },
        { "11.222.333/0001-81", true },
        { "123456789012", false },
        { "1234567890123", false },
        { "1234567890", false },
        { "112223330001810", false },
        { "", false },
    };
    for (const auto& c : testa)
        EXPECT_EQ(Geral::TestaCNPJCPF(QString::fromLatin1(c.texto)), c.valido) << c.texto;

    // The second argument fixes the kind expected, 1 for CNPJ and 2 for CPF. A valid number of the
    // other kind is refused.
    EXPECT_TRUE(Geral::ChecaCNPJCPF(QStringLiteral("11222333000181"), 1));
    EXPECT_TRUE(Geral::ChecaCNPJCPF(QStringLiteral("12ABC34501DE35"), 1));
    EXPECT_TRUE(Geral::ChecaCNPJCPF(QStringLiteral("12345678909"), 2));
    EXPECT_FALSE(Geral::ChecaCNPJCPF(QStringLiteral("12345678909"), 1));
    EXPECT_FALSE(Geral::ChecaCNPJCPF(QStringLiteral("11222333000181"), 2));
}

// PIS has a single check digit, with the weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2. For 1203456789 the
// sum is 189, remainder 2, hence 9. Eleven zeros would satisfy this and are refused apart.
TEST(GeralDocumentos, PisAndCaepf)
{
    const Caso pis[] = {
        { "12034567899", true },
        { "10111111118", true },
        { "120.34567.89-9", true },
        { "12034567898", false },
        { "00000000000", false },
        { "1203456789", false },
        { "120345678990", false },
        { "1203456789x", false },
    };
    for (const auto& c : pis)
        EXPECT_EQ(Geral::vpis(QString::fromLatin1(c.texto)), c.valido) << c.texto;

    // A CAEPF is as long as a CNPJ, 14 digits, but is grouped 3-3-3/3-2, so the two cannot be told
    // apart by length alone.
    const Caso caepf[] = {
        { "98765432100153", true },
        { "987.654.321/001-53", true },
        { "98765432100152", false },
        { "123", false },
        { "987654321001530", false },
        { "", false },
    };
    for (const auto& c : caepf)
        EXPECT_EQ(Geral::TestaCAEPF(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

TEST(GeralDocumentos, Masks)
{
    EXPECT_EQ(Geral::formataCPF(QStringLiteral("12345678909")), u"123.456.789-09");
    // The mask cuts at fixed positions and checks no length: a short number still gets its
    // separators, here with empty groups after the 4.
    EXPECT_EQ(Geral::formataCPF(QStringLiteral("1234")), u"123.4.-");
    EXPECT_EQ(Geral::formatacnpj(QStringLiteral("11222333000181")), u"11.222.333/0001-81");
    EXPECT_EQ(Geral::formatacnpj(QStringLiteral("12ABC34501DE35")), u"12.ABC.345/01DE-35");
    EXPECT_EQ(Geral2::FormataCAEPF(QStringLiteral("98765432100153")), u"987.654.321/001-53");
    // The mask is chosen by the length after normalising. This makes the call repeatable on text
    // already masked, turns letters into capitals, and returns a text of any other length, such as
    // "12345", as it came.
    EXPECT_EQ(Geral::FormataCPFCNPJ(QStringLiteral("11222333000181")), u"11.222.333/0001-81");
    EXPECT_EQ(Geral::FormataCPFCNPJ(QStringLiteral("12345678909")), u"123.456.789-09");
    EXPECT_EQ(Geral::FormataCPFCNPJ(QStringLiteral("12abc34501de35")), u"12.ABC.345/01DE-35");
    EXPECT_EQ(Geral::FormataCPFCNPJ(QStringLiteral("12.ABC.345/01DE-35")), u"12.ABC.345/01DE-35");
    EXPECT_EQ(Geral::FormataCPFCNPJ(QStringLiteral("12345")), u"12345");
}

// NormalizaCNPJ makes capitals and keeps A to Z and 0 to 9. An accented letter is dropped, not
// turned into its base letter: "12.ÁBC" becomes "12BC".
TEST(GeralDocumentos, CnpjNormaliserKeepsLettersDigitsOnlyDoesNot)
{
    EXPECT_EQ(Geral::NormalizaCNPJ(QStringLiteral("12.abc.345/01De-35")), u"12ABC34501DE35");
    EXPECT_EQ(Geral::NormalizaCNPJ(QStringLiteral("11.222.333/0001-81")), u"11222333000181");
    EXPECT_EQ(Geral::NormalizaCNPJ(QString::fromUtf8("12.ÁBC")), u"12BC");
    // soNumeros drops the letters too, which leaves 9 of the 14 characters, so it must not be used
    // to unmask an alphanumeric CNPJ. The two adjacent literals form one string, 123450135.
    EXPECT_EQ(Geral::soNumeros(QStringLiteral("12.ABC.345/01DE-35")),
        u"1234501"
        u"35");
}

} // namespace
