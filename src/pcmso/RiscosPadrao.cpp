/*
 * Keeps the shared list of standard risks: it looks up, adds, lists and removes agents and guards
 * the categories they are filed under. Adding checks the category, then the catalogue, then
 * whether the agent is already listed, and reports the first check that fails. Existence tests
 * select a constant and ask whether a value came back. The category checks write nothing
 * themselves; whoever saves or deletes a category has to call them first.
 */
#include "pcmso/RiscosPadrao.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace RiscosPadrao {

namespace Sql = zk::data::Sql;
namespace P = RegistryPesquisa;

bool noPadrao(zk::data::Connection& c, int idAgente)
{
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM RISCOS_PADRAO WHERE ID_AGENTE = :A"),
        { { QStringLiteral("A"), idAgente } })
        .isValid();
}

std::optional<QString> categoria(zk::data::Connection& c, int idCategoria)
{
    // Zero and negative numbers count as no category and cost no query.
    if (idCategoria <= 0)
        return std::nullopt;
    // COALESCE turns a NULL description into a real text, so a category that exists without a
    // description is still told apart from a missing one, which gives nullopt.
    const QVariant v = Sql::value(c,
        QStringLiteral(
            "SELECT COALESCE(DESCRICAO, '') FROM RISCOS_PADRAO_CATEGORIA WHERE ID_CATEGORIA_RISCO_PADRAO = :K"),
        { { QStringLiteral("K"), idCategoria } });
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

QString textoFatorRisco(int idAgente, const QString& letra, const QString& descricao)
{
    return QStringLiteral("Fator de Risco: ") + QString::number(idAgente) + QStringLiteral("-(") + letra.trimmed()
        + QStringLiteral(")") + descricao;
}

// An agent can have one category only: to move it to another, its row must be eliminated and
// included again.
void inclui(zk::data::Connection& c, int idAgente, int idCategoria)
{
    if (!categoria(c, idCategoria))
        throw zk::ValidationError(QStringLiteral("Categoria não cadastrada"), QStringLiteral("ID_CATEGORIA"));
    // A row must name an agent of the catalogue.
    if (!Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENTE WHERE ID_AGENTE = :A"),
            { { QStringLiteral("A"), idAgente } })
             .isValid())
        throw zk::ValidationError(QStringLiteral("Fator de Risco não cadastrado."));
    zk::data::Transaction t(c);
    if (noPadrao(c, idAgente))
        throw zk::ValidationError(QStringLiteral("Fator de Risco já incluído nos Riscos Padrão"));
    // In RISCOS_PADRAO, ID_RISCO is the row's own sequential key, not the group letter that the
    // column of the same name holds in AGENTE. The number is drawn after the checks, so a refused
    // inclusion does not use one up.
    Sql::exec(c, QStringLiteral("INSERT INTO RISCOS_PADRAO (ID_RISCO, ID_AGENTE, ID_CATEGORIA) VALUES (:K, :A, :C)"),
        { { QStringLiteral("K"), Sql::nextId(c, QStringLiteral("CODIGO_RISCO_PADRAO")) },
            { QStringLiteral("A"), idAgente }, { QStringLiteral("C"), idCategoria } });
    t.commit();
}

// Each row is joined to a single catalogue agent: if agent 12 exists in companies 1 and 3, MIN
// picks company 1. The category is a left join, so a row whose category is missing still appears,
// with CATEGORIA null. The agent's letter comes back as RISCO, because ID_RISCO is already the
// row's key.
P::Consulta lista(const QString& texto)
{
    P::Consulta c;
    QString condicao;
    // The alias "A" is passed along because the category table has a DESCRICAO too, and the
    // unqualified name would be ambiguous in the join.
    if (!texto.isEmpty())
        condicao = QStringLiteral(" WHERE ")
            + P::condicaoPadrao({ QString(), QStringLiteral("DESCRICAO"), P::Comparacao::Colacao },
                P::padraoLike(texto, true), c.params, QStringLiteral("A"));
    // One line per standard row: the agent of the lowest company when its
    // number exists in several.
    c.sql = QStringLiteral(
                "SELECT R.ID_RISCO, R.ID_AGENTE, R.ID_CATEGORIA, K.DESCRICAO AS CATEGORIA, "
                "A.CODIGO_ESOCIAL, A.ID_RISCO AS RISCO, A.DESCRICAO, A.DESCRICAO_ORDENADA FROM RISCOS_PADRAO R "
                "JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = (SELECT MIN(A2.ID_EMPRESA) "
                "FROM AGENTE A2 WHERE A2.ID_AGENTE = R.ID_AGENTE) LEFT JOIN RISCOS_PADRAO_CATEGORIA K ON "
                "K.ID_CATEGORIA_RISCO_PADRAO = R.ID_CATEGORIA")
        + condicao + QStringLiteral(" ORDER BY A.DESCRICAO_ORDENADA, R.ID_AGENTE");
    return c;
}

void elimina(zk::data::Connection& c, int idAgente)
{
    zk::data::Transaction t(c);
    Sql::exec(
        c, QStringLiteral("DELETE FROM RISCOS_PADRAO WHERE ID_AGENTE = :A"), { { QStringLiteral("A"), idAgente } });
    t.commit();
}

void validaCategoria(const QString& descricao)
{
    // Spaces alone count as no description.
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Favor informar a descrição da categoria."), QStringLiteral("DESCRICAO"));
}

// The obstacle is returned as a text rather than thrown, so the caller decides how to show it;
// nullopt means that no standard risk uses the category.
std::optional<QString> impedimentoCategoria(zk::data::Connection& c, int idCategoria)
{
    if (Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM RISCOS_PADRAO WHERE ID_CATEGORIA = :K"),
            { { QStringLiteral("K"), idCategoria } })
            .isValid())
        return QStringLiteral("Esta categoria não pode ser eliminada pois existe referencia a ela nos Riscos Padrão");
    return std::nullopt;
}

} // namespace RiscosPadrao
