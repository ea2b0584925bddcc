#pragma once
// Rules of the partner companies (SUBCONTRATADA) and of the clients'
// contracts with them (SUBCONTRATADA_CONTRATO), without widgets: the save
// checks in their order with their messages, the write of the partner with
// its activity's risk grade and CIPA group in one transaction, the agenda
// entry of a new partner, and the delete refusals. TfrmSubContratada and
// TfrmSubContratada_Contrato call these. A failed check throws
// zk::ValidationError (message and field); a refused delete throws
// zk::Error; an altered row that another desk changed since it was loaded
// throws zk::ConflictError; database failures throw zk::DbError and write
// nothing.

#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
class DataSet;
}

namespace ParceirasRegras {

struct Parceira {
    QVariantMap campos; // the edited SUBCONTRATADA row, ID_SUBCONTRATADA included
    QString cnae;       // the activity box
    int risco = 0;      // "Grau de Risco"
    QString grupoCipa;  // "Grupo CIPA"
    QVariantMap carregados; // an alteration: the row as it was loaded
};

// Checks, then writes the row, CNAE.RISCO, CNAE.GRUPO and a new partner's
// agenda entry in one transaction. Returns the row as written.
QVariantMap salvaParceira(zk::data::Connection& c, const Parceira& p, bool incluindo);
// The checks alone (the row as it would be written).
QVariantMap validaParceira(zk::data::Connection& c, const Parceira& p, bool incluindo);
// Refuses while a client names the partner in any role; one transaction.
void eliminaParceira(zk::data::Connection& c, int idSubcontratada);

// A contract must have a number; written in one transaction. An alteration
// passes the row as it was loaded.
void salvaContrato(
    zk::data::Connection& c, const QVariantMap& campos, bool incluindo, const QVariantMap& carregados = {});
// Refuses while its client names the contract; one transaction.
void eliminaContrato(zk::data::Connection& c, int idCliente, int idContrato);

// The edited row of a registry screen as column -> value, with typed text
// turned into the column's own type (an emptied number box is null).
QVariantMap camposDoRegistro(const zk::data::DataSet& ds);
// The row as the data set read it, before the edit.
QVariantMap carregadosDoRegistro(const zk::data::DataSet& ds);

} // namespace ParceirasRegras
