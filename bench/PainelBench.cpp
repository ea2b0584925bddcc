// The eSocial panel's lists over a large clinic: a client with 20,000 S-2220
// and 20,000 S-2240 events (over 2,000 employees) in a database of 400,000
// events. "Abertura" is what the panel's opening runs against the database
// (the synchronisation of the authorised rows of every client, with nothing
// new to mark, then the four lists); "Listas" rebuilds the four lists as a
// filter change does.

#include "MainBench.h"
#include "BancoBench.h"
#include "esocial/PainelESocial.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace zk::data;

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PAINEL.FDB"))
    {
        Transaction t(conn);
        auto x = [&](const QString& sql) { Sql::exec(conn, sql); };
        x(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, GERAR_EVENTOS_DO_ESOCIAL) "
                         "VALUES (1, 'CLIENTE', 'S', '11222333000181', 1)"));
        x(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'PRODUÇÃO')"));
        x(QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'OPERADOR')"));
        x(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
                         "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, CODIGO_FUNCAO) "
                         "VALUES (1, :I, 'EMPREGADO ' || :I, 1, 1); I = I + 1; END END"));
        // 200,000 rows per table: the first 20,000 of client 1, the others
        // spread over 90 other clients; one in four authorised with a receipt.
        for (const char* tabela : {"ES1_EVENTOS_S_2220", "ES1_EVENTOS_S_2240"})
            x(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 200000) DO BEGIN "
                             "INSERT INTO %1 (ID_EVENTO, ID_CLIENTE, ID_EMPREGADO, NOME_EMPREGADO, SELECAO, SITUACAO, "
                             "VALIDADO, GERADO, ENVIADO, ASSINADO, MENSAGERIA_STATUS_EVENTO, MENSAGERIA_NR_RECIBO) "
                             "VALUES (:I, IIF(:I <= 20000, 1, 2 + MOD(:I, 90)), 1 + MOD(:I, 2000), "
                             "'EMPREGADO ' || (1 + MOD(:I, 2000)), 0, 'A VALIDAR', 'N', 'N', 'N', 'N', "
                             "IIF(MOD(:I, 4) = 0, 'AUTORIZADO', NULL), IIF(MOD(:I, 4) = 0, '1.' || :I, NULL)); "
                             "I = I + 1; END END")
                  .arg(QString::fromLatin1(tabela)));
        t.commit();
        // The first opening after the rows were authorised marks them all
        // (100,000 here, once); later openings only find the new ones.
        eSocial::sincronizaAutorizados(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

std::size_t listas(Connection& c)
{
    eSocial::FiltroPainel f;
    f.idCliente = 1;
    std::size_t n = 0;
    for (eSocial::Evento e : {eSocial::Evento::S2220, eSocial::Evento::S2240, eSocial::Evento::S2221,
             eSocial::Evento::S2210})
        n += eSocial::listaEventos(c, e, f).size();
    return n;
}

void BM_PainelAbertura(benchmark::State& state)
{
    auto& c = banco().conn;
    for (auto _ : state) {
        eSocial::sincronizaAutorizados(c);
        benchmark::DoNotOptimize(listas(c));
    }
}
BENCHMARK(BM_PainelAbertura)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PainelListas(benchmark::State& state)
{
    auto& c = banco().conn;
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = listas(c));
    state.counters["linhas"] = double(n);
}
BENCHMARK(BM_PainelListas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

ZK_BENCH_MAIN
