#pragma once
// The descriptive report of contracts: for the selected company, each
// client's contract with its services and the exam prices of each service,
// for one client (by its id) or for all.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace DescritivoContratos {

// Whether the company has any contract (the report's opener refuses otherwise).
bool existemContratos(zk::data::Connection& c, int idEmpresa);

// The clients the screen offers: those with a contract in the own company
// (the only ones its report can print), by name.
struct Cliente {
    int id = 0;
    QString razaoSocial;
};
QList<Cliente> clientes(zk::data::Connection& c, int idEmpresa);

// One printed item with its service and contract, as texts.
struct Linha {
    int idCliente = 0;
    QString cliente, inicio, termino, valorContrato, qtdEmp, ilimitado, creditos, dia;
    QString item, servico, descServico, forma, entrada, qtdParc, fatFuturo, valorServico, valorEntrada, valorParcela,
        dataEntrada, dataPrimeira;
    QString codExame, descExame, valorItem;
};
// The company's rows (only `idCliente`'s with an id above 0), by client
// name, service code and exam description; a service is listed with the
// items whose exam exists in the catalogue.
QList<Linha> linhas(zk::data::Connection& c, int idEmpresa, int idCliente);
// The sum of the contracts' totals with the same restriction.
double total(zk::data::Connection& c, int idEmpresa, int idCliente);

zk::report::PreparedReport relatorio(const QList<Linha>& linhas, double total, const QDateTime& agora = {});

} // namespace DescritivoContratos
