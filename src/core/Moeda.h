#pragma once
// Money as a whole number of centavos, so sums, differences and comparisons
// are exact (the database keeps NUMERIC(15,2)). Prices, invoices and finance
// use it; conversions from double round half away from zero.
//
// Parsing accepts "1.234,56", "1234,56" and "1234.56"; anything else gives
// no value rather than a wrong one. What an operator types into a money box
// is read by leDigitado, which also refuses what a column cannot take.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

struct MoedaDigitada;

class Moeda {
public:
    constexpr Moeda() = default;

    static constexpr Moeda fromCentavos(std::int64_t centavos) { return Moeda(centavos); }
    static Moeda fromDouble(double valor);
    static std::optional<Moeda> fromTexto(const QString& texto);

    // The largest amount a NUMERIC(15,2) column holds: 13 integer digits,
    // 9.999.999.999.999,99 (also exact through a double).
    static constexpr Moeda maximo() { return Moeda(999'999'999'999'999); }
    // "O valor deve ser sempre maior ou igual a 0,00".
    static QString textoNegativo();
    // Why an amount cannot be taken: negative (unless allowed) or beyond
    // maximo(); empty when it can. `campo` names the field in the message.
    static QString recusa(Moeda valor, const QString& campo = {}, bool aceitaNegativo = false);
    // An amount typed by the operator: blank is 0,00; text that is no
    // amount, and what recusa() refuses, give no value and the message.
    static MoedaDigitada leDigitado(const QString& texto, const QString& campo = {}, bool aceitaNegativo = false);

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

// What Moeda::leDigitado read: the amount, or no value and the refusal.
struct MoedaDigitada {
    std::optional<Moeda> valor;
    QString recusa;
};
