/*
 * Backs the delivered-records listing: it proposes a default period, checks the two dates typed by
 * the user and reads the client's records between them. validaPeriodoEntregues returns only real
 * dates in order, the pair fichasEntregues takes as its inclusive bounds. Failed checks are thrown
 * as zk::ValidationError.
 */
#include "printing/ExamesEntregues.h"

#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

namespace Sql = zk::data::Sql;

namespace ImpressaoFicha {

// Both ends are inclusive, hence the offsets: 1 plus 14 ends the fortnight on the 15th, and the
// first day of the week plus 4 makes five days. Any value other than the two named cases gets the
// week.
QPair<QDate, QDate> periodoEntregues(PeriodoEntregues p, const QDate& hoje)
{
    switch (p) {
    case PeriodoEntregues::Quinzenal: {
        const QDate inicio(hoje.year(), hoje.month(), 1);
        return { inicio, Geral::AdicionaDia(inicio, 14) };
    }
    case PeriodoEntregues::Mensal: {
        const QDate inicio(hoje.year(), hoje.month(), 1);
        return { inicio, QDate(hoje.year(), hoje.month(), Geral::UltDiaDoMes(hoje)) };
    }
    default: {
        const QDate inicio = Geral::PrimeiroDiaSemana(hoje);
        return { inicio, Geral::AdicionaDia(inicio, 4) };
    }
    }
}

namespace {

// An untouched date mask such as "  /  /    " counts as empty once its slashes are gone.
bool vazia(const QString& t)
{
    QString s = t;
    s.remove(QLatin1Char('/'));
    return s.trimmed().isEmpty();
}

} // namespace

// The checks run from missing to malformed to reversed, and the first failure is the one reported.
// Every error names the start field, those about the end date included.
QPair<QDate, QDate> validaPeriodoEntregues(const QString& inicio, const QString& fim)
{
    const QString campo = QStringLiteral("edtDataIni");
    if (vazia(inicio) || vazia(fim))
        throw zk::ValidationError(QStringLiteral("Favor informar data Inicial e Final"), campo);
    // A text that is no date is said so, never converted.
    if (!Geral::DataValida(inicio.trimmed()))
        throw zk::ValidationError(QStringLiteral("Data Inicial inválida"), campo);
    if (!Geral::DataValida(fim.trimmed()))
        throw zk::ValidationError(QStringLiteral("Data Final inválida"), campo);
    const QDate i = QDate::fromString(inicio.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate f = QDate::fromString(fim.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // fromString accepts only the exact dd/MM/yyyy form, so this stops any text that passed
    // DataValida in another shape from becoming an invalid bound.
    if (!i.isValid() || !f.isValid())
        throw zk::ValidationError(
            !i.isValid() ? QStringLiteral("Data Inicial inválida") : QStringLiteral("Data Final inválida"), campo);
    // Equal dates pass and give a one-day period.
    if (i > f)
        throw zk::ValidationError(QStringLiteral("Data Inicial maior que Data Final"), campo);
    return { i, f };
}

// The upper bound is midnight after `fim`: for 15/03 the test is before 16/03 00:00, so 15/03 at
// 23:59 is in. The inner join leaves out records whose employee row is missing for that client.
QVector<FichaEntregue> fichasEntregues(zk::data::Connection& c, int idCliente, const QDate& inicio, const QDate& fim)
{
    QVector<FichaEntregue> l;
    // DATA_EXAME is a timestamp: the end day is included whatever its time.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT F.ID_EMPREGADO, E.NOME, F.DATA_EXAME, F.TIPO_EXAME FROM FICHA_MEDICA F "
                            "JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                            "WHERE F.ID_CLIENTE = :C AND F.DATA_EXAME >= :I AND F.DATA_EXAME < :F "
                            "ORDER BY E.NOME, F.DATA_EXAME, F.ID_FICHA"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("I"), QDateTime(inicio, QTime(0, 0)) },
                 { QStringLiteral("F"), QDateTime(fim.addDays(1), QTime(0, 0)) } }))
        l.push_back({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toDate(),
            r.value(3).toString().trimmed() });
    return l;
}

} // namespace ImpressaoFicha
