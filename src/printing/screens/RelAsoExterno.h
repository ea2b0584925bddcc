#pragma once
// The selection of the ASO printed ahead of the exam: a client or a holding,
// its active employees with ticks and "Procura:" (all ticked when loaded; "&Selecionar
// Todos" and "&Limpar Seleção"), the exam type, the clinical exam date (today
// at opening), the option of the next periodic exam and the city. "&Confirma" runs the run's checks in their
// order (AsoExterno::valida) and shows the first refusal. Modeless and kept
// for the run by its opener; it never changes the client selected in the
// data module.

#include "printing/AsoExterno.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmRelAsoExterno : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelAsoExterno(TDMBase& dm, QWidget* parent = nullptr);

    // Loads the employees of the code typed (a client or a holding, by the
    // mode), every one ticked.
    void carrega();
    // "Procura:": the first employee whose name begins with `inicio` (case
    // kept) becomes current; none found leaves the current one.
    void procura(const QString& inicio);
    // "&Selecionar Todos" (true) and "&Limpar Seleção" (false).
    void marcaTodos(bool marcado);
    // "&Confirma": the run's checks; the ticked employees by name, or empty
    // after the refusal was shown.
    QVector<AsoExterno::Empregado> confirma();

private:
    AsoExterno::Modo modo() const;

    TDMBase& m_dm;
    QButtonGroup* m_modo = nullptr;
    QLineEdit* edCodigo = nullptr;
    QLabel* lNome = nullptr;
    QLineEdit* edProcura = nullptr;
    QListWidget* lvEmpregados = nullptr;
    QLabel* lEncontrados = nullptr;
    QComboBox* cbTipoExame = nullptr;
    zk::grid::DateEdit* deDataExame = nullptr;
    QCheckBox* ckProxPeriodico = nullptr;
    QLineEdit* edCidade = nullptr;
    QLabel* lCidade = nullptr;
    QVector<AsoExterno::Empregado> m_carregados;
    bool m_codigoInexistente = false;
};
