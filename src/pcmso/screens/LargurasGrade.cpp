#include "pcmso/screens/LargurasGrade.h"

#include <QHeaderView>
#include <QTableView>

namespace LargurasGrade {

void aplica(QTableView* grade, const QList<int>& partes, int total)
{
    const int n = qMin(int(partes.size()), grade->model() ? grade->model()->columnCount() : 0);
    const int largura = grade->viewport()->width();
    if (n == 0 || total <= 0 || largura <= 0)
        return;
    QList<int> w;
    QList<int> minimo; // what shows a column's contents
    int soma = 0;
    for (int i = 0; i < n; ++i) {
        const int parte = largura * partes[i] / total;
        const int precisa = qMax(static_cast<const QAbstractItemView*>(grade)->sizeHintForColumn(i),
            grade->horizontalHeader()->sectionSizeHint(i));
        minimo << precisa;
        w << qMax(parte, precisa);
        soma += w.last();
    }
    if (soma > largura) {
        // The widest share (the description) gives way: the other columns
        // show their contents and it takes what is left, its text elided.
        int maior = 0;
        for (int i = 1; i < n; ++i)
            if (partes[i] > partes[maior])
                maior = i;
        int outros = 0;
        for (int i = 0; i < n; ++i)
            if (i != maior) {
                w[i] = minimo[i];
                outros += w[i];
            }
        w[maior] = qMax(grade->horizontalHeader()->sectionSizeHint(maior), largura - outros);
    }
    for (int i = 0; i < n; ++i)
        grade->setColumnWidth(i, w[i]);
}

} // namespace LargurasGrade
