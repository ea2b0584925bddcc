#pragma once
// The audiogram of one ear drawn with QPainter: frequencies along the top
// ("Frequência em Hertz (Hz)", 250 to 8k evenly spaced), the hearing level
// downwards from -10 to 120 dB ("Nível de audição em decibel (dbNA)", a
// line every 10), the air points joined (right ear a solid red line, left
// ear a navy dash-dot-dot line) and the conventional symbols: right ear red
// (air O, masked air triangle, bone <, masked bone [), left ear blue (air X,
// masked air square, bone >, masked bone ]); no response adds a downward
// arrow. One drawing routine serves the screen, the key and the printouts'
// pictures, so what prints is what the operator saw. Qt Gui only.

#include "medical_record/Audiometria.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace Audiograma {

void desenha(QPainter& p, const QRectF& area, const Audiometria::Desenho& d, Audiometria::Orelha o);
void desenhaSimbolo(QPainter& p, const QPointF& centro, qreal lado, Audiometria::Orelha o, Audiometria::Conducao c,
    bool mascarado, bool ausente);
// The ear's audiogram as a picture (PNG bytes for the printouts).
QImage imagem(const Audiometria::Desenho& d, Audiometria::Orelha o, const QSize& tamanho = QSize(800, 560));
QByteArray png(const Audiometria::Desenho& d, Audiometria::Orelha o, const QSize& tamanho = QSize(800, 560));

} // namespace Audiograma
