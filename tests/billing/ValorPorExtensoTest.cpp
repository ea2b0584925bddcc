// The amount in words of a receipt: the worked table, the joiners of the
// groups, "DE" before the currency after a round million or more, the
// rounding to the centavo and the refusal of a negative amount.
#include "billing/ValorPorExtenso.h"

#include "platform/common/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Faturamento;

namespace {

// Pins the wording of porExtenso by comparing its result with fixed texts, letter for letter.
// Amounts built from whole centavos test the words, free of any binary fraction, while amounts
// given as double test the rounding and the refusals. No test leaves state for another.
Moeda centavos(std::int64_t c)
{
    return Moeda::fromCentavos(c);
}

TEST(ValorPorExtenso, WritesTheAmountsOfTheTable)
{
    // One row of the table: the amount in centavos and the exact words expected for it.
    struct Caso {
        std::int64_t centavos;
        const char* texto;
    };
    // The amounts need 64 bits: the last one is 9.999.999.999.999,99. Commas part the groups and
    // "E" leads into the units, so 100000500 centavos give "UM MILHÃO E CINCO REAIS".
    const Caso casos[] = {
        { 0, "ZERO REAIS" },
        { 1, "UM CENTAVO DE REAL" },
        { 50, "CINQUENTA CENTAVOS DE REAL" },
        { 100, "UM REAL" },
        { 150, "UM REAL, CINQUENTA CENTAVOS" },
        { 200, "DOIS REAIS" },
        { 10000, "CEM REAIS" },
        { 10100, "CENTO E UM REAIS" },
        { 11000, "CENTO E DEZ REAIS" },
        { 24500, "DUZENTOS E QUARENTA E CINCO REAIS" },
        { 30000, "TREZENTOS REAIS" },
        { 100000, "UM MIL REAIS" },
        { 123456, "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS, CINQUENTA E SEIS CENTAVOS" },
        { 2100500, "VINTE E UM MIL E CINCO REAIS" },
        { 10000000, "CEM MIL REAIS" },
        { 10010000, "CEM MIL E CEM REAIS" },
        { 100000000, "UM MILHÃO DE REAIS" },
        { 100100000, "UM MILHÃO, UM MIL REAIS" },
        { 100000500, "UM MILHÃO E CINCO REAIS" },
        { 250000000, "DOIS MILHÕES, QUINHENTOS MIL REAIS" },
        // Round millions other than 1, 10 and 100 million take "DE" too.
        { 200000000, "DOIS MILHÕES DE REAIS" },
        { 1000000000, "DEZ MILHÕES DE REAIS" },
        { 2500000000, "VINTE E CINCO MILHÕES DE REAIS" },
        { 100000000000, "UM BILHÃO DE REAIS" },
        { 300000000000, "TRÊS BILHÕES DE REAIS" },
        { 300200000000, "TRÊS BILHÕES, DOIS MILHÕES DE REAIS" },
        { 300000000001, "TRÊS BILHÕES DE REAIS, UM CENTAVO" },
        { 100000000001, "UM BILHÃO DE REAIS, UM CENTAVO" },
        { 100000100099, "UM BILHÃO, UM MIL REAIS, NOVENTA E NOVE CENTAVOS" },
        { 999999999999999,
            "NOVE TRILHÕES, NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS E NOVENTA E NOVE "
            "MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL E NOVECENTOS E NOVENTA E NOVE REAIS, "
            "NOVENTA E NOVE CENTAVOS" },
    };
    // The amount is streamed into the failure message, so a wrong row can be found without
    // counting, and the rows after it still run.
    for (const Caso& c : casos)
        EXPECT_EQ(porExtenso(centavos(c.centavos)).toStdString(), c.texto) << c.centavos;
}

TEST(ValorPorExtenso, LowerCaseAndCurrencyNames)
{
    // The names are given in capitals and still come out small: the text type governs them too,
    // not just the numbers.
    const OpcoesExtenso minuscula { QStringLiteral("REAL"), QStringLiteral("REAIS"), TipoTexto::Minuscula };
    EXPECT_EQ(porExtenso(centavos(150), minuscula), QStringLiteral("um real, cinquenta centavos"));
    EXPECT_EQ(porExtenso(centavos(200000000), minuscula), QStringLiteral("dois milhões de reais"));
    EXPECT_EQ(porExtenso(centavos(50), minuscula), QStringLiteral("cinquenta centavos de real"));
    // The reverse case, with an accent to be raised: "dólares" becomes "DÓLARES".
    const OpcoesExtenso dolar { QStringLiteral("dólar"), QStringLiteral("dólares"), TipoTexto::Maiuscula };
    EXPECT_EQ(porExtenso(Moeda(), dolar), QStringLiteral("ZERO DÓLARES"));
    EXPECT_EQ(porExtenso(centavos(101), dolar), QStringLiteral("UM DÓLAR, UM CENTAVO"));
}

TEST(ValorPorExtenso, RoundsToTheCentavoFirst)
{
    // 199,9 centavos round to 200. Cutting the fraction off would give one real and ninety-nine
    // centavos.
    EXPECT_EQ(porExtenso(1.999), QStringLiteral("DOIS REAIS"));
    // Exactly half a centavo goes up.
    EXPECT_EQ(porExtenso(0.005), QStringLiteral("UM CENTAVO DE REAL"));
    // Below half a centavo the amount is 0,00, and 0,00 has its words.
    EXPECT_EQ(porExtenso(0.004), QStringLiteral("ZERO REAIS"));
    EXPECT_EQ(porExtenso(1e-9), QStringLiteral("ZERO REAIS"));
}

TEST(ValorPorExtenso, RefusesANegativeAmountOrOneThatIsNoNumber)
{
    // -0.001 would round to zero, so the sign has to be judged before the rounding.
    for (double v : { -0.01, -0.001, -1000.0, std::nan(""), std::numeric_limits<double>::infinity() }) {
        try {
            porExtenso(v);
            // Reached when nothing was thrown; it records the value and lets the loop go on.
            ADD_FAILURE() << v;
        } catch (const zk::ValidationError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O valor deve ser sempre maior ou igual a 0,00"));
        }
    }
    // The same refusal for an amount that arrives as Moeda, where no rounding is involved.
    EXPECT_THROW(porExtenso(centavos(-1)), zk::ValidationError);
}

} // namespace
