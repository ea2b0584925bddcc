#pragma once
// Small shared domain routines that touch the database: the memorizer of
// print-dialog answers, the default positions of two pre-printed layouts,
// deletions of contract data, the referential check before a deletion,
// counters of a client's employees, the coordinator propagation, the
// sectors' responsible person, the complementary exam of a record, the
// document variables of programme texts, and the company-data lookup by
// CNPJ over HTTPS. Screens of most subsystems call them.
//
// Routines described as writing "in their own step" work in a savepoint of
// the caller's transaction (or their own when none is active) and undo only
// their own rows on an error. Every routine lets database errors through to
// its caller; a false result is an answer, never a failed write.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

class QTextDocument;
class Sessao;
namespace zk::data {
class DataSet;
}

namespace Geral {

using zk::data::Connection;

// Memorizer: one answer per (module, question), in its own step; true once
// stored.
bool Grava_memorizador_prog(Connection& c, const QString& modulo, const QString& questao, const QString& opcao);
// "BOOLEAN": true for the answer "1"; "INTEGER": the answer as a number (0
// without a row; throws zk::Error when it is not a number); otherwise an
// invalid QVariant.
QVariant Le_memorizador(Connection& c, const QString& modulo, const QString& questao, const QString& tipo);

// Default positions written into the current row (inserted or edited by the
// caller, who posts it) of CONFIGURA_CABECALHO / CONFIGURA_ASO_ESPECIFICO_4.
void ValoresPadrao(zk::data::DataSet& configuraCabecalho);
void ValoresPadraoAsoEspecifico4(zk::data::DataSet& configuraAso4);

// Deletions of the selected company's contract data; an empty service code
// means every service.
int DeletaItens(Connection& c, int idEmpresa, int idContrato, const QString& codigoServico);
int DeletaReceber(Connection& c, int idEmpresa, int idContrato, const QString& codigoServico);
int DeletaServicos(Connection& c, int idEmpresa, int idContrato);

// True when no row of the table has the column equal to the value (safe to
// delete). Table and column are names fixed in the calling code.
enum class EscopoIntegridade { Nenhum, Cliente, Empresa };
bool Integridade(Connection& c, const QVariant& valor, const QString& coluna, const QString& tabela,
                 EscopoIntegridade escopo, int idClienteSel = 0, int idEmpresaSel = 0);

// On the current row of the employee data set; posts it.
void AtribuiFuncaoSetorAdmissao(zk::data::DataSet& empregado, int codigoFuncao, int codigoSetor);
void AtribuiFuncaoSetorEmpregado(zk::data::DataSet& empregado, int codigoFuncao, int codigoSetor);

bool SetorDesativado(Connection& c, int idCliente, int codigoSetor);
bool ClienteIsIndAlimento(Connection& c, int idCliente);
int CalcQtdTrabSetor(Connection& c, int idCliente, int codigoSetor);     // active only
int QtdEmpregadoFuncao(Connection& c, int idCliente, int codigoFuncao);  // dismissed included
int QtdEmpregadoSetor(Connection& c, int idCliente, int codigoSetor);    // dismissed included

// Adds the exam to the record unless it has it (on any date); own step.
// True when it was added, false when the record had it (nothing written).
// The request date is now unless given; the responsible stays null unless
// given.
bool IncluiExameComplementar_porcodigo(Connection& c, int idFicha, const QString& codigoExame,
    const QDateTime& marcacao = {}, std::optional<int> idResponsavel = std::nullopt);
// Stores the occupational reference exam of a record; own step. False when
// the record does not exist.
bool Grava_Exame_Ocupacional_Referencia(Connection& c, int idFicha, const QString& texto);

// SUPERVISOR's coordinating physician copied to every other operator of the
// session's company (the caller then reads the parameters again:
// TDMBase::releParametros).
void LancaMedicoCoordenadorTodosUsuarios(const Sessao& s);

// The client's PPRA responsible person written into its sectors that have
// none; false when the client is not active and coordinated or has no such
// person.
bool LancaResponsavelSetor(Connection& c, int idCliente);

// "<<<CLIENTE>>>" and "<<<ENDERECO_CLI>>>" (any case) replaced by the
// client's data in every text of the document.
void SubstituiVariaveisVelmora(Connection& c, int idCliente, QTextDocument& documento);

// Company data of a CNPJ from the lookup web service: GET base address +
// "office/" + CNPJ + "?maxAge=1" with the token in "Authorization". Any
// failure (connection, TLS, time-out, HTTP status, a body that is not JSON)
// gives nothing. The token is never logged.
std::optional<QJsonValue> ConsultaCNPJ_JA(const QString& cnpj, const QString& token);
// The same with the installation's token (setting "TokenConsultaCNPJ").
std::optional<QJsonValue> ConsultaCNPJ_JA(const QString& cnpj);
// The answer's JSON text itself, for readers that need its members in the
// order the service wrote them (a QJsonObject sorts them by name).
std::optional<QByteArray> RespostaConsultaCNPJ_JA(const QString& cnpj, const QString& token);
std::optional<QByteArray> RespostaConsultaCNPJ_JA(const QString& cnpj);
// Installation settings of the service.
QString EnderecoConsultaCNPJ(); // "EnderecoConsultaCNPJ", default "https://api.cnpja.com/"
int TempoLimiteConsultaCNPJ();  // "TempoLimiteConsultaCNPJ" in ms, default 20000

} // namespace Geral
