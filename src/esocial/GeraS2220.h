#pragma once
// The S-2220 (health monitoring) event of a medical record: its row in
// ES1_EVENTOS_S_2220 with the record's exams in ES1_EVENTOS_S_2220_EXAMES,
// built or refreshed from the record, its employee, the client and the two
// physicians, left "A VALIDAR" (or "S-2240 NÃO GERADO") for the panel's
// validation. The record save calls it after its commit (through the service
// registry, "Esocial.Gera_Evento_S2220"), the event panel over a client's
// records (LancaEventosS2220). An accepted event is never touched; a failed
// build leaves neither row nor exams and throws its cause.

#include "core/Progresso.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace eSocial {

// The caller's source row: the record joined with its employee, the
// employee's dismissal state and the reference date (the exam date from the
// record save, the obligations start date from the batch).
struct FonteS2220 {
    int idCliente = 0;
    int idEmpregado = 0;
    int idFicha = 0;
    QString tipoExame;
    QDate dataExame;
    QString situacao;
    int idMedicoExaminador = 0;
    int idMedicoCoordenador = 0;
    QString nome;
    QString cpf;
    QString matricula;
    QString categoria;
    bool demitido = false;
    QDate dataDemissao;
    QDate referencia;
};

// The source row of a saved record, the exam date as reference; none when
// the record is not the employee's of that client.
std::optional<FonteS2220> fonteDaFicha(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha);

// The short text of a failed build; the zk::Error's detail carries its cause.
inline const QString kFalhaS2220 = QStringLiteral("Ocorreram erros ao gerar o evento S-2220.");

// Builds or refreshes the record's event. True when built, refreshed or when
// nothing had to be done (an accepted event; a dismissed employee after the
// dismissal date; a record that is not occupational, types "0" to "4").
// A failed build throws zk::Error (kFalhaS2220, the cause in its detail),
// everything of it rolled back.
// `ambiente`: the operator's eSocial environment (TDMBase::ambienteeSocial),
// written into the event.
bool Gera_Evento_S2220(zk::data::Connection& c, const FonteS2220& fonte, int ambiente);
// The same without the clean-up of the client's open rows, for a batch that
// ran it once before its builds.
bool Gera_Evento_S2220SemLimpeza(zk::data::Connection& c, const FonteS2220& fonte, int ambiente);

// The data columns of the client's event `idEvento` refreshed from its
// record as it stands now (the same filling as a build, exams included),
// for the rectification of an accepted event: its state, environment,
// receipt, XML and history stay as they are. Throws zk::Error when the event
// or its record is gone, zk::DbError on a database failure (rolled back).
void atualizaDadosS2220(zk::data::Connection& c, int idCliente, int idEvento);

// The record save's entry: the source row read from the database; a record
// that is not the employee's of that client is a failed build.
bool Gera_Evento_S2220(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha, int ambiente);

// A record of the batch whose event could not be built, and why.
struct FichaComFalha {
    int idFicha = 0; // 0: the batch itself failed
    QString causa; // the technical cause, for the error log
};

struct ResultadoS2220 {
    QVector<FichaComFalha> falhas;
    bool ok() const { return falhas.isEmpty(); }
    // The closing message the caller shows ("Erro" when not ok).
    QString mensagem() const;
};

// The batch over a client: every occupational record (types "0" to "4")
// dated on or after `inicio`, under the wait window with its progress. The
// records whose build failed come back with their causes (the others'
// events stay built); the caller shows the closing message and writes the
// causes to the error log.
ResultadoS2220 LancaEventosS2220(
    zk::data::Connection& c, int idCliente, const QDate& inicio, int ambiente, const zk::Progresso& progresso = {});

} // namespace eSocial
