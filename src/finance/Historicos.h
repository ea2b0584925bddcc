#pragma once
// The histories of one own company and their apportionment over its cost
// centres. Percentages are kept in hundredths: a stored DOUBLE PRECISION is
// rounded to hundredths when read and written, so 67.89 + 28.35 + 3.76 adds
// up to exactly 100 where a running floating-point sum does not.
//
// The apportionment being edited lives in memory (Rateio) until the save
// writes it with the history in one transaction: building it writes nothing.
// The screen keeps the stored rows monta() built it from, so the save
// refuses an apportionment another desk saved meanwhile.
#include "platform/data/ListCheck.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace Historicos {

struct Entrada {
    int centro = 0;
    QString descricao; // the cost centre's, cut to 30; empty when it no longer exists
    qint64 centesimos = 0;
    bool operator==(const Entrada&) const = default;
};
using Rateio = QList<Entrada>;

qint64 emCentesimos(double porcento);
double emPorcento(qint64 centesimos);
qint64 total(const Rateio& r);
// "33,33" as the grid and the total show it.
QString formata(qint64 centesimos);

// The apportionment of history `idHistorico` (0: a new one): its stored rows,
// then every company cost centre without a row at 0 %, ordered by the cost
// centre's description. Reads only. `gravado`, when given, receives the
// stored rows the list was built from, for the save's check.
Rateio monta(zk::data::Connection& c, int empresa, int idHistorico, zk::data::LoadedList* gravado = nullptr);

// A history whose description is a service's code, "-" and description
// identifies the receivables of that service.
bool ehDeServico(zk::data::Connection& c, int empresa, const QString& descricao);

// "&Altera" on a service history; nothing when it may be altered.
std::optional<QString> recusaAlteracao(zk::data::Connection& c, int empresa, const QString& descricao);
// "&Elimina": a service history, payables, receivables, cash-book movements
// (how many); nothing when free.
std::optional<QString> recusaEliminacao(
    zk::data::Connection& c, int empresa, int idHistorico, const QString& descricao);

// The save's checks, in order; throw zk::ValidationError.
void valida(zk::data::Connection& c, int empresa, const QString& descricao, const QString& rateio, const Rateio& r);

// Checks and writes the history (DESCRICAO, RATEIO; ID_HISTORICO when
// altering) and, when it is apportioned, replaces its apportionment rows with
// `r`, all in one transaction. `carregado` holds the columns as loaded and
// `gravado` the apportionment rows as loaded (needed when altering an
// apportioned history), to refuse another desk's change. Returns
// ID_HISTORICO.
int grava(zk::data::Connection& c, int empresa, const QVariantMap& valores, bool incluindo,
    const QVariantMap& carregado, const Rateio& r, const zk::data::LoadedList& gravado = {});

// Deletes the history and its apportionment rows in one transaction; throws
// zk::Error with the refusal while cash-book movements name it.
void elimina(zk::data::Connection& c, int empresa, int idHistorico);

} // namespace Historicos
