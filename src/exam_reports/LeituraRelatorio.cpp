/*
 * Builds the shared WHERE conditions, adding each optional one together with its bound value.
 */
#include "exam_reports/LeituraRelatorio.h"

namespace LeituraRelatorio {

QString condicoesPedidos(
    zk::data::Params& p, const QDate& inicial, const QDate& final_, int idCliente, const QString& codigoExame)
{
    QString s = QStringLiteral(" AND X.DATA_MARCACAO >= :INICIO AND X.DATA_MARCACAO < :FIM");
    p.insert(QStringLiteral("INICIO"), inicial.startOfDay());
    // The end is exclusive: for a period ending on 31/01 the limit is 01/02 at 00:00, so requests
    // at any hour of the 31st count.
    p.insert(QStringLiteral("FIM"), final_.addDays(1).startOfDay());
    if (idCliente > 0) {
        s += QStringLiteral(" AND F.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), idCliente);
    }
    if (!codigoExame.isEmpty()) {
        s += QStringLiteral(" AND X.ID_EXAME = :EXAME");
        p.insert(QStringLiteral("EXAME"), codigoExame);
    }
    return s;
}

} // namespace LeituraRelatorio
