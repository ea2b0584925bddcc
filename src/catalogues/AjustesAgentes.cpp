/*
 * Rewrites and deletes risk agent rows with SQL built from two fixed lists of tables. `mescla`
 * moves the references table by table, then asks `referenciado` whether the old number is still
 * named; `naoUtilizados` and `removeAgentes` put the same question during the scan and again
 * before each deletion. Both lists feed `referenciado`, so a table added to either one counts as a
 * use of the agent from then on. The two writing functions commit as their last database step, so
 * an exception on the way undoes the whole run.
 */
#include "catalogues/AjustesAgentes.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>
#include <QStringList>

namespace AjustesAgentes {

namespace Sql = zk::data::Sql;

namespace {

// The tables whose agent references the merge rewrites, in its order: with
// the risk letter where the table has one, and the columns that with the
// letter and the agent make the table's key (empty: no such key).
struct Tabela {
    const char* nome;
    bool letra;
    QStringList pai;
};
// The order fixes the step numbers `passo` receives, one per entry. An entry with a non-empty
// `pai` must also have `letra` set, because the duplicate check in `mescla` compares ID_RISCO on
// both rows.
const QList<Tabela>& tabelasReescritas()
{
    static const QList<Tabela> t {
        { "PPRA_RECONHECIMENTO_AGENTES", true, {} },
        { "PPRA_RECONHECIMENTO_MEDIDAS", false, {} },
        { "PPRA_RECONHE_AGENTE_FONTE_GERA", true, {} },
        { "ESCOPO_RISCOS_AGENTES", true, { QStringLiteral("ID_ESCOPO") } },
        { "FICHA_MEDICA_RISCOS", true, { QStringLiteral("ID_FICHA") } },
        { "AGENTE_EXAMES", true, { QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_EXAME") } },
        { "LTCAT_RISCOS", true,
            { QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_LTCAT"), QStringLiteral("ID_FUNCAO"),
                QStringLiteral("ID_SETOR") } },
        { "PPRA_GRUPOS_RISCOS", false, {} },
    };
    return t;
}

// Tables that refer to agents and that neither repair rewrites: the table
// and its agent column.
const QList<QPair<const char*, const char*>>& outrasReferencias()
{
    // A row in one of these tables still names A after a merge, so it keeps A in the catalogue.
    static const QList<QPair<const char*, const char*>> t {
        { "ESCOPO_TABELA24_AGE_NOC", "ID_FATOR_RISCO_TAB_25" },
        { "PGR_INVENTARIO_PERIGOS_RISCOS", "ID_AGENTE" },
        { "PGR_INVENTARIO_EPIS", "ID_AGENTE" },
        { "PGR_PLANO_ACAO", "ID_AGENTE" },
        { "RISCOS_PADRAO", "ID_AGENTE" },
    };
    return t;
}

// The order must match columns 1 to 4 of the SELECT in `mescla`, which pairs value 1 + i with
// entry i.
const QStringList& textos()
{
    static const QStringList t { QStringLiteral("MEDIDAS_PROPOSTAS"), QStringLiteral("MEIOS_DE_PROPAGACAO"),
        QStringLiteral("EFEITOS_NO_ORGANISMO"), QStringLiteral("OBS") };
    return t;
}

bool existe(zk::data::Connection& c, const QString& tabela, const QString& coluna, int id)
{
    // Table and column names cannot be bound as parameters and go into the SQL as text, so both
    // are checked first.
    Sql::requireIdentifier(tabela);
    Sql::requireIdentifier(coluna);
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = :A").arg(tabela, coluna),
        { { QStringLiteral("A"), id } })
        .isValid();
}

} // namespace

// Looks by number alone, without the risk letter. Rows that a merge leaves under another letter
// therefore still count as references. The search stops at the first table that has one.
bool referenciado(zk::data::Connection& c, int idAgente)
{
    for (const Tabela& t : tabelasReescritas())
        if (existe(c, QString::fromLatin1(t.nome), QStringLiteral("ID_AGENTE"), idAgente))
            return true;
    for (const auto& [tabela, coluna] : outrasReferencias())
        if (existe(c, QString::fromLatin1(tabela), QString::fromLatin1(coluna), idAgente))
            return true;
    return false;
}

bool mescla(zk::data::Connection& c, const Agente& a, const Agente& b, const std::function<void(int)>& passo)
{
    // Only the numbers are compared, so the same number under two different letters is refused
    // too.
    if (a.id == b.id)
        throw zk::Error(QStringLiteral("O agente origem é igual ao agente de destino. Operação impossível"));
    const zk::data::Params agentes { { QStringLiteral("A"), a.id }, { QStringLiteral("RA"), QString(a.risco) },
        { QStringLiteral("B"), b.id }, { QStringLiteral("RB"), QString(b.risco) } };
    // Column 0 is the eSocial code and 1 to 4 are the texts. The row is read before any write and
    // serves again after the tables are rewritten.
    const auto linhaA = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 CODIGO_ESOCIAL, MEDIDAS_PROPOSTAS, MEIOS_DE_PROPAGACAO, EFEITOS_NO_ORGANISMO, "
                       "OBS FROM AGENTE WHERE ID_AGENTE = :A AND ID_RISCO = :RA"),
        { { QStringLiteral("A"), a.id }, { QStringLiteral("RA"), QString(a.risco) } });
    const bool haB
        = Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENTE WHERE ID_AGENTE = :B AND ID_RISCO = :RB"),
            { { QStringLiteral("B"), b.id }, { QStringLiteral("RB"), QString(b.risco) } })
              .isValid();
    if (linhaA.empty() || !haB)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));

    zk::data::Transaction t(c);
    int n = 0;
    for (const Tabela& tab : tabelasReescritas()) {
        const QString nome = QString::fromLatin1(tab.nome);
        Sql::requireIdentifier(nome);
        if (!tab.pai.isEmpty()) {
            // The parent already holds B: A's row would repeat B's key.
            QStringList mesmoPai;
            for (const QString& col : tab.pai) {
                Sql::requireIdentifier(col);
                mesmoPai << QStringLiteral("X.%1 = O.%1").arg(col);
            }
            // This has to run before the UPDATE below, which would otherwise give one parent two
            // rows for B. With A = Q/5 and B = Q/9, a record holding both loses its Q/5 row here;
            // a record holding just Q/5 keeps it, and the UPDATE turns it into Q/9.
            Sql::exec(c,
                QStringLiteral("DELETE FROM %1 O WHERE O.ID_RISCO = :RA AND O.ID_AGENTE = :A AND EXISTS (SELECT 1 "
                               "FROM %1 X WHERE %2 AND X.ID_RISCO = :RB AND X.ID_AGENTE = :B)")
                    .arg(nome, mesmoPai.join(QStringLiteral(" AND "))),
                agentes);
        }
        // Without a letter column the number is all there is to match, so every row with A's
        // number moves to B.
        if (tab.letra)
            Sql::exec(c,
                QStringLiteral("UPDATE %1 SET ID_RISCO = :RB, ID_AGENTE = :B WHERE ID_RISCO = :RA AND ID_AGENTE = :A")
                    .arg(nome),
                agentes);
        else
            Sql::exec(c, QStringLiteral("UPDATE %1 SET ID_AGENTE = :B WHERE ID_AGENTE = :A").arg(nome),
                { { QStringLiteral("A"), a.id }, { QStringLiteral("B"), b.id } });
        // Called while the transaction is still open: an exception from the callback leaves before
        // the commit.
        if (passo)
            passo(++n);
    }
    // B keeps its own text where A has none.
    const QSqlRecord& ra = linhaA.front();
    // A text of A that is more than blanks overwrites B's, and is stored untrimmed. If A has OBS
    // "x" and blank MEDIDAS_PROPOSTAS, B's OBS becomes "x" and its MEDIDAS_PROPOSTAS stays.
    for (int i = 0; i < textos().size(); ++i) {
        const QString v = ra.value(1 + i).toString();
        if (v.trimmed().isEmpty())
            continue;
        Sql::exec(c,
            QStringLiteral("UPDATE AGENTE SET %1 = :V WHERE ID_AGENTE = :B AND ID_RISCO = :RB").arg(textos()[i]),
            { { QStringLiteral("V"), v }, { QStringLiteral("B"), b.id }, { QStringLiteral("RB"), QString(b.risco) } });
    }
    bool removido = false;
    // Asked after the rewrites, so the rows already moved to B no longer count. The code must be
    // NULL; an agent with any stored code stays.
    if (ra.value(0).isNull() && !referenciado(c, a.id)) {
        Sql::exec(c, QStringLiteral("DELETE FROM AGENTE WHERE ID_AGENTE = :A AND ID_RISCO = :RA"),
            { { QStringLiteral("A"), a.id }, { QStringLiteral("RA"), QString(a.risco) } });
        removido = true;
    }
    t.commit();
    return removido;
}

std::optional<QList<int>> naoUtilizados(
    zk::data::Connection& c, const std::function<bool(int feitos, int total)>& continua)
{
    QList<int> candidatos;
    // DISTINCT because one number can stand on several AGENTE rows, and each number should be
    // tested and counted once.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT ID_AGENTE FROM AGENTE WHERE CODIGO_ESOCIAL IS NULL ORDER BY ID_AGENTE")))
        candidatos << r.value(0).toInt();
    QList<int> livres;
    for (int i = 0; i < candidatos.size(); ++i) {
        if (!referenciado(c, candidatos[i]))
            livres << candidatos[i];
        // Also asked after the last candidate, so a false there discards a finished scan. The
        // caller can tell nullopt (cancelled) from an empty list (nothing unused).
        if (continua && !continua(i + 1, int(candidatos.size())))
            return std::nullopt;
    }
    return livres;
}

int removeAgentes(zk::data::Connection& c, const QList<int>& agentes, const std::function<void(int, int)>& progresso)
{
    zk::data::Transaction t(c);
    int removidos = 0;
    for (int i = 0; i < agentes.size(); ++i) {
        // Another desk may have used it since the scan.
        if (!referenciado(c, agentes[i]))
            removidos += Sql::execAffected(c,
                QStringLiteral("DELETE FROM AGENTE WHERE ID_AGENTE = :A AND CODIGO_ESOCIAL IS NULL"),
                { { QStringLiteral("A"), agentes[i] } });
        // Reported for skipped agents as well, so the progress reaches the total.
        if (progresso)
            progresso(i + 1, int(agentes.size()));
    }
    t.commit();
    return removidos;
}

} // namespace AjustesAgentes
