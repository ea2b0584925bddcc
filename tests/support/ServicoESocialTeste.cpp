/*
 * Plays the eSocial web service over mutual TLS on the loopback address. One background thread
 * takes connections one at a time, reads the request, checks its SOAP action, schemas and
 * signatures, records it and sends an answer. The script, the callback and the recorded requests
 * are shared with the test's thread under m_mutex. The builders at the end produce response XML
 * that can serve as the body of a scripted answer.
 */
#include "support/ServicoESocialTeste.h"

#include "esocial/engine/Assinatura.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/Xml.h"

#include <QDir>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace zktest {

using namespace zk::esocial;

namespace {

SSL_CTX* ctxDe(void* p)
{
    return static_cast<SSL_CTX*>(p);
}

// Plain text search that returns what lies between each opening tag starting with abre and the
// next fecha, without the tags themselves. For "<consulta>" and "</consulta>", the text
// "<consulta><a/></consulta>" gives "<a/>". An abre without its final ">" also matches tags that
// carry attributes.
QList<QByteArray> entre(const QByteArray& texto, const QByteArray& abre, const QByteArray& fecha)
{
    QList<QByteArray> r;
    qsizetype i = 0;
    while ((i = texto.indexOf(abre, i)) >= 0) {
        const qsizetype inicio = texto.indexOf('>', i) + 1;
        const qsizetype fim = texto.indexOf(fecha, inicio);
        // A missing ">" makes inicio 0, because indexOf gives -1. An element left open ends the
        // search, and those already found are kept.
        if (inicio <= 0 || fim < 0)
            break;
        r << texto.mid(inicio, fim - inicio);
        i = fim;
    }
    return r;
}

QStringList problemasDeEsquema(const QByteArray& xml, const QString& arquivo, const QString& oQue)
{
    QStringList l;
    try {
        DocXml d = leXmlSeguro(xml, oQue);
        for (const ErroValidacao& e : valida(esquema(arquivo), d.get()))
            l << oQue + QStringLiteral(": ") + e.mensagem;
    } catch (const ErroESocial& e) {
        // An ErroESocial thrown while reading or validating becomes one more entry, so the caller
        // gets a single list of reasons to put in its answer.
        l << oQue + QStringLiteral(": ") + e.message() + u' ' + e.detail();
    }
    return l;
}

QByteArray esc(const QString& s)
{
    return s.toHtmlEscaped().toUtf8();
}

} // namespace

ServicoESocialTeste::ServicoESocialTeste(
    const CertificadoEmitido& servidor, const QByteArray& caClientesPem, const QString& pastaEsquemas)
    : m_pastaEsquemas(pastaEsquemas)
    , m_caPem(caClientesPem)
{
    std::signal(SIGPIPE, SIG_IGN); // a client that gave up must not end the test
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    m_ctx = ctx;
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // OpenSSL takes its own references to the certificate and key, so servidor keeps its own.
    SSL_CTX_use_certificate(ctx, servidor.cert.get());
    SSL_CTX_use_PrivateKey(ctx, servidor.chave.get());
    BIO* b = BIO_new_mem_buf(caClientesPem.constData(), int(caClientesPem.size()));
    X509* ca = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
    BIO_free(b);
    X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), ca);
    // The store holds its own reference to the CA, so the one from the PEM reader is released
    // here.
    X509_free(ca);
    // On a server, SSL_VERIFY_PEER alone would let a client without a certificate through; the
    // second flag makes that handshake fail.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

    m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never another address
    a.sin_port = 0;
    if (::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_escuta, 8) != 0)
        throw std::runtime_error("stand-in service: bind/listen");
    socklen_t n = sizeof a;
    // Port 0 above let the system choose, so the real number is read back here for url().
    getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
    m_porta = ntohs(a.sin_port);
    // The thread starts last because atende() uses the listening socket and the TLS context at
    // once.
    m_thread = std::thread([this] { atende(); });
}

ServicoESocialTeste::~ServicoESocialTeste()
{
    // The thread is joined before the socket and context are released, since it may still be using
    // them. The flag is tested between polls and in the delay and sending loops of trata().
    m_para.store(true);
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_escuta);
    SSL_CTX_free(ctxDe(m_ctx));
}

QString ServicoESocialTeste::url(const QString& caminho) const
{
    return QStringLiteral("https://127.0.0.1:%1/%2").arg(m_porta).arg(caminho);
}

void ServicoESocialTeste::roteiro(const QByteArray& acao, const QList<Resposta>& respostas)
{
    std::lock_guard l(m_mutex);
    // Replaces whatever was still queued for this action instead of adding to it.
    m_roteiro[acao] = respostas;
}

void ServicoESocialTeste::respondeCom(Responde r)
{
    std::lock_guard l(m_mutex);
    m_responde = std::move(r);
}

QList<ServicoESocialTeste::Pedido> ServicoESocialTeste::pedidos() const
{
    std::lock_guard l(m_mutex);
    // The copy is made under the lock, so the caller can go through it while the thread records
    // more requests.
    return m_pedidos;
}

void ServicoESocialTeste::atende()
{
    while (!m_para.load()) {
        pollfd p { m_escuta, POLLIN, 0 };
        // Waiting at most 50 ms at a time lets the thread notice m_para even when no client comes.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_escuta, nullptr, nullptr);
        if (fd < 0)
            continue;
        // With one thread for all clients, a silent one would block the service; after 5 seconds
        // without progress the blocked read or write fails and the connection is dropped.
        timeval t { 5, 0 };
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
        trata(fd);
        ::close(fd);
    }
}

void ServicoESocialTeste::trata(int fd)
{
    SSL* ssl = SSL_new(ctxDe(m_ctx));
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {
        // The error queue belongs to the thread, so it is emptied to keep this failure from
        // showing up in the next connection.
        ERR_clear_error();
        SSL_free(ssl);
        return; // no client certificate of our CA, or the client refused ours
    }
    QByteArray dados;
    char buf[16384];
    qsizetype fimCabecalho = -1;
    qsizetype tamanho = -1;
    // One SSL_read gives at most one TLS record, so reading goes on until the header and the
    // announced body are in. The 32 MB limit bounds the buffer.
    while (dados.size() < 32 * 1024 * 1024) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0)
            break;
        dados.append(buf, n);
        if (fimCabecalho < 0 && (fimCabecalho = dados.indexOf("\r\n\r\n")) >= 0) {
            static const QRegularExpression cl(QStringLiteral("(?im)^content-length:\\s*(\\d+)"));
            const auto m = cl.match(QString::fromLatin1(dados.left(fimCabecalho)));
            // Without a Content-Length the body counts as empty and reading ends with the header.
            tamanho = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        }
        // The 4 is the CR LF CR LF that closes the header. With the header ending at 200 and a
        // Content-Length of 1000, reading stops once 1204 bytes have arrived.
        if (fimCabecalho >= 0 && dados.size() >= fimCabecalho + 4 + tamanho)
            break;
    }
    Pedido p;
    if (fimCabecalho >= 0) {
        // The header name matches in any case, and the value is taken with or without its quotes.
        static const QRegularExpression acao(QStringLiteral("(?im)^soapaction:\\s*\"?([^\"\\r\\n]*)\"?"));
        const auto m = acao.match(QString::fromLatin1(dados.left(fimCabecalho)));
        p.acao = m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
        p.corpo = dados.mid(fimCabecalho + 4);
    } else {
        // The request still goes to responde(), so it is recorded with this problem.
        p.problemas << QStringLiteral("pedido HTTP incompleto");
    }
    const Resposta r = responde(p);
    // The delay is slept in slices of 20 ms so that a long one does not hold up the destructor. A
    // delay of 50 ms takes three slices, 60 ms in all.
    for (int esperou = 0; esperou < r.atrasoMs && !m_para.load(); esperou += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Each connection carries one exchange, which the Connection: close header tells the client.
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: text/xml; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(r.corpo.size()) + "\r\n\r\n" + r.corpo;
    qsizetype enviado = 0;
    while (enviado < saida.size() && !m_para.load()) {
        // SSL_write takes an int length, so the answer goes out in pieces of at most 65536 bytes:
        // 150000 bytes leave as 65536, 65536 and 18928.
        const int n
            = SSL_write(ssl, saida.constData() + enviado, int(qMin<qsizetype>(saida.size() - enviado, 1 << 16)));
        if (n <= 0)
            break;
        enviado += n;
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
}

// Checks the request by its action and gathers problems in p instead of stopping at the first. The
// answer is then a fault if there are problems, else the next scripted one, else the callback's,
// else a fault saying the script is empty.
ServicoESocialTeste::Resposta ServicoESocialTeste::responde(Pedido& p)
{
    const QDir esquemas(m_pastaEsquemas);
    const QByteArray envio = acaoSoap(Servico::Envio), consulta = acaoSoap(Servico::Consulta),
                     porId = acaoSoap(Servico::DownloadPorId), porRecibo = acaoSoap(Servico::DownloadPorRecibo);
    if (p.acao == envio) {
        const QList<QByteArray> lotes = entre(p.corpo, "<loteEventos", "</loteEventos>");
        if (lotes.size() != 1)
            p.problemas << QStringLiteral("sem loteEventos");
        else {
            p.problemas << problemasDeEsquema(lotes.first(),
                esquemas.filePath(QStringLiteral("comunicacao/EnvioLoteEventos-v1_1_1.xsd")), QStringLiteral("lote"));
            // The space after "<evento" keeps the enclosing "<eventos>" tag from matching.
            p.eventos = entre(lotes.first(), "<evento ", "</evento>");
            if (p.eventos.isEmpty())
                p.problemas << QStringLiteral("lote sem eventos");
            for (const QByteArray& ev : std::as_const(p.eventos)) {
                // The type is the first tag name beginning with evt, looked for in the first 400
                // bytes, and it names the schema: "<evtAdmissao Id=..." is checked against
                // S-1.3/evtAdmissao.xsd.
                static const QRegularExpression tipo(QStringLiteral("<(evt[A-Za-z]+) "));
                const auto m = tipo.match(QString::fromUtf8(ev.left(400)));
                if (!m.hasMatch()) {
                    p.problemas << QStringLiteral("evento sem tipo");
                    // Without a type there is no schema to choose, so the signature of this event
                    // is not checked either.
                    continue;
                }
                p.problemas << problemasDeEsquema(ev,
                    esquemas.filePath(QStringLiteral("S-1.3/") + m.captured(1) + QStringLiteral(".xsd")),
                    m.captured(1));
                // The signature is checked even when the schema check found problems, so one
                // answer can report both.
                const ResultadoVerificacao v = verificaAssinatura(ev, m_caPem);
                if (!v.valida)
                    p.problemas << QStringLiteral("assinatura do evento: ") + v.detalhe;
            }
        }
    } else if (p.acao == consulta) {
        const QList<QByteArray> c = entre(p.corpo, "<consulta>", "</consulta>");
        if (c.size() != 1)
            p.problemas << QStringLiteral("sem consulta");
        else
            p.problemas << problemasDeEsquema(c.first(),
                esquemas.filePath(QStringLiteral("comunicacao/ConsultaLoteEventos-v1_0_0.xsd")),
                QStringLiteral("consulta"));
    } else if (p.acao == porId || p.acao == porRecibo) {
        // Both kinds of download carry a signed solicitacao element; only the schema differs.
        const QList<QByteArray> s = entre(p.corpo, "<solicitacao>", "</solicitacao>");
        if (s.size() != 1)
            p.problemas << QStringLiteral("sem solicitacao");
        else {
            const QString xsd = p.acao == porId ? QStringLiteral("SolicitacaoDownloadEventosPorId-v1_0_0.xsd")
                                                : QStringLiteral("SolicitacaoDownloadEventosPorNrRecibo-v1_0_0.xsd");
            p.problemas << problemasDeEsquema(
                s.first(), esquemas.filePath(QStringLiteral("comunicacao/") + xsd), QStringLiteral("download"));
            const ResultadoVerificacao v = verificaAssinatura(s.first(), m_caPem);
            if (!v.valida)
                p.problemas << QStringLiteral("assinatura da solicitação: ") + v.detalhe;
        }
    } else {
        p.problemas << QStringLiteral("SOAPAction desconhecida: ") + QString::fromLatin1(p.acao);
    }
    // The lock is taken only after the slow schema and signature checks, so the test's thread is
    // not kept waiting during them. The request is recorded whether or not it had problems.
    std::lock_guard l(m_mutex);
    m_pedidos << p;
    // Returning here leaves the script untouched, so a rejected request does not use up an answer
    // meant for a correct one.
    if (!p.problemas.isEmpty())
        return { 500,
            falha(QStringLiteral("soap:Client"),
                QStringLiteral("servico de teste: ") + p.problemas.join(QStringLiteral("; "))),
            0 };
    // An action without a script gets an empty queue here. The reference is used only while the
    // lock is held.
    QList<Resposta>& fila = m_roteiro[p.acao];
    if (fila.isEmpty() && m_responde)
        return m_responde(p);
    if (fila.isEmpty())
        return { 500, falha(QStringLiteral("soap:Server"), QStringLiteral("servico de teste: sem resposta no roteiro")),
            0 };
    return fila.takeFirst();
}

QByteArray ServicoESocialTeste::soap(const QByteArray& corpo)
{
    // corpo goes in as it is and must already be well-formed XML; the builders below escape their
    // text values with esc().
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        + corpo + "</s:Body></s:Envelope>";
}

QByteArray ServicoESocialTeste::falha(const QString& codigo, const QString& texto)
{
    return soap("<s:Fault><faultcode>" + esc(codigo) + "</faultcode><faultstring xml:lang=\"pt-BR\">" + esc(texto)
        + "</faultstring></s:Fault>");
}

namespace {

// The batch answers list codigo, descricao, tipo; an event's answer tipo,
// codigo, descricao.
QByteArray ocorrencias(const QStringList& l, bool tipoPrimeiro)
{
    // An empty list leaves the whole element out instead of writing an empty one.
    if (l.isEmpty())
        return {};
    QByteArray r = "<ocorrencias>";
    for (const QString& o : l) {
        // An entry has the form "codigo|descricao": "401|Erro" gives code 401 and text "Erro".
        // Without a bar the description is empty, because value() returns an empty string past the
        // end.
        const QStringList p = o.split(u'|');
        const QByteArray cd = "<codigo>" + esc(p.value(0)) + "</codigo><descricao>" + esc(p.value(1)) + "</descricao>";
        r += "<ocorrencia>" + (tipoPrimeiro ? "<tipo>1</tipo>" + cd : cd + "<tipo>1</tipo>") + "</ocorrencia>";
    }
    return r + "</ocorrencias>";
}

} // namespace

QByteArray ServicoESocialTeste::retornoEnvio(
    int codigo, const QString& descricao, const QString& protocolo, const QStringList& ocorr)
{
    QByteArray r = "<EnviarLoteEventosResponse "
                   "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
                   "<EnviarLoteEventosResult><eSocial "
                   "xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
                   "<retornoEnvioLoteEventos><status><cdResposta>"
        + QByteArray::number(codigo) + "</cdResposta><descResposta>" + esc(descricao) + "</descResposta>"
        + ocorrencias(ocorr, false) + "</status>";
    // An empty protocol leaves out the whole reception block, as for a batch that was refused.
    if (!protocolo.isEmpty())
        r += "<dadosRecepcaoLote><dhRecepcao>2026-05-04T10:20:30</dhRecepcao><versaoAplicativoRecepcao>1.0.0</"
             "versaoAplicativoRecepcao>"
             "<protocoloEnvio>"
            + esc(protocolo) + "</protocoloEnvio></dadosRecepcaoLote>";
    return soap(r + "</retornoEnvioLoteEventos></eSocial></EnviarLoteEventosResult></EnviarLoteEventosResponse>");
}

QByteArray ServicoESocialTeste::retornoConsulta(int codigo, const QString& descricao, const QString& protocolo,
    const QList<EventoRetorno>& eventos, int tempoEstimado, const QStringList& ocorrenciasDoLote)
{
    // An estimate of 0 leaves out tempoEstimadoConclusao. Unlike in retornoEnvio(), the reception
    // block is written even when the protocol is empty.
    QByteArray r = "<ConsultarLoteEventosResponse "
                   "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/"
                   "retornoProcessamento/v1_1_0\"><ConsultarLoteEventosResult><eSocial "
                   "xmlns=\"http://www.esocial.gov.br/schema/lote/"
                   "eventos/envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos><status><cdResposta>"
        + QByteArray::number(codigo) + "</cdResposta><descResposta>" + esc(descricao) + "</descResposta>"
        + (tempoEstimado ? "<tempoEstimadoConclusao>" + QByteArray::number(tempoEstimado) + "</tempoEstimadoConclusao>"
                         : QByteArray())
        + ocorrencias(ocorrenciasDoLote, false)
        + "</status><dadosRecepcaoLote><dhRecepcao>2026-05-04T10:20:30</dhRecepcao><versaoAplicativoRecepcao>1.0.0</"
          "versaoAplicativoRecepcao>"
          "<protocoloEnvio>"
        + esc(protocolo) + "</protocoloEnvio></dadosRecepcaoLote>";
    if (!eventos.isEmpty()) {
        r += "<retornoEventos>";
        for (const EventoRetorno& e : eventos) {
            // The same id goes on the outer evento and the inner retornoEvento. An event without a
            // receipt gets no recibo element, and its occurrences put tipo first.
            r += "<evento Id=\"" + esc(e.id)
                + "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
                  "<retornoEvento Id=\""
                + esc(e.id)
                + "\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                  "<recepcao><tpAmb>2</tpAmb><dhRecepcao>2026-05-04T10:20:30</dhRecepcao><versaoAppRecepcao>1.0</"
                  "versaoAppRecepcao>"
                  "</recepcao><processamento><cdResposta>"
                + QByteArray::number(e.codigo) + "</cdResposta><descResposta>" + esc(e.descricao)
                + "</descResposta><versaoAppProcessamento>1.0</"
                  "versaoAppProcessamento><dhProcessamento>2026-05-04T10:21:00</dhProcessamento>"
                + ocorrencias(e.ocorrencias, true) + "</processamento>"
                + (e.recibo.isEmpty() ? QByteArray()
                                      : "<recibo><nrRecibo>" + esc(e.recibo) + "</nrRecibo><hash>abc=</hash></recibo>")
                + "</retornoEvento></eSocial></retornoEvento></evento>";
        }
        r += "</retornoEventos>";
    }
    return soap(
        r + "</retornoProcessamentoLoteEventos></eSocial></ConsultarLoteEventosResult></ConsultarLoteEventosResponse>");
}

QByteArray ServicoESocialTeste::retornoDownload(
    int codigo, const QString& descricao, const QList<EventoRetorno>& arquivos)
{
    QByteArray r = "<SolicitarDownloadEventosPorIdResponse "
                   "xmlns=\"http://www.esocial.gov.br/servicos/empregador/download/solicitacao/v1_0_0\">"
                   "<SolicitarDownloadEventosPorIdResult><eSocial "
                   "xmlns=\"http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0\">"
                   "<download><status><cdResposta>"
        + QByteArray::number(codigo) + "</cdResposta><descResposta>" + esc(descricao) + "</descResposta></status>";
    if (!arquivos.isEmpty()) {
        r += "<retornoSolicDownloadEvts><arquivos>";
        // Reuses EventoRetorno for a file: id, codigo, descricao and recibo are written, while
        // ocorrencias is ignored. The evt and rec elements hold an empty eSocial in place of a
        // real document.
        for (const EventoRetorno& a : arquivos)
            r += "<arquivo><status><cdResposta>" + QByteArray::number(a.codigo) + "</cdResposta><descResposta>"
                + esc(a.descricao) + "</descResposta></status><evt Id=\"" + esc(a.id)
                + "\"><eSocial/></evt><rec nrRec=\"" + esc(a.recibo) + "\"><eSocial/></rec></arquivo>";
        r += "</arquivos></retornoSolicDownloadEvts>";
    }
    return soap(
        r + "</download></eSocial></SolicitarDownloadEventosPorIdResult></SolicitarDownloadEventosPorIdResponse>");
}

} // namespace zktest
