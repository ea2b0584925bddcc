/*
 * Makes Enter move the focus forward and Esc move it back. The install functions differ in which
 * widgets they watch; from there eventFilter() hands key presses to trata(), which decides whether
 * the key navigates, and move() replaces it with a Tab sent to the window.
 */
#include "core/screens/NavegacaoTeclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

NavegacaoTeclas::NavegacaoTeclas(QWidget* janela, Botoes botoes)
    : QObject(janela)
    , m_janela(janela)
    , m_botoes(botoes)
{
}

// Takes the controls that exist now and can have the focus; ones created later need inclui().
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

// The window sees a key after the focused control has ignored it, so controls that use Enter or
// Esc themselves keep them.
NavegacaoTeclas* NavegacaoTeclas::instalaNaJanela(QWidget* janela, Botoes botoes)
{
    auto* f = new NavegacaoTeclas(janela, botoes);
    f->inclui(janela);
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
    return trata(m_janela, alvo, static_cast<QKeyEvent*>(e), m_botoes);
}

bool NavegacaoTeclas::trata(QWidget* janela, QObject* alvo, const QKeyEvent* k, Botoes botoes)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter && k->key() != Qt::Key_Escape)
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    // Keys of another window, such as a dialog that is a child of this one, are left alone.
    if (!w || w->window() != janela->window())
        return false;
    if (enter && (k->modifiers() & Qt::ControlModifier)) {
        // A memo (its viewport gets the key when clicked) breaks the line.
        auto* memo = qobject_cast<QPlainTextEdit*>(w);
        if (!memo)
            memo = qobject_cast<QPlainTextEdit*>(w->parentWidget());
        if (memo) {
            // A read-only memo gets no new line but still uses up the key.
            if (!memo->isReadOnly())
                memo->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // On the window, the key comes from the control that has the focus.
    QWidget* origem = w == janela ? janela->focusWidget() : w;
    if (enter && botoes == Botoes::Proprios && qobject_cast<QPushButton*>(origem))
        return false;
    // Using up Esc also keeps a QDialog from closing on it.
    move(janela, enter);
    return true;
}
