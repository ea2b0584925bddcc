#pragma once
// TfrmClienteTransferenciaEmpregado: the employee transfer. The operator
// picks clients A and B and the employees of A; "&Processa" shows the
// confirmation list (each employee new in B or updating the registration B
// already has), asks, and runs MoveEmpregados::transfere (one transaction).
// The source and its records stay as they are.

#include "registry/clients/MoveEmpregados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;

class TfrmClienteTransferenciaEmpregado : public QDialog {
    Q_OBJECT
public:
    TfrmClienteTransferenciaEmpregado(TDMBase& dm, QWidget* parent = nullptr);

    const MoveEmpregados::Selecao& selecao() const { return m_selecao; }
    void busca(); // "&Busca"
    void incluiEmpregado();
    void selecionaTodos();
    void processa(); // "&Processa"

private:
    int idCliente(const QComboBox* cb) const;
    void processaEmpregados();
    void mostraLista();
    void atualizaSelecao();

    TDMBase& m_dm;
    MoveEmpregados::Selecao m_selecao;
    QList<MoveEmpregados::EmpregadoLista> m_lista;
    QComboBox* m_cbClienteA;
    QComboBox* m_cbClienteB;
    QLabel* m_pClienteA;
    QLabel* m_pClienteB;
    QLineEdit* m_mePesquisa;
    QPushButton* m_bbBusca;
    QCheckBox* m_cgBuscaAutomatica;
    QTableWidget* m_dbgDescricao;
    QTableWidget* m_dbgSelecionado;
};
