#pragma once
// The automatic generation of groups: the warning page
// (TfrmEscopoGeracaoMens, "&Avançar" hands the go-ahead as its "Procede"
// property, which the main window's opener honours) and the generation
// screen (TfrmEscopoGeracao) of the selected client, with the clean-up
// option; GeracaoEscopo::gera runs it.

#include <QDialog>

class TDMBase;
class QCheckBox;
class QLabel;
class QPushButton;

class TfrmEscopoGeracaoMens : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEscopoGeracaoMens(TDMBase& dm, QWidget* parent = nullptr);
    QLabel* lAviso;
    QPushButton* bbAvancar;
    QPushButton* bbFecha;
};

class TfrmEscopoGeracao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEscopoGeracao(TDMBase& dm, QWidget* parent = nullptr);
    QLabel* lCliente;
    QCheckBox* cgLimpar;
    QLabel* lCuidado;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    // "&Confirma": true when the run committed (the screen then closes).
    bool confirma();

private:
    TDMBase& m_dm;
};
