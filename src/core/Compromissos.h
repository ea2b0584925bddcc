#pragma once
// Today's planning of the logged-in operator: the appointments of the
// planning table (PLANEJAMENTO) that the operator's staff record holds for
// one day and that are not done yet. The main window shows them in
// TfrmCompromissosDoDia when the operator's parameters ask for it. Reads
// let database errors through (zk::DbError).

#include "platform/data/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Compromissos {

struct Compromisso {
    QString descricao; // the first 100 characters of the note
    QDateTime inicio;
    QDateTime fim;
};

// The appointments of `dia` (starting and ending that day) of the staff
// record the operator `idUsuario` is linked to in company `idEmpresa`, in
// the order of their start; none when the operator has no staff record.
// An appointment is done when REALIZADO is "S".
QList<Compromisso> DoDia(zk::data::Connection& c, int idEmpresa, int idUsuario, const QDate& dia);

} // namespace Compromissos
