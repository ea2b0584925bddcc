#pragma once
// The complementary exams requested in a period that still have no result
// (TfrmRelExamesPendentes), of active clients: one bound query, the rows
// sorted by client and employee, and the report grouped by client, employee
// and record. The client is the one the screen's list carries by id. No
// widgets; database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace RelExamesPendentes {

struct Filtro {
    QDate inicial, final_;
    int idCliente = 0; // 0: "Todos"
    QString nomeCliente;
    QString codigoExame; // empty: "Todos"
    QString textoExame;
};

struct Linha {
    QString nomeCliente, cnpj;
    int idCliente = 0;
    int idFicha = 0;
    int codigoEmp = 0;
    QString nomeEmp, descSetor, descFuncao, descTipoExame;
    QDate dataExame;
    QString descExameComplem;
    QDate dataMarcacao;
    QString endereco, bairro, cep, cnae, telefone;
};

struct Dados {
    QList<Linha> linhas; // by client name and employee name
    bool cancelado = false;
};

std::optional<QString> recusa(const Filtro& f);
Dados seleciona(zk::data::Connection& c, int idEmpresa, const Filtro& f, const zk::Progresso& progresso = {});
QString nomeFiltro(const Filtro& f);
zk::report::PreparedReport relatorio(
    const Dados& d, const Filtro& f, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelExamesPendentes
