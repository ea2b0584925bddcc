// The cost report over a year of 100,000 cash-book movements (80,000
// principal rows and 20,000 fines-and-interest rows, ten accounts, ten
// suppliers, five cost centres, ten histories) and 2,000 open payables: the
// lines, totals and summaries, then the printed summary pages, then the
// whole report with its lines.
#include "BancoBench.h"
#include "MainBench.h"
#include "finance/ImpressaoRelatoriosFinanceiro.h"
#include "finance/RelatorioCustos.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace C = RelatorioCustos;

namespace {

// Temporary database that fills itself on construction; banco() holds one instance, which the
// benchmarks below share. They only read it, so the rows stay the same whatever the order in which
// the benchmarks run.
struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("CUSTOS.FDB"))
    {
        zk::data::Connection& c = conn;
        zk::data::Transaction t(c);
        QSqlQuery q(c.db());
        // Fills a two-column registry with codes 1 to n. The statement must have exactly two
        // placeholders, code first and description second, because binding is by position. The
        // number is padded to two digits: prefix CONTA with i = 3 gives "CONTA 03".
        const auto cadastro = [&](const char* sql, const QString& prefixo, int n) {
            for (int i = 1; i <= n; ++i) {
                q.prepare(QString::fromLatin1(sql));
                q.bindValue(0, i);
                q.bindValue(1, QStringLiteral("%1 %2").arg(prefixo).arg(i, 2, 10, QLatin1Char('0')));
                if (!q.exec())
                    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            }
        };
        // Eleven accounts, not ten: the last one takes the fines-and-interest movements. The
        // reference uses inner joins, so a movement pointing to a code absent from these
        // registries would drop out of its lines.
        cadastro("INSERT INTO CONTAS (ID_EMPRESA, ID_CONTA, DESCRICAO) VALUES (1, ?, ?)", QStringLiteral("CONTA"), 11);
        cadastro("INSERT INTO FORNECEDORES (ID_EMPRESA, ID_FORNEC, RAZAO_SOCIAL, ATIVO) VALUES (1, ?, ?, 'S')",
            QStringLiteral("FORNECEDOR"), 10);
        cadastro("INSERT INTO CENTRO_CUSTOS (ID_EMPRESA, CODIGO, DESCRICAO) VALUES (1, ?, ?)",
            QStringLiteral("CENTRO DE CUSTO"), 5);
        cadastro("INSERT INTO HISTORICOS (ID_EMPRESA, ID_HISTORICO, DESCRICAO, RATEIO) VALUES (1, ?, ?, 'N')",
            QStringLiteral("HISTORICO"), 10);
        // Prepared once and only rebound in the loop. DESCONTO and OUTROS are literal zeros, so
        // the placeholders number 13, positions 0 to 12.
        q.prepare(QStringLiteral(
            "INSERT INTO MOVIMENTACAO (ID_EMPRESA, CODIGO, DATA_LANCAMENTO, DATA_VENCIMENTO, CODIGO_CENTRO_CUSTO, "
            "CODIGO_FORNECEDOR, CODIGO_CONTA, ID_HISTORICO, TIPO_MOVIMENTO, VALOR, VALOR_ORIGEM, MULTA, JUROS, "
            "DESCONTO, OUTROS, DOCUMENTO) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)"));
        const QDate inicio(2026, 1, 1);
        for (int i = 1; i <= 100000; ++i) {
            // Each fifth row is a fine, which gives the 20,000 to 80,000 split. As the codes below
            // also derive from i, fines fall only on cost centre 1 and suppliers 1 and 6, and
            // principal rows on centres 2 to 5.
            const bool multa = i % 5 == 0;
            // Offsets run from 0 to 364, so due dates stay between 1 January and 31 December 2026,
            // inside the period of ano(). Row 365 wraps back to 1 January.
            const QDate venc = inicio.addDays(i % 365);
            // Whole amounts from 50 to 1046, so turning them into centavos loses nothing: row 1000
            // gives 50 + 3 = 53, that is 5300 centavos.
            const double valor = 50 + i % 997;
            q.bindValue(0, i);
            // The entry date is two days after the due date and may reach 2 January 2027. The
            // reference selects by due date, so those rows still count.
            q.bindValue(1, venc.addDays(2));
            q.bindValue(2, venc);
            q.bindValue(3, 1 + i % 5);
            q.bindValue(4, 1 + i % 10);
            // The fines-and-interest rows go on the eleventh account.
            q.bindValue(5, multa ? 11 : 1 + i % 10);
            q.bindValue(6, 1 + i % 10);
            q.bindValue(7, multa ? QStringLiteral("M") : QStringLiteral("P"));
            // For a fine this equals MULTA plus JUROS, 5.0 + 2.5. The reference adds up those two
            // columns for type M and gets 750 centavos; keep the three figures in step.
            q.bindValue(8, multa ? 7.5 : valor);
            // An invalid QVariant is bound as NULL, so fines have no original value.
            q.bindValue(9, multa ? QVariant() : QVariant(valor));
            q.bindValue(10, multa ? 5.0 : 0.0);
            q.bindValue(11, multa ? 2.5 : 0.0);
            // Integer division makes neighbouring rows share a document: rows 2 and 3 both get "NF
            // 1".
            q.bindValue(12, QStringLiteral("NF %1").arg(i / 2));
            // Stops at the first failure instead of printing up to 100,000 messages. The rows
            // inserted before it are still committed below.
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                break;
            }
        }
        // DOCUMENTO is not filled here, so the payables bring a null document into the reference's
        // union.
        q.prepare(QStringLiteral(
            "INSERT INTO PAGAR (ID_EMPRESA, CODIGO, CODIGO_FORNECEDOR, CODIGO_CENTRO_CUSTO, CONTA, ID_HISTORICO, "
            "VALOR, DATA_VENCIMENTO) VALUES (1, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= 2000; ++i) {
            q.bindValue(0, i);
            q.bindValue(1, 1 + i % 10);
            q.bindValue(2, 1 + i % 5);
            q.bindValue(3, 1 + i % 10);
            q.bindValue(4, 1 + i % 10);
            q.bindValue(5, 100 + i % 50);
            // Same spread of due dates as the movements, so all 2,000 payables fall within the
            // year and the reference returns 102,000 lines in all.
            q.bindValue(6, inicio.addDays(i % 365));
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                break;
            }
        }
        // The readers open transactions of their own and see these rows only once they are
        // committed.
        t.commit();
        zkbench::atualizaEstatisticas(c);
    }
};

// The database is created at the first call and kept until the program ends. The benchmarks call
// this before their timing loop, so filling it is not measured.
Banco& banco()
{
    static Banco b;
    return b;
}

// The period has to contain the due dates generated in Banco; the reference takes both ends as
// inclusive. The other criteria keep their defaults.
C::Filtro ano()
{
    C::Filtro f;
    f.criterios.inicio = QDate(2026, 1, 1);
    f.criterios.fim = QDate(2026, 12, 31);
    return f;
}

// The same lines as one statement: the year's principal and
// fines-and-interest rows and the open payables with their descriptions and
// effective values, in the account grouping's order, every value read; the
// summaries are not built.
const char* const kReferencia
    = "SELECT ct.DESCRICAO, t.DATA_VENCIMENTO, f.RAZAO_SOCIAL, cc.DESCRICAO, h.DESCRICAO, t.DOCUMENTO, "
      "CAST(100 * CASE WHEN t.TIPO_MOVIMENTO = 'M' THEN COALESCE(t.MULTA, 0) + COALESCE(t.JUROS, 0) "
      "WHEN COALESCE(t.VALOR, 0) > 0 THEN t.VALOR ELSE COALESCE(t.VALOR_ORIGEM, 0) END AS BIGINT) "
      "FROM MOVIMENTACAO t "
      "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
      "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
      "JOIN FORNECEDORES f ON f.ID_EMPRESA = t.ID_EMPRESA AND f.ID_FORNEC = t.CODIGO_FORNECEDOR "
      "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CODIGO_CONTA "
      "WHERE t.ID_EMPRESA = 1 AND t.TIPO_MOVIMENTO IN ('P', 'M') AND t.DATA_VENCIMENTO >= :DI "
      "AND t.DATA_VENCIMENTO <= :DF "
      "UNION ALL SELECT ct.DESCRICAO, t.DATA_VENCIMENTO, f.RAZAO_SOCIAL, cc.DESCRICAO, h.DESCRICAO, t.DOCUMENTO, "
      "CAST(100 * COALESCE(t.VALOR, 0) AS BIGINT) FROM PAGAR t "
      "JOIN CONTAS ct ON ct.ID_EMPRESA = t.ID_EMPRESA AND ct.ID_CONTA = t.CONTA "
      "JOIN FORNECEDORES f ON f.ID_EMPRESA = t.ID_EMPRESA AND f.ID_FORNEC = t.CODIGO_FORNECEDOR "
      "JOIN HISTORICOS h ON h.ID_EMPRESA = t.ID_EMPRESA AND h.ID_HISTORICO = t.ID_HISTORICO "
      "JOIN CENTRO_CUSTOS cc ON cc.ID_EMPRESA = t.ID_EMPRESA AND cc.CODIGO = t.CODIGO_CENTRO_CUSTO "
      "WHERE t.ID_EMPRESA = 1 AND t.DATA_VENCIMENTO >= :DI AND t.DATA_VENCIMENTO <= :DF "
      "ORDER BY 1, 2, 3, 4, 5";

// The lines' count and the sum of their effective values in centavos.
struct Somas {
    // Integer centavos let the two sides be compared exactly, with no tolerance for rounding.
    qint64 linhas = 0, centavos = 0;
    bool operator==(const Somas&) const = default;
};

// Runs kReferencia in its own transaction and adds up its lines. The state serves only to report a
// query error.
Somas daReferencia(Banco& b, benchmark::State& s)
{
    Somas out;
    zk::data::Transaction t(b.conn);
    QSqlQuery q(b.conn.db());
    // Qt wants this set before the query is prepared; it then need not keep rows already passed,
    // which matters with 102,000 of them.
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(kReferencia));
    // :DI and :DF each stand in both halves of the union; binding by name fills both places.
    q.bindValue(QStringLiteral(":DI"), ano().criterios.inicio);
    q.bindValue(QStringLiteral(":DF"), ano().criterios.fim);
    zkbench::leTudo(
        q, [&](const char* e) { s.SkipWithError(e); },
        [&](const std::vector<QVariant>& l) {
            ++out.linhas;
            // Column 6, the seventh of the select list, is the value already multiplied by 100.
            // Changing the column order in kReferencia means changing this index.
            out.centavos += l[6].toLongLong();
        });
    return out;
}

// Both sides give the same lines and total, or the ratio means nothing.
bool confere(Banco& b, benchmark::State& s)
{
    // The comparison runs once, at the first call, and later callers reuse its result. It executes
    // both sides once before the first timed loop.
    static const bool iguais = [&] {
        const C::Relatorio r = C::monta(b.conn, 1, ano(), C::Agrupamento::Conta);
        const Somas produto { qint64(r.linhas.size()), r.totalGeral.centavos() };
        const Somas ref = daReferencia(b, s);
        // Two empty results would also be equal, hence the demand for at least one line.
        if (produto == ref && produto.linhas > 0)
            return true;
        std::fprintf(stderr, "product %lld lines %lld, reference %lld lines %lld\n", qint64(produto.linhas),
            qint64(produto.centavos), qint64(ref.linhas), qint64(ref.centavos));
        return false;
    }();
    // Outside the initializer on purpose: that runs only for the first caller, while each
    // benchmark must have its own state marked as skipped.
    if (!iguais)
        s.SkipWithError("the reference's lines differ from the run's");
    return iguais;
}

// Each iteration includes opening the transaction, running the statement and reading its rows. The
// line count is published under the same counter name as the product's, so the two can be
// compared.
void BM_ReferenciaCustosDoAno(benchmark::State& s)
{
    Banco& b = banco();
    if (!confere(b, s))
        return;
    qint64 linhas = 0;
    for (auto _ : s)
        linhas = daReferencia(b, s).linhas;
    s.counters["linhas"] = double(linhas);
}

// The report is a temporary destroyed at the end of the statement, so the measured time covers
// building and releasing it.
void BM_CustosDoAno(benchmark::State& s)
{
    Banco& b = banco();
    if (!confere(b, s))
        return;
    qsizetype linhas = 0;
    for (auto _ : s)
        linhas = C::monta(b.conn, 1, ano(), C::Agrupamento::Conta).linhas.size();
    s.counters["linhas"] = double(linhas);
}

// Times building the report and preparing its pages together; subtracting BM_CustosDoAno leaves
// roughly the printing.
void BM_CustosDoAnoResumoImpresso(benchmark::State& s)
{
    Banco& b = banco();
    int paginas = 0;
    for (auto _ : s) {
        const C::Relatorio r = C::monta(b.conn, 1, ano(), C::Agrupamento::Conta);
        paginas
            = ImpressaoRelatoriosFinanceiro::custos(r, C::Agrupamento::Conta, ano().texto(), 1200, false).pageCount();
    }
    s.counters["paginas"] = paginas;
}

// Differs from the benchmark above only in the last argument, which brings in the lines.
void BM_CustosDoAnoComLinhasImpresso(benchmark::State& s)
{
    Banco& b = banco();
    int paginas = 0;
    for (auto _ : s) {
        const C::Relatorio r = C::monta(b.conn, 1, ano(), C::Agrupamento::Conta);
        paginas
            = ImpressaoRelatoriosFinanceiro::custos(r, C::Agrupamento::Conta, ano().texto(), 1200, true).pageCount();
    }
    s.counters["paginas"] = paginas;
}

} // namespace

BENCHMARK(BM_CustosDoAno)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReferenciaCustosDoAno)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CustosDoAnoResumoImpresso)->Unit(benchmark::kMillisecond)->Iterations(3);
// A single iteration, as this one lays out all the lines of the year.
BENCHMARK(BM_CustosDoAnoComLinhasImpresso)->Unit(benchmark::kMillisecond)->Iterations(1);

ZK_BENCH_MAIN_RELATORIOS
