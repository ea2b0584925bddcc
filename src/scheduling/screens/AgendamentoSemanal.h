#pragma once
// "Agendamento - Visualização Semanal" (TfrmAgendamentoSemanal): two weeks
// of one professional's slots from the Monday of the chosen date, with the
// booked ones marked and the off-grid bookings in extra rows. A double click
// on a time moves the appointment of the entry screen there after the
// confirmation (TfrmRemarcacaoAviso, "REMARCAÇÃO DE EXAMES"): the new
// appointment is inserted and the old one deleted in one transaction. The
// view closes after a move, done or failed (Accepted when done).

#include "scheduling/Agenda.h"
#include "scheduling/Agendamentos.h"

#include <QDialog>
#include <QHash>
#include <QVector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmAgendamentoSemanal : public QDialog {
    Q_OBJECT
public:
    struct Contexto {
        Agendamentos::Agendamento origem; // the appointment being moved
        Agendamentos::Paciente paciente; // with the entry screen's unsaved changes
        QString profissional; // the entry screen's professional
        QDate data; // the day agenda's date
        QString horario; // the origin slot
    };

    explicit TfrmAgendamentoSemanal(TDMBase& dm, QWidget* parent = nullptr);

    void defineContexto(const Contexto& ctx);
    // Builds the period, the booked list and the rows again.
    void monta();
    const Agenda::Periodo& periodo() const { return m_periodo; }
    // The time of each row; the off-grid bookings at the end.
    const QStringList& horarios() const { return m_horarios; }
    bool ocupado(const QDate& data, const QString& hora) const;
    // The hint of an occupied time: who is booked there; empty when free.
    QString dica(const QDate& data, const QString& hora) const;
    // The double click: the refusals, the confirmation, the move.
    void escolhe(int linha, int coluna);
    // The move to a date and time (after the confirmation); true when done.
    bool remarca(const QDate& data, const QString& hora);

    QLabel* lPaciente = nullptr;
    QLabel* lExame = nullptr;
    QLabel* lOrigem = nullptr;
    QLabel* lPeriodo = nullptr;
    QComboBox* cbMedicoAtual = nullptr;
    zk::grid::DateEdit* edtData = nullptr;
    QTableWidget* dbgManut = nullptr;
    QPlainTextEdit* mAtendimento = nullptr;
    QPlainTextEdit* mObsProfissional = nullptr;
    QPushButton* bbFecha = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pinta();
    bool confirmaRemarcacao(const QDate& data, const QString& hora);

    TDMBase& m_dm;
    Contexto m_ctx;
    Agenda::Periodo m_periodo;
    std::optional<Agenda::Profissional> m_profissional;
    QStringList m_horarios;
    QHash<QString, QVector<Agendamentos::Agendamento>> m_ocupados; // by "dd/MM/yyyy hh:mm"
};

// The confirmation of a move: the patient, the exam, the professional, the
// appointment cancelled and the new one; "&Confirmar" accepts.
class TfrmRemarcacaoAviso : public QDialog {
    Q_OBJECT
public:
    TfrmRemarcacaoAviso(const QString& paciente, const QString& exame, const QString& profissional,
        const QString& origem, const QString& destino, QWidget* parent = nullptr);

    QPushButton* bbConfirmar = nullptr;
    QPushButton* bbFecha = nullptr;
};
