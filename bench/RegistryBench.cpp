// Time to the first screenful of a registry search: the statement the
// registry screens build ("Qualquer posição", win_ptbr, escaped pattern),
// read by the paged grid model, over the delivered cities (~5,570 rows) and
// over 100,000 generated rows of a wide table with an index on the searched
// column.
#include "BancoBench.h"
#include "core/RegistryPesquisa.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/grid/PagedQueryModel.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace P = RegistryPesquisa;

namespace {

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("REGISTRY.FDB"), QStringLiteral("bench_registry"))
    {
        {
            // The DDL gets a transaction of its own: Firebird lets other statements use a new
            // table only after the commit, and the INSERT below is prepared against it. The inner
            // scope also ends this transaction object before the next one opens on the same
            // connection.
            Transaction t(conn);
            QStringList cols;
            for (int i = 1; i <= 30; ++i)
                cols << QStringLiteral("EXTRA%1 VARCHAR(40)").arg(i);
            Sql::exec(conn, QStringLiteral("CREATE TABLE LARGA_B (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(80), "
                                           "CPF VARCHAR(14), %1)")
                                .arg(cols.join(u',')));
            Sql::exec(conn, QStringLiteral("CREATE INDEX IX_LARGA_B_NOME ON LARGA_B (NOME)"));
            t.commit();
        }
        Transaction t(conn);
        QSqlQuery q(conn.db());
        QString ins = QStringLiteral("INSERT INTO LARGA_B (ID, NOME, CPF");
        for (int i = 1; i <= 30; ++i)
            ins += QStringLiteral(", EXTRA%1").arg(i);
        // 33 placeholders: three for ID, NOME and CPF and 30 for the EXTRA columns. The
        // addBindValue calls below have to follow this order.
        ins += QStringLiteral(") VALUES (?, ?, ?") + QStringLiteral(", ?").repeated(30) + QStringLiteral(")");
        q.prepare(ins);
        static const char* nomes[] = {"JOSÉ", "MARIA", "JOÃO", "ANA", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULA"};
        static const char* sobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "LIMA", "PEREIRA", "CONCEIÇÃO"};
        // The moduli 8 and 7 share no factor, so the 56 name pairs turn up evenly, and the number
        // at the end makes each NOME unique: i = 1 gives MARIA SANTOS 1.
        for (int i = 1; i <= 100000; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("%1 %2 %3")
                               .arg(QString::fromUtf8(nomes[i % 8]), QString::fromUtf8(sobrenomes[i % 7]))
                               .arg(i));
            q.addBindValue(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            for (int c = 1; c <= 30; ++c)
                q.addBindValue(QStringLiteral("VALOR %1 DA COLUNA %2").arg(i).arg(c));
            // After exec the next addBindValue starts again at the first placeholder, so one
            // prepared statement serves the whole loop.
            q.exec();
        }
        t.commit();
    }
};

Banco& banco()
{
    // Built on the first call and kept for the rest of the run, so the benchmarks share one
    // database and the inserts are paid for once.
    static Banco b;
    return b;
}

void primeiraTela(benchmark::State& state, const P::Lista& lista, const P::Item& item, const QString& texto)
{
    // The database and the statement are made ready before the loop, so the timing covers only
    // setQuery and rowCount.
    Banco& b = banco();
    zk::grid::PagedQueryModel m(b.conn);
    m.setPageSize(100);
    const P::Consulta c = P::listaFiltrada(lista, item, texto, true);
    for (auto _ : state) {
        m.setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
        benchmark::DoNotOptimize(m.rowCount());
    }
    state.counters["linhas"] = m.rowCount();
}

void BM_CidadesQualquerPosicao(benchmark::State& state)
{
    primeiraTela(state, {QStringLiteral("CIDADES"), {QStringLiteral("ID_CIDADE")}},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
                 QStringLiteral("SAO"));
}
BENCHMARK(BM_CidadesQualquerPosicao)->Unit(benchmark::kMillisecond);

void BM_CidadesQualquerPosicaoRaro(benchmark::State& state)
{
    primeiraTela(state, {QStringLiteral("CIDADES"), {QStringLiteral("ID_CIDADE")}},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
                 QStringLiteral("XIQUE"));
}
BENCHMARK(BM_CidadesQualquerPosicaoRaro)->Unit(benchmark::kMillisecond);

// The surname is stored as CONCEIÇÃO, so this text finds rows only through a comparison that
// ignores accents. It belongs to the rows with i % 7 == 6, 14,285 of them.
void BM_Larga100kQualquerPosicao(benchmark::State& state)
{
    primeiraTela(state, {QStringLiteral("LARGA_B"), {QStringLiteral("ID")}},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
                 QStringLiteral("CONCEICAO"));
}
BENCHMARK(BM_Larga100kQualquerPosicao)->Unit(benchmark::kMillisecond);

// The text depends on the generator's surname order: 99995 is 7 times 14285, so index 0 gives
// SILVA, and 99995 % 8 is 3, so the one row is ANA SILVA 99995.
void BM_Larga100kQualquerPosicaoRaro(benchmark::State& state)
{
    // One row in 100,000: one scan of the table, not a walk of the whole index.
    primeiraTela(state, {QStringLiteral("LARGA_B"), {QStringLiteral("ID")}},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
                 QStringLiteral("SILVA 99995"));
}
BENCHMARK(BM_Larga100kQualquerPosicaoRaro)->Unit(benchmark::kMillisecond);

// Digits occur in NOME only in the number at its end, and 280 of the numbers up to 100,000 contain
// 999.
void BM_Larga100kQualquerPosicaoMedio(benchmark::State& state)
{
    // A few hundred rows: more than the few-rows read takes, so both reads run.
    primeiraTela(state, {QStringLiteral("LARGA_B"), {QStringLiteral("ID")}},
                 {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
                 QStringLiteral("999"));
}
BENCHMARK(BM_Larga100kQualquerPosicaoMedio)->Unit(benchmark::kMillisecond);

// No search text and no few-rows statement here, and the page size stays the model's default
// instead of the 100 set in primeiraTela.
void BM_Larga100kListaCompleta(benchmark::State& state)
{
    Banco& b = banco();
    zk::grid::PagedQueryModel m(b.conn);
    const P::Consulta c = P::listaCompleta({QStringLiteral("LARGA_B"), {QStringLiteral("ID")}},
                                           {QStringLiteral("Nome"), QStringLiteral("NOME")});
    for (auto _ : state) {
        m.setQuery(c.sql, c.params);
        benchmark::DoNotOptimize(m.rowCount());
    }
}
BENCHMARK(BM_Larga100kListaCompleta)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
