/*
 * Records the delivery of a printed document by looking for a row with the same company, client,
 * service and due date, then updating it or inserting a new one. Lookup, id and write share one
 * transaction, and a database failure reaches the caller as a single operator message with the
 * driver's text as detail.
 */
#include "documents/EntregaDocumento.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace EntregaDocumento {

namespace Sql = zk::data::Sql;

int registra(Connection& c, const Entrega& e)
{
    try {
        zk::data::Transaction tr(c);
        const QVariant achado = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_DOCUMENTO FROM DOCUMENTOS_ENTREGUES WHERE ID_EMPRESA = :E "
                           "AND ID_CLIENTE = :C AND ID_SERVICO = :S AND DATA_VENCIMENTO = :V ORDER BY ID_DOCUMENTO"),
            { { QStringLiteral("E"), e.idEmpresa }, { QStringLiteral("C"), e.idCliente },
                { QStringLiteral("S"), e.servico }, { QStringLiteral("V"), e.vencimento } });
        // Printing again for a due date of 31/12/2024 finds the earlier row and reuses its id; a
        // due date of 31/12/2025 finds none and draws a new one.
        const bool novo = !achado.isValid() || achado.isNull();
        const int id = novo ? int(Sql::nextId(c, QStringLiteral("CODIGO_DOCUMENTO_ENTREGUE"))) : achado.toInt();
        // Both statements share these parameters. The base year goes into VENCIMENTO, while the
        // due date goes into DATA_VENCIMENTO.
        const zk::data::Params p { { QStringLiteral("ID"), id }, { QStringLiteral("E"), e.idEmpresa },
            { QStringLiteral("C"), e.idCliente }, { QStringLiteral("D"), e.dataEntrega },
            { QStringLiteral("V"), e.vencimento }, { QStringLiteral("U"), e.idUsuario },
            { QStringLiteral("A"), e.anoBase }, { QStringLiteral("S"), e.servico } };
        if (novo)
            Sql::exec(c,
                QStringLiteral("INSERT INTO DOCUMENTOS_ENTREGUES (ID_DOCUMENTO, ID_EMPRESA, ID_CLIENTE, DATA_ENTREGA, "
                               "DATA_VENCIMENTO, ID_USUARIO, VENCIMENTO, ID_SERVICO) "
                               "VALUES (:ID, :E, :C, :D, :V, :U, :A, :S)"),
                p);
        else
            Sql::exec(c,
                QStringLiteral("UPDATE DOCUMENTOS_ENTREGUES SET ID_CLIENTE = :C, DATA_ENTREGA = :D, "
                               "DATA_VENCIMENTO = :V, ID_USUARIO = :U, VENCIMENTO = :A, ID_SERVICO = :S "
                               "WHERE ID_DOCUMENTO = :ID AND ID_EMPRESA = :E"),
                p);
        tr.commit();
        return id;
    } catch (const zk::DbError& err) {
        throw zk::Error(QStringLiteral("Gravação de dados em documentos entregues gerou erro.\n"
                                       "Consulte o administrador do sistema"),
            err.message());
    }
}

} // namespace EntregaDocumento
