// Pricing 10,000 exams through the price rules over generated clients,
// contracts and records, as a billing run does: one calculation object for
// the run (reading each record, or handed the records' fields by the run's
// own query), and for comparison a fresh one per exam.
#include "MainBench.h"
#include "BancoBench.h"
#include "core/GeralPrecos.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// Client numbers run from 1 to this value, in the setup, the timed loops and the reference block
// alike.
constexpr int kClientes = 200;
// Also the number of employees, since record f belongs to employee f, and the item count each run
// reports per iteration.
constexpr int kFichas = 10000;
// Picked by f % 7, so record 6 gets "R" and record 7 starts again at "0". The 7 is written out in
// the setup, the timed loops and the reference block, and must follow the length of this array.
const char* const kTipos[] = {"0", "1", "2", "3", "4", "5", "R"};

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PRECOS.FDB"), QStringLiteral("bench_precos"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        // The catalogue's 80 and 30 differ from the contracts' 55, 45 and 33 and from the records'
        // 70, so an amount in a total shows which source it came from.
        Sql::exec(conn, QStringLiteral("UPDATE TIPO_EXAME SET VALOR = 80, VALOR_CUSTO = 30 WHERE ID_EMPRESA = 1"));
        Sql::exec(conn, QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, VALOR_CUSTO, OBS) "
                                       "VALUES (1, 'COMPLEMENT', 'AUD', 40, 10, '')"));
        for (int c = 1; c <= kClientes; ++c) {
            Sql::exec(conn, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL) VALUES (:C, :R)"),
                      {{QStringLiteral("C"), c}, {QStringLiteral("R"), QStringLiteral("CLIENTE %1").arg(c)}});
            // The client row is already in by now, so clients 3, 6 up to 198 exist without a
            // contract: 66 of the 200, leaving 134 with one.
            if (c % 3 == 0)
                continue; // a third of the clients have no contract
            // The contract takes its client's number, which lets the service and item rows below
            // use the same :C.
            Sql::exec(conn, QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, :C, :C)"),
                      {{QStringLiteral("C"), c}});
            for (const char* s : {"PCMSO", "COMPLEMENT", "AVA"})
                Sql::exec(conn, QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, "
                                               "VALOR_FIXO) VALUES (1, :C, :S, 55)"),
                          {{QStringLiteral("C"), c}, {QStringLiteral("S"), QString::fromLatin1(s)}});
            // Items exist for three of the seven PCMSO codes the reference block asks for, so the
            // other lookups find no row even where there is a contract.
            for (const char* i : {"ADM", "PER", "DEM"})
                Sql::exec(conn, QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, "
                                               "CODIGO, VALOR) VALUES (1, :C, 'PCMSO', :I, 45)"),
                          {{QStringLiteral("C"), c}, {QStringLiteral("I"), QString::fromLatin1(i)}});
            Sql::exec(conn, QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, CODIGO, "
                                           "VALOR) VALUES (1, :C, 'COMPLEMENT', 'AUD', 33)"),
                      {{QStringLiteral("C"), c}});
        }
        // Prepared once and run for each row; after an exec the next addBindValue starts again at
        // the first placeholder.
        q.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME) VALUES (?, ?, 'E')"));
        for (int e = 1; e <= kFichas; ++e) {
            q.addBindValue(e);
            // Spreads the employees evenly, 50 to a client: employee 199 goes to client 200 and
            // employee 200 to client 1. The records below use the same formula, so a record and
            // its employee name the same client.
            q.addBindValue(1 + e % kClientes);
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                 "VALOR_EXAME_CLINICO) VALUES (?, ?, ?, ?, 70)"));
        for (int f = 1; f <= kFichas; ++f) {
            q.addBindValue(f);
            q.addBindValue(1 + f % kClientes);
            q.addBindValue(f);
            q.addBindValue(QString::fromLatin1(kTipos[f % 7]));
            q.exec();
        }
        Sql::exec(conn, QStringLiteral("UPDATE PARAMETROS_GERAIS SET CONSIDERAR_VLR_EXAME_FICHA_MED = 1"));
        t.commit();
    }
};

// The benchmarks of this program share one database, built at the first call. Each of them calls
// this before its timed loop, so the setup stays out of the times; they only read, so their order
// does not matter.
Banco& banco()
{
    static Banco b;
    return b;
}

// The name is the one the setup gives to client 1.
const Geral::CalculoPreco::Estado kEstado{1, QStringLiteral("CLIENTE 1"), QStringLiteral("AVULSO")};

// Each exam asks for three prices, cost, sale and complementary, so one iteration makes 30,000
// calls on the same calculation object.
void BM_PrecosDeUmFaturamento(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // A billing run reads inside its one transaction; outside one, each
        // statement would start and commit its own.
        Transaction t(b.conn);
        // Made inside the loop, so whatever the object holds after one run is not carried into the
        // next iteration.
        Geral::CalculoPreco calc(b.conn, kEstado);
        qint64 total = 0;
        for (int f = 1; f <= kFichas; ++f) {
            // Must repeat the setup's formulas, or the prices would be asked for a client and type
            // the record does not have. Record 7 gives client 8 and type "0".
            const int cli = 1 + f % kClientes;
            const QString tipo = QString::fromLatin1(kTipos[f % 7]);
            total += calc.clinico(cli, f, f, tipo, Geral::ModoPreco::Custo).centavos();
            total += calc.clinico(cli, f, f, tipo, Geral::ModoPreco::Venda).centavos();
            // The order of the first two arguments changes here: complementar takes the employee
            // and then the client, clinico the client and then the employee. Both are plain
            // integers, so the compiler would accept them swapped.
            total += calc.complementar(f, cli, f, QStringLiteral("AUD")).centavos();
        }
        // Uses the sum, so the compiler cannot drop the work that led to it.
        benchmark::DoNotOptimize(total);
    }
    // Counts exams, not price calls, so the rates of the benchmarks are per record.
    state.SetItemsProcessed(state.iterations() * kFichas);
}
BENCHMARK(BM_PrecosDeUmFaturamento)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run as the billing run does it: its one query over the records
// hands each record's fields to the prices, so no record is read per exam.
void BM_PrecosDeUmFaturamentoComFichas(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        Transaction t(b.conn);
        Geral::CalculoPreco calc(b.conn, kEstado);
        QSqlQuery q(b.conn.db());
        // The rows are read once from first to last, so the result need not be kept for moving
        // back.
        q.setForwardOnly(true);
        // The fields are read by position below, so the column order here must match value(0) to
        // value(5).
        q.exec(QStringLiteral("SELECT ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, VALOR_EXAME_CLINICO, "
                              "ID_CLIENTE_AVULSO FROM FICHA_MEDICA ORDER BY ID_FICHA"));
        qint64 total = 0;
        int n = 0;
        while (q.next()) {
            const int f = q.value(0).toInt();
            const int cli = q.value(1).toInt();
            const int emp = q.value(2).toInt();
            const QString tipo = q.value(3).toString();
            Geral::CalculoPreco::DadosFicha dados{Moeda::fromDouble(q.value(4).toDouble()), std::nullopt};
            // toInt would turn a NULL into 0, a client number like any other; leaving the optional
            // empty keeps "none" apart from it.
            if (!q.value(5).isNull())
                dados.idClienteAvulso = q.value(5).toInt();
            total += calc.clinico(cli, emp, f, tipo, Geral::ModoPreco::Custo, dados).centavos();
            total += calc.clinico(cli, emp, f, tipo, Geral::ModoPreco::Venda, dados).centavos();
            total += calc.complementar(emp, cli, f, QStringLiteral("AUD"), dados).centavos();
            ++n;
        }
        // A query that fails or returns too few rows would otherwise show up as a very fast run.
        if (n != kFichas)
            state.SkipWithError("records missing");
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kFichas);
}
BENCHMARK(BM_PrecosDeUmFaturamentoComFichas)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference: the same reads in one PSQL block on the engine, with no
// round trip to the client: every client's name, contracts of the services
// the prices use and their items, the catalogue, and each exam's record.
QString blocoDeReferencia()
{
    // Seven codes, looked up once each in the catalogue and once per client that has a PCMSO
    // contract.
    const QStringList itensPcmso = {QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
                                    QStringLiteral("RET"), QStringLiteral("DEM"), QStringLiteral("AVA"),
                                    QStringLiteral("REP")};
    // Writes the PSQL that finds a client's contract for one service and leaves its number in CON
    // for the item lookups after it. CON is cleared first because a SELECT INTO that finds no row
    // leaves its variables as they were, and the previous client's contract would be used.
    const auto contrato = [](const QString& servico) {
        return QStringLiteral("CON = NULL; SELECT FIRST 1 c.ID_CONTRATO, cs.VALOR_FIXO FROM CONTRATO c "
                              "JOIN CONTRATO_SERVICOS cs ON cs.CODIGO_CONTRATO = c.ID_CONTRATO AND cs.ID_EMPRESA = c.ID_EMPRESA "
                              "JOIN SERVICOS s ON s.CODIGO = cs.CODIGO_SERVICO AND s.ID_EMPRESA = cs.ID_EMPRESA "
                              "WHERE c.ID_EMPRESA = 1 AND c.CODIGO_CLIENTE = :C AND cs.CODIGO_SERVICO = '%1' "
                              "ORDER BY c.ID_CONTRATO INTO :CON, :V; TOTAL = TOTAL + COALESCE(V, 0);\n")
            .arg(servico);
    };
    // Relies on the CON set by the contract step before it and does nothing when that is null. X
    // is cleared for the same reason as CON: PER finds 45 and MUD finds nothing, so without the
    // reset MUD would add the 45 again.
    const auto item = [](const QString& servico, const QString& codigo) {
        return QStringLiteral("IF (CON IS NOT NULL) THEN BEGIN X = NULL; SELECT VALOR FROM CONTRATOS_SERV_ITENS "
                              "WHERE ID_EMPRESA = 1 AND ID_CONTRATO = :CON AND ID_SERVICO = '%1' AND CODIGO = '%2' "
                              "INTO :X; TOTAL = TOTAL + COALESCE(X, 0); END\n")
            .arg(servico, codigo);
    };
    QString corpo;
    // The catalogue is read once, ahead of the client loop, and its values are not added to TOTAL.
    for (const QString& i : itensPcmso)
        corpo += QStringLiteral("SELECT FIRST 1 VALOR FROM TIPO_EXAME WHERE ID_EMPRESA = 1 AND CODIGO = '%1' "
                                "ORDER BY CODIGO_SERVICO INTO :V;\n")
                     .arg(i);
    corpo += QStringLiteral("SELECT VALOR FROM TIPO_EXAME WHERE ID_EMPRESA = 1 AND CODIGO_SERVICO = 'COMPLEMENT' "
                            "AND CODIGO = 'AUD' INTO :V;\n");
    // Opens the loop over the clients; the "C = C + 1; END" appended further down closes it, so
    // all per-client text must go in between.
    corpo += QStringLiteral("C = 1; WHILE (C <= %1) DO BEGIN\n"
                            "SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C INTO :R;\n")
                 .arg(kClientes);
    corpo += contrato(QStringLiteral("PCMSO"));
    for (const QString& i : itensPcmso)
        corpo += item(QStringLiteral("PCMSO"), i);
    // A new contract step replaces CON, so each service's items must follow their own contract and
    // come before the next one.
    corpo += contrato(QStringLiteral("COMPLEMENT")) + item(QStringLiteral("COMPLEMENT"), QStringLiteral("AUD"));
    corpo += contrato(QStringLiteral("AVA"));
    corpo += QStringLiteral("C = C + 1; END\n");
    QString tipos;
    // Builds ", 0, '0', 1, '1'" and so on up to ", 6, 'R'". The leading comma lets the list follow
    // straight after the first argument of DECODE.
    for (int t = 0; t < 7; ++t)
        tipos += QStringLiteral(", %1, '%2'").arg(t).arg(QString::fromLatin1(kTipos[t]));
    // Repeats the setup's formulas for client, employee and type, so each F finds its one record
    // and this loop adds 10,000 times 70, or 700,000. V is cleared so that a record not found
    // would add nothing.
    corpo += QStringLiteral("F = 1; WHILE (F <= %1) DO BEGIN\n"
                            "V = NULL; SELECT VALOR_EXAME_CLINICO, ID_CLIENTE_AVULSO FROM FICHA_MEDICA "
                            "WHERE ID_FICHA = :F AND ID_CLIENTE = MOD(:F, %2) + 1 AND ID_EMPREGADO = :F "
                            "AND TIPO_EXAME = DECODE(MOD(:F, 7)%3) INTO :V, :A;\n"
                            "TOTAL = TOTAL + COALESCE(V, 0); F = F + 1; END\n")
                 .arg(kFichas)
                 .arg(kClientes)
                 .arg(tipos);
    // SUSPEND hands out the single row with TOTAL; without it the caller's next() would find no
    // row.
    return QStringLiteral("EXECUTE BLOCK RETURNS (TOTAL NUMERIC(18, 2)) AS\n"
                          "DECLARE F INTEGER; DECLARE C INTEGER; DECLARE CON INTEGER; DECLARE A INTEGER;\n"
                          "DECLARE V NUMERIC(15, 2); DECLARE X NUMERIC(15, 2); DECLARE R VARCHAR(200);\n"
                          "BEGIN TOTAL = 0;\n")
        + corpo + QStringLiteral("SUSPEND; END");
}

void BM_PrecosReferenciaPsql(benchmark::State& state)
{
    Banco& b = banco();
    // Prepared once, as the product keeps its statements: the block's
    // variables are written :"NAME", which the driver's placeholder parsing
    // leaves alone, so its ":NAME" stay the block's own.
    static const QRegularExpression variavel(QStringLiteral(":([A-Z][A-Z0-9_]*)"));
    // Turns :CON into :"CON". The names are all upper case, which is how the engine stores
    // unquoted names, so the quoted form still means the declared variable.
    const QString bloco = blocoDeReferencia().replace(variavel, QStringLiteral(":\"\\1\""));
    // One transaction for the whole run: a prepared statement stays in the
    // transaction it was prepared in.
    Transaction t(b.conn);
    // Declared after the transaction and so destroyed before it, which lets go of the statement
    // while its transaction still exists.
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    if (!q.prepare(bloco)) {
        state.SkipWithError(q.lastError().text().toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        // The block returns exactly one row, so finding none counts as a failure too, and the loop
        // ends before a value is read.
        if (!q.exec() || !q.next()) {
            state.SkipWithError(q.lastError().text().toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(q.value(0));
        // Closes the cursor but keeps the statement prepared for the next exec.
        q.finish();
    }
    state.SetItemsProcessed(state.iterations() * kFichas);
}
BENCHMARK(BM_PrecosReferenciaPsql)->Unit(benchmark::kMillisecond)->Iterations(3);

// Builds a new calculation object for every exam, so nothing is carried from one to the next. It
// asks for the sale price alone, one call per exam against three in the runs above, which matters
// when the rates are compared.
void BM_PrecoAvulsoPorExame(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        Transaction t(b.conn);
        qint64 total = 0;
        for (int f = 1; f <= kFichas; ++f)
            total += Geral::CalculoPreco(b.conn, kEstado)
                         .clinico(1 + f % kClientes, f, f, QString::fromLatin1(kTipos[f % 7]), Geral::ModoPreco::Venda)
                         .centavos();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kFichas);
}
BENCHMARK(BM_PrecoAvulsoPorExame)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

ZK_BENCH_MAIN
