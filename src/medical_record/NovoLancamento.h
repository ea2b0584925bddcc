#pragma once
// The answers a new medical record starts with (AtribuiNovoLancamento): the
// employee's last record's anamnesis and examination answers when the
// operator's parameters say so and there is one, otherwise the clinic's
// standard answers (FICHA_MEDICA_CONFIG of SUPERVISOR, or fixed texts when
// that row is missing) with the structured answers' defaults. The record
// editor's creation of a new record writes them in its transaction. Reads
// throw zk::DbError.

#include "platform/data/Connection.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace NovoLancamento {

// The columns a copy never touches: the header, conclusion, billing and
// attendance columns (and every MEMO_ column).
const QStringList& naoCopiadas();

// The answer columns and their values. `repetir`: the parameter
// REPETIR_VALORES_FICHA_MEDICA is above 0; `ultimaFicha`: the employee's
// last record of the client (by exam date), read before the new row exists.
QVariantMap AtribuiNovoLancamento(zk::data::Connection& c, bool repetir, std::optional<int> ultimaFicha);

// The employee's last record of the client by exam date (the latest id
// among records of one date); nothing when there is none.
std::optional<int> ultimaFicha(zk::data::Connection& c, int idCliente, int idEmpregado);

// A copied record also takes the last record's voice questionnaire and
// musculoskeletal protocol (FICHA_MEDICA_AVALIACAO_VOZ, FICHA_PROTOCOLO_DORT),
// where it has them. Runs on the connection as it stands.
void copiaQuestionarios(zk::data::Connection& c, int deFicha, int paraFicha);

} // namespace NovoLancamento
