// The agenda of a busy clinic: 40 professionals with ten appointments a day
// over 250 working days (100,000 appointments with their patient rows).
// Measures what the reception waits for: the day grid of one professional,
// the two-week view's booked list, the patient lookup by the first letters
// of a name, and a month of the appointment book.
#include "MainBench.h"
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "scheduling/Agenda.h"
#include "scheduling/Agendamentos.h"
#include "scheduling/ConsultaAgendamentos.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// Times four reads over one temporary agenda database that the benchmarks share. Each benchmark
// calls banco() before its timed loop, so building the rows on the first call stays out of the
// figures. All rows are computed from loop counters, which gives the same data on each run.
// diaUtil produces both the dates inserted and the dates the two calendar benchmarks ask for, so
// these always fall on days with appointments.
constexpr int kMedicos = 40;
constexpr int kDias = 250;
constexpr int kPorDia = 10;
const QDate kInicio(2026, 1, 5); // a Monday

const QStringList kNomes = { "ANA", "BRUNO", "CARLA", "DANIEL", "ELISA", "FÁBIO", "GISELE", "HUGO", "ÍRIS", "JOÃO" };
const QStringList kSobrenomes = { "SILVA", "SOUZA", "OLIVEIRA", "PEREIRA", "LIMA", "COSTA", "ALVES", "ROCHA" };

// Maps a working-day index to a date by skipping weekends: whole weeks are i / 5 * 7 and the rest
// is the weekday. Index 7 gives 7 + 2 = 9 days after 5 January, Wednesday 14 January 2026. This
// holds only while kInicio is a Monday.
QDate diaUtil(int i)
{
    return kInicio.addDays(i / 5 * 7 + i % 5);
}

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("AGENDA.FDB"))
    {
        Transaction t(conn);
        // The three statements are prepared once and executed repeatedly. Values bind by position,
        // so the addBindValue calls must keep the order of the question marks.
        QSqlQuery med(conn.db()), ag(conn.db()), pac(conn.db());
        med.prepare(QStringLiteral("INSERT INTO MEDICO (ID_MEDICO, NOME, TIPO, DIAS_DA_SEMANA_QUE_ATENDE, "
                                   "AGENDAMENTO_INTERVALO) VALUES (?, ?, 'M', 'SEG_TER_QUA_QUI_SEX_', 30)"));
        ag.prepare(
            QStringLiteral("INSERT INTO AGENDAMENTO (ID_MEDICO, DATA_HORA_CONSULTA, ID_CLIENTE, CODIGO_EMPREGADO, "
                           "CODIGO_TIPO_EXAME, DATA_CONSULTA, HORA_CONSULTA, EDITANDO) VALUES (?, ?, 1, ?, 'CLI', "
                           "?, ?, 0)"));
        pac.prepare(QStringLiteral("INSERT INTO AGENDAMENTO_CLINICA_MEDICA (ID_EMPREGADO_AUTOMATICO, NOME, "
                                   "DATA_HORA_CONSULTA, DATA_CONSULTA, HORA_CONSULTA, ID_EXAME, ID_MEDICO, "
                                   "CONSULTA_RETORNO) VALUES (?, ?, ?, ?, ?, 'CLI', ?, 1)"));
        int id = 0;
        for (int m = 1; m <= kMedicos; ++m) {
            med.addBindValue(m);
            med.addBindValue(QStringLiteral("PROFISSIONAL %1").arg(m, 2, 10, QLatin1Char('0')));
            med.exec();
            for (int d = 0; d < kDias; ++d) {
                const QDate dia = diaUtil(d);
                for (int k = 0; k < kPorDia; ++k) {
                    ++id;
                    // Half-hour slots matching the interval of 30 stored for the professional: k =
                    // 0 is 08:00 and k = 9 is 12:30.
                    const QTime hora(8 + k / 2, k % 2 * 30);
                    const QDateTime quando(dia, hora);
                    const QString texto = hora.toString(QStringLiteral("HH:mm"));
                    ag.addBindValue(m);
                    ag.addBindValue(quando);
                    ag.addBindValue(id);
                    ag.addBindValue(dia);
                    ag.addBindValue(texto);
                    ag.exec();
                    pac.addBindValue(id);
                    // Dividing by 7 keeps the surname out of step with the first name. With a
                    // plain id % 8, JOÃO (odd ids) would never meet SILVA (even ids), and the
                    // patient lookup would have no such name to find. Here id 59 gives index 9 and
                    // 59 / 7 % 8 = 0, JOÃO SILVA 59.
                    pac.addBindValue(kNomes[id % kNomes.size()] + u' ' + kSobrenomes[id / 7 % kSobrenomes.size()]
                        + QStringLiteral(" %1").arg(id));
                    pac.addBindValue(quando);
                    pac.addBindValue(dia);
                    pac.addBindValue(texto);
                    pac.addBindValue(m);
                    pac.exec();
                }
            }
        }
        t.commit();
        // Firebird does not refresh an index's stored selectivity on insert, so it is recomputed
        // once the rows are committed; the optimizer would otherwise plan with the figure from
        // before the load.
        Sql::exec(conn, QStringLiteral("SET STATISTICS INDEX IX_AGENDAMENTO_MEDICO_DATA"));
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_GradeDoDia(benchmark::State& state)
{
    Banco& b = banco();
    // Read once outside the loop, so the timing covers the slots, the day's appointments and their
    // merge, but not this lookup.
    const auto p = Agenda::profissional(b.conn, 17);
    int i = 0;
    for (auto _ : state) {
        const QDate dia = diaUtil(i++ % kDias);
        const auto linhas
            = Agendamentos::grade(Agenda::horariosDoDia(*p, dia), Agendamentos::doDia(b.conn, 1, 17, dia));
        benchmark::DoNotOptimize(linhas.size());
    }
}
BENCHMARK(BM_GradeDoDia)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DuasSemanasOcupadas(benchmark::State& state)
{
    Banco& b = banco();
    int i = 0;
    for (auto _ : state) {
        // Steps of five always land on a Monday: i = 51 gives 255 % 250 = 5, 12 January. The 100
        // iterations go through the 50 weeks twice.
        const Agenda::Periodo per = Agenda::periodoSemanal(diaUtil(i++ * 5 % kDias));
        benchmark::DoNotOptimize(Agendamentos::doPeriodo(b.conn, 1, 17, per.inicial, per.final).size());
    }
}
BENCHMARK(BM_DuasSemanasOcupadas)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_ConsultaPacientePeloInicio(benchmark::State& state)
{
    Banco& b = banco();
    // The search text is lower case and unaccented, while the stored names are upper case with
    // accents.
    for (auto _ : state)
        benchmark::DoNotOptimize(ConsultaAgendamentos::pacientes(b.conn, QStringLiteral("joao sil")).size());
}
BENCHMARK(BM_ConsultaPacientePeloInicio)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LivroDoMes(benchmark::State& state)
{
    Banco& b = banco();
    ConsultaAgendamentos::Filtro f;
    f.idMedico = 17;
    // March 2026 has 22 working days, so professional 17 has 220 appointments in this range.
    f.inicial = QDate(2026, 3, 1);
    f.final = QDate(2026, 3, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(ConsultaAgendamentos::relatorio(b.conn, 1, f).size());
}
BENCHMARK(BM_LivroDoMes)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

ZK_BENCH_MAIN
