#pragma once
// The keyboard of the record dialogs (new record, header change, change of
// function): Enter moves to the next box, or presses the button that has
// the focus; Esc goes back to the previous box instead of closing. The
// dialogs derive from it; nothing here fails.

#include <QDialog>

class DialogoFicha : public QDialog {
    Q_OBJECT
public:
    explicit DialogoFicha(QWidget* parent = nullptr);
};
