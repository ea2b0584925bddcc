#pragma once
// The anamnesis printouts. "Listagem da Anamnese" (TfrmRelAnamnese): the
// active employees of a client, all chosen at first; "&Confirma" confirms
// the chosen ones and prints the latest record of each (an employee without
// a record is left out), Esc on the wait window stopping after the current
// employee. Choosing a client makes it the program's selected client while
// the screen is open; closing restores the one selected before.
// "Impressão da Anamnese - Tipo" (TfrmRelAnamneseTipo), opened by the record
// list: the list's employee (Chaves::AnamneseTipo) or
// other employees through the listing.

#include "printing/screens/FormulariosTelas.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QRadioButton;
class TDMBase;

class TfrmRelAnamnese : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAnamnese(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmRelAnamnese() override;

    void carregaEmpregados();
    // "&Confirma": false when refused, cancelled or nothing was shown.
    bool confirma();

private:
    TDMBase& m_dm;
    int m_clienteAnterior = 0;
    QComboBox* cbCliente = nullptr;
    std::unique_ptr<FormulariosTelas::GradeEmpregados> m_grade;
};

class TfrmRelAnamneseTipo : public QDialog {
    Q_OBJECT
public:
    TfrmRelAnamneseTipo(TDMBase& dm, int empregado, QWidget* parent = nullptr);
    // "&OK": the list's employee printed, or the listing shown.
    void ok();
    // The list's employee's latest record printed; false when there is none
    // or nothing was shown.
    bool imprimeAtual();

private:
    TDMBase& m_dm;
    int m_cliente = 0;
    int m_empregado = 0;
    QRadioButton* rbAtual = nullptr;
    QRadioButton* rbOutros = nullptr;
};
