#pragma once
// `TfrmClientesContratosProc` ("Processar contratos"): asks the client
// registry whether to process the current client's contract or every
// client's. It only answers, through the data module's property
// "ProcessarContratos": 0 the current client, 1 all, left as the caller set
// it (-1) when closed.

#include <QDialog>

class QRadioButton;
class TDMBase;

class TfrmClientesContratosProc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmClientesContratosProc(TDMBase& dm, QWidget* parent = nullptr);

private:
    TDMBase& m_dm;
    QRadioButton* m_todos;
};
