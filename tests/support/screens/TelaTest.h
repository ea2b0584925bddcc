#pragma once
// Fixture of the screen tests: a copy of the template database, a TDMBase
// connected to it as the running program connects (DmTest, the clinic 1
// selected), the scripted dialogs, and helpers that drive a screen as the
// operator would.
//
//     class ClientesTela : public zktest::TelaTest {};
//     TEST_F(ClientesTela, ...)
//     {
//         TfrmAlgumaCad tela(*dm);
//         digita(tela, "edNome", QStringLiteral("ACME"));
//         clica(tela, "btnGrava");
//         EXPECT_TRUE(dialogos->mostrou(QStringLiteral("...")));
//     }
//
// Widgets are found by object name (the names the screen gives them); a
// missing name fails the test with that name.

#include "core/DMBase.h"
#include "support/DialogosRoteiro.h"
#include "support/DmTest.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class RegistryScreen;

namespace zktest {

// Types `texto` into the emptied search box `caixa` key by key, with the
// focus in it, and presses Enter there.
void procuraComEnter(QLineEdit* caixa, const QString& texto);
// The values of `coluna` in every row of a registry screen's list, joined
// with "|" (what a failed comparison prints readably).
std::string valoresDaLista(RegistryScreen& tela, const QString& coluna);

// Runs `f` on the first visible top-level widget of type T once it is shown
// (a modal screen the code under test opens), from its own event loop; call
// before the action that opens it. The timer is returned so that a test
// whose screen never opens can stop it.
template <class T> QPointer<QTimer> quandoAbrir(std::function<void(T&)> f)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(top); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                f(*t);
                return;
            }
    });
    timer->start();
    return timer;
}

class TelaTest : public DmTest {
protected:
    void SetUp() override;

    // The widget of type W named `nome` inside `tela`; fails the test (and
    // gives null) when there is none.
    template <class W> static W* acha(const QWidget& tela, const char* nome)
    {
        W* x = tela.findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(x, nullptr) << "sem o widget " << nome;
        return x;
    }
    // Clicks the button named `botao`, first bringing forward the tab pages
    // that hold it (a hidden button is clicked as on its own tab).
    static void clica(QWidget& tela, const char* botao);
    // Clears the edit named `campo` (a line edit, a spin box, a combo box
    // that takes text, a text edit) and types `texto` into it key by key.
    static void digita(QWidget& tela, const char* campo, const QString& texto);
    // Sends one key (with modifiers) to the widget named `campo`.
    static void tecla(QWidget& tela, const char* campo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

    // Runs `f` on the first visible top-level widget of type T once it is
    // shown (a modal screen the code under test opens), from its own event
    // loop; call before the action that opens it.
    template <class T> static QPointer<QTimer> quandoAbrir(std::function<void(T&)> f)
    {
        return zktest::quandoAbrir<T>(std::move(f));
    }

    // The data module (DmTest's) goes in TearDown, before the previous
    // dialog service returns.
    DialogosGuard dialogos;
};

} // namespace zktest
