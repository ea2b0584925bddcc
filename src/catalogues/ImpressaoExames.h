#pragma once
// The printed exam list: the exam types to choose from (every company and
// service group, or one category's), the category names for the choice,
// whether the sale price is printed, and the list's pages. Nothing here is
// written back: the prices changed for a printout stay in the printout. No
// widgets.

#include "platform/report/PreparedReport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
}

namespace ImpressaoExames {

struct Exame {
    bool selecao = false;
    QString CodExame;
    QString DescExame;
    QString CodServico;
    double ValorCusto = 0;
    double ValorVenda = 0;
    QString Categoria;
};

// The exam types ordered by description; `categoria` empty or "Todas": all.
QList<Exame> exames(zk::data::Connection& c, const QString& categoria = {});
// "Todas", then every category description in alphabetical order.
QStringList categorias(zk::data::Connection& c);
// PARAMETROS_GERAIS.EXPORTAR_DADOS = 1: the list shows the sale price.
bool mostraVenda(zk::data::Connection& c);
// "LISTAGEM DE EXAMES" of `exames` in their order, with the "Venda" column
// only when `venda`.
zk::report::PreparedReport relatorio(const QList<Exame>& exames, bool venda);

} // namespace ImpressaoExames
