#pragma once
// The delivery record of a printed programme document (DOCUMENTOS_ENTREGUES):
// one row per company, client, service and due date, edited when the print is
// repeated for the same due date and added otherwise. Rules only.

#include <QDate>
#include <QString>

namespace zk::data {
class Connection;
}

namespace EntregaDocumento {

using zk::data::Connection;

struct Entrega {
    int idEmpresa = 0;
    int idCliente = 0;
    int idUsuario = 0;
    QString servico; // "PCMSO"
    QDate vencimento; // end of the programme period
    int anoBase = 0;
    QDate dataEntrega; // the print date
};

// Writes the row in one transaction and returns its ID_DOCUMENTO; throws
// zk::Error "Gravação de dados em documentos entregues gerou erro.\n
// Consulte o administrador do sistema" (rolled back) on a database failure.
int registra(Connection& c, const Entrega& e);

} // namespace EntregaDocumento
