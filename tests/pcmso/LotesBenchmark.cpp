// Timings of the batch runs over a generated clinic (disabled in the suite;
// run with --gtest_also_run_disabled_tests): the adjustment of every client
// (2,000 clients, 400,000 records) and the generation over one client of
// 5,000 employees.

#include "pcmso/AjustePCMSO.h"
#include "pcmso/GeracaoEscopo.h"
#include "platform/data/Sql.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>

using zk::data::Sql::exec;
using zk::data::Sql::value;

namespace {

// The fixture adds nothing to DbTest. It gives both timings a suite name of their own, so one
// filter selects them together.
class LotesBenchmark : public zktest::DbTest { };

// The inserts derive each key from the one above it. Client 3 is 1000003, its employee 4 is
// 1000000 + 3 * 10 + 4 = 1000034, and that employee's record 5 is 1000034 * 20 + 5 = 20000685, so
// no two records share a key. The ten employees of a client are born 16, 20, up to 52 years before
// 2024-01-01, and the 20 exams of each lie 30 days apart.
TEST_F(LotesBenchmark, DISABLED_AjusteDe2000ClientesE400000Fichas)
{
    QElapsedTimer t;
    // Each restart() below returns the milliseconds since the previous one and starts again from
    // zero, so a printed time covers one step only.
    t.start();
    // Keys from 1,000,000 up: client i has sector and function 1,000,000 + i,
    // 10 employees and 200 records.
    exec(db(),
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE K INTEGER; DECLARE C INTEGER; "
            "DECLARE E INTEGER; BEGIN WHILE (I < 2000) DO BEGIN C = 1000000 + I; "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (:C, 'CLIENTE ' || :I, 'S'); "
            "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, :C, 'SETOR'); "
            "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:C, :C, 'FUNCAO'); "
            "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (:C, :C, 2024); "
            "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
            "PERIODICIDADE_EXAME_CLINICO) VALUES (:C, :C, :C, 2024, 'G', 'A'); "
            "INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:C, :C); J = 0; WHILE (J < 10) DO BEGIN "
            "E = 1000000 + I * 10 + J; INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, DATA_NASCIMENTO, "
            "CODIGO_SETOR, CODIGO_FUNCAO) VALUES (:C, :E, 'EMP', DATEADD(-(16 + :J * 4) YEAR TO DATE '2024-01-01'), "
            ":C, :C); K = 0; WHILE (K < 20) DO BEGIN INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, "
            "ID_EMPREGADO, ID_SETOR, ID_FUNCAO, DATA_EXAME, TIPO_EXAME) VALUES (:E * 20 + :K, :C, :E, :C, :C, "
            "DATEADD(:K * 30 DAY TO DATE '2023-01-31'), 'P'); K = K + 1; END J = J + 1; END I = I + 1; END END"));
    std::printf("gerados 2000 clientes e 400000 fichas em %lld ms\n", static_cast<long long>(t.restart()));
    // The 0 stands where the later call passes a client's key; this is the run over all clients.
    const AjustePCMSO::Resultado r = AjustePCMSO::executa(db(), { 0, QStringLiteral("P"), true });
    std::printf("ajuste \"Todos\" por faixa etária: %d grupos, %d fichas em %lld ms\n", r.grupos, r.fichas,
        static_cast<long long>(t.restart()));
    // This is a lower bound, because the run over all clients may also count records that were
    // there before the inserts.
    EXPECT_GE(r.fichas, 400000);
    // Key 1000000 is the first generated client. This run comes after the full one and is only
    // timed, with no expectation on its count.
    const AjustePCMSO::Resultado um = AjustePCMSO::executa(db(), { 1000000, QStringLiteral("S"), false });
    std::printf("ajuste de um cliente: %d fichas em %lld ms\n", um.fichas, static_cast<long long>(t.restart()));
}

TEST_F(LotesBenchmark, DISABLED_GeracaoDe5000Empregados)
{
    QElapsedTimer t;
    t.start();
    // One client, 100 sectors, 200 functions, 5,000 employees.
    exec(db(),
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (2000000, 'GRANDE', 'S'); "
            "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE) VALUES (2000000, 2000000, 2024); "
            "WHILE (I < 200) DO BEGIN IF (I < 100) THEN INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) "
            "VALUES (2000000, 2000000 + :I, 'SETOR ' || :I); INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, "
            "DESCRICAO) VALUES (2000000, 2000000 + :I, 'FUNCAO ' || :I); I = I + 1; END I = 0; "
            "WHILE (I < 5000) DO BEGIN INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, "
            "CODIGO_FUNCAO, DEMITIDO) VALUES (2000000, 2000000 + :I, 'EMP', 2000000 + MOD(:I, 100), "
            "2000000 + MOD(:I * 7, 200), IIF(MOD(:I, 10) = 0, 'S', NULL)); I = I + 1; END END"));
    std::printf("gerados 5000 empregados em %lld ms\n", static_cast<long long>(t.restart()));
    const GeracaoEscopo::Resultado r = GeracaoEscopo::gera(db(), 2000000, true, QStringLiteral("A"));
    std::printf("geração com limpeza: %d grupos, %d ligações em %lld ms\n", r.criados, r.ligacoes,
        static_cast<long long>(t.restart()));
    // The same call now meets the groups of the first run, so this time includes dealing with
    // them.
    const GeracaoEscopo::Resultado r2 = GeracaoEscopo::gera(db(), 2000000, true, QStringLiteral("A"));
    std::printf("segunda geração: %d grupos, %d ligações em %lld ms\n", r2.criados, r2.ligacoes,
        static_cast<long long>(t.restart()));
    // One group is expected per sector, those with only dismissed employees included.
    EXPECT_EQ(r.criados, 100);
    // The query runs after both generations. Had the second kept the groups of the first beside
    // its own, each sector and function pair would be linked twice and be counted here.
    EXPECT_EQ(value(db(),
                  QStringLiteral("SELECT COUNT(*) FROM (SELECT G.ID_SETOR, L.ID_FUNCAO FROM ESCOPO_FUNCOES L "
                                 "JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = L.ID_ESCOPO WHERE G.ID_CLIENTE = 2000000 "
                                 "GROUP BY 1, 2 HAVING COUNT(*) > 1)"))
                  .toInt(),
        0);
}

} // namespace
