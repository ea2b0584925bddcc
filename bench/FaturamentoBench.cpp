// A billing month of a large clinic: 10,000 exams (the clinical exams of
// 5,250 of 7,000 records, the others sporadic or repeated, and 4,750
// complementary exams) over 300 clients with contracts, receivables
// and separate entries, billed for "Todos" with every table filled. The
// reference prices every line the run bills in one select on the engine
// (the exams by the catalogue, the PCMSO contract's items and the services
// priced by a contract of their own; the instalments due; the separate
// entries' items), summed by kind to the centavo.
#include "BancoBench.h"
#include "MainBench.h"
#include "billing/Faturamento.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>

using namespace zk::data;

namespace {

// Record f takes type f % 8, so 7,000 records give 875 of each type: 5,250 of '0' to '5' and 1,750
// of '6' and 'R'.
constexpr int kClientes = 300;
constexpr int kFichas = 7000;
constexpr int kComplementares = 4750;
// Indexed by f % 8 below, so it must keep eight entries. The last two are the types the clinical
// select of the reference leaves out.
const char* const kTipos[] = { "0", "1", "2", "3", "4", "5", "6", "R" };

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("FATURAMENTO.FDB"), QStringLiteral("bench_faturamento"))
    {
        // The whole load shares one transaction, so the thousands of inserts do not each pay for a
        // commit.
        Transaction t(conn);
        // This has no filter on the exam code, so it must run before the inserts that follow: run
        // after them, it would raise the complementary exams from 40 and 10 to 80 and 30.
        Sql::exec(conn, QStringLiteral("UPDATE TIPO_EXAME SET VALOR = 80, VALOR_CUSTO = 30 WHERE ID_EMPRESA = 1"));
        for (const char* cod : { "AUD", "HEM", "GLI", "RX" })
            Sql::exec(conn,
                QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, VALOR, VALOR_CUSTO, "
                               "OBS, DESCRICAO) VALUES (1, 'COMPLEMENT', :C, 40, 10, '.', :C)"),
                { { QStringLiteral("C"), QString::fromLatin1(cod) } });
        Sql::exec(conn, QStringLiteral("INSERT INTO HOLDINGS (ID_HOLDING, DESCRICAO) VALUES (1, 'GRUPO')"));
        Sql::exec(conn,
            QStringLiteral("INSERT INTO REPRESENTANTE (ID_EMPRESA, ID_REPRESENTANTE, RAZAO_SOCIAL, "
                           "PORCENTO) VALUES (1, 1, 'VENDEDOR', 5)"));
        for (int c = 1; c <= kClientes; ++c) {
            // The holding and the representative stay null for the other clients, so the run meets
            // clients with both, with one and with neither: client 20 has both, client 4 only the
            // holding, client 5 only the representative.
            Sql::exec(conn,
                QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, CEP, ID_HOLDING, "
                               "ID_REPRESENTANTE) VALUES (:C, :R, 'S', '11222333000181', '01310100', :H, :P)"),
                { { QStringLiteral("C"), c }, { QStringLiteral("R"), QStringLiteral("CLIENTE %1").arg(c) },
                    { QStringLiteral("H"), c % 4 == 0 ? QVariant(1) : QVariant() },
                    { QStringLiteral("P"), c % 5 == 0 ? QVariant(1) : QVariant() } });
            // The skip also passes over the receivable and the separate entry below. That leaves
            // 200 contracts with one instalment each, and 20 entries: of the 30 multiples of 10,
            // the 10 that are also multiples of 3 never get there.
            if (c % 3 == 0)
                continue; // a third of the clients have no contract
            // The contract takes the client's own number, so client 4 has contract 4 and the rows
            // below can use one value for both.
            Sql::exec(conn,
                QStringLiteral("INSERT INTO CONTRATO (ID_EMPRESA, ID_CONTRATO, CODIGO_CLIENTE) VALUES (1, :C, :C)"),
                { { QStringLiteral("C"), c } });
            for (const char* s : { "PCMSO", "COMPLEMENT", "AVA" })
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO CONTRATO_SERVICOS (ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, "
                                   "VALOR_FIXO, QTD_PARC) VALUES (1, :C, :S, 55, 12)"),
                    { { QStringLiteral("C"), c }, { QStringLiteral("S"), QString::fromLatin1(s) } });
            // Only three of the clinical codes get an item, and only under PCMSO. A contract
            // client's MUD or RET exam therefore finds no item and is priced at 0 by the
            // reference, and a complementary exam falls back to the catalogue.
            for (const char* i : { "ADM", "PER", "DEM" })
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO CONTRATOS_SERV_ITENS (ID_EMPRESA, ID_CONTRATO, ID_SERVICO, "
                                   "CODIGO, VALOR) VALUES (1, :C, 'PCMSO', :I, 45)"),
                    { { QStringLiteral("C"), c }, { QStringLiteral("I"), QString::fromLatin1(i) } });
            // One instalment of 250 per contract, due inside the month and not a down payment, so
            // the reference counts all 200: 5,000,000 centavos.
            Sql::exec(conn,
                QStringLiteral("INSERT INTO RECEBER (ID_CLIENTE, ID_EMPRESA, CODIGO_CONTRATO, CODIGO_SERVICO, "
                               "CODIGO, NUMERO_PARCELA, DATA_VENCIMENTO, VALOR, ENTRADA, AVISTA) VALUES (:C, 1, "
                               ":C, 'PCMSO', :C, 3, :D, 250, 'N', 'N')"),
                { { QStringLiteral("C"), c }, { QStringLiteral("D"), QDateTime(QDate(2024, 3, 10), QTime(0, 0)) } });
            if (c % 10 == 0) {
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO FATURAMENTO_A_PARTE (ID_CODIGO, ID_CLIENTE, DATA_LANCAMENTO, NOME) "
                                   "VALUES (:C, :C, :D, 'VISITA')"),
                    { { QStringLiteral("C"), c },
                        { QStringLiteral("D"), QDateTime(QDate(2024, 3, 12), QTime(0, 0)) } });
                // The item carries its own total, 2 x 50 = 100, and that total is what the
                // reference adds up. The 20 entries come to 200,000 centavos.
                Sql::exec(conn,
                    QStringLiteral("INSERT INTO FATURAMENTO_A_PARTE_ITENS (ID_CODIGO, ID_ITEM, QUANT, VLR_UNIT, "
                                   "VLR_TOTAL, DESCRICAO) VALUES (:C, :C, 2, 50, 100, 'VISITA TÉCNICA')"),
                    { { QStringLiteral("C"), c } });
            }
        }
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, SEXO) VALUES (?, ?, ?, 'F')"));
        for (int e = 1; e <= kFichas; ++e) {
            q.addBindValue(e);
            // The records below use the same formula with the same number, which keeps employee
            // and record on one client. The selects join on both client and employee, so a record
            // on another client would drop out of the sums. Employee 299 goes to client 300,
            // employee 300 to client 1.
            q.addBindValue(1 + e % kClientes);
            q.addBindValue(QStringLiteral("EMPREGADO %1").arg(e));
            q.exec();
        }
        q.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, DATA_EXAME, "
                           "SITUACAO) VALUES (?, ?, ?, ?, ?, 'A')"));
        for (int f = 1; f <= kFichas; ++f) {
            q.addBindValue(f);
            q.addBindValue(1 + f % kClientes);
            q.addBindValue(f);
            q.addBindValue(QString::fromLatin1(kTipos[f % 8]));
            // f % 31 is 0 to 30, so the days run from the 1st to the 31st, and the hours from 8 to
            // 16. Records on the 31st have a time of day, which is why the reference ends its
            // range at the start of April.
            q.addBindValue(QDateTime(QDate(2024, 3, 1 + f % 31), QTime(8 + f % 9, 0)));
            q.exec();
        }
        const char* const codigos[] = { "AUD", "HEM", "GLI", "RX" };
        q.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, RESULTADO) "
                                 "VALUES (?, ?, ?, 'N')"));
        for (int x = 0; x < kComplementares; ++x) {
            // Spreads the exams evenly over the records. The product comes before the division,
            // since kFichas / kComplementares alone would be 1. The step of about 1.47 never
            // repeats a record: x = 0, 1, 2, 3 give records 1, 2, 3, 5, and the last x gives
            // 6,999.
            const int f = 1 + x * kFichas / kComplementares;
            q.addBindValue(f);
            q.addBindValue(QString::fromLatin1(codigos[x % 4]));
            // The exam falls on the same day as its record, so both are billed in the same month.
            q.addBindValue(QDateTime(QDate(2024, 3, 1 + f % 31), QTime(9, 0)));
            q.exec();
        }
        Sql::exec(conn, QStringLiteral("UPDATE PARAMETROS_GERAIS SET INFORMAR_QTD_PARC_FAT_SERVI = 1"));
        t.commit();
        // Runs after the commit, when the tables already hold the rows the statistics should
        // describe.
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    // Built on the first call and then shared by both benchmarks. They call it before their timed
    // loops, so the load is in neither figure.
    static Banco b;
    return b;
}

Faturamento::OpcoesFaturamento opcoes()
{
    Faturamento::OpcoesFaturamento o;
    o.dataInicial = QDate(2024, 3, 1);
    // The last day is given as a date here, while the reference takes everything before April 1.
    // The two must keep covering the same days.
    o.dataFinal = QDate(2024, 3, 31);
    o.faturarServicos = true;
    o.incluirParte = true;
    o.imprimirResumo = true;
    o.imprimirComissao = true;
    o.resumoAvulsos = true;
    o.imprimirResponsaveis = true;
    return o;
}

const Faturamento::Contexto kContexto { 1, 0, QStringLiteral("AVULSO") };

// The priced sums of a run by the kind of line it bills: sale, cost
// (centavos), lines.
struct Somas {
    // Whole centavos, so the two sides can be compared for exact equality with no rounding
    // tolerance.
    qint64 venda = 0;
    qint64 custo = 0;
    qint64 linhas = 0;
    bool operator==(const Somas&) const = default;
};
// The values index SomasPorEspecie and kNomesEspecies and are also the literals 0 to 4 that the
// reference selects as ESPECIE. A new kind needs its place in all of them, before kEspecies, which
// is the count.
enum Especie { Clinicos, Complementares, Esporadicos, Parcelas, Lancamentos, kEspecies };
using SomasPorEspecie = std::array<Somas, kEspecies>;
const char* const kNomesEspecies[] = { "clinical", "complementary", "sporadic/repeated", "instalments", "entries" };

// Brings the run's lines to the same five sums the reference returns, so that confere can compare
// them kind by kind.
SomasPorEspecie somasDe(const Faturamento::Resultado& r)
{
    SomasPorEspecie s {};
    for (const auto& l : r.tabelas.mdTemp) {
        int e = Lancamentos;
        switch (Faturamento::grupoDoTipo(l.TIPO_PROC)) {
        case Faturamento::GrupoTipo::Clinico:
            e = Clinicos;
            break;
        case Faturamento::GrupoTipo::Complementar:
            e = Complementares;
            break;
        case Faturamento::GrupoTipo::Esporadico:
            e = Esporadicos;
            break;
        case Faturamento::GrupoTipo::Outro:
            // Instalments and separate entries share the group Outro, so only the prefix of the
            // description tells them apart. If the run worded it otherwise, entries would be
            // counted as instalments and the check would fail.
            e = l.DESC_EXAME.startsWith(QStringLiteral("EVENT.-")) ? Lancamentos : Parcelas;
            break;
        }
        s[e].venda += l.VALOR.centavos();
        s[e].custo += l.VALOR_CUSTO.centavos();
        ++s[e].linhas;
    }
    return s;
}

// The contract of a client for a service, as the prices find it.
QString contrato(const char* servico)
{
    // A scalar subquery tied to the outer query by f.ID_CLIENTE, so it fits only where
    // FICHA_MEDICA has the alias f. Its own alias c hides the outer CLIENTE c. With several
    // contracts the lowest number wins; with none it yields NULL, which the prices test for:
    // client 4 gives 4, client 3 gives NULL.
    return QStringLiteral("(SELECT FIRST 1 c.ID_CONTRATO FROM CONTRATO c JOIN CONTRATO_SERVICOS cs ON "
                          "cs.CODIGO_CONTRATO = c.ID_CONTRATO AND cs.ID_EMPRESA = c.ID_EMPRESA JOIN SERVICOS s ON "
                          "s.CODIGO = cs.CODIGO_SERVICO AND s.ID_EMPRESA = cs.ID_EMPRESA WHERE c.ID_EMPRESA = 1 "
                          "AND c.CODIGO_CLIENTE = f.ID_CLIENTE AND cs.CODIGO_SERVICO = '%1' ORDER BY c.ID_CONTRATO)")
        .arg(QString::fromLatin1(servico));
}

// Every line the run bills, priced in one statement and summed by kind: the
// clinical exams, the complementary ones (sporadic and repeated apart), the
// contract instalments due in the month and the separate entries' items.
QString referencia()
{
    // Types '6' and 'R' have no pair here and would give NULL; the clinical select excludes them.
    const QString codigo = QStringLiteral(
        "DECODE(f.TIPO_EXAME, '0', 'ADM', '1', 'PER', '2', 'MUD', '3', 'RET', '4', 'DEM', '5', 'AVA')");
    // arg() fills the lowest marker left, so this call puts the code in %1 and keeps %2 open. Each
    // later arg() then names the column to read, VALOR or VALOR_CUSTO.
    const QString catalogo = QStringLiteral("(SELECT FIRST 1 %2 FROM TIPO_EXAME WHERE ID_EMPRESA = 1 AND CODIGO = %1 "
                                            "ORDER BY CODIGO_SERVICO)")
                                 .arg(codigo);
    // There is no FIRST here, so the subquery may match at most one row or the statement fails.
    // The fixture inserts one item per contract, service and code.
    const QString item = QStringLiteral("(SELECT VALOR FROM CONTRATOS_SERV_ITENS i WHERE i.ID_EMPRESA = 1 AND "
                                        "i.ID_CONTRATO = %1 AND i.ID_SERVICO = '%2' AND i.CODIGO = %3)");
    // The price follows three paths. AVA takes the contract's fixed value, or 0 without a
    // contract; other codes take the PCMSO item if the client has a PCMSO contract, and the
    // catalogue otherwise. Record 13 is AVA for client 14: 55. Record 1 is PER for client 2: 45.
    // Record 3 is RET for client 4, whose contract has no such item: 0. The cost comes from the
    // catalogue on every path. This select must stay first in the union, because its aliases name
    // the columns.
    const QString clinicos = QStringLiteral(
        "SELECT 0 AS ESPECIE, CASE WHEN %1 = 'AVA' THEN CASE WHEN %2 IS NULL THEN 0 ELSE COALESCE((SELECT FIRST 1 "
        "cs.VALOR_FIXO FROM CONTRATO_SERVICOS cs WHERE cs.ID_EMPRESA = 1 AND cs.CODIGO_CONTRATO = %2 AND "
        "cs.CODIGO_SERVICO = 'AVA'), 0) END WHEN %3 IS NOT NULL THEN COALESCE(%4, 0) ELSE COALESCE(%5, 0) END AS "
        "VENDA, COALESCE(%6, 0) AS CUSTO FROM FICHA_MEDICA f JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE "
        "JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO "
        "WHERE f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM AND f.ID_CLIENTE > 0 AND f.TIPO_EXAME NOT IN ('6', 'R')")
                                 .arg(codigo, contrato("AVA"), contrato("PCMSO"),
                                     item.arg(contrato("PCMSO"), QStringLiteral("PCMSO"), codigo),
                                     catalogo.arg(QStringLiteral("VALOR")),
                                     catalogo.arg(QStringLiteral("VALOR_CUSTO")));
    // The contract's item comes first, then the catalogue, then 0; with this fixture it is the
    // catalogue's 40. Type '6' and 'R' records reach the sums only through this select, as kind 2:
    // record 6 has one exam, so it adds one line. RESULTADO is tested for null apart, since NOT IN
    // on a null is not true and would drop the row.
    const QString complementares
        = QStringLiteral(
            "SELECT CASE WHEN f.TIPO_EXAME IN ('6', 'R') THEN 2 ELSE 1 END, COALESCE(%1, t.VALOR, 0), "
            "COALESCE(t.VALOR_CUSTO, 0) FROM FICHA_MEDICA_EXAMES x "
            "JOIN FICHA_MEDICA f ON f.ID_FICHA = x.ID_FICHA JOIN CLIENTE c ON c.ID_CLIENTE = f.ID_CLIENTE "
            "JOIN EMPREGADO e ON e.ID_CLIENTE = f.ID_CLIENTE AND e.CODIGO = f.ID_EMPREGADO "
            "JOIN TIPO_EXAME t ON t.ID_EMPRESA = 1 AND t.CODIGO_SERVICO = 'COMPLEMENT' AND t.CODIGO = x.ID_EXAME "
            "WHERE x.DATA_MARCACAO >= :INI AND x.DATA_MARCACAO < :FIM AND c.ATIVO = 'S' "
            "AND (x.RESULTADO IS NULL OR x.RESULTADO NOT IN ('D', 'T'))")
              .arg(item.arg(contrato("COMPLEMENT"), QStringLiteral("COMPLEMENT"), QStringLiteral("x.ID_EXAME")));
    // Down payments are billed only when the run asks for them; this one does not.
    const QString parcelas
        = QStringLiteral("SELECT 3, r.VALOR, 0 FROM RECEBER r JOIN CLIENTE c ON c.ID_CLIENTE = r.ID_CLIENTE "
                         "WHERE r.ID_EMPRESA = 1 AND r.DATA_VENCIMENTO >= :INI AND r.DATA_VENCIMENTO < :FIM "
                         "AND (r.ENTRADA IS NULL OR r.ENTRADA <> 'S')");
    const QString lancamentos = QStringLiteral(
        "SELECT 4, i.VLR_TOTAL, 0 FROM FATURAMENTO_A_PARTE p JOIN FATURAMENTO_A_PARTE_ITENS i ON i.ID_CODIGO = "
        "p.ID_CODIGO JOIN CLIENTE c ON c.ID_CLIENTE = p.ID_CLIENTE "
        "WHERE p.DATA_LANCAMENTO >= :INI AND p.DATA_LANCAMENTO < :FIM");
    // UNION ALL matters: a plain UNION would merge equal rows, and the 200 instalments of 250
    // would count as one. The sum is scaled to centavos after adding. A kind without rows returns
    // no row at all.
    return QStringLiteral("SELECT ESPECIE, CAST(SUM(VENDA) * 100 AS BIGINT), CAST(SUM(CUSTO) * 100 AS BIGINT), "
                          "COUNT(*) FROM (")
        + clinicos + QStringLiteral(" UNION ALL ") + complementares + QStringLiteral(" UNION ALL ") + parcelas
        + QStringLiteral(" UNION ALL ") + lancamentos + QStringLiteral(") GROUP BY ESPECIE");
}

// Prepares, runs and reads the statement on every call, so the reference benchmark times all
// three.
SomasPorEspecie somasDaReferencia(Banco& b, benchmark::State& state)
{
    Transaction t(b.conn);
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    q.prepare(referencia());
    q.bindValue(QStringLiteral(":INI"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    // The upper bound is excluded, so April 1 at midnight takes in an exam on March 31 at 16:00.
    q.bindValue(QStringLiteral(":FIM"), QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    SomasPorEspecie s {};
    // The zeros returned here cannot pass the check, which wants lines in every kind.
    if (!q.exec()) {
        state.SkipWithError(q.lastError().text().toUtf8().constData());
        return s;
    }
    while (q.next()) {
        const int e = q.value(0).toInt();
        if (e >= 0 && e < kEspecies)
            s[e] = { q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong() };
    }
    return s;
}

// Both sides price the same exams to the centavo, or the figures mean nothing.
bool confere(Banco& b, benchmark::State& state)
{
    // The comparison runs once per process, on the first call, and later benchmarks reuse its
    // verdict. It is done before any timed loop.
    static const bool iguais = [&] {
        const SomasPorEspecie produto = somasDe(Faturamento::fatura(b.conn, kContexto, opcoes()));
        const SomasPorEspecie ref = somasDaReferencia(b, state);
        bool iguais = true;
        // Goes through all the kinds even after a mismatch, so the printed figures show every kind
        // that differs. Each side reads sale/cost/lines.
        for (int e = 0; e < kEspecies; ++e) {
            const Somas& p = produto[size_t(e)];
            const Somas& r = ref[size_t(e)];
            std::fprintf(stderr, "%s: product %lld/%lld/%lld, reference %lld/%lld/%lld\n", kNomesEspecies[e],
                qint64(p.venda), qint64(p.custo), qint64(p.linhas), qint64(r.venda), qint64(r.custo), qint64(r.linhas));
            // Every kind is in this month, so an empty one is a broken fixture.
            iguais = iguais && p == r && p.linhas > 0;
        }
        return iguais;
    }();
    // Outside the static block on purpose: each benchmark has its own state, and a failed verdict
    // must skip every one of them.
    if (!iguais)
        state.SkipWithError("the reference's sums differ from the run's");
    return iguais;
}

void BM_FaturamentoDeUmMes(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    const Faturamento::OpcoesFaturamento o = opcoes();
    size_t linhas = 0;
    for (auto _ : state) {
        // The result is freed at the end of each pass, so its destruction is part of the time.
        const Faturamento::Resultado r = Faturamento::fatura(b.conn, kContexto, o);
        linhas = r.tabelas.mdTemp.size();
        benchmark::DoNotOptimize(r.tabelas.V_VLRTOT_EXAMES);
    }
    state.counters["linhas"] = double(linhas);
}
// A fixed count, so the library does not repeat the run until it has enough time.
BENCHMARK(BM_FaturamentoDeUmMes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenciaFaturamentoDeUmMes(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(somasDaReferencia(b, state));
}
BENCHMARK(BM_ReferenciaFaturamentoDeUmMes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

ZK_BENCH_MAIN
