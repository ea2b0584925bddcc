/*
 * Builds the XML bodies for sending a batch, querying it and downloading events, and turns the
 * SOAP answers into RetornoESocial. For a sending, loteEventos wraps the signed event, corpoEnvio
 * puts the batch into the service's operation and leRetornoEnvio yields the protocol that
 * corpoConsulta later asks about. A download goes from pedidoDownload through signing to
 * corpoDownload. Requests are assembled as text, so the bytes of a signed part stay as they were
 * signed. Answers pass through leSoap and documentoDaResposta before a field is read.
 */
#include "esocial/engine/Comunicacao.h"

#include "core/GeralDocumentos.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/Xml.h"

#include <QDir>

#include <libxml/tree.h>

namespace zk::esocial {

namespace {

// The kNs names belong to the eSocial documents, the kWs names to the web service operations
// around them and to the SOAP actions. Their versions move independently: the batch document is
// v1_1_1 while its service is v1_1_0.
const char* const kNsLote = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";
const char* const kNsConsulta
    = "http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0";
const char* const kNsDownloadId = "http://www.esocial.gov.br/schema/download/solicitacao/id/v1_0_0";
const char* const kNsDownloadRecibo = "http://www.esocial.gov.br/schema/download/solicitacao/nrRecibo/v1_0_0";
const char* const kWsEnvio = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
const char* const kWsConsulta
    = "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0";
const char* const kWsDownload = "http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0";

// For values placed in elements or in double-quoted attributes: the ampersand, both angle brackets
// and the double quote are escaped. Signed XML must not go through here.
QByteArray escapa(const QString& s)
{
    return s.toHtmlEscaped().toUtf8();
}

// Builds employer and transmitter alike; the two differ in the element name passed in.
QByteArray ide(const char* nome, const Inscricao& i)
{
    return QByteArray("<") + nome + "><tpInsc>" + QByteArray::number(i.tipo) + "</tpInsc><nrInsc>" + escapa(i.numero)
        + "</nrInsc></" + nome + ">";
}

// Parses the finished text anew, so the check covers what will be sent and leaves the text itself
// unchanged. The message carries the first error; the detail and ocorrencias carry all of them.
void validaContra(const QByteArray& texto, const QString& arquivo, const QString& oQue)
{
    DocXml doc = leXmlSeguro(texto, oQue);
    const QList<ErroValidacao> erros = valida(esquema(arquivo), doc.get());
    if (erros.isEmpty())
        return;
    QStringList l;
    for (const ErroValidacao& e : erros)
        l << e.mensagem;
    ErroESocial ex(QStringLiteral("%1 não atende ao seu esquema: %2").arg(oQue, erros.first().mensagem), l.join(u'\n'));
    ex.ocorrencias = l;
    throw ex;
}

QStringList ocorrenciasDe(const xmlNode* ocorrencias)
{
    QStringList l;
    for (const xmlNode* o : filhos(ocorrencias, "ocorrencia")) {
        // One line per occurrence, with the location only when present: code 10, description
        // "Campo inválido" and location "cpfTrab" give "10 - Campo inválido (cpfTrab)".
        QString t = texto(filho(o, "codigo")) + QStringLiteral(" - ") + texto(filho(o, "descricao"));
        const QString local = texto(filho(o, "localizacao"));
        if (!local.isEmpty())
            t += QStringLiteral(" (") + local + u')';
        l << t;
    }
    return l;
}

// Elements are matched by local name; what the answer says counts only in
// the government's namespaces (a newer version of a schema keeps its root).
void exigeNamespaceESocial(const xmlNode* no, const char* esperado = nullptr)
{
    // Ends in a slash so that a host name which merely starts the same way doesn't match. Schema
    // name and version come after it and are free to differ.
    static const QByteArray kRaiz = QByteArrayLiteral("http://www.esocial.gov.br/");
    if (!no)
        throw ErroESocial(
            QStringLiteral("O retorno do eSocial não traz o conteúdo esperado (%1).").arg(QLatin1String(esperado)),
            QString::fromUtf8(esperado));
    const QByteArray ns
        = no && no->ns && no->ns->href ? QByteArray(reinterpret_cast<const char*>(no->ns->href)) : QByteArray();
    if (!ns.startsWith(kRaiz))
        throw ErroESocial(QStringLiteral("O retorno do eSocial traz o elemento %1 fora dos namespaces do eSocial.")
                              .arg(QString::fromUtf8(reinterpret_cast<const char*>(no->name))),
            ns.isEmpty() ? QStringLiteral("sem namespace") : QString::fromUtf8(ns));
}

// The eSocial document inside the SOAP answer: Envelope/Body/<op>Response/<op>Result/eSocial;
// the elements from the Body down to it in the eSocial namespaces.
const xmlNode* documentoDaResposta(xmlDoc* doc, const char* raizEsperada)
{
    const xmlNode* body = filho(raiz(doc), "Body");
    const xmlNode* alvo = procura(body, raizEsperada);
    if (!alvo)
        throw ErroESocial(
            QStringLiteral("O retorno do eSocial não traz o conteúdo esperado (%1).").arg(QLatin1String(raizEsperada)),
            QString::fromUtf8(raizEsperada));
    // Climbs from the document found to the Body, leaving the Body out because it belongs to the
    // SOAP namespace. The result and response wrappers are thus checked as well, and one foreign
    // element among them raises.
    for (const xmlNode* n = alvo; n && n != body; n = n->parent)
        exigeNamespaceESocial(n);
    return alvo;
}

// Guarantees a Body directly under the root, which documentoDaResposta relies on when it searches
// and climbs.
DocXml leSoap(const QByteArray& soap, qint64 limite)
{
    DocXml d = leXmlSeguro(soap, QStringLiteral("o retorno do eSocial"), limite);
    if (!filho(raiz(d.get()), "Body"))
        throw ErroESocial(QStringLiteral("O retorno do eSocial não é um envelope SOAP."));
    return d;
}

// Never returns, so callers may go on as if the code had been accepted. The code also travels in
// the exception, for handlers that must tell refusals apart; the occurrences follow the
// description, one per line.
[[noreturn]] void recusa(const QString& oQue, int codigo, const QString& descricao, const QStringList& ocorrencias)
{
    ErroESocial e(QStringLiteral("%1 (código %2): %3").arg(oQue).arg(codigo).arg(descricao)
            + (ocorrencias.isEmpty() ? QString() : QStringLiteral("\n") + ocorrencias.join(u'\n')),
        ocorrencias.join(u'\n'));
    e.codigo = codigo;
    e.ocorrencias = ocorrencias;
    throw e;
}

bool autorizado(int codigo)
{
    return codigo == 201 || codigo == 202;
}

} // namespace

// The length after normalisation decides: 14 characters give type 1, 11 give type 2, and other
// lengths raise. With raizCnpj, "12345678000195" is cut to "12345678"; for 11 characters the flag
// has no effect.
Inscricao inscricao(const QString& cpfCnpj, bool raizCnpj, const QString& quem)
{
    const QString n = Geral::NormalizaCNPJ(cpfCnpj);
    if (n.size() == 14)
        return { 1, raizCnpj ? n.left(8) : n };
    if (n.size() == 11)
        return { 2, n };
    throw ErroESocial(QStringLiteral("O CPF/CNPJ do %1 não está informado ou é inválido.").arg(quem),
        cpfCnpj.isEmpty() ? QStringLiteral("vazio") : QString());
}

// The action is the service namespace followed by the contract and operation names, so it must
// agree with the operation element that corpoEnvio, corpoConsulta or corpoDownload writes.
QByteArray acaoSoap(Servico s)
{
    switch (s) {
    case Servico::Envio:
        return QByteArray(kWsEnvio) + "/ServicoEnviarLoteEventos/EnviarLoteEventos";
    case Servico::Consulta:
        return QByteArray(kWsConsulta) + "/ServicoConsultarLoteEventos/ConsultarLoteEventos";
    case Servico::DownloadPorId:
        return QByteArray(kWsDownload) + "/ServicoSolicitarDownloadEventos/SolicitarDownloadEventosPorId";
    case Servico::DownloadPorRecibo:
        return QByteArray(kWsDownload) + "/ServicoSolicitarDownloadEventos/SolicitarDownloadEventosPorNrRecibo";
    }
    return {};
}

// An XML declaration is allowed only at the very start of a document, so it has to go before the
// text is embedded in another one. A UTF-8 byte order mark of 3 bytes goes too, and blanks are
// skipped only after a declaration. The remaining bytes are left alone, which keeps a signature in
// them intact. A declaration without its end returns the input unchanged.
QByteArray semDeclaracao(const QByteArray& xml)
{
    int i = 0;
    if (xml.startsWith("\xEF\xBB\xBF"))
        i = 3;
    if (xml.mid(i, 5) == "<?xml") {
        const int fim = xml.indexOf("?>", i);
        if (fim < 0)
            return xml;
        i = fim + 2;
        while (i < xml.size() && (xml[i] == '\n' || xml[i] == '\r' || xml[i] == ' ' || xml[i] == '\t'))
            ++i;
    }
    return xml.mid(i);
}

// Each batch carries exactly one event, inserted as it is and not escaped, since it is already
// XML. A batch that breaks its schema raises here, before anything is returned for sending.
QByteArray loteEventos(const QByteArray& eventoAssinado, const QString& idEvento, const Inscricao& empregador,
    const Inscricao& transmissor, const QString& pastaEsquemas, int grupo)
{
    const QByteArray lote = QByteArray("<eSocial xmlns=\"") + kNsLote + "\"><envioLoteEventos grupo=\""
        + QByteArray::number(grupo) + "\">" + ide("ideEmpregador", empregador) + ide("ideTransmissor", transmissor)
        + "<eventos><evento Id=\"" + escapa(idEvento) + "\">" + semDeclaracao(eventoAssinado)
        + "</evento></eventos></envioLoteEventos></eSocial>";
    validaContra(lote, QDir(pastaEsquemas).filePath(QStringLiteral("comunicacao/EnvioLoteEventos-v1_1_1.xsd")),
        QStringLiteral("O lote de eventos"));
    return lote;
}

// Expects the batch as loteEventos returns it, without a declaration, because nothing is stripped
// here.
QByteArray corpoEnvio(const QByteArray& lote)
{
    return QByteArray("<EnviarLoteEventos xmlns=\"") + kWsEnvio + "\"><loteEventos>" + lote
        + "</loteEventos></EnviarLoteEventos>";
}

// The schema describes the inner query document, so that is validated before the operation element
// is put around it. An empty or malformed protocol is left to this check.
QByteArray corpoConsulta(const QString& protocolo, const QString& pastaEsquemas)
{
    const QByteArray c = QByteArray("<eSocial xmlns=\"") + kNsConsulta + "\"><consultaLoteEventos><protocoloEnvio>"
        + escapa(protocolo.trimmed()) + "</protocoloEnvio></consultaLoteEventos></eSocial>";
    validaContra(c, QDir(pastaEsquemas).filePath(QStringLiteral("comunicacao/ConsultaLoteEventos-v1_0_0.xsd")),
        QStringLiteral("A consulta do lote"));
    return QByteArray("<ConsultarLoteEventos xmlns=\"") + kWsConsulta + "\"><consulta>" + c
        + "</consulta></ConsultarLoteEventos>";
}

// The result is still unsigned and is a complete document with its declaration. It must be signed
// before corpoDownload embeds it, and signed as it stands, since later changes would break the
// signature. Kinds other than DownloadPorId are treated as a request by receipt number.
QByteArray pedidoDownload(Servico s, const Inscricao& empregador, const QString& chave)
{
    const bool porId = s == Servico::DownloadPorId;
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"")
        + (porId ? kNsDownloadId : kNsDownloadRecibo) + "\"><download>" + ide("ideEmpregador", empregador)
        + (porId ? QByteArray("<solicDownloadEvtsPorId><id>") + escapa(chave.trimmed())
                    + "</id></solicDownloadEvtsPorId>"
                 : QByteArray("<solicDownloadEventosPorNrRecibo><nrRec>") + escapa(chave.trimmed())
                    + "</nrRec></solicDownloadEventosPorNrRecibo>")
        + "</download></eSocial>";
}

QByteArray corpoDownload(Servico s, const QByteArray& pedidoAssinado)
{
    // Has to be the same kind that was given to pedidoDownload, as the operation name and the
    // request inside must match.
    const QByteArray op
        = s == Servico::DownloadPorId ? "SolicitarDownloadEventosPorId" : "SolicitarDownloadEventosPorNrRecibo";
    return "<" + op + " xmlns=\"" + kWsDownload + "\"><solicitacao>" + semDeclaracao(pedidoAssinado)
        + "</solicitacao></" + op + ">";
}

RetornoESocial leRetornoEnvio(const QByteArray& soap, qint64 limite)
{
    DocXml d = leSoap(soap, limite);
    const xmlNode* r = documentoDaResposta(d.get(), "retornoEnvioLoteEventos");
    const xmlNode* status = filho(r, "status");
    RetornoESocial ret;
    ret.xmlRetornado = soap;
    // A missing or non-numeric code becomes 0 through toInt, so an answer without a status is
    // refused and not taken for success.
    ret.statusLote = texto(filho(status, "cdResposta")).toInt();
    ret.mensagem = texto(filho(status, "descResposta"));
    if (ret.statusLote != 201)
        recusa(QStringLiteral("O eSocial recusou o lote"), ret.statusLote, ret.mensagem,
            ocorrenciasDe(filho(status, "ocorrencias")));
    ret.protocolo = texto(desce(r, { "dadosRecepcaoLote", "protocoloEnvio" }));
    ret.idLote = ret.protocolo;
    // Without the protocol the batch could not be queried later, so an acceptance that lacks it
    // counts as an error.
    if (ret.idLote.isEmpty())
        throw ErroESocial(QStringLiteral("O eSocial aceitou o lote mas não informou o protocolo de envio."));
    return ret;
}

// Has three outcomes: a batch still in process or refused as a whole returns normally without
// events, a processed one returns with its events, and other codes raise. Callers must therefore
// look at statusLote before taking an empty event list as a result.
RetornoESocial leRetornoConsulta(const QByteArray& soap, qint64 limite)
{
    DocXml d = leSoap(soap, limite);
    const xmlNode* r = documentoDaResposta(d.get(), "retornoProcessamentoLoteEventos");
    const xmlNode* status = filho(r, "status");
    RetornoESocial ret;
    ret.xmlRetornado = soap;
    ret.statusLote = texto(filho(status, "cdResposta")).toInt();
    ret.mensagem = texto(filho(status, "descResposta"));
    ret.tempoEstimado = texto(filho(status, "tempoEstimadoConclusao")).toInt();
    ret.protocolo = texto(desce(r, { "dadosRecepcaoLote", "protocoloEnvio" }));
    ret.idLote = ret.protocolo;
    // The protocol and the estimated time are already filled in at this point, so the caller can
    // wait and ask again.
    if (ret.statusLote == 101)
        return ret; // still in process
    if (ret.loteRecusado()) {
        ret.ocorrencias = ocorrenciasDe(filho(status, "ocorrencias"));
        return ret;
    }
    if (ret.statusLote != 201 && ret.statusLote != 202)
        recusa(QStringLiteral("O eSocial não processou o lote"), ret.statusLote, ret.mensagem,
            ocorrenciasDe(filho(status, "ocorrencias")));
    for (const xmlNode* ev : filhos(filho(r, "retornoEventos"), "evento")) {
        RetornoEvento e;
        e.id = atributo(ev, "Id");
        // Two nested elements share this name: the outer one belongs to the batch answer, the
        // inner one, read below, to the event's own document.
        const xmlNode* ret1 = procura(ev, "retornoEvento");
        // The event's own answer: its document and its result element.
        const xmlNode* doc1 = filho(ret1, "eSocial");
        const xmlNode* ret2 = filho(doc1, "retornoEvento");
        // A missing or foreign element raises and abandons the whole answer, including events
        // already read, so a partial list is never returned.
        exigeNamespaceESocial(doc1, "eSocial");
        exigeNamespaceESocial(ret2, "retornoEvento");
        const xmlNode* proc = procura(ret1, "processamento");
        e.codigo = texto(filho(proc, "cdResposta")).toInt();
        e.ocorrencias = ocorrenciasDe(filho(proc, "ocorrencias"));
        e.mensagem = texto(filho(proc, "descResposta"));
        // The occurrences are kept as a list and also appended to the message, so the message
        // alone explains a rejection.
        if (!e.ocorrencias.isEmpty())
            e.mensagem += u'\n' + e.ocorrencias.join(u'\n');
        e.recibo = texto(desce(procura(ret1, "recibo"), { "nrRecibo" }));
        // Codes 201 and 202 authorise; others, including the 0 of a missing code, count as
        // rejected.
        e.status = autorizado(e.codigo) ? QStringLiteral("AUTORIZADO") : QStringLiteral("REJEITADO");
        ret.eventos << e;
    }
    return ret;
}

RetornoESocial leRetornoDownload(const QByteArray& soap, qint64 limite)
{
    DocXml d = leSoap(soap, limite);
    const xmlNode* r = documentoDaResposta(d.get(), "download");
    const xmlNode* status = filho(r, "status");
    RetornoESocial ret;
    ret.xmlRetornado = soap;
    ret.statusLote = texto(filho(status, "cdResposta")).toInt();
    ret.mensagem = texto(filho(status, "descResposta"));
    // Judges the request as a whole and accepts 200 to 202. A problem with a single file doesn't
    // raise but shows in that file's own status below.
    if (ret.statusLote < 200 || ret.statusLote > 202)
        recusa(QStringLiteral("O eSocial recusou a consulta do evento"), ret.statusLote, ret.mensagem, {});
    for (const xmlNode* a : filhos(desce(r, { "retornoSolicDownloadEvts", "arquivos" }), "arquivo")) {
        RetornoEvento e;
        const xmlNode* st = filho(a, "status");
        e.codigo = texto(filho(st, "cdResposta")).toInt();
        e.mensagem = texto(filho(st, "descResposta"));
        e.id = atributo(filho(a, "evt"), "Id");
        e.recibo = atributo(filho(a, "rec"), "nrRec");
        // The receipt number is taken from the attribute first; if that is empty, it is looked up
        // in the receipt document nested inside.
        if (e.recibo.isEmpty())
            e.recibo = texto(procura(filho(a, "rec"), "nrRecibo"));
        // Code 200 counts as success here, unlike in autorizado(), so that helper can't replace
        // this test.
        e.status = (e.codigo >= 200 && e.codigo <= 202) ? QStringLiteral("AUTORIZADO") : QStringLiteral("REJEITADO");
        ret.eventos << e;
    }
    return ret;
}

} // namespace zk::esocial
