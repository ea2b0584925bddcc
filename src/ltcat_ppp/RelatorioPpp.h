#pragma once
// The PPP of a list of employees (`frPPP`): the work tables built from the
// employees' registries, occupational records, scope and recognition, CATs
// and professionals, and the report over them. Each employee is read with
// its own client (the PPP's company from ID_CLIENTE_PPP); nothing shared is
// written. No widgets: the screen shows the prepared pages.

#include "platform/report/DataSource.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"

#include <QDate>
#include <QList>

#include <memory>

namespace zk::data {
class Connection;
}

namespace RelatorioPpp {

// One employee to print (`mdEmpregadosPPP`).
struct Par {
    int idCliente = 0;
    int idEmpregado = 0;
};

struct Entrada {
    int idEmpresa = 0;
    int idUsuario = 0;
    QList<Par> empregados;
    QDate emissao; // "Data de Emissão"; invalid: today
};

// The work tables, under the names the report reads them by.
struct Tabelas {
    std::shared_ptr<zk::report::MemoryTable> ppp; // mdPPP (frdsPPP)
    std::shared_ptr<zk::report::MemoryTable> lotacao; // mdPPPLotacao (frdsPPPLotacao)
    std::shared_ptr<zk::report::MemoryTable> atividades; // mdPPPAtividades (frdsPPPAtividades)
    std::shared_ptr<zk::report::MemoryTable> exposicao; // mdPPPExposicao (frdsPPPExposicao)
    std::shared_ptr<zk::report::MemoryTable> cat; // mdPPPCat (frdsCat)
    std::shared_ptr<zk::report::MemoryTable> responsavelRegAmb; // mdPPPResponsavelRegAmb
    std::shared_ptr<zk::report::MemoryTable> responsavelMonBiol; // mdPPPResponsavelMonBiol
    Tabelas();
};

// `mdPPP`: one row per listed employee that exists, by name; the others
// are skipped.
void processaPPP(zk::data::Connection& c, const Entrada& e, Tabelas& t);

// The tables of one employee (the work of the report's before-print
// handler, once per employee): its items' lotação, activities and
// exposures, its CATs and the two responsible professionals. `linha` is
// the employee's row of `mdPPP`; the other tables are emptied first.
void preencheEmpregado(zk::data::Connection& c, const Entrada& e, int linha, Tabelas& t);

// A row of the selection list (`mdEmpregados`).
struct Empregado {
    QString nome;
    int idEmpregado = 0;
    int idCliente = 0;
    int idClientePPP = 0; // ID_CLIENTE_PPP when set, else the employee's client
};
// The employees of `idCliente` by name: the dismissed ones only, or all.
QList<Empregado> empregados(zk::data::Connection& c, int idCliente, bool soDemitidos);

// The template, its resources loaded.
zk::report::Template modelo();

// The report of the listed employees, one page group each.
zk::report::PreparedReport relatorio(zk::data::Connection& c, const Entrada& e);

} // namespace RelatorioPpp
