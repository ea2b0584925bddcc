#pragma once
// `TfrmRelExamesRealizadosCompl` ("Complementares Solicitados"): the filters
// of the complementary exams requested in a period, the run under the wait
// window and the preview of RelExamesRealizadosCompl::relatorio. Choosing a
// client makes it the program's selected client.

#include "exam_reports/RelExamesRealizadosCompl.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmRelExamesRealizadosCompl : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelExamesRealizadosCompl(TDMBase& dm, QWidget* parent = nullptr);

    RelExamesRealizadosCompl::Filtro filtro() const;
    bool confirma();

private:
    TDMBase& m_dm;
    QComboBox* dblcbClientes = nullptr;
    QLabel* LabelCodCli = nullptr;
    QComboBox* cbComplementar = nullptr;
    QButtonGroup* rgResultado = nullptr;
    QGroupBox* rgExcluir = nullptr;
    QList<QCheckBox*> m_excluir; // Normal, Alterado, Não Realizado, Pendente, Externo
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QButtonGroup* rgAgrupar = nullptr;
    QCheckBox* cgPaginarCliente = nullptr;
};
