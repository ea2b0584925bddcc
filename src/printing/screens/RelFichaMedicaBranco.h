#pragma once
// "Ficha Médica em Branco": the record form with every answer blank, in the
// graphic model (two pages per copy, as many copies as asked) or the
// system's model (one anamnesis sheet with the fourteen topics, whatever the
// count). Needs no selected client.

#include <QDialog>

class QLineEdit;
class QRadioButton;
class TDMBase;

class TfrmRelFichaMedicaBranco : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelFichaMedicaBranco(TDMBase& dm, QWidget* parent = nullptr);
    bool confirma();

private:
    TDMBase& m_dm;
    QLineEdit* edtQtdCopias = nullptr;
    QRadioButton* rbGrafica = nullptr;
    QRadioButton* rbPadrao = nullptr;
};
