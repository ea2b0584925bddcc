/*
 * Checks and formats document numbers in passes over the characters, using fixed arrays and
 * weighted sums modulo 11. CPF and vpis gather their digits through coletaDigitos, while Cgc and
 * TestaCAEPF have loops of their own because they accept other characters. The checks look at form
 * and check digits, not at whether a number is registered. The masks go by position and verify
 * nothing, so a masked text is no proof of a valid number.
 */
#include "core/GeralDocumentos.h"

#include "core/GeralTextos.h"

#include <QStringView>

namespace Geral {

namespace {

bool ehSeparador(QChar c)
{
    return c == u'.' || c == u'-' || c == u'/' || c.isSpace();
}

// Remainders 0 and 1 both give 0, since 11 - r would be 11 or 10 and not fit one digit.
int digitoVerificador(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Collects exactly n digits, skipping separators; false on any other
// character or a different count. No allocation: these run per keystroke
// and over whole imports.
template <int N> bool coletaDigitos(QStringView t, int (&d)[N])
{
    int n = 0;
    for (const QChar c : t) {
        // Characters below '0' wrap to a huge unsigned value, so one comparison rejects both sides
        // of the digit range.
        const unsigned v = static_cast<unsigned>(c.unicode()) - u'0';
        if (v < 10) {
            if (n == N)
                return false;
            d[n++] = static_cast<int>(v);
        } else if (!ehSeparador(c)) {
            return false;
        }
    }
    return n == N;
}

// Needed because repeated digits can satisfy the sums: 111.111.111-11 gives 54 and then 65, both
// with remainder 10 and so digit 1.
template <int N> bool todosIguais(const int (&d)[N])
{
    for (int i = 1; i < N; ++i) {
        if (d[i] != d[0])
            return false;
    }
    return true;
}

} // namespace

bool CPF(const QString& texto)
{
    int d[11];
    if (!coletaDigitos(QStringView(texto), d) || todosIguais(d))
        return false;
    int s1 = 0, s2 = 0;
    for (int k = 0; k < 9; ++k) {
        s1 += d[k] * (10 - k);
        s2 += d[k] * (11 - k);
    }
    const int dv1 = digitoVerificador(s1);
    // The second sum also covers the first check digit, with weight 2, so dv1 must be known first.
    // For 123.456.789-09 the sums are 210 (remainder 1, digit 0) and 255 (remainder 2, digit 9).
    const int dv2 = digitoVerificador(s2 + 2 * dv1);
    return d[9] == dv1 && d[10] == dv2;
}

bool Cgc(const QString& texto)
{
    // Each character's value is its code minus 48, so digits keep their
    // value and letters run from A = 17.
    int v[14];
    int n = 0;
    for (const QChar c : texto) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u = static_cast<char16_t>(u - u'a' + u'A');
        const unsigned valor = static_cast<unsigned>(u) - u'0';
        const bool digito = valor < 10;
        const bool letra = u >= u'A' && u <= u'Z';
        // Letters are accepted in the first 12 places only; the two check digits must be numeric.
        if (digito || (letra && n < 12)) {
            if (n == 14)
                return false;
            v[n++] = static_cast<int>(valor);
        } else if (!ehSeparador(c)) {
            return false;
        }
    }
    if (n != 14 || todosIguais(v))
        return false;
    static const int w1[12] = { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    static const int w2[12] = { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3 };
    int s1 = 0, s2 = 0;
    for (int k = 0; k < 12; ++k) {
        s1 += v[k] * w1[k];
        s2 += v[k] * w2[k];
    }
    // For 12.ABC.345/01DE-35 the first sum is 459, remainder 8, digit 3; the second is 418 + 2 * 3
    // = 424, remainder 6, digit 5.
    const int dv1 = digitoVerificador(s1);
    const int dv2 = digitoVerificador(s2 + 2 * dv1);
    return v[12] == dv1 && v[13] == dv2;
}

bool TestaCNPJCPF(const QString& texto)
{
    // The normalised length, counted without building the text.
    int n = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        n += (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    }
    // Letters count too, so an 11-character text with a letter goes to CPF, which rejects it.
    if (n == 11)
        return CPF(texto);
    if (n == 14)
        return Cgc(texto);
    return false;
}

bool ChecaCNPJCPF(const QString& texto, int tipoInscricao)
{
    return tipoInscricao == 1 ? Cgc(texto) : CPF(texto);
}

bool vpis(const QString& texto)
{
    int d[11];
    if (!coletaDigitos(QStringView(texto), d))
        return false;
    static const int w[10] = { 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
    int soma = 0;
    bool zeros = true;
    for (int k = 0; k < 10; ++k) {
        soma += d[k] * w[k];
        zeros = zeros && d[k] == 0;
    }
    // Eleven zeros would pass, as a sum of 0 gives digit 0. Other repeated digits already fail the
    // weights: eleven ones sum to 49, remainder 5, digit 6.
    if (zeros && d[10] == 0)
        return false;
    return d[10] == digitoVerificador(soma);
}

bool TestaCAEPF(const QString& texto)
{
    int d[14];
    int n = 0;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            if (n == 14)
                return false;
            d[n++] = c.unicode() - u'0';
        }
    }
    if (n != 14)
        return false;
    static const int w1[12] = { 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9 };
    static const int w2[12] = { 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8 };
    int s1 = 0;
    for (int k = 0; k < 12; ++k)
        s1 += d[k] * w1[k];
    // Here the remainder itself is the digit, with 10 taken as 0.
    int c1 = s1 % 11;
    if (c1 == 10)
        c1 = 0;
    int s2 = 9 * c1;
    for (int k = 0; k < 12; ++k)
        s2 += d[k] * w2[k];
    int c2 = s2 % 11;
    if (c2 == 10)
        c2 = 0;
    // 12 is added to the pair of digits, wrapping past 99. A 1 followed by eleven zeros gives c1 =
    // 6 and c2 = 59 % 11 = 4, so 64 + 12 = 76; a pair of 95 would become 07.
    int c = 10 * c1 + c2 + 12;
    if (c > 99)
        c -= 100;
    return c == d[12] * 10 + d[13];
}

QString formataCPF(const QString& digitos)
{
    return digitos.mid(0, 3) + u'.' + digitos.mid(3, 3) + u'.' + digitos.mid(6, 3) + u'-' + digitos.mid(9, 2);
}

QString formatacnpj(const QString& texto)
{
    return texto.mid(0, 2) + u'.' + texto.mid(2, 3) + u'.' + texto.mid(5, 3) + u'/' + texto.mid(8, 4) + u'-'
        + texto.mid(12, 2);
}

QString FormataCPFCNPJ(const QString& texto)
{
    const QString t = NormalizaCNPJ(texto);
    if (t.size() == 14)
        return formatacnpj(t);
    if (t.size() == 11)
        return formataCPF(t);
    // The caller's own text comes back here, separators included, not the normalised one.
    return texto;
}

QString NormalizaCNPJ(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // Only ASCII letters and digits are kept; accented letters are dropped along with the
        // separators.
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
            r.append(c);
        else if (u >= u'a' && u <= u'z')
            r.append(QChar(static_cast<char16_t>(u - u'a' + u'A')));
    }
    return r;
}

} // namespace Geral
