/*
 * Reads professionals from MEDICO and works out their slot times. profissional() loads one row,
 * turnoDoDia() turns it and a date into an hour range, and horariosDoDia() passes that range to
 * horarios(). The two-week view uses the same generator with fixed hours.
 */
#include "scheduling/Agenda.h"

#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Agenda {

namespace {

// Expects the id in the first selected column and the name in the second.
QVector<Nome> nomes(zk::data::Connection& c, const QString& sql, const zk::data::Params& p = {})
{
    QVector<Nome> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.push_back({ l.value(0).toInt(), l.value(1).toString().trimmed() });
    return r;
}

} // namespace

QVector<Nome> profissionaisAgenda(zk::data::Connection& c)
{
    return nomes(c,
        QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                       "AND ID_MEDICO <> :RESERVADO AND TIPO IN ('M', 'P') ORDER BY NOME"),
        { { QStringLiteral("RESERVADO"), kMedicoReservado } });
}

QVector<Nome> profissionaisAtivos(zk::data::Connection& c)
{
    return nomes(
        c, QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) ORDER BY NOME"));
}

std::optional<Profissional> profissional(zk::data::Connection& c, int idMedico)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ID_MEDICO, NOME, DIAS_DA_SEMANA_QUE_ATENDE, TURNO_SEG, TURNO_TER, TURNO_QUA, "
                       "TURNO_QUI, TURNO_SEX, TURNO_SAB, ATENDIMENTO_SEGUNDA, ATENDIMENTO_TERCA, ATENDIMENTO_QUARTA, "
                       "ATENDIMENTO_QUINTA, ATENDIMENTO_SEXTA, ATENDIMENTO_SABADO, OBS, AGENDAMENTO_INTERVALO "
                       "FROM MEDICO WHERE ID_MEDICO = :ID"),
        { { QStringLiteral("ID"), idMedico } });
    if (r.empty())
        return std::nullopt;
    const QSqlRecord& l = r.front();
    Profissional p;
    p.id = l.value(0).toInt();
    p.nome = l.value(1).toString().trimmed();
    p.dias = l.value(2).toString();
    // Columns are read by position: turns at 3 to 8, attendance texts at 9 to 14, Monday first.
    // Changing the SELECT order means changing these offsets. Upper case matters because
    // turnoDoDia() compares with capital letters.
    for (int i = 0; i < 6; ++i) {
        p.turnos[i] = l.value(3 + i).toString().trimmed().toUpper();
        p.atendimento[i] = l.value(9 + i).toString();
    }
    p.obs = l.value(15).toString();
    p.intervalo = l.value(16).toInt();
    return p;
}

QString codigoDia(const QDate& data)
{
    static const char* const codigos[] = { "SEG", "TER", "QUA", "QUI", "SEX", "SAB", "DOM" };
    return data.isValid() ? QString::fromLatin1(codigos[data.dayOfWeek() - 1]) : QString();
}

Turno turnoDoDia(const Profissional& p, const QDate& data)
{
    Turno t;
    // An invalid date is treated like Sunday and so falls outside the six attended days.
    const int dia = data.isValid() ? data.dayOfWeek() - 1 : 6; // 0 Monday .. 6 Sunday
    if (dia < 6 && p.dias.contains(QLatin1String(kDias[dia]))) {
        t.atende = true;
        const QString turno = p.turnos[dia];
        // An attended day without a turn counts as full day. On other days the letter stays "N"
        // and the hours keep their defaults, so callers must look at `atende`.
        t.letra = turno.isEmpty() ? u'I' : turno.at(0);
    }
    if (t.letra == u'M') {
        t.primeiraHora = 7;
        t.ultimaHora = 12;
    } else if (t.letra == u'T') {
        t.primeiraHora = 12;
        t.ultimaHora = 20;
    }
    // "I", "N" and any other letter: the whole day.
    return t;
}

QString textoAtendimento(const Profissional& p)
{
    QString texto;
    for (int i = 0; i < 6; ++i)
        if (p.dias.contains(QLatin1String(kDias[i])))
            texto += QLatin1String(kDias[i]) + QStringLiteral(":=> \r") + p.atendimento[i] + QStringLiteral("\r\r\r");
    return texto;
}

QStringList horarios(int primeiraHora, int ultimaHora, int intervalo)
{
    QStringList r;
    const int passo = intervalo > 0 && intervalo < 60 ? intervalo : 60;
    // Minutes restart at each hour: a step of 45 from 7 to 9 gives 07:00, 07:45, 08:00, 08:45,
    // 09:00. The inner condition lets the last hour produce only its ":00" row.
    for (int h = primeiraHora; h <= ultimaHora; ++h)
        for (int m = 0; m < 60 && (h < ultimaHora || m == 0); m += passo)
            r << QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    return r;
}

QStringList horariosDoDia(const Profissional& p, const QDate& data)
{
    const Turno t = turnoDoDia(p, data);
    return t.atende ? horarios(t.primeiraHora, t.ultimaHora, p.intervalo) : QStringList();
}

Periodo periodoSemanal(const QDate& data)
{
    const int dia = data.dayOfWeek(); // 1 Monday .. 7 Sunday
    // Wednesday (3) goes back two days to Monday; Sunday (7) moves one day ahead. Twelve days
    // later is the Saturday of the second week.
    const QDate inicial = dia == 7 ? data.addDays(1) : data.addDays(1 - dia);
    return { inicial, inicial.addDays(12) };
}

QStringList horariosSemanais(int intervalo)
{
    // The fallback to 15 is applied here because horarios() would turn 0 into hourly rows.
    return horarios(7, 20, intervalo > 0 ? intervalo : 15);
}

} // namespace Agenda
