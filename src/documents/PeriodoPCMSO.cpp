#include "documents/PeriodoPCMSO.h"

#include "core/GeralDatas.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace PeriodoPCMSO {

namespace Sql = zk::data::Sql;

namespace {

int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString mesAno(const QDate& d)
{
    return Geral::MesExtenso(d.month()) + QLatin1Char('/') + QString::number(d.year());
}

} // namespace

Periodo processaAnoPCMSO(Connection& c, int idCliente, int anoBase)
{
    Periodo p;
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT MES_PPRA, DIA_INICIO_PCMSO_PPRA, PCMSO_ELABORADO_PELO_CLIENTE FROM CLIENTE "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (l.empty())
        return p;
    const int mes = inteiro(l.front().value(0));
    const int dia = inteiro(l.front().value(1));
    if (inteiro(l.front().value(2)) > 0) {
        p.elaboradoPeloCliente = true;
        return p;
    }
    if (mes < 1 || mes > 12 || anoBase < 1)
        return p;
    const QDate primeiro(anoBase, mes, 1);
    // A day never given starts the month, as the schedule period does; one
    // past the month's end is its last day.
    const QDate inicio = dia < 1 ? primeiro : primeiro.addDays(qMin(dia, primeiro.daysInMonth()) - 1);
    p.calculado = true;
    p.dataInicial = inicio;
    p.dataVencimento = Geral::SomaAno(inicio, 1).addDays(-1);
    // The base year's stored period wins: the panel, the schedule and the
    // cover state the same dates.
    const auto gravado = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 DATA_INICIO, DATA_FIM FROM PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A "
                       "ORDER BY ID_PCMSO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } });
    if (!gravado.empty()) {
        const QDate ini = gravado.front().value(0).toDate();
        const QDate fim = gravado.front().value(1).toDate();
        if (ini.isValid() && fim.isValid() && ini <= fim) {
            p.dataInicial = ini;
            p.dataVencimento = fim;
        }
    }
    p.texto = (mesAno(p.dataInicial) + QStringLiteral(" A ") + mesAno(p.dataVencimento)).toUpper();
    p.anoIniCrono = p.dataInicial.year();
    p.anoFimCrono = p.dataVencimento.year();
    return p;
}

} // namespace PeriodoPCMSO
