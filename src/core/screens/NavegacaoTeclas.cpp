#include "core/screens/NavegacaoTeclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

NavegacaoTeclas::NavegacaoTeclas(QWidget* janela, Botoes botoes)
    : QObject(janela)
    , m_janela(janela)
    , m_botoes(botoes)
{
}

NavegacaoTeclas* NavegacaoTeclas::instala(QWidget* janela, Botoes botoes)
{
    auto* f = new NavegacaoTeclas(janela, botoes);
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            f->inclui(w);
    return f;
}

NavegacaoTeclas* NavegacaoTeclas::instala(QWidget* janela, const QList<QWidget*>& controles)
{
    auto* f = new NavegacaoTeclas(janela, Botoes::Movem);
    for (QWidget* w : controles)
        f->inclui(w);
    return f;
}

void NavegacaoTeclas::inclui(QWidget* controle)
{
    if (controle)
        controle->installEventFilter(this);
}

void NavegacaoTeclas::move(QWidget* janela, bool adiante)
{
    // Through the window's own Tab handling, so a form that orders its
    // focus itself (focusNextPrevChild) is followed.
    QKeyEvent tab(
        QEvent::KeyPress, adiante ? Qt::Key_Tab : Qt::Key_Backtab, adiante ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(janela->window(), &tab);
}

bool NavegacaoTeclas::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QObject::eventFilter(alvo, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter && k->key() != Qt::Key_Escape)
        return false;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || w->window() != m_janela->window())
        return false;
    if (enter && m_botoes == Botoes::Proprios && qobject_cast<QPushButton*>(w))
        return false;
    move(m_janela, enter);
    return true;
}
