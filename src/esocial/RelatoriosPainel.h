#pragma once
// The rows of the event panel's printed lists: the government's answers of
// the ticked events ("Listar Histórico (protocolo)") and the eSocial invoice
// ("Faturar") at the client's contract prices. Nothing is written; the
// screens lay the rows out on their templates.

#include "esocial/PainelESocial.h"

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

struct LinhaHistorico {
    int IdEvento = 0;
    QString NomeCliente;
    QString NomeEmpregado;
    QDateTime MENSAGERIA_DATA_HORA_RECIBO; // invalid for S-2210
    QString MENSAGERIA_NR_EVENTO;
    QString MENSAGERIA_NR_RECIBO;
    QString MENSAGERIA_COD_STATUS;
    QString MENSAGERIA_MENSAGEM;
    QString MENSAGERIA_STATUS_EVENTO;
    QString TipoEvento;
    QString TipoServico;
    QVariant VlrGerarXML; // null on S-2221 rows (no generation is billed)
    QVariant VlrEnviarXML;
};

// The keys of the ticked rows of a list (SELECAO set).
std::vector<int> marcados(Evento e, const std::vector<QSqlRecord>& lista);

// "Favor selecionar pelo menos um evento para a listagem." when none is
// ticked; empty otherwise.
QString checaSelecaoListagem(Evento e, const std::vector<QSqlRecord>& lista);

// The answers of events `ids`, sorted by employee; a returned XML reporting
// a duplicate gives "EVENTO EM DUPLICIDADE" as the message.
std::vector<LinhaHistorico> historicoProtocolos(zk::data::Connection& c, Evento e, const std::vector<int>& ids);

struct PrecosESocial {
    QVariant gerar; // null on the S-2221 page
    double enviar = 0;
};
// The prices of the client's first contract (lowest ID_CONTRATO) in the own
// company; 0 without one.
PrecosESocial precosContrato(zk::data::Connection& c, int idEmpresa, int idCliente, Evento e);

// The invoice rows of the ticked events `ids`, sorted by employee, kind and service.
std::vector<LinhaHistorico> faturaESocial(
    zk::data::Connection& c, Evento e, const std::vector<int>& ids, const PrecosESocial& precos);

// The ASO-data export of the S-2220 page: one row per certificate behind a
// ticked event the government has not authorised, and its complementary
// exams (those not kept out of the events), for generating the events
// elsewhere.
struct DadosAso {
    int ID_CLIENTE = 0;
    int ID_EMPREGADO = 0;
    int ID_FICHA = 0;
    int ID_MED_EXAMINADOR = 0;
    int ID_MED_COORD = 0;
    QString NOME_EMPREGADO, RAZAO_SOCIAL, MATRICULA, COD_CATEG, RES_ASO_APTO_INAPTO, NOME_MED_EXAMINADOR,
        NR_CRM_EXAMINADOR, UF_CRM_EXAMINADOR, NOME_MED_COORD, NR_CRM_MED_COORD, UF_CRM_MED_COORD, CPF, CPF_CNPJ,
        TIPO_EXAME_CLINICO;
    QDate DATA_ASO;
};
struct ExameAso {
    QDate DATA_EXAME_COMPL;
    QString DESC_EXAME, ID_EXAME, COD_TAB_27, DESC_TAB_27;
};

// The ticked S-2220 rows not authorised.
int contaNaoAutorizados(const std::vector<QSqlRecord>& lista);
// "Favor selecionar pelo menos um evento NÃO AUTORIZADO para gerar o
// eSocial." when there is none; empty otherwise.
QString checaSelecaoDadosAso(const std::vector<QSqlRecord>& lista);
QString perguntaDadosAso(int n);
// The certificates' rows (their record of the client found), sorted by
// employee and record.
std::vector<DadosAso> dadosAso(zk::data::Connection& c, int idCliente, const std::vector<QSqlRecord>& lista);
// A certificate's complementary exams, by description.
std::vector<ExameAso> examesAso(zk::data::Connection& c, int idFicha);

// The listing's filter line from the panel's period (dd/MM/yy).
QString periodoDadosAso(const QDate& inicial, const QDate& final);

} // namespace eSocial
