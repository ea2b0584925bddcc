/*
 * Converts a colour to its stored text and back through one table of names. texto searches the
 * table by value and cor by name, so a named colour reads back as the value it was written from.
 */
#include "pgr/CoresPGR.h"

#include <array>

namespace CoresPGR {

namespace {

struct Nome {
    const char* nome;
    QRgb rgb;
};

// The standard colour names of the stored texts.
constexpr std::array<Nome, 20> kNomes { {
    { "clBlack", 0x000000 },
    { "clMaroon", 0x800000 },
    { "clGreen", 0x008000 },
    { "clOlive", 0x808000 },
    { "clNavy", 0x000080 },
    { "clPurple", 0x800080 },
    { "clTeal", 0x008080 },
    { "clGray", 0x808080 },
    { "clSilver", 0xC0C0C0 },
    { "clRed", 0xFF0000 },
    { "clLime", 0x00FF00 },
    { "clYellow", 0xFFFF00 },
    { "clBlue", 0x0000FF },
    { "clFuchsia", 0xFF00FF },
    { "clAqua", 0x00FFFF },
    { "clWhite", 0xFFFFFF },
    { "clMoneyGreen", 0xC0DCC0 },
    { "clSkyBlue", 0xA6CAF0 },
    { "clCream", 0xFFFBF0 },
    { "clMedGray", 0xA0A0A4 },
} };

} // namespace

QString texto(const QColor& cor)
{
    if (!cor.isValid())
        return {};
    // QColor::rgb() puts the alpha in the top byte, 0xFF for an opaque colour. Unmasked, no entry
    // of the table would match.
    const QRgb rgb = cor.rgb() & 0xFFFFFF;
    for (const Nome& n : kNomes)
        if (n.rgb == rgb)
            return QString::fromLatin1(n.nome);
    // 00BBGGRR: the colour value with red in its lowest byte.
    const uint valor = uint(cor.red()) | (uint(cor.green()) << 8) | (uint(cor.blue()) << 16);
    return u'$' + QStringLiteral("%1").arg(valor, 8, 16, QLatin1Char('0')).toUpper();
}

QColor cor(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.startsWith(u'$')) {
        bool ok = false;
        const uint valor = t.mid(1).toUInt(&ok, 16);
        // Nine characters are the "$" and eight digits. Fewer digits are accepted: "$FF" gives red
        // 255.
        if (!ok || t.size() > 9)
            return {};
        // The top byte is dropped, so "$010000FF" and "$000000FF" give the same red.
        return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
    }
    for (const Nome& n : kNomes)
        if (t.compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(n.rgb);
    return {};
}

} // namespace CoresPGR
