// The dismissed employees over a large clinic's data: 100,000 employees (a
// fifth dismissed) with 400,000 medical records. Measures the delete of one
// employee with 20 records (8 exams and 6 risks each) and an S-2220 and an
// S-2240 event per record, and the dismissed list's name search in one
// client and across all clients.
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/employees/Demissao.h"
#include "registry/employees/Empregados.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace E = Empregados;

namespace {

// Fills a database from a few constants, then times a destructive benchmark and two searches on
// it. The first kAlvos employees get complete records and are used up one per iteration by the
// delete; the other employees get bare records that only add volume. Client numbers are computed
// from the employee number by the same formula in the fixture and in the delete, so the two must
// change together. The searches share one helper and differ only in whether they span all clients.
constexpr int kClientes = 500;
constexpr int kEmpregados = 100000;
constexpr int kFichas = 400000;
constexpr int kAlvos = 20; // employees with the full movement, one per delete
constexpr int kFichasAlvo = 20;

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("DEMISSAO.FDB"), QStringLiteral("bench_demissao"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db()), emp(conn.db()), fic(conn.db()), exa(conn.db()), ris(conn.db()), s2220(conn.db()),
            s2240(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (?, ?, 'S')"));
        for (int c = 1; c <= kClientes; ++c) {
            cli.addBindValue(c);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(c));
            cli.exec();
        }
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, DEMITIDO, DATA_DEMISSAO) "
                                   "VALUES (?, ?, ?, 'M', ?, ?)"));
        static const char* nomes[] = { "JOSÉ", "MARIA", "JOÃO", "ANA", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULA" };
        for (int i = 1; i <= kEmpregados; ++i) {
            emp.addBindValue(1 + i % kClientes);
            emp.addBindValue(i);
            emp.addBindValue(QStringLiteral("%1 SILVA %2").arg(QString::fromUtf8(nomes[i % 8])).arg(i));
            const bool demitido = i % 5 == 0;
            // Employees who were not dismissed get NULL in DEMITIDO, not 'N'. The null QVariant is
            // given a type so that the parameter still has one.
            emp.addBindValue(demitido ? QVariant(QStringLiteral("S")) : QVariant(QMetaType(QMetaType::QString)));
            emp.addBindValue(
                demitido ? QVariant(QDateTime(QDate(2024, 6, 1), QTime())) : QVariant(QMetaType(QMetaType::QDateTime)));
            emp.exec();
        }
        fic.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                   "DATA_EXAME) VALUES (?, ?, ?, ?, ?)"));
        exa.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME) VALUES (?, ?)"));
        ris.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (?, 'F', ?)"));
        s2220.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2220 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, "
                                     "ID_FICHA_MEDICA, SITUACAO) VALUES (?, ?, ?, ?, 'A VALIDAR')"));
        s2240.prepare(QStringLiteral("INSERT INTO ES1_EVENTOS_S_2240 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, "
                                     "ID_FICHA_MEDICA) VALUES (?, ?, ?, ?)"));
        int id = 0;
        // Writes one record of employee e. With completa it adds the exams, the risks and one
        // event in each event table; id serves as the record's key and as both events' key, so it
        // must rise on every call.
        const auto ficha = [&](int e, int n, bool completa) {
            ++id;
            const int c = 1 + e % kClientes;
            fic.addBindValue(id);
            fic.addBindValue(c);
            fic.addBindValue(e);
            // Records n = 4, 9, 14 and 19 of a target get type '4'. Dates step 30 days from
            // 2020-01-01 and reach 2021-07-24 at n = 19.
            fic.addBindValue(n % 5 == 4 ? QStringLiteral("4") : QStringLiteral("1"));
            fic.addBindValue(QDateTime(QDate(2020, 1, 1).addDays(n * 30), QTime()));
            fic.exec();
            if (!completa)
                return;
            for (int x = 0; x < 8; ++x) {
                exa.addBindValue(id);
                exa.addBindValue(QStringLiteral("%1").arg(x, 3, 10, QLatin1Char('0')));
                exa.exec();
            }
            for (int r = 0; r < 6; ++r) {
                ris.addBindValue(id);
                ris.addBindValue(r + 1);
                ris.exec();
            }
            for (QSqlQuery* q : { &s2220, &s2240 }) {
                q->addBindValue(id);
                q->addBindValue(c);
                q->addBindValue(e);
                q->addBindValue(id);
                q->exec();
            }
        };
        for (int a = 1; a <= kAlvos; ++a)
            for (int n = 0; n < kFichasAlvo; ++n)
                ficha(a, n, true);
        // The targets have used ids 1 to 400. The remaining 399,600 records go round employees 21
        // to 100,000, 99,980 per round, so the fourth round ends early: employees up to 99,680 get
        // four records and the last 320 get three.
        for (int n = 0; id < kFichas; ++n)
            ficha(kAlvos + 1 + n % (kEmpregados - kAlvos), n / (kEmpregados - kAlvos), false);
        t.commit();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void BM_EliminaEmpregadoCom20Fichas(benchmark::State& state)
{
    Banco& b = banco();
    E::Contexto ctx;
    ctx.idEmpresa = 1;
    ctx.idUsuario = 1;
    ctx.agora = QDateTime::currentDateTime();
    // alvo becomes 1 before the first delete, so the iterations take employees 1 to 20. Employee 1
    // is in client 2, since 1 + 1 % 500 is 2.
    int alvo = 0;
    for (auto _ : state) {
        ++alvo;
        E::elimina(b.conn, 1 + alvo % kClientes, alvo, QStringLiteral("EMPREGADO"), ctx);
    }
}

void busca(benchmark::State& state, bool todos)
{
    Banco& b = banco();
    // JOSÉ falls on multiples of 8 and dismissal on multiples of 5, so 278 dismissed employees
    // have names beginning with this text, 12 of them in client 1.
    const auto q = Demissao::consultaDemitidos(1, todos, Demissao::BuscaNome, QStringLiteral("JOSÉ SILVA 1"));
    std::size_t n = 0;
    for (auto _ : state) {
        const auto rs = Sql::rows(b.conn, q->sql, q->params);
        n = rs.size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["linhas"] = static_cast<double>(n);
}

void BM_DemitidosPorNome_UmCliente(benchmark::State& s)
{
    busca(s, false);
}
void BM_DemitidosPorNome_TodosClientes(benchmark::State& s)
{
    busca(s, true);
}

} // namespace

// Each employee can be deleted once, so the iteration count is fixed to the number of targets;
// letting the library choose it would run past the employees that have full records.
BENCHMARK(BM_EliminaEmpregadoCom20Fichas)->Unit(benchmark::kMillisecond)->Iterations(kAlvos);
BENCHMARK(BM_DemitidosPorNome_UmCliente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemitidosPorNome_TodosClientes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
