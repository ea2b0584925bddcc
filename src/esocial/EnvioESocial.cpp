/*
 * Takes eSocial events from signature to verdict: it signs the ticked rows, sends each signed XML
 * as a batch, asks for the answers and stores them in the event's row and history. The order is
 * fixed by the row's state: AssinaXML needs a generated XML, EnviarESocial a signed one, and
 * Processa_eSocial a batch number. A batch number without a status means "waiting for an answer",
 * and jaAutorizadoOuEmProcesso then blocks signing and sending. Rectifications follow the same
 * path in a table of their own, so the accepted event keeps its receipt until the new one is
 * accepted. Failed writes are mostly collected in the result and not thrown.
 */
#include "esocial/EnvioESocial.h"

#include "esocial/EventosESocial.h"
#include "esocial/engine/Erros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlRecord>

#include <optional>

namespace eSocial {

using zk::data::Connection;
using zk::data::Transaction;
using zk::esocial::MotorESocial;
using zk::esocial::RetornoESocial;
namespace Sql = zk::data::Sql;

namespace {

// History entries separate their own parts with a bare CR, while the memo texts inside them use
// CRLF. Both end up in the same HISTORICO text.
const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

// A null variant that still has the string type, so that it is bound as SQL NULL. It clears a
// column in a plain assignment and lets the COALESCE of gravaEvento fall back to the stored value.
QVariant nulo()
{
    return QVariant(QMetaType(QMetaType::QString));
}

// For the readable texts only; the date columns receive the QDateTime itself.
QString carimbo(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// The client's ticked rows with what a run looks at (and `extra`), by key:
// one read for the whole run.
QHash<int, QSqlRecord> marcadosDoCliente(Connection& c, Evento e, int idCliente, const QString& extra)
{
    // The records are a snapshot from the start of the run. `extra` goes straight into the column
    // list after a comma, so it must be a fixed, non-empty list written in the code and never a
    // typed text.
    QHash<int, QSqlRecord> h;
    for (const QSqlRecord& r :
        Sql::rows(c,
            QStringLiteral("SELECT %2 AS CHAVE, ID_EMPREGADO, NOME_EMPREGADO, GERADO, MENSAGERIA_STATUS_EVENTO, "
                           "MENSAGERIA_NR_RECIBO, MENSAGERIA_NR_LOTE, %3 FROM %1 WHERE ID_CLIENTE = :C AND SELECAO > 0")
                .arg(tabelaEvento(e), chaveEvento(e), extra),
            { { QStringLiteral("C"), idCliente } }))
        h.insert(r.value(QStringLiteral("CHAVE")).toInt(), r);
    return h;
}

// Names a row in the result lists: key 57 with the name ANA gives "57 - ANA". A row without the
// name column, or with an empty name, gives just "57".
QString nomeLinha(const QSqlRecord& r, int chave)
{
    const QString nome = r.contains(QStringLiteral("NOME_EMPREGADO")) ? textoDe(r, "NOME_EMPREGADO") : QString();
    return nome.isEmpty() ? QString::number(chave) : QStringLiteral("%1 - %2").arg(chave).arg(nome);
}

// UPDATE of one event row by its key; `manter` columns keep their stored
// value when the new one is empty.
void gravaEvento(Connection& c, Evento e, int chave, QVariantMap valores, const QStringList& manter = {})
{
    // No transaction is opened here: the caller must hold one and commit it. `valores` must not be
    // empty, or the SET clause would have nothing in it. It is taken by value, so changes made
    // here do not reach the caller's map.
    const QString tabela = tabelaEvento(e);
    cortaTextos(c, tabela, valores);
    QStringList sets;
    zk::data::Params p;
    int i = 0;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it, ++i) {
        // Column names become part of the statement's text and cannot be bound as parameters, so
        // each one is checked before it is used.
        Sql::requireIdentifier(it.key());
        // Parameters are numbered in the map's order, which is alphabetical: ASSINADO and SITUACAO
        // give "ASSINADO = :V0, SITUACAO = :V1".
        const QString par = QStringLiteral("V%1").arg(i);
        if (manter.contains(it.key())) {
            // With a receipt stored and an empty one arriving, the parameter is NULL and COALESCE
            // writes the stored receipt back. A new text that is not empty replaces it.
            sets << QStringLiteral("%1 = COALESCE(:%2, %1)").arg(it.key(), par);
            p.insert(par, it.value().toString().isEmpty() ? nulo() : it.value());
        } else {
            sets << QStringLiteral("%1 = :%2").arg(it.key(), par);
            p.insert(par, it.value());
        }
    }
    p.insert(QStringLiteral("K"), chave);
    Sql::exec(c,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :K").arg(tabela, sets.join(QStringLiteral(", ")), chaveEvento(e)),
        p);
}

QString tabelaHistorico(Evento e)
{
    return tabelaEvento(e) + QStringLiteral("_HIST");
}

QString geradorHistorico(Evento e)
{
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("CODIGO_ES1_EVENTOS_S_2220_HIST");
    case Evento::S2240:
        return QStringLiteral("CODIGO_ES1_EVENTOS_S_2240_HIST");
    case Evento::S2210:
    case Evento::S2221:
        break;
    }
    return QStringLiteral("CODIGO_ES1_EVENTOS_S_2210_HIST");
}

// Appends `entrada` to the event's one history row (inserted when none);
// `final` (when not empty) replaces HISTORICO_FINAL. A send writes OPERACAO
// "ENVIO" every time; a query writes "MONITOR" only into a new row.
void anotaHistorico(
    Connection& c, Evento e, int chave, bool envio, const QString& entrada, const QString& final, int idUsuario)
{
    // The read and the write share one transaction, separate from the one that updates the event.
    // A failed history entry therefore does not undo the event's update, and a failed update does
    // not lose the entry.
    const QString tabela = tabelaHistorico(e);
    Transaction t(c);
    // The lowest ID_HISTORICO is taken, so if an event has several history rows the entries keep
    // going to the same one.
    const auto r = Sql::rows(c,
        QStringLiteral(
            "SELECT FIRST 1 ID_HISTORICO, HISTORICO FROM %1 WHERE ID_CODIGO_EVENTO = :K ORDER BY ID_HISTORICO")
            .arg(tabela),
        { { QStringLiteral("K"), chave } });
    const QVariant fim = final.isEmpty() ? nulo() : QVariant(final);
    if (r.empty()) {
        Sql::exec(c,
            QStringLiteral(
                "INSERT INTO %1 (ID_HISTORICO, ID_CODIGO_EVENTO, OPERACAO, USUARIO, HISTORICO, HISTORICO_FINAL) "
                "VALUES (:I, :K, :O, :U, :H, :F)")
                .arg(tabela),
            { { QStringLiteral("I"), Sql::nextId(c, geradorHistorico(e)) }, { QStringLiteral("K"), chave },
                { QStringLiteral("O"), envio ? QStringLiteral("ENVIO") : QStringLiteral("MONITOR") },
                { QStringLiteral("U"), idUsuario }, { QStringLiteral("H"), entrada }, { QStringLiteral("F"), fim } });
    } else {
        // The whole text is read, extended and written back; earlier entries are never shortened
        // here.
        const QString anterior = r.front().value(QStringLiteral("HISTORICO")).toString();
        QString sql = QStringLiteral("UPDATE %1 SET USUARIO = :U, HISTORICO = :H").arg(tabela);
        zk::data::Params p = { { QStringLiteral("U"), idUsuario }, { QStringLiteral("H"), anterior + entrada },
            { QStringLiteral("I"), r.front().value(QStringLiteral("ID_HISTORICO")) } };
        if (envio)
            sql += QStringLiteral(", OPERACAO = 'ENVIO'");
        // An empty `final` leaves the stored HISTORICO_FINAL as it is. In a new row the same empty
        // value is stored as NULL.
        if (!final.isEmpty()) {
            sql += QStringLiteral(", HISTORICO_FINAL = :F");
            p.insert(QStringLiteral("F"), final);
        }
        Sql::exec(c, sql + QStringLiteral(" WHERE ID_HISTORICO = :I"), p);
    }
    t.commit();
}

// Builds the line for errosGravacao. `oQue` brings its own article, as in "o histórico", because
// it stands in the middle of the sentence.
QString falhaGravacao(const QString& oQue, int chave, const zk::Error& erro)
{
    return QStringLiteral("Evento %1: %2 não pôde ser gravado(a): %3").arg(chave).arg(oQue, erro.fullText());
}

// Reports whole percents, rounded down: position 1 of 3 gives 33 and 3 of 3 gives 100. The loops
// call it before they work on an item, so 100 appears when the last one starts. The test avoids a
// division by zero.
void avanca(const Progresso& p, int posicao, int total)
{
    if (total > 0)
        p.avanca(posicao * 100 / total);
}

// Which question was asked of the government. It chooses the label in the history, and only an
// acceptance found through Lote also sets the event's stage flags.
enum class TipoConsulta { Lote, Id, Recibo };

// The return memo of a query: the batch's lines, then each event's.
QString memoConsulta(const RetornoESocial& r)
{
    // Occurrences are indented by four spaces, one per line, and their heading appears only when
    // there are some. The callers append a memoEvento block for each event of the answer.
    return QStringLiteral("### CONSULTA PROTOCOLO ###") + CRLF + QStringLiteral("Número do Protocolo: ") + r.protocolo
        + CRLF + QStringLiteral("Mensagem de Retorno: ") + r.mensagem + CRLF + QStringLiteral("Status do Lote: ")
        + QString::number(r.statusLote) + CRLF + QStringLiteral("Tempo estimado para conclusão do processamento: ")
        + QString::number(r.tempoEstimado) + CRLF + QStringLiteral("Id do Lote: ") + r.idLote + CRLF
        + (r.ocorrencias.isEmpty() ? QString()
                                   : QStringLiteral("Ocorrências do Lote: ") + CRLF + QStringLiteral("    ")
                    + r.ocorrencias.join(CRLF + QStringLiteral("    ")) + CRLF);
}

// The text stored for a batch refused as a whole: its text and occurrences,
// as an event's rejection is stored.
QString mensagemDoLote(const RetornoESocial& r)
{
    // Joined with plain line feeds, unlike the memo, since this goes into a message column.
    // Without occurrences the text is the message alone.
    return r.ocorrencias.isEmpty() ? r.mensagem : r.mensagem + u'\n' + r.ocorrencias.join(u'\n');
}

// Why an event of an answer is no verdict on the event asked about (empty
// when it is one): the answer is another event's, or an acceptance without
// the receipt the event will be known by.
QString semVeredito(const zk::esocial::RetornoEvento& ev, const QString& idEsperado, bool retificacao)
{
    // An empty `idEsperado` switches this comparison off, so callers should pass the Id whenever
    // they can find it.
    if (!idEsperado.isEmpty() && ev.id != idEsperado)
        return QStringLiteral("O retorno do eSocial é do evento %1, e não do evento %2 consultado; o retorno não foi "
                              "registrado e %3 continua como estava.")
            .arg(ev.id.isEmpty() ? QStringLiteral("sem Id") : ev.id, idEsperado,
                retificacao ? QStringLiteral("a retificação") : QStringLiteral("o evento"));
    // If this were stored as authorised, the event would count as settled with no receipt to name
    // it by. Not storing it leaves the batch number without a status, so the event stays blocked
    // for sending and a later monitoring asks again.
    if (ev.status == kAutorizado && ev.recibo.isEmpty())
        return retificacao ? QStringLiteral("O eSocial aceitou a retificação %1, mas o retorno não traz o número do "
                                            "recibo; a retificação continua aguardando a resposta do eSocial.")
                                 .arg(ev.id)
                           : QStringLiteral("O eSocial aceitou o evento %1, mas o retorno não traz o número do "
                                            "recibo; o evento continua aguardando a resposta do eSocial.")
                                 .arg(ev.id);
    return {};
}

// `n` is the event's position in the answer, counted from 1 by the callers; it is not a database
// key.
QString memoEvento(int n, const zk::esocial::RetornoEvento& ev)
{
    QString m = QStringLiteral("    Evento: ") + QString::number(n) + CRLF + QStringLiteral("    Id Evento: ") + ev.id
        + CRLF + QStringLiteral("    Número Recibo: ") + ev.recibo + CRLF + QStringLiteral("    Código de Status: ")
        + QString::number(ev.codigo) + CRLF + QStringLiteral("    Mensagem: ") + ev.mensagem + CRLF
        + QStringLiteral("    Status do Evento: ") + ev.status + CRLF;
    return m;
}

// One row for each rectification sent, of whatever event type. Batch, status and receipt of a
// rectification are kept here and not in the event's row, which still describes the accepted
// event.
const QString kTabelaRetificacoes = QStringLiteral("ES1_EVENTOS_RETIFICACOES");

// The stored XML texts are turned back into UTF-8 bytes. `assinado` matters later:
// ConsultaRetificacaoPeloLote reads from it the Id that the answer must carry.
Retificacao retificacaoDe(const QSqlRecord& r)
{
    Retificacao x;
    x.id = inteiroDe(r, "ID_RETIFICACAO");
    x.idEvento = inteiroDe(r, "ID_EVENTO");
    x.reciboRetificado = textoDe(r, "NR_RECIBO_RETIFICADO");
    x.lote = textoDe(r, "NR_LOTE");
    x.envio = r.value(QStringLiteral("DATA_HORA_ENVIO")).toDateTime();
    x.status = textoDe(r, "STATUS_EVENTO");
    x.recibo = textoDe(r, "NR_RECIBO");
    x.mensagem = textoDe(r, "MENSAGEM");
    x.assinado = r.value(QStringLiteral("ARQUIVO_XML_ASSINADO")).toString().toUtf8();
    x.xmlRetorno = r.value(QStringLiteral("XML_RETORNO")).toString().toUtf8();
    return x;
}

// A query's "MONITOR" entry in the event's history (S-2240 also its latest
// entry); a failure is listed in the result.
void anotaConsulta(Connection& c, Evento e, int chave, const QString& rotulo, const QString& memo,
    const QDateTime& agora, int idUsuario, ResultadoConsulta& res)
{
    // The entry ends with the date and a dashed line, so that the next one appended can be told
    // apart.
    const QString data = QStringLiteral("Data: ") + carimbo(agora) + CR + QStringLiteral("----------");
    // The answer itself is handled in another transaction before this call, so a failure here is
    // only noted and the query still returns its result.
    try {
        anotaHistorico(c, e, chave, false, CR + rotulo + CR + memo + CR + data,
            e == Evento::S2240 ? memo + CR + data : QString(), idUsuario);
    } catch (const zk::Error& erro) {
        res.errosGravacao << falhaGravacao(QStringLiteral("o histórico"), chave, erro);
    }
}

// Common end of the three event queries: turns one answer into changes of the row `chave`. A batch
// refused as a whole is stored as a rejection. Otherwise each event in the answer must first pass
// semVeredito against `idEsperado`, which ties the answer to this row. In the result, `erros`
// lists the answers that were no verdict and `errosGravacao` the writes that failed; neither stops
// the processing of the rest.
ResultadoConsulta registraConsulta(Connection& c, Evento e, int chave, const RetornoESocial& r, TipoConsulta tipo,
    const QString& idEsperado, int idUsuario)
{
    ResultadoConsulta res;
    QString memo = memoConsulta(r);
    const QString rotulo = tipo == TipoConsulta::Lote ? QStringLiteral("Operação: CONSULTA DE LOTE")
        : tipo == TipoConsulta::Id                    ? QStringLiteral("Operação: CONSULTA DE EVENTO")
                                                      : QStringLiteral("Operação: CONSULTA DE RECIBO");
    if (r.loteRecusado()) {
        // The batch refused as a whole: the event's rejection, so that it
        // can be corrected and sent again.
        const QDateTime agora = QDateTime::currentDateTime();
        const QString codigo = QString::number(r.statusLote);
        try {
            Transaction t(c);
            // The batch's status code also fills the event's code and situation, as there is no
            // event code to use. NR_EVENTO and NR_RECIBO are not in the map and keep their values.
            // Protocol and batch number keep theirs if the answer brings none.
            gravaEvento(c, e, chave,
                { { QStringLiteral("MENSAGERIA_NR_PROTOCOLO"), r.protocolo },
                    { QStringLiteral("MENSAGERIA_DT_ULT_MONIT"), agora },
                    { QStringLiteral("MENSAGERIA_MONIT_SITUACAO"), codigo },
                    { QStringLiteral("MENSAGERIA_NR_LOTE"), r.idLote },
                    { QStringLiteral("MENSAGERIA_XML_ENVIO"), QString::fromUtf8(r.xmlEnviado) },
                    { QStringLiteral("MENSAGERIA_XML_RETORNO"), QString::fromUtf8(r.xmlRetornado) },
                    { QStringLiteral("MENSAGERIA_MENSAGEM"), mensagemDoLote(r) },
                    { QStringLiteral("MENSAGERIA_STATUS_LOTE"), codigo },
                    { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), kRejeitado },
                    { QStringLiteral("MENSAGERIA_COD_STATUS"), codigo } },
                { QStringLiteral("MENSAGERIA_NR_PROTOCOLO"), QStringLiteral("MENSAGERIA_NR_LOTE") });
            t.commit();
        } catch (const zk::Error& erro) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a resposta do eSocial"), chave, erro);
        }
        // Runs even when the update above failed, so the answer still leaves a trace in the
        // history.
        anotaConsulta(c, e, chave, rotulo, memo, agora, idUsuario, res);
    }
    int n = 0;
    for (const zk::esocial::RetornoEvento& ev : r.eventos) {
        memo += memoEvento(++n, ev);
        // The event's block is already in the memo, so the user sees what came back, but neither
        // the row nor the history is changed for it.
        if (const QString por = semVeredito(ev, idEsperado, false); !por.isEmpty()) {
            res.erros << por;
            continue;
        }
        const QDateTime agora = QDateTime::currentDateTime();
        // The two XML columns receive the whole exchange, not just this event's part, because the
        // answer carries one pair for all of its events.
        QVariantMap v = { { QStringLiteral("MENSAGERIA_NR_EVENTO"), ev.id },
            { QStringLiteral("MENSAGERIA_NR_PROTOCOLO"), r.protocolo },
            { QStringLiteral("MENSAGERIA_NR_RECIBO"), ev.recibo }, { QStringLiteral("MENSAGERIA_DT_ULT_MONIT"), agora },
            { QStringLiteral("MENSAGERIA_MONIT_SITUACAO"), QString::number(ev.codigo) },
            { QStringLiteral("MENSAGERIA_NR_LOTE"), r.idLote },
            { QStringLiteral("MENSAGERIA_XML_ENVIO"), QString::fromUtf8(r.xmlEnviado) },
            { QStringLiteral("MENSAGERIA_XML_RETORNO"), QString::fromUtf8(r.xmlRetornado) },
            { QStringLiteral("MENSAGERIA_MENSAGEM"), ev.mensagem },
            { QStringLiteral("MENSAGERIA_STATUS_LOTE"), QString::number(r.statusLote) },
            { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), ev.status },
            { QStringLiteral("MENSAGERIA_COD_STATUS"), QString::number(ev.codigo) } };
        // The receipt's date only with a receipt: an unanswered event must
        // not appear under "Data do Recibo".
        if (!ev.recibo.isEmpty())
            v.insert(QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"), agora);
        // The batch was sent from here, so its acceptance proves that all earlier stages were
        // passed. Queries by Id or receipt leave the flags alone; marcaAutorizados sets them at
        // the end of a later monitoring.
        if (tipo == TipoConsulta::Lote && ev.status == kAutorizado)
            for (const char* f : { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO" })
                v.insert(QString::fromLatin1(f), QStringLiteral("S"));
        try {
            Transaction t(c);
            // An answer without them (a download has no batch) keeps the
            // identifiers the event already has.
            gravaEvento(c, e, chave, v,
                { QStringLiteral("MENSAGERIA_NR_EVENTO"), QStringLiteral("MENSAGERIA_NR_PROTOCOLO"),
                    QStringLiteral("MENSAGERIA_NR_RECIBO"), QStringLiteral("MENSAGERIA_NR_LOTE") });
            t.commit();
        } catch (const zk::Error& erro) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a resposta do eSocial"), chave, erro);
        }
        // The memo passed here has grown with each event handled so far, so the entry of a second
        // event also contains the block of the first.
        anotaConsulta(c, e, chave, rotulo, memo, agora, idUsuario, res);
    }
    res.retorno = memo;
    res.xmlEnviado = r.xmlEnviado;
    res.xmlRetornado = r.xmlRetornado;
    return res;
}

// The date column that limits a monitoring run to events from a given day on. An empty text, as
// for S-2210 and S-2221, means that no such limit is applied.
QString colunaData(Evento e)
{
    switch (e) {
    case Evento::S2220:
        return QStringLiteral("ASO_DTASO");
    case Evento::S2240:
        return QStringLiteral("INIEXPRISCO_DTINICONDICAO");
    case Evento::S2210:
    case Evento::S2221:
        break;
    }
    return {};
}

} // namespace

// True when the event must not be signed or sent again. A batch number with an empty status is
// still waiting and gives true; a batch number with the rejected status gives false, so a
// corrected event can go out once more; no batch and no authorisation gives false. `r` must
// contain the batch and status columns besides what eventoAutorizado reads.
bool jaAutorizadoOuEmProcesso(const QSqlRecord& r)
{
    if (eventoAutorizado(r))
        return true;
    return !textoDe(r, "MENSAGERIA_NR_LOTE").isEmpty() && textoDe(r, "MENSAGERIA_STATUS_EVENTO").isEmpty();
}

// Keys in ascending order. A NULL in SELECAO does not satisfy the comparison and counts as not
// ticked.
std::vector<int> eventosMarcados(Connection& c, Evento e, int idCliente)
{
    std::vector<int> ids;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT %2 FROM %1 WHERE ID_CLIENTE = :C AND SELECAO > 0 ORDER BY %2")
                 .arg(tabelaEvento(e), chaveEvento(e)),
             { { QStringLiteral("C"), idCliente } }))
        ids.push_back(r.value(0).toInt());
    return ids;
}

// The eSocial error is tried before the general one so that its code and occurrences reach the
// text. Code 401 with the message "Falha" gives "Código 401: Falha", followed by one line per
// occurrence and then the detail, if there is one. Code 0 leaves the prefix out. Other exceptions
// give their what() text, read in the system's local encoding.
QString textoDoErro(const std::exception& erro)
{
    if (const auto* es = dynamic_cast<const zk::esocial::ErroESocial*>(&erro)) {
        QString t = es->codigo ? QStringLiteral("Código %1: %2").arg(es->codigo).arg(es->message()) : es->message();
        for (const QString& o : es->ocorrencias)
            t += QLatin1Char('\n') + o;
        if (!es->detail().isEmpty())
            t += QLatin1Char('\n') + es->detail();
        return t;
    }
    if (const auto* z = dynamic_cast<const zk::Error*>(&erro))
        return z->fullText();
    return QString::fromLocal8Bit(erro.what());
}

// Signs a single event and stores only the signed XML; unlike AssinaXML it changes neither
// ASSINADO nor SITUACAO and does not test whether the event is already waiting. Key, client and
// employee must all match. False with `erro` untouched means that no such row was found, so the
// caller should start with an empty text.
bool Assina_eSocial(
    Connection& c, const MotorESocial& motor, Evento e, int idEvento, int idCliente, int idEmpregado, QString* erro)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ARQUIVO_XML_A_ASSINAR FROM %1 WHERE %2 = :K AND ID_CLIENTE = :C AND ID_EMPREGADO = :E")
            .arg(tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("K"), idEvento }, { QStringLiteral("C"), idCliente },
            { QStringLiteral("E"), idEmpregado } });
    if (r.empty())
        return false; // the row is gone: nothing to say
    try {
        // Signed before the transaction opens, so a failed signature has nothing to undo and a
        // slow one keeps no transaction waiting.
        const QByteArray assinado
            = motor.assinarEvento(r.front().value(QStringLiteral("ARQUIVO_XML_A_ASSINAR")).toString().toUtf8());
        Transaction t(c);
        gravaEvento(c, e, idEvento, { { QStringLiteral("ARQUIVO_XML_ASSINADO"), QString::fromUtf8(assinado) } });
        t.commit();
        return true;
    } catch (const std::exception& ex) {
        if (erro)
            *erro = textoDoErro(ex);
        return false;
    }
}

// Signs the ticked events named in `ids`, in that order. `marcados` counts all ticked rows of the
// client, `processados` only those for which a signature was tried. Blocked events go to
// `recusados` and failed ones to `falhas`, each with its name.
ResultadoRun AssinaXML(
    Connection& c, const MotorESocial& motor, Evento e, int idCliente, const std::vector<int>& ids, const Progresso& p)
{
    ResultadoRun res;
    // TEM_XML tells whether a generated XML exists without bringing that text along for every row.
    const QHash<int, QSqlRecord> marcados = marcadosDoCliente(c, e, idCliente,
        QStringLiteral("ARQUIVO_XML_A_ASSINAR, CASE WHEN ARQUIVO_XML_GERADO IS NULL THEN 0 ELSE 1 END AS TEM_XML"));
    res.marcados = int(marcados.size());
    if (res.marcados == 0)
        return res;
    p.mostra(QStringLiteral("Assinando evento(s) %1 !!!").arg(nomeEvento(e)));
    // The rows' writes are committed a hundred at a time (each row one
    // statement): a signature can be made again, and a commit per row would
    // cost more than the signature. A chunk that cannot be committed is
    // reported row by row.
    std::optional<Transaction> lote;
    // Rows signed and written but not yet committed. Rows whose signature failed are not put here,
    // because they are already in `falhas` and would be listed twice if the commit failed.
    QList<QPair<int, QString>> doLote;
    // Ends the current chunk and leaves both variables empty, so that the next row opens a new
    // transaction. Calling it with no open chunk does nothing, which makes the final call after
    // the loop harmless.
    const auto fechaLote = [&] {
        if (!lote)
            return;
        try {
            lote->commit();
        } catch (const zk::Error& ex) {
            for (const auto& [id, nome] : std::as_const(doLote)) {
                res.errosGravacao << falhaGravacao(QStringLiteral("a assinatura"), id, ex);
                res.falhas << nome + QStringLiteral(": ") + ex.message();
            }
        }
        lote.reset();
        doLote.clear();
    };
    int pos = 0;
    for (int id : ids) {
        avanca(p, ++pos, int(ids.size()));
        const auto it = marcados.constFind(id);
        // Keys that are not ticked, not generated or without XML are passed over in silence; they
        // count neither as processed nor as refused.
        if (it == marcados.constEnd() || textoDe(*it, "GERADO") != u"S" || inteiroDe(*it, "TEM_XML") == 0)
            continue;
        // A new signature would replace the signed XML of an event that is waiting, and idDaLinha
        // takes from that XML the Id with which the answer is compared.
        if (jaAutorizadoOuEmProcesso(*it)) {
            res.recusados << nomeLinha(*it, id);
            continue;
        }
        ++res.processados;
        // The signature and the event's state are written together: one
        // unit per event.
        QString erro;
        QByteArray assinado;
        try {
            assinado = motor.assinarEvento(it->value(QStringLiteral("ARQUIVO_XML_A_ASSINAR")).toString().toUtf8());
        } catch (const std::exception& ex) {
            erro = textoDoErro(ex);
        }
        const bool ok = erro.isEmpty();
        // A failed signature is stored too: the row is marked as having problems with the reason
        // beside it, while a signed XML from before stays in its column. Success clears the reason
        // of an earlier failure.
        QVariantMap v = { { QStringLiteral("ASSINADO"), ok ? QStringLiteral("S") : QStringLiteral("N") },
            { QStringLiteral("SITUACAO"), ok ? kXmlAEnviar : kXmlComProblemas },
            { QStringLiteral("MOTIVO_INVALIDACAO"), ok ? nulo() : QVariant(erro) } };
        if (ok)
            v.insert(QStringLiteral("ARQUIVO_XML_ASSINADO"), QString::fromUtf8(assinado));
        // Opened only when there is something to write, after the first signature of the chunk has
        // been made.
        if (!lote)
            lote.emplace(c);
        try {
            // One statement: a failed one leaves nothing of the row behind.
            gravaEvento(c, e, id, v);
            if (ok)
                doLote.push_back({ id, nomeLinha(*it, id) });
        } catch (const zk::Error& ex) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a assinatura"), id, ex);
            // When the signature itself failed, the line after the catch adds the row to `falhas`;
            // adding it here as well would list it twice.
            if (ok)
                res.falhas << nomeLinha(*it, id) + QStringLiteral(": ") + ex.message();
        }
        if (!ok)
            res.falhas << nomeLinha(*it, id) + QStringLiteral(": ") + erro;
        // Counts the attempts, failed ones included. With 250 events the commits come after 100
        // and 200, and the call behind the loop commits the last 50.
        if (res.processados % 100 == 0)
            fechaLote();
    }
    fechaLote();
    return res;
}

namespace {

// The engine's send of one signed event and its history entry ("ENVIO");
// false with `res.erro` when the engine failed (nothing written).
bool enviaEAnota(Connection& c, const MotorESocial& motor, Evento e, int idEvento, const QByteArray& assinado,
    const QString& reciboRetificado, int idUsuario, ResultadoEnvio& res, QDateTime& agora)
{
    RetornoESocial r;
    try {
        // Only the engine's call is inside this try. Once it returns, the batch has been handed
        // over, and later failures must not be reported as if nothing had been sent.
        r = motor.enviarLoteEventos(assinado, 2);
    } catch (const std::exception& ex) {
        res.erro = textoDoErro(ex);
        return false;
    }
    res.idLote = r.idLote;
    res.retorno = (reciboRetificado.isEmpty() ? QStringLiteral("### Evento: %1 ###").arg(nomeEvento(e))
                                              : QStringLiteral("### Evento: %1 (Retificação) ###").arg(nomeEvento(e))
                              + CRLF + QStringLiteral("Recibo retificado: ") + reciboRetificado)
        + CRLF + QStringLiteral("Identificador do Lote: ") + r.idLote + CRLF + QStringLiteral("Mensagem de Retorno: ")
        + r.mensagem + CRLF;
    // Set here for the caller too, which stores the same moment as the sending time. It is left
    // unset when the function returns false.
    agora = QDateTime::currentDateTime();
    const QString entrada
        = CR + res.retorno + CR + QStringLiteral("Data: ") + carimbo(agora) + CR + QStringLiteral("----------");
    // Written before the caller stores the batch number in a table. If that later write fails, the
    // number can still be read in the history.
    try {
        anotaHistorico(
            c, e, idEvento, true, entrada, (e == Evento::S2240 || e == Evento::S2210) ? entrada : QString(), idUsuario);
    } catch (const zk::Error& ex) {
        res.errosGravacao << falhaGravacao(QStringLiteral("o histórico do envio"), idEvento, ex);
    }
    return true;
}

} // namespace

// Sends one event and ties it to its batch. The engine's failure returns with `erro` filled and
// the database unchanged. After a successful send, `ok` depends on whether the batch number could
// be stored, so `ok` false with a filled idLote means that the event did go out. The function does
// not test the event's state; EnviarESocial does that before calling it.
ResultadoEnvio Envio_eSocial(Connection& c, const MotorESocial& motor, Evento e, int idCliente, int idEvento,
    const QByteArray& assinado, int idUsuario)
{
    ResultadoEnvio res;
    QDateTime agora;
    if (!enviaEAnota(c, motor, e, idEvento, assinado, QString(), idUsuario, res, agora))
        return res;
    const QString idLote = res.idLote;
    try {
        // Batch number, sending time and the emptied status change in one statement. Together they
        // are the waiting state that jaAutorizadoOuEmProcesso recognises; with an old rejection
        // left in the status, the event could be sent a second time.
        Transaction t(c);
        Sql::requireIdentifier(chaveEvento(e));
        // The new batch has no answer yet: an earlier answer's status no
        // longer speaks for the event.
        Sql::exec(c,
            QStringLiteral("UPDATE %1 SET ENVIADO = 'S', SITUACAO = :S, MENSAGERIA_NR_LOTE = :L, "
                           "MENSAGERIA_DATA_HORA_ENVIO = :D, MENSAGERIA_STATUS_EVENTO = NULL "
                           "WHERE %2 = :K AND ID_CLIENTE = :C")
                .arg(tabelaEvento(e), chaveEvento(e)),
            { { QStringLiteral("S"), kEnviadoESocial }, { QStringLiteral("L"), idLote }, { QStringLiteral("D"), agora },
                { QStringLiteral("K"), idEvento }, { QStringLiteral("C"), idCliente } });
        t.commit();
        // Set after the commit, so that a commit that throws leaves it false.
        res.ok = true;
    } catch (const zk::Error& ex) {
        res.erro = QStringLiteral("O evento foi enviado ao eSocial no lote %1, mas o lote não pôde ser gravado no "
                                  "evento; o lote está no histórico do evento. %2")
                       .arg(idLote, ex.fullText());
        res.errosGravacao << falhaGravacao(QStringLiteral("o lote %1 do envio").arg(idLote), idEvento, ex);
    }
    return res;
}

// Oldest first, by key. The event type is part of the condition because the table holds
// rectifications of all types and their event keys come from different tables.
std::vector<Retificacao> retificacoes(Connection& c, Evento e, int idCliente, int chave)
{
    std::vector<Retificacao> v;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT * FROM ES1_EVENTOS_RETIFICACOES WHERE TIPO_EVENTO = :T AND ID_EVENTO = :K AND "
                            "ID_CLIENTE = :C ORDER BY ID_RETIFICACAO"),
             { { QStringLiteral("T"), nomeEvento(e) }, { QStringLiteral("K"), chave },
                 { QStringLiteral("C"), idCliente } }))
        v.push_back(retificacaoDe(r));
    return v;
}

// Searches from the newest back for one that has a batch and no status yet. With row 1 rejected
// and row 2 sent but unanswered, row 2 is returned; with both answered, the optional is empty. If
// several are waiting, only the newest is given.
std::optional<Retificacao> retificacaoPendente(Connection& c, Evento e, int idCliente, int chave)
{
    const auto todas = retificacoes(c, e, idCliente, chave);
    for (auto it = todas.rbegin(); it != todas.rend(); ++it)
        if (!it->lote.isEmpty() && it->status.isEmpty())
            return *it;
    return std::nullopt;
}

// Sends a new version of an accepted event. The event's own row is not changed here: it stays
// authorised under `reciboRetificado` until ConsultaRetificacaoPeloLote finds the new version
// accepted. As in Envio_eSocial, `ok` false with a filled idLote means sent but not stored.
ResultadoEnvio EnvioRetificacao_eSocial(Connection& c, const MotorESocial& motor, Evento e, int idCliente, int idEvento,
    const QByteArray& assinado, const QString& reciboRetificado, int idUsuario)
{
    ResultadoEnvio res;
    QDateTime agora;
    if (!enviaEAnota(c, motor, e, idEvento, assinado, reciboRetificado, idUsuario, res, agora))
        return res;
    try {
        Transaction t(c);
        // No status is given, and that is what makes retificacaoPendente find this row as waiting.
        // The signed XML is kept because its Id is needed to recognise the answer.
        QVariantMap v = { { QStringLiteral("ID_RETIFICACAO"),
                              Sql::nextId(c, QStringLiteral("CODIGO_ES1_EVENTOS_RETIFICACOES")) },
            { QStringLiteral("TIPO_EVENTO"), nomeEvento(e) }, { QStringLiteral("ID_EVENTO"), idEvento },
            { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("NR_RECIBO_RETIFICADO"), reciboRetificado },
            { QStringLiteral("ARQUIVO_XML_ASSINADO"), QString::fromUtf8(assinado) },
            { QStringLiteral("NR_LOTE"), res.idLote }, { QStringLiteral("DATA_HORA_ENVIO"), agora },
            { QStringLiteral("USUARIO"), idUsuario } };
        insere(c, kTabelaRetificacoes, v);
        t.commit();
        res.ok = true;
    } catch (const zk::Error& ex) {
        res.erro = QStringLiteral("A retificação foi enviada ao eSocial no lote %1, mas o lote não pôde ser gravado; "
                                  "o lote está no histórico do evento. %2")
                       .arg(res.idLote, ex.fullText());
        res.errosGravacao << falhaGravacao(QStringLiteral("o lote %1 da retificação").arg(res.idLote), idEvento, ex);
    }
    return res;
}

// Asks for the answer to one rectification and stores it in the rectification's row; the event's
// row changes only on an acceptance with a receipt. Exceptions of the engine are not caught here
// and leave the database as it was.
ResultadoConsulta ConsultaRetificacaoPeloLote(
    Connection& c, const MotorESocial& motor, Evento e, const Retificacao& retificacao, bool reconsultar, int idUsuario)
{
    if (reconsultar)
        motor.reconsultarLoteSefaz(retificacao.lote);
    const RetornoESocial r = motor.consultarLoteEventos(retificacao.lote);
    ResultadoConsulta res;
    QString memo
        = QStringLiteral("### RETIFICAÇÃO DO RECIBO %1 ###").arg(retificacao.reciboRetificado) + CRLF + memoConsulta(r);
    const int chave = retificacao.idEvento;
    const QString rotulo = QStringLiteral("Operação: CONSULTA DE LOTE (RETIFICAÇÃO)");
    if (r.loteRecusado()) {
        // Refused as a whole: the rectification's rejection; the event stays
        // authorised under its receipt and may be rectified again.
        const QDateTime agora = QDateTime::currentDateTime();
        const QString codigo = QString::number(r.statusLote);
        try {
            Transaction t(c);
            // Only the rectification's row is updated; `chave` is used for the messages and the
            // history of the event it belongs to.
            atualiza(c, kTabelaRetificacoes, { { QStringLiteral("ID_RETIFICACAO"), retificacao.id } },
                { { QStringLiteral("NR_PROTOCOLO"), r.protocolo }, { QStringLiteral("STATUS_LOTE"), codigo },
                    { QStringLiteral("STATUS_EVENTO"), kRejeitado }, { QStringLiteral("COD_STATUS"), codigo },
                    { QStringLiteral("MENSAGEM"), mensagemDoLote(r) }, { QStringLiteral("DT_ULT_MONIT"), agora },
                    { QStringLiteral("XML_ENVIO"), QString::fromUtf8(r.xmlEnviado) },
                    { QStringLiteral("XML_RETORNO"), QString::fromUtf8(r.xmlRetornado) } });
            t.commit();
        } catch (const zk::Error& erro) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a resposta da retificação"), chave, erro);
        }
        anotaConsulta(c, e, chave, rotulo, memo, agora, idUsuario, res);
    }
    // Taken from the XML sent with this rectification and not from the event's row, whose signed
    // XML may be that of the original event.
    const QString idEnviado = zk::esocial::idDoEvento(retificacao.assinado);
    int n = 0;
    for (const zk::esocial::RetornoEvento& ev : r.eventos) {
        memo += memoEvento(++n, ev);
        if (const QString por = semVeredito(ev, idEnviado, true); !por.isEmpty()) {
            res.erros << por;
            continue;
        }
        const QDateTime agora = QDateTime::currentDateTime();
        try {
            // The rectification's verdict and the event's new receipt are written in one
            // transaction. Apart, a failure between them could show the rectification as accepted
            // while the event still named the old receipt.
            Transaction t(c);
            QVariantMap v = { { QStringLiteral("NR_EVENTO"), ev.id }, { QStringLiteral("NR_PROTOCOLO"), r.protocolo },
                { QStringLiteral("STATUS_LOTE"), QString::number(r.statusLote) },
                { QStringLiteral("STATUS_EVENTO"), ev.status },
                { QStringLiteral("COD_STATUS"), QString::number(ev.codigo) },
                { QStringLiteral("MENSAGEM"), ev.mensagem }, { QStringLiteral("DT_ULT_MONIT"), agora },
                { QStringLiteral("XML_ENVIO"), QString::fromUtf8(r.xmlEnviado) },
                { QStringLiteral("XML_RETORNO"), QString::fromUtf8(r.xmlRetornado) } };
            // Receipt and date are added only when a receipt came, so a rejection does not write
            // an empty one.
            if (!ev.recibo.isEmpty()) {
                v.insert(QStringLiteral("NR_RECIBO"), ev.recibo);
                v.insert(QStringLiteral("DATA_HORA_RECIBO"), agora);
            }
            atualiza(c, kTabelaRetificacoes, { { QStringLiteral("ID_RETIFICACAO"), retificacao.id } }, v);
            // Accepted: the government now holds the rectification, and a
            // later one must name its receipt. Rejected: the event stays
            // authorised under the receipt it had.
            if (ev.status == kAutorizado && !ev.recibo.isEmpty())
                gravaEvento(c, e, chave,
                    { { QStringLiteral("MENSAGERIA_NR_RECIBO"), ev.recibo },
                        { QStringLiteral("MENSAGERIA_DATA_HORA_RECIBO"), agora },
                        { QStringLiteral("MENSAGERIA_STATUS_EVENTO"), kAutorizado },
                        { QStringLiteral("MENSAGERIA_DT_ULT_MONIT"), agora } });
            t.commit();
        } catch (const zk::Error& erro) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a resposta da retificação"), chave, erro);
        }
        // The entry goes into the event's history, as rectifications have none of their own; the
        // label tells them apart.
        anotaConsulta(c, e, chave, rotulo, memo, agora, idUsuario, res);
    }
    res.retorno = memo;
    res.xmlEnviado = r.xmlEnviado;
    res.xmlRetornado = r.xmlRetornado;
    return res;
}

// Sends the events in `ids` one by one, each in a batch of its own, and goes on after a failure.
// `retorno` ends up as the text of the last send that produced one, while refusals, failures and
// failed writes pile up over the whole run.
ResultadoRun EnviarESocial(Connection& c, const MotorESocial& motor, Evento e, int idCliente,
    const std::vector<int>& ids, int idUsuario, const Progresso& p)
{
    ResultadoRun res;
    // Only the number of ticked events is used from this read. With none, the function returns
    // before it shows a message.
    res.marcados = int(eventosMarcados(c, e, idCliente).size());
    if (res.marcados == 0)
        return res;
    p.mostra(QStringLiteral("Enviando evento(s) %1 !!!").arg(nomeEvento(e)));
    int pos = 0;
    for (int id : ids) {
        avanca(p, ++pos, int(ids.size()));
        // Each row is read again just before its send and not taken from a snapshot, so an event
        // that was sent or unticked while the run was busy is seen in its present state.
        const auto r = leEvento(c, e, id, idCliente);
        if (!r || inteiroDe(*r, "SELECAO") <= 0 || textoDe(*r, "GERADO") != u"S"
            || r->value(QStringLiteral("ARQUIVO_XML_ASSINADO")).isNull())
            continue;
        // Keeps the same event from going out twice while its batch is unanswered or after it was
        // authorised.
        if (jaAutorizadoOuEmProcesso(*r)) {
            res.recusados << nomeLinha(*r, id);
            continue;
        }
        ++res.processados;
        const ResultadoEnvio env = Envio_eSocial(c, motor, e, idCliente, id,
            r->value(QStringLiteral("ARQUIVO_XML_ASSINADO")).toString().toUtf8(), idUsuario);
        res.errosGravacao << env.errosGravacao;
        if (!env.retorno.isEmpty())
            res.retorno = env.retorno;
        // Written in a second transaction after Envio_eSocial. On success it replaces the
        // situation set there with kXmlEnviado and clears the reason; on failure it stores the
        // error as the reason.
        try {
            Transaction t(c);
            gravaEvento(c, e, id,
                { { QStringLiteral("ENVIADO"), env.ok ? QStringLiteral("S") : QStringLiteral("N") },
                    { QStringLiteral("SITUACAO"), env.ok ? kXmlEnviado : kErroNoEnvio },
                    { QStringLiteral("MOTIVO_INVALIDACAO"), env.ok ? nulo() : QVariant(env.erro) } });
            t.commit();
        } catch (const zk::Error& ex) {
            res.errosGravacao << falhaGravacao(QStringLiteral("a situação do envio"), id, ex);
        }
        if (!env.ok)
            res.falhas << nomeLinha(*r, id) + QStringLiteral(": ") + env.erro;
    }
    return res;
}

namespace {

// The event row's Id: that of its signed XML (what its batch carried) or,
// when `conhecido` and the row has one, the Id its answers gave it.
QString idDaLinha(Connection& c, Evento e, int chave, bool conhecido)
{
    // A missing row gives an empty Id, and with an empty Id semVeredito does not compare.
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ARQUIVO_XML_ASSINADO, MENSAGERIA_NR_EVENTO FROM %1 WHERE %2 = :K")
            .arg(tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("K"), chave } });
    if (r.empty())
        return {};
    const QString id = textoDe(r.front(), "MENSAGERIA_NR_EVENTO");
    // An event queried by its receipt may have been signed again since, so the Id from its answers
    // is preferred there. For a batch the signed XML is the right source, since the stored Id can
    // come from an earlier batch.
    if (conhecido && !id.isEmpty())
        return id;
    return zk::esocial::idDoEvento(r.front().value(QStringLiteral("ARQUIVO_XML_ASSINADO")).toString().toUtf8());
}

} // namespace

// `reconsultar` makes the engine ask for the batch again before its events are read. Exceptions of
// the engine pass to the caller before anything is written.
ResultadoConsulta ConsultaEventoPeloLote(Connection& c, const MotorESocial& motor, Evento e, int chave,
    bool reconsultar, const QString& idLote, int idUsuario)
{
    if (reconsultar)
        motor.reconsultarLoteSefaz(idLote);
    const RetornoESocial r = motor.consultarLoteEventos(idLote);
    return registraConsulta(c, e, chave, r, TipoConsulta::Lote, idDaLinha(c, e, chave, false), idUsuario);
}

ResultadoConsulta ConsultaEventoPeloId(
    Connection& c, const MotorESocial& motor, Evento e, int chave, const QString& idEvento, int idUsuario)
{
    const RetornoESocial r = motor.consultarIdEvento(idEvento);
    // Spaces around the typed Id would make the comparison with the answer fail, so it is trimmed
    // for that. If nothing remains, the Id of the signed XML is expected.
    const QString pedido = idEvento.trimmed();
    return registraConsulta(
        c, e, chave, r, TipoConsulta::Id, pedido.isEmpty() ? idDaLinha(c, e, chave, false) : pedido, idUsuario);
}

ResultadoConsulta ConsultaEventoPeloRecibo(
    Connection& c, const MotorESocial& motor, Evento e, int chave, const QString& recibo, int idUsuario)
{
    const RetornoESocial r = motor.consultarEventoPorRecibo(recibo);
    // Passes true to idDaLinha: the Id already known from an answer comes before that of the
    // signed XML.
    return registraConsulta(c, e, chave, r, TipoConsulta::Recibo, idDaLinha(c, e, chave, true), idUsuario);
}

// Both switches of the client must be on. NULL in either one, or an unknown client, counts as off.
bool clienteGeraEEnvia(Connection& c, int idCliente)
{
    return Sql::value(c,
               QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C AND GERAR_EVENTOS_DO_ESOCIAL > 0 "
                              "AND ESOCIAL_ENVIAR_AO_GOVERNO > 0"),
               { { QStringLiteral("C"), idCliente } })
               .toInt()
        > 0;
}

// Looks at the sending switch alone, so a client that sends but does not generate events gives
// true here and false in clienteGeraEEnvia.
bool clienteEnviaAoGoverno(Connection& c, int idCliente)
{
    return Sql::value(c,
               QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE ID_CLIENTE = :C AND ESOCIAL_ENVIAR_AO_GOVERNO > 0"),
               { { QStringLiteral("C"), idCliente } })
               .toInt()
        > 0;
}

QString confereAcessoS2240(Connection& c, int idCliente)
{
    // Only the latest base year counts. If the newest is 2024 and it has no rows in ESCOPO_PCMSO,
    // the message is returned even when 2023 has some. MAX over no rows is NULL, so a client
    // without any PCMSO passes with an empty text.
    const QVariant ano = Sql::value(c, QStringLiteral("SELECT MAX(ANO_BASE) FROM PCMSO WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    if (ano.isNull())
        return {};
    const int formatacoes = Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"),
        { { QStringLiteral("C"), idCliente },
            { QStringLiteral("A"),
                ano } }).toInt();
    return formatacoes > 0 ? QString() : QStringLiteral("Não existe Formatações lançadas no PCMSO");
}

// Brings the five stage flags in line with the verdict for all rows of the event's table, whatever
// their client or tick. It can be repeated freely, since it writes the same values each time. A
// database failure is reported as false and not thrown.
bool marcaAutorizados(Connection& c, Evento e)
{
    try {
        Transaction t(c);
        Sql::exec(c,
            QStringLiteral(
                "UPDATE %1 SET VALIDADO = 'S', GERADO = 'S', ASSINADO = 'S', ENVIADO = 'S', PROCESSADO = 'S' "
                "WHERE MENSAGERIA_STATUS_EVENTO = :A AND MENSAGERIA_NR_RECIBO IS NOT NULL")
                .arg(tabelaEvento(e)),
            { { QStringLiteral("A"), kAutorizado } });
        t.commit();
        return true;
    } catch (const zk::DbError&) {
        return false;
    }
}

ResultadoMonitoracao Processa_eSocial(Connection& c, const MotorESocial& motor, Evento e, int idCliente,
    const std::vector<int>& ids, const QDate& desde, int idUsuario, const Progresso& p,
    const std::function<QDateTime()>& agora)
{
    // Checked before any query, so a client that does not send causes no traffic and no progress
    // message.
    if (!clienteGeraEEnvia(c, idCliente))
        throw zk::ValidationError(kClienteNaoEnvia);
    ResultadoMonitoracao res;
    p.mostra(QStringLiteral("Efetuando a monitoração dos eventos %1...").arg(nomeEvento(e)));
    // Prepared once and used for each key. SITUACAO IS NULL has to be named, because a comparison
    // of NULL with <> is not true and would drop those rows. An event that has a receipt is
    // settled and no longer asked about.
    QString sql = QStringLiteral(
        "SELECT ARQUIVO_XML, MENSAGERIA_NR_LOTE, MENSAGERIA_DATA_HORA_ENVIO FROM %1 WHERE %2 = :K AND ID_CLIENTE = :C "
        "AND SELECAO > 0 AND (SITUACAO IS NULL OR SITUACAO <> :F) "
        "AND (MENSAGERIA_NR_RECIBO IS NULL OR TRIM(MENSAGERIA_NR_RECIBO) = '')")
                      .arg(tabelaEvento(e), chaveEvento(e));
    const QString data = colunaData(e);
    if (!data.isEmpty())
        sql += QStringLiteral(" AND %1 >= :D").arg(data);
    // A ticked event's rectification sent and unanswered.
    const QString marcado = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :K AND ID_CLIENTE = :C AND SELECAO > 0")
                                .arg(tabelaEvento(e), chaveEvento(e));
    // An answer not recorded is the event's failure; the walk goes on.
    const auto anotaFalhas = [&](int id, const QStringList& erros) {
        // The same batch is asked about twice in the loop below, so an equal line is added only
        // once.
        if (erros.isEmpty())
            return;
        const auto r = leEvento(c, e, id, idCliente);
        const QString nome = r ? nomeLinha(*r, id) : QString::number(id);
        for (const QString& erro : erros)
            if (const QString f = nome + QStringLiteral(": ") + erro; !res.falhas.contains(f))
                res.falhas << f;
    };
    const auto consultaRetificacoes = [&](int id, const QDateTime& t) {
        const auto pendente = retificacaoPendente(c, e, idCliente, id);
        // The tick is tested here because the main statement, which tests it for ordinary events,
        // does not apply to an accepted one.
        if (!pendente
            || Sql::value(c, marcado, { { QStringLiteral("K"), id }, { QStringLiteral("C"), idCliente } }).toInt() == 0)
            return;
        // 1500 seconds are 25 minutes: sent at 10:00:00, a batch is not old at 10:25:00 but is at
        // 10:25:01. An unknown sending time counts as old, so the engine is told to ask again.
        const bool envioAntigo = !pendente->envio.isValid() || pendente->envio.secsTo(t) > 1500;
        ResultadoConsulta q = ConsultaRetificacaoPeloLote(c, motor, e, *pendente, envioAntigo, idUsuario);
        anotaFalhas(id, q.erros);
        res.errosGravacao << q.errosGravacao;
        res.retorno = q.retorno;
        res.xmlEnviado = q.xmlEnviado;
        res.xmlRetornado = q.xmlRetornado;
        ++res.consultados;
    };
    int pos = 0;
    for (int id : ids) {
        avanca(p, ++pos, int(ids.size()));
        // S-2210 runs do not react to a cancel. For the others it takes effect between two events:
        // what was recorded stays, and the flags are still updated after the loop.
        if (e != Evento::S2210 && p.cancelou()) {
            res.cancelado = true;
            break;
        }
        zk::data::Params par
            = { { QStringLiteral("K"), id }, { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), kFinalizado } };
        // Bound only when the statement contains :D. The limit starts at midnight of `desde`, so
        // events of that day are included.
        if (!data.isEmpty())
            par.insert(QStringLiteral("D"), QDateTime(desde, QTime(0, 0)));
        // Read anew for each event, so the ages stay right in a long run. The caller may supply
        // its own clock.
        const QDateTime t = agora ? agora() : QDateTime::currentDateTime();
        // Must stand before the main query: an event under rectification already has a receipt, so
        // that query returns no row and the loop moves on. The date limit does not apply to
        // rectifications either.
        consultaRetificacoes(id, t);
        const auto r = Sql::rows(c, sql, par);
        if (r.empty())
            continue;
        const QString lote = textoDe(r.front(), "MENSAGERIA_NR_LOTE");
        if (lote.isEmpty())
            continue; // never sent: nothing to ask
        const QFileInfo arquivo(textoDe(r.front(), "ARQUIVO_XML"));
        // 1800 seconds are 30 minutes since the XML file was last changed. Without a path, or when
        // the file is not there, the event does not count as old by this measure.
        const bool velho = !arquivo.filePath().isEmpty() && arquivo.exists() && arquivo.lastModified().secsTo(t) > 1800;
        const QDateTime envio = r.front().value(QStringLiteral("MENSAGERIA_DATA_HORA_ENVIO")).toDateTime();
        const bool envioAntigo = !envio.isValid() || envio.secsTo(t) > 1500;
        // Two queries are made for each event, the first ruled by the file's age and the second by
        // the sending time. The texts of the second replace those of the first, while the write
        // errors of both are kept.
        for (bool reconsulta : { velho, envioAntigo }) {
            ResultadoConsulta q = ConsultaEventoPeloLote(c, motor, e, id, reconsulta, lote, idUsuario);
            anotaFalhas(id, q.erros);
            res.errosGravacao << q.errosGravacao;
            res.retorno = q.retorno;
            res.xmlEnviado = q.xmlEnviado;
            res.xmlRetornado = q.xmlRetornado;
        }
        // Counts the event once although it was asked about twice. A pending rectification is
        // counted separately in consultaRetificacoes.
        ++res.consultados;
    }
    // Last, so that acceptances stored during the walk are covered. Its result is not used: the
    // flags do not affect the answers already recorded.
    marcaAutorizados(c, e);
    return res;
}

} // namespace eSocial
