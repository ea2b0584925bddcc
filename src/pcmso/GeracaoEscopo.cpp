/*
 * Rebuilds a client's groups for one base year from the sectors and functions of its employees.
 * gera runs numbered steps in one transaction: it drops empty groups, creates or completes one
 * group per sector, optionally prunes by sector, links what is still missing, and prunes again by
 * client. The order matters, since each deletion of links is followed by a pass that removes the
 * groups it emptied. The helpers work on the caller's connection and rely on that transaction.
 * Progress is reported step by step through passo and avanca.
 */
#include "pcmso/GeracaoEscopo.h"

#include "core/GeralPCMSO.h"
#include "core/GeralTextos.h"
#include "core/Progresso.h"
#include "pcmso/GruposPCMSO.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace GeracaoEscopo {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;

// With the clean-up, step 5 reads "PASSO 5 de 7"; without it, the same step reads "PASSO 3 de 5"
// and step 7 reads "PASSO 5 de 5". Callers pass the step's fixed number in both cases.
QString textoPasso(int passo, bool limpar)
{
    // Without the clean-up steps 3 and 4 do not run and the rest are renumbered.
    const int n = limpar ? passo : (passo <= 2 ? passo : passo - 2);
    return QStringLiteral("Gerando Formatações - PASSO %1 de %2 ...").arg(n).arg(limpar ? 7 : 5);
}

namespace {

// Active: DEMITIDO empty.
const QString kAtivo = QStringLiteral("(E.DEMITIDO IS NULL OR TRIM(E.DEMITIDO) = '')");

// The previous step is ended before the new text is shown, and progress restarts from 0 because
// each step counts its own items.
void passo(const zk::Progresso& progresso, int n, bool limpar)
{
    progresso.termina();
    progresso.mostra(textoPasso(n, limpar));
    progresso.avanca(0);
}

// Multiplying before dividing keeps the whole-number percentage: 3 of 8 gives 37. A total of 0
// reports 100 and avoids a division by zero.
void avanca(const zk::Progresso& progresso, size_t feitos, size_t total)
{
    progresso.avanca(total == 0 ? 100 : int(feitos * 100 / total));
}

// The ids are copied into a vector first, so callers can delete groups while they walk through it.
std::vector<int> gruposDoAno(Connection& c, int cliente, int ano)
{
    std::vector<int> g;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A "
                            "ORDER BY ID_ESCOPO"),
             { { QStringLiteral("C"), cliente }, { QStringLiteral("A"), ano } }))
        g.push_back(r.value(0).toInt());
    return g;
}

int conta(Connection& c, const QString& sql, const Params& p)
{
    return Sql::value(c, sql, p).toInt();
}

// Dependent rows go before the group itself. The client is not checked here: the ids come from
// gruposDoAno, which already filters by client and year.
void elimina(Connection& c, int g)
{
    GruposPCMSO::eliminaDependentes(c, g);
    Sql::exec(c, QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E"), { { QStringLiteral("E"), g } });
}

// The list is taken by value because it is sorted in place. Each entry gets its own line end, the
// last one included; an empty list gives an empty text.
QString linhasOrdenadas(QStringList l)
{
    std::sort(l.begin(), l.end(), Geral::MenorTextoPortugues());
    QString s;
    for (const QString& x : l)
        s += x + QStringLiteral("\r\n");
    return s;
}

// The texts of a new group: its functions with their activities, and the
// lines of the sector's detailed description, each sorted in the Portuguese
// order (case and accents ignored).
void textos(Connection& c, int cliente, int g, const QVariant& descricaoDetalhada)
{
    QStringList funcoes;
    for (const QSqlRecord& f : Sql::rows(c,
             QStringLiteral("SELECT F.DESCRICAO, F.ATIVIDADES_DESENVOLVIDAS FROM ESCOPO_FUNCOES L JOIN CLIENTE_FUNCAO "
                            "F ON F.CODIGO = L.ID_FUNCAO AND F.ID_CLIENTE = :C WHERE L.ID_ESCOPO = :E"),
             { { QStringLiteral("C"), cliente }, { QStringLiteral("E"), g } }))
        funcoes << f.value(0).toString().trimmed() + u'\r' + f.value(1).toString() + u'\r';
    // "\r\n" stands first in the pattern so that a Windows line end counts as one break, not two
    // with an empty line between them.
    QStringList setor = descricaoDetalhada.toString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Splitting an empty text gives one empty entry; without this, a sector with no description
    // would store a lone line end.
    if (setor.size() == 1 && setor.first().isEmpty())
        setor.clear();
    Sql::exec(c, QStringLiteral("UPDATE ESCOPO_PCMSO SET DESC_FUNCAO = :F, DESC_SETOR = :S WHERE ID_ESCOPO = :E"),
        { { QStringLiteral("F"), linhasOrdenadas(funcoes) }, { QStringLiteral("S"), linhasOrdenadas(setor) },
            { QStringLiteral("E"), g } });
}

} // namespace

// The counters add up operations and are not a net result: a group created in step 2 and emptied
// by step 3 counts once in criados and once in removidos, and links deleted later are not taken
// off ligacoes.
Resultado gera(Connection& c, int cliente, bool limpar, const QString& periodicidade, const zk::Progresso& progresso)
{
    // Declared before the transaction, so it is destroyed after it: when an exception leaves the
    // function, the transaction ends first and the progress display last.
    const zk::FimDoProgresso fim(progresso);
    Resultado r;
    zk::data::Transaction t(c);
    const int ano = Geral2::ContextoPCMSO(c, cliente).anoBase;
    r.anoBase = ano;
    const Params ca { { QStringLiteral("C"), cliente }, { QStringLiteral("A"), ano } };

    // 1. Groups with nothing at all.
    passo(progresso, 1, limpar);
    {
        const std::vector<int> grupos = gruposDoAno(c, cliente, ano);
        size_t feitos = 0;
        for (int g : grupos) {
            const Params p { { QStringLiteral("E"), g } };
            // The three counts are summed in one query; RDB$DATABASE is Firebird's one-row system
            // table. A group with one exam and no function sums to 1 and passes this step, though
            // a later step that looks at functions alone can still remove it. Running this before
            // step 2 keeps an empty group from being chosen as the sector's first.
            if (conta(c,
                    QStringLiteral("SELECT (SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E) + "
                                   "(SELECT COUNT(*) FROM ESCOPO_EXAMES WHERE ID_ESCOPO = :E) + "
                                   "(SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E) FROM RDB$DATABASE"),
                    p)
                == 0) {
                elimina(c, g);
                ++r.removidos;
            }
            avanca(progresso, ++feitos, grupos.size());
        }
    }

    // 2. One group per sector in use, sector by sector, with its employees'
    // functions that no group of the sector links yet.
    passo(progresso, 2, limpar);
    {
        // Dismissed employees count here too, as the query does not test kAtivo. The later steps
        // remove what active employees do not justify.
        const std::vector<QSqlRecord> setores = Sql::rows(c,
            QStringLiteral("SELECT S.CODIGO, S.DESCRICAO, S.DESCRICAO_DETALHADA FROM CLIENTE_SETOR S WHERE "
                           "S.ID_CLIENTE = :C AND EXISTS (SELECT 1 FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND "
                           "E.CODIGO_SETOR = S.CODIGO AND COALESCE(E.CODIGO_FUNCAO, 0) <> 0) ORDER BY S.CODIGO"),
            { { QStringLiteral("C"), cliente } });
        size_t feitos = 0;
        for (const QSqlRecord& s : setores) {
            const int setor = s.value(0).toInt();
            Params ps = ca;
            ps.insert(QStringLiteral("S"), setor);
            Sql::exec(c, QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'S' WHERE CODIGO = :S"),
                { { QStringLiteral("S"), setor } });
            const QVariant primeiro = Sql::value(c,
                QStringLiteral("SELECT MIN(ID_ESCOPO) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A "
                               "AND ID_SETOR = :S"),
                ps);
            // MIN over no rows gives NULL, which becomes 0 and marks the sector as having no group
            // this year.
            int g = primeiro.isNull() || !primeiro.isValid() ? 0 : primeiro.toInt();
            const bool novo = g == 0;
            if (novo) {
                g = int(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
                Sql::exec(c,
                    QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, ID_SETOR, ANO_BASE, DESCRICAO, "
                                   "PERIODICIDADE_EXAME_CLINICO) VALUES (:E, :C, :S, :A, :D, :P)"),
                    { { QStringLiteral("E"), g }, { QStringLiteral("C"), cliente }, { QStringLiteral("S"), setor },
                        { QStringLiteral("A"), ano }, { QStringLiteral("D"), s.value(1).toString().trimmed() },
                        { QStringLiteral("P"), periodicidade.isEmpty() ? QStringLiteral("A") : periodicidade } });
                ++r.criados;
            }
            Params pg = ps;
            pg.insert(QStringLiteral("E"), g);
            // The NOT EXISTS looks at all the sector's groups of the year, not just this one. If
            // employees have functions 10 and 11 and a second group already links 10, only 11 is
            // added here and ligacoes grows by 1.
            r.ligacoes += Sql::execAffected(c,
                QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) SELECT DISTINCT :E, F.CODIGO FROM "
                               "CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = :C AND EXISTS (SELECT 1 FROM EMPREGADO E WHERE "
                               "E.ID_CLIENTE = :C AND E.CODIGO_SETOR = :S AND E.CODIGO_FUNCAO = F.CODIGO) AND NOT "
                               "EXISTS (SELECT 1 FROM ESCOPO_FUNCOES L JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = "
                               "L.ID_ESCOPO WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND G.ID_SETOR = :S AND "
                               "L.ID_FUNCAO = F.CODIGO)"),
                pg);
            // Placed after the links because the texts are built from them. A group that already
            // existed keeps its texts.
            if (novo)
                textos(c, cliente, g, s.value(2));
            avanca(progresso, ++feitos, setores.size());
        }
    }

    if (limpar) {
        // 3. Links that no active employee of the group's sector justifies.
        passo(progresso, 3, limpar);
        // The employee must be active and hold this function in the group's own sector. Someone
        // with the same function in another sector does not keep the link, unlike in step 6.
        Sql::exec(c,
            QStringLiteral("DELETE FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO IN (SELECT G.ID_ESCOPO FROM ESCOPO_PCMSO "
                           "G WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A) AND NOT EXISTS (SELECT 1 FROM EMPREGADO "
                           "E JOIN ESCOPO_PCMSO G ON G.ID_ESCOPO = L.ID_ESCOPO WHERE E.ID_CLIENTE = :C AND "
                           "E.CODIGO_SETOR = G.ID_SETOR AND E.CODIGO_FUNCAO = L.ID_FUNCAO AND ")
                + kAtivo + QLatin1Char(')'),
            ca);
        progresso.avanca(100);
        // 4. Groups left without links, with everything they hold.
        passo(progresso, 4, limpar);
        // The list is read again because steps 1 and 2 have deleted and created groups. Exams or
        // agents do not save a group here; having no function is enough to remove it.
        const std::vector<int> grupos = gruposDoAno(c, cliente, ano);
        size_t feitos = 0;
        for (int g : grupos) {
            if (conta(c, QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"),
                    { { QStringLiteral("E"), g } })
                == 0) {
                elimina(c, g);
                ++r.removidos;
            }
            avanca(progresso, ++feitos, grupos.size());
        }
    }

    // 5. Active employees' functions that no group of their sector links: to
    // the first group of the sector that links any function.
    passo(progresso, 5, limpar);
    {
        // DISTINCT yields each sector and function pair once, so ten employees with the same pair
        // lead to one link. Zero or NULL codes, and functions missing from the client's list, are
        // left out.
        const std::vector<QSqlRecord> faltam = Sql::rows(c,
            QStringLiteral("SELECT DISTINCT E.CODIGO_SETOR, E.CODIGO_FUNCAO FROM EMPREGADO E WHERE E.ID_CLIENTE = :C "
                           "AND COALESCE(E.CODIGO_SETOR, 0) <> 0 AND COALESCE(E.CODIGO_FUNCAO, 0) <> 0 AND ")
                + kAtivo
                + QStringLiteral(" AND EXISTS (SELECT 1 FROM CLIENTE_FUNCAO F WHERE F.ID_CLIENTE = :C AND F.CODIGO = "
                                 "E.CODIGO_FUNCAO) AND NOT EXISTS (SELECT 1 FROM ESCOPO_FUNCOES L JOIN ESCOPO_PCMSO G "
                                 "ON G.ID_ESCOPO = L.ID_ESCOPO WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A AND "
                                 "G.ID_SETOR = E.CODIGO_SETOR AND L.ID_FUNCAO = E.CODIGO_FUNCAO)"),
            ca);
        size_t feitos = 0;
        for (const QSqlRecord& f : faltam) {
            Params p = ca;
            p.insert(QStringLiteral("S"), f.value(0));
            const QVariant g = Sql::value(c,
                QStringLiteral("SELECT MIN(G.ID_ESCOPO) FROM ESCOPO_PCMSO G WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = "
                               ":A AND G.ID_SETOR = :S AND EXISTS (SELECT 1 FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO "
                               "= G.ID_ESCOPO)"),
                p);
            // A sector without a group that links some function gives NULL; the pair is then
            // skipped and not counted.
            if (g.isValid() && !g.isNull()) {
                Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
                    { { QStringLiteral("E"), g }, { QStringLiteral("F"), f.value(1) } });
                ++r.ligacoes;
            }
            avanca(progresso, ++feitos, faltam.size());
        }
    }

    // 6. Functions that no active employee of the client has.
    passo(progresso, 6, limpar);
    // This runs with or without the clean-up and looks at the whole client: a function with an
    // active employee in sector B also keeps its link in a group of sector A.
    Sql::exec(c,
        QStringLiteral("DELETE FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO IN (SELECT G.ID_ESCOPO FROM ESCOPO_PCMSO G "
                       "WHERE G.ID_CLIENTE = :C AND G.ANO_BASE = :A) AND NOT EXISTS (SELECT 1 FROM EMPREGADO E "
                       "WHERE E.ID_CLIENTE = :C AND E.CODIGO_FUNCAO = L.ID_FUNCAO AND ")
            + kAtivo + QLatin1Char(')'),
        ca);
    progresso.avanca(100);

    // 7. Groups left without links go with everything they hold.
    passo(progresso, 7, limpar);
    {
        // Step 6 may have emptied more groups, so the pass is repeated even after step 4.
        const std::vector<int> grupos = gruposDoAno(c, cliente, ano);
        size_t feitos = 0;
        for (int g : grupos) {
            if (conta(c, QStringLiteral("SELECT COUNT(*) FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"),
                    { { QStringLiteral("E"), g } })
                == 0) {
                elimina(c, g);
                ++r.removidos;
            }
            avanca(progresso, ++feitos, grupos.size());
        }
    }
    // Nothing from the earlier steps is kept unless this line is reached.
    t.commit();
    return r;
}

} // namespace GeracaoEscopo
