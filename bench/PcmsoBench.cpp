// The PCMSO scope over a large clinic's data: 2,000 clients with two base
// years each, five sectors and ten groups of five functions per year, and
// 100,000 employees spread over them. Measures the employee's group (the
// one rule every record, ASO, report and event uses), by employee and by
// client, sector and function, and the opening of the scope screen for a
// client with 200 groups in its last base year.
#include "MainBench.h"
#include "BancoBench.h"
#include "ModuloBench.h"
#include "core/ConfigBD.h"
#include "core/DMBase.h"
#include "core/GeralPCMSO.h"
#include "pcmso/EscopoPCMSO.h"
#include "pcmso/screens/EscopoPCMSO.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kClientes = 2000;
constexpr int kEmpregados = 100000;
constexpr int kSetores = 5; // per client
constexpr int kGrupos = 2; // per sector and year
constexpr int kFuncoes = 5; // per group
constexpr int kClienteGrande = kClientes + 1; // 200 groups in its last year

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PCMSO.FDB"), QStringLiteral("bench_pcmso"))
    {
        Transaction t(conn);
        QSqlQuery cli(conn.db()), set(conn.db()), fun(conn.db()), pcm(conn.db()), esc(conn.db()), ef(conn.db()),
            emp(conn.db());
        cli.prepare(
            QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, MES_PPRA) VALUES (?, ?, 'S', 3)"));
        set.prepare(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, PRONTO_IMPRESSAO) "
                                   "VALUES (?, ?, ?, 'S')"));
        fun.prepare(QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, ?)"));
        pcm.prepare(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM) "
                                   "VALUES (?, ?, ?, ?, ?)"));
        esc.prepare(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                                   "PERIODICIDADE_EXAME_CLINICO) VALUES (?, ?, ?, ?, ?, 'A')"));
        ef.prepare(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (?, ?)"));
        int idPcmso = 0, idEscopo = 0;
        const auto cliente = [&](int c, int setores, int grupos) {
            cli.addBindValue(c);
            cli.addBindValue(QStringLiteral("CLIENTE %1").arg(c));
            cli.exec();
            for (int ano : { 2023, 2024 }) {
                pcm.addBindValue(++idPcmso);
                pcm.addBindValue(c);
                pcm.addBindValue(ano);
                pcm.addBindValue(QDateTime(QDate(ano, 3, 1), QTime(0, 0)));
                pcm.addBindValue(QDateTime(QDate(ano + 1, 2, 28), QTime(0, 0)));
                pcm.exec();
            }
            for (int s = 0; s < setores; ++s) {
                const int setor = c * 1000 + s;
                set.addBindValue(c);
                set.addBindValue(setor);
                set.addBindValue(QStringLiteral("SETOR %1").arg(s));
                set.exec();
                for (int g = 0; g < grupos; ++g)
                    for (int f = 0; f < kFuncoes; ++f) {
                        const int funcao = setor * 100 + g * kFuncoes + f;
                        fun.addBindValue(c);
                        fun.addBindValue(funcao);
                        fun.addBindValue(QStringLiteral("FUNÇÃO %1").arg(funcao));
                        fun.exec();
                    }
                for (int ano : { 2023, 2024 })
                    for (int g = 0; g < grupos; ++g) {
                        esc.addBindValue(++idEscopo);
                        esc.addBindValue(c);
                        esc.addBindValue(setor);
                        esc.addBindValue(ano);
                        esc.addBindValue(QStringLiteral("GRUPO %1").arg(g));
                        esc.exec();
                        for (int f = 0; f < kFuncoes; ++f) {
                            ef.addBindValue(idEscopo);
                            ef.addBindValue(setor * 100 + g * kFuncoes + f);
                            ef.exec();
                        }
                    }
            }
        };
        for (int c = 1; c <= kClientes; ++c)
            cliente(c, kSetores, kGrupos);
        cliente(kClienteGrande, 20, 10);
        emp.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CPF, CODIGO_SETOR, CODIGO_FUNCAO, "
                                   "NR_PASTA, SEXO, DATA_NASCIMENTO) VALUES (?, ?, ?, ?, ?, ?, ?, 'M', '1980-01-01')"));
        for (int i = 1; i <= kEmpregados; ++i) {
            const int c = 1 + i % kClientes;
            const int setor = c * 1000 + i % kSetores;
            // One in ten holds a function no group of the last year has.
            const int funcao = i % 10 == 0 ? 999999 : setor * 100 + (i / 7) % (kGrupos * kFuncoes);
            emp.addBindValue(c);
            emp.addBindValue(i);
            emp.addBindValue(QStringLiteral("EMPREGADO %1").arg(i));
            emp.addBindValue(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')));
            emp.addBindValue(setor);
            emp.addBindValue(funcao);
            emp.addBindValue(i);
            emp.exec();
        }
        Sql::exec(conn, QStringLiteral("ALTER SEQUENCE CODIGO_PCMSO RESTART WITH 100000"));
        Sql::exec(conn, QStringLiteral("ALTER SEQUENCE CODIGO_ESCOPO_PCMSO RESTART WITH 1000000"));
        t.commit();
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// Every employee in turn, as a batch (a next-periodic report) asks: inside
// the batch's one transaction, or each on its own (a screen's single look-up).
void grupoDoEmpregado(benchmark::State& state, bool transacao)
{
    Banco& b = banco();
    std::optional<Transaction> t;
    if (transacao)
        t.emplace(b.conn);
    int id = 0, achados = 0;
    for (auto _ : state) {
        id = id % kEmpregados + 1;
        const auto g = EscopoPCMSO::grupoDoEmpregado(b.conn, id);
        achados += g ? 1 : 0;
        benchmark::DoNotOptimize(g);
    }
    state.counters["com_grupo"] = benchmark::Counter(double(achados) / double(state.iterations()));
}
void BM_GrupoDoEmpregado_NaTransacaoDoLote(benchmark::State& s)
{
    grupoDoEmpregado(s, true);
}
void BM_GrupoDoEmpregado_Avulso(benchmark::State& s)
{
    grupoDoEmpregado(s, false);
}
BENCHMARK(BM_GrupoDoEmpregado_NaTransacaoDoLote)->Unit(benchmark::kMicrosecond)->Iterations(100000);
BENCHMARK(BM_GrupoDoEmpregado_Avulso)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The same rule with the employee's row already at hand (a record editor).
void BM_GrupoPorSetorEFuncao(benchmark::State& state)
{
    Banco& b = banco();
    Transaction t(b.conn);
    int i = 0;
    for (auto _ : state) {
        i = i % kEmpregados + 1;
        const int c = 1 + i % kClientes;
        const int setor = c * 1000 + i % kSetores;
        const auto g = Geral2::GrupoPCMSOEmpregado(b.conn, c, setor, setor * 100 + (i / 7) % (kGrupos * kFuncoes));
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_GrupoPorSetorEFuncao)->Unit(benchmark::kMicrosecond)->Iterations(100000);

// Opening the scope screen of the client with 200 groups, up to its first
// sector's groups, functions, ASO panel and summaries.
void BM_AbreTelaEscopo200Grupos(benchmark::State& state)
{
    zkbench::ModuloBench m(banco().path);
    if (!m.ok) {
        state.SkipWithError("sem conexão");
        return;
    }
    TDMBase& dm = m.dm;
    dm.cliente().seleciona(kClienteGrande);
    for (auto _ : state) {
        TfrmEscopoPCMSO t(dm);
        t.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(t.contexto().idEscopo);
        t.reject();
    }
}
BENCHMARK(BM_AbreTelaEscopo200Grupos)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

ZK_BENCH_MAIN_TELAS
