/*
 * Shows one ear's audiogram and the key of its symbols, with the drawing itself left to the
 * Audiograma functions. A caller hands mostra a new drawing, which is kept as a copy, and Qt later
 * repaints from that copy, so several calls in a row may end in one paint.
 */
#include "medical_record/screens/Audiograma.h"

#include <QPainter>

using Audiometria::Conducao;
using Audiometria::Orelha;

AudiogramaView::AudiogramaView(Orelha orelha, QWidget* parent)
    : QWidget(parent)
    , m_orelha(orelha)
{
    setMinimumSize(320, 250); // about a third of a 768-line screen
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void AudiogramaView::mostra(const Audiometria::Desenho& d)
{
    m_desenho = d;
    update();
}

void AudiogramaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Audiograma::desenha(p, rect(), m_desenho, m_orelha);
}

LegendaAudiograma::LegendaAudiograma(Orelha orelha, QWidget* parent)
    : QWidget(parent)
    , m_orelha(orelha)
{
    setFixedWidth(34);
    setToolTip(orelha == Orelha::Direita ? QStringLiteral("Símbolos da orelha direita")
                                         : QStringLiteral("Símbolos da orelha esquerda"));
}

void LegendaAudiograma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0xC8, 0xC8, 0xC8));
    // Less one pixel each way, as a one-pixel outline would otherwise fall outside the right and
    // bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Air then bone, each: present, no response, masked, masked no response.
    const qreal passo = height() / 9.0;
    // k runs 0 to 7 over the eight symbols; at height 240 the step is 26.7, so they sit from y 21
    // to y 208.
    int k = 0;
    for (Conducao c : { Conducao::Aerea, Conducao::Ossea })
        for (const auto& [mascarado, ausente] : { std::pair { false, false }, std::pair { false, true },
                 std::pair { true, false }, std::pair { true, true } })
            Audiograma::desenhaSimbolo(
                p, QPointF(width() / 2.0, passo * (0.8 + k++)), 12, m_orelha, c, mascarado, ausente);
}
