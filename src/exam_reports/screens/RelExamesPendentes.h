#pragma once
// `TfrmRelExamesPendentes` ("Exames Pendentes"): the client (by the id its
// list carries), the period and the exam of the pending complementary
// exams, the run and the preview of RelExamesPendentes::relatorio.

#include "exam_reports/RelExamesPendentes.h"

#include <QDialog>

class QComboBox;
class TDMBase;

namespace zk::grid {
class DateEdit;
}

class TfrmRelExamesPendentes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelExamesPendentes(TDMBase& dm, QWidget* parent = nullptr);

    RelExamesPendentes::Filtro filtro() const;
    bool confirma();

private:
    TDMBase& m_dm;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbExame = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
};
