#pragma once
// `TfrmRelExamesRealizados` ("Exames Clínicos Realizados"): the filters of
// the clinical exams performed in a period, the run under the wait window
// and the preview of RelExamesRealizados::relatorio. Choosing a client makes
// it the program's selected client and lists its sectors.

#include "exam_reports/RelExamesRealizados.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmRelExamesRealizados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelExamesRealizados(TDMBase& dm, QWidget* parent = nullptr);

    // The filters as chosen.
    RelExamesRealizados::Filtro filtro() const;
    // "&Confirma": false when refused, empty or cancelled.
    bool confirma();

private:
    void mudouCliente();
    void ignoraTodos(bool marcado);
    void desmarcaIgnorados();

    TDMBase& m_dm;
    QComboBox* dblcbClientes = nullptr;
    QLabel* LabelCodCli = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbProfissional = nullptr;
    QComboBox* cbAtendente = nullptr;
    QComboBox* cbExame = nullptr;
    QButtonGroup* rgSituacao = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QButtonGroup* rgAgrupar = nullptr;
    QCheckBox* cgSumario = nullptr;
    QCheckBox* cgPaginarCliente = nullptr;
    QList<QCheckBox*> m_ignorar; // in the order of RelExamesRealizados::kCodigosIgnorar
    QCheckBox* cgIgnorarTodosNaoClinicos = nullptr;
    QCheckBox* cgGeraeSocial = nullptr;
    QCheckBox* cgEnviaeSocial = nullptr;
    QCheckBox* cgOcultarAtendente = nullptr;
};
