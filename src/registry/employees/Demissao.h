#pragma once
// Rules of the dismissed employees, without widgets: the dismissal without
// exam, the cancel of a dismissal (simple, or with readmission), the
// dismissed and readmitted lists with their marks, the pending-exams lines
// and the look-ups behind the dismissed list's buttons.
//
// Every operation names its employee by his own client and number (the
// list's row, whatever client is selected) and is one transaction: it
// changes all it says or nothing. A refusal throws zk::ValidationError, a
// database failure zk::DbError, another desk's change zk::ConflictError.

#include "platform/common/Error.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace Demissao {

using zk::data::Connection;

// Who does it, for the audit rows.
struct Operador {
    int idEmpresa = 0;
    int idUsuario = 0;
    QString ip;
    QDateTime agora;
};

// Dismissal without exam -------------------------------------------------

extern const QStringList kAvisoSemExame; // the fixed warning, line by line
QString perguntaSemExame(const QString& nome);
extern const QString kSucessoSemExame; // "DEMISSÃO COM SUCESSO." + line break + "Consulte os demitidos"
extern const QString kErroSemExame;
// DEMITIDO "S", DATA_DEMISSAO the moment, the employee's readmission rows
// gone; READMITIDO as it was. An employee who is no longer active (another
// desk dismissed or removed him) throws zk::ConflictError.
void demiteSemExame(Connection& c, int idCliente, int codigo, const QDateTime& agora);

// Cancel of a dismissal ---------------------------------------------------

enum Acao { Nenhuma = 0, Simples = 1, Readmissao = 2 };
// The dialog's outcome as the action code: closed without confirming 0,
// item 0 "Simples cancelamento" 1, item 1 "Cancelamento com a READMISSÃO" 2.
Acao acaoDoDialogo(bool confirmado, int item);
extern const QString kDataReadmissaoInvalida; // "Data da Readmissão inexistente ou inválida"
// Throws zk::ValidationError with that text for a null or invalid date.
void validaDataReadmissao(const QDate& data);
extern const QString kPerguntaCancelamento; // "Confirma cancelamento da demissão?"
extern const QString kErroCancelamento;
extern const QString kListaVaziaCancelamento; // "Arquivo vazio. Cancelamento Impossível"
// The record list's refusal when a dismissal record's S-2220 event has gone
// past "A VALIDAR" / "S-2240 NÃO GERADO".
extern const QString kFichaComEventoEnviado;

// The employee's latest dismissal record (by DATA_EXAME, then ID_FICHA); none: 0.
int ultimaFichaDemissional(Connection& c, int idCliente, int codigo);

// Code 1: every dismissal record of the employee goes as the record list
// deletes one (child rows, S-2220 event with its exams and history, an
// EXC_FICHA_MEDICA audit row); refused whole (zk::ValidationError,
// kFichaComEventoEnviado) when any of their events was sent. Code 2: one
// readmission row dated `dataReadmissao` naming the latest dismissal record
// (0 without one), READMITIDO "S". Both: DEMITIDO cleared, DATA_DEMISSAO
// kept. An employee no longer dismissed throws zk::ConflictError.
void cancela(Connection& c, int idCliente, int codigo, Acao acao, const QDate& dataReadmissao, const Operador& op,
    const QString& nomeEmpregado);

// Lists ------------------------------------------------------------------

enum ItemBusca { BuscaCodigo = 0, BuscaNome = 1 };
struct ConsultaLista {
    QString sql;
    QVariantMap params;
};
// The dismissed employees (DEMITIDO "S") of the selected client, or of all
// clients, whose code or name (upper case, "win_ptbr") begins with `texto`,
// ordered by that column. Columns: ID_CLIENTE, CODIGO, NOME, DATA_DEMISSAO,
// DESCRICAO (sector), DESCRICAO_1 (function), RAZAO_SOCIAL_CLIENTE, FICHA
// ("Sim" when the latest occupational record, types 0 to 4, is a
// dismissal record; "Não" otherwise), SEM_FICHA (1: no record at all),
// each looked up under the row's own client. Empty text: no statement.
std::optional<ConsultaLista> consultaDemitidos(int idClienteSel, bool todosClientes, int item, const QString& texto);
// The readmitted employees of the selected client (active, READMITIDO "S",
// with a readmission row), by name; DATA_READMISSAO is the row's date.
ConsultaLista consultaReadmitidos(int idClienteSel);
extern const QString kSemReadmitidos; // "Não existem empregados readmitidos deste cliente."
bool temReadmitidos(Connection& c, int idClienteSel);

// The clinic's line of the printed list: RAZAO_SOCIAL - ENDERECO - BAIRRO -
// city - ESTADO - TELEFONE of the company's CLINICA row; empty without one.
QString linhaEmpresa(Connection& c, int idEmpresa);
// The columns of consultaDemitidos() the printed list prints, in its order.
extern const QStringList kCamposListagem; // CODIGO, NOME, DESCRICAO, DESCRICAO_1, RAZAO_SOCIAL_CLIENTE
// "Listagem de Empregados Demitidos" of the rows (values in kCamposListagem
// order, as the list shows them) under the clinic's line.
extern const QString kTituloListagem;
zk::report::PreparedReport relatorioDemitidos(Connection& c, int idEmpresa, const QVector<QVariantList>& linhas);

// Pending exams view --------------------------------------------------------
enum TipoLinha { Espacador = 0, Titulo = 1, ComResultado = 2, Comum = 3 };
struct LinhaPendencia {
    TipoLinha tipo = Comum;
    QString texto;
    bool operator==(const LinhaPendencia& o) const { return tipo == o.tipo && texto == o.texto; }
};
QString descResultado(const QString& codigo);
// The lines of the view for the employee's records under his client.
QVector<LinhaPendencia> linhasPendencias(Connection& c, int idEmpresa, int idCliente, int codigo, const QString& nome);

// Records button ("F.Médica A.S.O") ---------------------------------------
bool temFicha(Connection& c, int idCliente, int codigo);
bool temExamePendente(Connection& c, int idCliente, int codigo);
extern const QString kListaVaziaFicha;
extern const QString kSemFicha;
extern const QString kExamesPendentes;
extern const QString kSemCoordenador;
extern const QString kTituloSemCoordenador;

} // namespace Demissao
