#pragma once
// "Gerar XML" of the event panel: each ticked event of a tab turned into its
// TX2 text (the event's template under the program's TX2 folder, filled from
// the event's row and, for S-2220 and S-2240, from its exam, agent,
// equipment and responsible rows), converted to schema-valid event XML by
// the engine, written to a file of its own in the output folder and stored
// in its row. The panel (screens/eSocialPainel) checks the ticks, chooses
// the folder and calls GeracaoXML with the ticked keys in grid order.
//
// A row becomes "A ENVIAR" only with the XML of this generation: the XML
// columns, GERADO, SITUACAO, the file name and the cleared signature are
// written together in one transaction after the engine returned the XML. A
// failure (template missing, a tag naming no column, a schema violation, a
// database error, another desk's change) stops the run; the failed event
// keeps its former state and events stored before it keep theirs.

#include "esocial/PainelESocial.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace eSocial {

// The template reader: the tag of a line ("[" through the first "]", empty
// when the line has none) and its key (the text before the first "[",
// trimmed; empty when the line has no "[").
QString RetornaCampoTX2(const QString& linha);
QString RetornaStringTX2(const QString& linha);

// The template of an event: "TX2_S-2220.TXT" (...) in `pasta`, line by
// line; throws zk::Error when it cannot be read.
QString arquivoTemplateTX2(const QString& pasta, Evento e);
QStringList leTemplateTX2(const QString& arquivo);

// The TX2 text of one event, one entry per line, from its template lines
// and its row (`SELECT *` of the event table). `idGrupoESocial` is the
// selected client's CLIENTE.ID_GRUPO_ESOCIAL. Throws zk::Error naming the
// tag when a field line names no column of the row.
// The kind of run: an original event, or the rectification of an accepted
// one (IDEEVENTO_INDRETIF "2" and IDEEVENTO_NRRECIBO its receipt).
enum class Execucao { Original, Retificacao };
QStringList montaTX2(zk::data::Connection& c, Evento e, const QStringList& modelo, const QSqlRecord& evento,
    int idGrupoESocial, Execucao execucao = Execucao::Original);

// The generated blocks, appended to `tx2`.
void IncluiExameComplXML(zk::data::Connection& c, int idEvento, QStringList& tx2);
// The agent blocks of an S-2240 event (its row gives the employee whose
// group holds the agents' descriptions).
void IncluiFatorRiscoAgeNocXML(zk::data::Connection& c, const QSqlRecord& evento, QStringList& tx2);
void IncluiEPIAgeNocXML(zk::data::Connection& c, int idEvento, int idCodigo, QStringList& tx2);
void IncluiRespAgeNocXML(zk::data::Connection& c, int idEvento, QStringList& tx2);

// A measure as "##########.####" with "." whatever the locale: at most four
// decimals, no trailing zeros, empty for null and for zero.
QString decimalTX2(const QVariant& valor);

// One part of a file name: accents reduced, then only letters, digits,
// "_", "." and "-" kept, never ".." and no leading dot.
QString parteNomeArquivo(const QString& texto);
// The run suffix: 3 random letters or digits and a random number of 5 digits.
QString sufixoExecucao();

// The base name of an event's XML file (without ".xml"). With the ERP
// prefix: prefix, "_s-2220_DT_", the date "DD_MM_YYYY", "_EMP_", the CPF,
// "_", the name; without: "ZK_S2220__DT_", the date, "_EMP_", the CPF, "_",
// the name, "_VOL" and the grid position; then "_EV" and the event id (two
// events of one employee in one run get different files) and "_" with the
// run suffix. The name is cut to its first 20 characters, blanks as "_".
struct NomeXML {
    QString prefixoERP; // TOTVS_ChaveInicioXML of the selected client
    QDate data;
    QString cpf;
    QString nome;
    int posicao = 0; // 1-based position in the grid
    int idEvento = 0;
    QString sufixo;
};
QString nomeBaseXML(Evento e, const NomeXML& n);

// The checks before a run over a tab's list rows: the message to show
// (title "Erro"), empty when the run may start.
QString checaSelecaoGeracao(Evento e, const std::vector<QSqlRecord>& linhas);

// A ticked event: its key and its 1-based position in the grid.
struct EventoMarcado {
    int id = 0;
    int posicao = 0;
};
// The ticked rows of a list (SELECAO above 0), in list order.
std::vector<EventoMarcado> eventosMarcados(Evento e, const std::vector<QSqlRecord>& linhas);

// The conversion of one TX2 text into event XML (the engine's
// gerarXmlPorTx2) with the sequence of the event's Id, drawn by the run
// from the database (sequenciaIdEvento); it throws on any failure.
using ConversorTX2 = std::function<QByteArray(const QString& tx2, int sequenciaId)>;

struct ParametrosGeracao {
    int idCliente = 0;
    QString pastaTemplates; // the program's TX2 folder
    QString pastaSaida; // the private temporary folder
    QString prefixoERP;
    QDate hoje;
    QString sufixo; // empty: drawn for the run
    std::function<void(int)> progresso; // 0..100
};

struct ResultadoGeracao {
    bool ok = true;
    int gerados = 0;
    int pulados = 0; // "FINALIZADO", accepted (a receipt) or gone
    QString erro; // the failure's text
};

// The run over the ticked events, in order (`GeracaoXMLS2210` and its
// siblings are this run for their kind).
ResultadoGeracao GeracaoXML(zk::data::Connection& c, Evento e, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p);
ResultadoGeracao GeracaoXMLS2210(zk::data::Connection& c, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p);
ResultadoGeracao GeracaoXMLS2220(zk::data::Connection& c, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p);
ResultadoGeracao GeracaoXMLS2221(zk::data::Connection& c, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p);
ResultadoGeracao GeracaoXMLS2240(zk::data::Connection& c, const std::vector<EventoMarcado>& marcados,
    const ConversorTX2& converte, const ParametrosGeracao& p);

// The wait text and the closing messages of a run.
QString textoAguardeGeracao(Evento e);
QString mensagemGeracao(Evento e, bool ok);

// The rectification of the client's accepted event `chave`: its TX2 from
// its row as for an original, marked as a rectification of its receipt, and
// converted. Nothing is written: the row keeps the original's XML and
// receipt. Throws zk::Error when the row has no receipt or on any failure.
QByteArray GeraXMLRetificacao(zk::data::Connection& c, Evento e, int idCliente, int chave,
    const QString& pastaTemplates, const ConversorTX2& converte);

} // namespace eSocial
