#pragma once
// `TfrmRelContratos` ("Impressão de Contratos"): prints the contract shown
// on the registry's maintenance page as a contract of service (model 1) or a
// commercial proposal (model 2), in the shared report window. The model and
// period are remembered for the next opening; "&Edita" edits the model's
// standard terms text.

#include "contracts/ImpressaoContratos.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TDMBase;

class TfrmRelContratos : public QDialog {
    Q_OBJECT
public:
    TfrmRelContratos(TDMBase& dm, int idContrato, QWidget* parent = nullptr);
    // The choices as the controls show them.
    ImpressaoContratos::Opcoes opcoes() const;
    void edita();
    void confirma();

private:
    TDMBase& m_dm;
    int m_contrato;
    QRadioButton* rbModelo1;
    QRadioButton* rbModelo2;
    QLineEdit* edPeriodo;
    QRadioButton* rbServicos;
    QRadioButton* rbExames;
    QRadioButton* rbServicosExames;
    QCheckBox* cbAgrupar;
    QCheckBox* cbOcultarTotal;
    QCheckBox* cbOcultarTermos;
};
