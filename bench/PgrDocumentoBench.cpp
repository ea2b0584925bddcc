// The data of a large PGR document: one revision with 40 sectors of three
// GHEs each (120), 1,500 risks over 100 agents of the five groups with a
// plan item each, 10 generic actions and 400 employees. Measures the whole
// preparation the print runs before laying out a page (plan, generic
// actions, inventory, map rows, AEP matrix), for the full PGR and as AET.
#include "BancoBench.h"
#include "MainBench.h"
#include "documents/DadosPGR.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kCliente = 1;
constexpr int kRevisao = 1;
constexpr int kSetores = 40;
constexpr int kGhesPorSetor = 3;
constexpr int kAgentes = 100;
constexpr int kRiscos = 1500;

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PGRDOC.FDB"), QStringLiteral("bench_pgr_documento"))
    {
        Transaction t(conn);
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO) VALUES (?, 'CLIENTE', 'S')"));
        q.addBindValue(kCliente);
        q.exec();
        q.prepare(QStringLiteral("INSERT INTO PGR (ID_CODIGO, ID_CLIENTE, REVISAO_ANO_MES, REVISAO, DATA_INICIO, "
                                 "DATA_FIM) VALUES (?, ?, '202401', '202401', ?, ?)"));
        q.addBindValue(kRevisao);
        q.addBindValue(kCliente);
        q.addBindValue(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        q.addBindValue(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        q.exec();
        QSqlQuery ag(conn.db()), ac(conn.db()), se(conn.db()), gh(conn.db()), ri(conn.db()), pl(conn.db()),
            em(conn.db());
        ag.prepare(QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                                  "EFEITOS_NO_ORGANISMO) VALUES (1, ?, ?, ?, ?, 'DANOS')"));
        const char* grupos[] = { "F", "Q", "B", "E", "X" };
        for (int a = 1; a <= kAgentes; ++a) {
            ag.addBindValue(a);
            ag.addBindValue(QString::fromLatin1(grupos[a % 5]));
            ag.addBindValue(QStringLiteral("AGENTE %1").arg(a, 3, 10, QLatin1Char('0')));
            ag.addBindValue(QStringLiteral("AGENTE %1").arg(a, 3, 10, QLatin1Char('0')));
            ag.exec();
        }
        ac.prepare(QStringLiteral("INSERT INTO PGR_TAB_ACOES (ID_ACAO, DESCRICAO) VALUES (?, ?)"));
        for (int a = 1; a <= 20; ++a) {
            ac.addBindValue(a);
            ac.addBindValue(QStringLiteral("AÇÃO %1").arg(a));
            ac.exec();
        }
        se.prepare(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (?, ?, ?)"));
        gh.prepare(
            QStringLiteral("INSERT INTO PGR_INVENTARIO (REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_GHE, "
                           "DESCRICAO) VALUES ('202401', ?, ?, ?, ?, ?)"));
        ri.prepare(QStringLiteral(
            "INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
            "ID_AGENTE, ID_PERIGO, ID_RISCO, PERFIL_EXP_TIPO_AVALIACAO, PERFIL_EXP_UNIDADE_MEDIDA, MAPA_DE_RISCO) "
            "VALUES (?, ?, '202401', ?, ?, ?, 1, ?, '1', '4', ?)"));
        pl.prepare(
            QStringLiteral("INSERT INTO PGR_PLANO_ACAO (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                           "ID_AGENTE, ID_ACAO, TIPO_PLANO, META, PRAZO_CONCLUSAO_ANO_MES_0, "
                           "PRAZO_CONCLUSAO_ANO_MES) VALUES (?, ?, '202401', ?, ?, ?, ?, 'P', 'META', "
                           "'202402', '202406')"));
        const char* tamanhos[] = { "P", "M", "G" };
        int riscos = 0;
        for (int s = 1; s <= kSetores; ++s) {
            se.addBindValue(kCliente);
            se.addBindValue(s);
            se.addBindValue(QStringLiteral("SETOR %1").arg(s, 2, 10, QLatin1Char('0')));
            se.exec();
            for (int g = 1; g <= kGhesPorSetor; ++g) {
                gh.addBindValue(kRevisao);
                gh.addBindValue(kCliente);
                gh.addBindValue(s);
                gh.addBindValue(g);
                gh.addBindValue(QStringLiteral("GHE %1").arg(g));
                gh.exec();
                const int ghe = (s - 1) * kGhesPorSetor + g;
                const int n = ghe <= 60 ? 13 : 12; // 1,500 in all
                for (int k = 0; k < n; ++k, ++riscos) {
                    const int agente = (ghe * 7 + k) % kAgentes + 1;
                    ri.addBindValue(kCliente);
                    ri.addBindValue(kRevisao);
                    ri.addBindValue(s);
                    ri.addBindValue(g);
                    ri.addBindValue(agente);
                    ri.addBindValue(QString::fromLatin1(grupos[agente % 5]));
                    ri.addBindValue(QString::fromLatin1(tamanhos[k % 3]));
                    ri.exec();
                    pl.addBindValue(kCliente);
                    pl.addBindValue(kRevisao);
                    pl.addBindValue(s);
                    pl.addBindValue(g);
                    pl.addBindValue(agente);
                    pl.addBindValue(1 + k % 20);
                    pl.exec();
                }
            }
        }
        for (int a = 1; a <= 10; ++a) {
            pl.addBindValue(kCliente);
            pl.addBindValue(kRevisao);
            pl.addBindValue(999999999);
            pl.addBindValue(999999999);
            pl.addBindValue(999999999);
            pl.addBindValue(a);
            pl.exec();
        }
        em.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, SEXO, "
                                  "DATA_NASCIMENTO) VALUES (?, ?, ?, ?, 'M', '1980-01-01')"));
        for (int e = 1; e <= 400; ++e) {
            em.addBindValue(kCliente);
            em.addBindValue(e);
            em.addBindValue(QStringLiteral("EMPREGADO %1").arg(e));
            em.addBindValue(1 + e % kSetores);
            em.exec();
        }
        t.commit();
        zkbench::atualizaEstatisticas(conn);
        if (riscos != kRiscos)
            std::fprintf(stderr, "%d riscos\n", riscos);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

void prepara(benchmark::State& state, bool aet)
{
    Banco& b = banco();
    DadosPGR::Parametros p;
    p.revisao = DadosPGR::revisao(b.conn, kRevisao);
    p.aet = aet;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const DadosPGR::Dados d = DadosPGR::prepara(b.conn, p);
        linhas = d.inventario.size();
        benchmark::DoNotOptimize(d.mapa.size());
    }
    state.counters["inventario"] = double(linhas);
}
void BM_PreparaDadosPGR_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    prepara(s, false);
}
void BM_PreparaDadosAET_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    prepara(s, true);
}
BENCHMARK(BM_PreparaDadosPGR_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreparaDadosAET_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

ZK_BENCH_MAIN
