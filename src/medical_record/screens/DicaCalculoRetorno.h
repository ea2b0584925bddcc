#pragma once
// The help window on the next periodic date ("&Dica para cálculo" of the
// record editor): the rule's text, "&Ok" and the close button close it.

#include <QDialog>

class QPushButton;

class TfrmFichaMedicaDicaCalculoRetorno : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFichaMedicaDicaCalculoRetorno(QWidget* parent = nullptr);

    QPushButton* bbOk = nullptr;
    QPushButton* bbFecha = nullptr;
};
