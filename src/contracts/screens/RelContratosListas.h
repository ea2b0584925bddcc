#pragma once
// The two contract listings of the administration reports:
// `TfrmRelContratosVencidos` ("Contratos a Vencer", by a "Data Limite") and
// `TfrmRelClientesSemContratos` ("Clientes sem Contratos", active, inactive
// or all clients), and `TfrmRelDescritivoContratos` ("Descritivo dos
// Contratos", one client or all), each shown in the shared report window.

#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelContratosVencidos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelContratosVencidos(TDMBase& dm, QWidget* parent = nullptr);
    void confirma();

private:
    TDMBase& m_dm;
    zk::grid::DateEdit* dbeDataLimite;
};

class TfrmRelClientesSemContratos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelClientesSemContratos(TDMBase& dm, QWidget* parent = nullptr);
    void confirma();

private:
    TDMBase& m_dm;
    QRadioButton* m_opcoes[3];
};

class TfrmRelDescritivoContratos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelDescritivoContratos(TDMBase& dm, QWidget* parent = nullptr);
    void confirma();

private:
    TDMBase& m_dm;
    QComboBox* cbCliente;
    QLabel* lCodigo;
};
