/*
 * Builds exposure groups of a PGR revision out of the PCMSO scope. grupos lists what can be
 * ticked, funcoes reads the functions behind the ticked groups, and importa does the writing in
 * one transaction: for each group it finds or creates the GHE, adds the functions it lacks, then
 * adds a risk row per agent or fills an empty map size. Existence is tested before each insert, so
 * importing the same group again reuses its GHE and leaves the rows already there.
 */
#include "pgr/ImportacaoPCMSO.h"

#include "core/GeralPCMSO.h"
#include "pgr/ClassificacaoRisco.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

#include <functional>

namespace Sql = zk::data::Sql;
using zk::data::Connection;
using zk::data::Params;

namespace ImportacaoPCMSO {

namespace {

// Gives NULL as an empty string. The trimmed group description made here is later both the search
// key and the stored description of the GHE.
QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The GHE of the revision and sector described as the group, created when
// there is none; true when created.
bool garanteGHE(Connection& c, const PGR::Revisao& r, const Grupo& g, PGR::GHE& ghe)
{
    // Should several groups of the sector share the description, the one with the lowest number is
    // taken, so repeated imports settle on the same GHE.
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_GHE FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :R AND "
                       "REVISAO_ANO_MES = :M AND ID_SETOR = :S AND DESCRICAO = :D ORDER BY ID_GHE"),
        { { QStringLiteral("C"), r.idCliente }, { QStringLiteral("R"), r.idCodigo }, { QStringLiteral("M"), r.anoMes },
            { QStringLiteral("S"), g.idSetor }, { QStringLiteral("D"), g.formatacao } });
    // Both tests are needed: an invalid value and a NULL alike mean that there is no group to
    // reuse.
    if (v.isValid() && !v.isNull()) {
        ghe = { r, g.idSetor, v.toInt() };
        return false;
    }
    // The number is only computed from the stored rows, not reserved, so the INSERT has to follow
    // before another number is asked for in this sector; otherwise the next group would get the
    // same one.
    ghe = { r, g.idSetor, InventarioPGR::GeraNovoGrupoGHE(c, r, g.idSetor) };
    Params p = PGR::parametros(ghe);
    p.insert(QStringLiteral("D"), g.formatacao);
    Sql::exec(c,
        QStringLiteral("INSERT INTO PGR_INVENTARIO (REVISAO_ANO_MES, ID_CODIGO, ID_CLIENTE, ID_SETOR, ID_GHE, "
                       "DESCRICAO) VALUES (:M, :R, :C, :S, :G, :D)"),
        p);
    return true;
}

// The hazard of a new risk row: the agent's own, else "PERIGO INDEFINIDO"
// (0 when the catalogue lacks it).
int perigoDoAgente(Connection& c, int idAgente)
{
    // No row, NULL and 0 are all treated as an agent without a hazard of its own and fall through
    // to the default below.
    const QVariant v
        = Sql::value(c, QStringLiteral("SELECT ID_PERIGO FROM AGENTE WHERE ID_EMPRESA = 1 AND ID_AGENTE = :A"),
            { { QStringLiteral("A"), idAgente } });
    if (v.isValid() && !v.isNull() && v.toInt() > 0)
        return v.toInt();
    // MIN over no rows gives NULL, which COALESCE turns into the 0 that stands for a missing
    // entry; with several entries of that name the lowest code wins.
    return Sql::value(c,
        QStringLiteral("SELECT COALESCE(MIN(ID_CODIGO), 0) FROM PGR_TAB_PERIGOS WHERE DESCRICAO = 'PERIGO INDEFINIDO'"))
        .toInt();
}

} // namespace

QList<Grupo> grupos(Connection& c, int idCliente)
{
    const Geral2::UltimoAnoBase ano = Geral2::ContextoPCMSO(c, idCliente);
    QList<Grupo> l;
    // A base year of zero or less means there is no PCMSO to offer, so the query is not run.
    if (ano.anoBase <= 0)
        return l;
    // The join brings one row per function, so a group with five functions arrives five times. The
    // set lets the first through and drops the other four, keeping the query's order. A group
    // without functions has no row in the join and does not appear at all.
    QSet<QPair<int, int>> vistos;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT E.ID_SETOR, E.ID_ESCOPO, S.DESCRICAO, E.DESCRICAO FROM ESCOPO_FUNCOES F JOIN "
                            "ESCOPO_PCMSO E ON E.ID_ESCOPO = F.ID_ESCOPO LEFT JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = "
                            "E.ID_CLIENTE AND S.CODIGO = E.ID_SETOR WHERE E.ID_CLIENTE = :C AND E.ANO_BASE = :A "
                            "ORDER BY S.DESCRICAO, E.DESCRICAO, E.ID_ESCOPO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano.anoBase } })) {
        const QPair<int, int> k { r.value(0).toInt(), r.value(1).toInt() };
        if (vistos.contains(k))
            continue;
        vistos.insert(k);
        l.append({ k.first, k.second, texto(r.value(2)), texto(r.value(3)) });
    }
    return l;
}

// Runs one query per group and simply appends, so a function found in two groups is listed twice.
// A function missing from CLIENTE_FUNCAO keeps its code with an empty description.
QList<Funcao> funcoes(Connection& c, int idCliente, const QList<Grupo>& marcados)
{
    QList<Funcao> l;
    for (const Grupo& g : marcados)
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT F.ID_FUNCAO, C.DESCRICAO FROM ESCOPO_FUNCOES F JOIN ESCOPO_PCMSO E ON "
                                "E.ID_ESCOPO = F.ID_ESCOPO LEFT JOIN CLIENTE_FUNCAO C ON C.ID_CLIENTE = E.ID_CLIENTE "
                                "AND C.CODIGO = F.ID_FUNCAO WHERE E.ID_CLIENTE = :C AND F.ID_ESCOPO = :E"),
                 { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), g.idEscopo } }))
            l.append({ r.value(0).toInt(), texto(r.value(1)) });
    return l;
}

// Works group by group in the order ticked; the counts in the result grow only when a row was
// really inserted. Progress is reported inside the transaction, so 100 is heard before the commit
// and does not yet mean that the import is stored.
Resultado importa(
    Connection& c, const PGR::Revisao& r, const QList<Grupo>& marcados, const std::function<void(int)>& progresso)
{
    if (marcados.isEmpty())
        throw zk::ValidationError(kNenhumGrupo);
    using namespace ClassificacaoRisco;
    // The lowest classification is the same for each new risk row, so it is worked out once,
    // before the loop.
    const ClassificacaoRisco::Resultado inicial = ClassifyRisk(0, 0, 0);
    Resultado feito;
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, r);
    int n = 0;
    for (const Grupo& g : marcados) {
        // Asked for one group at a time, so that its functions go to its own GHE and not to those
        // of the other groups.
        const QList<Funcao> fs = funcoes(c, r.idCliente, { g });
        // A group without functions offers nothing: it is never listed.
        if (!fs.isEmpty()) {
            PGR::GHE ghe;
            // garanteGHE fills `ghe` in either case; only a newly created one counts.
            feito.ghes += garanteGHE(c, r, g, ghe) ? 1 : 0;
            // The key of the GHE is the common base; the statements below work on copies, so that
            // a value added for one function or agent does not stay for the next.
            const Params k = PGR::parametros(ghe);
            for (const Funcao& f : fs) {
                Params p = k;
                p.insert(QStringLiteral("F"), f.codigo);
                // RDB$DATABASE is Firebird's one-row system table, so the SELECT gives one row
                // when the function is absent and none when it is there. The affected count is
                // thus 1 or 0 and can be added directly.
                feito.funcoes += Sql::execAffected(c,
                    QStringLiteral("INSERT INTO PGR_INVENT_FUNCOES_PER_RSC (ID_CLIENTE, ID_CODIGO_INVENT, "
                                   "REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_FUNCAO) SELECT :C, :R, :M, :S, :G, :F FROM "
                                   "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PGR_INVENT_FUNCOES_PER_RSC WHERE "
                                   "ID_CLIENTE = :C2 AND ID_CODIGO_INVENT = :R2 AND REVISAO_ANO_MES = :M2 AND "
                                   "ID_SETOR = :S2 AND ID_GHE = :G2 AND ID_FUNCAO = :F2)"),
                    [&] {
                        // The subquery names the key under placeholders of its own, so C is bound
                        // again as C2, F as F2 and so on.
                        for (const char* x : { "C", "R", "M", "S", "G", "F" })
                            p.insert(QLatin1String(x) + QLatin1Char('2'), p.value(QLatin1String(x)));
                        return p;
                    }());
            }
            // The group's agents that the catalogue knows.
            for (const QSqlRecord& a : Sql::rows(c,
                     QStringLiteral("SELECT R.ID_AGENTE, MIN(R.GRAU_DE_RISCO) FROM ESCOPO_RISCOS_AGENTES R WHERE "
                                    "R.ID_ESCOPO = :E AND EXISTS (SELECT 1 FROM AGENTE A WHERE A.ID_AGENTE = "
                                    "R.ID_AGENTE) GROUP BY R.ID_AGENTE ORDER BY R.ID_AGENTE"),
                     { { QStringLiteral("E"), g.idEscopo } })) {
                Params p = k;
                p.insert(QStringLiteral("A"), a.value(0).toInt());
                // Passed on as read, so an agent without a degree stores NULL and not 0.
                p.insert(QStringLiteral("GR"), a.value(1));
                // The count query names neither the degree nor anything else from `p`, hence a set
                // of its own.
                Params q = k;
                q.insert(QStringLiteral("A"), a.value(0).toInt());
                const bool tem = Sql::value(c,
                                     QStringLiteral("SELECT COUNT(*) FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE "
                                                    "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND "
                                                    "ID_SETOR = :S AND ID_GHE = :G AND ID_AGENTE = :A"),
                                     q)
                                     .toInt()
                    > 0;
                // A risk already in the GHE keeps its assessment and hazard. Only an empty
                // MAPA_DE_RISCO is filled, the last condition of the UPDATE protecting one already
                // set, and the row is not counted.
                if (tem) {
                    Sql::exec(c,
                        QStringLiteral("UPDATE PGR_INVENTARIO_PERIGOS_RISCOS SET MAPA_DE_RISCO = :GR WHERE "
                                       "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S "
                                       "AND ID_GHE = :G AND ID_AGENTE = :A AND MAPA_DE_RISCO IS NULL"),
                        p);
                    continue;
                }
                // The risk's group letter is its agent's, as the editor stores it.
                p.insert(QStringLiteral("A2"), a.value(0).toInt());
                p.insert(QStringLiteral("P"), perigoDoAgente(c, a.value(0).toInt()));
                p.insert(QStringLiteral("SV"), inicial.codigoSeveridade());
                // Probability, exposure and severity grade are stored as the scale's code for
                // position 0, matching the zeros given to ClassifyRisk above; changing one side
                // alone would store a result that does not fit its factors.
                p.insert(QStringLiteral("PR"), codigo(Escala::Probabilidade, 0));
                p.insert(QStringLiteral("EX"), codigo(Escala::Exposicao, 0));
                p.insert(QStringLiteral("GV"), codigo(Escala::Gravidade, 0));
                p.insert(QStringLiteral("IM"), inicial.impacto);
                p.insert(QStringLiteral("PZ"), inicial.prazo);
                Sql::exec(c,
                    QStringLiteral("INSERT INTO PGR_INVENTARIO_PERIGOS_RISCOS (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, "
                                   "ID_SETOR, ID_GHE, ID_AGENTE, ID_RISCO, ID_PERIGO, MAPA_DE_RISCO, AVALIA_RESULT_S, "
                                   "AVALIA_RESULT_P, AVALIA_RESULT_E, AVALIA_RESULT_G, AVALIA_RESULT_RISCO, "
                                   "AVALIA_RESULT_PRAZO) VALUES (:C, :R, :M, :S, :G, :A, (SELECT ID_RISCO FROM AGENTE "
                                   "WHERE ID_EMPRESA = 1 AND ID_AGENTE = :A2), :P, :GR, :SV, :PR, :EX, :GV, :IM, :PZ)"),
                    p);
                ++feito.riscos;
            }
        }
        // Skipped groups count too, so the last call gives 100. The product is taken before the
        // integer division: with three groups the calls give 33, 66 and 100, whereas dividing
        // first would give 0 until the last.
        if (progresso)
            progresso(++n * 100 / int(marcados.size()));
    }
    t.commit();
    return feito;
}

} // namespace ImportacaoPCMSO
