/*
 * Lists a GHE's agents by circle size and draws the matching risk circles. mdAgentesRisco passes
 * each risk row to LancaAgente, which fills five text fields per size; campo reads them back by
 * name. The printed letter at the start of a field is what letraDoCampo recovers and
 * AjustaCorAgente turns into colours, so these depend on the "(F) -" form. graficos needs the
 * filled fields too: they decide whether a size gets slices at all, while the map row's flags
 * decide which.
 */
#include "documents/MapaRiscoPGR.h"

#include <QPainter>

#include <algorithm>

namespace MapaRiscoPGR {

QString letraImpressa(const QString& letraGrupo)
{
    return letraGrupo == QLatin1String("X") ? QStringLiteral("A") : letraGrupo;
}

QString AgentesRisco::campo(const QString& nome) const
{
    // The prefix picks the size and the fourth character the place: "Med3" gives med[2]. The
    // length test rejects forms such as "Med03", which would also convert to 3.
    const std::array<QString, 5>* l = nome.startsWith(QLatin1String("Peq")) ? &peq
        : nome.startsWith(QLatin1String("Med"))                             ? &med
        : nome.startsWith(QLatin1String("Gra"))                             ? &gra
                                                                            : nullptr;
    bool ok = false;
    const int n = nome.mid(3).toInt(&ok);
    return l && ok && n >= 1 && n <= 5 && nome.size() == 4 ? (*l)[n - 1] : QString();
}

void LancaAgente(AgentesRisco& a, const QString& tamanho, const QString& letraGrupo, const QString& descricao)
{
    std::array<QString, 5>* l = tamanho == QLatin1String("P") ? &a.peq
        : tamanho == QLatin1String("M")                       ? &a.med
        : tamanho == QLatin1String("G")                       ? &a.gra
                                                              : nullptr;
    if (!l)
        return;
    for (QString& campo : *l)
        if (campo.isEmpty()) {
            // A risk without its group prints its description alone, never "()".
            const QString letra = letraImpressa(letraGrupo.trimmed());
            // Group "F" with "Ruído" gives "(F) -Ruído". The limit of 100 characters covers the
            // prefix as well.
            campo = (letra.isEmpty() ? descricao : QLatin1Char('(') + letra + QStringLiteral(") -") + descricao)
                        .left(100);
            return;
        }
}

AgentesRisco mdAgentesRisco(const QList<DadosPGR::LinhaInventario>& inventario, const QString& agrupamento)
{
    AgentesRisco a;
    // Rows marked semRisco take up none of the five places.
    for (const DadosPGR::LinhaInventario& l : inventario)
        if (l.agrupamento == agrupamento && !l.semRisco)
            LancaAgente(a, l.mapaDeRisco, l.idRisco, l.descAgente);
    return a;
}

QString letraDoCampo(const QString& campo)
{
    // Needs the closing bracket at index 2, so only a single letter between brackets is accepted.
    return campo.startsWith(QLatin1Char('(')) && campo.mid(2, 1) == QLatin1String(")") ? campo.mid(1, 1) : QString();
}

// Expects the printed letter, "A" rather than the stored "X". The backgrounds equal the slice
// colours of corFatia except for E, whose slice is yellow but whose memo is black with yellow
// text.
CorAgente AjustaCorAgente(const QString& letra)
{
    const QColor branco(Qt::white);
    if (letra == QLatin1String("F"))
        return { QColor(0, 128, 0), branco };
    if (letra == QLatin1String("Q"))
        return { QColor(255, 0, 0), branco };
    if (letra == QLatin1String("B"))
        return { QColor(128, 0, 0), branco };
    if (letra == QLatin1String("E"))
        return { QColor(0, 0, 0), QColor(255, 255, 0) };
    if (letra == QLatin1String("A"))
        return { QColor(0, 0, 128), branco };
    return { branco, std::nullopt };
}

QColor corFatia(int grupo)
{
    static const QColor cores[]
        = { QColor(0, 128, 0), QColor(255, 0, 0), QColor(128, 0, 0), QColor(255, 255, 0), QColor(0, 0, 128) };
    return grupo >= 0 && grupo < 5 ? cores[grupo] : QColor(Qt::white);
}

QImage GeraGraficoRisco(const std::array<int, 5>& valores)
{
    QImage img(kLargura, kAltura, QImage::Format_RGB32);
    img.fill(Qt::white);
    int total = 0;
    for (const int v : valores)
        total += v >= 1 ? v : 0;
    // Returning here also avoids a division by zero in the slice angles.
    if (total == 0)
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Leaves 10 pixels at each side: 529 - 20 gives a circle of 509, centred in the picture.
    const int lado = std::min(kLargura, kAltura) - 20;
    const QRectF r((kLargura - lado) / 2.0, (kAltura - lado) / 2.0, lado, lado);
    // Qt's angles are in 1/16 degree, counter-clockwise from three o'clock.
    double inicio = 90.0;
    for (int g = 0; g < 5; ++g) {
        if (valores[g] < 1)
            continue;
        const double arco = 360.0 * valores[g] / total;
        p.setBrush(corFatia(g));
        // The negative span draws clockwise. Two equal groups get 180 degrees each: the first
        // starts at 1440 (90 x 16) and spans -2880, the second starts at six o'clock.
        p.drawPie(r, int(inicio * 16), -int(arco * 16));
        inicio -= arco;
    }
    return img;
}

Graficos graficos(const DadosPGR::LinhaInventario& mapa, const AgentesRisco& agentes)
{
    const auto um = [&](int tamanho, const std::array<QString, 5>& campos) {
        std::array<int, 5> v {};
        const bool algum
            = std::any_of(campos.begin(), campos.end(), [](const QString& s) { return !s.trimmed().isEmpty(); });
        // Flags without a listed agent leave the circle blank. The 5 is only a weight: three
        // flagged groups give 5/15 each, 120 degrees.
        if (algum)
            for (int g = 0; g < 5; ++g)
                v[g] = mapa.flags[tamanho][g] ? 5 : 0;
        return GeraGraficoRisco(v);
    };
    return { um(0, agentes.peq), um(1, agentes.med), um(2, agentes.gra) };
}

} // namespace MapaRiscoPGR
