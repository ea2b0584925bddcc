// The client listing over 2,000 clients with 100,000 employees and 400,000
// medical records: the listing rows, the deactivation's candidates, and the
// employee spreadsheet rows of a client with 10,000 employees written to a
// workbook.
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/export/Export.h"
#include "registry/clients/ListagemClientes.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// Seeds clients, their sectors and functions, employees and records in one transaction, then times
// three read paths over the result. Ids start at fixed bases, 900000 for clients and 9000000 for
// employees, and the benchmarks address the data by those ids or by the padded client names. Two
// benchmarks only query, while the third also writes a workbook. All share the database that
// banco() builds on its first call.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("LISTAGENS.FDB"), QStringLiteral("bench_listagens"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, ESTADO, CNPJ_CPF, "
                                   "COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, CEP, DATA_CADASTRO) "
                                   "VALUES (?, ?, 'S', 'GO', ?, ?, 'P', '74000000', ?)"));
        // Clients get ids 900000 to 901999, and i % 4 gives each coordination type from 0 to 3 to
        // 500 of them.
        for (int i = 0; i < 2000; ++i) {
            cli.addBindValue(900000 + i);
            // Zero padding makes text order equal numeric order, and the benchmarks below pass the
            // name in this exact form.
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(i, 5, 10, QLatin1Char('0')));
            cli.addBindValue(QStringLiteral("%1").arg(i, 14, 10, QLatin1Char('0')));
            cli.addBindValue(i % 4);
            cli.addBindValue(QDateTime(QDate(2019, 1, 1), QTime(0, 0)));
            cli.exec();
        }
        QSqlQuery setor(conn.db());
        setor.prepare(
            QStringLiteral("INSERT INTO CLIENTE_SETOR (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'SETOR')"));
        QSqlQuery funcao(conn.db());
        funcao.prepare(
            QStringLiteral("INSERT INTO CLIENTE_FUNCAO (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'FUNCAO')"));
        for (int i = 0; i < 2000; ++i) {
            // The sector and the function reuse the client's id as their code, one of each per
            // client, so an employee's codes follow directly from its client.
            setor.addBindValue(900000 + i);
            setor.addBindValue(900000 + i);
            setor.exec();
            funcao.addBindValue(900000 + i);
            funcao.addBindValue(900000 + i);
            funcao.exec();
        }
        QSqlQuery emp(conn.db());
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
        QSqlQuery ficha(conn.db());
        ficha.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                     "DATA_EXAME) VALUES (?, ?, ?, 'P', ?)"));
        int idFicha = 9000000;
        // Client 0 has 10,000 employees; the other 90,000 are spread over the rest.
        for (int e = 0; e < 100000; ++e) {
            // Gives 0 for the first 10,000 employees and 1 to 1999 for the rest: e = 10000 leaves
            // 10000 % 1999 = 5, hence client 900006.
            const int c = e < 10000 ? 0 : 1 + e % 1999;
            emp.addBindValue(9000000 + e);
            emp.addBindValue(900000 + c);
            // Names count down while codes count up: the large client's run from EMPREGADO 100000
            // to EMPREGADO 90001, so insertion order is not name order.
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(100000 - e));
            emp.addBindValue(QStringLiteral("%1").arg(e, 11, 10, QLatin1Char('0')));
            emp.addBindValue(900000 + c);
            emp.addBindValue(900000 + c);
            emp.exec();
            for (int k = 0; k < 4; ++k) {
                // Incremented before use, so record ids run from 9000001 to 9400000.
                ficha.addBindValue(++idFicha);
                ficha.addBindValue(900000 + c);
                ficha.addBindValue(9000000 + e);
                // Offsets stay between 0 and 1799 days, which covers 1 January 2020 to 4 December
                // 2024. An employee's four records lie 113 days apart until they wrap: e = 1 gives
                // offsets 7, 120, 233 and 346.
                ficha.addBindValue(QDateTime(QDate(2020, 1, 1).addDays((e * 7 + k * 113) % 1800), QTime(0, 0)));
                ficha.exec();
            }
        }
        // Without this the transaction would end in a rollback and leave the tables unfilled.
        t.commit();
    }
};

Banco& banco()
{
    // One instance serves all three benchmarks, so 400,000 records are inserted once per run of
    // the program.
    static Banco b;
    return b;
}

void BM_LinhasDaListagem(benchmark::State& state)
{
    Banco& b = banco();
    ListagemClientes::Filtros f;
    f.situacao = 3;
    for (auto _ : state) {
        // CLIENTE 00001 is the seeded name of client 900001. The rows are created and released
        // inside the loop, so both costs are measured.
        const auto linhas = ListagemClientes::linhas(b.conn, f, { QStringLiteral("CLIENTE 00001"), 0 });
        benchmark::DoNotOptimize(linhas.size());
    }
}
// Exactly three passes, which bounds the run time of a query over this much data.
BENCHMARK(BM_LinhasDaListagem)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CandidatosDesativacao(benchmark::State& state)
{
    Banco& b = banco();
    // The cutoff falls inside the seeded range: offsets from 1613 up lie on or after it, about a
    // tenth of the possible dates, so records exist on both sides.
    const QDateTime corte(QDate(2024, 6, 1), QTime(0, 0));
    for (auto _ : state) {
        const auto ids = ListagemClientes::candidatosDesativacao(b.conn, corte, QStringLiteral("CLIENTE 00001"));
        benchmark::DoNotOptimize(ids.size());
    }
}
BENCHMARK(BM_CandidatosDesativacao)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlanilhaEmpregados(benchmark::State& state)
{
    Banco& b = banco();
    // Each pass writes to this same path in the database's directory.
    const QString arquivo = b.dir.filePath(QStringLiteral("Empregados.xlsx"));
    for (auto _ : state) {
        // 900000 is the client with 10,000 employees. The query and the workbook export are timed
        // together.
        const auto linhas = ListagemClientes::planilhaEmpregados(b.conn, 900000);
        zk::report::exportRowsXlsx(ListagemClientes::titulosPlanilhaEmpregados(), linhas, arquivo);
        benchmark::DoNotOptimize(linhas.size());
    }
}
BENCHMARK(BM_PlanilhaEmpregados)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Expands to main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
