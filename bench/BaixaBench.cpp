// The automatic closing of one client's records: 1,000 pending periodic
// records (3 pending exams each, one of them twice) of a client with a
// PCMSO-less scope, among 20,000 records of 20 clients. Each iteration puts
// the records back to pending (not timed) and closes them, one transaction
// per record.
#include "MainBench.h"
#include "BancoBench.h"
#include "medical_record/BaixaFichas.h"
#include "platform/data/Connection.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zk::data;
using zkbench::roda;

namespace {

// Loads a temporary database with server-side blocks, then times the closing of client 1's records
// over and over on the same rows. The load is committed before the index statistics are
// recomputed, so they reflect the full tables. Because roda prints a failed statement and carries
// on, a run with errors on stderr has timed different data.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("BAIXA.FDB"), QStringLiteral("bench_baixa"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20) DO BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (:I, 'CLIENTE ' || :I, 'S'); "
            "I = I + 1; END END");
        // MOD(I - 1, 20) + 1 deals the records out in turn: client 1 gets 1, 21, 41 up to 19981, a
        // thousand in all.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 20000) DO BEGIN "
            "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, DATA_NASCIMENTO) "
            "VALUES (MOD(:I - 1, 20) + 1, :I, 'EMPREGADO ' || :I, 'M', 1, 1, DATE '1985-01-01'); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO) "
            "VALUES (:I, MOD(:I - 1, 20) + 1, :I, '1', DATE '2024-03-01', 'X'); "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:I, 'AUD', DATE "
            "'2024-03-02'); "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:I, 'ECG', DATE "
            "'2024-03-03'); "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (:I, 'HEM', DATE "
            "'2024-03-04'); "
            "I = I + 1; END END");
        // The records above carry explicit ids up to 20000, so the sequence is moved past them; an
        // id drawn from it later could otherwise repeat one.
        roda(q, "ALTER SEQUENCE CODIGO_FICHA_MEDICA RESTART WITH 20001");
        t.commit();
        // Index statistics as a database in use has them.
        zkbench::atualizaEstatisticas(conn);
    }
};

void BM_BaixaAutomatica1000Fichas(benchmark::State& state)
{
    static Banco b;
    for (auto _ : state) {
        // Without this reset, iterations after the first would find the records already closed.
        // The inner block ends the transaction and its query before the clock restarts.
        state.PauseTiming();
        {
            Transaction t(b.conn);
            QSqlQuery q(b.conn.db());
            roda(q,
                "UPDATE FICHA_MEDICA SET SITUACAO = 'X', DATA_CONCLUSAO = NULL, DATA_RETORNO = NULL WHERE "
                "ID_CLIENTE = 1");
            // Clears the results of client 1's exams only; the closing below is asked for that
            // client alone.
            roda(q,
                "UPDATE FICHA_MEDICA_EXAMES SET RESULTADO = NULL, DATA_RESULTADO = NULL WHERE ID_FICHA IN "
                "(SELECT ID_FICHA FROM FICHA_MEDICA WHERE ID_CLIENTE = 1)");
            t.commit();
        }
        state.ResumeTiming();
        // The range takes in the record date, 1 March, and the exam dates, 2 to 4 March.
        Geral::BaixaAutomaticaFichas(b.conn, 1, QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
}
BENCHMARK(BM_BaixaAutomatica1000Fichas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

ZK_BENCH_MAIN
