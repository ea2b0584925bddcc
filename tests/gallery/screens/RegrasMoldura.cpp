// The gallery's rules for where a window opens.
// - Fit: the window, with the frame the window manager draws around it, fits
//   the work area of a 1366×768 desktop under a 40 px panel: 1366×728.
//   Offscreen there is no frame, so the client area is measured, and the
//   frame is allowed 28 px of height (a title bar with the bottom border) and
//   none of width (side borders drawn inside the window's shadow): a client
//   area of at most 1366×700. A window that opens maximised is given the
//   work area by the window manager: it must ask for it (its window state)
//   and its contents must fit that area (its minimum size at most 1366×700);
//   the window manager places it. Any other window lies on the screen.
//   The windows that fill the work area (abreMaximizada) must open maximised.
// - Centre: a window that is not maximised has its centre within 15 px
//   across and 45 px down or up of its parent window's centre (of the
//   screen's when it has none): Qt's own placement of a dialog allows for a
//   frame it guesses (10 px across, 40 px down).
#include "Regras.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace galeria {
namespace {

// The client area a framed window has on the work area.
constexpr QSize kClienteMaximo(1366, 700);

// The windows that open maximised, by class: they fill the work area.
bool abreMaximizada(const QWidget* janela)
{
    static const QStringList classes = {
        QStringLiteral("TfrmAgendaCad"),
        QStringLiteral("TfrmAgendamento"),
        QStringLiteral("TfrmAgentesCadAssocNocivos"),
        QStringLiteral("TfrmCalendarioVacinacao"),
        QStringLiteral("TfrmConsultaCalendarioVac"),
        QStringLiteral("TfrmEscopoPCMSO"),
        QStringLiteral("TfrmFichaMedicaCad"),
        QStringLiteral("TfrmPagarCad"),
        QStringLiteral("TfrmPrincipal"),
        QStringLiteral("TfrmRelAutorizacao"),
        QStringLiteral("TfrmRelFaturamento"),
    };
    return classes.contains(QString::fromLatin1(janela->metaObject()->className()));
}

QString tamanho(const QSize& s)
{
    return QStringLiteral("%1×%2").arg(s.width()).arg(s.height());
}

// The smallest size the window's contents take.
QSize minimoDe(const QWidget* janela)
{
    QSize m = janela->minimumSizeHint();
    if (const QLayout* l = janela->layout())
        m = m.expandedTo(l->totalMinimumSize());
    return m.expandedTo(janela->minimumSize());
}

void confereMoldura(QWidget* janela, QStringList& falhas)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = janela->frameGeometry();
    const bool maximizada = janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize minimo = minimoDe(janela);
    if (abreMaximizada(janela) && !maximizada)
        falhas << QStringLiteral("a janela %1 não abre maximizada").arg(nomeDe(janela));
    if (maximizada) {
        if (minimo.width() > kClienteMaximo.width() || minimo.height() > kClienteMaximo.height())
            falhas << QStringLiteral("a janela abre maximizada, mas seu conteúdo pede ao menos %1, maior que os %2 "
                                     "de uma tela com barra de título e painel")
                          .arg(tamanho(minimo), tamanho(kClienteMaximo));
        // Where it lies is the window manager's.
        return;
    }
    if (g.width() > kClienteMaximo.width() || g.height() > kClienteMaximo.height())
        falhas << QStringLiteral("a janela tem %1 sem a moldura (seu conteúdo pede ao menos %3), maior que os %2 "
                                 "de uma tela com barra de título e painel, e não abre maximizada")
                      .arg(tamanho(g.size()), tamanho(kClienteMaximo), tamanho(minimo));
    if (!tela.contains(g))
        falhas << QStringLiteral("a janela (%1,%2 %3) sai da tela").arg(g.x()).arg(g.y()).arg(tamanho(g.size()));
    const QWidget* pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    const QPoint centro = pai ? pai->frameGeometry().center() : tela.center();
    const QPoint desvio = g.center() - centro;
    if (qAbs(desvio.x()) > 15 || qAbs(desvio.y()) > 45)
        falhas << QStringLiteral("a janela %6×%7 abre em %1,%2, fora do centro de %3 (%4,%5)")
                      .arg(g.center().x())
                      .arg(g.center().y())
                      .arg(pai ? QStringLiteral("sua janela-mãe") : QStringLiteral("a tela"))
                      .arg(centro.x())
                      .arg(centro.y())
                      .arg(g.width())
                      .arg(g.height());
}

const int moldura = registra(Quando::Janela, &confereMoldura);

} // namespace
} // namespace galeria
