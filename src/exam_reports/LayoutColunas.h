#pragma once
// The column layout the exam reports of this area share: one template per
// report whose heading and detail boxes (mTit1.., mCol1..) are laid out at
// run time for the chosen grouping, left to right, the unused ones hidden;
// and the loading of the area's shipped templates.

#include "core/GeralTextos.h"
#include "platform/report/Template.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>

namespace LayoutColunas {

struct Coluna {
    QString titulo;
    QString texto; // the detail box's text, with its [items]
    double largura = 100; // report units
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QString formato;
};

// Places the columns from the left; throws zk::Error when the template has
// fewer boxes than columns.
void dispoe(zk::report::Template& t, const QList<Coluna>& colunas, const QString& titulo = QStringLiteral("mTit"),
    const QString& detalhe = QStringLiteral("mCol"));

// Sorts rows by their text keys in the Portuguese order, outermost first;
// equal rows keep their order.
template <class Linha> void ordena(QList<Linha>& linhas, const QList<std::function<QString(const Linha&)>>& chaves)
{
    std::stable_sort(linhas.begin(), linhas.end(), [&](const Linha& a, const Linha& b) {
        for (const auto& k : chaves) {
            const int r = Geral::ComparaTexto(k(a), k(b));
            if (r != 0)
                return r < 0;
        }
        return false;
    });
}

// Makes the area's templates loadable (once).
void carregaModelos();

} // namespace LayoutColunas
