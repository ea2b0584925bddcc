// Employee registry over a large clinic's data: 2,000 clients, 100,000
// employees (a fifth with a medical record). Measures the first screen of
// the listing's "Qualquer posição" name search, for a common and a rare
// match, across all clients and inside one client, and the save of a new
// employee (checks, folder number, row, one transaction).
#include "BancoBench.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/employees/Empregados.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include <benchmark/benchmark.h>

using namespace zk::data;
namespace E = Empregados;

namespace {

constexpr int kClientes = 2000;
constexpr int kEmpregados = 100000;

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("EMPLOYEES.FDB"), QStringLiteral("bench_employees"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db()), set(conn.db()), fun(conn.db()), emp(conn.db()), fic(conn.db());
        cli.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (?, ?, 'S')"));
        set.prepare(
            QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, 'PRODUÇÃO')"));
        fun.prepare(
            QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, 'OPERADOR')"));
        for (int c = 1; c <= kClientes; ++c) {
            cli.addBindValue(c);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(c));
            cli.exec();
            for (QSqlQuery* q : { &set, &fun }) {
                q->addBindValue(c);
                q->addBindValue(c);
                q->exec();
            }
        }
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO, "
                                   "NR_PASTA, SEXO, DATA_NASCIMENTO) VALUES (?, ?, ?, ?, ?, ?, ?, 'M', '1980-01-01')"));
        fic.prepare(
            QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME) VALUES (?, ?, "
                           "?, '1')"));
        static const char* nomes[] = { "JOSÉ", "MARIA", "JOÃO", "ANA", "ANTÔNIO", "FRANCISCA", "CARLOS", "PAULA" };
        static const char* sobrenomes[] = { "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "LIMA", "PEREIRA", "CONCEIÇÃO" };
        for (int i = 1; i <= kEmpregados; ++i) {
            const int c = 1 + i % kClientes;
            emp.addBindValue(c);
            emp.addBindValue(i);
            // One employee carries the rare surname.
            const QString sobrenome
                = i == kEmpregados / 2 ? QStringLiteral("WOLFFENBÜTTEL") : QString::fromUtf8(sobrenomes[i % 7]);
            emp.addBindValue(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(nomes[i % 8]), sobrenome).arg(i));
            emp.addBindValue(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            emp.addBindValue(c);
            emp.addBindValue(c);
            emp.addBindValue(i);
            emp.exec();
            if (i % 5 == 0) {
                fic.addBindValue(i);
                fic.addBindValue(c);
                fic.addBindValue(i);
                fic.exec();
            }
        }
        Sql::exec(conn, QStringLiteral("ALTER SEQUENCE CODIGO_EMPREGADO RESTART WITH 200000"));
        t.commit();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// The employee list's name search as the screen builds it, and its paged model.
E::Consulta consultaPorNome(bool todos, const QString& texto, bool qualquerPosicao)
{
    E::Filtro f;
    f.idClienteSel = 17;
    f.todosClientes = todos;
    return E::consultaLista(f, E::ItemNome, texto, qualquerPosicao);
}

void primeiraTela(benchmark::State& state, bool todos, const QString& texto, bool qualquerPosicao = true)
{
    Banco& b = banco();
    const E::Consulta q = consultaPorNome(todos, texto, qualquerPosicao);
    zk::grid::PagedQueryModel m(b.conn);
    m.setPageSize(E::kLimiteLista);
    for (auto _ : state) {
        m.setQuery(q.sql, q.params, q.sqlPoucas, q.limitePoucas);
        benchmark::DoNotOptimize(m.rowCount());
    }
    state.counters["linhas"] = m.rowCount();
}

void BM_QualquerPosicao_TodosClientes_Comum(benchmark::State& s)
{
    primeiraTela(s, true, QStringLiteral("SILVA"));
}
void BM_QualquerPosicao_TodosClientes_Rara(benchmark::State& s)
{
    primeiraTela(s, true, QStringLiteral("WOLFFENBUTTEL"));
}
void BM_QualquerPosicao_UmCliente_Comum(benchmark::State& s)
{
    primeiraTela(s, false, QStringLiteral("SILVA"));
}
void BM_QualquerPosicao_UmCliente_Rara(benchmark::State& s)
{
    primeiraTela(s, false, QStringLiteral("WOLFFENBUTTEL"));
}

// Prefix searches ("Qualquer posição" unticked): a common first name and one
// employee's whole name, side by side with the common any-position search
// above and with the engine's own indexed look-up of that name.
void BM_Prefixo_TodosClientes_Comum(benchmark::State& s)
{
    primeiraTela(s, true, QStringLiteral("MARIA"), false);
}
void BM_Prefixo_TodosClientes_Rara(benchmark::State& s)
{
    primeiraTela(s, true, QStringLiteral("MARIA SILVA 50001"), false);
}
// The rare prefix search's row by the engine's indexed look-up of the name,
// with the values its line shows (sector, function, newest record), every
// value read; prepared once as the product keeps its statements, and
// checked equal to the rows and the key the product's first screen lists
// before it is timed.
void BM_Referencia_BuscaIndexadaNoMotor(benchmark::State& state)
{
    Banco& b = banco();
    const QString nome = QStringLiteral("MARIA SILVA 50001");
    int produto = 0, codigo = 0;
    {
        const E::Consulta c = consultaPorNome(true, nome, false);
        zk::grid::PagedQueryModel m(b.conn);
        m.setPageSize(E::kLimiteLista);
        m.setQuery(c.sql, c.params, c.sqlPoucas, c.limitePoucas);
        produto = m.rowCount();
        codigo = produto > 0 ? m.value(0, QStringLiteral("CODIGO")).toInt() : 0;
    }
    QSqlQuery q(b.conn.db());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT E.ID_CLIENTE, E.CODIGO, E.NOME, E.CPF, E.NR_PASTA, E.CODIGO_ESPECIAL, E.TRANSF, E.VIP_TRATAMENTO, "
            "E.TRANSF_CLIENTE_DESTINO, E.DEMITIDO, E.DATA_NASCIMENTO, E.CODIGO_FUNCAO, E.CODIGO_SETOR, F.DESCRICAO, "
            "S.DESCRICAO, (SELECT MAX(FM.ID_FICHA) FROM FICHA_MEDICA FM WHERE FM.ID_EMPREGADO = E.CODIGO) FROM "
            "EMPREGADO E LEFT JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR AND S.ID_CLIENTE = E.ID_CLIENTE LEFT "
            "JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO AND F.ID_CLIENTE = E.ID_CLIENTE WHERE E.NOME = ?"))) {
        state.SkipWithError("prepare failed");
        return;
    }
    int n = 0, primeiro = 0;
    const auto conta = [&] {
        q.addBindValue(nome);
        n = 0;
        if (!q.exec())
            n = -1;
        while (q.next()) {
            for (int i = 0; i < 16; ++i)
                benchmark::DoNotOptimize(q.value(i));
            if (n++ == 0)
                primeiro = q.value(1).toInt();
        }
        q.finish();
    };
    conta();
    if (n != produto || n < 1 || primeiro != codigo) {
        std::fprintf(stderr, "reference %d rows (%d), product %d (%d)\n", n, primeiro, produto, codigo);
        state.SkipWithError("the reference's rows differ from the product's");
        return;
    }
    for (auto _ : state)
        conta();
    state.counters["linhas"] = n;
}

void BM_SalvaEmpregado(benchmark::State& state)
{
    Banco& b = banco();
    E::Contexto ctx;
    ctx.idClienteSel = 17;
    ctx.idEmpresa = 1;
    ctx.idUsuario = 1;
    ctx.agora = QDateTime::currentDateTime();
    int n = 0;
    for (auto _ : state) {
        QVariantMap v = { { QStringLiteral("ID_CLIENTE"), 17 },
            { QStringLiteral("NOME"), QStringLiteral("NOVO EMPREGADO %1").arg(++n) },
            { QStringLiteral("SEXO"), QStringLiteral("F") },
            { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1990, 1, 1), QTime(0, 0)) },
            { QStringLiteral("CODIGO_SETOR"), 17 }, { QStringLiteral("CODIGO_FUNCAO"), 17 } };
        benchmark::DoNotOptimize(E::salva(b.conn, v, ctx).codigo);
    }
}

} // namespace

BENCHMARK(BM_QualquerPosicao_TodosClientes_Comum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualquerPosicao_TodosClientes_Rara)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualquerPosicao_UmCliente_Comum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualquerPosicao_UmCliente_Rara)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prefixo_TodosClientes_Comum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prefixo_TodosClientes_Rara)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Referencia_BuscaIndexadaNoMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaEmpregado)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
