#pragma once
// The complementary-exam programming screen of the selected client: the
// base-year panel, the employees picked one by one, the exam filters and the
// outputs (grouped by employee, exam or sector with the count per exam and
// the convocations, or the analytic grid), each in the shared preview.

#include "exam_reports/ProgExCompSelecao.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelProgExComp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelProgExComp(TDMBase& dm, QWidget* parent = nullptr);

    // "&Confirma": false when refused, empty, cancelled or failed.
    bool confirma();
    void selecionaTodos(bool selecionado);

private:
    int empresa() const;
    void processaAnoBase();
    void carregaEmpregados();
    void pesquisa(const QString& texto);

    TDMBase& m_dm;
    int m_idCliente = 0;
    int m_ultimoAnoBase = 0; // the client's last base year, as shown
    int m_anoEscolhido = 0; // the year chosen, 0 when none
    QVector<RelatoriosExames::ProgExComp::Empregado> m_empregados;
    QLabel* pCliente = nullptr;
    QComboBox* cbAnoBase = nullptr;
    QLabel* pAnoBasePCMSO = nullptr;
    QLabel* pRazaoCliente = nullptr;
    QLabel* pPeriodoPPRA_PCMSO = nullptr;
    QComboBox* cbExame = nullptr;
    zk::grid::DateEdit* edtDataLimite = nullptr;
    QButtonGroup* rgAgrupar = nullptr;
    QButtonGroup* rgSelExame = nullptr;
    QCheckBox* cgPendentes = nullptr;
    QCheckBox* cgConvocacao = nullptr;
    QLineEdit* edtDataHora = nullptr;
    QLabel* lDataHora = nullptr;
    QCheckBox* cgImprimirComoListagem = nullptr;
    QCheckBox* cgMostraValores = nullptr;
    QLineEdit* mePesquisa = nullptr;
    QTableWidget* vdbGrid = nullptr;
};
