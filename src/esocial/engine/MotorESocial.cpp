/*
 * Joins the event builder, the signer, the batch texts and the SOAP client into the engine's
 * operations: an event is generated, signed and checked, sent in a batch, and later queried by
 * protocol, Id or receipt. Operations that talk to the service build a body, pass it through
 * `chama`, which turns transport, SOAP and HTTP failures into ErroESocial, and give the answer's
 * bytes to a reader. The last certificate opened for signing or sending is kept between calls and
 * reused while its registration still matches.
 */
#include "esocial/engine/MotorESocial.h"

#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "esocial/engine/Assinatura.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/GeradorEvento.h"
#include "esocial/engine/Leiaute.h"
#include "esocial/engine/Xml.h"
#include "platform/net/SoapClient.h"

#include <QCoreApplication>
#include <QDir>

#include <libxml/tree.h>

namespace zk::esocial {

namespace {

// Resolves against the executable's folder, not the working directory, so the application object
// must exist beforehand.
QString pastaPrograma(const QString& sub)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(sub);
}

// The Id, environment and employer of a signed event (read, never rewritten).
struct Cabecalho {
    QString tipoEvento;
    QString id;
    QString tpAmb;
    Inscricao empregador;
};

// The event element: the root's first child that is not the signature.
const xmlNode* elementoDoEvento(const xmlNode* r)
{
    // A null root simply skips the loop and gives null.
    for (const xmlNode* c = r ? r->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "Signature") != 0)
            return c;
    return nullptr;
}

Cabecalho cabecalho(const QByteArray& evento)
{
    DocXml d = leXmlSeguro(evento, QStringLiteral("o evento assinado"));
    const xmlNode* r = raiz(d.get());
    const xmlNode* evt = elementoDoEvento(r);
    // An event element and a Signature are both required; lacking either gives the same message.
    if (!evt || !procura(r, "Signature"))
        throw ErroESocial(QStringLiteral("O evento não está assinado; assine-o antes de enviar."));
    Cabecalho h;
    h.tipoEvento = QString::fromUtf8(reinterpret_cast<const char*>(evt->name));
    h.id = atributo(evt, "Id");
    h.tpAmb = texto(desce(evt, { "ideEvento", "tpAmb" }));
    // Text that is not a number becomes 0 here instead of raising.
    h.empregador.tipo = texto(desce(evt, { "ideEmpregador", "tpInsc" })).toInt();
    h.empregador.numero = texto(desce(evt, { "ideEmpregador", "nrInsc" }));
    if (h.id.isEmpty())
        throw ErroESocial(QStringLiteral("O evento não tem o atributo Id."));
    return h;
}

// The element's name is matched against a fixed list and never becomes part of a path. An unknown
// name gives null, which the caller must test.
const char* arquivoEsquemaDe(const QString& elemento)
{
    if (elemento == QLatin1String("evtMonit"))
        return "evtMonit.xsd";
    if (elemento == QLatin1String("evtExpRisco"))
        return "evtExpRisco.xsd";
    if (elemento == QLatin1String("evtCAT"))
        return "evtCAT.xsd";
    if (elemento == QLatin1String("evtToxic"))
        return "evtToxic.xsd";
    if (elemento == QLatin1String("evtExclusao"))
        return "evtExclusao.xsd";
    return nullptr;
}

} // namespace

// Unlike `cabecalho`, this asks for no signature and does not raise ErroESocial: blank or
// unreadable input gives an empty Id, so an event can be identified before or after signing.
QString idDoEvento(const QByteArray& evento)
{
    if (evento.trimmed().isEmpty())
        return {};
    try {
        DocXml d = leXmlSeguro(evento, QStringLiteral("o evento"));
        return atributo(elementoDoEvento(raiz(d.get())), "Id");
    } catch (const ErroESocial&) {
        return {};
    }
}

MotorESocial::MotorESocial()
    : pastaTemplates(pastaPrograma(QStringLiteral("TX2")))
    , pastaEsquemas(pastaPrograma(QStringLiteral("esocial")))
    , versaoManual(versaoManualPadrao())
    , caBundle(caBundleInstalacao())
{
}

QString MotorESocial::versao()
{
    return Geral::VersaoExe();
}

Enderecos MotorESocial::enderecosInstalacao(int ambiente)
{
    // Production has no built-in addresses: without the installation's entries they are empty, and
    // `chama` refuses to call. Any other value takes the restricted set, so `enderecosEmUso`
    // checks the environment first.
    if (ambiente == 1)
        return { Instalacao::valor(QStringLiteral("eSocialProducaoEnvio"), {}),
            Instalacao::valor(QStringLiteral("eSocialProducaoConsulta"), {}),
            Instalacao::valor(QStringLiteral("eSocialProducaoDownload"), {}) };
    return { Instalacao::valor(QStringLiteral("eSocialRestritaEnvio"),
                 QStringLiteral("https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/"
                                "enviarloteeventos/WsEnviarLoteEventos.svc")),
        Instalacao::valor(QStringLiteral("eSocialRestritaConsulta"),
            QStringLiteral("https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/"
                           "consultarloteeventos/WsConsultarLoteEventos.svc")),
        Instalacao::valor(QStringLiteral("eSocialRestritaDownload"),
            QStringLiteral("https://webservices.download.esocial.gov.br/servicos/empregador/dwlcirurgico/"
                           "WsSolicitarDownloadEventos.svc")) };
}

QString MotorESocial::caBundleInstalacao()
{
    return Instalacao::valor(QStringLiteral("eSocialCadeiaCertificados"), {});
}

Enderecos MotorESocial::enderecosEmUso() const
{
    if (ambiente != 1 && ambiente != 2)
        throw ErroESocial(
            QStringLiteral("Ambiente do eSocial inválido: %1 (1 produção, 2 produção restrita).").arg(ambiente));
    // Addresses set on the engine replace the installation's as a whole; one left empty there is
    // not filled from the installation. The environment is checked in both cases.
    return enderecos ? *enderecos : enderecosInstalacao(ambiente);
}

QString MotorESocial::arquivoTemplate(const QString& leiaute) const
{
    return QDir(pastaTemplates).filePath(QStringLiteral("TX2_") + leiaute + QStringLiteral(".TXT"));
}

QStringList MotorESocial::listarCertificados() const
{
    QStringList l;
    for (const CertificadoRegistrado& c : m_certificados) {
        QString nome = c.nome;
        // Only an entry without a name is opened, to list it under its holder's name. A named
        // entry is listed even if its file would not open.
        if (nome.isEmpty()) {
            try {
                nome = CertificadoA1::abre(c.pkcs12, c.senha, false).info().titular;
            } catch (const ErroESocial&) {
                continue; // a damaged file or wrong password lists nothing
            }
        }
        l << nome;
    }
    return l;
}

QString MotorESocial::listarCertificados(const QString& delimitador) const
{
    return listarCertificados().join(delimitador);
}

QList<InfoCertificado> MotorESocial::infoCertificados() const
{
    QList<InfoCertificado> l;
    for (const CertificadoRegistrado& c : m_certificados) {
        try {
            // Entries that fail to open are left out, so the list may be shorter than the
            // registered one and its positions need not correspond.
            l << CertificadoA1::abre(c.pkcs12, c.senha, false).info();
        } catch (const ErroESocial&) {
        }
    }
    return l;
}

CertificadoA1 MotorESocial::certificado() const
{
    // The same clock that dates the event's Id, when one is set, also decides whether a
    // certificate is valid; the comparison is made in UTC.
    const QDateTime agora = relogio ? relogio().toUTC() : QDateTime::currentDateTimeUtc();
    for (const CertificadoRegistrado& c : m_certificados) {
        // With no name chosen, the first registered certificate is used.
        if (!nomeCertificado.isEmpty() && c.nome != nomeCertificado)
            continue;
        // Name, file content and password must all be the same; replacing a renewed file or
        // changing the password under the same name therefore opens it again.
        if (m_aberto && m_aberto->nome == c.nome && m_aberto->pkcs12 == c.pkcs12 && m_aberto->senha == c.senha) {
            // Checked again on each reuse, since a certificate may expire while the program keeps
            // it open.
            CertificadoA1::confereValidade(m_aberto->certificado.info(), agora);
            return m_aberto->certificado;
        }
        // A failure here leaves the loop as an exception, so no later entry is tried, and the
        // certificate kept before stays as it was.
        CertificadoA1 aberto = CertificadoA1::abre(c.pkcs12, c.senha, true, agora);
        m_aberto = Aberto { c.nome, c.pkcs12, c.senha, aberto };
        return aberto;
    }
    throw ErroESocial(nomeCertificado.isEmpty()
            ? QStringLiteral("Nenhum certificado digital foi informado para o eSocial.")
            : QStringLiteral("O certificado digital \"%1\" não está cadastrado.").arg(nomeCertificado));
}

QByteArray MotorESocial::gerarXmlPorTx2(const QString& tx2) const
{
    // Without a sequence, the Id's counter is the one of this process.
    return geraEvento(tx2, leiaute(versaoManual), pastaEsquemas, relogio).xml;
}

QByteArray MotorESocial::gerarXmlPorTx2(const QString& tx2, int sequenciaId) const
{
    return geraEvento(tx2, leiaute(versaoManual), pastaEsquemas, relogio, sequenciaId).xml;
}

QByteArray MotorESocial::assinarEvento(const QByteArray& xml) const
{
    const CertificadoA1 c = certificado();
    const QByteArray assinado = assinaXml(xml, c);
    // The signed event must now satisfy its schema whole.
    const Cabecalho h = cabecalho(assinado);
    // The header comes from the signed bytes, so a signer's result without event, Signature or Id
    // has already been refused.
    const char* arquivo = arquivoEsquemaDe(h.tipoEvento);
    if (!arquivo)
        throw ErroESocial(QStringLiteral("Evento do eSocial desconhecido: %1").arg(h.tipoEvento));
    DocXml d = leXmlSeguro(assinado, QStringLiteral("o evento assinado"));
    // No complaint is filtered here, unlike in `geraEvento`, because the Signature is now expected
    // to be present.
    const QList<ErroValidacao> erros = valida(
        esquema(QDir(pastaEsquemas).filePath(leiaute(versaoManual).pasta + u'/' + QLatin1String(arquivo))), d.get());
    if (!erros.isEmpty())
        throw ErroESocial(
            QStringLiteral("O evento assinado não atende ao seu esquema: %1").arg(erros.first().mensagem));
    // The signer's own bytes are returned, not the parsed copy used for validation: serialising
    // that again could change what the signature covers.
    return assinado;
}

QByteArray MotorESocial::chama(Servico s, const QString& url, const QByteArray& corpo, const CertificadoA1& c) const
{
    if (url.trimmed().isEmpty())
        throw ErroESocial(
            QStringLiteral("O endereço do serviço do eSocial para o ambiente %1 não está configurado na instalação.")
                .arg(ambiente == 1 ? QStringLiteral("de produção") : QStringLiteral("de produção restrita")));
    zk::net::SoapRequest r;
    r.url = url;
    r.action = acaoSoap(s);
    r.envelope = zk::net::SoapClient::envelope(corpo);
    r.caBundle = caBundle;
    // The certificate is also the client's identity in the TLS connection, so its file and
    // password go with the request.
    r.clientPkcs12 = c.pkcs12();
    r.clientPkcs12Password = c.senha();
    r.connectTimeoutMs = tempoConexaoMs;
    r.timeoutMs = tempoLimiteMs;
    r.maxAnswerBytes = limiteRetorno;
    zk::net::SoapClient cliente;
    const zk::net::SoapResult res = cliente.call(r);
    using zk::net::HttpError;
    const QString tecnico = QStringLiteral("%1 (%2)").arg(res.http.errorText, url);
    // Transport comes first, as without a complete answer neither a fault nor a status can be
    // relied on. The SOAP fault is tested before the HTTP status because faults usually arrive
    // with status 500, and their text says more than the number.
    switch (res.http.error) {
    case HttpError::None:
        break;
    case HttpError::Timeout: {
        ErroESocial e(
            QStringLiteral("O eSocial não respondeu dentro do tempo limite (%1 s).").arg(tempoLimiteMs / 1000.0),
            tecnico);
        throw e;
    }
    case HttpError::Tls:
        throw ErroESocial(
            QStringLiteral(
                "A conexão segura com o eSocial falhou: o certificado do servidor não é reconhecido pela cadeia "
                "configurada ou o certificado digital foi recusado."),
            tecnico);
    case HttpError::TooLarge:
        throw ErroESocial(
            QStringLiteral("O retorno do eSocial excede o limite de %1 bytes.").arg(limiteRetorno), tecnico);
    case HttpError::Connection:
        throw ErroESocial(QStringLiteral("Não foi possível conectar ao serviço do eSocial."), tecnico);
    case HttpError::Cancelled:
    case HttpError::Other:
        throw ErroESocial(QStringLiteral("Falha na comunicação com o eSocial."), tecnico);
    }
    if (res.fault()) {
        ErroESocial e(QStringLiteral("O eSocial devolveu uma falha SOAP: %1").arg(res.faultString),
            QStringLiteral("HTTP %1, faultcode %2").arg(res.http.status).arg(res.faultCode));
        // For faults and refused statuses alike, the code is the HTTP status, not an eSocial
        // answer code.
        e.codigo = res.http.status;
        throw e;
    }
    if (!res.http.ok()) {
        ErroESocial e(QStringLiteral("O eSocial respondeu com o status HTTP %1.").arg(res.http.status), url);
        e.codigo = res.http.status;
        throw e;
    }
    return res.http.body;
}

RetornoESocial MotorESocial::enviarLoteEventos(const QByteArray& eventoAssinado, int grupo) const
{
    const Cabecalho h = cabecalho(eventoAssinado);
    // Compared as text, so an event without tpAmb is refused as well.
    if (h.tpAmb != QString::number(ambiente))
        throw ErroESocial(QStringLiteral("O evento foi gerado para o ambiente %1, mas o ambiente configurado é %2.")
                              .arg(h.tpAmb)
                              .arg(ambiente));
    // With no employer configured, the event's own is accepted without comparison.
    if (!cpfCnpjEmpregador.trimmed().isEmpty()) {
        const Inscricao p = inscricao(cpfCnpjEmpregador, true, QStringLiteral("empregador"));
        // The configured CNPJ is reduced to its root, and the event may inform the root or the
        // whole number: "12345678000195" gives "12345678", which matches either form. The
        // inscription types must agree too.
        if (p.tipo != h.empregador.tipo || !h.empregador.numero.startsWith(p.numero))
            throw ErroESocial(QStringLiteral("O evento é de outro empregador (%1) que o configurado (%2).")
                                  .arg(h.empregador.numero, p.numero));
    }
    // The transmitter goes with the whole number, unlike the employer above.
    const Inscricao transmissor = inscricao(cpfCnpjTransmissor, false, QStringLiteral("transmissor"));
    const QByteArray lote = loteEventos(eventoAssinado, h.id, h.empregador, transmissor, pastaEsquemas, grupo);
    // Taken after the batch is built, so a refused batch does not get as far as opening a
    // certificate.
    const CertificadoA1 c = certificado();
    const QByteArray corpo = corpoEnvio(lote);
    const QByteArray resposta = chama(Servico::Envio, enderecosEmUso().envio, corpo, c);
    RetornoESocial r = leRetornoEnvio(resposta, limiteRetorno);
    // Built again from the same body, to let the caller keep what was sent next to what was
    // received.
    r.xmlEnviado = zk::net::SoapClient::envelope(corpo);
    return r;
}

RetornoESocial MotorESocial::consultarLoteEventos(const QString& idLote) const
{
    if (idLote.trimmed().isEmpty())
        throw ErroESocial(QStringLiteral("O protocolo do lote não foi informado."));
    const QByteArray corpo = corpoConsulta(idLote, pastaEsquemas);
    const QByteArray resposta = chama(Servico::Consulta, enderecosEmUso().consulta, corpo, certificado());
    RetornoESocial r = leRetornoConsulta(resposta, limiteRetorno);
    // An answer may lack the batch's identification; the protocol asked for then fills both
    // fields, so the result can still be tied to its batch.
    if (r.idLote.isEmpty())
        r.idLote = r.protocolo = idLote.trimmed();
    r.xmlEnviado = zk::net::SoapClient::envelope(corpo);
    return r;
}

RetornoESocial MotorESocial::reconsultarLoteSefaz(const QString& idLote) const
{
    return consultarLoteEventos(idLote);
}

RetornoESocial MotorESocial::consultarIdEvento(const QString& idEvento) const
{
    const CertificadoA1 c = certificado();
    // The order matters: the bare request is signed first, and only the signed text goes into the
    // SOAP body. One certificate signs the request and opens the connection.
    const QByteArray pedido = assinaXml(pedidoDownload(Servico::DownloadPorId,
                                            inscricao(cpfCnpjEmpregador, true, QStringLiteral("empregador")), idEvento),
        c, QStringLiteral("a consulta do evento"));
    const QByteArray corpo = corpoDownload(Servico::DownloadPorId, pedido);
    RetornoESocial r
        = leRetornoDownload(chama(Servico::DownloadPorId, enderecosEmUso().download, corpo, c), limiteRetorno);
    r.xmlEnviado = zk::net::SoapClient::envelope(corpo);
    return r;
}

RetornoESocial MotorESocial::consultarEventoPorRecibo(const QString& recibo) const
{
    const CertificadoA1 c = certificado();
    // Same steps as the query by Id, with the receipt as key; the service value must be the same
    // in the request, the body and the call, since it also selects the SOAP action.
    const QByteArray pedido = assinaXml(pedidoDownload(Servico::DownloadPorRecibo,
                                            inscricao(cpfCnpjEmpregador, true, QStringLiteral("empregador")), recibo),
        c, QStringLiteral("a consulta do evento"));
    const QByteArray corpo = corpoDownload(Servico::DownloadPorRecibo, pedido);
    RetornoESocial r
        = leRetornoDownload(chama(Servico::DownloadPorRecibo, enderecosEmUso().download, corpo, c), limiteRetorno);
    r.xmlEnviado = zk::net::SoapClient::envelope(corpo);
    return r;
}

} // namespace zk::esocial
