#pragma once
// "PCMSO - Importação": the scope screen's "Imp&ortar de outro PCMSO". The
// notice says what the import does; the operator picks the origin client
// (by its id in the list) for the destination (the selected client, in the
// base year the scope screen shows) and confirms the replacement;
// ImportaPCMSOCliente::importa runs it. Opened without the scope screen, the
// destination is the selected client's last base year.

#include "pcmso/ContextoEscopo.h"

#include <QDialog>

class TDMBase;
class QComboBox;
class QLabel;
class QPushButton;

class TfrmImportaPCMSOCliente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportaPCMSOCliente(TDMBase& dm, QWidget* parent = nullptr);

    QLabel* lAviso;
    QLabel* lDestino;
    QComboBox* cbOrigem;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    const ContextoEscopo& destino() const { return m_destino; }
    // "&Confirma": the checks, the question and the import; true when it ran.
    bool confirma();

private:
    TDMBase& m_dm;
    ContextoEscopo m_destino;
};
