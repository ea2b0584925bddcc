#pragma once
// Enter and Esc walking the options of a report screen: on each control
// given, Enter (or the keypad's Enter) moves the focus to the next control
// and Esc to the previous one, instead of pressing the default button or
// closing the window. The buttons keep their own keys. The formatting report
// and listing screens install it over their options.

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

class FocoPorTeclas : public QObject {
    Q_OBJECT
public:
    // `move(true)` moves forward, `move(false)` back: the window's own
    // focusNextPrevChild. The filter lives as long as `janela`.
    static void instala(QWidget* janela, const QList<QWidget*>& controles, std::function<void(bool)> move);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    FocoPorTeclas(QWidget* janela, std::function<void(bool)> move);
    std::function<void(bool)> m_move;
};
