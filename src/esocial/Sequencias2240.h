#pragma once
// The S-2240 update sequences of a client ("ALT. AMB. P.EMPREGADO") with
// their employees: the list, the save of a sequence and its employees in one
// transaction, and the deletion of a sequence with its own events not yet
// accepted. The update screen calls it; refusals are zk::ValidationError
// with the operator's text (the field to focus as its field).

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

namespace zk::data {
class Connection;
}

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

// Saves the sequence and its employees (replacing the earlier ones) as one
// unit of work; returns its id.
int gravaSequencia(zk::data::Connection& c, int idCliente, Sequencia2240 s, const QList<int>& empregados);

// Deletes the sequence, its employee and function rows, and the client's
// S-2240 rows of this sequence whose status is known and not "AUTORIZADO"
// (a row never answered, null status, stays).
void eliminaSequencia(zk::data::Connection& c, int idCliente, int idSequencia);

} // namespace eSocial
