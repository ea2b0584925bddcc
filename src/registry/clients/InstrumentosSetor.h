#pragma once
// Work instruments of a client sector (CLIENTE_SETOR_INST_TRAB joined with
// the catalogue PPRA_INSTRUMENTO_TRABALHO), without widgets: the sector's
// list, the catalogue search, the delete of one instrument, the rewrite of
// the whole list in one transaction, and the import of another sector's
// instruments (the same or another client's), all or none.
//
// Database failures throw zk::DbError with the operation's writes rolled
// back. Every value is a bound parameter.

#include "platform/data/ListCheck.h"

#include <QList>
#include <QString>

namespace InstrumentosSetor {

struct Instrumento {
    int id = 0;
    QString descricao;
    bool operator==(const Instrumento&) const = default;
};

// The sector's instruments ordered by the catalogue's description.
QList<Instrumento> doSetor(zk::data::Connection& c, int idCliente, int codigoSetor);
// The catalogue rows whose upper-cased description contains `texto`
// (case- and accent-blind); the whole catalogue for an empty text. Ordered
// by description.
QList<Instrumento> catalogo(zk::data::Connection& c, const QString& texto);

// Removes one instrument of the sector.
void elimina(zk::data::Connection& c, int idCliente, int codigoSetor, int idInstrumento);
// The sector's stored rows as the screen loads them with doSetor (read
// before it), for the save's check.
zk::data::LoadedList gravados(zk::data::Connection& c, int idCliente, int codigoSetor);
// Replaces the sector's list by `ids` (each once), in one transaction: on a
// failure the stored list is as it was. Throws zk::ConflictError, writing
// nothing, when the stored rows are no longer `carregados` (another desk
// saved the sector's list meanwhile).
void grava(zk::data::Connection& c, int idCliente, int codigoSetor, const QList<int>& ids,
    const zk::data::LoadedList& carregados);

// A sector offered as the import's source: the client's active sectors
// ordered by name, without the destination's own name.
struct SetorOrigem {
    int codigo = 0;
    QString descricao;
};
QList<SetorOrigem> setoresOrigem(zk::data::Connection& c, int idClienteOrigem, const QString& nomeDestino);
// Active clients but the destination's, ordered by legal name.
struct ClienteOrigem {
    int id = 0;
    QString razaoSocial;
};
QList<ClienteOrigem> clientesOrigem(zk::data::Connection& c, int idClienteDestino);
// Adds to the destination sector the instruments of `ids` it does not have
// yet, in one transaction (all or none). Returns how many were added.
int importa(zk::data::Connection& c, int idCliente, int codigoSetor, const QList<int>& ids);

} // namespace InstrumentosSetor
