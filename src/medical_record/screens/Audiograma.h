#pragma once
// The audiogram of one ear drawn with QPainter: frequencies along the top
// ("Frequência em Hertz (Hz)", 250 to 8k evenly spaced), the hearing level
// downwards from -10 to 120 dB ("Nível de audição em decibel (dbNA)", a
// line every 10), the air points joined (right ear a solid red line, left
// ear a navy dash-dot-dot line) and the conventional symbols: right ear red
// (air O, masked air triangle, bone <, masked bone [), left ear blue (air X,
// masked air square, bone >, masked bone ]); no response adds a downward
// arrow. One drawing routine serves the screen, the key and the printouts'
// pictures, so what prints is what the operator saw.

#include "medical_record/Audiometria.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

class QPainter;

namespace Audiograma {

void desenha(QPainter& p, const QRectF& area, const Audiometria::Desenho& d, Audiometria::Orelha o);
void desenhaSimbolo(QPainter& p, const QPointF& centro, qreal lado, Audiometria::Orelha o, Audiometria::Conducao c,
    bool mascarado, bool ausente);
// The ear's audiogram as a picture (PNG bytes for the printouts).
QImage imagem(const Audiometria::Desenho& d, Audiometria::Orelha o, const QSize& tamanho = QSize(800, 560));
QByteArray png(const Audiometria::Desenho& d, Audiometria::Orelha o, const QSize& tamanho = QSize(800, 560));

} // namespace Audiograma

// The live audiogram of one ear on the screen.
class AudiogramaView : public QWidget {
    Q_OBJECT
public:
    AudiogramaView(Audiometria::Orelha orelha, QWidget* parent = nullptr);
    void mostra(const Audiometria::Desenho& d);
    const Audiometria::Desenho& desenho() const { return m_desenho; }
    QSize sizeHint() const override { return { 560, 240 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Audiometria::Orelha m_orelha;
    Audiometria::Desenho m_desenho;
};

// The narrow key of one ear's eight symbols.
class LegendaAudiograma : public QWidget {
    Q_OBJECT
public:
    LegendaAudiograma(Audiometria::Orelha orelha, QWidget* parent = nullptr);
    QSize sizeHint() const override { return { 34, 240 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Audiometria::Orelha m_orelha;
};
