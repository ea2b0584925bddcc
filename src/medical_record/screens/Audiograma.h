#pragma once
// The audiogram widgets of the audiometry screen; the drawing is
// DesenhoAudiograma's, shared with the printouts.

#include "medical_record/DesenhoAudiograma.h"

#include <QWidget>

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
