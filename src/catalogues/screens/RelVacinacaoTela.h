#pragma once
// `TfrmRelVacinacao` ("Relatório de Vacinação"): the options of the
// vaccination report (one client or a holding, a vaccine or all, the
// situation shown, the summary), the cancellable run with its status and
// progress, and the preview of RelVacinacao::monta (the pages with the
// summary's bar chart). The client the main window had selected is
// restored when the screen closes.

#include "catalogues/RelVacinacao.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class TDMBase;

class TfrmRelVacinacao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelVacinacao(TDMBase& dm, QWidget* parent = nullptr);

    void confirma();
    void done(int r) override;
    // The options as chosen (for the run and for tests).
    RelVacinacao::Filtro filtro() const;
    bool agrupado() const;

private:
    void mudaModo();

    TDMBase& m_dm;
    int m_clienteAnterior = 0;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbVacina = nullptr;
    QComboBox* cbHolding = nullptr;
    QButtonGroup* m_situacao = nullptr;
    QRadioButton* rbCliente = nullptr;
    QRadioButton* rbHolding = nullptr;
    QGroupBox* rgTipo = nullptr;
    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;
    QCheckBox* cbResumo = nullptr;
    QGroupBox* gbStatus = nullptr;
    QLabel* lCliente = nullptr;
    QLabel* lStatus = nullptr;
    QProgressBar* pbVacina = nullptr;
    QLabel* lHolding = nullptr;
    QProgressBar* pbHolding = nullptr;
    QLabel* lRotHolding = nullptr;
    QLabel* lRotCliente = nullptr;
};
