/*
 * Reads and writes the link rows that tie work instruments to a client's sector, and supplies the
 * pick lists for choosing them. Both readers of instruments go through one row-to-struct helper,
 * and both writers that add rows go through one insert helper. A full save takes the list read by
 * gravados before editing and hands it back to grava, which compares it with the stored rows under
 * a lock before rewriting them. An import only adds rows, so it takes no loaded list. Writers open
 * their own transaction and commit as their last database step.
 */
#include "registry/clients/InstrumentosSetor.h"

#include "core/RegistryPesquisa.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

namespace InstrumentosSetor {

using zk::data::Sql::exec;
using zk::data::Sql::rows;

namespace {
// The statement must select the id first and the description second, since columns are read by
// position. Row order is kept, so sorting belongs in the caller's SQL.
QList<Instrumento> instrumentos(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    QList<Instrumento> l;
    for (const QSqlRecord& r : rows(c, sql, p))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed() });
    return l;
}

QSet<int> idsDoSetor(zk::data::Connection& c, int idCliente, int codigoSetor)
{
    QSet<int> s;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral(
                 "SELECT ID_INSTRUMENTO FROM CLIENTE_SETOR_INST_TRAB WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } }))
        s.insert(r.value(0).toInt());
    return s;
}

// Neither checks for an existing row nor opens a transaction: grava and importa filter duplicates
// and hold the transaction around the calls.
void insere(zk::data::Connection& c, int idCliente, int codigoSetor, int id)
{
    exec(c,
        QStringLiteral(
            "INSERT INTO CLIENTE_SETOR_INST_TRAB (ID_CLIENTE, ID_SETOR, ID_INSTRUMENTO) VALUES (:C, :S, :I)"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor }, { QStringLiteral("I"), id } });
}
} // namespace

QList<Instrumento> doSetor(zk::data::Connection& c, int idCliente, int codigoSetor)
{
    // The inner join lists a link row only when its instrument exists in the catalogue. The id
    // settles the order of equal descriptions.
    return instrumentos(c,
        QStringLiteral("SELECT s.ID_INSTRUMENTO, i.DESCRICAO FROM CLIENTE_SETOR_INST_TRAB s "
                       "JOIN PPRA_INSTRUMENTO_TRABALHO i ON i.ID_INSTRUMENTO = s.ID_INSTRUMENTO "
                       "WHERE s.ID_CLIENTE = :C AND s.ID_SETOR = :S ORDER BY i.DESCRICAO, s.ID_INSTRUMENTO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } });
}

QList<Instrumento> catalogo(zk::data::Connection& c, const QString& texto)
{
    // The typed text is matched literally, its "%" and "_" included.
    zk::data::Params p;
    // The call also puts the bound pattern into p, so p has to travel with the statement that
    // receives cond.
    const QString cond = RegistryPesquisa::condicaoPadrao(
        { QString(), QStringLiteral("DESCRICAO"), RegistryPesquisa::Comparacao::MaiusculaColacao },
        RegistryPesquisa::padraoLike(texto.toUpper(), true), p);
    return instrumentos(c,
        QStringLiteral("SELECT ID_INSTRUMENTO, DESCRICAO FROM PPRA_INSTRUMENTO_TRABALHO WHERE %1 "
                       "ORDER BY DESCRICAO, ID_INSTRUMENTO")
            .arg(cond),
        p);
}

// Deleting an instrument the sector does not have matches no row and still commits normally.
void elimina(zk::data::Connection& c, int idCliente, int codigoSetor, int idInstrumento)
{
    zk::data::Transaction tr(c);
    exec(c,
        QStringLiteral("DELETE FROM CLIENTE_SETOR_INST_TRAB WHERE ID_CLIENTE = :C AND ID_SETOR = :S "
                       "AND ID_INSTRUMENTO = :I"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor },
            { QStringLiteral("I"), idInstrumento } });
    tr.commit();
}

// Taken before doSetor, this snapshot makes a change between the two reads surface as a conflict
// in grava. Taken after, it would include a row the screen never showed, and the save would drop
// that row.
zk::data::LoadedList gravados(zk::data::Connection& c, int idCliente, int codigoSetor)
{
    return zk::data::loadList(c, QStringLiteral("CLIENTE_SETOR_INST_TRAB"),
        { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_SETOR"), codigoSetor } },
        { QStringLiteral("ID_INSTRUMENTO") });
}

void grava(zk::data::Connection& c, int idCliente, int codigoSetor, const QList<int>& ids,
    const zk::data::LoadedList& carregados)
{
    zk::data::Transaction tr(c);
    // The sector's row serialises the saves of its list; the list is
    // rewritten whole, so it must still be the one the screen loaded.
    rows(c, QStringLiteral("SELECT CODIGO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S WITH LOCK"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } });
    // Compared after the lock and before the delete: a throw here leaves the transaction
    // uncommitted and the stored list as it was.
    zk::data::requireListUnchanged(c, carregados);
    exec(c, QStringLiteral("DELETE FROM CLIENTE_SETOR_INST_TRAB WHERE ID_CLIENTE = :C AND ID_SETOR = :S"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), codigoSetor } });
    // Repeated ids are written once, at their first appearance: 4, 7, 4 inserts 4 and 7. An empty
    // list leaves the sector without instruments.
    QSet<int> feitos;
    for (int id : ids)
        if (!feitos.contains(id)) {
            feitos.insert(id);
            insere(c, idCliente, codigoSetor, id);
        }
    tr.commit();
}

QList<SetorOrigem> setoresOrigem(zk::data::Connection& c, int idClienteOrigem, const QString& nomeDestino)
{
    QList<SetorOrigem> l;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C "
                            "AND ((DESATIVADO IS NULL) OR (DESATIVADO < 1)) ORDER BY DESCRICAO, CODIGO"),
             { { QStringLiteral("C"), idClienteOrigem } })) {
        const QString nome = r.value(1).toString();
        // The destination is recognised by its trimmed name, not its code, so a sector of the same
        // name at another client is left out too. Case matters in this comparison.
        if (nome.trimmed() != nomeDestino.trimmed())
            l.append({ r.value(0).toInt(), nome.trimmed() });
    }
    return l;
}

QList<ClienteOrigem> clientesOrigem(zk::data::Connection& c, int idClienteDestino)
{
    QList<ClienteOrigem> l;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND ID_CLIENTE <> :C "
                            "ORDER BY RAZAO_SOCIAL, ID_CLIENTE"),
             { { QStringLiteral("C"), idClienteDestino } }))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed() });
    return l;
}

int importa(zk::data::Connection& c, int idCliente, int codigoSetor, const QList<int>& ids)
{
    zk::data::Transaction tr(c);
    // Starts from the stored ids and grows with the inserts, which covers both existing rows and
    // repeats in the input. With 2 and 5 stored, importing 5, 8, 8 inserts 8 and returns 1.
    QSet<int> tem = idsDoSetor(c, idCliente, codigoSetor);
    int n = 0;
    for (int id : ids)
        if (!tem.contains(id)) {
            tem.insert(id);
            insere(c, idCliente, codigoSetor, id);
            ++n;
        }
    tr.commit();
    return n;
}

} // namespace InstrumentosSetor
