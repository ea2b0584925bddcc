#pragma once
// The occupation classification search (ES_CBO_OCUPACAO with its family
// ES_CBO_FAMILIA, synonyms ES_CBO_SINONIMO and template ES_CBO_TEMPLATE),
// read-only and without widgets. Every value is a bound parameter.

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::data {
class Connection;
}

namespace ConsultaCBO {

enum class Item { Ocupacao, CBO };

struct Ocupacao {
    QString cbo;
    QString nome;
    QString codFamilia;
    int codIntOcup = 0;
};
// "CBO": the code contains the text, ordered by code; "Ocupação": the name
// contains it (case- and accent-blind), ordered by name. A blank text lists
// every occupation in the item's order.
QList<Ocupacao> pesquisa(zk::data::Connection& c, Item item, const QString& texto);

struct Familia {
    QString titulo;
    QString descricao; // the summary description; empty when the family has none
    QString condicoes; // the template's working conditions
    QString formacao; // the template's training and experience
};
Familia familia(zk::data::Connection& c, const QString& codFamilia);
// The occupation's synonyms ordered by name.
QStringList sinonimos(zk::data::Connection& c, int codIntOcup);

// The ministry's page that searches occupations by title, opened by
// "CBO (M.T.E.)": the installation setting EnderecoConsultaCBO, whose
// default is the ministry's site with the path
// /cbosite/pages/pesquisas/BuscaPorTitulo.jsf.
QString enderecoConsulta();

} // namespace ConsultaCBO
