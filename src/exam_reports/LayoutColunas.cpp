/*
 * Lays out a template's numbered heading and detail boxes for the columns chosen at run time, and
 * registers the resource that holds the area's templates.
 */
#include "exam_reports/LayoutColunas.h"

#include "platform/common/Error.h"

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void carregaModelosRelExames()
{
    Q_INIT_RESOURCE(relexames);
}

namespace LayoutColunas {

void dispoe(zk::report::Template& t, const QList<Coluna>& colunas, const QString& titulo, const QString& detalhe)
{
    double x = 0;
    for (int i = 1;; ++i) {
        zk::report::ObjectDef* cab = t.object(titulo + QString::number(i));
        zk::report::ObjectDef* det = t.object(detalhe + QString::number(i));
        // The first missing pair ends the walk. With six pairs and four columns, pairs 5 and 6 are
        // hidden and the seventh lookup returns.
        if (!cab || !det) {
            if (i <= colunas.size())
                throw zk::Error(QStringLiteral("O modelo %1 não tem a coluna %2.").arg(t.name).arg(i));
            return;
        }
        const bool usada = i <= colunas.size();
        cab->visible = det->visible = usada;
        if (!usada)
            continue;
        const Coluna& c = colunas.at(i - 1);
        cab->text = c.titulo;
        det->text = c.texto;
        det->format = c.formato;
        cab->align = det->align = c.alinhamento | Qt::AlignTop;
        // Boxes are 4 units narrower than the column, leaving a gap.
        cab->rect = QRectF(x, cab->rect.top(), c.largura - 4, cab->rect.height());
        det->rect = QRectF(x, det->rect.top(), c.largura - 4, det->rect.height());
        x += c.largura;
    }
}

void carregaModelos()
{
    // The static's initialiser runs once, however often this is called.
    static const bool carregados = (carregaModelosRelExames(), true);
    (void)carregados;
}

} // namespace LayoutColunas
