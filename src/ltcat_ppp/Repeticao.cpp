/*
 * Copies chosen parts of one LTCAT function into other functions of the same LTCAT. `alvos` lists
 * the candidates, `valida` rejects an empty choice, and `repete` does the writing. Fields of the
 * function row are overwritten by an UPDATE, while equipment, instruments and agents live in
 * tables of their own and are only added where the target lacks them, so a target's extra rows
 * stay. The source's lists are read once, then applied to one target after another inside a single
 * transaction. The closing message is composed after the commit.
 */
#include "ltcat_ppp/Repeticao.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace RepeticaoLtcat {

namespace {
// Shared by the LTCAT tables, which have the same four key columns; its placeholders are the ones
// `chave` fills, so the two must change together.
const QString kOnde = QStringLiteral(" WHERE ID_CLIENTE = :C AND ID_LTCAT = :L AND ID_SETOR = :S AND ID_FUNCAO = :F");

Params chave(int cliente, int ltcat, int setor, int funcao)
{
    return { { QStringLiteral("C"), cliente }, { QStringLiteral("L"), ltcat }, { QStringLiteral("S"), setor },
        { QStringLiteral("F"), funcao } };
}
} // namespace

QList<Alvo> alvos(zk::data::Connection& c, int idCliente, int idLtcat, int idFuncaoAtual)
{
    QList<Alvo> r;
    // The join on LTCAT limits the scopes to that LTCAT's client and base year, so an LTCAT of
    // another client yields no targets. DISTINCT merges a sector and function found in several
    // scopes, and the LEFT JOINs keep those without a description, with an empty name.
    for (const auto& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT G.ID_CLIENTE, G.ID_SETOR, F.ID_FUNCAO, S.DESCRICAO, CF.DESCRICAO FROM "
                            "ESCOPO_PCMSO G JOIN ESCOPO_FUNCOES F ON F.ID_ESCOPO = G.ID_ESCOPO JOIN LTCAT L ON "
                            "L.ID_LTCAT = :L AND L.ID_CLIENTE = G.ID_CLIENTE AND L.ANO_BASE = G.ANO_BASE LEFT JOIN "
                            "CLIENTE_SETOR S ON S.CODIGO = G.ID_SETOR LEFT JOIN CLIENTE_FUNCAO CF ON CF.CODIGO = "
                            "F.ID_FUNCAO WHERE G.ID_CLIENTE = :C AND F.ID_FUNCAO <> :F ORDER BY 4, 5"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), idLtcat },
                 { QStringLiteral("F"), idFuncaoAtual } }))
        r.append({ l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(), l.value(3).toString(),
            l.value(4).toString() });
    return r;
}

QStringList colunasDoGrupo(Grupo g)
{
    // The names serve both as columns in the UPDATE and as keys into `valores`. Equipamentos
    // reaches the default and returns nothing, because it adds rows to other tables instead.
    switch (g) {
    case Jornada:
        return { QStringLiteral("JORNADA_TRABALHO") };
    case Local:
        return { QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO") };
    case Metodologia:
        return { QStringLiteral("METODOLOGIA_OPCAO"), QStringLiteral("AVALIACOES"),
            QStringLiteral("METODOLOGIA_DESCRICAO") };
    case Conclusao:
        return { QStringLiteral("CONCLUSAO_EXPOSTO"), QStringLiteral("LTCAT_PERTENCE_ANEXOIV"),
            QStringLiteral("GRAU_INSALUBRIDADE"), QStringLiteral("CONCLUSAO_DIREITO"),
            QStringLiteral("GRAU_PERICULOSIDADE"), QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL"),
            QStringLiteral("ACORDO_ESPECIAL"), QStringLiteral("ACORDO_PORCENTAGEM"),
            QStringLiteral("ACORDO_NOME_FUNDAMENTO") };
    case Observacoes:
        return { QStringLiteral("OBS") };
    default:
        return {};
    }
}

void valida(const QList<Alvo>& marcados, unsigned grupos)
{
    if (marcados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor checar pelo menos um SETOR/FUNÇÃO para processar."));
    // Bits outside the known groups do not count: 64 & 63 is 0, so a mask of 64 is refused as
    // empty.
    if ((grupos & Todos) == 0)
        throw zk::ValidationError(QStringLiteral("Favor checar pelo menos um campo para processar."));
}

Resultado repete(zk::data::Connection& c, const Ltcat::ChaveFuncao& origem, const QVariantMap& valores,
    const QList<Ltcat::Risco>& riscos, const QList<Alvo>& marcados, unsigned grupos)
{
    valida(marcados, grupos);

    QStringList colunas;
    // A mask of 5 (Jornada and Metodologia) gives four columns; a mask of 8 gives none.
    for (Grupo g : { Jornada, Local, Metodologia, Conclusao, Observacoes })
        if (grupos & g)
            colunas += colunasDoGrupo(g);

    const Params po = chave(origem.idCliente, origem.idLtcat, origem.idSetor, origem.idFuncao);
    Resultado r;
    try {
        zk::data::Transaction t(c);
        // The CA comes from the EPI register, not from the source's own row, and is NULL when the
        // register has no such EPI. The key columns get the `L.` prefix to tie them to LTCAT_EPI,
        // since the query joins two tables.
        const auto epis = Sql::rows(c,
            QStringLiteral("SELECT L.ID_EPI, E.CA FROM LTCAT_EPI L LEFT JOIN EPI E ON E.ID_EPI = L.ID_EPI")
                + QString(kOnde).replace(QStringLiteral("ID_"), QStringLiteral("L.ID_")),
            po);
        const auto epcs = Sql::rows(c, QStringLiteral("SELECT ID_EPC FROM LTCAT_EPC") + kOnde, po);
        const auto instrumentos
            = Sql::rows(c, QStringLiteral("SELECT ID_INSTRUMENTO FROM LTCAT_INST_MEDICAO") + kOnde, po);
        for (const Alvo& a : marcados) {
            // Client, sector and function are the target's, but the LTCAT stays the source's.
            const Params p = chave(a.idCliente, origem.idLtcat, a.idSetor, a.idFuncao);
            // A target the editor does not show would keep rows nobody sees.
            if (!Sql::value(c, QStringLiteral("SELECT 1 FROM LTCAT_FUNCOES") + kOnde, p).isValid()) {
                r.ignorados.append(a);
                continue;
            }
            // With Equipamentos alone there is nothing to set, and an UPDATE with an empty SET
            // list would be invalid SQL.
            if (!colunas.isEmpty()) {
                QStringList sets;
                Params pu = p;
                for (const QString& col : colunas) {
                    // The `V_` prefix keeps value placeholders apart from the key's C, L, S and F;
                    // OBS, for one, becomes `OBS = :V_OBS`.
                    sets << col + QStringLiteral(" = :V_") + col;
                    pu.insert(QStringLiteral("V_") + col, valores.value(col));
                }
                Sql::exec(c, QStringLiteral("UPDATE LTCAT_FUNCOES SET ") + sets.join(QStringLiteral(", ")) + kOnde, pu);
            }
            // Looks for the id under the target's key and inserts only when it is absent, so
            // repeating the operation adds no second row, and an existing row is left as it is. An
            // id listed twice in the source is also inserted once, since the second check finds
            // the first insert.
            const auto insereFaltante = [&](const QString& tabela, const QString& coluna, const QVariant& id,
                                            const QString& extraCol = {}, const QVariant& extra = {}) {
                // A fresh copy for each call, so ID and X do not leak into the next statement.
                Params pi = p;
                pi.insert(QStringLiteral("ID"), id);
                if (Sql::value(c,
                        QStringLiteral("SELECT 1 FROM %1").arg(tabela) + kOnde
                            + QStringLiteral(" AND %1 = :ID").arg(coluna),
                        pi)
                        .isValid())
                    return;
                QString cols = QStringLiteral("ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ") + coluna;
                QString vals = QStringLiteral(":C, :L, :S, :F, :ID");
                if (!extraCol.isEmpty()) {
                    cols += QStringLiteral(", ") + extraCol;
                    vals += QStringLiteral(", :X");
                    // Bound after the existence check, whose SQL has no `:X`.
                    pi.insert(QStringLiteral("X"), extra);
                }
                Sql::exec(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, cols, vals), pi);
            };
            if (grupos & Equipamentos) {
                for (const auto& e : epis)
                    insereFaltante(QStringLiteral("LTCAT_EPI"), QStringLiteral("ID_EPI"), e.value(0),
                        QStringLiteral("EPI_CA"), e.value(1));
                for (const auto& e : epcs)
                    insereFaltante(QStringLiteral("LTCAT_EPC"), QStringLiteral("ID_EPC"), e.value(0));
            }
            if (grupos & Conclusao) {
                for (const auto& i : instrumentos)
                    insereFaltante(QStringLiteral("LTCAT_INST_MEDICAO"), QStringLiteral("ID_INSTRUMENTO"), i.value(0));
                for (const Ltcat::Risco& rs : riscos) {
                    // Whatever its letter, an agent the target has keeps its flags.
                    insereFaltante(QStringLiteral("LTCAT_RISCOS"), QStringLiteral("ID_AGENTE"), rs.idAgente,
                        QStringLiteral("ID_RISCO"), rs.risco == QLatin1String("X") ? QStringLiteral("A") : rs.risco);
                }
            }
        }
        // Reached only when every target has been processed; an exception before this point leaves
        // the transaction uncommitted.
        t.commit();
    } catch (const zk::DbError& e) {
        // Only database errors are reworded, with the full text kept as detail; other exceptions
        // pass through unchanged.
        throw zk::Error(QStringLiteral("Ocorreram erros. Tente novamente."), e.fullText());
    }
    r.mensagem = QStringLiteral("Dados lançados com sucesso.");
    if (!r.ignorados.isEmpty()) {
        QStringList nomes;
        for (const Alvo& a : r.ignorados)
            nomes << a.descSetor + QStringLiteral(" / ") + a.descFuncao;
        r.mensagem += QStringLiteral("\nFunções sem registro neste LTCAT, não alteradas: ")
            + nomes.join(QStringLiteral("; ")) + u'.';
    }
    return r;
}

} // namespace RepeticaoLtcat
