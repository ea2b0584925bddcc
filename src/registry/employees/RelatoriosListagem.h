#pragma once
// The employee listings laid out on their templates (shipped as resources):
// the selected client's four forms, the six forms across clients and the
// birthday listing. The listing screens hand the rules' rows here and show
// the result in the preview; tests dump it. A broken template throws
// zk::Error.

#include "platform/report/PreparedReport.h"
#include "registry/employees/ListagemEmpregados.h"

#include <QDate>
#include <QString>

#include <vector>

namespace RelatoriosListagem {

struct Cabecalho {
    QString nomeCliente; // the selected client's name (selected client's listing)
    QString nomeEmpresa; // the clinic's line of the page footer
    QDate hoje; // the age's reference date
};

// Template and preview title of each form.
QString modeloCliente(ListagemEmpregados::Tipo tipo);
QString tituloCliente(ListagemEmpregados::Tipo tipo);
QString modeloClientes(ListagemEmpregados::TipoClientes tipo, bool naoAgrupar);
QString tituloClientes(ListagemEmpregados::TipoClientes tipo, bool naoAgrupar);

zk::report::PreparedReport cliente(
    const std::vector<ListagemEmpregados::Linha>& linhas, ListagemEmpregados::Tipo tipo, const Cabecalho& cab);
zk::report::PreparedReport clientes(const std::vector<ListagemEmpregados::Linha>& linhas,
    ListagemEmpregados::TipoClientes tipo, bool naoAgrupar, const Cabecalho& cab);
zk::report::PreparedReport aniversariantes(const std::vector<ListagemEmpregados::Aniversariante>& linhas,
    const ListagemEmpregados::Aniversarios& a, const Cabecalho& cab);

} // namespace RelatoriosListagem
