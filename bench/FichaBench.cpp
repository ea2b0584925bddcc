// Opening a medical record in the editor over a large clinic's data: 2,000
// clients, 100,000 employees, 400,000 records and 2,000,000 exam rows. The
// record opened is the latest of an employee with 40 earlier records (five
// exams and three risks each) whose PCMSO group asks for ten exams, so the
// up-to-date rule looks up the last attendance of each. Measures the open
// record alone (OpenRecord::abre) and the editor shown on it.
#include "MainBench.h"
#include "BancoBench.h"
#include "ModuloBench.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "medical_record/OpenRecord.h"
#include "medical_record/screens/FichaMedicaCad.h"
#include "platform/data/Connection.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zk::data;
using zkbench::roda;

namespace {

// The fixture writes this number out by itself: its first block makes records 1 to 40 and the next
// starts at 41. Change them together. Record 40 is dated 2,400 days after 2018-01-01, that is
// 2024-07-28, inside the PCMSO period set up below.
constexpr int kFichasAlvo = 40; // the employee's records; the last is opened

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("FICHA.FDB"), QStringLiteral("bench_ficha"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        // The loops run inside the server as EXECUTE BLOCK, which spares a round trip for each of
        // the millions of rows.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
            "INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (:I, 'CLIENTE ' || :I, 'S'); "
            "I = I + 1; END END");
        roda(q, "INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'PRODUCAO')");
        roda(q, "INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (1, 1, 'OPERADOR')");
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
            "INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, "
            "DATA_NASCIMENTO, CPF) VALUES (MOD(:I - 1, 2000) + 1, :I, 'EMPREGADO ' || :I, 'M', 1, 1, "
            "DATE '1985-01-01', '12345678901'); I = I + 1; END END");
        // The code is 'E0' plus one digit, so the loop must stop at 9. The target's records take
        // five exams each starting at MOD(record, 10): record 40 has E00 to E04, record 39 has E09
        // and E00 to E03. The last attendance of E05 is therefore back in record 35, and the
        // lookup cannot end at the newest record for every exam.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
            "INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES (1, 'COMPLEMENT', "
            "'E0' || :I, 'EXAME ' || :I, ''); "
            "INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA) VALUES "
            "(1, 100 + :I, 'F', 'AGENTE ' || :I, 'AGENTE ' || :I); I = I + 1; END END");
        // The employee of the benchmark: employee 1 of client 1, 40 records.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN WHILE (I <= 40) DO BEGIN "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO, "
            "ID_SETOR, ID_FUNCAO) VALUES (:I, 1, 1, IIF(:I = 1, '0', '1'), DATEADD(DAY, 60 * :I, DATE "
            "'2018-01-01'), 'A', 1, 1); J = 0; WHILE (J < 5) DO BEGIN "
            "INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) VALUES (:I, "
            "'E0' || MOD(:I + :J, 10), DATEADD(DAY, 60 * :I, DATE '2018-01-01'), 'N'); J = J + 1; END "
            "J = 0; WHILE (J < 3) DO BEGIN INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) "
            "VALUES (:I, 'F', 100 + :J); J = J + 1; END I = I + 1; END END");
        // Everyone else: 399,960 records with five exams each.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 41; DECLARE E INTEGER; DECLARE J INTEGER; BEGIN "
            "WHILE (I <= 400000) DO BEGIN E = 2 + MOD(:I, 99999); "
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, SITUACAO) "
            "VALUES (:I, MOD(:E - 1, 2000) + 1, :E, '1', DATEADD(DAY, MOD(:I, 3000), DATE '2015-01-01'), "
            "'A'); J = 0; WHILE (J < 5) DO BEGIN INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, "
            "DATA_MARCACAO, RESULTADO) VALUES (:I, 'E0' || :J, DATE '2020-01-01', 'N'); J = J + 1; END "
            "I = I + 1; END END");
        // Client 1's scope: one group holding the employee, ten exams, five agents.
        roda(q,
            "INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES "
            "(1, 1, 2024, DATE '2024-03-01', DATE '2025-02-28', 'PCMSO')");
        // Sector 1 and year 2024 match the sector and the date of the record opened; the function
        // comes in the next insert.
        roda(q,
            "INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
            "PERIODICIDADE_EXAME_CLINICO) VALUES (1, 1, 1, 2024, 'GRUPO', 'A')");
        roda(q, "INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (1, 1)");
        // Every exam applies to all five kinds of record and falls due after 12 months. The agents
        // stop at 104, while the target's records carry only 100 to 102.
        roda(q,
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
            "INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
            "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (1, 'E0' || :I, 'S', 'S', 'S', 'S', "
            "'S', 12, 12); IF (I < 5) THEN INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, "
            "ID_AGENTE) VALUES (1, 'F', 100 + :I); I = I + 1; END END");
        // The data module is given the database by its path, so the rows must be committed before
        // it can see them from a connection of its own.
        t.commit();
        // The statistics a maintained database has (a restore computes them).
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    // One database serves both benchmarks, loaded on the first call and outside the timed loops.
    static Banco b;
    return b;
}

struct Modulo : zkbench::ModuloBench {
    // Asking for the path here builds the database, if it is not there yet, before the base is
    // constructed.
    Modulo()
        : ModuloBench(banco().path)
    {
        // This is a copy, so the company chosen has no effect until defineSessao hands it back.
        // The client is selected after that, under the company already set.
        Sessao s = dm.sessao();
        s.IdEmpresaSel = 1;
        dm.defineSessao(s);
        dm.cliente().seleciona(1);
    }
};

void BM_AbreFichaCom40Anteriores(benchmark::State& state)
{
    Modulo m;
    // Returns before the loop, since opening a record without a connection would measure nothing.
    if (!m.ok) {
        state.SkipWithError("sem conexão");
        return;
    }
    for (auto _ : state) {
        // A new OpenRecord is loaded and destroyed on every pass, with no state kept from the one
        // before. The data module stays open, so connecting is not in the figure.
        const OpenRecord f = OpenRecord::abre(m.dm.sessao(), m.dm.parametros(), m.dm.cliente().contexto(), kFichasAlvo);
        benchmark::DoNotOptimize(f.exames.size());
    }
}
BENCHMARK(BM_AbreFichaCom40Anteriores)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_AbreEditorNaFichaCom40Anteriores(benchmark::State& state)
{
    Modulo m;
    if (!m.ok) {
        state.SkipWithError("sem conexão");
        return;
    }
    for (auto _ : state) {
        // The editor is built and destroyed inside the loop, so its construction and teardown
        // count along with the loading.
        TfrmFichaMedicaCad e(m.dm);
        e.abreExistente(kFichasAlvo);
        e.show();
        // show() leaves layout and painting in the event queue. Handling the events here puts that
        // work inside the time; otherwise it would be left out or fall on a later pass.
        QApplication::processEvents();
        benchmark::DoNotOptimize(e.ficha()->idFicha());
    }
}
// A fixed count, lower than the 50 above because each pass also builds a whole window.
BENCHMARK(BM_AbreEditorNaFichaCom40Anteriores)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

ZK_BENCH_MAIN_TELAS
