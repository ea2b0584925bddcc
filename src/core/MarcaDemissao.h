#pragma once
// The dismissal mark of an employee derived from his records, one rule for
// every caller: the editor's closing and reopening, the record list's
// readmission adjustment and deletion, the header change and the registry's
// dismissal-state adjustment.
// Only the occupational records (types "0" to "4") count; the latest of
// them (by exam date, then record id) decides. A dismissal record there
// dismisses the employee on its date, unless a readmission row dated on or
// after it says he came back (a cancel with readmission keeps the dismissal
// records). Anything else leaves the mark as it is: a dismissal without
// exam, or one followed by a non-occupational record, is not undone by
// deriving again.

#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace Geral {

struct FichaDemissao {
    int idFicha = 0;
    QString tipo; // TIPO_EXAME
    QDate dataExame;
};

// The date the records dismiss the employee on; none when they do not, and
// the mark then stays as it is. `fichas` in any order; `readmissao` the
// latest readmission date (invalid when none).
std::optional<QDate> DemissaoPelasFichas(const QVector<FichaDemissao>& fichas, const QDate& readmissao);

// Writes DEMITIDO "S" and DATA_DEMISSAO when the records dismiss the
// employee, in the caller's transaction; otherwise writes nothing, unless
// `saiuDemissional`: a dismissal record was just deleted or re-headed, and
// the dismissal it made goes with it (DEMITIDO cleared). Returns whether the
// employee is dismissed afterwards.
bool AjustaMarcaDemissao(zk::data::Connection& c, int idCliente, int codigo, bool saiuDemissional = false);

} // namespace Geral
