#pragma once
// The employees of active clients, not dismissed, without any medical
// record under their current client (TfrmRelSemFichaMedica), by sector or as
// one analytic list: one bound query in the layout's order and its report.
// The client is the one the screen's list carries by id. No widgets;
// database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace RelSemFichaMedica {

struct Linha {
    QString razaoSocial, cnpjFormatado;
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    int codigoFuncao = 0, codigoSetor = 0;
    QString descFuncao, descSetor;
};

// `porSetor`: by client, sector and name; otherwise by name, client, sector.
QList<Linha> seleciona(zk::data::Connection& c, int idCliente, bool porSetor);
QString tituloPreview(bool porSetor);
zk::report::PreparedReport relatorio(
    const QList<Linha>& linhas, bool porSetor, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelSemFichaMedica
