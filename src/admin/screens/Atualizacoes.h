#pragma once
// The pending-update notice shown before update scripts run: asks the user
// to close the program on the other desks. Its only button, and closing it
// in any way, leads to the run.

#include <QDialog>

class TfrmAtualizacoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAtualizacoes(QWidget* parent = nullptr);
    static QString titulo();
    static QString texto();
};
