#pragma once
// Column widths of the risk pages' grids as shares of the grid's width
// (the stretched and the shrunk layouts of the lists), widened to a
// column's contents where the share would cut them; a grid without room for
// every column so widened cuts only the column of the widest share.

#include <QList>

class QTableView;

namespace LargurasGrade {

// Column i gets partes[i] / total of the view's width.
void aplica(QTableView* grade, const QList<int>& partes, int total);

} // namespace LargurasGrade
