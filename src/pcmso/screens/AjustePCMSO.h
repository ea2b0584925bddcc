#pragma once
// "Ajuste da Formatação (PCMSO)": the supervisor's adjustment of one client
// or of every client ("Todos"): the clinical periodicity of every group with
// the next periodic dates of their records, and the optional close-out of
// the pending complementary exams (AjustePCMSO::executa). The opener admits
// only the SUPERVISOR operator after his own password. The program's
// selected client follows the combo while the screen is open and is
// restored when it closes.

#include <QDialog>

class TDMBase;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmAjustePCMSO : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAjustePCMSO(TDMBase& dm, QWidget* parent = nullptr);

    QComboBox* cbCliente;
    QGroupBox* rgPeriodicidade;
    QList<QRadioButton*> itensPeriodicidade; // "Por faixa etária" .. "Não processar"
    QLabel* lFaixa;
    QGroupBox* cgBaixar;
    QCheckBox* ckBaixar;
    QWidget* pnBaixa;
    QLabel* lbaixa;
    QLabel* lajuste;
    QPushButton* bbConfirma;
    QPushButton* bbFecha;

    // The code of the chosen periodicity; empty for "Não processar".
    QString periodicidade() const;
    // "&Confirma": the questions, then the run; true when it ran and committed.
    bool confirma();
    void done(int r) override;

private:
    void atualizaPaineis();
    TDMBase& m_dm;
    int m_clienteAoAbrir;
};
