#pragma once
// The event panel's repair tools over the event rows: the restart of the
// whole process of the ticked events (so their source data can be corrected
// and the event validated, generated and sent again), the removal of one
// event with its detail rows, and the text service that drops square
// brackets. The panel (screens/eSocialPainelFerramentas) asks the questions;
// these return the refusal to show (empty when the work may go on) and
// throw zk::DbError on a database failure.

#include "esocial/EnvioESocial.h"
#include "esocial/PainelESocial.h"

#include <QSqlRecord>
#include <QString>

#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

// "Reiniciar todo o processo (VGE)" -----------------------------------------

inline const QString kNenhumParaReiniciar = QStringLiteral("Favor selecionar pelo menos um evento para a operação.");
inline const QString kTituloReinicio = QStringLiteral("Todo o processo de Validação/Geração/Envio será reiniciado.");

// The refusal of a restart over the tab's list rows (the ticked ones are
// read again from the database): nothing ticked, or a ticked event that is
// authorised or sent and still unanswered (its answer could never be matched
// once batch, protocol and receipt are gone).
QString checaReinicio(zk::data::Connection& c, Evento e, int idCliente, const std::vector<QSqlRecord>& linhas);

// The alert window's text of the restart.
QString textoAlertaReinicio(Evento e);

// The keys to restart: the ticked rows whose situation is not "FINALIZADO".
std::vector<int> eventosAReiniciar(Evento e, const std::vector<QSqlRecord>& linhas);

// Resets each event of the client: flags "N", "A VALIDAR", texts of the
// XML and of the government's answers emptied, their dates null. One
// transaction per event; a failed one is rolled back and the others go on.
// A row that is authorised, sent and unanswered, or "FINALIZADO" by now is
// left alone. Returns the count of rows reset.
int reiniciaEventos(zk::data::Connection& c, Evento e, int idCliente, const std::vector<int>& ids);

// "Excluir Evento" (S-2220 and S-2240) --------------------------------------

struct PedidoExclusao {
    QString erro; // the refusal (title "Erro"); empty: ask
    bool autorizado = false; // ask the authorised warning first
    int idEvento = 0;
    QString nome;
    int linha = -1; // the ticked row's position in the list
};
// The checks of an exclusion over the tab's list rows.
PedidoExclusao checaExclusao(Evento e, const std::vector<QSqlRecord>& linhas);
// The final question.
QString perguntaExclusao(const PedidoExclusao& p);
inline const QString kAvisoExclusaoAutorizado
    = QStringLiteral("O evento atualmente selecionado esta AUTORIZADO.\rTem certeza que deseja eliminá-lo?");
inline const QString kEventoRemovido = QStringLiteral("Evento removido com sucesso.");
// An authorised event removed here stays registered at the government.
inline const QString kEventoRemovidoAutorizado = QStringLiteral(
    "Evento removido com sucesso.\rO evento autorizado continua registrado no eSocial: esta exclusão o retira "
    "somente deste sistema.");
inline const QString kErroRemocao = QStringLiteral("Ocorreram erros ao tentar remover o evento.");

// Deletes the event of the client (`tipo` "S-2220" or "S-2240") with its
// exam, agent, equipment and responsible rows in one transaction; its
// history rows stay. False when the statement failed (rolled back); any
// other kind does nothing and gives true.
bool RemoveEvento(zk::data::Connection& c, int idCliente, int idEvento, const QString& tipo);

// "Visualizar XML Assinado": the event's signed XML, trimmed (empty when it
// was never signed or the row is gone).
QString xmlAssinado(zk::data::Connection& c, Evento e, int idCliente, int chave);
inline const QString kXmlNaoAssinado = QStringLiteral("Arquivo XML não assinado.");

// "Corrigir Nr. Evento/Nr. Recibo" ------------------------------------------

inline const QString kDigitosEvento = QStringLiteral("A quantidade de digitos do evento deve ser igual a 34.");
inline const QString kDigitosRecibo = QStringLiteral("A quantidade de digitos do recibo deve ser igual a 21.");
inline const QString kErroCorrecao = QStringLiteral("Atualização do Nr.Evento/Recibo gerou erro.");
// The refusal of a typed event id and receipt (both trimmed), empty when
// both have the exact forms the government's schemas give: "ID", the
// issuer kind, the 12-character issuer and 21 digits; "1.", a digit, "."
// and 19 digits.
QString checaCorrecao(const QString& idEvento, const QString& recibo);
// Writes the two numbers on the client's event of the kind (by ID_EVENTO,
// ID_CODIGO for S-2210 and S-2221), nothing else; a row authorised since it
// was listed is not touched. False when no row was written; throws
// zk::DbError (rolled back) on a database failure.
bool corrigeNrEventoRecibo(
    zk::data::Connection& c, Evento e, int idCliente, int chave, const QString& idEvento, const QString& recibo);

// "Exportar XML Gerado" -----------------------------------------------------

inline const QString kExportacaoIncompleta
    = QStringLiteral("Alguns eventos não puderam ser exportados pois não existem XMLs gerados.");
// The text from "<eSocial " through "</eSocial>" (a leading declaration
// dropped); the text unchanged when it holds no such element.
QString recortaESocial(const QString& xml);
struct ResultadoExportacao {
    int exportados = 0;
    bool incompleto = false; // a ticked, generated row had no file name
};
// Writes the generated XML of each ticked, generated row of the list (in
// list order) into `pasta` under its file name, trimmed to its eSocial
// element when the client's XML_IMPORTACAO_LOTE is above 0, and its signed
// XML, untrimmed, into `pasta`/ASSINADO (empty when never signed); files
// already there are overwritten. Throws zk::Error at the first file that
// cannot be written (files written before it stay).
ResultadoExportacao exportaXML(
    zk::data::Connection& c, Evento e, int idCliente, const std::vector<QSqlRecord>& linhas, const QString& pasta);

// "Enviar ao eSocial (Retificação)" ----------------------------------------

inline const QString kSemReciboRetificacao = QStringLiteral(
    "Este evento não possui um arquivo original enviado e autorizado para retificação.\rÉ preciso fazer um "
    "primeiro envio.");
inline const QString kRetificacaoPendente = QStringLiteral(
    "A retificação anterior deste evento (lote %1) ainda não tem a resposta do eSocial.\rUse \"Monitorar\" "
    "para lê-la antes de enviar outra retificação.");
// The event's receipt, read again (empty when none or the row is gone): the
// original's, or the latest accepted rectification's.
QString reciboDoEvento(zk::data::Connection& c, Evento e, int idCliente, int chave);
// The event's data columns refreshed from its source as it stands now (the
// record for S-2220, the employee's agents for S-2240; the CAT form writes
// the S-2210 row itself), its state, receipt, XML and history kept.
void atualizaDadosDaFonte(zk::data::Connection& c, Evento e, int idCliente, int chave);
// The rectification of the client's accepted event `chave`: its data
// refreshed from its source, its XML rebuilt from the row as a rectification
// of its receipt (GeraXMLRetificacao with the templates of `pastaTemplates`:
// schema-checked), signed and sent as a batch of its own
// (EnvioRetificacao_eSocial: the history entry and a rectification row with
// its signed XML and batch). The row keeps the original's XML, batch and
// receipt. Refused (`erro`, nothing sent) without a receipt or while an
// earlier rectification awaits its answer; an engine or source failure is
// `erro` with nothing sent; a database failure throws zk::DbError.
ResultadoEnvio enviaRetificacao(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int idCliente, int chave, const QString& pastaTemplates, int idUsuario);

// The text without any "[" or "]".
QString RemoveColchetes(const QString& texto);

} // namespace eSocial
