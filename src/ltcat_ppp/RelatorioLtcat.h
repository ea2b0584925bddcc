#pragma once
// The LTCAT report (`frxGeral`) and its delivery protocol
// (`frxProtocoloLTCAT`) built from what the assistant assembled: the pages
// the options show, one page group per ticked function with its risk,
// protection and instrument lists and its composed conclusion, the general
// summary with its observations and legal basis, and the variables both
// reports read. No widgets: the screen shows the prepared pages.

#include "ltcat_ppp/AssistenteLtcat.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Template.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace RelatorioLtcat {

struct Entrada {
    int idEmpresa = 0;
    int idUsuario = 0;
    int idCliente = 0;
    int idLtcat = 0;
    unsigned opcoes = 0; // AssistenteLtcat::Opcao
    bool mostrarTextoPadrao = false;
    AssistenteLtcat::Responsavel responsavel;
    QDate dataRealizacao;
    QString nomeCliente; // as the assistant shows it
    QList<QVariantMap> funcoes; // AssistenteLtcat::funcoes
    QList<AssistenteLtcat::Laudo> laudos;
};

// The variables that do not depend on the function being printed: the
// client's, the clinic's and the responsible's.
QVariantMap variaveisGerais(zk::data::Connection& c, const Entrada& e);

// The report of the ticked functions; the summary texts are composed from
// the same rows the summary prints.
// One of the two templates, its resources loaded.
zk::report::Template modelo(const QString& nome);

zk::report::PreparedReport geral(zk::data::Connection& c, const Entrada& e);
zk::report::PreparedReport protocolo(zk::data::Connection& c, const Entrada& e);

} // namespace RelatorioLtcat
