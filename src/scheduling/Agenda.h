#pragma once
// The agenda of a professional: who may be booked, which weekdays and turns
// each one attends, and the slot times of a day (the day agenda's grid and
// the two-week view's rows). The slot generator is pure; the readers take the
// connection and throw zk::DbError on a database failure. Used by the agenda
// screens (TfrmAgendamento, TfrmAgendamentoSemanal) and the book's report.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace zk::data {
class Connection;
}

namespace Agenda {

// The professional of the consulting-room mode, never booked here.
inline constexpr int kMedicoReservado = 9999;

// The weekday abbreviations in the professional's attended days, Monday first.
inline const std::array<const char*, 6> kDias = { "SEG", "TER", "QUA", "QUI", "SEX", "SAB" };

struct Profissional {
    int id = 0;
    QString nome;
    QString dias; // DIAS_DA_SEMANA_QUE_ATENDE: "SEG_TER_..."
    std::array<QString, 6> turnos; // TURNO_SEG .. TURNO_SAB
    std::array<QString, 6> atendimento; // ATENDIMENTO_SEGUNDA .. ATENDIMENTO_SABADO
    QString obs;
    int intervalo = 0; // AGENDAMENTO_INTERVALO, empty counts as 0
};

// id and name of one professional of a list.
struct Nome {
    int id = 0;
    QString nome;
};

// The professionals of the day agenda: active, not the reserved one, of kind
// "M" or "P", by name.
QVector<Nome> profissionaisAgenda(zk::data::Connection& c);
// Every active professional by name (the two-week view and the reports).
QVector<Nome> profissionaisAtivos(zk::data::Connection& c);
std::optional<Profissional> profissional(zk::data::Connection& c, int idMedico);

// The day code: "DOM", "SEG", ..., "SAB".
QString codigoDia(const QDate& data);

// The professional's attendance on one date.
struct Turno {
    bool atende = false; // a weekday the professional attends (never Sunday)
    QChar letra = u'N'; // "M" morning, "T" afternoon, "I" full day, "N" none
    int primeiraHora = 7;
    int ultimaHora = 20;
};
Turno turnoDoDia(const Profissional& p, const QDate& data);

// The weekly attendance text: "SEG:=> \r<text>\r\r\r" for each attended day.
QString textoAtendimento(const Profissional& p);

// Slot times "hh:mm" from the first to the last hour: every hour starts at
// ":00" and adds `intervalo` minutes while still inside the hour; the last
// row is the last hour at ":00". An interval of 0 or less, or of 60 or more,
// gives one row per hour.
QStringList horarios(int primeiraHora, int ultimaHora, int intervalo);

// The slots of the day agenda for a professional and a date; empty when the
// professional does not attend that day.
QStringList horariosDoDia(const Profissional& p, const QDate& data);

// The two-week view: the period of a date (the Monday of its week; for a
// Sunday the following Monday) to that Monday plus 12 days.
struct Periodo {
    QDate inicial;
    QDate final;
};
Periodo periodoSemanal(const QDate& data);
// The view's rows: 07:00 to 20:00 with the professional's interval, 15 when
// it has none.
QStringList horariosSemanais(int intervalo);

} // namespace Agenda
