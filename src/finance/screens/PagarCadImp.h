#pragma once
// TfrmPagarCadImp, "Impressão do Contas a Pagar": prints the payables
// screen's list, with its filter, in one of five layouts; it stays open
// after printing and leaves the screen's list as it was.
#include <QDialog>

class QRadioButton;
class TDMBase;
class TfrmPagarCad;

class TfrmPagarCadImp : public QDialog {
    Q_OBJECT
public:
    TfrmPagarCadImp(TDMBase& dm, TfrmPagarCad& tela, QWidget* parent = nullptr);

private:
    void confirma();

    TDMBase& m_dm;
    TfrmPagarCad& m_tela;
    QList<QRadioButton*> m_formas;
};
