/*
 * Maintains the environment-update sequences of a client, each with the employees it covers.
 * Editing is a cycle: carregaSequencia takes a snapshot, the screen changes its own copy, and
 * gravaSequencia compares the snapshot with the database before it overwrites anything. Deleting a
 * sequence also removes the events made from it that were not authorised. Saving and deleting each
 * run in one transaction, since both touch several dependent tables.
 */
#include "esocial/Sequencias2240.h"

#include "esocial/EventosESocial.h"
#include "esocial/GeraS2240.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::exec;
using zk::data::Sql::rows;

namespace {
// The columns of a sequence the screen edits.
const QStringList& colunasEditadas()
{
    // Used for the load and for the check at saving; both must name the same columns, or the
    // comparison would not cover what the screen loaded.
    static const QStringList c { QStringLiteral("DATA"), QStringLiteral("DESCRICAO_DETALHADA") };
    return c;
}
} // namespace

// Lists every described sequence except those of a risk change. One without a description is left
// out too, because in SQL a comparison with null is not true.
QVector<Sequencia2240> sequenciasAtualizacao(zk::data::Connection& c, int idCliente)
{
    QVector<Sequencia2240> lista;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT ID_CODIGO, DATA, DESC_SEQUENCIA, DESCRICAO_DETALHADA FROM SEQUENCIA_2240 WHERE "
                            "ID_CLIENTE = :CLI AND DESC_SEQUENCIA <> :MUD ORDER BY DATA, ID_CODIGO"),
             { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("MUD"), kMudancaRiscos } }))
        lista.push_back({ inteiroDe(r, "ID_CODIGO"), dataDe(r, "DATA"), textoDe(r, "DESC_SEQUENCIA"),
            r.value(QStringLiteral("DESCRICAO_DETALHADA")).toString() });
    return lista;
}

QList<int> empregadosDaSequencia(zk::data::Connection& c, int idSequencia)
{
    QList<int> lista;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral(
                 "SELECT ID_EMPREGADO FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_CODIGO = :S ORDER BY ID_EMPREGADO"),
             { { QStringLiteral("S"), idSequencia } }))
        lista << inteiroDe(r, "ID_EMPREGADO");
    return lista;
}

// The result is the snapshot gravaSequencia needs later, so the screen has to keep it unchanged
// until it saves. It holds the edited columns and the employee list separately, as each is checked
// on its own.
SequenciaCarregada carregaSequencia(zk::data::Connection& c, int idSequencia)
{
    SequenciaCarregada l;
    l.linha = zk::data::loadRow(
        c, QStringLiteral("SEQUENCIA_2240"), { { QStringLiteral("ID_CODIGO"), idSequencia } }, colunasEditadas());
    l.empregados = zk::data::loadList(c, QStringLiteral("SEQUENCIA_2240_EMPREGADOS"),
        { { QStringLiteral("ID_CODIGO"), idSequencia } }, { QStringLiteral("ID_EMPREGADO") });
    return l;
}

// Returns the sequence's id, which a caller adding a new one does not know beforehand. An id of 0
// in `s` means a new sequence, and `carregada` is then not looked at.
int gravaSequencia(zk::data::Connection& c, int idCliente, Sequencia2240 s, const QList<int>& empregados,
    const SequenciaCarregada& carregada)
{
    // Set whatever the caller passed, so a sequence saved here appears in sequenciasAtualizacao
    // again.
    s.descricao = kAtualizacaoAmbiente;
    // The date box gives a valid date or none.
    if (!s.data.isValid())
        throw zk::ValidationError(QStringLiteral("Favor informar a data da atualização."), QStringLiteral("DATA"));
    if (s.detalhada.trimmed().isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Informe a descrição detalhada da atualização !!!"), QStringLiteral("DESCRICAO_DETALHADA"));
    if (empregados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Selecione pelo menos um empregado para a atualização."));
    // The sequence and its employees together: a failure leaves neither.
    zk::data::Transaction t(c);
    // Employee, sector and function on the sequence row are written as 1 whatever was ticked; the
    // ticked employees go to SEQUENCIA_2240_EMPREGADOS below.
    const QVariantMap valores { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_EMPREGADO"), 1 },
        { QStringLiteral("ID_SETOR"), 1 }, { QStringLiteral("ID_FUNCAO"), 1 },
        { QStringLiteral("DATA"), dataHora(s.data) }, { QStringLiteral("DESCRICAO_DETALHADA"), s.detalhada },
        { QStringLiteral("DESC_SEQUENCIA"), s.descricao } };
    if (s.id == 0) {
        // The id is drawn before the insert because the employee rows and the return value need it
        // as well.
        s.id = int(zk::data::Sql::nextId(c, QStringLiteral("CDOIGO_SEQUENCIA_2240")));
        QVariantMap novo = valores;
        novo.insert(QStringLiteral("ID_CODIGO"), s.id);
        insere(c, QStringLiteral("SEQUENCIA_2240"), novo);
    } else {
        // The row is locked by its check: the employees are rewritten from
        // the screen's ticks, so they must be the ones it loaded.
        zk::data::requireUnchanged(c, QStringLiteral("SEQUENCIA_2240"), { { QStringLiteral("ID_CODIGO"), s.id } },
            carregada.linha, colunasEditadas());
        // Has to run before the deletes below, which would change the very list being compared.
        zk::data::requireListUnchanged(c, carregada.empregados);
        atualiza(c, QStringLiteral("SEQUENCIA_2240"), { { QStringLiteral("ID_CODIGO"), s.id } }, valores);
    }
    const Params seq { { QStringLiteral("S"), s.id } };
    // The employees are replaced as a whole instead of compared one by one: if 10 and 12 were
    // stored and 12 and 15 are ticked, both old rows go and 12 and 15 are inserted. The function
    // rows are cleared and not written again. For a new sequence the deletes normally find
    // nothing.
    exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240_FUNCOES WHERE ID_CODIGO = :S"), seq);
    exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_CODIGO = :S"), seq);
    for (int e : empregados)
        exec(c, QStringLiteral("INSERT INTO SEQUENCIA_2240_EMPREGADOS (ID_CODIGO, ID_EMPREGADO) VALUES (:S, :E)"),
            { { QStringLiteral("S"), s.id }, { QStringLiteral("E"), e } });
    t.commit();
    return s.id;
}

// Works from the outermost dependents inwards: the events' detail rows, the events, the sequence's
// functions and employees, then the sequence itself. Authorised events and their details stay,
// even though their sequence is removed.
void eliminaSequencia(zk::data::Connection& c, int idCliente, int idSequencia)
{
    zk::data::Transaction t(c);
    const Params seq { { QStringLiteral("S"), idSequencia } };
    const Params eventos { { QStringLiteral("S"), idSequencia }, { QStringLiteral("CLI"), idCliente },
        { QStringLiteral("AUT"), kAutorizado } };
    // The sequence's own events, by its code and client: other sequences of
    // the same description keep theirs.
    const QString deles = QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND "
                                         "SEQUENCIA_CODIGO = :S AND MENSAGERIA_STATUS_EVENTO <> :AUT");
    // The detail rows are found through the events they belong to, so they must go while those
    // events still exist; afterwards the subquery would select nothing and the details would be
    // left behind.
    for (const char* filha :
        { "ES1_EVENTOS_S_2240_AGE_NOC", "ES1_EVENTOS_S_2240_AGENOCEPI", "ES1_EVENTOS_S_2240_RESP" })
        exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EVENTO IN (%2)").arg(QLatin1String(filha), deles), eventos);
    // The condition repeats the one in `deles`. If one changes, the other must follow, or events
    // and details would no longer be removed together.
    exec(c,
        QStringLiteral("DELETE FROM ES1_EVENTOS_S_2240 WHERE ID_CLIENTE = :CLI AND SEQUENCIA_CODIGO = :S AND "
                       "MENSAGERIA_STATUS_EVENTO <> :AUT"),
        eventos);
    exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240_FUNCOES WHERE ID_CODIGO = :S"), seq);
    exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240_EMPREGADOS WHERE ID_CODIGO = :S"), seq);
    exec(c, QStringLiteral("DELETE FROM SEQUENCIA_2240 WHERE ID_CODIGO = :S AND ID_CLIENTE = :CLI"),
        { { QStringLiteral("S"), idSequencia }, { QStringLiteral("CLI"), idCliente } });
    // Until this point nothing is final, so a failed delete does not leave a sequence half
    // removed.
    t.commit();
}

} // namespace eSocial
