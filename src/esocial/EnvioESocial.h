#pragma once
// Signing, sending, monitoring and queries of the panel's events through the
// eSocial engine: the signing run over the ticked rows, the send of each
// signed event as a batch of its own with its history entry, the three
// queries (by batch, by event id, by receipt) that store the government's
// answer and append it to the event's one history row, and the monitoring
// walk over the ticked rows.
//
// The event panel calls these with its connection, its configured engine and
// plain values; they show nothing. Every failure of one event is reported in
// the run's result and the run goes on: an engine failure marks the event,
// a database failure while storing an answer or a history row is listed in
// `errosGravacao` (the panel shows it and writes it to the error log). An
// event already authorised, or sent and still unanswered, is refused for an
// original signature or send. Engine failures inside a query end it with
// zk::esocial::ErroESocial (rows already stored keep their answers).

#include "core/Progresso.h"
#include "esocial/PainelESocial.h"
#include "esocial/engine/MotorESocial.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

inline const QString kXmlAEnviar = QStringLiteral("XML A ENVIAR");
inline const QString kXmlComProblemas = QStringLiteral("XML COM PROBLEMAS");
inline const QString kEnviadoESocial = QStringLiteral("ENVIADO ESOCIAL");
inline const QString kXmlEnviado = QStringLiteral("XML ENVIADO");
inline const QString kErroNoEnvio = QStringLiteral("ERRO NO ENVIO - FAVOR CHECAR O HISTÓRICO");
inline const QString kFinalizado = QStringLiteral("FINALIZADO");

// The wait window, its progress and the cancel request of a run.
using Progresso = zk::Progresso;

// What a run did, for the panel's messages.
struct ResultadoRun {
    int marcados = 0; // ticked rows of the client
    int processados = 0; // rows signed or sent (successfully or not)
    QStringList falhas; // "<key> - <name>: <error>" of each failed event
    QStringList recusados; // "<key> - <name>" of the rows refused as already authorised or in process
    QStringList errosGravacao; // database failures while storing an answer or a history row
    QString retorno; // the return memo's text (the last event's)
    bool cancelado = false;
    bool falhou() const { return !falhas.isEmpty(); }
};

// Authorised (a receipt or the status), or sent and still unanswered (a
// batch and no status yet): no original signature, send or restart.
bool jaAutorizadoOuEmProcesso(const QSqlRecord& evento);

// The ticked rows of the client, in key order.
std::vector<int> eventosMarcados(zk::data::Connection& c, Evento e, int idCliente);

// The engine's failure as stored in MOTIVO_INVALIDACAO: its text, code and detail.
QString textoDoErro(const std::exception& erro);

// Signs one event's ARQUIVO_XML_A_ASSINAR into ARQUIVO_XML_ASSINADO; false
// with `erro` when the engine refused or the row is gone (then nothing
// changes).
bool Assina_eSocial(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e, int idEvento,
    int idCliente, int idEmpregado, QString* erro = nullptr);

// "Assinar o XML gerado": each of `ids` (the list's order) ticked, generated
// ("GERADO" S) and with its generated XML is signed: "XML A ENVIAR" and
// ASSINADO "S", or "XML COM PROBLEMAS", ASSINADO "N" and the signer's error
// in MOTIVO_INVALIDACAO.
ResultadoRun AssinaXML(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e, int idCliente,
    const std::vector<int>& ids, const Progresso& p = {});

// One send: the signed bytes go to the engine as they are; the return text,
// the history entry ("ENVIO") and the row's batch id, sending time, ENVIADO
// and "ENVIADO ESOCIAL". Not `ok` when the engine failed (`erro`, nothing
// written) or when the batch id could not be stored (`erro` says so; the id
// stays in the history and in `retorno`).
struct ResultadoEnvio {
    bool ok = false;
    QString idLote;
    QString retorno;
    QString erro;
    QStringList errosGravacao;
};
ResultadoEnvio Envio_eSocial(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e, int idCliente,
    int idEvento, const QByteArray& assinado, int idUsuario);

// "Enviar ao eSocial (Original)": each of `ids` ticked, generated and signed
// is sent: "XML ENVIADO" with ENVIADO "S", or "ERRO NO ENVIO - FAVOR CHECAR O
// HISTÓRICO", ENVIADO "N" and the transport's error in MOTIVO_INVALIDACAO.
ResultadoRun EnviarESocial(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e, int idCliente,
    const std::vector<int>& ids, int idUsuario, const Progresso& p = {});

// The three queries. The answer is written to the event row `chave` of the
// kind (the batch query also sets the five flags of an authorised event) and
// appended to its history row; the receipt date is set only when a receipt
// arrives. An answer without events changes no row. A verdict counts only
// for the event asked about (the Id of the row's signed XML for the batch
// and receipt queries, the Id asked for by the id query) and an acceptance
// only with its receipt: any other answer leaves the row as it was and is
// listed in `erros`. A batch refused as a whole is the event's rejection,
// with the batch's code, text and occurrences.
struct ResultadoConsulta {
    QString retorno; // the return memo
    QByteArray xmlEnviado;
    QByteArray xmlRetornado;
    QStringList errosGravacao;
    QStringList erros; // answers not recorded, and why
};
ResultadoConsulta ConsultaEventoPeloLote(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int chave, bool reconsultar, const QString& idLote, int idUsuario);
ResultadoConsulta ConsultaEventoPeloId(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int chave, const QString& idEvento, int idUsuario);
ResultadoConsulta ConsultaEventoPeloRecibo(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int chave, const QString& recibo, int idUsuario);

// Whether the client generates and sends its events; whether it sends them.
bool clienteGeraEEnvia(zk::data::Connection& c, int idCliente);
bool clienteEnviaAoGoverno(zk::data::Connection& c, int idCliente);

// "Acessar S-2240": empty when the scope screen may open for the client
// (its last PCMSO base year has a formatting, or it has no base year), else
// the message that stops it.
QString confereAcessoS2240(zk::data::Connection& c, int idCliente);
inline const QString kClienteNaoEnvia = QStringLiteral(
    "O cliente em referencia NÃO GERA ou NÃO ENVIA eventos ao eSocial.\n\nFavor checar em Cadastro de Clientes se "
    "as opções abaixo estão marcadas: \n - Gerar Eventos para o eSocial \n - Enviar ao eSocial ");

// The monitoring walk: each of `ids` ticked and still open (not
// "FINALIZADO", no receipt, dated on or after `desde` for S-2220 and S-2240)
// is queried twice by its batch (the re-query flag by the age of its XML
// file and of its sending time); each of `ids` ticked with a rectification
// still unanswered has that rectification's batch queried (whatever its
// date and situation: an accepted event is the one rectified); then every
// authorised row of the kind with a receipt gets its five flags. `agora` is
// the clock (tests fix it).
struct ResultadoMonitoracao {
    int consultados = 0;
    QStringList falhas; // "<key> - <name>: <error>" of each answer not recorded
    QStringList errosGravacao;
    QString retorno;
    QByteArray xmlEnviado;
    QByteArray xmlRetornado;
    bool cancelado = false;
};
ResultadoMonitoracao Processa_eSocial(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int idCliente, const std::vector<int>& ids, const QDate& desde, int idUsuario, const Progresso& p = {},
    const std::function<QDateTime()>& agora = {});

// Rectifications -----------------------------------------------------------
//
// A rectification of an accepted event travels as a new event (indRetif 2,
// naming the receipt it corrects) and is kept beside the event row, in
// ES1_EVENTOS_RETIFICACOES: the row keeps the original's signed XML, batch
// and answer. Its accepted answer makes its receipt the event's (the one a
// later rectification names); a rejected one leaves the event authorised
// under its previous receipt.
struct Retificacao {
    int id = 0;
    int idEvento = 0;
    QString reciboRetificado; // the receipt it names
    QString lote;
    QDateTime envio;
    QString status; // "AUTORIZADO", "REJEITADO"; empty: no answer yet
    QString recibo; // its own receipt, once accepted
    QString mensagem;
    QByteArray assinado;
    QByteArray xmlRetorno;
};
// The client's rectifications of the event `chave` of the kind, oldest first.
std::vector<Retificacao> retificacoes(zk::data::Connection& c, Evento e, int idCliente, int chave);
// The latest one sent and still unanswered, if any.
std::optional<Retificacao> retificacaoPendente(zk::data::Connection& c, Evento e, int idCliente, int chave);

// The send of a rectification: the signed bytes to the engine as they are;
// the history entry ("ENVIO", naming the receipt rectified) and a new
// rectification row with the signed XML, the batch and the sending time.
// The event row is not touched. Not `ok` when the engine failed (`erro`,
// nothing written) or the batch could not be stored (`erro` says so; the
// batch stays in the history and in `retorno`).
ResultadoEnvio EnvioRetificacao_eSocial(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int idCliente, int idEvento, const QByteArray& assinado, const QString& reciboRetificado, int idUsuario);

// The query of a rectification's batch: the answer stored in its row and
// appended to the event's history; accepted with a receipt, the event row
// takes that receipt as its own ("AUTORIZADO"); rejected (or the batch
// refused as a whole), the event row is left as it was. An answer without
// events (the batch still in process) changes nothing; an answer for
// another Id than the rectification's, or an acceptance without receipt,
// leaves it waiting and is listed in `erros`.
ResultadoConsulta ConsultaRetificacaoPeloLote(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    const Retificacao& retificacao, bool reconsultar, int idUsuario);

// The five flags "S" on every authorised row with a receipt of the kind;
// a database failure is rolled back and reported (false).
bool marcaAutorizados(zk::data::Connection& c, Evento e);

} // namespace eSocial
