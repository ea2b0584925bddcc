/*
 * Keeps a client's revision control rows: reads them, seeds them from the PGR table, checks, saves
 * and deletes them. Each writing function opens its own transaction and commits as its last
 * database step. A save validates first, then uses one column map both for the values it writes
 * and for the loaded image it compares with the stored row.
 */
#include "pgr/ControleRevisoesPGR.h"

#include "pgr/CamposPendentes.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Connection;

namespace ControleRevisoesPGR {

namespace {

const QString kTabela = QStringLiteral("PGR_CONTROLE_REVISAO");

// The keys serve as column names for the concurrency check and as parameter names in the INSERT
// and UPDATE, so a new column must be added to both statements too.
QVariantMap colunas(const Linha& l)
{
    return { { QStringLiteral("ID_SEQUENCIA"), l.ordem ? QVariant(*l.ordem) : QVariant() },
        { QStringLiteral("DESCRICAO"), l.descricao }, { QStringLiteral("DATA_REVISAO"), l.data } };
}

} // namespace

QList<Linha> lista(Connection& c, int idCliente)
{
    QList<Linha> l;
    // A NULL order stays empty instead of becoming 0, which lets valida tell a missing order from
    // a zero one.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, ID_SEQUENCIA, DESCRICAO, DATA_REVISAO FROM PGR_CONTROLE_REVISAO WHERE "
                            "ID_CLIENTE = :C ORDER BY ID_SEQUENCIA, ID_CODIGO"),
             { { QStringLiteral("C"), idCliente } }))
        l.append({ r.value(0).toInt(), r.value(1).isNull() ? std::nullopt : std::optional<int>(r.value(1).toInt()),
            r.value(2).toString().trimmed(), r.value(3).toDateTime() });
    return l;
}

int semeia(Connection& c, int idCliente)
{
    zk::data::Transaction t(c);
    const zk::data::Params cli { { QStringLiteral("C"), idCliente } };
    // A client with any row is left as it is, so a second call returns 0 and adds no duplicates.
    if (Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM PGR_CONTROLE_REVISAO WHERE ID_CLIENTE = :C"), cli).toInt()
        > 0)
        return 0;
    const auto pgrs = Sql::rows(c,
        QStringLiteral("SELECT REVISAO_DESCRICAO, DATA_INICIO FROM PGR WHERE ID_CLIENTE = :C ORDER BY ID_CODIGO"), cli);
    int n = 0;
    for (const QSqlRecord& r : pgrs)
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_CONTROLE_REVISAO (ID_CODIGO, ID_CLIENTE, ID_SEQUENCIA, DESCRICAO, "
                           "DATA_REVISAO) VALUES (NEXT VALUE FOR CODIGO_PGR_CONTROLE_REVISAO, :C, :N, :D, :T)"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("N"), ++n }, { QStringLiteral("D"), r.value(0) },
                { QStringLiteral("T"), r.value(1) } });
    t.commit();
    return n;
}

// Collects the missing fields before refusing. A reason made only of blanks counts as missing, but
// the order is checked only for presence, so 0 passes.
void valida(const Linha& l)
{
    CamposPendentes p;
    if (!l.ordem)
        p.falta(kSemOrdem, "ORDEM", QStringLiteral("Ordem"));
    if (l.descricao.trimmed().isEmpty())
        p.falta(kSemMotivo, "DESCRICAO", QStringLiteral("Motivo da Revisão"));
    if (!l.data.isValid())
        p.falta(kSemData, "DATA", QStringLiteral("Data da Revisão"));
    p.recusa();
}

int grava(Connection& c, int idCliente, const Linha& l, const Linha& carregada)
{
    valida(l);
    zk::data::Transaction t(c);
    // Works on a copy: " revisão anual " is stored as "REVISÃO ANUAL" while the caller's row keeps
    // its own text.
    Linha x = l;
    x.descricao = l.descricao.trimmed().toUpper();
    zk::data::Params p = colunas(x);
    p.insert(QStringLiteral("C"), idCliente);
    int id = l.idCodigo;
    if (id <= 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_PGR_CONTROLE_REVISAO")));
        p.insert(QStringLiteral("K"), id);
        Sql::exec(c,
            QStringLiteral("INSERT INTO PGR_CONTROLE_REVISAO (ID_CODIGO, ID_CLIENTE, ID_SEQUENCIA, DESCRICAO, "
                           "DATA_REVISAO) VALUES (:K, :C, :ID_SEQUENCIA, :DESCRICAO, :DATA_REVISAO)"),
            p);
    } else {
        // Compares against the values loaded earlier, not the new ones, and does so in the
        // transaction of the UPDATE.
        zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, colunas(carregada));
        p.insert(QStringLiteral("K"), id);
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_CONTROLE_REVISAO SET ID_SEQUENCIA = :ID_SEQUENCIA, DESCRICAO = :DESCRICAO, "
                           "DATA_REVISAO = :DATA_REVISAO WHERE ID_CODIGO = :K AND ID_CLIENTE = :C"),
            p);
    }
    t.commit();
    return id;
}

// The remaining rows keep their order numbers, so a deletion can leave a gap.
void elimina(Connection& c, int idCliente, int idCodigo)
{
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("DELETE FROM PGR_CONTROLE_REVISAO WHERE ID_CLIENTE = :C AND ID_CODIGO = :K"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), idCodigo } });
    t.commit();
}

} // namespace ControleRevisoesPGR
