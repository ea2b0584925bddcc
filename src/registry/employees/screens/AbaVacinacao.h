#pragma once
// The employee screen's vaccination tab: "Listagem" lists the employee's
// occupational vaccines with their status in its colours; "Lançamentos"
// shows the chosen vaccine, its status, its scheme ("Vacina") and its dates
// newest first, and lets the operator include, alter, save, cancel and
// delete one date ("Doses / Reforços"). Each save and delete is one
// transaction; a failure is shown and the edit kept. The status caption
// and the list are recomputed after every change.

#include <QDate>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;

namespace zk::data {
class Connection;
}
namespace zk::grid {
class DateEdit;
}

class AbaVacinacao : public QWidget {
    Q_OBJECT
public:
    AbaVacinacao(TDMBase& dm, zk::data::Connection& c, QWidget* parent = nullptr);

    // The employee's vaccines (the tab entered); 0: no employee.
    void carrega(int idCliente, int idEmpregado);
    int vacinaAtual() const;
    bool editando() const { return m_editando; }

    void inclui(); // "&Inclui"
    void altera(); // "&Altera"
    void grava(); // "&Grava"
    void cancela(); // "&Cancela"
    void elimina(); // "&Elimina"

    QTabWidget *pcVacinacao, *pcLancamentos;
    QTableWidget *dbgVacinas, *dbgReforcos;
    QLabel *lVacina, *lSituacao;
    QPlainTextEdit* mmConfiguracao;
    zk::grid::DateEdit* dbeDataReforco;
    QPushButton *bbIncluiRef, *bbAlteraRef, *bbEliminaRef, *bbGravaRef, *bbCancelaRef;

private:
    QDate hoje() const;
    void abreLancamentos();
    void processaSituacao(); // the caption and the list row of the current vaccine
    void recarregaDoses();
    void estado();

    TDMBase& m_dm;
    zk::data::Connection& m_c;
    int m_idCliente = 0;
    int m_idEmpregado = 0;
    bool m_editando = false;
    int m_idReforco = 0; // the row being altered; 0 while including
};
