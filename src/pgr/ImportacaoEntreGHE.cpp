/*
 * Carries ticked risks and plan items from one exposure group into another with statements that
 * move the rows inside the database. Both imports refuse an empty list, open a transaction, have
 * the target's revision checked, work item by item and commit last, so an exception on the way
 * leaves before the commit. Risks go through merge, which updates or inserts; EPIs and plan items
 * go through CopiaLinhasPGR::copia. The rows planos lists are the type importaPlanos takes back,
 * but the source's months are read again there instead of being taken from the list.
 */
#include "pgr/ImportacaoEntreGHE.h"

#include "core/GeralLookups.h"
#include "core/GeralTextos.h"
#include "pgr/CopiaLinhasPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;
using zk::data::Connection;
using zk::data::Params;

namespace ImportacaoEntreGHE {

namespace {

// What a risk import carries over; the target keeps ID_RISCO, its risk
// map (MAPA_DE_RISCO, IMG_MAPA_RISCO, OBS_MAPA_RISCO), the remarks and its
// second photo with its title.
const QStringList kColunasRisco { QStringLiteral("MED_CONT_EXIST_POAD"), QStringLiteral("MED_CONT_EXIST_POAD_EFICAZ"),
    QStringLiteral("MED_CONT_EXIST_EPC"), QStringLiteral("MED_CONT_EXIST_EPC_EFICAZ"),
    QStringLiteral("MED_CONT_EXIST_EPI"), QStringLiteral("MED_CONT_EXIST_EPI_EFICAZ"),
    QStringLiteral("DEFINICOES_ACOES_NECESSARIAS"), QStringLiteral("CRITERIO_MONITORACAO_EXP"),
    QStringLiteral("AVALIA_RESULT_G"), QStringLiteral("AVALIA_RESULT_E"), QStringLiteral("AVALIA_RESULT_S"),
    QStringLiteral("AVALIA_RESULT_P"), QStringLiteral("AVALIA_RESULT_RISCO"), QStringLiteral("AVALIA_RESULT_PRAZO"),
    QStringLiteral("NORMATIZACAO_LEI_NR_NBR"), QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO"),
    QStringLiteral("PERFIL_EXP_INTENS_CONC"), QStringLiteral("PERFIL_EXP_TECNICA_UTIL"),
    QStringLiteral("PERFIL_EXP_TIPO_AVALIACAO"), QStringLiteral("PERFIL_EXP_UNIDADE_MEDIDA"),
    QStringLiteral("PERFIL_EXP_FONTES_CIRC"), QStringLiteral("FOTO"), QStringLiteral("FOTO_TITULO"),
    QStringLiteral("COR_SEVERIDADE"), QStringLiteral("COR_IMPACTO"), QStringLiteral("COR_PRAZO"),
    QStringLiteral("COR_SEVERIDADE_FONTE"), QStringLiteral("COR_IMPACTO_FONTE"), QStringLiteral("COR_PRAZO_FONTE"),
    QStringLiteral("PLANO_DE_ACAO") };

// Binds both groups in one statement: names starting with O hold the source key and names starting
// with D the target key, with C, R, M, S and G as the second letter. The SQL in merge relies on
// these exact names.
Params chaves(const GHE& origem, const GHE& destino)
{
    return { { QStringLiteral("OC"), origem.revisao.idCliente }, { QStringLiteral("OR"), origem.revisao.idCodigo },
        { QStringLiteral("OM"), origem.revisao.anoMes }, { QStringLiteral("OS"), origem.idSetor },
        { QStringLiteral("OG"), origem.idGhe }, { QStringLiteral("DC"), destino.revisao.idCliente },
        { QStringLiteral("DR"), destino.revisao.idCodigo }, { QStringLiteral("DM"), destino.revisao.anoMes },
        { QStringLiteral("DS"), destino.idSetor }, { QStringLiteral("DG"), destino.idGhe } };
}

// Runs one MERGE for one agent. The USING part finds the source row; when the target has a row of
// that agent it is updated, otherwise a row is inserted. With no source row of the agent, USING
// yields nothing and neither branch runs.
void merge(Connection& c, const Risco& r, const GHE& origem, const GHE& destino)
{
    // The hazard comes from the ticked item, not from the source row, so it is set apart from the
    // copied columns in both branches.
    QStringList sets { QStringLiteral("ID_PERIGO = :P1") };
    QStringList valores;
    for (const QString& col : kColunasRisco) {
        // For FOTO this adds "FOTO = O.FOTO" to the update and "O.FOTO" to the insert values. The
        // insert's column list is joined from the same kColunasRisco, so names and values stay in
        // step; a column added there is carried by both branches.
        sets << col + QStringLiteral(" = O.") + col;
        valores << QStringLiteral("O.") + col;
    }
    Params p = chaves(origem, destino);
    p.insert(QStringLiteral("A"), r.idAgente);
    p.insert(QStringLiteral("P1"), r.idPerigo);
    p.insert(QStringLiteral("P2"), r.idPerigo);
    Sql::exec(c,
        QStringLiteral(
            "MERGE INTO PGR_INVENTARIO_PERIGOS_RISCOS D USING (SELECT * FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE "
            "ID_CLIENTE = :OC AND ID_CODIGO = :OR AND REVISAO_ANO_MES = :OM AND ID_SETOR = :OS AND ID_GHE = :OG AND "
            "ID_AGENTE = :A) O ON (D.ID_CLIENTE = :DC AND D.ID_CODIGO = :DR AND D.REVISAO_ANO_MES = :DM AND "
            "D.ID_SETOR = :DS AND D.ID_GHE = :DG AND D.ID_AGENTE = O.ID_AGENTE) WHEN MATCHED THEN UPDATE SET %1 "
            "WHEN NOT MATCHED THEN INSERT (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, ID_AGENTE, "
            "ID_PERIGO, %2) VALUES (:DC2, :DR2, :DM2, :DS2, :DG2, O.ID_AGENTE, :P2, %3)")
            .arg(sets.join(QStringLiteral(", ")), kColunasRisco.join(QStringLiteral(", ")),
                valores.join(QStringLiteral(", "))),
        [&] {
            // The insert branch names the target key again under its own placeholders: DC is bound
            // a second time as DC2, DR as DR2 and so on. A key placeholder added to VALUES must be
            // added to this list too.
            for (const char* k : { "DC", "DR", "DM", "DS", "DG" })
                p.insert(QLatin1String(k) + QLatin1Char('2'), p.value(QLatin1String(k)));
            return p;
        }());
}

// Expects a COUNT query that uses the group's placeholders; `extra` binds whatever else the query
// names.
bool existe(Connection& c, const QString& sql, const GHE& g, const Params& extra)
{
    Params p = PGR::parametros(g);
    p.insert(extra);
    return Sql::value(c, sql, p).toInt() > 0;
}

} // namespace

int importaRiscos(Connection& c, const GHE& origem, const GHE& destino, const QList<Risco>& marcados)
{
    if (marcados.isEmpty())
        throw zk::ValidationError(kSemRisco);
    zk::data::Transaction t(c);
    // Only the target's revision is checked, since the source group is just read.
    PGR::exigeUltimaRevisao(c, destino.revisao);
    for (const Risco& r : marcados) {
        merge(c, r, origem, destino);
        // The source group's whole EPI list, each EPI once.
        CopiaLinhasPGR::Copia k;
        k.origem = origem;
        k.destino = destino.revisao;
        k.setor = destino.idSetor;
        k.ghe = destino.idGhe;
        CopiaLinhasPGR::copia(c, CopiaLinhasPGR::Tabela::Epis, k);
    }
    t.commit();
    return int(marcados.size());
}

QList<Plano> planos(Connection& c, const GHE& g)
{
    QList<Plano> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT P.ID_AGENTE, P.ID_ACAO, P.ID_PERIGO, A.ID_RISCO, A.DESCRICAO, T.DESCRICAO, "
                            "P.META, P.PRAZO_CONCLUSAO_ANO_MES FROM PGR_PLANO_ACAO P LEFT JOIN AGENTE A ON "
                            "A.ID_EMPRESA = 1 AND A.ID_AGENTE = P.ID_AGENTE LEFT JOIN PGR_TAB_ACOES T ON "
                            "T.ID_ACAO = P.ID_ACAO WHERE P.ID_CLIENTE = :C AND P.ID_CODIGO = :R AND "
                            "P.REVISAO_ANO_MES = :M AND P.ID_SETOR = :S AND P.ID_GHE = :G ORDER BY P.ID_AGENTE, "
                            "P.ID_ACAO"),
             PGR::parametros(g))) {
        // Reads a column as trimmed text, with NULL as an empty string.
        const auto s = [&](int i) { return r.value(i).isNull() ? QString() : r.value(i).toString().trimmed(); };
        // The values follow the field order of Plano, which in turn follows the SELECT, so a
        // change to one needs the others. An agent missing from AGENTE leaves its risk word and
        // name empty, yet the item is still listed.
        l.append({ r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(),
            r.value(3).isNull() ? QString() : Geral::RetornaDescRisco(s(3)), s(4), s(5), s(6), s(7) });
    }
    // The sort must be stable: items with the same risk word keep the agent and action order given
    // by the query.
    std::stable_sort(
        l.begin(), l.end(), [](const Plano& a, const Plano& b) { return Geral::MenorTexto(a.tipoRisco, b.tipoRisco); });
    return l;
}

ResultadoPlanos importaPlanos(Connection& c, const GHE& origem, const GHE& destino, const QList<Plano>& marcados)
{
    if (marcados.isEmpty())
        throw zk::ValidationError(kSemPlano);
    ResultadoPlanos res;
    zk::data::Transaction t(c);
    PGR::exigeUltimaRevisao(c, destino.revisao);
    for (const Plano& x : marcados) {
        const Params item { { QStringLiteral("A"), x.idAgente }, { QStringLiteral("X"), x.idAcao } };
        const auto fonte = Sql::rows(c,
            QStringLiteral("SELECT PRAZO_CONCLUSAO_ANO_MES_0, PRAZO_CONCLUSAO_ANO_MES FROM PGR_PLANO_ACAO WHERE "
                           "ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND "
                           "ID_GHE = :G AND ID_AGENTE = :A AND ID_ACAO = :X"),
            [&] {
                Params p = PGR::parametros(origem);
                p.insert(item);
                return p;
            }());
        // The item no longer exists in the source group, so it is passed over without setting
        // semRisco, which speaks only of the target.
        if (fonte.empty())
            continue;
        if (!existe(c,
                QStringLiteral("SELECT COUNT(*) FROM PGR_INVENTARIO_PERIGOS_RISCOS WHERE ID_CLIENTE = :C AND "
                               "ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G AND "
                               "ID_AGENTE = :A"),
                destino, { { QStringLiteral("A"), x.idAgente } })) {
            // One item without its risk does not stop the import: the flag is raised for the
            // caller's message and the remaining items go on.
            res.semRisco = true;
            continue;
        }
        const QString inicio = fonte.front().value(0).toString().trimmed();
        const QString fim = fonte.front().value(1).toString().trimmed();
        CopiaLinhasPGR::Copia k;
        k.origem = origem;
        k.destino = destino.revisao;
        k.setor = destino.idSetor;
        k.ghe = destino.idGhe;
        // Agent and action together pick out the ticked item among the source group's plan rows.
        k.filtro = { { QStringLiteral("ID_AGENTE"), x.idAgente }, { QStringLiteral("ID_ACAO"), x.idAcao } };
        // Months are "YYYYMM" text, so comparing the strings compares the dates. A start of
        // "202405" with an end of "202403" is stored as "202403"; a start of "202401" stays as it
        // is.
        k.valores = { { QStringLiteral("ID_PERIGO"), x.idPerigo },
            { QStringLiteral("PRAZO_CONCLUSAO_ANO_MES_0"), std::min(inicio, fim) } };
        // Adds what copia reports for the item, not one per ticked item.
        res.importados += CopiaLinhasPGR::copia(c, CopiaLinhasPGR::Tabela::PlanoAcao, k);
    }
    t.commit();
    return res;
}

} // namespace ImportacaoEntreGHE
