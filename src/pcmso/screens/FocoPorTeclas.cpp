/*
 * An event filter, owned by the window it serves, that turns plain Enter and Esc on the chosen
 * controls into calls of one callback and swallows the key.
 */
#include "pcmso/screens/FocoPorTeclas.h"

#include <QKeyEvent>
#include <QWidget>

FocoPorTeclas::FocoPorTeclas(QWidget* janela, std::function<void(bool)> move)
    : QObject(janela)
    , m_move(std::move(move))
{
}

void FocoPorTeclas::instala(QWidget* janela, const QList<QWidget*>& controles, std::function<void(bool)> move)
{
    auto* f = new FocoPorTeclas(janela, std::move(move));
    for (QWidget* w : controles)
        w->installEventFilter(f);
}

bool FocoPorTeclas::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // With Ctrl or Alt held the key passes through; Shift and the keypad flag change nothing.
        if ((enter || k->key() == Qt::Key_Escape) && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_move(enter);
            return true;
        }
    }
    return QObject::eventFilter(alvo, e);
}
