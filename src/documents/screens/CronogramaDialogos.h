#pragma once
// The schedule editor's dialogs: `TfrmCronogramaManut` ("Inclusão do
// Cronograma", a new header for a client and base year),
// `TfrmCronogramaClona` ("Cronograma - Clonagem", a header and its actions
// copied to another client and year) and `TfrmCronogramaPeriodo` ("Período
// para Impressão", the confirmation before the month chart).

#include "documents/Cronogramas.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class TDMBase;

namespace zk::grid {
class FormBuilder;
}

// A read-only value box with its label, as the schedule screens show the
// client and the period.
QLineEdit* caixaDeValor(
    zk::grid::FormBuilder& f, const char* nome, const QString& rotulo, int caracteres, const QString& texto = {});

class TfrmCronogramaManut : public QDialog {
    Q_OBJECT
public:
    TfrmCronogramaManut(TDMBase& dm, const QString& tipo, QWidget* parent = nullptr);
    void processaAnos();
    void grava();
    int AnoInicial = 0;
    int AnoFinal = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    Cronogramas::Tipo m_tipo;
    bool m_mostrado = false;
    QComboBox* cbCliente = nullptr;
    QLineEdit* lCodigo = nullptr;
    QLineEdit* edtAnoBase = nullptr;
    QLineEdit* edtInicio = nullptr;
    QLineEdit* edtFim = nullptr;
};

class TfrmCronogramaClona : public QDialog {
    Q_OBJECT
public:
    TfrmCronogramaClona(TDMBase& dm, const QString& tipo, const Cronogramas::Cabecalho& origem, int clienteDestino,
        QWidget* parent = nullptr);
    void processaAnos();
    void confirma();
    int IdClienteSelecionado = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMBase& m_dm;
    Cronogramas::Tipo m_tipo;
    Cronogramas::Cabecalho m_origem;
    bool m_mostrado = false;
    QComboBox* cbCliente = nullptr;
    QLineEdit* lCodigo = nullptr;
    QLineEdit* edtAnoBase = nullptr;
    QLineEdit* edtAnoFim = nullptr;
};

class TfrmCronogramaPeriodo : public QDialog {
    Q_OBJECT
public:
    TfrmCronogramaPeriodo(int anoInicial, int anoFinal, QWidget* parent = nullptr);
    bool confirmado() const { return m_confirmado; }

private:
    bool m_confirmado = false;
};
