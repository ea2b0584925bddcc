#pragma once
// The read-only lists of the LTCAT screens: the PGR screens' lists (one row
// selected at a time, the column `larga` taking the room the others leave),
// and the operator's tick in the first column.

#include "pgr/screens/ListasPGR.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

namespace GradesLtcat {

inline QTableWidget* lista(QWidget* pai, const char* nome, const QStringList& titulos, int larga)
{
    return ListasPGR::lista(pai, nome, titulos, larga);
}

// Replaces the rows, the current one kept at `atual` (within the list).
inline void preenche(QTableWidget* t, const QList<QStringList>& linhas, int atual = 0)
{
    ListasPGR::preenche(t, linhas, atual);
}

// The operator's tick in the first column of every row.
inline void poeMarcas(QTableWidget* t, bool marcada)
{
    const QSignalBlocker b(t);
    for (int i = 0; i < t->rowCount(); ++i) {
        auto* item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
        t->setItem(i, 0, item);
    }
}

} // namespace GradesLtcat
