#pragma once
// Rules of the health-plan patients (CONVENIOS_PACIENTE): the save and the
// delete, each with its one audit row (OPERADORES_ACESSO, module 100) in
// the operation's own transaction, the duplicate-name warning and the age
// shown beside the birth date. TfrmPacienteCad calls these.

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace Pacientes {

inline constexpr int kModulo = 100;

// What the patient held when "Altera" was pressed: the audit's "before".
struct Anterior {
    QString nome;
    QString mae;
    QDate nascimento;
};

struct Entrada {
    QVariantMap campos; // CONVENIOS_PACIENTE columns as typed
    QVariantMap carregados; // the row as loaded, for an alteration
    Anterior anterior; // empty for an inclusion
    int idOperador = 0;
};

// "Nome do paciente não informado" (zk::ValidationError) for an empty name.
// In one transaction: a new patient's id drawn from its generator first,
// the audit row (type 1 or 2) with that id, then the row with NR_PASTA =
// ID_PACIENTE. An alteration refuses another desk's change. Returns the id.
int salva(zk::data::Connection& c, const Entrada& e, bool incluindo);

// "Acesso Negado. Rotina não autorizada." without the elimination right.
// In one transaction: the patient's attendances and their exams, the audit
// row (type 3) and the patient.
void elimina(zk::data::Connection& c, int idPaciente, int idOperador, bool direito);

// The warning of leaving the name: "Empregado já cadastrado." for a new
// patient, the origin/destination lines for a rename onto another's name;
// empty otherwise.
QString avisoNomeDuplicado(zk::data::Connection& c, const QString& nome, bool incluindo, const QString& nomeAnterior);

// Whole years: empty at 0 or less, "1 ano.", else "N anos.".
QString idade(const QDate& nascimento, const QDate& hoje);

} // namespace Pacientes
