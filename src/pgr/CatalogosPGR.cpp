/*
 * Holds the rules of the three PGR catalogues, with one helper mapping each Catalogo to its table
 * and key column so that the same SQL serves them all. A deletion refuses a system row first, then
 * a row that other tables refer to, and deletes last, in one transaction. The refusals come back
 * as text, empty when there is none, so that a caller can ask before it acts. The rest aligns the
 * hazard code generator with its table and inserts the default criteria of a type.
 */
#include "pgr/CatalogosPGR.h"

#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace CatalogosPGR {

namespace {

struct Tabela {
    const char* tabela;
    const char* chave;
};

// The names are put into the SQL by arg(), since identifiers cannot be bound. A new Catalogo value
// needs its own case here, because whatever leaves the switch gets the criteria table.
Tabela tabela(Catalogo cat)
{
    switch (cat) {
    case Catalogo::Acoes:
        return { "PGR_TAB_ACOES", "ID_ACAO" };
    case Catalogo::Perigos:
        return { "PGR_TAB_PERIGOS", "ID_CODIGO" };
    case Catalogo::Criterios:
        break;
    }
    return { "PGR_TAB_DEF_AC_CRIT_MONIT", "ID_CODIGO" };
}

// Actions match the words anywhere in the text, hazards only as the whole trimmed text: "AÇÃO
// INDEFINIDA 2" is protected, "PERIGO INDEFINIDO 2" is not. Both comparisons are case sensitive,
// and criteria have no protected rows.
bool protegida(Catalogo cat, const QString& descricao)
{
    if (cat == Catalogo::Acoes)
        return descricao.contains(QStringLiteral("AÇÃO INDEFINIDA"));
    if (cat == Catalogo::Perigos)
        return descricao.trimmed() == u"PERIGO INDEFINIDO";
    return false;
}

QString descricaoDe(zk::data::Connection& c, Catalogo cat, int id)
{
    const Tabela t = tabela(cat);
    return Sql::value(c,
        QStringLiteral("SELECT DESCRICAO FROM %1 WHERE %2 = :ID").arg(QLatin1String(t.tabela), QLatin1String(t.chave)),
        { { QStringLiteral("ID"), id } })
        .toString();
}

} // namespace

// Judges by the description alone, so pass the stored one; a text already changed on screen may no
// longer match.
QString recusaAlteracao(Catalogo cat, const QString& descricao)
{
    if (!protegida(cat, descricao))
        return {};
    return cat == Catalogo::Acoes
        ? QStringLiteral("Edição padrão do sistema. Não pode ser editada !!!")
        : QStringLiteral("Este perigo não pode ser editado pois é registro padrão do sistema.");
}

QString recusaEliminacao(Catalogo cat, const QString& descricao)
{
    if (!protegida(cat, descricao))
        return {};
    return cat == Catalogo::Acoes
        ? QStringLiteral("Edição padrão do sistema. Não pode ser eliminada !!!")
        : QStringLiteral("Este perigo não pode ser eliminado pois é registro padrão do sistema.");
}

// Gives the table, the column and the refusal for each place that may use a row of the catalogue.
// A new table that refers to a catalogue must be added here, or elimina will not look in it.
QList<RegistryPesquisa::Referencia> referencias(Catalogo cat)
{
    switch (cat) {
    case Catalogo::Acoes:
        return { { QStringLiteral("PGR_PLANO_ACAO"), QStringLiteral("ID_ACAO"),
            QStringLiteral("Esta ação não pode ser eliminada pois existe(m) pgr(s) cadastrado(s) fazendo referencia a "
                           "ela. !!!") } };
    case Catalogo::Perigos:
        return { { QStringLiteral("PGR_PLANO_ACAO"), QStringLiteral("ID_PERIGO"),
                     QStringLiteral(
                         "Registro não pode ser eliminado pois existem referencias a ele no Plano de Ações.") },
            { QStringLiteral("PGR_INVENTARIO_PERIGOS_RISCOS"), QStringLiteral("ID_PERIGO"),
                QStringLiteral("Registro não pode ser eliminado pois existem referencias a ele no Inventário de "
                               "Riscos.") } };
    case Catalogo::Criterios:
        break;
    }
    return {};
}

// An empty list, as for the criteria, is answered without a query.
QString referencia(zk::data::Connection& c, Catalogo cat, int id)
{
    const auto refs = referencias(cat);
    return refs.isEmpty() ? QString() : RegistryPesquisa::primeiraReferencia(c, refs, id);
}

// A description of blanks only is refused as well.
void validaDescricao(const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(kFavorDescricao, QStringLiteral("DESCRICAO"));
}

void elimina(zk::data::Connection& c, Catalogo cat, int id)
{
    zk::data::Transaction t(c);
    // The description is read from the table here, not taken from the caller, so the protection
    // rests on what is stored now.
    if (const QString r = recusaEliminacao(cat, descricaoDe(c, cat, id)); !r.isEmpty())
        throw zk::Error(r);
    if (const QString r = referencia(c, cat, id); !r.isEmpty())
        throw zk::Error(r);
    const Tabela x = tabela(cat);
    Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(QLatin1String(x.tabela), QLatin1String(x.chave)),
        { { QStringLiteral("ID"), id } });
    t.commit();
}

// Brings the generator to the highest ID_CODIGO, so that the next step of 1 gives a free code.
// With a maximum of 120 and the generator at 100, D is 20 and the next code is 121; with the
// generator at 130, D is -10 and it goes back to 120. Firebird generators stand outside
// transaction control, so a rollback would not undo the move.
void ajustaGeradorPerigos(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    // COALESCE makes an empty table count as 0.
    const qint64 maior
        = Sql::value(c, QStringLiteral("SELECT COALESCE(MAX(ID_CODIGO), 0) FROM PGR_TAB_PERIGOS")).toLongLong();
    // A step of 0 reads the generator without moving it; RDB$DATABASE has a single row, so the
    // call runs once.
    const qint64 atual
        = Sql::value(c, QStringLiteral("SELECT GEN_ID(CODIGO_PGR_TAB_PERIG_FONT_RSC, 0) FROM RDB$DATABASE"))
              .toLongLong();
    // Moved by the difference: a plain statement, not a change of schema.
    Sql::value(c, QStringLiteral("SELECT GEN_ID(CODIGO_PGR_TAB_PERIG_FONT_RSC, CAST(:D AS BIGINT)) FROM RDB$DATABASE"),
        { { QStringLiteral("D"), maior - atual } });
    t.commit();
}

// garanteCriteriosPadrao inserts them in this order, so their generated ids rise in the same
// order.
const QStringList& criteriosPadrao()
{
    static const QStringList l { QStringLiteral("Nenhuma ação é necessária"),
        QStringLiteral("Monitoramento periódico não necessário"), QStringLiteral("Anual"),
        QStringLiteral("Monitorar após adotar medidas de controle"), QStringLiteral("Controle necessário"),
        QStringLiteral("Informação adicional necessária") };
    return l;
}

// Gives the number of rows inserted: 6 for a type that had none, otherwise 0. A single row of the
// type is enough to stop it, so defaults removed one by one do not come back while any row is
// left.
int garanteCriteriosPadrao(zk::data::Connection& c, const QString& tipo)
{
    zk::data::Transaction t(c);
    // Only the presence of a row matters: the query gives 1 for the first one found, and no valid
    // value when there is none.
    if (Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM PGR_TAB_DEF_AC_CRIT_MONIT WHERE TIPO = :T"),
            { { QStringLiteral("T"), tipo } })
            .isValid())
        return 0;
    for (const QString& d : criteriosPadrao())
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_TAB_DEF_AC_CRIT_MONIT (ID_CODIGO, TIPO, DESCRICAO) VALUES "
                           "(NEXT VALUE FOR CODIGO_PGR_TAB_CRITERIOS, :T, :D)"),
            { { QStringLiteral("T"), tipo }, { QStringLiteral("D"), d } });
    t.commit();
    return int(criteriosPadrao().size());
}

} // namespace CatalogosPGR
