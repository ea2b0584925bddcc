#pragma once
// The dismissed employees' screens: the list of dismissed employees
// (`TfrmEmpregadosCadDemitidos`) with its search, marks and actions on the
// row's own client and employee, the list of readmitted employees
// (`TfrmEmpregadosCadReadmitidos`) and the pending-exams view
// (`TfrmVisualizaPendencias`).

#include <QColor>
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TDMBase;

namespace zk::report {
class PreparedReport;
}

namespace zk::grid {
class DataGrid;
class PagedQueryModel;
} // namespace zk::grid

class TfrmVisualizaPendencias : public QDialog {
    Q_OBJECT
public:
    TfrmVisualizaPendencias(TDMBase& dm, int idCliente, int codigo, const QString& nome, QWidget* parent = nullptr);
    QTextEdit* rePendencia = nullptr;
};

class TfrmEmpregadosCadReadmitidos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadReadmitidos(TDMBase& dm, QWidget* parent = nullptr);
    zk::grid::DataGrid* dbgManut = nullptr;
    zk::grid::PagedQueryModel* lista = nullptr;
};

class TfrmEmpregadosCadDemitidos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmpregadosCadDemitidos(TDMBase& dm, QWidget* parent = nullptr);
    QComboBox* cbPesquisa = nullptr;
    QLineEdit* mePesquisa = nullptr;
    QCheckBox* cgProcurarTodos = nullptr;
    QPushButton *bbBusca = nullptr, *bbCancelaDemissao = nullptr, *bbAlteraFicha = nullptr, *bbVisualiza = nullptr,
                *bbAlteraCad = nullptr, *bbImprime = nullptr, *bbPPP = nullptr, *bbIncluiDemitido = nullptr;
    zk::grid::DataGrid* dbgManut = nullptr;
    zk::grid::PagedQueryModel* lista = nullptr;

    void busca();
    void cancelaDemissao();
    void fichaMedica();
    void visualizaFicha();
    void ppp();
    void duploClique();
    void imprime();
    // Text and background of a cell; both invalid: the grid's own. A row
    // whose latest occupational record is no dismissal record is red on
    // white, the name of one without any record white on maroon.
    std::pair<QColor, QColor> cores(int linha, int coluna) const;
    // Shows a report (the preview; tests replace it).
    std::function<void(const zk::report::PreparedReport&, const QString& titulo)> mostra;

private:
    int linha() const;
    TDMBase& m_dm;
};
