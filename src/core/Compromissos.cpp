/*
 * Finds the day's open appointments in two steps: the operator is first resolved to a staff code
 * and department, and these two values then select the PLANEJAMENTO rows.
 */
#include "core/Compromissos.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Compromissos {

QList<Compromisso> DoDia(zk::data::Connection& c, int idEmpresa, int idUsuario, const QDate& dia)
{
    // The planning rows carry the staff member's department and code.
    const auto func = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 F.CODIGO, F.CODIGO_SETOR FROM FUNCIONARIOS F "
                       "JOIN OPERADORES O ON O.ID_FUNCIONARIO = F.CODIGO "
                       "WHERE F.ID_EMPRESA = :E AND O.ID_USUARIO = :U"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    // The second query binds both values of this row, so it cannot run without one.
    if (func.empty())
        return {};
    // ID_USUARIO is matched here with the staff code, not with the operator's id. The day is a
    // half-open range: for 10 March the bounds are 10 March 00:00 and 11 March 00:00, so an
    // appointment that ends exactly at midnight or runs past it is not listed.
    QList<Compromisso> out;
    // A row never marked (REALIZADO null) is not done either.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ANOTACAO, DATA_INICIAL, DATA_FINAL FROM PLANEJAMENTO "
                            "WHERE ID_EMPRESA = :E AND ID_DEPARTAMENTO = :S AND ID_USUARIO = :F "
                            "AND DATA_INICIAL >= :INICIO AND DATA_FINAL < :FIM "
                            "AND (REALIZADO IS NULL OR REALIZADO <> 'S') ORDER BY DATA_INICIAL"),
             { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("S"), func.front().value(1) },
                 { QStringLiteral("F"), func.front().value(0) },
                 { QStringLiteral("INICIO"), QDateTime(dia, QTime(0, 0)) },
                 { QStringLiteral("FIM"), QDateTime(dia.addDays(1), QTime(0, 0)) } })) {
        Compromisso k;
        // Cut by characters, not at a word; a null note gives an empty text.
        k.descricao = r.value(0).isNull() ? QString() : r.value(0).toString().left(100);
        k.inicio = r.value(1).toDateTime();
        k.fim = r.value(2).toDateTime();
        out.push_back(k);
    }
    return out;
}

} // namespace Compromissos
