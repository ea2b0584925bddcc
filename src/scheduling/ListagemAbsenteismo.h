#pragma once
// The absence listing of a client: the filters (a code 0 or an empty date
// means no filter), their checks, the selection and the two filter texts
// printed in the report's box. Read-only; a refused filter throws
// zk::ValidationError naming the field; database failures zk::DbError. Used
// by TfrmAbsent_Impressao.

#include <QDate>
#include <QString>
#include <QVector>

namespace zk::data {
class Connection;
}

namespace ListagemAbsenteismo {

struct Filtro {
    int idEmpregado = 0;
    int idTipo = 0;
    int idBairro = 0;
    int idCidade = 0;
    int idParecer = 0;
    int idEmissor = 0;
    int idMedico = 0;
    int idCid10 = 0;
    QDate saidaInicio, saidaFim, retornoInicio, retornoFim;
};

// The dates as typed: each filled one must be a date; the ends of a range
// in order. The field of the refusal: "SAIDA_INICIO", "SAIDA_FIM",
// "RETORNO_INICIO", "RETORNO_FIM".
struct Datas {
    QString saidaInicio, saidaFim, retornoInicio, retornoFim;
};
Filtro datas(const Datas& d, Filtro f);

struct Linha {
    int idAbsenteismo = 0;
    QString empregado;
    QString tipo, medico, parecer, emissor, cid10;
    QDate saida, retorno;
};
QVector<Linha> listagem(zk::data::Connection& c, int idCliente, const Filtro& f);

// The two texts of the filter box, one item a line.
QString filtro1(zk::data::Connection& c, int idCliente, const Filtro& f);
QString filtro2(zk::data::Connection& c, const Filtro& f);

} // namespace ListagemAbsenteismo
