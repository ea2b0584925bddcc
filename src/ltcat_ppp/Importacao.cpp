/*
 * Copies a client's occupational data into one LTCAT in two passes, run in order by importa. The
 * first pass walks the scope groups of the latest PCMSO base year and writes functions with their
 * agents in small separate transactions. The second walks the groups of the latest PGR and adds
 * agents, EPI and EPC to functions that already exist, which is why it has to come after the
 * first. Both look for an existing row before inserting an agent or equipment, so what is already
 * in the LTCAT is kept. The removal of functions no longer in the scope is a separate entry point
 * that importa does not call.
 */
#include "ltcat_ppp/Importacao.h"

#include "core/GeralPCMSO.h"
#include "ltcat_ppp/Ltcat.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/richtext/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>

#include <limits>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace ImportacaoLtcat {

namespace {

// One text serves a failure in either pass. Rows committed before the failure stay, and a new run
// passes over the agents and equipment already present.
const QString kFalha = QStringLiteral("Importação de funções/risocs/epis gerou erro. Tente novamente");

// The agent's normalised description, read from its first row whatever the company.
const QString kDescricaoNormal = QStringLiteral(
    "(SELECT FIRST 1 AG.DESCRICAO_ORDENADA FROM AGENTE AG WHERE AG.ID_AGENTE = %1 ORDER BY AG.ID_EMPRESA)");

// Binds the four key columns under the names C, L, S and F. Callers add their own parameters to a
// copy, so a new one must not reuse these letters with another meaning.
Params chave(const Ltcat::ChaveFuncao& k)
{
    return { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("L"), k.idLtcat },
        { QStringLiteral("S"), k.idSetor }, { QStringLiteral("F"), k.idFuncao } };
}

// True when the function has an agent with the same normalised description
// (and, with `letra`, the same letter).
bool temAgente(zk::data::Connection& c, const Ltcat::ChaveFuncao& k, int idAgente, const QString& letra)
{
    Params p = chave(k);
    p.insert(QStringLiteral("A"), idAgente);
    // Agents are compared by description and not by number, so agents 12 and 40 sharing one
    // DESCRICAO_ORDENADA count as the same. IS NOT DISTINCT FROM also makes two NULL descriptions
    // equal, where a plain equals sign would never match them.
    QString sql
        = QStringLiteral("SELECT 1 FROM LTCAT_RISCOS R WHERE R.ID_CLIENTE = :C AND R.ID_LTCAT = :L AND "
                         "R.ID_SETOR = :S AND R.ID_FUNCAO = :F AND %1 IS NOT DISTINCT FROM %2")
              .arg(kDescricaoNormal.arg(QStringLiteral("R.ID_AGENTE")), kDescricaoNormal.arg(QStringLiteral(":A")));
    // The test is for a null string, not an empty one: only a default QString() turns the letter
    // filter off, and an empty but non-null letter still takes part in the comparison.
    if (!letra.isNull()) {
        sql += QStringLiteral(" AND R.ID_RISCO = :R");
        p.insert(QStringLiteral("R"), letra);
    }
    return Sql::value(c, sql, p).isValid();
}

// Writes one agent row without looking for a duplicate, so callers ask temAgente first.
void insereAgente(zk::data::Connection& c, const Ltcat::ChaveFuncao& k, const QString& letra, int idAgente,
    const QString& intensidade)
{
    Params p = chave(k);
    p.insert(QStringLiteral("R"), letra);
    p.insert(QStringLiteral("A"), idAgente);
    // At most one of the three frequency columns gets 1 and the others stay NULL. Intensity "I"
    // gives NULL, 1, NULL; an empty or unknown intensity, as the PGR pass sends, leaves all three
    // NULL.
    const auto marca = [&](const char* i) { return intensidade == QLatin1String(i) ? QVariant(1) : QVariant(); };
    p.insert(QStringLiteral("FC"), marca("C"));
    p.insert(QStringLiteral("FI"), marca("I"));
    p.insert(QStringLiteral("FE"), marca("E"));
    Sql::exec(c,
        QStringLiteral("INSERT INTO LTCAT_RISCOS (ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ID_RISCO, ID_AGENTE, "
                       "TIPO_FREQ_CONTINUO, TIPO_FREQ_INTERM, TIPO_FREQ_EVENTUAL) VALUES (:C, :L, :S, :F, :R, :A, "
                       ":FC, :FI, :FE)"),
        p);
}

// What the scope pass managed to store. The failure flag travels beside the counts because that
// pass carries on after a failed row.
struct Parcial {
    int funcoes = 0;
    int agentes = 0;
    bool falhou = false;
};

// Each function of a scope group receives every agent of that group: 3 functions and 4 agents give
// up to 12 agent rows. Failures of single writes are recorded in falhou and the loops go on.
Parcial importaEscopo(zk::data::Connection& c, int idCliente, int idLtcat)
{
    Parcial r;
    const int ano = Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase;
    // A client with no base year yields zero counts and no failure, so importa still goes on to
    // the PGR pass.
    if (ano <= 0)
        return r;
    // The working hours belong to the client, so they are read and converted once and written to
    // every function.
    const QString horas = jornada(Sql::value(c,
        QStringLiteral("SELECT JORNADA_DE_TRABALHO FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            idCliente } }).toByteArray());
    // The LEFT JOIN keeps a group whose sector has no CLIENTE_SETOR row; its functions are still
    // imported, with a NULL workplace description.
    const auto grupos = Sql::rows(c,
        QStringLiteral("SELECT G.ID_ESCOPO, G.ID_SETOR, S.DESCRICAO_DETALHADA FROM ESCOPO_PCMSO G LEFT JOIN "
                       "CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR WHERE "
                       "G.ID_CLIENTE = :C AND G.ANO_BASE = :A ORDER BY G.ID_ESCOPO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano } });
    for (const auto& g : grupos) {
        const int escopo = g.value(0).toInt();
        const auto funcoes = Sql::rows(c,
            QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E ORDER BY ID_FUNCAO"),
            { { QStringLiteral("E"), escopo } });
        const auto riscos = Sql::rows(c,
            QStringLiteral("SELECT ID_RISCO, ID_AGENTE, INTENSIDADE FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E "
                           "ORDER BY ID_RISCO, ID_AGENTE"),
            { { QStringLiteral("E"), escopo } });
        for (const auto& f : funcoes) {
            const Ltcat::ChaveFuncao k { idCliente, idLtcat, g.value(1).toInt(), f.value(0).toInt() };
            try {
                // The function row is committed before its agents are tried, so an agent that
                // fails later cannot undo it. The row creation and the update share this
                // transaction and are stored together or not at all.
                zk::data::Transaction t(c);
                Ltcat::insereFuncao(c, k);
                Params p = chave(k);
                p.insert(QStringLiteral("J"), horas);
                p.insert(QStringLiteral("P"), g.value(2));
                // The update runs on every import, so hours and workplace edited by hand in the
                // LTCAT are replaced by the client's and the sector's current texts.
                Sql::exec(c,
                    QStringLiteral("UPDATE LTCAT_FUNCOES SET JORNADA_TRABALHO = :J, IDENTIFICACAO_LOCAL_TRABALHO = :P "
                                   "WHERE ID_CLIENTE = :C AND ID_LTCAT = :L AND ID_SETOR = :S AND ID_FUNCAO = :F"),
                    p);
                t.commit();
                ++r.funcoes;
            } catch (const zk::DbError&) {
                // Without its function row there is nothing to hang agents on, so the agents of
                // this function are skipped and the next function is tried.
                r.falhou = true;
                continue;
            }
            for (const auto& a : riscos) {
                const QString letra = a.value(0).toString().trimmed();
                const int agente = a.value(1).toInt();
                try {
                    zk::data::Transaction t(c);
                    // The letter takes part in this comparison, so the same description under
                    // another risk letter is inserted as a further row. When the agent is already
                    // there, the step leaves before the commit, having written nothing and counted
                    // nothing.
                    if (temAgente(c, k, agente, letra))
                        continue;
                    insereAgente(c, k, letra, agente, a.value(2).toString().trimmed());
                    t.commit();
                    ++r.agentes;
                } catch (const zk::DbError&) {
                    r.falhou = true;
                }
            }
        }
    }
    return r;
}

struct ParcialPgr {
    int agentes = 0;
    int equipamentos = 0;
};

// The counts are returned only after the single commit. If a DbError escapes, the caller gets no
// ParcialPgr at all, so rows that were not committed are never counted.
ParcialPgr importaPgr(zk::data::Connection& c, int idEmpresa, int idCliente, int idLtcat)
{
    ParcialPgr r;
    // The latest PGR is the one with the highest ID_CODIGO, and its REVISAO_ANO_MES narrows the
    // later queries to that revision. A client without a PGR gives zero counts and no failure.
    const auto pgr = Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 ID_CODIGO, REVISAO_ANO_MES FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO DESC"),
        { { QStringLiteral("C"), idCliente } });
    if (pgr.empty())
        return r;
    Params rev { { QStringLiteral("C"), idCliente }, { QStringLiteral("P"), pgr[0].value(0) },
        { QStringLiteral("R"), pgr[0].value(1) } };
    zk::data::Transaction t(c);
    const auto grupos = Sql::rows(c,
        QStringLiteral("SELECT ID_SETOR, ID_GHE FROM PGR_INVENTARIO WHERE ID_CLIENTE = :C AND ID_CODIGO = :P AND "
                       "REVISAO_ANO_MES = :R ORDER BY ID_SETOR, ID_GHE"),
        rev);
    // Each group is a pair of sector and GHE, and what is listed for the pair goes to each of its
    // functions. A function found in two GHEs of one sector collects from both, and the checks
    // before each insert keep the second from repeating the first.
    for (const auto& g : grupos) {
        Params pg = rev;
        pg.insert(QStringLiteral("S"), g.value(0));
        pg.insert(QStringLiteral("G"), g.value(1));
        pg.insert(QStringLiteral("E"), idEmpresa);
        const auto funcoes = Sql::rows(c,
            QStringLiteral("SELECT ID_FUNCAO FROM PGR_INVENT_FUNCOES_PER_RSC WHERE ID_CLIENTE = :C AND "
                           "ID_CODIGO_INVENT = :P AND REVISAO_ANO_MES = :R AND ID_SETOR = :S AND ID_GHE = :G"),
            pg);
        // The risk letter comes from the catalogue row of the given company when there is one,
        // otherwise from the row with the lowest company number. With company 7 and rows for 1 and
        // 7, row 7 sorts as 0 and wins; with rows for 1 and 3 only, row 1 is taken.
        const auto agentes = Sql::rows(c,
            QStringLiteral("SELECT DISTINCT P.ID_AGENTE, (SELECT FIRST 1 A.ID_RISCO FROM AGENTE A WHERE A.ID_AGENTE = "
                           "P.ID_AGENTE ORDER BY CASE WHEN A.ID_EMPRESA = :E THEN 0 ELSE 1 END, A.ID_EMPRESA) FROM "
                           "PGR_INVENTARIO_PERIGOS_RISCOS P WHERE P.ID_CLIENTE = :C AND P.ID_CODIGO = :P AND "
                           "P.REVISAO_ANO_MES = :R AND P.ID_SETOR = :S AND P.ID_GHE = :G"),
            pg);
        const auto epis = Sql::rows(c,
            QStringLiteral(
                "SELECT ID_EPI, CA FROM PGR_INVENTARIO_E_P_I_S WHERE ID_CLIENTE = :C AND ID_CODIGO_INVENT = :P "
                "AND REVISAO_ANO_MES = :R AND ID_SETOR = :S AND ID_GHE = :G"),
            pg);
        const auto epcs = Sql::rows(c,
            QStringLiteral("SELECT ID_EPC FROM PGR_INVENTARIO_E_P_C_S WHERE ID_CLIENTE = :C AND ID_CODIGO_INVENT = :P "
                           "AND REVISAO_ANO_MES = :R AND ID_SETOR = :S AND ID_GHE = :G"),
            pg);
        for (const auto& f : funcoes) {
            const Ltcat::ChaveFuncao k { idCliente, idLtcat, g.value(0).toInt(), f.value(0).toInt() };
            const Params pk = chave(k);
            const QString onde
                = QStringLiteral(" WHERE ID_CLIENTE = :C AND ID_LTCAT = :L AND ID_SETOR = :S AND ID_FUNCAO = :F");
            // The PGR never creates functions.
            if (!Sql::value(c, QStringLiteral("SELECT 1 FROM LTCAT_FUNCOES") + onde, pk).isValid())
                continue;
            for (const auto& a : agentes) {
                // An agent with no letter in the catalogue is passed over. The null letter makes
                // temAgente match on description alone, so an agent the scope pass stored under a
                // different letter is not added again.
                if (a.value(1).isNull() || temAgente(c, k, a.value(0).toInt(), QString()))
                    continue;
                insereAgente(c, k, a.value(1).toString().trimmed(), a.value(0).toInt(), QString());
                ++r.agentes;
            }
            for (const auto& e : epis) {
                Params p = pk;
                p.insert(QStringLiteral("ID"), e.value(0));
                // Only the EPI number is compared, not its CA. An EPI already in the LTCAT keeps
                // the CA it has, and when the PGR lists one EPI with two CAs only the first row
                // read is stored.
                if (Sql::value(
                        c, QStringLiteral("SELECT 1 FROM LTCAT_EPI") + onde + QStringLiteral(" AND ID_EPI = :ID"), p)
                        .isValid())
                    continue;
                // A CA text that gives no usable number stores NULL; the EPI itself is still
                // inserted.
                const auto ca = numeroCA(e.value(1).toString());
                p.insert(QStringLiteral("CA"), ca ? QVariant(*ca) : QVariant());
                Sql::exec(c,
                    QStringLiteral("INSERT INTO LTCAT_EPI (ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ID_EPI, EPI_CA) "
                                   "VALUES (:C, :L, :S, :F, :ID, :CA)"),
                    p);
                ++r.equipamentos;
            }
            // EPCs follow the same check and insert as EPIs but carry no CA, and they add to the
            // same equipment count.
            for (const auto& e : epcs) {
                Params p = pk;
                p.insert(QStringLiteral("ID"), e.value(0));
                if (Sql::value(
                        c, QStringLiteral("SELECT 1 FROM LTCAT_EPC") + onde + QStringLiteral(" AND ID_EPC = :ID"), p)
                        .isValid())
                    continue;
                Sql::exec(c,
                    QStringLiteral("INSERT INTO LTCAT_EPC (ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ID_EPC) VALUES "
                                   "(:C, :L, :S, :F, :ID)"),
                    p);
                ++r.equipamentos;
            }
        }
    }
    t.commit();
    return r;
}

} // namespace

QString jornada(const QByteArray& armazenada)
{
    QString texto;
    if (zk::richtext::isRtf(armazenada)) {
        QTextDocument doc;
        zk::richtext::readRtf(armazenada, &doc);
        QStringList linhas;
        // Going block by block drops the formatting and keeps one line per paragraph.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            linhas << b.text();
        texto = linhas.join(QStringLiteral("\r\n"));
    } else {
        texto = QString::fromUtf8(armazenada);
    }
    // The cut comes after the conversion, so RTF control words do not use up the 250, but each
    // line break takes two characters of it.
    return texto.left(250);
}

// Everything but the digits 0 to 9 is dropped, so "CA 12.345" gives 12345.
std::optional<int> numeroCA(const QString& texto)
{
    QString digitos;
    for (QChar ch : texto)
        if (ch >= u'0' && ch <= u'9')
            digitos += ch;
    bool ok = false;
    // Ten digits always fit in 64 bits, so the conversion cannot overflow before the range test:
    // 2147483647 is accepted and 2147483648 refused. Leading zeros count towards the ten. With no
    // digits the conversion itself reports failure, and with more than ten ok simply stays false.
    const qint64 n = digitos.size() <= 10 ? digitos.toLongLong(&ok) : 0;
    if (!ok || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

Resultado importa(zk::data::Connection& c, int idEmpresa, int idCliente, int idLtcat)
{
    // Checked before any database access, so a refused import changes nothing.
    if (idLtcat <= 0)
        throw zk::ValidationError(QStringLiteral("Não existe um LTCAT cadastrado. Importação impossível !!!"));
    Resultado r;
    const Parcial escopo = importaEscopo(c, idCliente, idLtcat);
    r.funcoes = escopo.funcoes;
    r.agentes = escopo.agentes;
    // The scope rows are already committed here, so a database error in the PGR pass loses only
    // the PGR part. Other kinds of exception are not caught and reach the caller.
    try {
        const ParcialPgr pgr = importaPgr(c, idEmpresa, idCliente, idLtcat);
        r.agentes += pgr.agentes;
        r.equipamentos = pgr.equipamentos;
    } catch (const zk::DbError&) {
        r.falhou = true;
    }
    // A failure in either pass selects the failure message, while the counts still tell what was
    // stored.
    r.falhou = r.falhou || escopo.falhou;
    r.mensagem = r.falhou ? kFalha : QStringLiteral("Importação de funções/risocs/epis realizada com sucesso.");
    return r;
}

int eliminaFuncoesAusentes(zk::data::Connection& c, int idCliente, int idLtcat)
{
    const int ano = Geral2::UltimoAnoBase_PCMSO(c, idCliente).anoBase;
    // Sector and function must both match: if the scope lists function 5 only under sector 3, the
    // LTCAT row for sector 2 and function 5 is selected. The whole list is read before the first
    // removal, so the deletions cannot disturb the query.
    const auto ausentes = Sql::rows(c,
        QStringLiteral(
            "SELECT L.ID_SETOR, L.ID_FUNCAO FROM LTCAT_FUNCOES L WHERE L.ID_CLIENTE = :C AND L.ID_LTCAT = :L "
            "AND NOT EXISTS (SELECT 1 FROM ESCOPO_PCMSO G JOIN ESCOPO_FUNCOES F ON F.ID_ESCOPO = G.ID_ESCOPO "
            "WHERE G.ID_CLIENTE = L.ID_CLIENTE AND G.ANO_BASE = :A AND G.ID_SETOR = L.ID_SETOR AND "
            "F.ID_FUNCAO = L.ID_FUNCAO)"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), idLtcat }, { QStringLiteral("A"), ano } });
    int n = 0;
    for (const auto& a : ausentes) {
        Ltcat::eliminaFuncao(c, { idCliente, idLtcat, a.value(0).toInt(), a.value(1).toInt() });
        ++n;
    }
    return n;
}

} // namespace ImportacaoLtcat
