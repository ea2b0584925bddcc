#pragma once
// Money as a whole number of centavos, so sums, differences and comparisons
// are exact (the database keeps NUMERIC(15,2)). Prices, invoices and finance
// use it; conversions from double round half away from zero.
//
// Parsing accepts "1.234,56", "1234,56" and "1234.56"; anything else gives
// no value rather than a wrong one.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

class Moeda {
public:
    constexpr Moeda() = default;

    static constexpr Moeda fromCentavos(std::int64_t centavos) { return Moeda(centavos); }
    static Moeda fromDouble(double valor);
    static std::optional<Moeda> fromTexto(const QString& texto);

    constexpr std::int64_t centavos() const { return m_centavos; }
    double toDouble() const { return static_cast<double>(m_centavos) / 100.0; }
    // "1.234,56" / "-0,05": the Brazilian form, always two decimals.
    QString toTexto() const;

    // The share of a percentage (10 for 10 %), rounded to the centavo.
    Moeda percentual(double percentagem) const;
    Moeda multiplicado(double fator) const;

    constexpr Moeda operator-() const { return Moeda(-m_centavos); }
    constexpr Moeda& operator+=(Moeda o)
    {
        m_centavos += o.m_centavos;
        return *this;
    }
    constexpr Moeda& operator-=(Moeda o)
    {
        m_centavos -= o.m_centavos;
        return *this;
    }
    friend constexpr Moeda operator+(Moeda a, Moeda b) { return a += b; }
    friend constexpr Moeda operator-(Moeda a, Moeda b) { return a -= b; }
    friend constexpr Moeda operator*(Moeda a, std::int64_t n) { return Moeda(a.m_centavos * n); }
    friend constexpr Moeda operator*(std::int64_t n, Moeda a) { return Moeda(a.m_centavos * n); }
    friend constexpr auto operator<=>(Moeda, Moeda) = default;

private:
    constexpr explicit Moeda(std::int64_t c)
        : m_centavos(c)
    {
    }
    std::int64_t m_centavos = 0;
};
