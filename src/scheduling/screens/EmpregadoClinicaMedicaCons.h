#pragma once
// "Consulta de Empregado/Exames" (TfrmEmpregadoClinicaMedicaCons): finds the
// patients of the agenda by the first letters of their names (case and
// accents ignored) and lists every appointment of the chosen one on the
// "Consulta" page, which shows only when there is one. Read-only.

#include "scheduling/ConsultaAgendamentos.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmEmpregadoClinicaMedicaCons : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadoClinicaMedicaCons(TDMBase& dm, QWidget* parent = nullptr);

    void busca();
    // The appointments of the selected name; false when it has none.
    bool consulta();
    bool consultaVisivel() const;

    QTabWidget* pcPaginas = nullptr;
    QLineEdit* edNome = nullptr;
    QPushButton* bbBusca = nullptr;
    QTableWidget* dbgPacientes = nullptr;
    QTableWidget* dbgAgendamentos = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TDMBase& m_dm;
};
