#pragma once
// The read-only lists of the LTCAT screens: one row selected at a time, the
// column `larga` taking the room the others leave.

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

namespace GradesLtcat {

inline QTableWidget* lista(QWidget* pai, const char* nome, const QStringList& titulos, int larga)
{
    auto* t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(larga, QHeaderView::Stretch);
    return t;
}

// Replaces the rows, the current one kept at `atual` (within the list).
inline void preenche(QTableWidget* t, const QList<QStringList>& linhas, int atual = 0)
{
    const QSignalBlocker b(t);
    t->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i)
        for (int j = 0; j < linhas.at(i).size() && j < t->columnCount(); ++j)
            t->setItem(i, j, new QTableWidgetItem(linhas.at(i).at(j)));
    if (!linhas.isEmpty())
        t->setCurrentCell(qBound(0, atual, int(linhas.size()) - 1), 0);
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
