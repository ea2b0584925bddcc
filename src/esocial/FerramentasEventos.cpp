/*
 * Carries out the panel's operations that lie outside the normal signing and sending run:
 * restarting, deleting, correcting and exporting events, and sending rectifications. The checks
 * and selections work on the records the panel has loaded, where a positive SELECAO marks a ticked
 * row, and answer with a message, a request or a list of keys. The functions that act take the key
 * and the client and go back to the database, because a loaded record may be older than its row. A
 * rectification passes through the receipt check, the pending check, the data refresh, the XML
 * build and the signature before it is sent.
 */
#include "esocial/FerramentasEventos.h"

#include "esocial/EnvioESocial.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2220.h"
#include "esocial/GeraS2240.h"
#include "esocial/GeracaoXML.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace eSocial {

namespace Sql = zk::data::Sql;

// An empty answer means the restart may go ahead. One blocked row among the ticked ones stops the
// whole request, so the user has to untick it first.
QString checaReinicio(zk::data::Connection& c, Evento e, int idCliente, const std::vector<QSqlRecord>& linhas)
{
    const auto marcados = eventosMarcados(e, linhas);
    if (marcados.empty())
        return kNenhumParaReiniciar;
    for (const EventoMarcado& m : marcados) {
        // The state is read again from the database, since an answer may have arrived after the
        // panel loaded its rows. A row that no longer exists blocks nothing.
        const auto r = leEvento(c, e, m.id, idCliente);
        if (r && jaAutorizadoOuEmProcesso(*r))
            return e == Evento::S2210
                ? QStringLiteral("Você selecionou algum evento FINALIZADO. Estes eventos não poderão reinicar o "
                                 "processo.\rRemova a seleção desses eventos.")
                : QStringLiteral("Você selecionou algum evento AUTORIZADO/FINALIZADO. Estes eventos não poderão "
                                 "reinicar o processo.\rRemova a seleção desses eventos.");
    }
    return {};
}

QString textoAlertaReinicio(Evento e)
{
    if (e == Evento::S2210)
        return QStringLiteral(
            "O evento abaixo será disponibilizado para reinicio do processo. \rIsso é utilizado para fazer algum "
            "ajuste na CAT do empregado em referencia.\rApós essa operação, vc poderá entrar na CAT e fazer os\r"
            "devidos ajustes que o sistema estará gerando novamente o evento para VALIDAÇÃO/\rGERAÇÃO DO XML e "
            "ENVIO para o RH.");
    return QStringLiteral(
        "O evento abaixo será disponibilizado para reinicio do processo. \rIsso é utilizado para fazer algum ajuste "
        "na ficha médica do empregado em referencia.\rApós essa operação, vc poderá entrar em seu prontuário "
        "médico e fazer os\rdevidos ajustes que o sistema estará gerando novamente o evento para VALIDAÇÃO/\r"
        "GERAÇÃO DO XML e ENVIO para o RH.");
}

std::vector<int> eventosAReiniciar(Evento e, const std::vector<QSqlRecord>& linhas)
{
    std::vector<int> ids;
    // The array needs a name of its own: inteiroDe takes a bare pointer, which is valid only while
    // the array lives.
    const QByteArray chave = chaveEvento(e).toLatin1();
    // Finished rows are dropped without a message. This matters for a row that is "FINALIZADO" but
    // has neither receipt nor status nor batch, which checaReinicio may let through.
    for (const QSqlRecord& l : linhas)
        if (inteiroDe(l, "SELECAO") > 0 && textoDe(l, "SITUACAO") != kFinalizado)
            ids.push_back(inteiroDe(l, chave.constData()));
    return ids;
}

// Returns how many rows were reset. Each id has a transaction of its own, so a database failure on
// one does not undo those already committed; an error of another type ends the loop and reaches
// the caller.
int reiniciaEventos(zk::data::Connection& c, Evento e, int idCliente, const std::vector<int>& ids)
{
    static const char* const kFlags[] = { "VALIDADO", "GERADO", "ASSINADO", "ENVIADO", "PROCESSADO", "ENVIADO_MAIL" };
    static const char* const kTextos[]
        = { "ARQUIVO_XML", "MOTIVO_INVALIDACAO", "MENSAGERIA_NR_EVENTO", "MENSAGERIA_NR_PROTOCOLO",
              "MENSAGERIA_NR_RECIBO", "MENSAGERIA_MONIT_SITUACAO", "MENSAGERIA_NR_LOTE", "MENSAGERIA_XML_ENVIO",
              "MENSAGERIA_XML_RETORNO", "MENSAGERIA_MENSAGEM", "MENSAGERIA_STATUS_LOTE", "MENSAGERIA_STATUS_EVENTO",
              "MENSAGERIA_COD_STATUS", "ARQUIVO_XML_A_ASSINAR", "ARQUIVO_XML_ASSINADO", "ARQUIVO_XML_GERADO" };
    static const char* const kDatas[]
        = { "MENSAGERIA_DATA_HORA_ENVIO", "MENSAGERIA_DT_ULT_MONIT", "MENSAGERIA_DATA_HORA_RECIBO" };
    QStringList sets;
    for (const char* f : kFlags)
        sets << QStringLiteral("%1 = 'N'").arg(QLatin1String(f));
    sets << QStringLiteral("SITUACAO = :SIT");
    // Texts become empty, not null, and limpaEventosAbertos depends on that difference. Its plain
    // comparisons succeed on an empty status, so a restarted S-2220 or S-2240 row, with "A
    // VALIDAR" and its flags at "N", is removed by the next clean-up, while a row with a null
    // status is kept.
    for (const char* f : kTextos)
        sets << QStringLiteral("%1 = ''").arg(QLatin1String(f));
    for (const char* f : kDatas)
        sets << QStringLiteral("%1 = NULL").arg(QLatin1String(f));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE ID_CLIENTE = :C AND %3 = :K")
                            .arg(tabelaEvento(e), sets.join(QStringLiteral(", ")), chaveEvento(e));

    int reiniciados = 0;
    for (int id : ids) {
        try {
            zk::data::Transaction t(c);
            const auto r = leEvento(c, e, id, idCliente);
            // The conditions are tested again inside the transaction, because time passes between
            // the check, the user's confirmation and this point. Leaving here skips the commit,
            // and nothing has been written yet.
            if (!r || jaAutorizadoOuEmProcesso(*r) || textoDe(*r, "SITUACAO") == kFinalizado)
                continue;
            reiniciados += Sql::execAffected(c, sql,
                { { QStringLiteral("SIT"), kAValidar }, { QStringLiteral("C"), idCliente },
                    { QStringLiteral("K"), id } });
            t.commit();
        } catch (const zk::DbError&) {
            // The row keeps its columns; the others go on.
        }
    }
    return reiniciados;
}

// The request describes the last ticked row, so its fields are meaningful only when exactly one
// row is ticked. The caller has to look at autorizado as well as erro: an authorised row comes
// back with the flag set and no message.
PedidoExclusao checaExclusao(Evento e, const std::vector<QSqlRecord>& linhas)
{
    PedidoExclusao p;
    int marcados = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const QSqlRecord& l = linhas[i];
        if (inteiroDe(l, "SELECAO") <= 0)
            continue;
        ++marcados;
        p.idEvento = inteiroDe(l, "ID_EVENTO");
        p.nome = textoDe(l, "NOME_EMPREGADO");
        p.linha = int(i);
        p.autorizado = p.autorizado || textoDe(l, "MENSAGERIA_STATUS_EVENTO") == kAutorizado;
    }
    if (marcados == 0) {
        p.erro = e == Evento::S2240 ? QStringLiteral("Favor selecionar um evento para a ser eliminado.")
                                    : QStringLiteral("Favor selecionar um evento para ser eliminado.");
        return p;
    }
    if (marcados > 1) {
        p.erro = QStringLiteral("Voce pode selecionar apenas um evento para ser eliminado.");
        return p;
    }
    if (!p.autorizado) {
        // Exactly one row is ticked at this point, so linha is a valid index and points at it.
        const QSqlRecord& l = linhas[std::size_t(p.linha)];
        // Restarted means "A VALIDAR" and all four flags equal to "N". A null flag reads as empty
        // and fails the test, so a row with GERADO null must be restarted before it can be
        // deleted.
        bool reiniciado = textoDe(l, "SITUACAO") == kAValidar;
        for (const char* f : { "VALIDADO", "GERADO", "ENVIADO", "ASSINADO" })
            reiniciado = reiniciado && textoDe(l, f) == u"N";
        if (!reiniciado)
            p.erro = QStringLiteral("O evento atualmente selecionado não esta reiniciado.\rVocê deve reiniciar todo "
                                    "o processo para poder excluí-lo.");
    }
    return p;
}

QString perguntaExclusao(const PedidoExclusao& p)
{
    return QStringLiteral("Deseja realmente excluir o evento Nr.:") + QString::number(p.idEvento)
        + QStringLiteral(" Nome:") + p.nome;
}

// True means that no database error occurred, not that a row was deleted: an event that is missing
// or belongs to another client also gives true. The event's state is not examined here;
// checaExclusao does that beforehand.
bool RemoveEvento(zk::data::Connection& c, int idCliente, int idEvento, const QString& tipo)
{
    QString tabela;
    QStringList filhas;
    if (tipo == u"S-2220") {
        tabela = QStringLiteral("ES1_EVENTOS_S_2220");
        filhas = { QStringLiteral("ES1_EVENTOS_S_2220_EXAMES") };
    } else if (tipo == u"S-2240") {
        tabela = QStringLiteral("ES1_EVENTOS_S_2240");
        filhas = { QStringLiteral("ES1_EVENTOS_S_2240_AGE_NOC"), QStringLiteral("ES1_EVENTOS_S_2240_AGENOCEPI"),
            QStringLiteral("ES1_EVENTOS_S_2240_RESP") };
    } else {
        // Other kinds are left alone and still reported as success.
        return true;
    }
    const zk::data::Params chave = { { QStringLiteral("C"), idCliente }, { QStringLiteral("EV"), idEvento } };
    try {
        zk::data::Transaction t(c);
        // The detail rows only of the client's own event.
        if (Sql::value(c,
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CLIENTE = :C AND ID_EVENTO = :EV").arg(tabela), chave)
                .toInt()
            > 0) {
            // The detail tables are filtered by ID_EVENTO alone, so the count above is what ties
            // these deletes to the client.
            for (const QString& f : filhas)
                Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_EVENTO = :EV").arg(f),
                    { { QStringLiteral("EV"), idEvento } });
            Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_CLIENTE = :C AND ID_EVENTO = :EV").arg(tabela), chave);
        }
        t.commit();
        return true;
    } catch (const zk::DbError&) {
        return false;
    }
}

// A missing row and an event not yet signed give the same empty text.
QString xmlAssinado(zk::data::Connection& c, Evento e, int idCliente, int chave)
{
    const auto r = leEvento(c, e, chave, idCliente);
    return r ? textoDe(*r, "ARQUIVO_XML_ASSINADO") : QString();
}

QString checaCorrecao(const QString& idEvento, const QString& recibo)
{
    // The Id has 36 characters: "ID", one digit, 12 digits or capital letters, then 21 digits. The
    // receipt has 23: "1.", one digit, a dot and 19 digits.
    static const QRegularExpression kId(QStringLiteral("^ID[0-9][A-Z0-9]{12}[0-9]{21}$"));
    static const QRegularExpression kRecibo(QStringLiteral("^1\\.[0-9]\\.[0-9]{19}$"));
    // Surrounding blanks are ignored here and removed again by corrigeNrEventoRecibo before
    // storing. When both values are wrong, the message is about the Id.
    if (!kId.match(idEvento.trimmed()).hasMatch())
        return kDigitosEvento;
    if (!kRecibo.match(recibo.trimmed()).hasMatch())
        return kDigitosRecibo;
    return {};
}

// The format is not checked here, so checaCorrecao has to run first. False means no row was
// changed, because it is gone or already authorised. Once stored, the receipt makes
// eventoAutorizado true for the row even though its status stays as it was.
bool corrigeNrEventoRecibo(
    zk::data::Connection& c, Evento e, int idCliente, int chave, const QString& idEvento, const QString& recibo)
{
    zk::data::Transaction t(c);
    // IS DISTINCT FROM counts a null status as different from "AUTORIZADO". With a plain
    // inequality, a row that never had an answer would not be updated.
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE %1 SET MENSAGERIA_NR_EVENTO = :EV, MENSAGERIA_NR_RECIBO = :REC WHERE ID_CLIENTE = :C "
                       "AND %2 = :K AND MENSAGERIA_STATUS_EVENTO IS DISTINCT FROM :AUT")
            .arg(tabelaEvento(e), chaveEvento(e)),
        { { QStringLiteral("EV"), idEvento.trimmed() }, { QStringLiteral("REC"), recibo.trimmed() },
            { QStringLiteral("C"), idCliente }, { QStringLiteral("K"), chave },
            { QStringLiteral("AUT"), kAutorizado } });
    t.commit();
    return n > 0;
}

QString recortaESocial(const QString& xml)
{
    // The trailing space is part of the search, so an element whose name merely begins with
    // eSocial is not taken for the start.
    static const QString kInicio = QStringLiteral("<eSocial ");
    static const QString kFim = QStringLiteral("</eSocial>");
    const qsizetype i = xml.indexOf(kInicio);
    const qsizetype f = i < 0 ? -1 : xml.indexOf(kFim, i);
    // Without a start, or without an end after it, the text is returned whole.
    if (f < 0)
        return xml;
    // The length includes the closing tag's 10 characters: a start at 10 and a closing tag at 50
    // give 50 characters, positions 10 to 59.
    return xml.mid(i, f + kFim.size() - i);
}

namespace {

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write leaves
// an earlier file of that name intact.
void gravaTexto(const QString& caminho, const QString& texto)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw zk::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, f.errorString()));
}

} // namespace

// A write or folder error throws and ends the export; the files written before it stay in the
// folder.
ResultadoExportacao exportaXML(
    zk::data::Connection& c, Evento e, int idCliente, const std::vector<QSqlRecord>& linhas, const QString& pasta)
{
    ResultadoExportacao r;
    const bool recorta = Sql::value(c, QStringLiteral("SELECT XML_IMPORTACAO_LOTE FROM CLIENTE WHERE ID_CLIENTE = :C"),
                             { { QStringLiteral("C"), idCliente } })
                             .toInt()
        > 0;
    const QByteArray chave = chaveEvento(e).toLatin1();
    const QDir destino(pasta);
    for (const QSqlRecord& l : linhas) {
        // Ticked rows not yet generated are skipped without a mark, unlike those below, which set
        // incompleto.
        if (inteiroDe(l, "SELECAO") <= 0 || textoDe(l, "GERADO") != u"S")
            continue;
        const auto ev = leEvento(c, e, inteiroDe(l, chave.constData()), idCliente);
        // Only the file's own name: the stored text never leads elsewhere.
        const QString nome
            = ev ? parteNomeArquivo(QFileInfo(textoDe(*ev, "NOME_ARQUIVO_XML_GERADO")).fileName()) : QString();
        if (nome.isEmpty()) {
            r.incompleto = true;
            continue;
        }
        // The XML is read directly and not through textoDe, which would trim it.
        const QString gerado = ev->value(QStringLiteral("ARQUIVO_XML_GERADO")).toString();
        // The client's setting shortens the generated XML alone; the signed one is written whole,
        // because changing a signed text can break its signature.
        gravaTexto(destino.filePath(nome), recorta ? recortaESocial(gerado) : gerado);
        if (!destino.mkpath(QStringLiteral("ASSINADO")))
            throw zk::Error(
                QStringLiteral("Não foi possível criar a pasta %1").arg(destino.filePath(QStringLiteral("ASSINADO"))));
        gravaTexto(destino.filePath(QStringLiteral("ASSINADO/") + nome),
            ev->value(QStringLiteral("ARQUIVO_XML_ASSINADO")).toString());
        // A row counts once both of its files are written.
        ++r.exportados;
    }
    return r;
}

QString reciboDoEvento(zk::data::Connection& c, Evento e, int idCliente, int chave)
{
    const auto r = leEvento(c, e, chave, idCliente);
    return r ? textoDe(*r, "MENSAGERIA_NR_RECIBO") : QString();
}

void atualizaDadosDaFonte(zk::data::Connection& c, Evento e, int idCliente, int chave)
{
    // The switch has no default, so the compiler can warn when a new kind is not handled.
    switch (e) {
    case Evento::S2220:
        atualizaDadosS2220(c, idCliente, chave);
        break;
    case Evento::S2240:
        atualizaDadosS2240(c, idCliente, chave, contextoDoCliente(c, idCliente, 2).anoBase);
        break;
    case Evento::S2210: // the CAT form writes the event row itself
    case Evento::S2221:
        break;
    }
}

// Database errors leave as exceptions, while a refusal or a failure to build or sign comes back in
// erro with ok still false.
ResultadoEnvio enviaRetificacao(zk::data::Connection& c, const zk::esocial::MotorESocial& motor, Evento e,
    int idCliente, int chave, const QString& pastaTemplates, int idUsuario)
{
    ResultadoEnvio r;
    // An event without a receipt was never accepted, so there is nothing a rectification could
    // name.
    const QString recibo = reciboDoEvento(c, e, idCliente, chave);
    if (recibo.isEmpty()) {
        r.erro = kSemReciboRetificacao;
        return r;
    }
    // One rectification at a time: the accepted answer to the pending one replaces the event's
    // receipt, and a second sent meanwhile would name the old one.
    if (const auto pendente = retificacaoPendente(c, e, idCliente, chave)) {
        r.erro = kRetificacaoPendente.arg(pendente->lote);
        return r;
    }
    QByteArray assinado;
    try {
        // The correction made in the source since the event was accepted is
        // what the rectification carries.
        atualizaDadosDaFonte(c, e, idCliente, chave);
        const QByteArray xml = GeraXMLRetificacao(c, e, idCliente, chave, pastaTemplates,
            [&motor](const QString& tx2, int sequencia) { return motor.gerarXmlPorTx2(tx2, sequencia); });
        assinado = motor.assinarEvento(xml);
    } catch (const zk::DbError&) {
        throw;
    } catch (const std::exception& ex) {
        r.erro = textoDoErro(ex);
        return r;
    }
    // The receipt sent along is the one read at the start, before the refresh.
    return EnvioRetificacao_eSocial(c, motor, e, idCliente, chave, assinado, recibo, idUsuario);
}

// Every bracket goes and the text between them stays: "[12] Ana" becomes "12 Ana".
QString RemoveColchetes(const QString& texto)
{
    QString r = texto;
    r.remove(u'[');
    r.remove(u']');
    return r;
}

} // namespace eSocial
