#pragma once
// "Atestado Fonoaudiológico": the speech therapist's certificate of the
// occupational audiometry, one page per chosen employee of a client, with
// its validity in months. The client, the employees and the therapist are
// carried by id. Choosing a client makes it the program's selected client
// while the screen is open; closing the screen restores the one selected
// before.

#include "printing/SelecaoEmpregados.h"
#include "printing/screens/FormulariosTelas.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelAtestadoFono : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAtestadoFono(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmRelAtestadoFono() override;

    // The chosen client's employees, every one chosen.
    void carregaEmpregados();
    void marcaTodos(bool marcado);
    void procura(const QString& inicio);
    // "&Confirma": the checks, the confirmation, the preview.
    bool confirma();

private:
    TDMBase& m_dm;
    int m_clienteAnterior = 0;
    QComboBox* cbCliente = nullptr;
    QComboBox* cbMedicoCoordenador = nullptr;
    zk::grid::DateEdit* edtDataEmissao = nullptr;
    QLineEdit* edtValidade = nullptr;
    QLineEdit* edtProcura = nullptr;
    std::unique_ptr<FormulariosTelas::GradeEmpregados> m_grade;
};
