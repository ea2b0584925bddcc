// Text and number routines: padding, accents, capitalisation, replace and
// search helpers, rounding, sizes, the numeric key filter and money.
#include "core/Geral.h"
#include "core/Geral2.h"
#include "core/ISO_8859.h"
#include "core/Moeda.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Turns a zero-terminated UTF-16 literal into a QString. The tables hold plain pointers, which
// QStringLiteral cannot take because it needs the literal itself.
QString s(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// The width is a minimum for StrZero, which leaves 1234 whole at width 3, but an exact size for
// Padl, PADLCHAR and PADRCHAR, which also cut.
TEST(GeralTextos, ZeroPaddingAndFields)
{
    EXPECT_EQ(Geral::StrZero(7, 3), u"007");
    EXPECT_EQ(Geral::StrZero(1234, 3), u"1234");
    // The zeros go in front of the finished text, sign included, so a negative number comes out as
    // "0-5" and not "-05".
    EXPECT_EQ(Geral::StrZero(-5, 3), u"0-5");
    EXPECT_EQ(Geral::StrZero(0, 2), u"00");
    EXPECT_EQ(Geral::Replicante(QStringLiteral("ab"), 3), u"ababab");
    EXPECT_EQ(Geral::Replicante(QStringLiteral("ab"), 0), u"");
    // Despite the L, the blanks are added on the right; a longer text keeps its first characters.
    EXPECT_EQ(Geral::Padl(QStringLiteral("abcdef"), 3), u"abc");
    EXPECT_EQ(Geral::Padl(QStringLiteral("ab"), 4), u"ab  ");
    EXPECT_EQ(Geral::PADLCHAR(QStringLiteral("12"), QStringLiteral("0"), 5), u"12000");
    // PADRCHAR fills on the left, PADLCHAR on the right. When the text is too long, PADRCHAR too
    // keeps the beginning: 123456 at width 4 gives 1234, not 3456.
    EXPECT_EQ(Geral::PADRCHAR(QStringLiteral("12"), QStringLiteral("0"), 5), u"00012");
    EXPECT_EQ(Geral::PADRCHAR(QStringLiteral("123456"), QStringLiteral("0"), 4), u"1234");
    // An empty text stays empty instead of becoming a row of fill characters, so a blank field
    // does not turn into 00000.
    EXPECT_EQ(Geral::PADLCHAR(QString(), QStringLiteral("0"), 5), u"");
    EXPECT_EQ(Geral::PADRCHAR(QString(), QStringLiteral("0"), 5), u"");
    EXPECT_EQ(Geral::DeletaUltimosCaracteres(QStringLiteral("abcdef"), 2), u"abcd");
    // Asking to delete more characters than there are gives an empty string.
    EXPECT_EQ(Geral::DeletaUltimosCaracteres(QStringLiteral("ab"), 5), u"");
}

// Characters with no plain counterpart become a question mark. The emoji takes two UTF-16 units
// but must give a single mark, so the replacement cannot work unit by unit.
TEST(GeralTextos, AccentsAndSpecialCharacters)
{
    const struct {
        const char16_t* entrada;
        const char16_t* semAcentos;
    } casos[] = {
        { u"ação", u"acao" },
        { u"ÇÃO Ü ñ", u"CAO U n" },
        { u"Você êxito", u"Voce exito" },
        { u"plain ASCII 123", u"plain ASCII 123" },
        { u"€ 😀 ø", u"? ? ?" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::RemoveAcentos(s(c.entrada)), s(c.semAcentos));

    // With true, punctuation such as the colon and the slash is removed as well, while blanks
    // stay. With false just the accents change. The ê is not in the replacement table and survives
    // both.
    EXPECT_EQ(Geral::TrocaCaracterEspecial(s(u"Ação: ÚNICA/Você"), true), s(u"Acao UNICAVocê"));
    EXPECT_EQ(Geral::TrocaCaracterEspecial(s(u"Ação: ÚNICA/Você"), false), s(u"Acao: UNICA/Você"));
    EXPECT_EQ(Geral::TrocaCaracterEspecial(s(u"a*b\"c~d´eªfß(g)"), true), u"abcdefg");
    EXPECT_EQ(Geral::TrocaCaracterEspecial(s(u"ëîÛ"), true), s(u"ëîÛ")); // not in the table
    // Digits and punctuation go but their neighbouring blanks stay, which explains the two blanks
    // between "Silva" and "anos".
    EXPECT_EQ(Geral::SoLetrasAcentosEEspacos(s(u"José da Silva, 42 anos!")), s(u"José da Silva  anos"));
    EXPECT_EQ(Geral::Remove_CRLF(QStringLiteral("a\r\nb\nc\r")), u"abc");
    EXPECT_EQ(Geral::TrocaVirgulaPorPonto(QStringLiteral("1,5,2")), u"1.5.2");
    EXPECT_EQ(Geral::TrocaEspacoPorTraco(QStringLiteral("a b c")), u"a_b_c");
    // Outer blanks are trimmed first and the leading commas removed afterwards. A blank behind the
    // comma therefore remains, as the next check shows.
    EXPECT_EQ(Geral::RetiraVirgulaInicio(QStringLiteral("  ,,a,b ")), u"a,b");
    EXPECT_EQ(Geral::RetiraVirgulaInicio(QStringLiteral(", a")), u" a");
    // The last character is an Arabic-Indic digit one. Only 0 to 9 may pass, so a Unicode digit
    // test such as QChar::isDigit would be too wide here.
    EXPECT_EQ(Geral::soNumeros(s(u"12.345-678/90 ab ١")), u"1234567890");
    EXPECT_EQ(Geral::LimpaDigitos(QStringLiteral("(11) 9876-5432")), u"1198765432");
    // The text comes back unchanged: the accents stay and the ampersand and angle brackets are not
    // escaped.
    EXPECT_EQ(ISO_8859::ConvStr(s(u"Atenção & <teste>")), s(u"Atenção & <teste>"));
}

// Joining words such as da, dos, das, e and a are put in lower case when a blank precedes them.
// The flag additionally strips the accents.
TEST(GeralTextos, TitleCase)
{
    const struct {
        const char16_t* entrada;
        bool semAcentos;
        const char16_t* esperado;
    } casos[] = {
        { u"JOÃO DA SILVA E SOUZA", false, u"João da Silva e Souza" },
        { u"JOÃO DA SILVA E SOUZA", true, u"Joao da Silva e Souza" },
        { u"DA COSTA DOS SANTOS", false, u"Da Costa dos Santos" }, // no blank before the first word
        { u"rua das flores e a praça", false, u"Rua das Flores e a Praça" },
        { u"", false, u"" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::PrimeiraLetraMaiuscula(s(c.entrada), c.semAcentos), s(c.esperado));
    // The date variant follows other rules: just the first letter and the one after the hyphen are
    // capitals, so "paulo" stays small. "março" loses its cedilla while "São" keeps its tilde.
    EXPECT_EQ(Geral::PrimeiraLetraMaiusculaData(s(u"SÃO PAULO-SP., 5 de março de 2024")),
        s(u"São paulo-Sp., 5 de marco de 2024"));
    EXPECT_EQ(Geral::Maiuscula(s(u"ação")), s(u"AÇÃO"));
    EXPECT_EQ(Geral::Minuscula(s(u"AÇÃO")), s(u"ação"));
}

// SearchAndReplace repeats until the searched text is gone, unless the replacement contains that
// text; then one pass must do.
TEST(GeralTextos, ReplaceAndExtract)
{
    EXPECT_EQ(Geral::SearchAndReplace(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")), u"a+b+c");
    // A replacement can form a new occurrence; it is replaced as well.
    EXPECT_EQ(Geral::SearchAndReplace(QStringLiteral("aab"), QStringLiteral("ab"), QStringLiteral("b")), u"b");
    // Four blanks become two and then one, so a single call collapses a run of any length.
    EXPECT_EQ(Geral::SearchAndReplace(QStringLiteral("a    b"), QStringLiteral("  "), QStringLiteral(" ")), u"a b");
    // A replacement holding the searched text must not loop forever.
    EXPECT_EQ(Geral::SearchAndReplace(QStringLiteral("xax"), QStringLiteral("a"), QStringLiteral("aa")), u"xaax");
    // The argument order differs from SearchAndReplace: searched text, replacement, and the text
    // to work on last.
    EXPECT_EQ(Geral2::FindReplaceStr(QStringLiteral("o"), QStringLiteral("0"), QStringLiteral("foo")), u"f00");

    EXPECT_EQ(Geral::ExtractText(QStringLiteral("ab[x]cd"), QStringLiteral("["), QStringLiteral("]")), u"x");
    // The closing mark counts only after the opening one. Wrong order or a missing end gives an
    // empty string, not the rest of the text.
    EXPECT_EQ(Geral::ExtractText(QStringLiteral("ab]x[cd"), QStringLiteral("["), QStringLiteral("]")), u"");
    EXPECT_EQ(Geral::ExtractText(QStringLiteral("ab[x"), QStringLiteral("["), QStringLiteral("]")), u"");
    // The result starts after the whole opening mark, so marks of several characters leave no
    // remnant.
    EXPECT_EQ(Geral::ExtractText(QStringLiteral("<<a>>"), QStringLiteral("<<"), QStringLiteral(">>")), u"a");

    // Matches do not overlap: after a hit the search continues behind it, so "aaa" holds "aa"
    // once, not twice.
    EXPECT_EQ(Geral2::Ocorrencias(QStringLiteral("aa"), QStringLiteral("aaaa")), 2);
    EXPECT_EQ(Geral2::Ocorrencias(QStringLiteral("aa"), QStringLiteral("aaa")), 1);
    // An empty search text would match at every position; it counts as zero occurrences.
    EXPECT_EQ(Geral2::Ocorrencias(QString(), QStringLiteral("aaa")), 0);
    // The position of the last match is counted from 1, which leaves 0 free to mean not found.
    EXPECT_EQ(Geral2::ReversePos(QStringLiteral("a"), QStringLiteral("banana")), 6);
    EXPECT_EQ(Geral2::ReversePos(QStringLiteral("xyz"), QStringLiteral("ab")), 0);
    EXPECT_EQ(Geral2::ContarLetras(s(u"Ação 123!")), 4);
}

TEST(GeralTextos, TestsAndLists)
{
    // An empty text passes, since it holds no character that is not a digit. A caller that needs a
    // number has to test for emptiness as well.
    EXPECT_TRUE(Geral::SoExisteNumero(QString()));
    EXPECT_TRUE(Geral::SoExisteNumero(QStringLiteral("0123")));
    EXPECT_FALSE(Geral::SoExisteNumero(QStringLiteral("12a")));
    EXPECT_TRUE(Geral::SoExisteCaractereX(QStringLiteral("***"), u'*'));
    EXPECT_FALSE(Geral::SoExisteCaractereX(QStringLiteral("**-"), u'*'));

    for (const char* uf : { "SP", "MG", "RJ", "RS", "SC", "PR", "ES", "DF", "MT", "MS", "GO", "TO", "BA", "SE", "AL",
             "PB", "PE", "MA", "RN", "CE", "PI", "PA", "AM", "AP", "FN", "AC", "RR", "RO", "sp" })
        EXPECT_TRUE(Geral::ChecaEstado(QString::fromLatin1(uf))) << uf;
    // PM, GR and JR arise where neighbouring codes meet, as in SP+MG, MG+RJ and RJ+RS. A plain
    // search in one joined string of codes would accept them.
    for (const char* uf : { "PM", "XX", "GR", "JR" })
        EXPECT_FALSE(Geral::ChecaEstado(QString::fromLatin1(uf))) << uf;
    // An empty state is accepted, so this check does not make the field mandatory.
    EXPECT_TRUE(Geral::ChecaEstado(QString()));

    const QStringList lista { QStringLiteral("A"), QStringLiteral("B") };
    EXPECT_EQ(Geral::PosicaoArray(lista, QStringLiteral("B")), 1);
    // The index counts from 0, and 1000 stands for not found, also for an empty list. Callers must
    // compare with that value, not with -1.
    EXPECT_EQ(Geral::PosicaoArray(lista, QStringLiteral("C")), 1000);
    EXPECT_EQ(Geral::PosicaoArray({}, QStringLiteral("A")), 1000);
    EXPECT_TRUE(Geral2::LocalizaArray(lista, QStringLiteral("A")));
    EXPECT_FALSE(Geral::LocalizaArray(lista, QStringLiteral("a")));
    EXPECT_EQ(Geral2::IIf(true, 1, 2).toInt(), 1);
    // A condition given as the text "false" counts as false, although the string is not empty.
    EXPECT_EQ(Geral2::IIf(QStringLiteral("false"), 1, 2).toInt(), 2);
    EXPECT_EQ(Geral2::Max(-3, -7), -3);

    // The name changes from call to call, so just its length and its alphabet of digits and
    // capitals can be checked.
    const QString nome = Geral2::geraNome(12);
    EXPECT_EQ(nome.size(), 12);
    for (const QChar c : nome)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'));
    EXPECT_EQ(Geral2::geraNome(0), u"");
}

// Halves go away from zero on both sides: 2.125 is exact in binary and gives 2.13, where rounding
// to even would give 2.12. 1.005 is stored slightly below its half and must still give 1.01.
// Scaling 1e17 by 100 gives 1e19, beyond a 64-bit integer, so the value must not pass through one.
TEST(GeralTextos, RoundingHalvesAwayFromZero)
{
    const struct {
        double valor;
        int casas;
        double esperado;
    } casos[] = {
        { 2.125, 2, 2.13 },
        { -2.125, 2, -2.13 },
        { 2.675, 2, 2.68 },
        { 1.005, 2, 1.01 },
        { 0.5, 0, 1 },
        { -0.5, 0, -1 },
        { 2.5, 0, 3 },
        { 1.234, 2, 1.23 },
        { 1e17, 2, 1e17 },
    };
    for (const auto& c : casos) {
        // Both functions run through the same table, so a change to one that makes them differ
        // shows up here. The comparison allows a few units in the last place.
        EXPECT_DOUBLE_EQ(Geral::BRound(c.valor, c.casas), c.esperado) << c.valor;
        EXPECT_DOUBLE_EQ(Geral::Arredonda(c.valor, c.casas), c.esperado) << c.valor;
    }
    EXPECT_DOUBLE_EQ(Geral::calcprcento(200, 15), 30);
}

// Fixture for routines whose result depends on the default locale, which is shared by the whole
// process. It sets Brazilian Portuguese for one test, so that decimals use a comma, and puts the
// former locale back afterwards.
class ComLocalBrasileiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale copies the current default, so it must be taken before the
        // next line replaces it.
        m_anterior = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    // Runs after a failed test too; without it, tests that follow would inherit the comma.
    void TearDown() override { QLocale::setDefault(m_anterior); }
    QLocale m_anterior;
};

// The unit changes only above the limit, not at it: 1048576 bytes are still "1024 KB" and one byte
// more is "1 MB". At most two decimals are shown and trailing zeros dropped: 1100000 / 1048576 =
// 1.049 gives "1,05 MB".
TEST_F(ComLocalBrasileiro, FormattedSizes)
{
    const struct {
        qint64 bytes;
        const char* esperado;
    } casos[] = {
        { 0, "0 bytes" },
        { 512, "512 bytes" },
        { 1024, "1024 bytes" },
        { 1536, "1,5 KB" },
        { 1048576, "1024 KB" },
        { 1048577, "1 MB" },
        { 5767168, "5,5 MB" },
        { 1073741824, "1024 MB" },
        { 3221225472LL, "3 GB" },
        { 1288490189LL, "1,2 GB" },
        { 1100000, "1,05 MB" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::TamanhoFormatado(c.bytes), QString::fromLatin1(c.esperado)) << c.bytes;
}

TEST_F(ComLocalBrasileiro, NumericKeyFilter)
{
    // A default QChar is the null character, which stands for a key to be swallowed.
    const QChar engolida;
    // The decision depends on the text already in the field. With decimals allowed, a dot is
    // turned into a comma, but a second separator is refused. Backspace passes in either mode, or
    // the operator could not correct an entry.
    const struct {
        QChar tecla;
        const char* texto;
        bool decimal;
        QChar esperada;
    } casos[] = {
        { u'5', "12", false, u'5' },
        { u'\b', "12", false, u'\b' },
        { u',', "12", false, engolida },
        { u'a', "12", true, engolida },
        { u'.', "12", true, u',' },
        { u',', "12", true, u',' },
        { u',', "12,5", true, engolida },
        { u'.', "12,5", true, engolida },
        { u'\b', "12,5", true, u'\b' },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Geral::Ret_Numero(c.tecla, QString::fromLatin1(c.texto), c.decimal), c.esperada)
            << c.texto << " " << int(c.tecla.unicode());
}

// A lone dot is read by the digits after it: "1234.56" has two and is a decimal point, "1.234" has
// three and is a thousands mark, giving 123400 centavos. A comma is the decimal sign, so "1,234"
// has too many decimals and is refused.
TEST(Moeda, ParsesBrazilianAndPlainForms)
{
    const struct {
        const char* texto;
        // No value means the text is no amount. It is kept apart from zero, and here an empty text
        // is no amount either.
        std::optional<std::int64_t> centavos;
    } casos[] = {
        { "1.234,56", 123456 },
        { "1234,56", 123456 },
        { "1234.56", 123456 },
        { "-0,05", -5 },
        { "10", 1000 },
        { "10,5", 1050 },
        { "1.234", 123400 },
        { " 3,00 ", 300 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "1,234", std::nullopt },
        { "1,", std::nullopt },
        { "12a,00", std::nullopt },
    };
    for (const auto& c : casos) {
        const auto m = Moeda::fromTexto(QString::fromLatin1(c.texto));
        // Must stop the test on a difference, because the expected value is read below whenever a
        // parsed one exists.
        ASSERT_EQ(m.has_value(), c.centavos.has_value()) << c.texto;
        if (m) {
            EXPECT_EQ(m->centavos(), *c.centavos) << c.texto;
        }
    }
}

// What an operator types into a money box: blank is 0,00; what is no
// amount, a negative amount (unless taken) and one beyond the 13 integer
// digits of NUMERIC(15,2) are refused, naming the field when one is given.
TEST(Moeda, TypedAmountsAreReadOrRefusedWithTheirMessage)
{
    const QString maximo = QStringLiteral("Valor: o valor máximo é 9.999.999.999.999,99.");
    const struct {
        const char* texto;
        // Whether the field takes negative amounts. It lifts just that refusal: the limit and the
        // grouping rules still apply to "-1.00,00" and to the 20-digit negative.
        bool negativo;
        std::optional<std::int64_t> centavos;
        // The exact message expected, or an empty string when the amount is accepted.
        QString recusa;
    } casos[] = {
        { "", false, 0, {} },
        { "10,01", false, 1001, {} },
        { "9.999.999.999.999,99", false, 999'999'999'999'999, {} },
        { "9999999999999.99", false, 999'999'999'999'999, {} },
        { "-100,00", false, {}, Moeda::textoNegativo() },
        { "-100,00", true, -10000, {} },
        { "1O,00", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "10,001", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "10.000.000.000.000,00", false, {}, maximo },
        { "999.999.999.999.999,99", false, {}, maximo },
        { "12345678901234567890", false, {}, maximo },
        { "-12345678901234567890", true, {}, maximo },
        // A dot groups three digits, or it is a slip and no amount.
        { "1.000,00", false, 100000, {} },
        { "1000", false, 100000, {} },
        { "1000,5", false, 100050, {} },
        { "1.000", false, 100000, {} },
        { "1.234.567,89", false, 123456789, {} },
        { "1.0000", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "12.34.56", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "1.2.3,45", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "1.23.456,00", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "1.5,00", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "1234.567,00", false, {}, QStringLiteral("Valor: valor inválido.") },
        { "-1.00,00", true, {}, QStringLiteral("Valor: valor inválido.") },
    };
    for (const auto& c : casos) {
        // Names the typed text in every failure reported within this round.
        SCOPED_TRACE(c.texto);
        // The 20-digit entry would not fit a 64-bit count of centavos. It must still be reported
        // as above the maximum, not as invalid, so the size has to be noticed before any overflow.
        const MoedaDigitada d = Moeda::leDigitado(QString::fromLatin1(c.texto), QStringLiteral("Valor"), c.negativo);
        ASSERT_EQ(d.valor.has_value(), c.centavos.has_value()) << d.recusa.toStdString();
        if (d.valor) {
            EXPECT_EQ(d.valor->centavos(), *c.centavos);
        }
        // Checked for accepted entries too: a value must come with an empty message.
        EXPECT_EQ(d.recusa, c.recusa);
    }
    // Without a field the text itself is named.
    EXPECT_EQ(Moeda::leDigitado(QStringLiteral("1O,00")).recusa, QStringLiteral("Valor inválido: 1O,00"));
    // One centavo above the limit is enough to be refused. With no field named, the sentence opens
    // with the limit itself.
    EXPECT_EQ(Moeda::recusa(Moeda::maximo() + Moeda::fromCentavos(1)),
        QStringLiteral("O valor máximo é 9.999.999.999.999,99."));
}

// Values whose product by 100 lands just below the half in binary
// (1.005 * 100 is 100.49999999999999): only the clean-up to 15 significant
// digits rounds them as written. 4.015 also tells 15 digits from 16, and the
// last value (a real half-centavo less a trace) tells 15 from 14.
TEST(Moeda, RoundingCleansTheBinaryErrorOfHalfCentavos)
{
    // 4.015 * 100 is 401.49999999999994. At 15 digits that becomes 401.5 and rounds to 402; at 16
    // it stays below the half and would give 401. 1.00499999999996 scales to 100.499999999996,
    // which 15 digits keep and 14 would lift to 100.5, giving 101 instead of 100.
    const struct {
        double valor;
        std::int64_t centavos;
    } casos[] = {
        { 1.005, 101 }, { -1.005, -101 }, { 1.015, 102 }, { 0.285, 29 }, { 0.145, 15 }, { 1.255, 126 }, { 4.015, 402 },
        { -4.015, -402 }, { 5.015, 502 }, { 1.00499999999996, 100 }, { 2.675, 268 },
        { -2.675, -268 }, // exact halves in binary after scaling
    };
    for (const auto& c : casos)
        EXPECT_EQ(Moeda::fromDouble(c.valor).centavos(), c.centavos) << c.valor;
    // The same clean-up serves shares and products of an amount.
    EXPECT_EQ(Moeda::fromCentavos(10000).percentual(1.005).centavos(), 101);
    // 100 centavos times 1.005 again lands just below 100.5, so without the clean-up the product
    // would be 100.
    EXPECT_EQ(Moeda::fromCentavos(100).multiplicado(1.005).centavos(), 101);
}

TEST(Moeda, ExactArithmeticAndRounding)
{
    // A default amount is zero, so it can start a sum.
    Moeda soma;
    for (int i = 0; i < 10; ++i)
        soma += Moeda::fromDouble(0.1);
    // Ten additions of 0.1 as doubles end at 0.9999999999999999. Here each one is first rounded to
    // 10 centavos, and the integer sum is exactly 100.
    EXPECT_EQ(soma, Moeda::fromCentavos(100));
    EXPECT_EQ(Moeda::fromCentavos(1999).percentual(10).centavos(), 200); // 199.9 rounds up
    // Half of 333 is 166.5 centavos, which rounds up to 167; the product below goes from 502.5 to
    // 503 in the same way.
    EXPECT_EQ(Geral::calcprcento(Moeda::fromCentavos(333), 50).centavos(), 167);
    EXPECT_EQ(Moeda::fromCentavos(1005).multiplicado(0.5).centavos(), 503);
    EXPECT_EQ((Moeda::fromCentavos(250) * 3 - Moeda::fromCentavos(50)).centavos(), 700);
    EXPECT_EQ(Moeda::fromCentavos(123456789).toTexto(), u"1.234.567,89");
    // The sign has to be written separately, because the integer part of -5 centavos is zero and
    // carries none.
    EXPECT_EQ(Moeda::fromCentavos(-5).toTexto(), u"-0,05");
    EXPECT_EQ(Moeda::fromCentavos(100000).toTexto(), u"1.000,00");
    EXPECT_LT(Moeda::fromCentavos(-1), Moeda());
}

} // namespace

// Separators only before parts that are there: no "123/SSP-" on a printout.
TEST(GeralTextos, DocumentPartsWithoutDanglingSeparators)
{
    const QString barra = QStringLiteral("/"), traco = QStringLiteral("-");
    const struct {
        // Parts may be empty or just blanks. They are trimmed before use, and one that ends up
        // empty is left out together with its separator.
        const char *numero, *orgao, *uf, *esperado;
    } casos[] = {
        { "123456789", "SSP", "SP", "123456789/SSP-SP" },
        { "123456789", "SSP", "", "123456789/SSP" },
        { "123456789", "", "SP", "123456789-SP" },
        { "123456789", " ", " ", "123456789" },
        { " 123 ", " SSP ", " SP ", "123/SSP-SP" },
        { "", "SSP", "SP", "" },
    };
    // Each part brings the separator that goes before it, so the state keeps its hyphen when the
    // issuing body is missing: "123456789-SP". Without the number the whole result is empty, even
    // if the other parts are filled.
    for (const auto& k : casos)
        EXPECT_EQ(Geral::JuntaPartes(QString::fromUtf8(k.numero),
                      { { barra, QString::fromUtf8(k.orgao) }, { traco, QString::fromUtf8(k.uf) } }),
            QString::fromUtf8(k.esperado))
            << k.numero << "|" << k.orgao << "|" << k.uf;
    EXPECT_EQ(Geral::RegistroConselho(QStringLiteral("123456"), QStringLiteral("SP")), QStringLiteral("123456-SP"));
    EXPECT_EQ(Geral::RegistroConselho(QStringLiteral("123456"), QString()), QStringLiteral("123456"));
}

// The database's Portuguese order: accents and case ignored, ties by the
// exact text, so a sort never depends on the rows' arrival.
TEST(GeralTextos, PortugueseOrder)
{
    struct Caso {
        const char16_t* a;
        const char16_t* b;
        int sinal; // of ComparaTexto(a, b)
    };
    // Letters are first compared without accent and case, and the exact text decides only a tie.
    // "ruído" and "RUIDO" are equal at first, then the small r, 72 in hex, comes after the capital
    // R, 52, which gives 1. Digits go one by one, so "2" stands after "10".
    const Caso casos[] = {
        { u"ÁCIDO SULFÚRICO", u"CALOR", -1 },
        { u"CALOR", u"RUÍDO", -1 },
        { u"ÁLVARO", u"ALVES", -1 }, // Á is an A
        { u"álvaro", u"BEATRIZ", -1 },
        { u"ÇAPATO", u"CASA", -1 }, // Ç is a C
        { u"ÇAPATO", u"DADO", -1 },
        { u"Éder", u"edson", -1 },
        { u"ruído", u"RUIDO", 1 }, // same letters: the exact text decides, always the same way
        { u"RUIDO", u"ruído", -1 },
        { u"ÓLEO", u"ÓLEO", 0 },
        { u"2 ANOS", u"10 ANOS", 1 }, // digits one by one, as the database does
        { u"10 ANOS", u"ABC", -1 }, // digits before letters
        { u"", u"A", -1 }, // empty first
        { u"", u"", 0 },
        { u"A", u"A B", -1 },
    };
    for (const Caso& c : casos) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        const int r = Geral::ComparaTexto(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sinal) << a.toStdString() << " / " << b.toStdString();
        // MenorTexto must agree with the sign and be false for equal texts in both directions;
        // std::sort requires such a strict order.
        EXPECT_EQ(Geral::MenorTexto(a, b), c.sinal < 0) << a.toStdString() << " / " << b.toStdString();
    }

    QStringList l { QStringLiteral("RUÍDO"), QStringLiteral("calor"), QStringLiteral("ÁCIDO SULFÚRICO"),
        QStringLiteral("Álvaro"), QStringLiteral("BENZENO"), QStringLiteral("alvaro") };
    // "Álvaro" and "alvaro" tie on their letters, so the exact text settles it: a is 61 in hex and
    // Á is C1, which puts "alvaro" first although it comes last in the input.
    std::sort(l.begin(), l.end(), Geral::MenorTextoPortugues());
    EXPECT_EQ(l,
        QStringList({ QStringLiteral("ÁCIDO SULFÚRICO"), QStringLiteral("alvaro"), QStringLiteral("Álvaro"),
            QStringLiteral("BENZENO"), QStringLiteral("calor"), QStringLiteral("RUÍDO") }));
}
