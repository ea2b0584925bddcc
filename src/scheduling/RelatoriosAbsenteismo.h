#pragma once
// The absenteeism reports: the absence listing ("RELATÓRIO DO ABSENTEÍSMO",
// with the clinic's header and the filter box) and the work-accident index
// (frRelAbsent, one line per employee and month).

#include "platform/report/Engine.h"
#include "scheduling/IndiceAbsenteismo.h"
#include "scheduling/ListagemAbsenteismo.h"

namespace zk::data {
class Connection;
}

namespace RelatoriosAbsenteismo {

struct Cabecalho {
    QString nomeEmpresa, endereco, cepCidadeEstado, telefone;
};
// The clinic's lines of the listing's header (CLINICA of the company).
Cabecalho cabecalho(zk::data::Connection& c, int idEmpresa);

zk::report::PreparedReport listagem(const QVector<ListagemAbsenteismo::Linha>& linhas, const Cabecalho& cab,
    const QString& filtro1, const QString& filtro2);
zk::report::PreparedReport indice(const QVector<IndiceAbsenteismo::Linha>& linhas);

} // namespace RelatoriosAbsenteismo
