#pragma once
// The S-2240 update sequences of a client ("ALT. AMB. P.EMPREGADO") with
// their employees: the list, the save of a sequence and its employees in one
// transaction, and the deletion of a sequence with its own events not yet
// accepted. The update screen calls it; refusals are zk::ValidationError
// with the operator's text (the field to focus as its field).

#include "platform/data/ListCheck.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace eSocial {

struct Sequencia2240 {
    int id = 0; // 0 for a new one
    QDate data;
    QString descricao; // DESC_SEQUENCIA
    QString detalhada; // DESCRICAO_DETALHADA
};

// The client's sequences other than risk changes, by date.
QVector<Sequencia2240> sequenciasAtualizacao(zk::data::Connection& c, int idCliente);
QList<int> empregadosDaSequencia(zk::data::Connection& c, int idSequencia);

// A stored sequence as the screen loads it for an alteration: its row and
// its employee rows, read before empregadosDaSequencia.
struct SequenciaCarregada {
    QVariantMap linha;
    zk::data::LoadedList empregados;
};
SequenciaCarregada carregaSequencia(zk::data::Connection& c, int idSequencia);

// Saves the sequence and its employees (replacing the earlier ones) as one
// unit of work; returns its id. An alteration refuses (zk::ConflictError,
// nothing written) a sequence or an employee list another desk saved since
// `carregada`.
int gravaSequencia(zk::data::Connection& c, int idCliente, Sequencia2240 s, const QList<int>& empregados,
    const SequenciaCarregada& carregada = {});

// Deletes the sequence, its employee and function rows, and the client's
// S-2240 rows of this sequence whose status is known and not "AUTORIZADO"
// (a row never answered, null status, stays).
void eliminaSequencia(zk::data::Connection& c, int idCliente, int idSequencia);

} // namespace eSocial
