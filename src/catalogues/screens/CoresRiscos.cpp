/*
 * Maps a risk letter to a pair of background and text colours and applies it to single widgets or
 * to grid rows. daLetra holds the table; the bar colour and the delegate that reads ID_RISCO both
 * go through it, so a colour changed there reaches them all.
 */
#include "catalogues/screens/CoresRiscos.h"

#include <QPalette>
#include <QWidget>

namespace CoresRiscos {

namespace {
const QColor kBranco(255, 255, 255);
const QColor kAmarelo(255, 255, 0);
} // namespace

std::optional<Cor> daLetra(const QString& letra)
{
    // Normalised first, so " f " and "F" give the same pair.
    const QString l = letra.trimmed().toUpper();
    if (l == QLatin1String("F"))
        return Cor { QColor(0, 66, 0), kBranco };
    if (l == QLatin1String("Q"))
        return Cor { QColor(166, 0, 0), kBranco };
    if (l == QLatin1String("B"))
        return Cor { QColor(81, 0, 0), kBranco };
    if (l == QLatin1String("E"))
        return Cor { QColor(0, 0, 0), kAmarelo };
    if (l == QLatin1String("X"))
        return Cor { QColor(0, 0, 79), kBranco };
    return std::nullopt;
}

std::optional<QColor> barraDaLetra(const QString& letra)
{
    // E is the exception: its background is black, so the bar takes the yellow of its text
    // instead.
    if (letra.trimmed().toUpper() == QLatin1String("E"))
        return kAmarelo;
    if (const auto c = daLetra(letra))
        return c->fundo;
    return std::nullopt;
}

void pinta(QWidget* w, const Cor& c)
{
    w->setAutoFillBackground(true);
    // name() gives the #rrggbb form, so the background of F, (0, 66, 0), becomes #004200.
    w->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(c.fundo.name(), c.texto.name()));
}

// The rule is moved into the adapter, which keeps it as long as the delegate needs it.
Delegado::Delegado(Regra regra, QObject* parent)
    : zk::grid::RowColourDelegate(
        [regra = std::move(regra)](int linha) -> std::optional<zk::grid::RowColour> {
            if (const auto c = regra(linha))
                return zk::grid::RowColour { c->fundo, c->texto };
            return std::nullopt;
        },
        parent)
{
}

// The model is captured by reference and read at painting time, so it must outlive the delegate.
Delegado::Delegado(zk::grid::PagedQueryModel& modelo, QObject* parent)
    : Delegado(
        [&modelo](int linha) { return daLetra(modelo.value(linha, QStringLiteral("ID_RISCO")).toString()); }, parent)
{
}

} // namespace CoresRiscos
