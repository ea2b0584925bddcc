#pragma once
// The appointments of the agenda: one AGENDAMENTO row with its patient row
// in AGENDAMENTO_CLINICA_MEDICA (AGENDAMENTO.CODIGO_EMPREGADO =
// ID_EMPREGADO_AUTOMATICO, same DATA_HORA_CONSULTA). Several appointments may
// share a slot; each is addressed by its full key, so editing, deleting or
// moving one never touches another patient's appointment in the same slot.
//
// Writes are one transaction each and roll back whole; a refusal throws
// zk::ValidationError, a database failure zk::DbError, another desk's change
// of a loaded appointment zk::ConflictError. Used by the day agenda, the
// entry screen and the two-week view.

#include "scheduling/Agenda.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace Agendamentos {

// The key of one AGENDAMENTO row.
struct Chave {
    int idMedico = 0;
    QDateTime dataHora;
    int idCliente = 0;
    int codigoEmpregado = 0;
    bool valida() const { return idMedico > 0 && dataHora.isValid(); }
    bool operator==(const Chave& o) const
    {
        return idMedico == o.idMedico && dataHora == o.dataHora && idCliente == o.idCliente
            && codigoEmpregado == o.codigoEmpregado;
    }
};

// The appointments written here carry client 1.
inline constexpr int kClienteAgenda = 1;

// What the entry screen edits of the patient row.
struct Paciente {
    QString nome;
    QString telefone;
    int consultaRetorno = 1; // 1 first consultation, 2 return
    int idConvenio = 0; // 0: private patient, stored empty
    QString exame; // TIPO_EXAME.CODIGO
    QString obs;
};

struct Agendamento {
    Chave chave;
    QString codigoExame;
    QString descExame;
    QString status;
    QString horaConsulta; // "hh:mm", where the day grid places it
    QString obs;
    QString horarioBalcao, horarioEntrada, horarioSaida;
    int idUsuario = 0;
    bool temPaciente = false;
    Paciente paciente;
    int idUsuarioPaciente = 0; // the patient row's ID_USUARIO
    QString convenio; // the agreement's name in the current company
    // The columns a save or a move checks against another desk's change, as
    // read (a NULL stays NULL, not the 0 the fields above hold): of the
    // appointment and of its patient row.
    QVariantMap lido, lidoPaciente;
    // "CON" first consultation, "RET" otherwise (a missing patient row too).
    QString tipo() const
    {
        return temPaciente && paciente.consultaRetorno == 1 ? QStringLiteral("CON") : QStringLiteral("RET");
    }
};

// The appointments of a professional on a date, by time and then by patient
// id (so a shared slot keeps a stable order).
QVector<Agendamento> doDia(zk::data::Connection& c, int idEmpresa, int idMedico, const QDate& data);
// The appointments of a professional from one date to another, both included.
QVector<Agendamento> doPeriodo(zk::data::Connection& c, int idEmpresa, int idMedico, const QDate& de, const QDate& ate);
// One appointment by its key.
std::optional<Agendamento> carrega(zk::data::Connection& c, int idEmpresa, const Chave& chave);

// One row of the day grid: a slot time and the appointment shown in it (none
// for a free slot). A slot shared by several appointments gives one row per
// appointment; appointments at a time that is not a slot are left out.
struct LinhaGrade {
    QString horario;
    std::optional<Agendamento> agendamento;
};
QVector<LinhaGrade> grade(const QStringList& horarios, const QVector<Agendamento>& agendamentos);

// The lock check before editing: the appointment is written back unchanged
// in a transaction that does not wait for a lock, twice; when the second try
// fails too (another desk is changing the row) throws zk::Error with the
// three-line "Falha ao travar o registro." message. A row that is gone
// passes (there is nothing to lock).
void verificaTravamento(zk::data::Connection& c, const Chave& chave);
QString mensagemTravamento();

// Where and by whom an appointment is saved.
struct Destino {
    int idEmpresa = 0; // whose agreements the patient's agreement is checked against
    int idMedico = 0;
    QDateTime dataHora; // seconds 0
    int idUsuario = 0;
};

// The entry screen's checks, in order: the patient's name, the exam code,
// then an agreement that the company does not have ("Convenio não
// cadastrado").
void valida(zk::data::Connection& c, int idEmpresa, const Paciente& p);

// Saves an appointment in one transaction and returns its key: a new one
// (no `existente`) gets its patient id from the generator and both rows are
// inserted; an existing one has both rows rewritten, addressed by their
// stored keys, after checking that another desk did not change them since
// `carregado` (as carrega() gave it) was read.
Chave grava(zk::data::Connection& c, const Destino& d, const Paciente& p, const std::optional<Agendamento>& carregado);

// Deletes one appointment (its patient row and its row) in one transaction.
// Throws zk::Error "Registro inexistente nesta Data/Hora" when it is gone.
void elimina(zk::data::Connection& c, const Chave& chave);

// Moves an appointment: inserts the new one at `d` with the patient data `p`
// and deletes the origin by its key, in one transaction, after checking
// that another desk did not change the origin since `origem` (carrega()) was
// read. Returns the new key.
Chave remarca(zk::data::Connection& c, const Agendamento& origem, const Destino& d, const Paciente& p);

} // namespace Agendamentos
