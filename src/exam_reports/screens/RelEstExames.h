#pragma once
// `TfrmRelEstExames` ("Estatístico de Exames"): the base year, all clients,
// one client or a holding, the pending and walk-in choices of the exam
// statistics; the run and the preview (also when empty).

#include "exam_reports/RelEstExames.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TDMBase;

class TfrmRelEstExames : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelEstExames(TDMBase& dm, QWidget* parent = nullptr);

    RelEstExames::Filtro filtro() const;
    bool confirma();

private:
    void mudaSelecao();

    TDMBase& m_dm;
    QLineEdit* edtAnoBase = nullptr;
    QButtonGroup* rgImprimir = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbHolding = nullptr;
    QCheckBox* cgExamesPendentes = nullptr;
    QCheckBox* cgExcluirTipo = nullptr;
};
