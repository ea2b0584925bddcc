/*
 * Stores, deletes and searches separate billing entries and their items, and fills an entry's
 * fields from a client record. The two save functions check the edited values first, then open a
 * transaction, draw a new key or compare the stored row with the loaded one, and pass named
 * parameters to escreve, which builds the INSERT or UPDATE. The header's column list feeds the
 * write, the comparison and the listing's SELECT, so a new column must be fit for all three. A
 * refusal or conflict leaves by exception before the commit. The search functions only build text
 * and parameters; their caller runs the statement.
 */
#include "billing/LancamentosParte.h"

#include "core/Enderecos.h"
#include "core/GeralLookups.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace Sql = zk::data::Sql;

namespace Faturamento {

namespace {

const QString cabecalho = QStringLiteral("FATURAMENTO_A_PARTE");
const QString itens = QStringLiteral("FATURAMENTO_A_PARTE_ITENS");

// Reads an edited amount that may arrive as null, text or a number. Null and blank text give a
// default Moeda. Text that does not parse becomes minus one cent, which the caller's test against
// Moeda() turns into a refusal naming the right column.
Moeda moedaDe(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString) {
        if (v.toString().trimmed().isEmpty())
            return {};
        if (auto m = Moeda::fromTexto(v.toString()))
            return *m;
        return Moeda::fromCentavos(-1); // no amount: refused as invalid
    }
    return Moeda::fromDouble(v.toDouble());
}

// Trims the value as text and stores blanks as NULL, so a field holding only spaces and an empty
// one end up alike in the table.
QVariant textoOuNulo(const QVariant& v)
{
    const QString s = v.toString().trimmed();
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// The columns other than the key, written as edited.
QStringList semChave(const QStringList& colunas, int n)
{
    // Counts on the column lists putting the key first: n is 1 for the header (ID_CODIGO) and 2
    // for the items (ID_CODIGO, ID_ITEM).
    return colunas.mid(n);
}

// Builds one statement from column names, each parameter bearing the name of its column: key
// ID_CODIGO and column NOME give "(ID_CODIGO, NOME) VALUES (:ID_CODIGO, :NOME)" or "SET NOME =
// :NOME WHERE ID_CODIGO = :ID_CODIGO". p must therefore hold every column of both lists. Names are
// joined into the SQL as they are, so they must come from the fixed lists and never from input.
void escreve(zk::data::Connection& c, const QString& tabela, const QStringList& chave, const QStringList& outras,
    const zk::data::Params& p, bool incluindo)
{
    QString sql;
    if (incluindo) {
        const QStringList todas = chave + outras;
        sql = QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + todas.join(QStringLiteral(", "))
            + QStringLiteral(") VALUES (:") + todas.join(QStringLiteral(", :")) + QStringLiteral(")");
    } else {
        QStringList sets, onde;
        for (const QString& col : outras)
            sets << col + QStringLiteral(" = :") + col;
        for (const QString& col : chave)
            onde << col + QStringLiteral(" = :") + col;
        sql = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
            + QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "));
    }
    // The full key is in the condition, so an UPDATE reaching no row means the row is gone. The
    // throw comes before the caller's commit.
    if (Sql::execAffected(c, sql, p) != 1)
        throw zk::Error(QStringLiteral("O registro foi alterado por outro usuário. Carregue-o novamente."));
}

} // namespace

// ID_CODIGO must stay first, because semChave drops the key by position.
const QStringList& colunasLancamento()
{
    static const QStringList c = { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_CLIENTE"),
        QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("NOME"), QStringLiteral("ENDERECO"), QStringLiteral("CIDADE"),
        QStringLiteral("ESTADO"), QStringLiteral("CEP"), QStringLiteral("CNPJ_CPF"), QStringLiteral("INSC_EST"),
        QStringLiteral("INSC_MUN"), QStringLiteral("COND_PAGAMENTO"), QStringLiteral("FONE"), QStringLiteral("ISSQN"),
        QStringLiteral("RETER_IRRF") };
    return c;
}

// The two key columns must stay first, in this order, for semChave(…, 2) to leave only the
// editable ones.
const QStringList& colunasItemLancamento()
{
    static const QStringList c = { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_ITEM"), QStringLiteral("ID_CLIENTE"),
        QStringLiteral("UN"), QStringLiteral("QUANT"), QStringLiteral("VLR_UNIT"), QStringLiteral("VLR_TOTAL"),
        QStringLiteral("DESCRICAO") };
    return c;
}

// All checks on the values run before the transaction opens, so a refused form costs no key and no
// database work. The first fault found is the one reported.
int gravaLancamento(zk::data::Connection& c, const QVariantMap& v, bool incluindo, const QVariantMap& carregado)
{
    const QDateTime data = v.value(QStringLiteral("DATA_LANCAMENTO")).toDateTime();
    // A valid date is not enough: 30 December 1899 and earlier count as no date, and 31 December
    // 1899 is the first one accepted.
    if (!data.isValid() || data.date() <= QDate(1899, 12, 30))
        throw zk::ValidationError(
            QStringLiteral("Data de Lançamento inexistente ou inválida"), QStringLiteral("DATA_LANCAMENTO"));
    if (v.value(QStringLiteral("NOME")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Nome/Razão Social inexistente."), QStringLiteral("NOME"));
    const QString uf = v.value(QStringLiteral("ESTADO")).toString().trimmed().toUpper();
    if (!uf.isEmpty() && !Enderecos::estados().contains(uf))
        throw zk::ValidationError(QStringLiteral("Estado inválido."), QStringLiteral("ESTADO"));
    // A missing rate reads as 0 and passes; both ends, 0 and 100, are allowed.
    const double issqn = v.value(QStringLiteral("ISSQN")).toDouble();
    if (issqn < 0 || issqn > 100)
        throw zk::ValidationError(QStringLiteral("ISSQN inválido."), QStringLiteral("ISSQN"));

    zk::data::Transaction t(c);
    int id = v.value(QStringLiteral("ID_CODIGO")).toInt();
    // A new entry ignores any ID_CODIGO in the map and takes the next key. An altered one is
    // compared with the row the user loaded, inside the same transaction as the write.
    if (incluindo)
        id = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_FAT_A_PARTE")));
    else
        zk::data::requireUnchanged(
            c, cabecalho, { { QStringLiteral("ID_CODIGO"), id } }, carregado, semChave(colunasLancamento(), 1));
    // Every column first goes in as trimmed text or NULL; the inserts after the loop replace those
    // that need a type or a rule of their own. Moving them before the loop would let the text
    // versions win.
    zk::data::Params p;
    for (const QString& col : colunasLancamento())
        p.insert(col, textoOuNulo(v.value(col)));
    p.insert(QStringLiteral("ID_CODIGO"), id);
    // An entry may have no client: 0, a negative or a missing value is stored as NULL, not as key
    // 0.
    const int cliente = v.value(QStringLiteral("ID_CLIENTE")).toInt();
    p.insert(QStringLiteral("ID_CLIENTE"), cliente > 0 ? QVariant(cliente) : QVariant());
    p.insert(QStringLiteral("DATA_LANCAMENTO"), data);
    p.insert(QStringLiteral("ESTADO"), uf.isEmpty() ? QVariant() : QVariant(uf));
    p.insert(QStringLiteral("ISSQN"), issqn);
    p.insert(QStringLiteral("RETER_IRRF"), v.value(QStringLiteral("RETER_IRRF")).toBool() ? 1 : 0);
    escreve(c, cabecalho, { QStringLiteral("ID_CODIGO") }, semChave(colunasLancamento(), 1), p, incluindo);
    t.commit();
    return id;
}

// The comparison comes first and shares the transaction with both deletes, so an entry changed
// elsewhere keeps its items too.
void eliminaLancamento(zk::data::Connection& c, int idCodigo, const QVariantMap& carregado)
{
    zk::data::Transaction t(c);
    zk::data::requireUnchanged(
        c, cabecalho, { { QStringLiteral("ID_CODIGO"), idCodigo } }, carregado, semChave(colunasLancamento(), 1));
    const zk::data::Params p = { { QStringLiteral("I"), idCodigo } };
    // The items refer to their entry: they go first.
    Sql::exec(c, QStringLiteral("DELETE FROM FATURAMENTO_A_PARTE_ITENS WHERE ID_CODIGO = :I"), p);
    Sql::exec(c, QStringLiteral("DELETE FROM FATURAMENTO_A_PARTE WHERE ID_CODIGO = :I"), p);
    t.commit();
}

// For example, 3 units at 12.50 give 37.50. gravaItemLancamento does not call this; it stores the
// total it is given.
Moeda totalItem(int quant, Moeda unitario)
{
    return unitario * quant;
}

int gravaItemLancamento(zk::data::Connection& c, const QVariantMap& v, bool incluindo, const QVariantMap& carregado)
{
    bool ok = false;
    // ok tells a missing or unreadable quantity from a real 0, which is accepted.
    const int quant = v.value(QStringLiteral("QUANT")).toInt(&ok);
    if (!ok || quant < 0)
        throw zk::ValidationError(QStringLiteral("Quantidade inexistente ou inválida."), QStringLiteral("QUANT"));
    if (v.value(QStringLiteral("UN")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Unidade inexistente."), QStringLiteral("UN"));
    if (v.value(QStringLiteral("DESCRICAO")).toString().trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Descricao inexistente."), QStringLiteral("DESCRICAO"));
    const Moeda unit = moedaDe(v.value(QStringLiteral("VLR_UNIT")));
    if (unit < Moeda() || !Moeda::recusa(unit).isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Valor Unitário inexistente ou inválido."), QStringLiteral("VLR_UNIT"));
    // The total is checked on its own and not against QUANT x VLR_UNIT, so a total typed by hand
    // is kept.
    const Moeda total = moedaDe(v.value(QStringLiteral("VLR_TOTAL")));
    if (total < Moeda() || !Moeda::recusa(total).isEmpty())
        throw zk::ValidationError(QStringLiteral("Valor Total inexistente ou inválido."), QStringLiteral("VLR_TOTAL"));

    const int codigo = v.value(QStringLiteral("ID_CODIGO")).toInt();
    zk::data::Transaction t(c);
    // The client is read from the header and overrides any ID_CLIENTE in the map, for new and
    // altered items alike, so item and entry agree.
    const QVariant cliente
        = Sql::value(c, QStringLiteral("SELECT ID_CLIENTE FROM FATURAMENTO_A_PARTE WHERE ID_CODIGO = :I"),
            { { QStringLiteral("I"), codigo } });
    int item = v.value(QStringLiteral("ID_ITEM")).toInt();
    if (incluindo) {
        // A null client above does not prove the entry is missing, since a header may have none.
        // Its key column is never null in a stored row, so this query settles whether the entry
        // still exists.
        if (Sql::value(c, QStringLiteral("SELECT ID_CODIGO FROM FATURAMENTO_A_PARTE WHERE ID_CODIGO = :I"),
                { { QStringLiteral("I"), codigo } })
                .isNull())
            throw zk::Error(QStringLiteral("O lançamento não existe mais."));
        item = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_FAT_A_PARTE_ITEM")));
    } else {
        zk::data::requireUnchanged(c, itens,
            { { QStringLiteral("ID_CODIGO"), codigo }, { QStringLiteral("ID_ITEM"), item } }, carregado,
            semChave(colunasItemLancamento(), 2));
    }
    const zk::data::Params p = { { QStringLiteral("ID_CODIGO"), codigo }, { QStringLiteral("ID_ITEM"), item },
        { QStringLiteral("ID_CLIENTE"), cliente },
        { QStringLiteral("UN"), v.value(QStringLiteral("UN")).toString().trimmed() },
        { QStringLiteral("QUANT"), quant }, { QStringLiteral("VLR_UNIT"), unit.toDouble() },
        { QStringLiteral("VLR_TOTAL"), total.toDouble() },
        { QStringLiteral("DESCRICAO"), v.value(QStringLiteral("DESCRICAO")).toString().trimmed() } };
    escreve(c, itens, { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_ITEM") }, semChave(colunasItemLancamento(), 2),
        p, incluindo);
    t.commit();
    return item;
}

void eliminaItemLancamento(zk::data::Connection& c, int idCodigo, int idItem)
{
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM FATURAMENTO_A_PARTE_ITENS WHERE ID_CODIGO = :I AND ID_ITEM = :T"),
        { { QStringLiteral("I"), idCodigo }, { QStringLiteral("T"), idItem } });
    t.commit();
}

// Fields are read by position in the SELECT, so its column order and the indexes below must change
// together.
QVariantMap dadosClienteLancamento(zk::data::Connection& c, int idCliente)
{
    const auto l = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, CNPJ_CPF, INSC_ESTADUAL, "
                       "INSC_MUNICIPAL, TELEFONE FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (l.empty())
        return {};
    const QSqlRecord& x = l.front();
    // The state is read ahead of the map because the city lookup needs it: CIDADE holds a number,
    // and the name is looked up from number and state.
    const QString uf = x.value(5).toString().trimmed();
    return { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("NOME"), x.value(0).toString().trimmed() },
        { QStringLiteral("ENDERECO"),
            x.value(1).toString().trimmed() + QStringLiteral("-") + x.value(2).toString().trimmed() },
        { QStringLiteral("CIDADE"), Geral::RetornaNomeCidade(c, x.value(3).toInt(), uf) },
        { QStringLiteral("CEP"), x.value(4).toString().trimmed() }, { QStringLiteral("ESTADO"), uf },
        { QStringLiteral("CNPJ_CPF"), x.value(6).toString().trimmed() },
        { QStringLiteral("INSC_EST"), x.value(7).toString().trimmed() },
        { QStringLiteral("INSC_MUN"), x.value(8).toString().trimmed() },
        { QStringLiteral("FONE"), x.value(9).toString().trimmed() } };
}

// Only a date search with both ends filled can be refused. Equal dates pass, and a missing end
// passes because consultaLancamentos then searches the start day alone.
QString recusaFiltroLancamento(const FiltroLancamento& f)
{
    if (f.pesquisa == PesquisaLancamento::Data && f.de.isValid() && f.ate.isValid() && f.ate < f.de)
        return QStringLiteral("Data final inferior a data inicial.");
    return {};
}

// What the user typed or picked goes into parameters only; the SQL text is made of constants. Each
// WHERE piece ends in a space because the ORDER BY is appended straight after it, with or without
// a condition.
ConsultaLancamento consultaLancamentos(const FiltroLancamento& f)
{
    ConsultaLancamento q;
    // Every header column: the maintenance page shows the listed row, and a
    // delete compares it with the stored one.
    q.sql = QStringLiteral("SELECT ") + colunasLancamento().join(QStringLiteral(", "))
        + QStringLiteral(" FROM FATURAMENTO_A_PARTE ");
    switch (f.pesquisa) {
    case PesquisaLancamento::Nome:
        if (!f.texto.trimmed().isEmpty()) {
            // CONTAINING finds the text anywhere in the name. The cast gives the parameter a type
            // and character set of its own to match the collation used on NOME.
            q.sql += QStringLiteral(
                "WHERE NOME COLLATE WIN_PTBR CONTAINING CAST(:T AS VARCHAR(80) CHARACTER SET WIN1252) ");
            q.parametros.insert(QStringLiteral("T"), f.texto.trimmed());
        }
        q.sql += QStringLiteral("ORDER BY NOME");
        break;
    case PesquisaLancamento::Data:
        if (f.de.isValid()) {
            q.sql += QStringLiteral("WHERE DATA_LANCAMENTO >= :DE AND DATA_LANCAMENTO < :ATE ");
            q.parametros.insert(QStringLiteral("DE"), f.de.startOfDay());
            // The upper bound is the start of the day after the last one, so entries with a time
            // of day are included: 10 to 12 March gives from 10 March 00:00 to before 13 March
            // 00:00. With no end date, 10 March alone runs to before 11 March.
            q.parametros.insert(QStringLiteral("ATE"), (f.ate.isValid() ? f.ate : f.de).addDays(1).startOfDay());
        }
        q.sql += QStringLiteral("ORDER BY DATA_LANCAMENTO, NOME");
        break;
    case PesquisaLancamento::Cliente:
        if (f.idCliente > 0) {
            q.sql += QStringLiteral("WHERE ID_CLIENTE = :C ");
            q.parametros.insert(QStringLiteral("C"), f.idCliente);
        }
        q.sql += QStringLiteral("ORDER BY ID_CLIENTE");
        break;
    }
    return q;
}

} // namespace Faturamento
