#pragma once
// The id-to-description lookups (`Geral::Retorna*`, `Geral2::Retorna*`), the
// two fixed code tables (exam type, risk group), the registry re-open
// routines and `Geral::ConfCliente`. Every screen calls them.
//
// Each lookup runs one statement with bound values on the connection it is
// given and returns one column of the first row found: 0 or the empty text
// when nothing matches. Text arguments compare exactly (case and accents
// count) unless noted. The members whose callers read further columns of
// the row return a `Linha` with the whole row. Database errors propagate as
// zk::DbError.

#include "platform/data/Connection.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

class ClienteSelecionado;
namespace zk::data {
class DataSet;
}

namespace Geral {

// A lookup's answer together with the row it came from.
struct Linha {
    QSqlRecord registro; // empty when nothing was found
    QVariant valor;      // the member's column; null when nothing was found

    bool achou() const { return !registro.isEmpty(); }
    QString texto() const { return valor.isNull() ? QString() : valor.toString(); }
    int inteiro() const { return valor.isNull() ? 0 : valor.toInt(); }
    QVariant campo(const QString& nome) const { return registro.value(nome); }
};

using zk::data::Connection;

Linha RetornaRazaoCliente(Connection& c, int idCliente);
// The company name alone (empty when there is no such client): the whole row
// is wide, and a name is all most readers need.
QString RazaoSocialCliente(Connection& c, int idCliente);
// Case- and accent-insensitive.
Linha RetornaCodigoCliente(Connection& c, const QString& razaoSocial);
Linha RetornaRazaoEmpresa(Connection& c, int idEmpresa);
QString RetornaDescSetor(Connection& c, int idCliente, int codigoSetor);
int RetornaCodSetor(Connection& c, int idCliente, const QString& descricao);
QString RetornaRespSetor(Connection& c, int idCliente, int codigoSetor);
QString RetornaDescFuncao(Connection& c, int idCliente, int codigoFuncao);
Linha RetornaCodFuncao(Connection& c, int idCliente, const QString& descricao);
// No query for id <= 0; without a state the code alone names the city.
QString RetornaNomeCidade(Connection& c, int idCidade, const QString& estado);
QString RetornaDescSetorEconomico(Connection& c, const QString& codigo);
int RetornaCodHolding(Connection& c, const QString& descricao);
QString RetornaDescHolding(Connection& c, int idHolding);
int RetornaCodRepresentante(Connection& c, const QString& razaoSocial);
Linha RetornaDescCliParceira(Connection& c, int idCliente);
QString RetornaNomeClienteAvulso(Connection& c, int idClienteAvulso);
// Blanks around the stored name and the argument are ignored.
Linha RetornaCodigoClienteAvulso(Connection& c, const QString& razaoSocial);
QString RetornaDescExameCompl(Connection& c, int idEmpresa, const QString& codigo); // any company
QString RetornaCodExameCompl(Connection& c, int idEmpresa, const QString& descricao); // any company
QString RetornaDescExameESocial(Connection& c, const QString& codigoExame);
QString RetornaDescCategoriaExame(Connection& c, int idCategoria);
int RetornaCodCategoriaExame(Connection& c, const QString& descricao);
QString RetornaDescAgente(Connection& c, int idEmpresa, int idAgente);
QString RetornaCodeSocial(Connection& c, int idEmpresa, int idAgente);
QString RetornaGrupoeSocial(Connection& c, int idEmpresa, int idAgente);
QString RetornaDescInstTrab(Connection& c, int idInstrumento);
QString RetornaDescInstMedicao(Connection& c, int idInstrumento);
QString RetornaDescMedidasControle(Connection& c, int idMedida);
QString RetornaDescFonteGeradora(Connection& c, int idFonte);
QString RetornaDescEPI(Connection& c, int idEpi);
QString RetornaDescEPC(Connection& c, int idEpc);
QString RetornaDescVacina(Connection& c, int idVacina);
QString RetornaDescCID10(Connection& c, const QString& codigo);
QString RetornaDescCategoriaRiscoPadrao(Connection& c, int idCategoria);
QString RetornaDescPerigo(Connection& c, int idPerigo);
QString RetornaDescAnexos(Connection& c, int idEmpresa, int idInformacao);
QString RetornaDescIntroducao(Connection& c, int idIntroducao, const QString& tipo);
QString RetornaNomeMedico(Connection& c, int idMedico);
int RetornaIdMedico(Connection& c, const QString& nome);
int RetornaCodigoMedico(Connection& c, const QString& nome);
QString RetornaCRM(Connection& c, const QString& nome);
Linha RetornaNomeResponsavel(Connection& c, int idResponsavel);
int RetornaCodigoClinicaResponsavel(Connection& c, const QString& nome);
QString RetornaNomeUsuario(Connection& c, int idUsuario); // any company
QString RetornaDescUsuario(Connection& c, int idEmpresa, int idUsuario);
int RetornaCodUsuario(Connection& c, int idEmpresa, const QString& nome);
Linha RetornaCodFornecedor(Connection& c, int idEmpresa, const QString& razaoSocial);
Linha RetornaCodConta(Connection& c, int idEmpresa, const QString& descricao);
Linha RetornaCodCentroCusto(Connection& c, int idEmpresa, const QString& descricao);
Linha RetornaCodHistorico(Connection& c, int idEmpresa, const QString& descricao);
Linha RetornaDescHistorico(Connection& c, int idEmpresa, int idHistorico);
QString RetornaDescServico(Connection& c, int idEmpresaSel, const QString& codigo);
Linha RetornaCodConvenio(Connection& c, int idEmpresa, const QString& razaoSocial);
Linha RetornaRazaoConvenio(Connection& c, int idEmpresa, int idConvenio);
int RetornaCodPaciente(Connection& c, const QString& nomePaciente);
QString RetornaNomePaciente(Connection& c, int idPaciente);
QString RetornaDescExameAMB92(Connection& c, int idAmb92);
QString RetornaCodProcedimentoAMB92(Connection& c, int idAmb92);
int RetornaCodExameAMB92(Connection& c, const QString& procedimento);
QString RetornaDescProcedimentoAMB92(Connection& c, const QString& codigo);
int RetornaCodExameProcedimentoAMB92(Connection& c, const QString& codigo);

// Fixed code tables (no database).
QString RetornaDescExame(const QString& tipoExame);   // "1" -> "PERIÓDICO"; empty for other codes
QString RetornaDescRisco(const QString& grupoRisco);  // reads the installation setting GrupoAcidenteSemMecanico
QString RetornaDescRisco(const QString& grupoRisco, bool grupoAcidenteSemMecanico);
bool GrupoAcidenteSemMecanico();                      // installation setting, default false

// Registry re-open routines. The tables are a fixed list; the order is a
// list of that table's columns (each optionally followed by " DESC"),
// checked against the database's own column list, so no text of a screen
// reaches the statement unchecked. Throws zk::Error for anything else.
enum class TabelaCliente { CLIENTE_SETOR, CLIENTE_FUNCAO, CENTRO_CUSTOS_CLIENTE, EMPREGADO, CLIENTE_AVULSO };
enum class TabelaEmpresa {
    CONTAS, HISTORICOS, CENTRO_CUSTOS, FORNECEDORES, TIPO_EXAME, AGENTE, SERVICOS, CONVENIOS, OPERADORES,
    INFORMACOES_ADICIONAIS
};
QString nomeTabela(TabelaCliente t);
QString nomeTabela(TabelaEmpresa t);
void MudaOrdem(Connection& c, zk::data::DataSet& q, TabelaCliente tabela, const QString& ordem, bool filtraCliente,
               int idClienteSel);
void MudaOrdemEmpresa(Connection& c, zk::data::DataSet& q, TabelaEmpresa tabela, const QString& ordem, bool filtraEmpresa,
                      int idEmpresaSel);

// Reads the selected client's context again (ClienteSelecionado::recarrega).
void ConfCliente(ClienteSelecionado& cliente);

} // namespace Geral

namespace Geral2 {

struct TRetCodExameEsocial {
    QString IdCodigo;
    QString Descricao;
};

using zk::data::Connection;

QString RetornaDescCentroCustoCliente(Connection& c, int idCliente, int codigo);
int RetornaCodCentroCustoCliente(Connection& c, int idCliente, const QString& descricao);
TRetCodExameEsocial RetornaCodTabela27(Connection& c, const QString& codigo);
Geral::Linha RetornaDescGrupoeSocial(Connection& c, int idGrupo);

} // namespace Geral2
