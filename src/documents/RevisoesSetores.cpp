/*
 * Reads, checks and writes a client's PCMSO revision rows, and lists the client's sectors still in
 * use for ticking. An edit runs in order: `carregada` takes a snapshot of the row, `recusa` checks
 * the typed texts, and `grava` compares the snapshot with the table before it overwrites anything.
 * No state is held between calls, so the caller keeps the snapshot from load to save. The sector
 * half only reads the database; the ticks live in the caller's vector.
 */
#include "documents/RevisoesSetores.h"

#include "core/GeralDatas.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace RevisoesPCMSO {

namespace {
const QString kTabela = QStringLiteral("PCMSO_CONTROLE_REVISOES");
// This one list drives both the snapshot and the comparison in `grava`. A column the UPDATE writes
// but this list lacks would let another user's change to it be overwritten unnoticed.
const QStringList kColunas { QStringLiteral("ID_CLIENTE"), QStringLiteral("ITEM_REVISAO"),
    QStringLiteral("DATA_REVISAO"), QStringLiteral("ALTERACOES") };
} // namespace

std::optional<Recusa> recusa(const QString& numero, const QString& data, const QString& alteracoes)
{
    if (numero.trimmed().isEmpty())
        return Recusa { Campo::Numero, QStringLiteral("Favor informar o número da revisão.") };
    // Removing the mask characters tells an empty field from a wrong date: "__/__/____" becomes ""
    // and is refused here, while "31/02/2024" leaves "31022024" and goes on to the `DataValida`
    // test.
    QString digitos = data;
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (digitos.isEmpty())
        return Recusa { Campo::Data, QStringLiteral("Data inexistente ou inválida.") };
    if (!Geral::DataValida(data.trimmed()))
        return Recusa { Campo::Data, QStringLiteral("Data inválida.") };
    if (alteracoes.trimmed().isEmpty())
        return Recusa { Campo::Alteracoes, QStringLiteral("Favor informar a alteração da revisão.") };
    return std::nullopt;
}

QVector<Revisao> lista(Connection& c, int idCliente)
{
    QVector<Revisao> r;
    // ID_CODIGO settles the order of revisions that share a number, so the list does not shuffle
    // between reads.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT ID_CODIGO, ITEM_REVISAO, DATA_REVISAO, ALTERACOES FROM PCMSO_CONTROLE_REVISOES "
                            "WHERE ID_CLIENTE = :C ORDER BY ITEM_REVISAO, ID_CODIGO"),
             { { QStringLiteral("C"), idCliente } }))
        r.append(Revisao { l.value(0).toInt(), l.value(1).toInt(), l.value(2).toDate(), l.value(3).toString() });
    return r;
}

QVariantMap carregada(Connection& c, int idCodigo)
{
    return zk::data::loadRow(c, kTabela, { { QStringLiteral("ID_CODIGO"), idCodigo } }, kColunas);
}

int grava(Connection& c, int idCliente, const Revisao& r, const QVariantMap& carregadaAntes)
{
    zk::data::Transaction tr(c);
    int id = r.idCodigo;
    const zk::data::Params valores { { QStringLiteral("C"), idCliente }, { QStringLiteral("I"), r.item },
        { QStringLiteral("D"), r.data }, { QStringLiteral("A"), r.alteracoes } };
    if (id == 0) {
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_PCMSO_REVISAO")));
        zk::data::Params p = valores;
        p.insert(QStringLiteral("K"), id);
        Sql::exec(c,
            QStringLiteral("INSERT INTO PCMSO_CONTROLE_REVISOES (ID_CODIGO, ID_CLIENTE, ITEM_REVISAO, DATA_REVISAO, "
                           "ALTERACOES) VALUES (:K, :C, :I, :D, :A)"),
            p);
    } else {
        // The comparison runs in the same transaction as the UPDATE and before it; placed after,
        // it would see this save's own values. An insert has no earlier row and ignores
        // `carregadaAntes`.
        zk::data::requireUnchanged(c, kTabela, { { QStringLiteral("ID_CODIGO"), id } }, carregadaAntes, kColunas);
        zk::data::Params p = valores;
        p.insert(QStringLiteral("K"), id);
        Sql::exec(c,
            QStringLiteral("UPDATE PCMSO_CONTROLE_REVISOES SET ID_CLIENTE = :C, ITEM_REVISAO = :I, "
                           "DATA_REVISAO = :D, ALTERACOES = :A WHERE ID_CODIGO = :K"),
            p);
    }
    tr.commit();
    return id;
}

void elimina(Connection& c, int idCodigo)
{
    try {
        zk::data::Transaction tr(c);
        Sql::exec(c, QStringLiteral("DELETE FROM PCMSO_CONTROLE_REVISOES WHERE ID_CODIGO = :K"),
            { { QStringLiteral("K"), idCodigo } });
        tr.commit();
    } catch (const zk::Error& e) {
        // The new error keeps the cause as its detail: the original detail, or the original
        // message when that is empty. The transaction belongs to the try block, so it has already
        // ended here.
        throw zk::Error(QStringLiteral("Eliminação não processada."), e.detail().isEmpty() ? e.message() : e.detail());
    }
}

} // namespace RevisoesPCMSO

namespace SetoresSel {

QVector<Setor> ativos(zk::data::Connection& c, int idCliente)
{
    QVector<Setor> r;
    // The explicit IS NULL test is needed because in SQL NULL < 1 is not true, so sectors with an
    // empty flag would drop out.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C "
                            "AND (DESATIVADO IS NULL OR DESATIVADO < 1) ORDER BY DESCRICAO, CODIGO"),
             { { QStringLiteral("C"), idCliente } }))
        r.append(Setor { false, l.value(0).toInt(), l.value(1).toString() });
    return r;
}

// One ticked sector is enough to pass; an empty list is refused like a list without ticks.
std::optional<QString> recusa(const QVector<Setor>& setores)
{
    for (const Setor& s : setores)
        if (s.sel)
            return std::nullopt;
    return QStringLiteral("Favor checar pelo menos um setor.");
}

} // namespace SetoresSel
