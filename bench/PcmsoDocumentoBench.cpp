// The data of a large PCMSO document: one client of 40 sectors ready for
// print with 60 groups of the base year (four functions, eight exams and ten
// agents each, out of 100 agents), 5,000 employees with one periodic record
// each in the year (a fifth with two complementary results) and the
// vaccination calendar of its 240 functions. Measures the whole assembly the
// print runs before laying out a page, with every part ticked (planning,
// matrix, Quadro III, lists), and the planning groups handed over one by one.
#include "BancoBench.h"
#include "MainBench.h"
#include "catalogues/CalendarioVacinacao.h"
#include "documents/DadosPCMSO.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kCliente = 1;
constexpr int kAno = 2024;
constexpr int kSetores = 40;
constexpr int kGrupos = 60;
constexpr int kFuncoesPorGrupo = 4;
constexpr int kExames = 8;
constexpr int kAgentes = 100;
constexpr int kAgentesPorGrupo = 10;
constexpr int kEmpregados = 5000;

QVariant dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

void executa(QSqlQuery& q, bool& avisou)
{
    if (!q.exec() && !avisou) {
        avisou = true;
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }
}

struct Banco : zkbench::BancoTemporario {
    Banco()
        : BancoTemporario(QStringLiteral("PCMSODOC.FDB"), QStringLiteral("bench_pcmso_documento"))
    {
        Transaction t(conn);
        bool avisou = false;
        QSqlQuery q(conn.db());
        q.prepare(QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, MES_PPRA, "
                                 "DIA_INICIO_PCMSO_PPRA) VALUES (?, 'CLIENTE', 'S', 3, 1)"));
        q.addBindValue(kCliente);
        executa(q, avisou);
        q.prepare(QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, DATA_INICIO, DATA_FIM, "
                                 "DESCRICAO) VALUES (1, ?, ?, ?, ?, 'PCMSO')"));
        q.addBindValue(kCliente);
        q.addBindValue(kAno);
        q.addBindValue(dt(QDate(kAno, 3, 1)));
        q.addBindValue(dt(QDate(kAno + 1, 2, 28)));
        executa(q, avisou);

        QSqlQuery ag(conn.db()), tx(conn.db()), se(conn.db()), fu(conn.db()), gr(conn.db()), gf(conn.db()),
            ge(conn.db()), ga(conn.db()), em(conn.db()), fi(conn.db()), fe(conn.db());
        ag.prepare(
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL, EFEITOS_NO_ORGANISMO) VALUES (1, ?, ?, ?, ?, '01.01.001', 'DANOS')"));
        const char* grupos[] = { "F", "Q", "B", "E", "X" };
        for (int a = 1; a <= kAgentes; ++a) {
            ag.addBindValue(a);
            ag.addBindValue(QString::fromLatin1(grupos[a % 5]));
            ag.addBindValue(QStringLiteral("agente %1").arg(a, 3, 10, QLatin1Char('0')));
            ag.addBindValue(QStringLiteral("AGENTE %1").arg(a, 3, 10, QLatin1Char('0')));
            executa(ag, avisou);
        }
        tx.prepare(QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                                  "(1, 'COMPLEMENT', ?, ?, '')"));
        for (int x = 1; x <= kExames; ++x) {
            tx.addBindValue(QStringLiteral("B%1").arg(x, 2, 10, QLatin1Char('0')));
            tx.addBindValue(QStringLiteral("EXAME %1").arg(x));
            executa(tx, avisou);
        }
        se.prepare(QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO, PRONTO_IMPRESSAO) VALUES "
                                  "(?, ?, ?, 'S')"));
        for (int s = 1; s <= kSetores; ++s) {
            se.addBindValue(kCliente);
            se.addBindValue(s);
            se.addBindValue(QStringLiteral("SETOR %1").arg(s, 2, 10, QLatin1Char('0')));
            executa(se, avisou);
        }
        fu.prepare(QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO, CBO, "
                                  "ATIVIDADES_DESENVOLVIDAS) VALUES (?, ?, ?, '123456', 'ATIVIDADES')"));
        gr.prepare(QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                                  "PERIODICIDADE_EXAME_CLINICO) VALUES (?, ?, ?, ?, ?, 'A')"));
        gf.prepare(QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (?, ?)"));
        ge.prepare(QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, "
                                  "RETORNO, DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE) VALUES (?, ?, 'S', "
                                  "'S', 'N', 'N', 'S', 0, 12)"));
        ga.prepare(QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, "
                                  "GRAU_DE_RISCO) VALUES (?, ?, ?, 'C', 'M')"));
        for (int g = 1; g <= kGrupos; ++g) {
            // Sectors 1..20 have two groups, 21..40 one.
            const int setor = g <= 40 ? (g - 1) % kSetores + 1 : g - 40;
            gr.addBindValue(g);
            gr.addBindValue(kCliente);
            gr.addBindValue(setor);
            gr.addBindValue(kAno);
            gr.addBindValue(QStringLiteral("GRUPO %1").arg(g, 2, 10, QLatin1Char('0')));
            executa(gr, avisou);
            for (int f = 1; f <= kFuncoesPorGrupo; ++f) {
                const int funcao = (g - 1) * kFuncoesPorGrupo + f;
                fu.addBindValue(kCliente);
                fu.addBindValue(funcao);
                fu.addBindValue(QStringLiteral("FUNCAO %1").arg(funcao, 3, 10, QLatin1Char('0')));
                executa(fu, avisou);
                gf.addBindValue(g);
                gf.addBindValue(funcao);
                executa(gf, avisou);
            }
            for (int x = 1; x <= kExames; ++x) {
                ge.addBindValue(g);
                ge.addBindValue(QStringLiteral("B%1").arg(x, 2, 10, QLatin1Char('0')));
                executa(ge, avisou);
            }
            for (int k = 0; k < kAgentesPorGrupo; ++k) {
                const int agente = (g * 7 + k) % kAgentes + 1;
                ga.addBindValue(g);
                ga.addBindValue(QString::fromLatin1(grupos[agente % 5]));
                ga.addBindValue(agente);
                executa(ga, avisou);
            }
        }
        em.prepare(QStringLiteral("INSERT INTO EMPREGADO (ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, CODIGO_FUNCAO, SEXO, "
                                  "DATA_NASCIMENTO) VALUES (?, ?, ?, ?, ?, 'M', '1980-01-01')"));
        fi.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME, "
                                  "DATA_EXAME, SITUACAO, ID_SETOR, ID_FUNCAO) VALUES (?, ?, ?, '1', ?, 'A', ?, ?)"));
        fe.prepare(QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, "
                                  "RESULTADO) VALUES (?, ?, ?, ?, 'N')"));
        for (int e = 1; e <= kEmpregados; ++e) {
            const int g = 1 + e % kGrupos;
            const int setor = g <= 40 ? (g - 1) % kSetores + 1 : g - 40;
            const int funcao = (g - 1) * kFuncoesPorGrupo + 1 + e % kFuncoesPorGrupo;
            em.addBindValue(kCliente);
            em.addBindValue(e);
            em.addBindValue(QStringLiteral("EMPREGADO %1").arg(e, 4, 10, QLatin1Char('0')));
            em.addBindValue(setor);
            em.addBindValue(funcao);
            executa(em, avisou);
            const QDate dia = QDate(kAno, 4, 1).addDays(e % 200);
            fi.addBindValue(e);
            fi.addBindValue(kCliente);
            fi.addBindValue(e);
            fi.addBindValue(dt(dia));
            fi.addBindValue(setor);
            fi.addBindValue(funcao);
            executa(fi, avisou);
            if (e % 5 == 0)
                for (int x = 1; x <= 2; ++x) {
                    fe.addBindValue(e);
                    fe.addBindValue(QStringLiteral("B%1").arg(x, 2, 10, QLatin1Char('0')));
                    fe.addBindValue(dt(dia));
                    fe.addBindValue(dt(dia));
                    executa(fe, avisou);
                }
        }
        t.commit();
        CalendarioVacinacao::preparaCalendario(conn, kCliente);
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

DadosPCMSO::Pedido pedido(const Assistente::Opcoes& opcoes)
{
    DadosPCMSO::Pedido p;
    p.idCliente = kCliente;
    p.anoBase = kAno;
    p.opcoes = &opcoes;
    p.partes.pcmso.fill(true);
    p.relatorioAnual.inicio = QDate(kAno, 3, 1);
    p.relatorioAnual.fim = QDate(kAno + 1, 2, 28);
    return p;
}

void BM_PreparaDadosPCMSO_5000Empregados60Grupos40Setores(benchmark::State& state)
{
    Banco& b = banco();
    const Assistente::Opcoes opcoes;
    const DadosPCMSO::Pedido p = pedido(opcoes);
    int planejamento = 0, empregados = 0, matriz = 0;
    for (auto _ : state) {
        const DadosPCMSO::Dados d = DadosPCMSO::prepara(b.conn, p);
        planejamento = d.tabela(QStringLiteral("mdRelatorio"))->rowCount();
        empregados = d.tabela(QStringLiteral("qEmpregado"))->rowCount();
        matriz = d.tabela(QStringLiteral("mdDanos"))->rowCount();
        benchmark::DoNotOptimize(d.grupos.size());
    }
    state.counters["mdRelatorio"] = planejamento;
    state.counters["qEmpregado"] = empregados;
    state.counters["mdDanos"] = matriz;
}

// Every planning row's group handed over, as the group headers print.
void BM_PosicionaGruposPCMSO_240Linhas(benchmark::State& state)
{
    Banco& b = banco();
    const Assistente::Opcoes opcoes;
    DadosPCMSO::Dados d = DadosPCMSO::prepara(b.conn, pedido(opcoes));
    const int linhas = d.tabela(QStringLiteral("mdRelatorio"))->rowCount();
    for (auto _ : state)
        for (int i = 0; i < linhas; ++i)
            benchmark::DoNotOptimize(DadosPCMSO::posicionaGrupo(d, i));
    state.counters["linhas"] = linhas;
}

BENCHMARK(BM_PreparaDadosPCMSO_5000Empregados60Grupos40Setores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PosicionaGruposPCMSO_240Linhas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

ZK_BENCH_MAIN
