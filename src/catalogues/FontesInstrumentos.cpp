/*
 * Maps each of three similar tables to its names and saves their rows with one shared routine. For
 * a generating source or a work instrument the save also makes sure the other table knows the
 * description; a measuring instrument has no such counterpart. The duplicate check is not part of
 * grava(), so a caller that wants it has to run it first.
 */
#include "catalogues/FontesInstrumentos.h"

#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace FontesInstrumentos {

namespace {
const QString kDescricao = QStringLiteral("DESCRICAO");

// The table a saved row is mirrored into.
Tabela espelho(Tabela t)
{
    // Meaningful only for the two mirrored tables; a measuring instrument would map to Fonte,
    // which is why grava() returns before asking.
    return t == Tabela::Fonte ? Tabela::InstrumentoTrabalho : Tabela::Fonte;
}
} // namespace

QString nomeTabela(Tabela t)
{
    // The last case leaves the switch for the final return, so every path returns a name, and a
    // new enumerator would fall into the measuring instrument's table.
    switch (t) {
    case Tabela::Fonte:
        return QStringLiteral("PPRA_FONTE_GERADORA");
    case Tabela::InstrumentoTrabalho:
        return QStringLiteral("PPRA_INSTRUMENTO_TRABALHO");
    case Tabela::InstrumentoMedicao:
        break;
    }
    return QStringLiteral("PPRA_INSTRUMENTO_MEDICAO");
}

QString colunaChave(Tabela t)
{
    // Both instrument tables use the same key column name.
    return t == Tabela::Fonte ? QStringLiteral("ID_FONTE_GERADORA") : QStringLiteral("ID_INSTRUMENTO");
}

QString gerador(Tabela t)
{
    switch (t) {
    case Tabela::Fonte:
        return QStringLiteral("CODIGO_PPRA_FONTE_GERADORA");
    case Tabela::InstrumentoTrabalho:
        return QStringLiteral("CODIGO_PPRA_INST_TRABALHO");
    case Tabela::InstrumentoMedicao:
        break;
    }
    return QStringLiteral("CODIGO_PPRA_INST_MEDICAO");
}

void validaDescricao(Tabela t, const QString& descricao)
{
    if (!descricao.trimmed().isEmpty())
        return;
    throw zk::ValidationError(t == Tabela::Fonte ? QStringLiteral("Favor informar a Descrição da Fonte Geradora.")
                                                 : QStringLiteral("Favor informar a Descrição do Instrumento."),
        kDescricao);
}

// The edited row can find itself, so an edit is refused only when its description differs from the
// previous one. That comparison is exact: "Serra" changed to "serra" passes unless another row
// already reads "serra".
void validaDuplicado(
    zk::data::Connection& c, Tabela t, const QString& descricao, bool incluindo, const QString& descricaoAnterior)
{
    // The column's collation ignores case and accents; the rule compares exactly.
    bool existe = false;
    for (const QSqlRecord& r :
        Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM %1 WHERE DESCRICAO = :D").arg(nomeTabela(t)),
            { { QStringLiteral("D"), descricao } }))
        existe = existe || r.value(0).toString() == descricao;
    if (!existe)
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Registro já lançado."), kDescricao);
    if (descricao != descricaoAnterior)
        throw zk::ValidationError(
            QStringLiteral("Você está tentanto alterar este registro para um já existente."), kDescricao);
}

QVariant grava(
    zk::data::Connection& c, Tabela t, const QVariantMap& valores, bool incluindo, const QString& descricaoCarregada)
{
    const QString tabela = nomeTabela(t);
    const QString chave = colunaChave(t);
    const QString descricao = valores.value(kDescricao).toString();
    validaDescricao(t, descricao);
    QVariant id = valores.value(chave);
    // Opened before the conflict check, so the check, the row's own write and the mirrored insert
    // stand or fall together.
    zk::data::Transaction tr(c);
    if (incluindo) {
        // A key assigned earlier is kept; a null, zero or negative one is replaced from the
        // table's generator.
        if (id.isNull() || id.toLongLong() <= 0)
            id = Sql::nextId(c, gerador(t));
        Sql::exec(c, QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:ID, :D)").arg(tabela, chave),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), descricao } });
    } else {
        const QVariantMap k { { chave, id } };
        // Compares the stored description with the one the user loaded and must run before the
        // update, which would overwrite another user's change.
        zk::data::requireUnchanged(c, tabela, k, { { kDescricao, descricaoCarregada } }, { kDescricao });
        Sql::exec(c, QStringLiteral("UPDATE %1 SET DESCRICAO = :D WHERE %2 = :ID").arg(tabela, chave),
            { { QStringLiteral("ID"), id }, { QStringLiteral("D"), descricao } });
    }
    if (t == Tabela::InstrumentoMedicao) {
        tr.commit();
        return id;
    }
    const Tabela outra = espelho(t);
    // The mirrored row gets the trimmed text, while the row itself was saved as typed.
    const QString aparada = descricao.trimmed();
    // The count relies on the column's collation, so an entry differing only in case or accents
    // already counts as present and nothing is added.
    const int ha = Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DESCRICAO = :D").arg(nomeTabela(outra)),
        { { QStringLiteral("D"), aparada } })
                       .toInt();
    // The counterpart is never renamed. After editing "Serra" into "Serra circular" the other
    // table still has "Serra" and gains "Serra circular" if it was missing.
    if (ha == 0)
        Sql::exec(c,
            QStringLiteral("INSERT INTO %1 (%2, DESCRICAO) VALUES (:ID, :D)")
                .arg(nomeTabela(outra), colunaChave(outra)),
            { { QStringLiteral("ID"), Sql::nextId(c, gerador(outra)) }, { QStringLiteral("D"), aparada } });
    tr.commit();
    // This is the key of the row the caller saved; the key of a mirrored row is not reported.
    return id;
}

} // namespace FontesInstrumentos
