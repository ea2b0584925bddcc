#pragma once
// The keys that walk a form: Enter (or the keypad's Enter) moves the focus
// to the next control and Esc to the one before, instead of pressing the
// default button or closing the window. Installed once per form:
//
//     NavegacaoTeclas::instala(this);                          // every control of the window
//     NavegacaoTeclas::instala(this, {cbCliente, cbSetor});    // only these
//
// Ctrl+Enter breaks the line in a memo. Another key with Ctrl or Alt stays
// with its control, and so does a key on a pop-up of the window (a combo box's open
// list takes Enter and Esc itself). On a button, Enter presses it unless
// the form says buttons move too; Esc on a button moves back. A control
// whose own handler does more (closing a picker, cancelling an edit) keeps
// its handler and is left out of the list.

#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

class NavegacaoTeclas : public QObject {
    Q_OBJECT
public:
    enum class Botoes {
        Proprios, // Enter on a button is the button's
        Movem, // Enter on a button moves on as well
    };

    // On every control of `janela` that takes the focus, as built so far.
    static NavegacaoTeclas* instala(QWidget* janela, Botoes botoes = Botoes::Proprios);
    // On `controles` only; Enter moves on from each of them, buttons included.
    static NavegacaoTeclas* instala(QWidget* janela, const QList<QWidget*>& controles);
    // On the keys the controls leave, as they reach the window (a line edit's
    // Enter, a check box's Esc). With Botoes::Proprios, Enter while a button
    // has the focus stays the window's (its default button).
    static NavegacaoTeclas* instalaNaJanela(QWidget* janela, Botoes botoes = Botoes::Proprios);

    // A control built after the installation.
    void inclui(QWidget* controle);

    // Moves the focus within `janela` as Tab (adiante) or Shift+Tab does.
    static void move(QWidget* janela, bool adiante);
    // The rule for a key `alvo` got, for a form that sorts its keys in a
    // filter of its own (the registry screens): true when it was taken.
    static bool trata(QWidget* janela, QObject* alvo, const QKeyEvent* k, Botoes botoes);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    NavegacaoTeclas(QWidget* janela, Botoes botoes);
    QWidget* m_janela;
    Botoes m_botoes;
};
