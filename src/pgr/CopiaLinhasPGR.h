#pragma once
// The row copy of the PGR copies: the rows of one table under a source key
// go under a destination key, each inserted only when the destination has
// no row of its full key (an existing row stays untouched). Every column
// travels by name (photos and long texts too), the key columns take the
// destination's values, and each table leaves empty the columns its copy
// does not carry. Runs in the caller's transaction; throws zk::DbError.

#include "pgr/DMPGR.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace zk::data {
class Connection;
}

namespace CopiaLinhasPGR {

enum class Tabela { Inventario, PerigosRiscos, Avaliacoes, Funcoes, Instrumentos, Epis, Epcs, PlanoAcao };

struct Definicao {
    QString tabela;
    QString revisao; // ID_CODIGO or ID_CODIGO_INVENT
    QStringList proprias; // the key columns after the group's
    QStringList naoCarregadas; // empty in a new revision's rows
    QStringList naoClonadas; // empty in a clone's rows
};
const Definicao& definicao(Tabela t);

struct Copia {
    // The source rows: a sector or group below 0 takes every one.
    PGR::GHE origem;
    // The destination revision; sector and group as the source's unless given.
    PGR::Revisao destino;
    std::optional<int> setor, ghe;
    // Only the source rows with these column values.
    QVariantMap filtro;
    // A further condition on the source rows, from a fixed text in code.
    QString condicao;
    // Destination values of columns (own key columns included).
    QVariantMap valores;
    // The clone's columns left empty instead of the new revision's.
    bool clone = false;
};

// Returns how many rows were inserted.
int copia(zk::data::Connection& c, Tabela t, const Copia& k);

// The table's stored columns, in their order.
QStringList colunas(zk::data::Connection& c, const QString& tabela);

} // namespace CopiaLinhasPGR
