/*
 * Paints one ear's audiogram on whatever QPainter it is given, and wraps that painting into a
 * picture or PNG bytes. Control runs one way: png asks imagem for a picture, imagem opens a
 * painter on it and calls desenha, and desenha lays out the grid and calls desenhaSimbolo for each
 * symbol. Positions arrive in audiogram units and turn into pixels only inside desenha, while
 * desenhaSimbolo works in pixels. No state outlives a call, and both drawing functions save and
 * restore the painter, so the caller's pen, font and clip come back unchanged.
 */
#include "medical_record/DesenhoAudiograma.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

using Audiometria::Conducao;
using Audiometria::Orelha;

namespace Audiograma {

namespace {

constexpr double kXMin = 0, kXMax = 105;
constexpr double kYMin = -10, kYMax = 120;

QColor cor(Orelha o)
{
    return o == Orelha::Direita ? QColor(Qt::red) : QColor(Qt::blue);
}

} // namespace

void desenhaSimbolo(QPainter& p, const QPointF& c, qreal lado, Orelha o, Conducao cd, bool mascarado, bool ausente)
{
    p.save();
    QPen caneta(cor(o), std::max<qreal>(1.5, lado / 7));
    p.setPen(caneta);
    p.setBrush(Qt::NoBrush);
    const qreal r = lado / 2;
    const bool direita = o == Orelha::Direita;
    if (cd == Conducao::Aerea) {
        if (direita && !mascarado)
            p.drawEllipse(c, r, r);
        else if (direita) {
            const QPointF t[3] = { { c.x(), c.y() - r }, { c.x() + r, c.y() + r }, { c.x() - r, c.y() + r } };
            p.drawPolygon(t, 3);
        } else if (!mascarado) {
            p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
            p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        } else
            p.drawRect(QRectF(c.x() - r, c.y() - r, lado, lado));
    } else {
        // Bone symbols stand beside the frequency, on the ear's side: the
        // right ear's "<" and "[" to the left, the left ear's ">" and "]" to
        // the right.
        const qreal s = direita ? -1 : 1;
        // Only the outer half of the symbol's box is used: for a right ear at x = 100 with a side
        // of 20, the strokes run from 100 to 90.
        const qreal ponta = c.x() + s * r;
        if (!mascarado) {
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(ponta, c.y()));
            p.drawLine(QPointF(ponta, c.y()), QPointF(c.x(), c.y() + r));
        } else {
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(ponta, c.y() - r));
            p.drawLine(QPointF(ponta, c.y() - r), QPointF(ponta, c.y() + r));
            p.drawLine(QPointF(ponta, c.y() + r), QPointF(c.x(), c.y() + r));
        }
    }
    if (ausente) { // a downward arrow, away from the ear's side
        const qreal s = direita ? -1 : 1;
        const QPointF a(c.x() + s * r * 0.9, c.y() + r * 0.9);
        const QPointF b(a.x() + s * r * 0.9, a.y() + r * 1.2);
        p.drawLine(a, b);
        p.drawLine(b, QPointF(b.x(), b.y() - r * 0.6));
        p.drawLine(b, QPointF(b.x() - s * r * 0.6, b.y()));
    }
    p.restore();
}

void desenha(QPainter& p, const QRectF& area, const Audiometria::Desenho& d, Orelha o)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    QFont f = p.font();
    // A height of 560 gives 21, held to 18; a height of 100 gives 3, raised to 8. The margins
    // below are built on this font's line height.
    f.setPixelSize(std::clamp<int>(int(area.height() / 26), 8, 18));
    p.setFont(f);
    const QFontMetricsF fm(f);
    const qreal linha = fm.height();
    // Room for the titles and the labels: the frequency title and labels on
    // top, the labels again below, the level title and labels on the left.
    const QRectF g(
        area.left() + linha * 1.3 + fm.horizontalAdvance(QStringLiteral("-100")) + 4, area.top() + linha * 2.3, 0, 0);
    QRectF grade(g.topLeft(), QPointF(area.right() - 8, area.bottom() - linha * 1.3));
    // Linear maps from audiogram units to pixels, with higher levels lower down: on a grid 520
    // pixels high, 0 dB falls 10/130 of the way, 40 pixels under the top. Values outside the
    // limits are not clamped and land outside the grid.
    const auto px = [&](double x) { return grade.left() + (x - kXMin) / (kXMax - kXMin) * grade.width(); };
    const auto py = [&](double y) { return grade.top() + (y - kYMin) / (kYMax - kYMin) * grade.height(); };

    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawText(QRectF(grade.left(), area.top(), grade.width(), linha), Qt::AlignCenter,
        QStringLiteral("Frequência em Hertz (Hz)"));
    const QStringList& rotulos = Audiometria::rotulosFrequencias();
    for (int i = 0; i < Audiometria::kFrequencias; ++i) {
        const qreal x = px(Audiometria::posicaoFrequencia(i));
        p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
        p.drawLine(QPointF(x, grade.top()), QPointF(x, grade.bottom()));
        p.setPen(Qt::black);
        const QRectF topo(x - 30, area.top() + linha * 1.1, 60, linha);
        p.drawText(topo, Qt::AlignCenter, rotulos.at(i));
        p.drawText(QRectF(x - 30, grade.bottom() + 2, 60, linha), Qt::AlignCenter, rotulos.at(i));
    }
    for (int db = int(kYMin); db <= int(kYMax); db += 10) {
        const qreal y = py(db);
        p.setPen(QPen(db == 0 ? QColor(0x80, 0x80, 0x80) : QColor(0xC8, 0xC8, 0xC8), 1));
        p.drawLine(QPointF(grade.left(), y), QPointF(grade.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(grade.left() - 60, y - linha / 2, 56, linha), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(db));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(grade);
    // The turned axes are confined to this inner save and restore, because the points below are
    // drawn in the unrotated system. After the turn the local x axis runs up the page, so the
    // text's box is as wide as the grid is high.
    p.save();
    p.translate(area.left() + linha * 0.9, grade.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-grade.height() / 2, -linha, grade.height(), linha), Qt::AlignCenter,
        QStringLiteral("Nível de audição em decibel (dbNA)"));
    p.restore();

    // Leaves one text line around the grid, so symbols on its edge can reach past it while points
    // far outside the limits do not run over the rest of the picture.
    p.setClipRect(grade.adjusted(-linha, -linha, linha, linha));
    QPen tracado(o == Orelha::Direita ? QColor(Qt::red) : QColor(0, 0, 0x80), 2);
    tracado.setStyle(o == Orelha::Direita ? Qt::SolidLine : Qt::DashDotDotLine);
    p.setPen(tracado);
    // Starts at the second point, so an empty or one-point line draws nothing. The symbols come
    // afterwards and lie on top of the line.
    for (int i = 1; i < d.linhaAerea.size(); ++i)
        p.drawLine(QPointF(px(d.linhaAerea[i - 1].first), py(d.linhaAerea[i - 1].second)),
            QPointF(px(d.linhaAerea[i].first), py(d.linhaAerea[i].second)));
    const qreal lado = std::clamp<qreal>(grade.height() / 18, 7, 22);
    for (const Audiometria::Simbolo& s : d.simbolos)
        desenhaSimbolo(p, QPointF(px(s.x), py(s.y)), lado, o, s.conducao, s.mascarado, s.ausente);
    p.restore();
}

QImage imagem(const Audiometria::Desenho& d, Orelha o, const QSize& tamanho)
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    desenha(p, QRectF(QPointF(0, 0), QSizeF(tamanho)), d, o);
    return img;
}

// A size with no pixels gives a null QImage, for which save writes nothing, and the bytes come
// back empty.
QByteArray png(const Audiometria::Desenho& d, Orelha o, const QSize& tamanho)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem(d, o, tamanho).save(&b, "PNG");
    return bytes;
}

} // namespace Audiograma
