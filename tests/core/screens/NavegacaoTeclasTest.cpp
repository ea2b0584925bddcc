// The one key walk of the forms: where Enter and Esc move the focus, the
// line break of Ctrl+Enter in a memo, and the keys it leaves to the control
// (a button's Enter, a combo box's open list).
#include "core/screens/NavegacaoTeclas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Six controls whose tab chain is their order of construction, so the member order is part of the
// fixture: reordering the declarations changes where Enter and Esc lead. The chain is a ring,
// which is why a step forward from `f` lands on `a`.
struct Tela : QDialog {
    QLineEdit* a = new QLineEdit(this);
    QComboBox* b = new QComboBox(this);
    QPushButton* c = new QPushButton(QStringLiteral("&Confirma"), this);
    QPlainTextEdit* d = new QPlainTextEdit(this);
    QLineEdit* e = new QLineEdit(this);
    QPushButton* f = new QPushButton(QStringLiteral("&Outro"), this); // no default, no auto-default
    Tela()
    {
        auto* v = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*> { a, b, c, d, e, f })
            v->addWidget(w);
        b->addItems({ QStringLiteral("um"), QStringLiteral("dois") });
        b->view(); // the open list exists before the keys are installed, as on most forms
        // The dialog's default button: Enter on a control that leaves the key to the window ends
        // in a click here.
        c->setDefault(true);
        d->setTabChangesFocus(true);
        // A push button in a dialog is auto-default unless told otherwise, and would then take
        // Enter as its own click. With this off, Enter on `f` goes to the dialog, which clicks
        // `c`: focus stays on `f` and `c` counts one click.
        f->setAutoDefault(false);
    }
    // Turns a case's letter into its control by distance from 'a': 'd' gives index 3, the memo.
    // Only 'a' to 'f' are valid, as nothing checks the range.
    QWidget* de(char n) const
    {
        const QWidget* const ws[] = { a, b, c, d, e, f };
        return const_cast<QWidget*>(ws[n - 'a']);
    }
};

// Picks the install call for a case: the whole form, the three controls `a`, `b` and `c`, or the
// window itself. The ComBotoes variants pass Botoes::Movem, so Enter moves on from a button
// instead of pressing it.
enum class Modo { Todos, TodosComBotoes, Lista, Janela, JanelaComBotoes };

TEST(NavegacaoTeclasTest, EnterAndEscWalkTheForm)
{
    struct Caso {
        const char* nome;
        Modo modo;
        char de;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        char para; // focus after the key; 0: the window closed
        // Counts clicks of `c` only, whichever control received the key.
        int cliques; // of the button
    };
    const Caso casos[] = {
        { "Enter na caixa vai à seguinte", Modo::Todos, 'a', Qt::Key_Return, Qt::NoModifier, 'b', 0 },
        { "Enter do teclado numérico também", Modo::Todos, 'b', Qt::Key_Enter, Qt::KeypadModifier, 'c', 0 },
        { "Esc volta à anterior e não fecha", Modo::Todos, 'b', Qt::Key_Escape, Qt::NoModifier, 'a', 0 },
        { "Esc no botão volta", Modo::Todos, 'c', Qt::Key_Escape, Qt::NoModifier, 'b', 0 },
        { "Enter no botão o pressiona", Modo::Todos, 'c', Qt::Key_Return, Qt::NoModifier, 'c', 1 },
        { "com botões que movem, Enter no botão segue", Modo::TodosComBotoes, 'c', Qt::Key_Return, Qt::NoModifier, 'd',
            0 },
        { "Enter no memo segue sem quebrar linha", Modo::Todos, 'd', Qt::Key_Return, Qt::NoModifier, 'e', 0 },
        { "Ctrl+Enter quebra a linha do memo", Modo::Todos, 'd', Qt::Key_Return, Qt::ControlModifier, 'd', 0 },
        { "Ctrl+Enter na caixa não anda", Modo::Todos, 'a', Qt::Key_Return, Qt::ControlModifier, 'a', 0 },
        { "lista: controle listado segue", Modo::Lista, 'a', Qt::Key_Return, Qt::NoModifier, 'b', 0 },
        { "lista: o botão listado segue", Modo::Lista, 'c', Qt::Key_Return, Qt::NoModifier, 'd', 0 },
        { "lista: fora dela, Esc fecha a janela", Modo::Lista, 'e', Qt::Key_Escape, Qt::NoModifier, 0, 0 },
        { "janela: o Enter que a caixa deixa segue", Modo::Janela, 'a', Qt::Key_Return, Qt::NoModifier, 'b', 0 },
        { "janela: o Esc que a lista deixa volta", Modo::Janela, 'b', Qt::Key_Escape, Qt::NoModifier, 'a', 0 },
        { "janela: Enter num botão é do botão padrão", Modo::Janela, 'f', Qt::Key_Return, Qt::NoModifier, 'f', 1 },
        { "janela com botões que movem: segue", Modo::JanelaComBotoes, 'f', Qt::Key_Return, Qt::NoModifier, 'a', 0 },
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // A new form for each case, so focus, memo text and a closed window do not carry over to
        // the next.
        Tela t;
        if (k.modo == Modo::Lista)
            NavegacaoTeclas::instala(&t, { t.a, t.b, t.c });
        else if (k.modo == Modo::Janela || k.modo == Modo::JanelaComBotoes)
            NavegacaoTeclas::instalaNaJanela(
                &t, k.modo == Modo::Janela ? NavegacaoTeclas::Botoes::Proprios : NavegacaoTeclas::Botoes::Movem);
        else
            NavegacaoTeclas::instala(
                &t, k.modo == Modo::Todos ? NavegacaoTeclas::Botoes::Proprios : NavegacaoTeclas::Botoes::Movem);
        QSignalSpy cliques(t.c, &QPushButton::clicked);
        t.show();
        t.activateWindow();
        // Focus and key checks need an active window; a failure here ends the whole test, leaving
        // the later cases unrun.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        t.de(k.de)->setFocus();
        QTest::keyClick(t.de(k.de), k.tecla, k.mod);
        // Tested before the letter is looked up, since 0 is no valid argument for `de`.
        if (k.para == 0) {
            EXPECT_FALSE(t.isVisible());
        } else {
            EXPECT_TRUE(t.isVisible());
            EXPECT_EQ(t.focusWidget(), t.de(k.para));
        }
        EXPECT_EQ(cliques.count(), k.cliques);
        // Only Ctrl+Enter in the memo may leave text. Plain Enter there must move on with the memo
        // still empty, and Ctrl+Enter in `a` must not reach it.
        const bool quebra = k.de == 'd' && k.mod == Qt::ControlModifier;
        EXPECT_EQ(t.d->toPlainText(), quebra ? QStringLiteral("\n") : QString());
    }
}

TEST(NavegacaoTeclasTest, AnOpenListKeepsItsKeys)
{
    Tela t;
    NavegacaoTeclas::instala(&t);
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.b->setFocus();
    t.b->showPopup();
    QAbstractItemView* v = t.b->view();
    // The open list is a window of its own, so the wait is on the view's window and not on the
    // form.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
    // Esc closes the list, not the form, and the focus stays on the box.
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.focusWidget(), t.b);
}

} // namespace
