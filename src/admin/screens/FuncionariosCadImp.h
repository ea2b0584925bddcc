#pragma once
// `TfrmFuncionariosCadImp`: the staff listing of the selected company,
// grouped by department or by position, one department or position or all,
// shown in the shared preview through the report engine's list report: a
// heading per department (position) and its "Total:", then "Total Geral:".
// The staff screen opens it. A failure while building is shown and no report
// opens.

#include "platform/report/PreparedReport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QRadioButton;
class TDMBase;

class TfrmFuncionariosCadImp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFuncionariosCadImp(TDMBase& dm, QWidget* parent = nullptr);

    // Where the report goes (the shared preview unless a test replaces it).
    using Mostra = std::function<void(const zk::report::PreparedReport& relatorio, const QString& titulo)>;
    void setMostra(Mostra m) { m_mostra = std::move(m); }

    void confirma();

private:
    TDMBase& m_dm;
    QComboBox* cbDepartamento;
    QComboBox* cbCargo;
    QRadioButton* rbDepartamento;
    QRadioButton* rbCargo;
    Mostra m_mostra;
};
