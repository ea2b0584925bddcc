#pragma once
// "Agendamento" (TfrmAgendamentoImp): the appointment book of one
// professional for a period, optionally by exam and operator, in the order
// "Por Profissional" or "Por Data", shown in the shared preview. A "Data
// Final" that is no date means no upper bound.

#include "scheduling/ConsultaAgendamentos.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
}
namespace zk::report {
class PreparedReport;
}

class TfrmAgendamentoImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAgendamentoImp(TDMBase& dm, QWidget* parent = nullptr);

    // The date the fields start on (the day agenda's).
    void defineData(const QDate& data);
    // The filters as chosen; nullopt (with its message) when the dates are
    // out of order.
    std::optional<ConsultaAgendamentos::Filtro> filtro();
    // "&Confirma": the rows, then the preview; false when nothing was shown.
    bool confirma();

    QRadioButton* rbPorProfissional = nullptr;
    QRadioButton* rbPorData = nullptr;
    zk::grid::DateEdit* edtDataInicial = nullptr;
    zk::grid::DateEdit* edtDataFinal = nullptr;
    QComboBox* cbProfissional = nullptr;
    QComboBox* cbExame = nullptr;
    QComboBox* cbAtendente = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
private:
    TDMBase& m_dm;
};
