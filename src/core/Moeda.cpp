/*
 * Converts between centavos, doubles and Brazilian text, and judges typed amounts. Every double is
 * scaled to centavos first and then passes through one rounding helper. Typed text goes through
 * leDigitado, which parses with fromTexto and then applies the limits in recusa; fromTexto itself
 * checks no sign or maximum.
 */
#include "core/Moeda.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Scaled values go through 15 significant digits first, so 2.675 × 100 is
// 267.5 and not 267.4999…
std::int64_t arredondaAfastandoDoZero(double valor)
{
    const double limpo = QString::number(valor, 'g', 15).toDouble();
    // Halves move away from zero on both sides: 267.5 gives 268 and -267.5 gives -268.
    return static_cast<std::int64_t>(std::llround(limpo));
}

} // namespace

Moeda Moeda::fromDouble(double valor)
{
    return Moeda(arredondaAfastandoDoZero(valor * 100.0));
}

std::optional<Moeda> Moeda::fromTexto(const QString& texto)
{
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith(u'-')) {
        negativo = true;
        t.remove(0, 1);
    }
    // Also catches a lone "-", whose sign was removed above.
    if (t.isEmpty())
        return std::nullopt;

    // The last ',' or '.' followed by one or two digits is the decimal
    // separator; every other '.' must group thousands.
    qsizetype sep = -1;
    const qsizetype virgula = t.lastIndexOf(u',');
    if (virgula >= 0) {
        sep = virgula;
    } else {
        const qsizetype ponto = t.lastIndexOf(u'.');
        // A single dot with three digits after it groups thousands: "1.234" is 1234,00, while
        // "12.5" is 12,50.
        if (ponto >= 0 && t.size() - ponto - 1 <= 2 && t.count(u'.') == 1)
            sep = ponto;
    }
    QString inteira = sep >= 0 ? t.left(sep) : t;
    const QString decimais = sep >= 0 ? t.mid(sep + 1) : QString();
    if (decimais.size() > 2 || (sep >= 0 && decimais.isEmpty()))
        return std::nullopt;
    if (inteira.contains(u'.')) {
        // A slip ("1.0000", "1.5,00") is no amount: read without its dots it
        // would be another one.
        const QStringList grupos = inteira.split(u'.');
        // The first group has one to three digits and the others exactly three, so "1234.567" and
        // ".500" are refused.
        if (grupos.first().isEmpty() || grupos.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < grupos.size(); ++i)
            if (grupos.at(i).size() != 3)
                return std::nullopt;
    }
    inteira.remove(u'.');
    // Lets ",5" through as 0,50.
    if (inteira.isEmpty())
        inteira = QStringLiteral("0");
    for (const QChar c : inteira + decimais) {
        // Refuses inner signs, spaces and non-ASCII digits, so the conversions below see plain
        // digits only.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Fifteen digits times 100 still fit in 64 bits; leading zeros count towards the limit.
    if (inteira.size() > 15)
        return std::nullopt;
    std::int64_t centavos = inteira.toLongLong() * 100;
    // A single decimal is tenths: "5" adds 50 centavos, "05" adds 5.
    if (!decimais.isEmpty())
        centavos += decimais.size() == 1 ? decimais.toInt() * 10 : decimais.toInt();
    return Moeda(negativo ? -centavos : centavos);
}

QString Moeda::textoNegativo()
{
    return QStringLiteral("O valor deve ser sempre maior ou igual a 0,00");
}

QString Moeda::recusa(Moeda valor, const QString& campo, bool aceitaNegativo)
{
    // Tested before the size, so a hugely negative amount gets this message unless negatives are
    // accepted.
    if (valor < Moeda() && !aceitaNegativo)
        return textoNegativo();
    if (valor > maximo() || valor < -maximo()) {
        const QString texto = QStringLiteral("o valor máximo é %1.").arg(maximo().toTexto());
        return campo.isEmpty() ? texto.at(0).toUpper() + texto.mid(1) : campo + QStringLiteral(": ") + texto;
    }
    return {};
}

MoedaDigitada Moeda::leDigitado(const QString& texto, const QString& campo, bool aceitaNegativo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return { Moeda(), {} };
    std::optional<Moeda> m = fromTexto(t);
    if (!m) {
        // Digits and separators only, more than the centavos can count: a
        // number, too large.
        const QString corpo = t.startsWith(u'-') ? t.mid(1) : t;
        const bool numero = !corpo.isEmpty()
            && std::all_of(corpo.begin(), corpo.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; });
        const bool negativo = t.startsWith(u'-');
        // fromTexto gave no amount to judge, so recusa receives one a centavo past the limit, with
        // the typed sign, and words the refusal as for any excessive value.
        if (numero && corpo.count(u',') <= 1
            && std::count_if(corpo.begin(), corpo.end(), [](QChar c) { return c.isDigit(); }) > 15)
            return { std::nullopt,
                recusa(negativo ? -maximo() - fromCentavos(1) : maximo() + fromCentavos(1), campo, aceitaNegativo) };
        return { std::nullopt,
            campo.isEmpty() ? QStringLiteral("Valor inválido: %1").arg(t)
                            : campo + QStringLiteral(": valor inválido.") };
    }
    const QString r = recusa(*m, campo, aceitaNegativo);
    if (!r.isEmpty())
        return { std::nullopt, r };
    return { m, {} };
}

QString Moeda::toTexto() const
{
    const std::int64_t abs = m_centavos < 0 ? -m_centavos : m_centavos;
    QString inteira = QString::number(abs / 100);
    // Inserting from the right keeps the remaining positions valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, u'.');
    // The padding keeps 5 centavos as "0,05" instead of "0,5".
    QString r = inteira + u',' + QString::number(abs % 100).rightJustified(2, u'0');
    return m_centavos < 0 ? u'-' + r : r;
}

Moeda Moeda::percentual(double percentagem) const
{
    // 10 percent of 19,99 is 199.9 centavos, which rounds to 2,00.
    return Moeda(arredondaAfastandoDoZero(static_cast<double>(m_centavos) * percentagem / 100.0));
}

Moeda Moeda::multiplicado(double fator) const
{
    return Moeda(arredondaAfastandoDoZero(static_cast<double>(m_centavos) * fator));
}
