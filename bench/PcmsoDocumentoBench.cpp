// The data of a large PCMSO document: one client of 40 sectors ready for
// print with 60 groups of the base year (four functions, eight exams and ten
// agents each, out of 100 agents), 5,000 employees with one periodic record
// each in the year (a fifth with two complementary results) and the
// vaccination calendar of its 240 functions. Measures the whole assembly the
// print runs before laying out a page, with every part ticked (planning,
// matrix, Quadro III, lists), and the planning groups handed over one by one.
// The assembly's reference, in the same run: its reads as seven statements,
// every value read, checked equal in rows and key values before either is
// timed.
#include "BancoBench.h"
#include "MainBench.h"
#include "catalogues/CalendarioVacinacao.h"
#include "documents/DadosPCMSO.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <set>
#include <vector>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

constexpr int kCliente = 1;
constexpr int kAno = 2024;
// Sizes that follow from these constants: 60 groups give 240 functions, 480 exam rows and 600
// agent rows. The group-to-sector expression also holds 40 as a literal, and the benchmark names
// carry the sizes, so they change together.
constexpr int kSetores = 40;
constexpr int kGrupos = 60;
constexpr int kFuncoesPorGrupo = 4;
constexpr int kExames = 8;
constexpr int kAgentes = 100;
constexpr int kAgentesPorGrupo = 10;
constexpr int kEmpregados = 5000;

// Midnight of the day, for binding to timestamp columns and to the bounds of the period.
QVariant dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// Reports the first failed statement and lets the fill go on. The flag is shared by all the
// inserts of one fill, so a statement failing in a loop of 5,000 rows prints once; later failures,
// even of another statement, are silent.
void executa(QSqlQuery& q, bool& avisou)
{
    if (!q.exec() && !avisou) {
        avisou = true;
        std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastQuery()), qPrintable(q.lastError().text()));
    }
}

// Fills the tables from the masters down: client and year, agents, exam types and sectors, then
// each group with its functions, exams and agents, then the employees with their records. Keys are
// the loop counters, so later rows can name earlier ones without reading them back.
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

        // One prepared statement per table, so the nested loops can alternate between tables
        // without preparing again. After each execution addBindValue starts over at the first
        // placeholder, so the binding order must follow the column list.
        QSqlQuery ag(conn.db()), tx(conn.db()), se(conn.db()), fu(conn.db()), gr(conn.db()), gf(conn.db()),
            ge(conn.db()), ga(conn.db()), em(conn.db()), fi(conn.db()), fe(conn.db());
        ag.prepare(
            QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                           "CODIGO_ESOCIAL, EFEITOS_NO_ORGANISMO) VALUES (1, ?, ?, ?, ?, '01.01.001', 'DANOS')"));
        const char* grupos[] = { "F", "Q", "B", "E", "X" };
        for (int a = 1; a <= kAgentes; ++a) {
            ag.addBindValue(a);
            // The risk letter comes from the agent's number: agent 7 gives 7 % 5 = 2, so "B". The
            // group's agent rows repeat the expression and so carry the same letter as the agent
            // itself.
            ag.addBindValue(QString::fromLatin1(grupos[a % 5]));
            ag.addBindValue(QStringLiteral("agente %1").arg(a, 3, 10, QLatin1Char('0')));
            ag.addBindValue(QStringLiteral("AGENTE %1").arg(a, 3, 10, QLatin1Char('0')));
            executa(ag, avisou);
        }
        tx.prepare(QStringLiteral("INSERT INTO TIPO_EXAME (ID_EMPRESA, CODIGO_SERVICO, CODIGO, DESCRICAO, OBS) VALUES "
                                  "(1, 'COMPLEMENT', ?, ?, '')"));
        for (int x = 1; x <= kExames; ++x) {
            // Codes run from B01 to B08. The groups' exams and the records' results build them
            // with the same padding, and have to, because the reference joins exams to their types
            // by this code.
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
        // Group 7 goes to sector 7 and group 47 to 47 - 40, again sector 7. The employee loop
        // repeats this expression, so that an employee's sector is the one of his group.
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
                // Numbers the functions without a gap: group 3 has 9 to 12 and group 60 ends at
                // 240. No function belongs to two groups, so the planning has one row per
                // function.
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
                // Ten consecutive agents, wrapping after 100: group 1 has 8 to 17, group 14 has
                // 99, 100 and 1 to 8. No agent repeats within a group, and two groups of one
                // sector are 40 apart, which shifts the range by 80, so they share none either.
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
            // Employee 125 falls in group 1 + 5 = 6, hence sector 6, and in function 5 * 4 + 1 + 1
            // = 22, which is one of that group's functions 21 to 24.
            const int g = 1 + e % kGrupos;
            const int setor = g <= 40 ? (g - 1) % kSetores + 1 : g - 40;
            const int funcao = (g - 1) * kFuncoesPorGrupo + 1 + e % kFuncoesPorGrupo;
            em.addBindValue(kCliente);
            em.addBindValue(e);
            em.addBindValue(QStringLiteral("EMPREGADO %1").arg(e, 4, 10, QLatin1Char('0')));
            em.addBindValue(setor);
            em.addBindValue(funcao);
            executa(em, avisou);
            // Exam days run from 1 April to 17 October 2024, inside the year that starts on 1
            // March, so no record drops out of the annual report's period.
            const QDate dia = QDate(kAno, 4, 1).addDays(e % 200);
            fi.addBindValue(e);
            fi.addBindValue(kCliente);
            fi.addBindValue(e);
            fi.addBindValue(dt(dia));
            fi.addBindValue(setor);
            fi.addBindValue(funcao);
            executa(fi, avisou);
            // The record's number equals the employee's, so e serves as ID_FICHA. Every fifth
            // employee gives 1,000 records with two results, 2,000 rows in all, for exams B01 and
            // B02, which each group has in its scope.
            if (e % 5 == 0)
                for (int x = 1; x <= 2; ++x) {
                    fe.addBindValue(e);
                    fe.addBindValue(QStringLiteral("B%1").arg(x, 2, 10, QLatin1Char('0')));
                    fe.addBindValue(dt(dia));
                    fe.addBindValue(dt(dia));
                    executa(fe, avisou);
                }
        }
        // The calendar and the statistics come after the commit, when the functions and the other
        // rows they draw on are in place.
        t.commit();
        CalendarioVacinacao::preparaCalendario(conn, kCliente);
        zkbench::atualizaEstatisticas(conn);
    }
};

Banco& banco()
{
    // Built at the first call and shared by the benchmarks of this program. They call banco()
    // before their timed loop, so the fill is not measured.
    static Banco b;
    return b;
}

// Declared ahead because the first benchmark calls it, while its body needs the reference defined
// further down.
bool confere(benchmark::State& state);

// The request keeps a pointer to the options, not a copy, so the caller's object must outlive it.
// Callers therefore hold the options in a named local variable.
DadosPCMSO::Pedido pedido(const Assistente::Opcoes& opcoes)
{
    DadosPCMSO::Pedido p;
    p.idCliente = kCliente;
    p.anoBase = kAno;
    p.opcoes = &opcoes;
    p.partes.pcmso.fill(true);
    p.relatorioAnual.inicio = QDate(kAno, 3, 1);
    // The last day of the period, equal to the DATA_FIM stored for the year. The reference uses 1
    // March with a strict comparison instead. The two agree while kAno + 1 is not a leap year, as
    // with 2025.
    p.relatorioAnual.fim = QDate(kAno + 1, 2, 28);
    return p;
}

void BM_PreparaDadosPCMSO_5000Empregados60Grupos40Setores(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(state))
        return;
    const Assistente::Opcoes opcoes;
    const DadosPCMSO::Pedido p = pedido(opcoes);
    int planejamento = 0, empregados = 0, matriz = 0;
    for (auto _ : state) {
        // The result lives inside the loop body, so its destruction is timed along with the
        // assembly. The row counts kept for the counters are those of the last iteration.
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
    // Assembled once, outside the timed loop. One iteration is a pass over all the planning rows,
    // so the reported time is that of the whole pass and not of one row.
    DadosPCMSO::Dados d = DadosPCMSO::prepara(b.conn, pedido(opcoes));
    const int linhas = d.tabela(QStringLiteral("mdRelatorio"))->rowCount();
    for (auto _ : state)
        for (int i = 0; i < linhas; ++i)
            benchmark::DoNotOptimize(DadosPCMSO::posicionaGrupo(d, i));
    state.counters["linhas"] = linhas;
}

// What the reference and the run are compared by: the rows of each part
// and a few of their values.
struct Conteudo {
    int planejamento = 0; // planning rows: sector, group, function
    int exames = 0; // the groups' exam rows
    int danos = 0; // one row per active sector and agent
    // The first and last codes check the order as well as the number of rows. Names are padded to
    // four digits, so sorting by name gives codes 1 to 5000.
    int empregados = 0, primeiroEmpregado = 0, ultimoEmpregado = 0;
    int clinicos = 0, realizados = 0, aptos = 0; // the annual report's clinical rows and totals
    int complementares = 0;
    int calendario = 0;
    // Compares every field, so a new one joins the check by itself; imprime has to be extended by
    // hand to show it.
    bool operator==(const Conteudo&) const = default;
    void imprime(const char* quem) const
    {
        std::fprintf(stderr,
            "%s: planning %d, exams %d, damages %d, employees %d (%d..%d), clinical %d (%d done, %d fit), "
            "complementary %d, calendar %d\n",
            quem, planejamento, exames, danos, empregados, primeiroEmpregado, ultimoEmpregado, clinicos, realizados,
            aptos, complementares, calendario);
    }
};

// Reduces the assembled document to the figures the reference also yields. Each field must count
// the same thing here and in referencia, or confere rejects the pair.
Conteudo doProduto(const DadosPCMSO::Dados& d)
{
    Conteudo c;
    c.planejamento = d.tabela(QStringLiteral("mdRelatorio"))->rowCount();
    for (const auto& [k, g] : d.grupos)
        c.exames += int(g.exames.size());
    c.danos = d.tabela(QStringLiteral("mdPossiveisDanos"))->rowCount();
    const auto emp = d.tabela(QStringLiteral("qEmpregado"));
    c.empregados = emp->rowCount();
    // Without rows there is no first or last employee: the index would be -1, so both codes stay
    // 0.
    if (c.empregados > 0) {
        c.primeiroEmpregado = emp->value(0, QStringLiteral("CODIGO")).toInt();
        c.ultimoEmpregado = emp->value(c.empregados - 1, QStringLiteral("CODIGO")).toInt();
    }
    const auto cli = d.tabela(QStringLiteral("mdTemp"));
    c.clinicos = cli->rowCount();
    for (int i = 0; i < c.clinicos; ++i) {
        c.realizados += cli->value(i, QStringLiteral("TOTAL_EXAMES_REALIZADOS")).toInt();
        c.aptos += cli->value(i, QStringLiteral("TOTAL_APTOS")).toInt();
    }
    c.complementares = d.tabela(QStringLiteral("mdTemp1"))->rowCount();
    c.calendario = d.tabela(QStringLiteral("mdCalendarioVacinacao"))->rowCount();
    return c;
}

// The reference: the document's reads as seven statements on the engine,
// every value read, without the tables, sorting, matrix or texts the
// assembly builds from them: the planning rows (sectors ready for print,
// their groups and functions with their texts), the groups' exams with
// their descriptions, the groups' agents, the active employees, the annual
// report's clinical and complementary counts by sector, and the vaccination
// calendar.
Conteudo referencia(Connection& conn, benchmark::State& state)
{
    Conteudo c;
    Transaction t(conn);
    QSqlQuery q(conn.db());
    // Rows are read once and in order, so the query need not keep those already passed.
    q.setForwardOnly(true);
    const auto falha = [&](const char* e) { state.SkipWithError(e); };
    // Runs one statement and hands each row to porLinha as values in column order. The same four
    // parameters go with every statement, though the planning one names just :C and :A.
    const auto roda = [&](const char* sql, const std::function<void(const std::vector<QVariant>&)>& porLinha) {
        zkbench::preparaELe(q, sql,
            { { ":C", kCliente }, { ":A", kAno }, { ":INI", dt(QDate(kAno, 3, 1)) },
                { ":FIM", dt(QDate(kAno + 1, 3, 1)) } },
            falha, porLinha);
    };
    // The joins yield one row for each function of a group, here 60 * 4 = 240.
    roda("SELECT S.CODIGO, S.DESCRICAO, S.DESCRICAO_DETALHADA, S.PRONTO_IMPRESSAO, G.ID_ESCOPO, G.DESCRICAO, "
         "G.OBS_FORMATACAO_PCMSO, G.PERIODICIDADE_EXAME_CLINICO, S.TURNO_TRABALHO_1, S.TURNO_TRABALHO_2, "
         "S.JORNADA_TRABALHO_1, S.JORNADA_TRABALHO_2, F.CODIGO, F.DESCRICAO, F.CBO, F.ATIVIDADES_DESENVOLVIDAS "
         "FROM ESCOPO_PCMSO G JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR "
         "JOIN ESCOPO_FUNCOES EF ON EF.ID_ESCOPO = G.ID_ESCOPO JOIN CLIENTE_FUNCAO F ON F.CODIGO = EF.ID_FUNCAO "
         "AND F.ID_CLIENTE = G.ID_CLIENTE WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND (S.DESATIVADO IS NULL "
         "OR S.DESATIVADO < 1) AND S.PRONTO_IMPRESSAO = 'S'",
        [&](const std::vector<QVariant>&) { ++c.planejamento; });
    // The outer join keeps an exam whose type has no description, so the count stays that of the
    // groups' exams, 480 here.
    roda("SELECT X.ID_ESCOPO, X.ID_EXAME, T.DESCRICAO, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, "
         "X.DEMISSIONAL, X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE FROM ESCOPO_EXAMES X JOIN ESCOPO_PCMSO G ON "
         "G.ID_ESCOPO = X.ID_ESCOPO LEFT JOIN TIPO_EXAME T ON T.ID_EMPRESA = 1 AND T.CODIGO = X.ID_EXAME "
         "WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A",
        [&](const std::vector<QVariant>&) { ++c.exames; });
    // A set, because an agent found in two groups of the same sector counts once. With this data
    // no pair repeats, so all 600 rows remain.
    std::set<std::pair<int, int>> danos;
    roda("SELECT R.ID_ESCOPO, G.ID_SETOR, G.DESCRICAO, R.ID_RISCO, R.ID_AGENTE, R.INTENSIDADE, R.GRAU_DE_RISCO, "
         "A.CODIGO_ESOCIAL, A.DESCRICAO, A.DESCRICAO_ORDENADA, A.EFEITOS_NO_ORGANISMO, A.ID_RISCO, S.DESATIVADO "
         "FROM ESCOPO_RISCOS_AGENTES R JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = R.ID_ESCOPO LEFT JOIN AGENTE A ON "
         "A.ID_EMPRESA = 1 AND A.ID_AGENTE = R.ID_AGENTE LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE "
         "AND S.CODIGO = G.ID_SETOR WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A",
        [&](const std::vector<QVariant>& l) {
            // Indices follow the select list: 12 is DESATIVADO, 1 the sector and 4 the agent. The
            // test is made here and not in the WHERE, so rows of inactive sectors are still read;
            // a null counts as active.
            if (l[12].isNull() || l[12].toInt() < 1)
                danos.insert({ l[1].toInt(), l[4].toInt() });
        });
    c.danos = int(danos.size());
    roda("SELECT DISTINCT E.ID_CLIENTE, E.CODIGO, E.NOME, F.DESCRICAO, F.CBO, S.DESCRICAO FROM EMPREGADO E "
         "JOIN CLIENTE_FUNCAO F ON F.CODIGO = E.CODIGO_FUNCAO JOIN CLIENTE_SETOR S ON S.CODIGO = E.CODIGO_SETOR "
         "WHERE E.ID_CLIENTE = :C AND S.ID_CLIENTE = :C AND (E.DEMITIDO IS NULL OR E.DEMITIDO = '') "
         "ORDER BY E.NOME, E.CODIGO",
        [&](const std::vector<QVariant>& l) {
            // The count is still 0 on the first row, which sets the first code; every row
            // overwrites the last one. This relies on the ORDER BY of the statement.
            if (c.empregados++ == 0)
                c.primeiroEmpregado = l[1].toInt();
            c.ultimoEmpregado = l[1].toInt();
        });
    // Groups by sector and exam type. All the records are periodic and fit, so 40 sectors give 40
    // rows whose totals are 5,000 done and 5,000 fit.
    roda("SELECT f.ID_SETOR, s.DESCRICAO, f.TIPO_EXAME, COUNT(*), SUM(IIF(f.SITUACAO = 'A', 1, 0)), "
         "SUM(IIF(f.SITUACAO = 'I', 1, 0)) FROM FICHA_MEDICA f JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = f.ID_CLIENTE "
         "AND s.CODIGO = f.ID_SETOR WHERE f.ID_CLIENTE = :C AND f.SITUACAO IN ('A', 'I') AND f.TIPO_EXAME IN ('0', "
         "'1', '2', '3', '4') AND f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM GROUP BY 1, 2, 3",
        [&](const std::vector<QVariant>& l) {
            ++c.clinicos;
            c.realizados += l[3].toInt();
            c.aptos += l[4].toInt();
        });
    // EXISTS tests that the function is in a group of the year without multiplying the rows, as a
    // join could. Results belong to employees whose number divides by 5, which reaches 8 sectors,
    // so two exams give 16 rows.
    roda("SELECT f.ID_SETOR, s.DESCRICAO, e.ID_EXAME, COUNT(DISTINCT f.ID_FICHA) FROM FICHA_MEDICA_EXAMES e "
         "JOIN FICHA_MEDICA f ON f.ID_FICHA = e.ID_FICHA JOIN CLIENTE_SETOR s ON s.ID_CLIENTE = f.ID_CLIENTE AND "
         "s.CODIGO = f.ID_SETOR WHERE f.ID_CLIENTE = :C AND f.SITUACAO IN ('A', 'I') AND f.TIPO_EXAME IN ('0', "
         "'1', '2', '3', '4') AND f.DATA_EXAME >= :INI AND f.DATA_EXAME < :FIM AND e.DATA_RESULTADO IS NOT NULL "
         "AND e.RESULTADO IN ('N', 'A') AND EXISTS (SELECT 1 FROM ESCOPO_PCMSO g JOIN ESCOPO_FUNCOES gf ON "
         "gf.ID_ESCOPO = g.ID_ESCOPO WHERE g.ID_CLIENTE = f.ID_CLIENTE AND g.ANO_BASE = :A AND gf.ID_FUNCAO = "
         "f.ID_FUNCAO) GROUP BY 1, 2, 3",
        [&](const std::vector<QVariant>&) { ++c.complementares; });
    // IGNORAR is selected by name before V.*, which fixes it at index 2 whatever columns the table
    // has. A null converts to 0, so that row is counted.
    roda("SELECT V.ID_FUNCAO, F.DESCRICAO, V.IGNORAR, V.* FROM VACINACAO_CALENDARIO V JOIN CLIENTE_FUNCAO F ON "
         "F.ID_CLIENTE = V.ID_CLIENTE AND F.CODIGO = V.ID_FUNCAO WHERE V.ID_CLIENTE = :C",
        [&](const std::vector<QVariant>& l) {
            if (l[2].toInt() != 1)
                ++c.calendario;
        });
    t.commit();
    return c;
}

// Both sides read the same rows, or the ratio means nothing.
bool confere(benchmark::State& state)
{
    // The comparison runs once per process, at the first call, and its outcome is kept for the
    // later ones. It also means both sides have run once before either is timed.
    static const bool iguais = [&] {
        Banco& b = banco();
        const Assistente::Opcoes opcoes;
        const Conteudo produto = doProduto(DadosPCMSO::prepara(b.conn, pedido(opcoes)));
        const Conteudo ref = referencia(b.conn, state);
        // Two empty results would compare equal, so the planning and the employees must also have
        // rows.
        if (produto == ref && produto.planejamento > 0 && produto.empregados > 0)
            return true;
        produto.imprime("product");
        ref.imprime("reference");
        return false;
    }();
    // Outside the stored lambda, so that each benchmark asking for the check is skipped with the
    // error, and not just the first.
    if (!iguais)
        state.SkipWithError("the reference's rows differ from the assembly's");
    return iguais;
}

void BM_ReferenciaDadosPCMSO_5000Empregados60Grupos40Setores(benchmark::State& state)
{
    Banco& b = banco();
    if (!confere(state))
        return;
    int empregados = 0;
    // Each pass opens its own transaction and runs all seven statements. The employee count goes
    // to a counter, to be read beside the one of the assembly.
    for (auto _ : state)
        empregados = referencia(b.conn, state).empregados;
    state.counters["qEmpregado"] = empregados;
}

// A fixed five iterations for each, as one pass is long. The assembly and its reference are
// registered next to each other, so their times appear on adjacent lines.
BENCHMARK(BM_PreparaDadosPCMSO_5000Empregados60Grupos40Setores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReferenciaDadosPCMSO_5000Empregados60Grupos40Setores)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PosicionaGruposPCMSO_240Linhas)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// No window or font is created here, so the QCoreApplication variant is used. The application
// exists before banco() first opens the database, as Qt expects when it loads an SQL driver
// plugin.
ZK_BENCH_MAIN
