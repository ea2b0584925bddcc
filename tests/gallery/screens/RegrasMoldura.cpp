// The gallery's rules for where a window opens.
// - Fit: the window fits the screen's available area and lies on it, and
//   its centre is within 15 px across and 45 px down or up of its parent
//   window's centre (of the screen's when it has none): offscreen there is
//   no window frame, and Qt's own placement of a dialog allows for one it
//   guesses (10 px across, 40 px down).
#include "Regras.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace galeria {
namespace {

void confereMoldura(QWidget* janela, QStringList& falhas)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = janela->frameGeometry();
    if (g.width() > tela.width() || g.height() > tela.height())
        falhas << QStringLiteral("a janela tem %1×%2, maior que a tela %3×%4")
                      .arg(g.width())
                      .arg(g.height())
                      .arg(tela.width())
                      .arg(tela.height());
    else if (!tela.contains(g))
        falhas << QStringLiteral("a janela (%1,%2 %3×%4) sai da tela")
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height());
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
