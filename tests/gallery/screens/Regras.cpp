/*
 * Keeps a list of rules and runs those of one moment over a window, each appending its faults to
 * the same string list. The rest are measuring helpers the rules share: they classify widgets by
 * walking up their parents, and measure text and contrast. Registration has to come before the
 * run, since a pass sees just what the list holds by then.
 */
#include "Regras.h"

#include "core/screens/Estilo.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QWidget>

#include <utility>

namespace galeria {

namespace {

// A function-local static is built on first call, so rules registered from constants in other
// source files find a live list whatever order those files initialise in.
QList<std::pair<Quando, Regra>>& lista()
{
    static QList<std::pair<Quando, Regra>> l;
    return l;
}

} // namespace

int registra(Quando quando, Regra regra)
{
    lista().append({ quando, regra });
    return int(lista().size());
}

void aplica(Quando quando, QWidget* janela, QStringList& falhas)
{
    for (const auto& [q, r] : lista())
        if (q == quando)
            r(janela, falhas);
}

bool interno(const QWidget* w, const QWidget* janela)
{
    // The walk starts at the parent, so a combo box placed straight on a form is not inner, while
    // the line edit inside it is.
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QComboBox*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QTabBar*>(p))
            return true;
    return w->objectName().startsWith(u"qt_");
}

bool paginaRolante(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    // QAbstractScrollArea puts its page inside a viewport widget, so the area is two parents up
    // from the page.
    auto* area = p ? qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) : nullptr;
    return area && area->viewport() == p;
}

bool eEntrada(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    if (qobject_cast<const QLineEdit*>(w)) {
        const QWidget* p = w->parentWidget();
        return !(qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p));
    }
    return false;
}

QString nomeDe(const QWidget* w)
{
    const QString n = w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), n);
}

// An & mnemonic is measured like any other character, so strip it from label text first.
int larguraDoTexto(const QWidget* w, const QString& texto)
{
    int m = 0;
    for (const QString& linha : texto.split(u'\n'))
        m = qMax(m, w->fontMetrics().horizontalAdvance(linha));
    return m;
}

int larguraUtilDaLinha(QLineEdit* e)
{
    QStyleOptionFrame op;
    op.initFrom(e);
    op.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &op, e);
    const QMargins m = e->textMargins();
    // With contents 100 px wide and text margins of 3 and 5, 88 px remain.
    return r.width() - m.left() - m.right() - 4; // QLineEdit's own 2 px on each side
}

// The contrast of what shows in `r` of the picture: its commonest colour
// (the background) against the colour that stands out most from it (the
// text's own, at the core of its strokes).
double contrasteVisto(const QImage& img, const QRect& r)
{
    QHash<QRgb, int> contagem;
    const QRect dentro = r.intersected(img.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            ++contagem[img.pixel(x, y) | 0xFF000000u];
    // An empty or one-colour area has no text to judge, so it gets 21, the top of the WCAG scale.
    if (contagem.size() < 2)
        return 21.0;
    QRgb fundo = 0;
    int maior = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        if (it.value() > maior) {
            maior = it.value();
            fundo = it.key();
        }
    double melhor = 1.0;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it)
        melhor = qMax(melhor, Geral::Contraste(QColor(fundo), QColor(it.key())));
    return melhor;
}

} // namespace galeria
