/*
 * Absences of one type are spread over the calendar months they touch and summed into one line per
 * employee and month. For each absence the weekly hours of the employee's sector are found, the
 * lost days of each month are counted, and days and hours are added to that month's line. The
 * percentage is not stored but computed from the line when it is asked for.
 */
#include "scheduling/IndiceAbsenteismo.h"

#include "platform/data/Sql.h"
#include "scheduling/Absenteismo.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>
#include <tuple>

namespace Sql = zk::data::Sql;

namespace IndiceAbsenteismo {

// A missing row, a NULL and a value of 0 or less all count as "none" for the sector and lead to
// the client's hours. A negative client value is raised to 0.
int horasSemanais(zk::data::Connection& c, int idCliente, int codigoSetor)
{
    const int setor = Sql::value(c,
        QStringLiteral("SELECT ABSENT_HORAS_SEMANAIS FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } })
                          .toInt();
    if (setor > 0)
        return setor;
    const int cliente = Sql::value(c, QStringLiteral("SELECT ABSENT_HORAS_SEMANAIS FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            idCliente } }).toInt();
    return std::max(cliente, 0);
}

// The absence is cut to the month and both ends count, hence the + 1. Away from 30 January to 2
// February gives 2 days in January and 2 in February. An invalid month or exit date gives 0, and
// so does a return before the exit.
int diasPerdidosNoMes(int ano, int mes, const QDate& saida, const QDate& retorno, const QDate& limite)
{
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid() || !saida.isValid())
        return 0;
    const QDate ultimo = primeiro.addMonths(1).addDays(-1);
    const QDate de = std::max(primeiro, saida);
    QDate ate = retorno.isValid() ? std::min(ultimo, retorno) : ultimo;
    if (limite.isValid())
        ate = std::min(ate, limite);
    return de <= ate ? static_cast<int>(de.daysTo(ate)) + 1 : 0;
}

QVector<Linha> indice(
    zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final, const QString& tipo)
{
    QVector<Linha> linhas;
    const int idTipo = Absenteismo::idTipo(c, tipo);
    // An unknown type or an invalid or reversed period yields no lines instead of an error.
    if (idTipo <= 0 || !inicial.isValid() || !final.isValid() || inicial > final)
        return linhas;
    const auto ausencias = Sql::rows(c,
        QStringLiteral("SELECT M.ID_EMPREGADO, E.NOME, E.CODIGO_SETOR, M.DATA_SAIDA, M.DATA_RETORNO "
                       "FROM ABSENTEISMO_MOVIMENT M JOIN EMPREGADO E ON E.CODIGO = M.ID_EMPREGADO "
                       "WHERE M.ID_CLIENTE = :C AND M.ID_TIPO_ABSENTEISMO = :T AND M.DATA_SAIDA BETWEEN :DE AND :ATE "
                       "ORDER BY E.NOME, M.ID_EMPREGADO, M.DATA_SAIDA"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("T"), idTipo }, { QStringLiteral("DE"), inicial },
            { QStringLiteral("ATE"), final } });
    // A line per employee, year and month (the same month of two years apart).
    QHash<QString, int> onde;
    // Weekly hours are looked up once per sector and reused for its other absences.
    QHash<int, int> semanaisPorSetor;
    for (const QSqlRecord& a : ausencias) {
        const int empregado = a.value(0).toInt();
        const int setor = a.value(2).toInt();
        if (!semanaisPorSetor.contains(setor))
            semanaisPorSetor.insert(setor, horasSemanais(c, idCliente, setor));
        const int semanais = semanaisPorSetor.value(setor);
        const QDate saida = a.value(3).toDate();
        const QDate retorno = a.value(4).toDate();
        // Stepping from the first of each month keeps addMonths exact, and a final date in
        // mid-month still includes that month. The period's end is passed on as the limit, so days
        // after it are not counted.
        for (QDate m(inicial.year(), inicial.month(), 1); m <= final; m = m.addMonths(1)) {
            const int dias = diasPerdidosNoMes(m.year(), m.month(), saida, retorno, final);
            if (dias <= 0)
                continue;
            const QString chave = QStringLiteral("%1/%2/%3").arg(empregado).arg(m.year()).arg(m.month());
            auto it = onde.find(chave);
            if (it == onde.end()) {
                Linha l;
                l.idEmpregado = empregado;
                l.ano = m.year();
                l.mes = m.month();
                linhas.push_back(l);
                // The map holds an index, not a pointer, because a growing vector may move its
                // elements.
                it = onde.insert(chave, linhas.size() - 1);
            }
            Linha& l = linhas[*it];
            l.diasPerdidos += dias;
            // Days and lost hours add up over several absences, while the effective hours are
            // assigned, being a figure for the whole month. Whole-number division applies: 44
            // weekly hours give 8 a day and 176 a month, so 3 lost days make 24 hours.
            l.horasPerdidas += dias * horasEfetivasDia(semanais);
            l.horasEfetivas = horasEfetivasMes(semanais);
            l.idSetor = setor;
            l.nome = a.value(1).toString().trimmed();
        }
    }
    return linhas;
}

QString textoPercentual(const Linha& l)
{
    const auto p = l.perdidasEfetivas();
    if (!p)
        return {};
    // QString::number always writes a decimal point, whatever the locale, so the replacement is
    // enough. With 24 of 176 hours the text is "13,6363636363636".
    QString t = QString::number(*p, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

} // namespace IndiceAbsenteismo
