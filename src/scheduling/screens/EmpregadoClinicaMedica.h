#pragma once
// "Agendamento Clínica Médica" (TfrmEmpregadoClinicaMedica): books a patient
// into the slot chosen on the day agenda or edits the appointment booked
// there; both rows are written in one transaction by "&Confirma". A refused
// or failed save is shown and keeps what was typed. "&Remarcar" (an existing
// appointment only) opens the two-week view with the typed values;
// "&Consultar" opens the patient lookup.

#include "scheduling/Agendamentos.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TDMBase;

class TfrmEmpregadoClinicaMedica : public QDialog {
    Q_OBJECT
public:
    // The slot the screen books: the professional, the date and the time, and
    // the appointment chosen there (none: a free slot).
    struct Contexto {
        int idMedico = 0;
        QString profissional;
        QDate data;
        QString horario; // "hh:mm"
        std::optional<Agendamentos::Agendamento> agendamento;
    };

    explicit TfrmEmpregadoClinicaMedica(TDMBase& dm, QWidget* parent = nullptr);
    ~TfrmEmpregadoClinicaMedica() override;

    void defineContexto(const Contexto& ctx);
    const Contexto& contexto() const { return m_ctx; }
    // What the fields hold now.
    Agendamentos::Paciente paciente() const;

    // "&Confirma"; true when saved (the screen then closes).
    bool confirma();
    void remarca();
    // The pickers: the chosen code, or empty when nothing was chosen.
    QString escolheConvenio();
    QString escolheExame();

    QLabel* lData = nullptr;
    QLabel* lHorario = nullptr;
    QLabel* lProfissional = nullptr;
    QLabel* lUsuarioAnterior = nullptr;
    QLabel* lUsuarioAtual = nullptr;
    QLineEdit* dbeNome = nullptr;
    QLineEdit* dbeTelefone = nullptr;
    QComboBox* cbTipo = nullptr;
    QLineEdit* dbeConvenio = nullptr;
    QLabel* lConvenio = nullptr;
    QToolButton* bbConvenio = nullptr;
    QLineEdit* dbeExame = nullptr;
    QLabel* lExame = nullptr;
    QToolButton* bbExame = nullptr;
    QPlainTextEdit* dbmObs = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbRemarcar = nullptr;
    QPushButton* bbConsultar = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
private:
    TDMBase& m_dm;
    Contexto m_ctx;
};
