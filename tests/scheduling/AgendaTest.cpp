// The agenda's computations: the slot generator, the turn of a day, the
// two-week period, and the day grid that shows every appointment of a shared
// slot and leaves off-grid bookings out.
#include "scheduling/Agenda.h"
#include "scheduling/Agendamentos.h"

#include <gtest/gtest.h>

namespace {

Agenda::Profissional profissional(const QString& dias, const QString& turnoTer, int intervalo = 0)
{
    Agenda::Profissional p;
    p.id = 1;
    p.dias = dias;
    // Index 1 is Tuesday, counting from Monday as 0. The turn given here therefore has no bearing
    // on other weekdays, and a test about turns has to ask for a Tuesday.
    p.turnos[1] = turnoTer;
    p.intervalo = intervalo;
    return p;
}

} // namespace

TEST(AgendaHorarios, TurnoEIntervaloDaoAsLinhasDoDia)
{
    const QDate terca(2026, 3, 10);
    struct Caso {
        const char* turno;
        int intervalo;
        QStringList primeiras;
        QString ultima;
        int linhas;
    };
    // Both ends of a turn are rows: "M" runs from 07:00 to 12:00, six hourly rows. An interval
    // restarts at each full hour, so 25 gives 07:00, 07:25, 07:50 and then 08:00, not 08:15. That
    // is five hours of three rows plus the closing 12:00, 16 in total. Intervals of 0, -5 and 60
    // all give hourly rows.
    const QList<Caso> casos = {
        { "M", 0, { "07:00", "08:00" }, "12:00", 6 },
        { "T", 0, { "12:00", "13:00" }, "20:00", 9 },
        { "", 0, { "07:00", "08:00" }, "20:00", 14 }, // an empty turn is the whole day
        { "I", 0, { "07:00" }, "20:00", 14 },
        { "M", 20, { "07:00", "07:20", "07:40", "08:00" }, "12:00", 5 * 3 + 1 },
        { "M", 25, { "07:00", "07:25", "07:50", "08:00" }, "12:00", 5 * 3 + 1 },
        { "M", -5, { "07:00", "08:00" }, "12:00", 6 },
        { "M", 60, { "07:00", "08:00" }, "12:00", 6 },
        { "M", 45, { "07:00", "07:45", "08:00" }, "12:00", 5 * 2 + 1 },
    };
    for (const Caso& c : casos) {
        const QStringList h = Agenda::horariosDoDia(
            profissional(QStringLiteral("SEG_TER_"), QString::fromLatin1(c.turno), c.intervalo), terca);
        SCOPED_TRACE(std::string(c.turno) + " " + std::to_string(c.intervalo));
        // Has to stop the test when it fails, because last() below needs a list that is not empty.
        ASSERT_GE(h.size(), c.primeiras.size());
        EXPECT_EQ(h.mid(0, c.primeiras.size()), c.primeiras);
        EXPECT_EQ(h.last(), c.ultima);
        EXPECT_EQ(h.size(), c.linhas);
        // Noon ends the morning and starts the afternoon, so a whole day built from both halves
        // must not list it twice.
        EXPECT_EQ(h.count(QStringLiteral("12:00")), 1);
    }
}

TEST(AgendaHorarios, DomingoEDiaNaoAtendidoNaoTemLinhas)
{
    // The "M" turn belongs to Tuesday, which is missing from the attended days: the day list wins
    // over a turn that is filled in.
    const Agenda::Profissional p = profissional(QStringLiteral("SEG_QUA_"), QStringLiteral("M"));
    struct Caso {
        QDate data;
        bool atende;
    };
    const QList<Caso> casos = {
        { QDate(2026, 3, 8), false }, // Sunday
        { QDate(2026, 3, 9), true }, // Monday
        { QDate(2026, 3, 10), false }, // Tuesday, not attended
        { QDate(2026, 3, 11), true },
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Agenda::turnoDoDia(p, c.data).atende, c.atende) << c.data.toString().toStdString();
        EXPECT_EQ(Agenda::horariosDoDia(p, c.data).isEmpty(), !c.atende);
    }
    // Sunday is never attended, whatever the text says.
    EXPECT_FALSE(Agenda::turnoDoDia(profissional(QStringLiteral("DOM_SEG_"), {}), QDate(2026, 3, 8)).atende);
}

TEST(AgendaHorarios, PeriodoDeDuasSemanasComecaNaSegunda)
{
    struct Caso {
        QDate data;
        QDate inicial;
    };
    // Sunday moves forward to the next Monday, while Monday to Saturday go back to the Monday of
    // their own week.
    const QList<Caso> casos = {
        { QDate(2026, 3, 8), QDate(2026, 3, 9) }, // a Sunday: the following Monday
        { QDate(2026, 3, 9), QDate(2026, 3, 9) },
        { QDate(2026, 3, 14), QDate(2026, 3, 9) }, // Saturday
        { QDate(2026, 3, 11), QDate(2026, 3, 9) },
    };
    for (const Caso& c : casos) {
        const Agenda::Periodo p = Agenda::periodoSemanal(c.data);
        EXPECT_EQ(p.inicial, c.inicial) << c.data.toString().toStdString();
        // Twelve days after a Monday is the Saturday of the second week: 9 March gives 21 March.
        EXPECT_EQ(p.final, c.inicial.addDays(12));
    }
    // The two-week view's rows: 15 minutes when the professional has no interval.
    const QStringList h = Agenda::horariosSemanais(0);
    EXPECT_EQ(h.mid(0, 3), (QStringList { "07:00", "07:15", "07:30" }));
    EXPECT_EQ(h.last(), QStringLiteral("20:00"));
    EXPECT_EQ(Agenda::horariosSemanais(30).mid(0, 3), (QStringList { "07:00", "07:30", "08:00" }));
}

TEST(AgendaGrade, VagaCompartilhadaMostraCadaAgendamentoEForaDaGradeFicaDeFora)
{
    // The code keeps two appointments at the same hour apart, as their time alone would not.
    auto ag = [](const char* hora, int codigo, const char* nome) {
        Agendamentos::Agendamento a;
        a.horaConsulta = QString::fromLatin1(hora);
        a.chave.codigoEmpregado = codigo;
        a.temPaciente = true;
        a.paciente.nome = QString::fromLatin1(nome);
        return a;
    };
    const QStringList horarios = { "07:00", "08:00", "09:00" };
    const auto linhas
        = Agendamentos::grade(horarios, { ag("08:00", 1, "ANA"), ag("08:00", 2, "BIA"), ag("08:30", 3, "CAIO") });
    // Three slots give four rows because 08:00 holds two appointments: 07:00 empty, 08:00 ANA,
    // 08:00 BIA, 09:00 empty. CAIO's 08:30 equals no slot and is not rounded to a neighbour.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_FALSE(linhas[0].agendamento.has_value());
    ASSERT_TRUE(linhas[1].agendamento && linhas[2].agendamento);
    EXPECT_EQ(linhas[1].horario, QStringLiteral("08:00"));
    EXPECT_EQ(linhas[2].horario, QStringLiteral("08:00"));
    EXPECT_EQ(linhas[1].agendamento->paciente.nome, QStringLiteral("ANA"));
    EXPECT_EQ(linhas[2].agendamento->paciente.nome, QStringLiteral("BIA"));
    EXPECT_EQ(linhas[3].horario, QStringLiteral("09:00"));
    for (const auto& l : linhas) {
        if (l.agendamento) {
            EXPECT_NE(l.agendamento->paciente.nome, QStringLiteral("CAIO"));
        }
    }
}
