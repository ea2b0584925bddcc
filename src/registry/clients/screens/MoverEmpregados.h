#pragma once
// The move dialogs opened by a sector or function delete when employees
// still hold it: `TfrmEmpregadoTrocaSetor` / `TfrmEmpregadoTrocaFuncao`.
// The operator ticks employees of the origin and picks a destination of the
// same client; "&Ok" moves the ticked ones (and their medical records) in
// one transaction through SetoresFuncoesRegras::moveEmpregados. The origin
// itself is never deleted here. result() is Accepted (the form's Tag 1)
// only when the move was committed; a failure rolls everything back and
// says so.

#include "registry/clients/SetoresFuncoesRegras.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
namespace zk::data {
class Connection;
}

class TfrmEmpregadoTroca : public QDialog {
    Q_OBJECT
public:
    TfrmEmpregadoTroca(zk::data::Connection& c, SetoresFuncoesRegras::Tipo tipo, int idClienteOrigem, int codigoOrigem,
        const QString& descOrigem, QWidget* parent = nullptr);
    // Tag: 1 when the move was committed.
    int tag() const { return m_tag; }
    QTableWidget* dbgItens() const { return m_grade; }
    QComboBox* destino() const { return m_destino; }
    QCheckBox* cgSelecao() const { return m_todos; }
    void marca(int linha, bool sel);
    void grava(); // "&Ok"

private:
    void carrega();
    zk::data::Connection& m_c;
    SetoresFuncoesRegras::Tipo m_tipo;
    int m_idClienteOrigem;
    int m_codigoOrigem;
    QString m_descOrigem;
    int m_tag = 0;
    QTableWidget* m_grade;
    QComboBox* m_destino;
    QCheckBox* m_todos;
    QLabel* m_origem;
};

class TfrmEmpregadoTrocaSetor : public TfrmEmpregadoTroca {
    Q_OBJECT
public:
    TfrmEmpregadoTrocaSetor(zk::data::Connection& c, int idClienteOrigem, int codigoOrigem, const QString& descOrigem,
        QWidget* parent = nullptr)
        : TfrmEmpregadoTroca(c, SetoresFuncoesRegras::Tipo::Setor, idClienteOrigem, codigoOrigem, descOrigem, parent)
    {
    }
};

class TfrmEmpregadoTrocaFuncao : public TfrmEmpregadoTroca {
    Q_OBJECT
public:
    TfrmEmpregadoTrocaFuncao(zk::data::Connection& c, int idClienteOrigem, int codigoOrigem, const QString& descOrigem,
        QWidget* parent = nullptr)
        : TfrmEmpregadoTroca(c, SetoresFuncoesRegras::Tipo::Funcao, idClienteOrigem, codigoOrigem, descOrigem, parent)
    {
    }
};
