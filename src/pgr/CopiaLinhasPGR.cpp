/*
 * Copies rows of one table by building a single MERGE statement. The table's definition supplies
 * its key and the columns to leave empty, and the database's own catalogue supplies the column
 * list at run time. From these the code assembles the source filter, the key match and the
 * inserted values. Values are bound as numbered parameters, while table names, column names and
 * the extra condition become part of the SQL text.
 */
#include "pgr/CopiaLinhasPGR.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Connection;
using zk::data::Params;

namespace CopiaLinhasPGR {

namespace {

// Left NULL when plan items pass to a new revision; a clone empties only the last of these.
const QStringList kNaoCarregadasPlano { QStringLiteral("RESP_CLINICA_EMP"), QStringLiteral("PRIORIDADE"),
    QStringLiteral("TIPO_ACAO_TREINAMENTO"), QStringLiteral("MEDIDAS_CONTROLE_RECOM"),
    QStringLiteral("PDCA_D_DATA_INI"), QStringLiteral("PDCA_C_DATA_FIM"), QStringLiteral("PDCA_C_STATUS"),
    QStringLiteral("PDCA_C_OCORR_PLANEJADO"), QStringLiteral("PDCA_C_CONTR_RESOLVER"), QStringLiteral("PDCA_C_OBS"),
    QStringLiteral("PDCA_A_PROBLEMA_RESOLVIDO"), QStringLiteral("TIPO_5W2H_ONDE"),
    QStringLiteral("PDCA_OBS_EXEC_OBRA") };

} // namespace

const Definicao& definicao(Tabela t)
{
    static const QString codigo = QStringLiteral("ID_CODIGO");
    static const QString invent = QStringLiteral("ID_CODIGO_INVENT");
    static const QStringList mapa { QStringLiteral("OBS_MAPA_RISCO") };
    // Indexed by the enum's value, so the rows must stay in the order of Tabela. The second field
    // matters because four of the tables name the revision key ID_CODIGO_INVENT.
    static const Definicao d[] = {
        { QStringLiteral("PGR_INVENTARIO"), codigo, {}, mapa, {} },
        { QStringLiteral("PGR_INVENTARIO_PERIGOS_RISCOS"), codigo, { QStringLiteral("ID_AGENTE") }, mapa, {} },
        { QStringLiteral("PGR_AVALIACOES"), codigo, { QStringLiteral("ID_AVALIACAO") }, {}, {} },
        { QStringLiteral("PGR_INVENT_FUNCOES_PER_RSC"), invent, { QStringLiteral("ID_FUNCAO") }, {}, {} },
        { QStringLiteral("PGR_INVENTARIO_INST"), invent, { QStringLiteral("ID_INST") }, {}, {} },
        { QStringLiteral("PGR_INVENTARIO_E_P_I_S"), invent, { QStringLiteral("ID_EPI") }, {}, {} },
        { QStringLiteral("PGR_INVENTARIO_E_P_C_S"), invent, { QStringLiteral("ID_EPC") }, {}, {} },
        { QStringLiteral("PGR_PLANO_ACAO"), codigo, { QStringLiteral("ID_AGENTE"), QStringLiteral("ID_ACAO") },
            kNaoCarregadasPlano, { QStringLiteral("PDCA_OBS_EXEC_OBRA") } },
    };
    return d[int(t)];
}

QStringList colunas(Connection& c, const QString& tabela)
{
    QStringList l;
    // Computed columns are left out because an INSERT can't write them.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT RF.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                            "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T AND "
                            "F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION"),
             { { QStringLiteral("T"), tabela } })) {
        const QString nome = r.value(0).toString().trimmed();
        // The name goes into SQL text unbound, hence the identifier check.
        Sql::requireIdentifier(nome);
        l.append(nome);
    }
    return l;
}

int copia(Connection& c, Tabela t, const Copia& k)
{
    const Definicao& d = definicao(t);
    const QStringList cols = colunas(c, d.tabela);
    Params p;
    int n = 0;
    // Each occurrence binds its own name.
    auto param = [&](const QVariant& v) {
        const QString nome = QStringLiteral("P%1").arg(++n);
        p.insert(nome, v);
        return QLatin1Char(':') + nome;
    };

    QStringList origem { QStringLiteral("ID_CLIENTE = ") + param(k.origem.revisao.idCliente),
        d.revisao + QStringLiteral(" = ") + param(k.origem.revisao.idCodigo),
        QStringLiteral("REVISAO_ANO_MES = ") + param(k.origem.revisao.anoMes) };
    if (k.origem.idSetor >= 0)
        origem << QStringLiteral("ID_SETOR = ") + param(k.origem.idSetor);
    if (k.origem.idGhe >= 0)
        origem << QStringLiteral("ID_GHE = ") + param(k.origem.idGhe);
    // The filter's keys are spliced into the SQL, so each must be a real column of the table; an
    // unknown one throws before the MERGE runs.
    for (auto it = k.filtro.cbegin(); it != k.filtro.cend(); ++it) {
        if (!cols.contains(it.key()))
            throw zk::Error(QString(), QStringLiteral("coluna inesperada em %1: %2").arg(d.tabela, it.key()));
        origem << it.key() + QStringLiteral(" = ") + param(it.value());
    }
    // The parentheses keep an OR inside the condition from widening the rest of the source filter.
    if (!k.condicao.isEmpty())
        origem << QLatin1Char('(') + k.condicao + QLatin1Char(')');
    // Without this check a misspelt column would be silently ignored, since the value list below
    // is built only from the table's own columns.
    for (auto it = k.valores.cbegin(); it != k.valores.cend(); ++it)
        if (!cols.contains(it.key()))
            throw zk::Error(QString(), QStringLiteral("coluna inesperada em %1: %2").arg(d.tabela, it.key()));

    // The destination value of a column: bound, or the source's.
    auto destino = [&](const QString& col) -> QString {
        // The revision's key columns are tested first, so an entry for them in `valores` has no
        // effect; the same holds for sector and group when `setor` or `ghe` is given.
        if (col == QLatin1String("ID_CLIENTE"))
            return param(k.destino.idCliente);
        if (col == d.revisao)
            return param(k.destino.idCodigo);
        if (col == QLatin1String("REVISAO_ANO_MES"))
            return param(k.destino.anoMes);
        if (col == QLatin1String("ID_SETOR") && k.setor)
            return param(*k.setor);
        if (col == QLatin1String("ID_GHE") && k.ghe)
            return param(*k.ghe);
        if (k.valores.contains(col))
            return param(k.valores.value(col));
        return QStringLiteral("O.") + col;
    };
    // Matches on the values the new row will have, not on the source's. With `setor` 7 the sector
    // part compares D.ID_SETOR with a bound 7; without it, with O.ID_SETOR. A NULL in a key column
    // equals nothing, so such a row counts as not matched.
    QStringList chave;
    for (const QString& col : QStringList { QStringLiteral("ID_CLIENTE"), d.revisao, QStringLiteral("REVISAO_ANO_MES"),
                                  QStringLiteral("ID_SETOR"), QStringLiteral("ID_GHE") }
            + d.proprias)
        chave << QStringLiteral("D.") + col + QStringLiteral(" = ") + destino(col);
    const QStringList& vazias = k.clone ? d.naoClonadas : d.naoCarregadas;
    // Follows the order of `cols`, which also forms the INSERT list, so names and values line up.
    // An explicit entry in `valores` wins over the list of columns to empty.
    QStringList valores;
    for (const QString& col : cols)
        valores << (vazias.contains(col) && !k.valores.contains(col) ? QStringLiteral("NULL") : destino(col));

    // The multi-argument arg() replaces the markers in one pass, so a percent sign inside the
    // condition is not expanded again.
    return Sql::execAffected(c,
        QStringLiteral("MERGE INTO %1 D USING (SELECT * FROM %1 WHERE %2) O ON (%3) WHEN NOT MATCHED THEN "
                       "INSERT (%4) VALUES (%5)")
            .arg(d.tabela, origem.join(QStringLiteral(" AND ")), chave.join(QStringLiteral(" AND ")),
                cols.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
        p);
}

} // namespace CopiaLinhasPGR
