#pragma once
// The work-accident absenteeism index of one client over a period: for each
// employee and calendar month (kept by year and month), the days and hours
// lost to absences of the type "ACIDENTE DE TRABALHO" that left inside the
// period, the employee's effective monthly hours (from the sector's weekly
// hours, else the client's; five-day weeks, four weeks a month) and lost
// hours over effective hours × 100. Read-only; database failures throw
// zk::DbError. Used by TfrmRelAbsentPorAcidente.

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace IndiceAbsenteismo {

// The weekly hours of a sector, or of its client when the sector has none; 0
// when neither has.
int horasSemanais(zk::data::Connection& c, int idCliente, int codigoSetor);
inline int horasEfetivasDia(int semanais)
{
    return semanais > 0 ? semanais / 5 : 0;
}
inline int horasEfetivasMes(int semanais)
{
    return semanais > 0 ? semanais * 4 : 0;
}

// Days of the month (ano, mes) from the exit date to the return date, both
// included, and not after `limite` (the period's end) when it is given; an
// open absence (no return) counts to the month's end or the limit.
int diasPerdidosNoMes(int ano, int mes, const QDate& saida, const QDate& retorno, const QDate& limite = {});

struct Linha {
    int idEmpregado = 0;
    QString nome;
    int idSetor = 0;
    int ano = 0;
    int mes = 0;
    int diasPerdidos = 0;
    int horasPerdidas = 0;
    int horasEfetivas = 0;
    // Lost over effective hours × 100; none without effective hours.
    std::optional<double> perdidasEfetivas() const
    {
        if (horasEfetivas <= 0)
            return std::nullopt;
        return horasPerdidas * 100.0 / horasEfetivas;
    }
};

// The lines in the order they were first made: absences by employee name,
// months in calendar order. `tipo`: the absence type's description.
QVector<Linha> indice(zk::data::Connection& c, int idCliente, const QDate& inicial, const QDate& final,
    const QString& tipo = QStringLiteral("ACIDENTE DE TRABALHO"));

// "Perdidas x Efetivas" as printed: a comma for decimals; empty without hours.
QString textoPercentual(const Linha& l);

} // namespace IndiceAbsenteismo
