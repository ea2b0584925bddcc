#pragma once
// The main window's menu and toolbar wiring as data: each menu with its
// items (object name, caption, action or click handler, opener and the
// screen it opens) and each toolbar button with its page. The main window
// builds its menus and buttons from these tables; visibility is the rights'.
// How each screen opens (its guard, markers and refreshes) is its opener in
// the opener registry (core/screens/Telas.h), registered by its subsystem.

#include <QList>
#include <QString>

namespace MenuPrincipal {

struct Item {
    QString nome;
    QString caption;
    QString acao;     // action name, or the click handler's name
    bool onClick;     // a click handler: the action preconditions are skipped
    QString abridor;  // opener of the main window
    QString tela;     // screen class opened, empty for none
};

struct Menu {
    QString nome;
    QString caption;
    QString pai; // parent menu, empty for the menu bar
    QList<Item> itens;
};

struct Botao {
    QString pagina;
    QString captionPagina;
    QString nome;
    QString caption;
    QString abridor;
    QString tela; // screen opened directly, when the button has no opener
};

// The menus in menu-bar order ("&Relatórios" is the parent of two of them).
const QList<Menu>& menus();
// The top-level "eSocial" entry.
const Item& itemeSocial();
const QList<Botao>& botoes();

// Entries whose action has no handler (shown disabled) and entries that can
// be chosen but do nothing.
bool semAcao(const Item& item);
bool naoFazNada(const Item& item);
// Every menu entry in menu order, the top-level eSocial entry included.
QList<Item> todosItens();

} // namespace MenuPrincipal
