/*
 * Words an amount by cutting its whole part into groups of three digits, reading each group with
 * the same hundreds, tens and units tables and adding the scale word for its place. The double
 * overload only screens and rounds, then hands over to the Moeda one. Text is built in capitals;
 * the case option is applied at the return, so it covers the currency names from the options too.
 */
#include "billing/ValorPorExtenso.h"

#include "platform/common/Error.h"

#include <array>
#include <cmath>
#include <vector>

namespace Faturamento {

namespace {

const std::array<const char*, 20> unidades = { "", "UM", "DOIS", "TRÊS", "QUATRO", "CINCO", "SEIS", "SETE", "OITO",
    "NOVE", "DEZ", "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE" };
const std::array<const char*, 10> dezenas
    = { "", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA" };
const std::array<const char*, 10> centenas = { "", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS", "QUINHENTOS",
    "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS" };

struct Escala {
    const char* singular;
    const char* plural;
};
// From the thousands up; the text is defined below one quadrillion, beyond
// what a NUMERIC(15,2) column holds.
const std::array<Escala, 4> escalas
    = { { { " MIL", " MIL" }, { " MILHÃO", " MILHÕES" }, { " BILHÃO", " BILHÕES" }, { " TRILHÃO", " TRILHÕES" } } };

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Takes 0 to 99: 47 joins dezenas[4] and unidades[7] as "QUARENTA E SETE", while 40 stops after
// the tens.
QString trata0a99(int v)
{
    if (v < 20)
        return u8(unidades[v]);
    QString t = u8(dezenas[v / 10]);
    if (v % 10)
        t += QStringLiteral(" E ") + u8(unidades[v % 10]);
    return t;
}

// Takes 0 to 999. Exactly 100 is "CEM", but 101 to 199 start with "CENTO"; 0 gives an empty text,
// so the caller skips empty groups.
QString trataGrupo(int v)
{
    if (v < 100)
        return trata0a99(v);
    if (v == 100)
        return QStringLiteral("CEM");
    QString t = u8(centenas[v / 100]);
    if (v % 100)
        t += QStringLiteral(" E ") + trata0a99(v % 100);
    return t;
}

} // namespace

QString porExtenso(Moeda valor, const OpcoesExtenso& opcoes)
{
    // Must come first: the remainders below index the word tables and have to be non-negative.
    if (valor < Moeda())
        throw zk::ValidationError(Moeda::textoNegativo());
    const std::int64_t inteiro = valor.centavos() / 100;
    const int centavos = static_cast<int>(valor.centavos() % 100);
    QString t;
    if (valor == Moeda()) {
        t = QStringLiteral("ZERO ") + opcoes.moedaNoPlural;
    } else {
        // 1.234.567,89 gives the groups 567, 234, 1.
        std::vector<int> grupos; // units group first
        for (std::int64_t n = inteiro; n > 0; n /= 1000)
            grupos.push_back(static_cast<int>(n % 1000));
        for (std::size_t i = grupos.size(); i-- > 1;) {
            // A group of zeros adds neither words nor scale: 1.000.005 reads "UM MILHÃO E CINCO
            // REAIS".
            if (!grupos[i] || i > escalas.size())
                continue;
            if (!t.isEmpty())
                t += QStringLiteral(", ");
            const Escala& e = escalas[i - 1];
            t += trataGrupo(grupos[i]) + u8(grupos[i] == 1 ? e.singular : e.plural);
        }
        if (!grupos.empty() && grupos[0] > 0) {
            if (!t.isEmpty())
                t += QStringLiteral(" E ");
            t += trataGrupo(grupos[0]);
        }
        if (inteiro == 1)
            t += QLatin1Char(' ') + opcoes.moedaNoSingular;
        else if (inteiro >= 1'000'000 && inteiro % 1'000'000 == 0)
            // "DOIS MILHÕES DE REAIS": a round million or more takes "DE".
            t += QStringLiteral(" DE ") + opcoes.moedaNoPlural;
        else if (inteiro > 0)
            t += QLatin1Char(' ') + opcoes.moedaNoPlural;
        if (centavos) {
            if (inteiro > 0)
                t += QStringLiteral(", ");
            t += trata0a99(centavos) + (centavos == 1 ? QStringLiteral(" CENTAVO") : QStringLiteral(" CENTAVOS"));
            // With no whole part the currency has not been named yet: 0,01 reads "UM CENTAVO DE
            // REAL".
            if (inteiro == 0)
                t += QStringLiteral(" DE ") + opcoes.moedaNoSingular;
        }
    }
    return opcoes.tipo == TipoTexto::Maiuscula ? t.toUpper() : t.toLower();
}

QString porExtenso(double valor, const OpcoesExtenso& opcoes)
{
    // NaN compares false with 0, so isfinite has to catch it.
    if (!std::isfinite(valor) || valor < 0)
        throw zk::ValidationError(Moeda::textoNegativo());
    return porExtenso(Moeda::fromDouble(valor), opcoes);
}

} // namespace Faturamento
