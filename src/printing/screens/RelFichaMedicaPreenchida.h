#pragma once
// "Ficha Médica Preenchida": the record form with the identification of
// chosen employees of a client filled in (name, function, sector, birth
// date and age, document, birthplace, mother, the sex boxes), the client,
// exam type and date, examiner and city chosen here, and the risk agents of
// each employee's PCMSO group; every anamnesis and examination item blank;
// as many consecutive copies per employee as asked. Choosing a client
// (other than "Todos") makes it the program's selected client while the
// screen is open; closing restores the one selected before.

#include "printing/FichaPreenchida.h"
#include "printing/screens/FormulariosTelas.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelFichaMedicaPreenchida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelFichaMedicaPreenchida(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmRelFichaMedicaPreenchida() override;

    void carregaEmpregados();
    // "&Confirma": false when refused, cancelled or nothing was shown.
    bool confirma();

private:
    void mostraCidade();
    void escolheCidade();

    TDMBase& m_dm;
    int m_clienteAnterior = 0;
    QLineEdit* edtQtdCopias = nullptr;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbExame = nullptr;
    zk::grid::DateEdit* edtDataExame = nullptr;
    QComboBox* cbMedicoExaminador = nullptr;
    QComboBox* cbEstado = nullptr;
    QLineEdit* edtCidade = nullptr;
    QLabel* lCidade = nullptr;
    std::unique_ptr<FormulariosTelas::GradeEmpregados> m_grade;
    QVector<FichaPreenchida::Empregado> m_empregados;
};
