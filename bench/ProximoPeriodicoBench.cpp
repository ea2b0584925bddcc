// The next-periodic selection over 2,000 coordinated clients with 100,000
// employees and 400,000 occupational records: each client with two base
// years and a group of its sector and function in each, a quarter of the
// records admissional with an audiometry, the list for every client up to a
// limit that lists most employees.
#include "BancoBench.h"
#include "exam_reports/ProximoPeriodicoSelecao.h"
#include "platform/data/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace P = RelatoriosExames::ProxPeriodico;

namespace {

// The date at midnight, for binding to the date columns; casting such a value back to a date gives
// the same day.
QDateTime dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PROXIMO.FDB"), QStringLiteral("bench_proximo"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, ESTADO, CNPJ_CPF, "
                                   "COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, CEP, DATA_CADASTRO) "
                                   "VALUES (?, ?, 'S', 'GO', ?, 1, 'P', '74000000', ?)"));
        QSqlQuery setor(conn.db());
        setor.prepare(
            QStringLiteral("INSERT INTO CLIENTE_SETOR (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'SETOR')"));
        QSqlQuery funcao(conn.db());
        funcao.prepare(
            QStringLiteral("INSERT INTO CLIENTE_FUNCAO (CODIGO, ID_CLIENTE, DESCRICAO) VALUES (?, ?, 'FUNCAO')"));
        QSqlQuery pcmso(conn.db());
        pcmso.prepare(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DESCRICAO) "
                                     "VALUES (?, ?, ?, 'CLIENTE')"));
        QSqlQuery grupo(conn.db());
        grupo.prepare(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                                     "PERIODICIDADE_EXAME_CLINICO) VALUES (?, ?, ?, ?, 'GRUPO', ?)"));
        QSqlQuery grupoFuncao(conn.db());
        grupoFuncao.prepare(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (?, ?)"));
        QSqlQuery grupoExame(conn.db());
        grupoExame.prepare(QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, MESES_APOS_ADMISSAO, "
                                          "MESES_PERIODICIDADE) VALUES (?, ?, 6, 12)"));
        const char* codigos[] = { "A", "B", "P", "A" };
        // Incremented before use, so the groups run from 900001 to 904000, two for each client.
        int idEscopo = 900000;
        for (int i = 0; i < 2000; ++i) {
            const int id = 900000 + i;
            cli.addBindValue(id);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(i, 5, 10, QLatin1Char('0')));
            cli.addBindValue(QStringLiteral("%1").arg(i, 14, 10, QLatin1Char('0')));
            cli.addBindValue(dia(QDate(2019, 1, 1)));
            cli.exec();
            for (QSqlQuery* q : { &setor, &funcao }) {
                // The client's id also serves as the code of its only sector and its only
                // function. That is why the groups, employees and records below bind the same
                // number for all three.
                q->addBindValue(id);
                q->addBindValue(id);
                q->exec();
            }
            for (int ano : { 2024, 2025 }) {
                // Leaves one digit for the year: client 900000 gets 9000000 for 2024 and 9000001
                // for 2025, and the next client starts at 9000010.
                pcmso.addBindValue(id * 10 + ano - 2024);
                pcmso.addBindValue(id);
                pcmso.addBindValue(ano);
                pcmso.exec();
                ++idEscopo;
                grupo.addBindValue(idEscopo);
                grupo.addBindValue(id);
                grupo.addBindValue(id);
                grupo.addBindValue(ano);
                // As 2024 is a multiple of 4, the 2024 code is number i % 4 and the 2025 code is
                // the one after it. Client 0 has "A" and then "B", so reading the wrong base year
                // would move its return dates by twelve months. Only where i % 4 is 3 do both
                // years agree.
                grupo.addBindValue(QString::fromLatin1(codigos[(i + ano) % 4]));
                grupo.exec();
                grupoFuncao.addBindValue(idEscopo);
                grupoFuncao.addBindValue(id);
                grupoFuncao.exec();
                for (const char* exame : { "AUD", "HEM", "RXT" }) {
                    grupoExame.addBindValue(idEscopo);
                    grupoExame.addBindValue(QString::fromLatin1(exame));
                    grupoExame.exec();
                }
            }
        }
        QSqlQuery emp(conn.db());
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (CODIGO, ID_CLIENTE, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO, "
                                   "DATA_ADMISSAO, DATA_NASCIMENTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery ficha(conn.db());
        ficha.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                     "DATA_EXAME, SITUACAO, DATA_CONCLUSAO, DATA_RETORNO, ID_SETOR, ID_FUNCAO) "
                                     "VALUES (?, ?, ?, ?, ?, 'A', ?, ?, ?, ?)"));
        QSqlQuery exame(conn.db());
        exame.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO) VALUES (?, 'AUD', ?)"));
        int idFicha = 9000000;
        for (int e = 0; e < 100000; ++e) {
            // Deals the employees out in turn, 50 to a client. Neighbouring employee ids thus
            // belong to different clients.
            const int c = 900000 + e % 2000;
            const QDate admissao = QDate(2018, 1, 1).addDays(e % 1500);
            emp.addBindValue(9000000 + e);
            emp.addBindValue(c);
            // The number in the name falls as the id rises, so a list in id order is not in name
            // order.
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(100000 - e));
            emp.addBindValue(QStringLiteral("%1").arg(e, 11, 10, QLatin1Char('0')));
            emp.addBindValue(c);
            emp.addBindValue(c);
            emp.addBindValue(dia(admissao));
            // Birth dates run from 1960 to January 2001, which makes the employees 25 to 66 years
            // old on the fixed current date. Both sides of the over-45 rule for code "P" therefore
            // occur, but nobody is under 18.
            emp.addBindValue(dia(QDate(1960, 1, 1).addDays(e % 15000)));
            emp.exec();
            for (int k = 0; k < 4; ++k) {
                // The steps of 211 days give an employee four different dates within 1,400 days,
                // so the newest record is never a tie. The remainder can wrap: employee 170 starts
                // at day 1190 and its next record falls on day 1, which leaves the admissional
                // record as the newest. This happens for 30 of every 200 employees, and only they
                // can be due an audiometry.
                const QDate exameEm = QDate(2022, 1, 1).addDays((e * 7 + k * 211) % 1400);
                ++idFicha;
                ficha.addBindValue(idFicha);
                ficha.addBindValue(c);
                ficha.addBindValue(9000000 + e);
                // Only the types '0' and '1' occur, so the reference selects the same records
                // whether or not its list of types includes '3'.
                ficha.addBindValue(k == 0 ? QStringLiteral("0") : QStringLiteral("1"));
                ficha.addBindValue(dia(exameEm));
                ficha.addBindValue(dia(exameEm.addDays(3)));
                ficha.addBindValue(dia(exameEm.addYears(1)));
                ficha.addBindValue(c);
                ficha.addBindValue(c);
                ficha.exec();
                // The audiometry belongs to the admissional record alone. The reference reports
                // one only if that record is also the employee's last counted one.
                if (k == 0) {
                    exame.addBindValue(idFicha);
                    exame.addBindValue(dia(exameEm));
                    exame.exec();
                }
            }
        }
        for (QSqlQuery* q : { &cli, &pcmso, &grupo, &grupoExame, &emp, &ficha, &exame })
            if (q->lastError().isValid())
                std::fprintf(stderr, "%s\n", qPrintable(q->lastError().text()));
        // Everything above goes in with this single commit, before the statistics call and before
        // any benchmark reads.
        t.commit();
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    // Filled on first use and shared by the three benchmarks, outside their timed loops.
    static Banco b;
    return b;
}

P::Filtro filtro()
{
    P::Filtro f;
    // The latest exam date generated is 31 October 2025, so a period of 12 months always returns
    // within this limit, while one of 24 months may pass it.
    f.dataLimite = QDate(2026, 12, 31);
    f.base = P::Base::Conclusao;
    f.audiometria = true;
    return f;
}

P::Contexto contexto()
{
    P::Contexto ctx;
    // Fixed rather than today's date, so ages and lists stay the same whatever day the benchmark
    // runs.
    ctx.dataAtual = QDate(2026, 6, 15);
    // The counterpart in the reference is the ELSE 12 of its CASE, used when a group has no code
    // or none was found. Both must stay at twelve months.
    ctx.periodicidadePadrao = QStringLiteral("A");
    return ctx;
}

// The same selection as one block on the engine, client by client: the
// active coordinated clients, each one's last base year read once, its
// employees by the client's index in sector and function order, the group's
// months looked up only when the sector or function changes, each
// employee's last counted record by the same newest-first look-up (its
// values in one text), the return date and the two lists' rules; rows as
// (employee, return date, name, listed, audiometry). A block and not a
// select: a select's scalar subquery runs again for each expression naming
// it. Numbering each employee's records newest first in one pass over the
// records and joining the first to the employees lists the same in about
// three times as long (the sort of every record). It does not order the
// rows.
QString referencia(bool semRetorno)
{
    // Takes the dates from the same two functions as the measured call, so a change there reaches
    // both sides. The periods in months are written into the block instead and have to be kept in
    // step by hand.
    const P::Filtro f = filtro();
    const P::Contexto ctx = contexto();
    const QString hoje = ctx.dataAtual.toString(Qt::ISODate), limite = f.dataLimite.toString(Qt::ISODate);
    // With the setting on, records of type '3' do not count as an employee's last one, and the
    // look-up goes on to the next older record of another type.
    const QString tipos = semRetorno ? QStringLiteral("'0', '1', '2'") : QStringLiteral("'0', '1', '2', '3'");
    // The newest dated record, else the dateless one of highest id.
    const QString umaFicha = QStringLiteral(
        "SELECT FIRST 1 LPAD(r.ID_FICHA, 11, '0') || COALESCE(CAST(CAST(r.DATA_EXAME AS DATE) AS CHAR(10)), "
        "'          ') || CASE WHEN r.TIPO_EXAME = '0' AND EXISTS (SELECT 1 FROM FICHA_MEDICA_EXAMES a "
        "WHERE a.ID_FICHA = r.ID_FICHA AND a.ID_EXAME || '' = 'AUD') THEN '1' ELSE '0' END || "
        "COALESCE(CAST(CAST(r.DATA_CONCLUSAO AS DATE) AS CHAR(10)), '') FROM FICHA_MEDICA r "
        "WHERE r.ID_EMPREGADO = :CODIGO AND %2 AND r.TIPO_EXAME || '' IN (%1) AND r.SITUACAO || '' IN ('A', 'I') "
        "ORDER BY r.ID_EMPREGADO DESC, r.DATA_EXAME DESC, r.ID_FICHA DESC INTO :F;")
                                 .arg(tipos);
    // A SELECT INTO that finds no row leaves its variable unchanged, so F and PER are cleared
    // first; otherwise an employee without records would take over the previous one's. The first
    // arg() fills %1 to %3 in one pass, the others %4 to %6 in turn. %5 is month * 100 + day, 615
    // for 15 June: someone born on 16 June 1980 is 2026 - 1980 - 1 = 45 and gets 24 months under
    // "P", one born a day earlier is 46 and gets 12.
    return QStringLiteral(
        "EXECUTE BLOCK RETURNS (CODIGO INTEGER, RETORNO DATE, NOME TYPE OF COLUMN EMPREGADO.NOME, "
        "LISTADO SMALLINT, AUDIO SMALLINT) AS\n"
        "DECLARE CLI INTEGER; DECLARE ANO INTEGER; DECLARE SETOR INTEGER; DECLARE FUNCAO INTEGER;\n"
        "DECLARE LSETOR INTEGER; DECLARE LFUNCAO INTEGER; DECLARE PRIMEIRO SMALLINT;\n"
        "DECLARE NASC DATE; DECLARE PER VARCHAR(10); DECLARE F VARCHAR(40); DECLARE EXAME DATE;\n"
        "DECLARE CONCLUSAO DATE; DECLARE AUD CHAR(1); DECLARE IDADE INTEGER; DECLARE MESES INTEGER;\n"
        "DECLARE DIF INTEGER;\n"
        "BEGIN\n"
        "FOR SELECT c.ID_CLIENTE FROM CLIENTE c WHERE c.ID_CLIENTE <> 0 AND c.ATIVO = 'S' "
        "AND c.COORDENACAO_TIPO = 1 INTO :CLI DO\n"
        "BEGIN\n"
        "  ANO = NULL;\n"
        "  SELECT MAX(p.ANO_BASE) FROM PCMSO p WHERE p.ID_CLIENTE = :CLI INTO :ANO;\n"
        "  PRIMEIRO = 1;\n"
        "  FOR SELECT e.CODIGO, e.NOME, CAST(e.DATA_NASCIMENTO AS DATE), e.CODIGO_SETOR, e.CODIGO_FUNCAO "
        "FROM EMPREGADO e WHERE e.ID_CLIENTE = :CLI AND e.DEMITIDO IS NULL "
        "AND (e.AFASTADO <= 0 OR e.AFASTADO IS NULL) ORDER BY e.CODIGO_SETOR, e.CODIGO_FUNCAO "
        "INTO :CODIGO, :NOME, :NASC, :SETOR, :FUNCAO DO\n"
        "  BEGIN\n"
        "    IF (PRIMEIRO = 1 OR SETOR IS DISTINCT FROM LSETOR OR FUNCAO IS DISTINCT FROM LFUNCAO) THEN BEGIN\n"
        "      PER = NULL;\n"
        "      SELECT FIRST 1 UPPER(TRIM(g.PERIODICIDADE_EXAME_CLINICO)) FROM ESCOPO_PCMSO g "
        "JOIN ESCOPO_FUNCOES gf ON gf.ID_ESCOPO = g.ID_ESCOPO WHERE g.ID_CLIENTE = :CLI AND g.ID_SETOR = :SETOR "
        "AND gf.ID_FUNCAO = :FUNCAO AND g.ANO_BASE = :ANO ORDER BY g.ID_ESCOPO INTO :PER;\n"
        "      LSETOR = SETOR; LFUNCAO = FUNCAO; PRIMEIRO = 0;\n"
        "    END\n"
        "    F = NULL;\n"
        "    %1\n"
        "    IF (F IS NULL) THEN\n"
        "      %2\n"
        "    IF (F IS NOT NULL) THEN BEGIN\n"
        "      EXAME = CAST(NULLIF(TRIM(SUBSTRING(F FROM 12 FOR 10)), '') AS DATE);\n"
        "      AUD = SUBSTRING(F FROM 22 FOR 1);\n"
        "      CONCLUSAO = CAST(NULLIF(SUBSTRING(F FROM 23 FOR 10), '') AS DATE);\n"
        "      IDADE = 0;\n"
        "      IF (NASC IS NOT NULL AND NASC <= DATE '%3') THEN\n"
        "        IDADE = %4 - EXTRACT(YEAR FROM NASC) - IIF(%5 < EXTRACT(MONTH FROM NASC) * 100 "
        "+ EXTRACT(DAY FROM NASC), 1, 0);\n"
        "      MESES = CASE PER WHEN 'A' THEN 12 WHEN 'S' THEN 6 WHEN 'T' THEN 3 WHEN 'B' THEN 24 "
        "WHEN 'P' THEN IIF(IDADE < 18 OR IDADE > 45, 12, 24) ELSE 12 END;\n"
        "      RETORNO = DATEADD(MONTH, MESES, CONCLUSAO);\n"
        "      DIF = 0;\n"
        "      IF (EXAME IS NOT NULL AND RETORNO IS NOT NULL) THEN\n"
        "        DIF = (EXTRACT(YEAR FROM RETORNO) * 12 + EXTRACT(MONTH FROM RETORNO)) "
        "- (EXTRACT(YEAR FROM EXAME) * 12 + EXTRACT(MONTH FROM EXAME));\n"
        "      LISTADO = IIF(RETORNO > DATE '1900-01-01' AND RETORNO <= DATE '%6' AND DIF > 6, 1, 0);\n"
        "      AUDIO = IIF(AUD = '1' AND DATEADD(MONTH, 6, EXAME) <= DATE '%6' AND RETORNO <= DATE '%6', 1, 0);\n"
        "      IF (LISTADO = 1 OR AUDIO = 1) THEN SUSPEND;\n"
        "    END\n"
        "  END\n"
        "END\n"
        "END")
        .arg(umaFicha.arg(QStringLiteral("r.DATA_EXAME <= TIMESTAMP '9999-12-31 23:59:59'")),
            umaFicha.arg(QStringLiteral("r.DATA_EXAME IS NULL")), hoje)
        .arg(ctx.dataAtual.year())
        .arg(ctx.dataAtual.month() * 100 + ctx.dataAtual.day())
        .arg(limite);
}

// What both sides list: the listed employees and those due an audiometry,
// each as (employee, return date, name), by employee.
struct Listas {
    // The id leads the tuple, so sorting goes by employee first; date and name then take part in
    // the comparison.
    std::vector<std::tuple<int, QDate, QString>> base, audiometrias;
    bool operator==(const Listas&) const = default;
};

Listas listasDe(const P::Resultado& r)
{
    Listas l;
    for (const P::LinhaBase& b : r.base)
        l.base.emplace_back(b.idEmpregado, b.dataRetorno, b.nomeEmpregado);
    for (const P::LinhaAudiometria& a : r.audiometrias)
        l.audiometrias.emplace_back(a.idEmpregado, a.dataRetorno, a.nomeEmpregado);
    // The vectors are compared position by position, so both sides need the same order. The
    // reference's lists are sorted in confere().
    std::sort(l.base.begin(), l.base.end());
    std::sort(l.audiometrias.begin(), l.audiometrias.end());
    return l;
}

bool semRetorno(Banco& b)
{
    QSqlQuery q(b.conn.db());
    // A failed query, an empty table, a NULL and zero all give false, and the reference then
    // counts type '3' as well.
    return q.exec(QStringLiteral("SELECT FIRST 1 PROX_PERIO_RETOR_TRAB FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO"))
        && q.next() && q.value(0).toInt() > 0;
}

Listas listasDaReferencia(Banco& b, const QString& sql, benchmark::State& state)
{
    Listas l;
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    // Run as it stands: the block's ":NAME" are its own variables.
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        state.SkipWithError(q.lastError().text().toUtf8().constData());
        return l;
    }
    // Each row goes into one list or both. Employee 9000170 was examined on 5 April 2025,
    // concluded on the 8th, and has a group with code "A": the return date is 8 April 2026, twelve
    // months after the exam's month and so above the required six. The record is also the
    // admissional one with its audiometry, so the employee is on both lists.
    while (q.next()) {
        const auto linha = std::make_tuple(q.value(0).toInt(), q.value(1).toDate(), q.value(2).toString().trimmed());
        if (q.value(3).toInt() == 1)
            l.base.push_back(linha);
        if (q.value(4).toInt() == 1)
            l.audiometrias.push_back(linha);
    }
    // next() returns false at the end of the rows and also on an error while fetching. The block
    // computes its rows as they are fetched, so an error may show up only here.
    if (q.lastError().isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        state.SkipWithError(q.lastError().text().toUtf8().constData());
    }
    return l;
}

const QString& textoReferencia(Banco& b)
{
    // Built once, from the setting as it stands at the first call; later calls return the same
    // text. This keeps the query for the setting and the composing of the text out of the timing.
    static const QString sql = referencia(semRetorno(b));
    return sql;
}

// Both sides list the same employees with the same dates, or the ratio
// means nothing.
bool confere(Banco& b, benchmark::State& state)
{
    // The comparison runs once in the process and its verdict is kept, so a second benchmark does
    // not pay for both lists again.
    static const bool iguais = [&] {
        const Listas produto = listasDe(P::lista(b.conn, filtro(), P::Tipo::Empregado, contexto()));
        Listas ref = listasDaReferencia(b, textoReferencia(b), state);
        // Sorted here and not in listasDaReferencia(), which is timed and would otherwise be
        // charged for an order the block does not deliver.
        std::sort(ref.base.begin(), ref.base.end());
        std::sort(ref.audiometrias.begin(), ref.audiometrias.end());
        // Both lists must have rows, or agreement would say nothing about the rule behind the
        // empty one.
        if (produto == ref && !produto.base.empty() && !produto.audiometrias.empty())
            return true;
        std::fprintf(stderr, "product %zu listed, %zu audiometries; reference %zu, %zu\n", produto.base.size(),
            produto.audiometrias.size(), ref.base.size(), ref.audiometrias.size());
        return false;
    }();
    // Needed apart from the lambda: a later caller finds the stored verdict, and its own state has
    // to be marked too.
    if (!iguais)
        state.SkipWithError("the reference's lists differ from the run's");
    return iguais;
}

void BM_ProximoPeriodico100000Empregados(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto r = P::lista(b.conn, filtro(), P::Tipo::Empregado, contexto());
        linhas = r.base.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["listados"] = double(linhas);
}
BENCHMARK(BM_ProximoPeriodico100000Empregados)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenciaProximoPeriodico(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(b, state))
        return;
    const QString& sql = textoReferencia(b);
    size_t linhas = 0;
    for (auto _ : state) {
        // The time covers the block, the fetching and the conversion of each row to Qt values.
        const Listas l = listasDaReferencia(b, sql, state);
        linhas = l.base.size();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["listados"] = double(linhas);
}
BENCHMARK(BM_ReferenciaProximoPeriodico)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResumoDasEmpresas(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // The same filter and context, summarised by company. It has no reference beside it and
        // does not go through confere(), so its time stands alone.
        const auto r = P::lista(b.conn, filtro(), P::Tipo::Empresa, contexto());
        benchmark::DoNotOptimize(r.empresas.size());
    }
}
BENCHMARK(BM_ResumoDasEmpresas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Supplies main(), so this file builds into a program of its own.
BENCHMARK_MAIN();
