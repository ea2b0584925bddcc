// The data of a large PGR document: one revision with 40 sectors of three
// GHEs each (120), 1,500 risks over 100 agents of the five groups with a
// plan item each, 10 generic actions and 400 employees. Measures the whole
// preparation the print runs before laying out a page (plan, generic
// actions, inventory, map rows, AEP matrix), for the full PGR and as AET,
// each beside its reference in the same run: the same reads as seven
// statements, every value read, checked equal in rows, keys and texts before
// either is timed.
#include "BancoBench.h"
#include "MainBench.h"
#include "documents/DadosPGR.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

using namespace zk::data;

namespace {

// The counts depend on one another: 40 sectors of 3 GHEs make 120 GHEs, and the fill loop's split
// of 13 or 12 risks for each must add up to kRiscos. Whoever changes a count has to change that
// split too, and the benchmark names, which repeat the figures as text.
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
        // All the inserts share this one transaction, so the rows become visible to other
        // transactions together, at the commit near the end of the constructor.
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
        // One prepared statement serves all rows of its table. Qt's exec() resets the positional
        // bind counter, so the next addBindValue starts again at the first "?". Each row must
        // therefore bind all its values, in the order of the column list.
        QSqlQuery ag(conn.db()), ac(conn.db()), se(conn.db()), gh(conn.db()), ri(conn.db()), pl(conn.db()),
            em(conn.db());
        ag.prepare(QStringLiteral("INSERT INTO AGENTE (ID_EMPRESA, ID_AGENTE, ID_RISCO, DESCRICAO, DESCRICAO_ORDENADA, "
                                  "EFEITOS_NO_ORGANISMO) VALUES (1, ?, ?, ?, ?, 'DANOS')"));
        const char* grupos[] = { "F", "Q", "B", "E", "X" };
        for (int a = 1; a <= kAgentes; ++a) {
            ag.addBindValue(a);
            // The group follows from the agent's number: 1 gives "Q", 3 gives "E", 5 gives "F".
            // The risk rows below use the same formula, so both tables agree on an agent's group.
            ag.addBindValue(QString::fromLatin1(grupos[a % 5]));
            // Padding with zeros to three digits (7 becomes "AGENTE 007") makes the order of the
            // texts the same as the order of the numbers.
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
                // The GHE's running number over all sectors, from 1 to 120: sector 2, GHE 1 gives
                // (2 - 1) * 3 + 1 = 4. The g stored in the table starts again at 1 in each sector.
                const int ghe = (s - 1) * kGhesPorSetor + g;
                // The first 60 GHEs get 13 risks and the other 60 get 12: 780 + 720 = 1,500.
                const int n = ghe <= 60 ? 13 : 12; // 1,500 in all
                for (int k = 0; k < n; ++k, ++riscos) {
                    // A GHE takes consecutive agent numbers, wrapping after 100: GHE 14 starts at
                    // 99, then 100, then 1. With at most 13 risks for 100 agents none repeats
                    // inside a GHE, so sector, GHE and agent together identify one risk and one
                    // plan item.
                    const int agente = (ghe * 7 + k) % kAgentes + 1;
                    ri.addBindValue(kCliente);
                    ri.addBindValue(kRevisao);
                    ri.addBindValue(s);
                    ri.addBindValue(g);
                    ri.addBindValue(agente);
                    // Since 100 is a multiple of 5, the groups keep their cycle even where the
                    // agent numbers wrap. Any 12 consecutive agents hold at least two of group
                    // "E", so no GHE is left empty in the AET run; over all GHEs, 300 of the 1,500
                    // risks are of that group.
                    ri.addBindValue(QString::fromLatin1(grupos[agente % 5]));
                    ri.addBindValue(QString::fromLatin1(tamanhos[k % 3]));
                    ri.exec();
                    pl.addBindValue(kCliente);
                    pl.addBindValue(kRevisao);
                    pl.addBindValue(s);
                    pl.addBindValue(g);
                    pl.addBindValue(agente);
                    // k stops at 12, so the risks' plan items use actions 1 to 13 of the 20.
                    pl.addBindValue(1 + k % 20);
                    pl.exec();
                }
            }
        }
        for (int a = 1; a <= 10; ++a) {
            pl.addBindValue(kCliente);
            pl.addBindValue(kRevisao);
            // This value in place of sector, GHE and agent marks a generic action. The reference
            // recognises such an item by its sector and GHE, and leaves the value out when it
            // reads GHEs and risks.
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
            // Spreads the employees evenly, ten to a sector: employees 40, 80 and so on up to 400
            // fall in sector 1. The sector's count is then added once for each plan and inventory
            // row of that sector.
            em.addBindValue(1 + e % kSetores);
            em.exec();
        }
        t.commit();
        zkbench::atualizaEstatisticas(conn);
        // Only reports a wrong total; the benchmarks still run, with a size other than the one in
        // their names.
        if (riscos != kRiscos)
            std::fprintf(stderr, "%d riscos\n", riscos);
    }
};

Banco& banco()
{
    // Built on the first call and shared by the four benchmarks. Each of them calls this before
    // its timed loop, so filling the database is never part of a measurement.
    static Banco b;
    return b;
}

// What the reference and the run are compared by: the rows of each table,
// the keys and texts of the plan and inventory rows, and the employees
// counted for them.
struct Conteudo {
    std::vector<std::tuple<int, int, int, QString, QString>> plano; // sector, GHE, agent, agent's and action's texts
    int genericas = 0;
    std::vector<std::tuple<int, int, int, QString, QString>> inventario; // sector, GHE, agent, agent's, hazard's
    int mapa = 0, riscosMapa = 0;
    qint64 empregados = 0; // the plan's and inventory's employee counts, summed
    // Compares every member, and the vectors position by position. Both sides must have gone
    // through ordena() first, or equal rows in another order would count as different.
    bool operator==(const Conteudo&) const = default;
    void ordena()
    {
        std::sort(plano.begin(), plano.end());
        std::sort(inventario.begin(), inventario.end());
    }
    void imprime(const char* quem) const
    {
        std::fprintf(stderr, "%s: plan %zu, generic %d, inventory %zu, map %d (%d risks), employees %lld\n", quem,
            plano.size(), genericas, inventario.size(), mapa, riscosMapa, static_cast<long long>(empregados));
    }
};

// Reduces the preparation's result to what the reference can also produce. It is used by confere()
// only, so its copying and sorting are not timed.
Conteudo doProduto(const DadosPGR::Dados& d)
{
    Conteudo c;
    for (const DadosPGR::LinhaPlano& l : d.plano) {
        c.plano.emplace_back(l.idSetor, l.idGhe, l.idAgente, l.descAgente, l.descAcao);
        c.empregados += l.qtdEmp;
    }
    c.genericas = int(d.genericas.size());
    for (const DadosPGR::LinhaInventario& l : d.inventario) {
        // The row of a sector without risks gets agent 0, the key under which the reference enters
        // its own row for such a sector.
        c.inventario.emplace_back(l.idSetor, l.idGhe, l.semRisco ? 0 : l.idAgente, l.descAgente, l.descPerigo);
        c.empregados += l.qtdEmp;
    }
    c.mapa = int(d.mapa.size());
    c.riscosMapa = int(d.riscosMapa.size());
    c.ordena();
    return c;
}

// The reference: the preparation's reads as seven statements on the engine,
// each row read once with every value (the sectors with their active
// employees counted, the GHEs, the risks, the plan items, and the agents,
// actions and hazards they name), joined in the program by key, without the
// rows, texts, sorting, map flags or AEP matrix the preparation builds from
// them. (Joined in the engine, every plan item and risk row would bring its
// GHE's and agent's text columns again: 0.3 s a statement.)
Conteudo referencia(Connection& conn, const DadosPGR::Revisao& rev, bool aet, benchmark::State& state)
{
    Conteudo c;
    // Encloses the seven reads; the commit comes before the joining, which works on the containers
    // alone.
    Transaction t(conn);
    QSqlQuery q(conn.db());
    // Has to be set before a statement is executed. Qt then need not keep rows already passed,
    // which suits a single reading from first to last.
    q.setForwardOnly(true);
    // SkipWithError marks the benchmark as failed but does not leave the function, so whatever
    // follows must cope with containers that are empty or partly filled.
    const auto falha = [&](const char* e) { state.SkipWithError(e); };
    // Passes the same four parameters for every statement, although several of them name fewer:
    // the sectors need only :C, for example.
    const auto roda = [&](const char* sql, const std::function<void(const std::vector<QVariant>&)>& porLinha) {
        zkbench::preparaELe(q, sql,
            { { ":C", rev.idCliente }, { ":R", rev.idCodigo }, { ":M", rev.anoMes }, { ":X", 999999999 } }, falha,
            porLinha);
    };
    const auto texto = [](const QVariant& v) { return v.toString().trimmed(); };

    std::map<int, std::pair<QString, int>> setores; // taken: description, active employees
    roda("SELECT S.*, (SELECT COUNT(*) FROM EMPREGADO E WHERE E.ID_CLIENTE = S.ID_CLIENTE AND E.CODIGO_SETOR = "
         "S.CODIGO AND E.DEMITIDO IS NULL) AS QTD_EMP_, S.CODIGO AS CODIGO_, S.DESCRICAO AS DESCRICAO_, "
         "S.DESATIVADO AS DESATIVADO_, S.DESATIVAR_NO_PGR AS DESATIVAR_ FROM CLIENTE_SETOR S WHERE S.ID_CLIENTE = :C",
        [&](const std::vector<QVariant>& l) {
            // S.* comes first with a width that depends on the table, so the five added columns
            // are addressed from the end: n - 5 is the employee count, n - 4 the code, n - 3 the
            // description, then the two flags.
            const size_t n = l.size();
            // A NULL flag converts to 0 and keeps the sector. A sector left out here also loses
            // its plan items and risks, as both are looked up in this map later.
            if (l[n - 2].toInt() >= 1 || l[n - 1].toInt() > 0)
                return;
            setores.emplace(l[n - 4].toInt(), std::pair { texto(l[n - 3]), l[n - 5].toInt() });
        });
    std::set<std::pair<int, int>> ghes;
    roda("SELECT ID_SETOR, ID_GHE, REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, DESCRICAO, DETALHAMENTO, OUTROS, "
         "OBS_INFORMACOES_ADICIONAIS, OBS_MAPA_RISCO, ID_LAUDO_AMBIENTAL, ID_RESPONSAVEL_SST, EQUIPE, AREA, "
         "DEPARTAMENTO, GERENTE_AREA, ENCARREGADO_AREA, MOTIVO_AVALIACAO FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C "
         "AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR <> :X AND ID_GHE <> :X",
        [&](const std::vector<QVariant>& l) {
            // Only the key is kept; the other columns are selected so that their values are read
            // as well.
            ghes.insert({ l[0].toInt(), l[1].toInt() });
        });
    struct Risco {
        int setor, ghe, agente, perigo;
    };
    std::vector<Risco> riscos;
    std::map<std::tuple<int, int, int>, int> perigos; // by sector, GHE and agent
    // The four key columns stand first so that the callback can take them by position; the rest of
    // the list is there for the cost of reading it.
    roda("SELECT ID_SETOR, ID_GHE, ID_AGENTE, ID_PERIGO, ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_RISCO, "
         "PERFIL_EXP_FONTES_CIRC, NORMATIZACAO_LEI_NR_NBR, NORMATIZACAO_LIMITE_EXPOSICAO, PERFIL_EXP_INTENS_CONC, "
         "PERFIL_EXP_TECNICA_UTIL, PERFIL_EXP_TIPO_AVALIACAO, PERFIL_EXP_UNIDADE_MEDIDA, MED_CONT_EXIST_POAD, "
         "MED_CONT_EXIST_POAD_EFICAZ, MED_CONT_EXIST_EPC, MED_CONT_EXIST_EPC_EFICAZ, MED_CONT_EXIST_EPI, "
         "MED_CONT_EXIST_EPI_EFICAZ, AVALIA_RESULT_G, AVALIA_RESULT_E, AVALIA_RESULT_P, AVALIA_RESULT_S, "
         "AVALIA_RESULT_RISCO, AVALIA_RESULT_PRAZO, COR_SEVERIDADE, COR_SEVERIDADE_FONTE, COR_IMPACTO, "
         "COR_IMPACTO_FONTE, COR_PRAZO, COR_PRAZO_FONTE, CRITERIO_MONITORACAO_EXP, DEFINICOES_ACOES_NECESSARIAS, "
         "OBS_INF_ADICIONAIS, MAPA_DE_RISCO, PLANO_DE_ACAO FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C "
         "AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR <> :X",
        [&](const std::vector<QVariant>& l) {
            riscos.push_back({ l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt() });
            perigos[{ l[0].toInt(), l[1].toInt(), l[2].toInt() }] = l[3].toInt();
        });
    struct Item {
        int setor, ghe, agente, acao;
    };
    std::vector<Item> itens;
    // The order asked of the engine has no bearing on the comparison, since ordena() sorts the
    // plan again.
    roda("SELECT ID_SETOR, ID_GHE, ID_AGENTE, ID_ACAO, P.* FROM PGR_PLANO_ACAO P WHERE ID_CLIENTE = :C AND "
         "ID_CODIGO = :R AND REVISAO_ANO_MES = :M ORDER BY P.ID_SETOR, P.ID_GHE, P.ID_AGENTE, P.ID_ACAO",
        [&](const std::vector<QVariant>& l) {
            itens.push_back({ l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt() });
        });
    QHash<int, std::pair<QString, QString>> agentes; // description, group letter
    // The UNION brings in agents named only by a risk or only by a plan item, and drops
    // duplicates, so each agent is read once however many rows use it.
    roda("SELECT ID_AGENTE, DESCRICAO, ID_RISCO, A.* FROM AGENTE A WHERE ID_EMPRESA = 1 AND ID_AGENTE IN (SELECT "
         "ID_AGENTE FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES "
         "= :M UNION SELECT ID_AGENTE FROM PGR_PLANO_ACAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
         "REVISAO_ANO_MES = :M)",
        [&](const std::vector<QVariant>& l) {
            agentes.insert(l[0].toInt(), { texto(l[1]), texto(l[2]) });
        });
    QHash<int, QString> acoes, descPerigos;
    // These texts are kept untrimmed, unlike the agents' and hazards'. The comparison is exact, so
    // trimming on one side only would show up as a difference.
    roda("SELECT ID_ACAO, DESCRICAO FROM PGR_TAB_ACOES WHERE ID_ACAO IN (SELECT ID_ACAO FROM PGR_PLANO_ACAO WHERE "
         "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M)",
        [&](const std::vector<QVariant>& l) { acoes.insert(l[0].toInt(), l[1].toString()); });
    roda("SELECT ID_CODIGO, DESCRICAO FROM PGR_TAB_PERIGOS WHERE ID_CODIGO IN (SELECT ID_PERIGO FROM "
         "PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M)",
        [&](const std::vector<QVariant>& l) { descPerigos.insert(l[0].toInt(), texto(l[1])); });
    t.commit();

    for (const Item& i : itens) {
        // Generic items are counted and leave the loop before the look-ups, as their sector and
        // GHE exist in neither container.
        if (i.setor == 999999999 && i.ghe == 999999999) {
            ++c.genericas;
            continue;
        }
        const auto s = setores.find(i.setor);
        if (s == setores.end() || !ghes.count({ i.setor, i.ghe }))
            continue;
        // An agent or action that was not found gives an empty text instead of dropping the item.
        // The AET choice does not filter the plan, only the inventory.
        c.plano.emplace_back(i.setor, i.ghe, i.agente, agentes.value(i.agente).first, acoes.value(i.acao));
        c.empregados += s->second.second;
    }
    std::set<std::pair<int, int>> mapeados;
    std::set<int> comRiscos;
    std::map<std::pair<int, int>, int> riscosDoGhe;
    for (const Risco& r : riscos) {
        // Counted before the filter on purpose: the map total takes in every risk of a mapped GHE,
        // also those of other groups in the AET run. That run thus lists 300 risks in the
        // inventory while its map still counts 1,500.
        ++riscosDoGhe[{ r.setor, r.ghe }];
        const auto s = setores.find(r.setor);
        const auto a = agentes.constFind(r.agente);
        if (s == setores.end() || !ghes.count({ r.setor, r.ghe }) || a == agentes.cend() || (aet && a->second != u"E"))
            continue;
        c.inventario.emplace_back(r.setor, r.ghe, r.agente, a->first, descPerigos.value(r.perigo));
        c.empregados += s->second.second;
        mapeados.insert({ r.setor, r.ghe });
        comRiscos.insert(r.setor);
    }
    // A named sector with no listed risk still gets one row, under GHE 1 and agent 0, and a place
    // on the map. It adds nothing to the employee total.
    for (const auto& [codigo, s] : setores)
        if (!s.first.isEmpty() && !comRiscos.count(codigo)) {
            c.inventario.emplace_back(codigo, 1, 0, QString(), QString());
            mapeados.insert({ codigo, 1 });
        }
    c.mapa = int(mapeados.size());
    // For a GHE mapped only through the rule above, operator[] supplies a count of zero unless its
    // risks were filtered out, in which case they are counted.
    for (const auto& g : mapeados)
        c.riscosMapa += riscosDoGhe[g];
    c.ordena();
    return c;
}

// Both sides read the same rows, or the ratio means nothing.
bool confere(Banco& b, const DadosPGR::Parametros& p, benchmark::State& state)
{
    const Conteudo produto = doProduto(DadosPGR::prepara(b.conn, p));
    const Conteudo ref = referencia(b.conn, p.revisao, p.aet, state);
    // Two empty inventories would be equal as well, so an empty one is refused: it would mean
    // timing a run over nothing.
    if (produto == ref && !produto.inventario.empty())
        return true;
    produto.imprime("product");
    ref.imprime("reference");
    state.SkipWithError("the reference's rows differ from the preparation's");
    return false;
}

DadosPGR::Parametros parametros(Banco& b, bool aet)
{
    DadosPGR::Parametros p;
    // The revision is read once, outside the timing, and the same object goes to both sides.
    p.revisao = DadosPGR::revisao(b.conn, kRevisao);
    p.aet = aet;
    return p;
}

void prepara(benchmark::State& state, bool aet)
{
    Banco& b = banco();
    const DadosPGR::Parametros p = parametros(b, aet);
    // Runs each side once before the loop, so whichever of the two is measured starts after the
    // same reads have been made.
    if (!confere(b, p, state))
        return;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const DadosPGR::Dados d = DadosPGR::prepara(b.conn, p);
        linhas = d.inventario.size();
        benchmark::DoNotOptimize(d.mapa.size());
    }
    state.counters["inventario"] = double(linhas);
}

void preparaReferencia(benchmark::State& state, bool aet)
{
    Banco& b = banco();
    const DadosPGR::Parametros p = parametros(b, aet);
    if (!confere(b, p, state))
        return;
    size_t linhas = 0;
    // The timing includes the joining and the sorting in referencia(), not just the seven
    // statements.
    for (auto _ : state)
        linhas = referencia(b.conn, p.revisao, aet, state).inventario.size();
    state.counters["inventario"] = double(linhas);
}

void BM_PreparaDadosPGR_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    prepara(s, false);
}
void BM_ReferenciaDadosPGR_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    preparaReferencia(s, false);
}
void BM_PreparaDadosAET_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    prepara(s, true);
}
void BM_ReferenciaDadosAET_40Setores120GHEs1500Riscos(benchmark::State& s)
{
    preparaReferencia(s, true);
}
// A fixed iteration count keeps the library from calling the function repeatedly to find one,
// which would repeat the check in confere() each time.
BENCHMARK(BM_PreparaDadosPGR_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReferenciaDadosPGR_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreparaDadosAET_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ReferenciaDadosAET_40Setores120GHEs1500Riscos)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

ZK_BENCH_MAIN
