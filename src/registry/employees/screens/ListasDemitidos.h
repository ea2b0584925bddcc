#pragma once
// The dismissed employees' screens: the list of dismissed employees
// (`TfrmEmpregadosCadDemitidos`) with its search, marks and actions on the
// row's own client and employee, the list of readmitted employees
// (`TfrmEmpregadosCadReadmitidos`) and the pending-exams view
// (`TfrmVisualizaPendencias`).

#include "registry/employees/DemAlt.h"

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

    // "&Altera Cadastro" (the row's employee, under his own client) and
    // "&Inclui como Demitido s/ Ficha Médica" (a new one of the selected client).
    void alteraCadastro(DemAlt::Modo modo);

    // Grid columns.
    static constexpr int kColunaNome = 2, kColunaDemissao = 3, kColunaFuncao = 4, kColunaCliente = 6;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    int linha() const;
    // The columns, widths and font of one client or of all clients.
    void mostraColunas(bool todos);
    // Up, Down, Page Up, Page Down: to the grid, a row back or forward.
    bool moveLinha(int tecla);
    TDMBase& m_dm;
    bool m_larguraInicial = true;
};
