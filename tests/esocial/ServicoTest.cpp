// The engine against a stand-in eSocial service on 127.0.0.1: send and
// query end to end with mutual TLS, the answers read into the result, and
// every failure of the service or the connection raised with its code.

#include "AmbienteServico.h"
#include "Amostras.h"

#include "core/Instalacao.h"
#include "esocial/engine/Comunicacao.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/MotorESocial.h"
#include "esocial/engine/Xml.h"
#include "support/CertificadosTeste.h"
#include "support/InstalacaoGuard.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zk::esocial;
using namespace zktest::esocial;
using Servico_ = zktest::ServicoESocialTeste;

namespace {

// The scripted answers and the expectations share these two values, so a match shows that the
// engine read the value out of the answer.
const QString kProtocolo = QStringLiteral("1.2.202605.0000000000012345678");
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

// Wires an engine to a scripted service for each test. A test queues answers by SOAP action, calls
// motor, then checks both the result and the requests that servico recorded.
class ServicoTest : public zktest::esocial::ComServico<::testing::Test> {
protected:
    void SetUp() override
    {
        // A new service per test keeps recorded requests apart, which the exact request counts in
        // the tests rely on.
        servico = amb->novoServico();
        preparaMotor(motor, *amb, *servico, 5000);
    }

    // Builds the XML from the tx2 text and signs it with the certificate the engine holds at the
    // time of the call, so a test that changes certificates must call the two steps again.
    QByteArray eventoAssinado(const QString& tx2 = tx2S2220())
    {
        return motor.assinarEvento(motor.gerarXmlPorTx2(tx2));
    }

    // Answers are tied to one SOAP action, so a script for sending does not serve a query. Several
    // answers in one list are given in turn, one per request.
    void roteiroEnvio(const QList<Servico_::Resposta>& r) { servico->roteiro(acaoSoap(Servico::Envio), r); }
    void roteiroConsulta(const QList<Servico_::Resposta>& r) { servico->roteiro(acaoSoap(Servico::Consulta), r); }

    // Returns the error by value so that callers can check its code and text. When the send
    // succeeds it records a non-fatal failure and returns an empty error, so the caller's own
    // checks still run. Exceptions of other types pass through.
    ErroESocial erroDoEnvio(const QByteArray& evento)
    {
        try {
            motor.enviarLoteEventos(evento);
        } catch (const ErroESocial& e) {
            return e;
        }
        ADD_FAILURE() << "the send did not fail";
        return ErroESocial(QString());
    }

    // Members are destroyed in reverse order, so motor goes before the service it was prepared
    // against.
    std::unique_ptr<Servico_> servico;
    MotorESocial motor;
};

} // namespace

TEST_F(ServicoTest, ASignedEventReachesTheServiceByteExactAndTheBatchIdComesBack)
{
    roteiroEnvio({ { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kProtocolo) } });
    const QByteArray evento = eventoAssinado();
    // The one number in the answer must come back as both idLote and protocolo.
    const RetornoESocial r = motor.enviarLoteEventos(evento);
    EXPECT_EQ(r.idLote, kProtocolo);
    EXPECT_EQ(r.protocolo, kProtocolo);
    EXPECT_EQ(r.mensagem, QStringLiteral("Lote Recebido com Sucesso."));
    EXPECT_EQ(r.statusLote, 201);

    const auto pedidos = servico->pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // The service lists what it found wrong with a request; the joined list is printed when it is
    // not empty.
    EXPECT_TRUE(pedidos[0].problemas.isEmpty()) << pedidos[0].problemas.join(u'\n').toStdString();
    ASSERT_EQ(pedidos[0].eventos.size(), 1);
    // An XML declaration may stand only at the start of a document, so the event travels inside
    // the envelope without it. All other bytes must match, since a change after signing could
    // break the signature.
    EXPECT_EQ(pedidos[0].eventos[0], semDeclaracao(evento)); // the signed bytes, untouched
    // The employer goes with the first eight digits of its CNPJ, 12345678 out of
    // 12.345.678/0001-95, while the transmitter goes with all fourteen.
    EXPECT_TRUE(pedidos[0].corpo.contains(
        "<envioLoteEventos grupo=\"2\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
        "</ideEmpregador><ideTransmissor><tpInsc>1</tpInsc><nrInsc>98765432000110</nrInsc>"));
    // The result keeps the body as it went over the wire, not a copy formatted again.
    EXPECT_EQ(r.xmlEnviado, pedidos[0].corpo);
    EXPECT_TRUE(r.xmlRetornado.contains(kProtocolo.toUtf8()));
}

TEST_F(ServicoTest, AQueryInProcessThenProcessedGivesTheReceiptAndARejectionItsOccurrences)
{
    const QByteArray evento = eventoAssinado();
    const QByteArray outro = eventoAssinado(tx2S2240());
    // Skips the four characters of Id=" and takes the 36 of the identifier: ID, 1 digit, 14 of the
    // registration, 14 of date and time, 5 of the sequence. The answer must name these ids to
    // refer to the events just signed.
    const QString id = QString::fromUtf8(evento.mid(evento.indexOf("Id=\"") + 4, 36));
    const QString idOutro = QString::fromUtf8(outro.mid(outro.indexOf("Id=\"") + 4, 36));
    // The first query gets code 101 with a wait of 30 and no events. The second gets 201 with one
    // accepted event and one rejected, so the order of the two calls below matters.
    roteiroConsulta({
        { 200, Servico_::retornoConsulta(101, QStringLiteral("Lote aguardando processamento."), kProtocolo, {}, 30) },
        { 200,
            Servico_::retornoConsulta(201, QStringLiteral("Lote processado com sucesso."), kProtocolo,
                { { id, 201, QStringLiteral("Sucesso."), kRecibo, {} },
                    { idOutro, 401, QStringLiteral("Evento rejeitado."), QString(),
                        { QStringLiteral("1109|O CPF informado não pertence a um trabalhador do empregador.") } } }) },
    });
    const RetornoESocial primeiro = motor.consultarLoteEventos(kProtocolo);
    EXPECT_TRUE(primeiro.emProcessamento());
    EXPECT_EQ(primeiro.tempoEstimado, 30);
    EXPECT_TRUE(primeiro.eventos.isEmpty());

    // Asks again for the same batch through the other query method, which takes the second answer
    // of the same script.
    const RetornoESocial r = motor.reconsultarLoteSefaz(kProtocolo);
    EXPECT_FALSE(r.emProcessamento());
    EXPECT_EQ(r.idLote, kProtocolo);
    ASSERT_EQ(r.eventos.size(), 2);
    EXPECT_EQ(r.eventos[0].id, id);
    // The status text follows from each event's own code, 201 or 401, even though the batch as a
    // whole was processed with 201.
    EXPECT_EQ(r.eventos[0].status, QStringLiteral("AUTORIZADO"));
    EXPECT_EQ(r.eventos[0].recibo, kRecibo);
    EXPECT_EQ(r.eventos[0].codigo, 201);
    EXPECT_EQ(r.eventos[1].status, QStringLiteral("REJEITADO"));
    EXPECT_EQ(r.eventos[1].codigo, 401);
    EXPECT_TRUE(r.eventos[1].recibo.isEmpty());
    // The script writes an occurrence as code, bar, text; the engine must turn 1109 and its text
    // into one line joined by a dash.
    EXPECT_TRUE(r.eventos[1].mensagem.contains(
        QStringLiteral("1109 - O CPF informado não pertence a um trabalhador do empregador.")))
        << r.eventos[1].mensagem.toStdString();
    for (const auto& p : servico->pedidos())
        EXPECT_TRUE(p.problemas.isEmpty()) << p.problemas.join(u'\n').toStdString();
}

TEST_F(ServicoTest, FailuresOfTheServiceRaiseWithTheirCodesAndExpandNothing)
{
    QTemporaryDir d;
    // The file holds a marker that a parser would pull into the answer's description if it
    // resolved the external entity. Its absence from the error text is checked for each case.
    const QString segredo = d.filePath(QStringLiteral("segredo.txt"));
    {
        QFile f(segredo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CONTEUDO-SECRETO-DO-DISCO");
    }
    // The answer's own XML declaration is cut off by its exact length, because the new one must
    // come first and the DOCTYPE must stand before the root. retornoEnvio escapes the ampersand,
    // so the replacement turns &amp;x; back into a live reference.
    const QByteArray entidade = "<?xml version=\"1.0\"?><!DOCTYPE s:Envelope [<!ENTITY x SYSTEM \"file://"
        + segredo.toUtf8() + "\">]>"
        + Servico_::retornoEnvio(201, QStringLiteral("&x;"), kProtocolo)
              .mid(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>").size())
              .replace("&amp;x;", "&x;");
    // codigo is the service's or HTTP code, or 0 when the failure brings none, as with a time-out
    // or bad XML. A limite of 0 selects the default limit set in the loop.
    const struct {
        const char* nome;
        Servico_::Resposta resposta;
        int codigo;
        const char* trecho;
        qint64 limite;
    } casos[] = {
        { "reception refused",
            { 200,
                Servico_::retornoEnvio(
                    402, QStringLiteral("Lote com erro."), {}, { QStringLiteral("143|Assinatura inválida.") }) },
            402, "143 - Assinatura inválida.", 0 },
        { "SOAP fault", { 500, Servico_::falha(QStringLiteral("s:Client"), QStringLiteral("Requisição inválida")) },
            500, "falha SOAP: Requisição inválida", 0 },
        { "HTTP 500", { 500, QByteArrayLiteral("<html>erro interno</html>") }, 500, "status HTTP 500", 0 },
        { "time-out", { 200, Servico_::retornoEnvio(201, QStringLiteral("ok"), kProtocolo), 1500 }, 0, "tempo limite",
            0 },
        { "malformed", { 200, QByteArrayLiteral("<s:Envelope><s:Body><retorno>") }, 0, "não é um XML válido", 0 },
        { "oversized", { 200, Servico_::soap("<x>" + QByteArray(300 * 1024, 'a') + "</x>") }, 0,
            "excede o limite de 65536 bytes", 65536 },
        { "external entity", { 200, entidade }, 0, "DTD", 0 },
        { "parameter entity",
            { 200,
                QByteArray(entidade)
                    .replace("<!ENTITY x SYSTEM", "<!ENTITY % p SYSTEM")
                    .replace("\">]>", "\"> %p;]>") },
            0, "DTD", 0 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The delayed answer waits 1500 ms, well past 600, while the other cases have 5000 so that
        // slowness does not hide the failure they look for.
        motor.tempoLimiteMs = QByteArray(c.nome) == "time-out" ? 600 : 5000;
        // Set on every pass because one engine serves all cases; otherwise the 65536 of the
        // oversized case, whose answer has over 307200 bytes, would carry over to the entity
        // cases.
        motor.limiteRetorno = c.limite ? c.limite : 8 * 1024 * 1024;
        roteiroEnvio({ c.resposta });
        const ErroESocial e = erroDoEnvio(eventoAssinado());
        // Some failures share code 0, so the code alone cannot tell them apart and the text
        // fragment is checked too.
        EXPECT_EQ(e.codigo, c.codigo) << e.fullText().toStdString();
        EXPECT_TRUE(e.fullText().contains(QString::fromUtf8(c.trecho))) << e.fullText().toStdString();
        EXPECT_FALSE(e.fullText().contains(QStringLiteral("CONTEUDO-SECRETO")));
        // The certificate password must not show up in an error text that may be displayed or
        // logged.
        EXPECT_FALSE(e.fullText().contains(QString::fromLatin1(kSenha)));
    }
}

// Tries both directions of mutual TLS in turn: first the engine does not accept the service's
// certificate, then the service does not accept the engine's.
TEST_F(ServicoTest, TheConnectionNeedsTheConfiguredCaAndAClientCertificateOfTheService)
{
    roteiroEnvio({ { 200, Servico_::retornoEnvio(201, QStringLiteral("ok"), kProtocolo) } });
    const QByteArray evento = eventoAssinado();
    // A server certificate outside the configured CA.
    zktest::AutoridadeTeste outra(QStringLiteral("AC ESTRANHA"));
    QTemporaryDir d;
    // The engine now knows only the foreign CA, which did not issue the service's certificate. The
    // event was signed beforehand, so the connection is the only thing that can fail.
    motor.caBundle = outra.gravaPem(d.path());
    EXPECT_TRUE(erroDoEnvio(evento).message().contains(QStringLiteral("conexão segura")));
    // No recorded request means that the event's content never reached the service.
    EXPECT_TRUE(servico->pedidos().isEmpty());
    // A client certificate the service does not know: signed and sent by
    // another CA's A1.
    motor.caBundle = amb->caArquivo;
    const zktest::CertificadoEmitido estranho = outra.emite({});
    // The event is generated and signed again after this change, so the signature and the
    // connection use the same foreign certificate.
    motor.defineCertificados({ { QStringLiteral("A1"), estranho.pkcs12(kSenha), kSenha } });
    const ErroESocial e = erroDoEnvio(motor.assinarEvento(motor.gerarXmlPorTx2(tx2S2220())));
    // Only the presence of a message is required. Under TLS 1.3 a client can finish its handshake
    // before it learns that its certificate was refused, so the failure may surface at a later
    // step.
    EXPECT_FALSE(e.message().isEmpty());
    EXPECT_TRUE(servico->pedidos().isEmpty());
}

TEST_F(ServicoTest, EventsOfAnotherEnvironmentOrEmployerAndUnsetAddressesAreRefusedBeforeSending)
{
    // A successful answer is queued although no request should arrive: a send that got past the
    // checks would succeed, and erroDoEnvio would report it.
    roteiroEnvio({ { 200, Servico_::retornoEnvio(201, QStringLiteral("ok"), kProtocolo) } });
    const QByteArray evento = eventoAssinado();
    // The event was generated for environment 2, so changing only the engine's setting makes the
    // two disagree.
    motor.ambiente = 1;
    EXPECT_TRUE(erroDoEnvio(evento).message().contains(QStringLiteral("ambiente 2, mas o ambiente configurado é 1")));
    motor.ambiente = 2;
    // The environment is put back first, which leaves the employer as the only mismatch: 11222333
    // here against 12345678 in the event.
    motor.cpfCnpjEmpregador = QStringLiteral("11.222.333/0001-81");
    EXPECT_TRUE(erroDoEnvio(evento).message().contains(QStringLiteral("outro empregador")));
    // With the right employer restored, the unsigned XML gets as far as the signature check.
    motor.cpfCnpjEmpregador = QStringLiteral("12.345.678/0001-95");
    EXPECT_TRUE(erroDoEnvio(motor.gerarXmlPorTx2(tx2S2220())).message().contains(QStringLiteral("não está assinado")));
    EXPECT_TRUE(servico->pedidos().isEmpty());

    // Production has no built-in address: the installer fills it in.
    zktest::InstalacaoGuard guarda; // every key at its default
    const Enderecos producao = MotorESocial::enderecosInstalacao(1);
    EXPECT_TRUE(producao.envio.isEmpty() && producao.consulta.isEmpty() && producao.download.isEmpty());
    EXPECT_EQ(MotorESocial::enderecosInstalacao(2).envio,
        QStringLiteral("https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/enviarloteeventos/"
                       "WsEnviarLoteEventos.svc"));
    // Drops the addresses of the test service, so the engine has to take those of the
    // installation, which are empty for environment 1.
    motor.enderecos.reset();
    motor.ambiente = 1;
    // The event is generated for environment 1 as well. Without this the environment check would
    // refuse it first and the missing address would not be reached.
    const QByteArray producaoEvento
        = eventoAssinado(troca(tx2S2220(), QStringLiteral("tpAmb_6"), QStringLiteral("tpAmb_6=1")));
    EXPECT_TRUE(erroDoEnvio(producaoEvento).message().contains(QStringLiteral("não está configurado")));
}

TEST_F(ServicoTest, EventsAreDownloadedByIdAndByReceiptWithASignedRequest)
{
    const QString id = QStringLiteral("ID1123456780000002026050410203000001");
    // Both download actions get the same answer, so the two results can be checked by one loop.
    for (Servico s : { Servico::DownloadPorId, Servico::DownloadPorRecibo })
        servico->roteiro(acaoSoap(s),
            { { 200,
                Servico_::retornoDownload(200, QStringLiteral("Solicitação processada."),
                    { { id, 201, QStringLiteral("Evento encontrado."), kRecibo, {} } }) } });
    // The request by id must go before the one by receipt, since the recorded requests are told
    // apart by position below.
    const RetornoESocial porId = motor.consultarIdEvento(id);
    const RetornoESocial porRecibo = motor.consultarEventoPorRecibo(kRecibo);
    for (const RetornoESocial& r : { porId, porRecibo }) {
        ASSERT_EQ(r.eventos.size(), 1);
        EXPECT_EQ(r.eventos[0].id, id);
        EXPECT_EQ(r.eventos[0].recibo, kRecibo);
        EXPECT_EQ(r.eventos[0].status, QStringLiteral("AUTORIZADO"));
    }
    const auto pedidos = servico->pedidos();
    ASSERT_EQ(pedidos.size(), 2);
    for (const auto& p : pedidos)
        EXPECT_TRUE(p.problemas.isEmpty()) << p.problemas.join(u'\n').toStdString();
    // The answers are alike, so only the request bodies show that each method asked by its own
    // key.
    EXPECT_TRUE(pedidos[0].corpo.contains(("<id>" + id + "</id>").toUtf8()));
    EXPECT_TRUE(pedidos[1].corpo.contains(("<nrRec>" + kRecibo + "</nrRec>").toUtf8()));
}

// Cuts the inner document out of each SOAP answer and validates it against its schema. No server
// or engine is started; the answers come straight from the functions that build them.
TEST(ServicoDeTeste, ItsAnswersFollowTheReturnSchemas)
{
    // The stand-in's answers are what the engine is tested against: they
    // must be of the shape the government's schemas give.
    using R = zktest::ServicoESocialTeste;
    const struct {
        const char* nome;
        QByteArray soap;
        const char* resultado;
        const char* esquema;
    } casos[] = {
        { "reception", R::retornoEnvio(201, QStringLiteral("ok"), kProtocolo), "EnviarLoteEventosResult",
            "RetornoEnvioLoteEventos-v1_1_0.xsd" },
        { "reception refused",
            R::retornoEnvio(402, QStringLiteral("erro"), {}, { QStringLiteral("143|Assinatura inválida.") }),
            "EnviarLoteEventosResult", "RetornoEnvioLoteEventos-v1_1_0.xsd" },
        { "query in process", R::retornoConsulta(101, QStringLiteral("aguardando"), kProtocolo, {}, 30),
            "ConsultarLoteEventosResult", "RetornoProcessamentoLote-v1_3_0.xsd" },
        { "query processed",
            R::retornoConsulta(201, QStringLiteral("ok"), kProtocolo,
                { { QStringLiteral("ID1123456780000002026050410203000001"), 201, QStringLiteral("Sucesso."), kRecibo,
                      {} },
                    { QStringLiteral("ID1123456780000002026050410203000002"), 401, QStringLiteral("Erro."), QString(),
                        { QStringLiteral("1109|CPF.") } } }),
            "ConsultarLoteEventosResult", "RetornoProcessamentoLote-v1_3_0.xsd" },
        { "download",
            R::retornoDownload(200, QStringLiteral("ok"),
                { { QStringLiteral("ID1123456780000002026050410203000001"), 201, QStringLiteral("ok"), kRecibo, {} } }),
            "SolicitarDownloadEventosPorIdResult", "RetornoSolicitacaoDownloadEventos-v1_0_0.xsd" },
    };
    // Taken by position: index 3 is the processed query, the case that carries events. A case
    // inserted before it would shift the index.
    const QByteArray consulta = casos[3].soap;
    // An event's answer is a document of its own inside the batch answer, with its own schema. The
    // search text stops before the version in the namespace, so a new version is still found.
    const qsizetype inicioEvento
        = consulta.indexOf("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/");
    // The closing tags are searched from inicioEvento onward, so the cut ends with the first
    // event, the accepted one, and leaves the rejected event out.
    const QByteArray retornoEvento
        = consulta.mid(inicioEvento, consulta.indexOf("</retornoEvento></evento>", inicioEvento) - inicioEvento);
    const struct {
        const char* nome;
        QByteArray doc;
        const char* esquema;
    } internos[] = {
        { "event answer", retornoEvento, "RetornoEvento-v1_2_1.xsd" },
    };
    for (const auto& c : internos) {
        SCOPED_TRACE(c.nome);
        // d must stay alive until valida returns, because valida reads the document through
        // d.get().
        zk::esocial::DocXml d = zk::esocial::leXmlSeguro(c.doc, QStringLiteral("retorno"));
        const auto erros = zk::esocial::valida(
            zk::esocial::esquema(pastaEsquemas() + QStringLiteral("/comunicacao/") + QLatin1String(c.esquema)),
            d.get());
        // The messages are collected so that a failed check prints every schema error at once.
        QStringList l;
        for (const auto& e : erros)
            l << e.mensagem;
        EXPECT_TRUE(l.isEmpty()) << l.join(u'\n').toStdString();
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray abre = QByteArray("<") + c.resultado + ">";
        // The content starts right after the opening tag. For EnviarLoteEventosResult the tag has
        // 25 bytes, so the cut begins 25 bytes past its position and ends before the closing tag.
        // The tag is matched whole, so it must carry no attributes.
        const qsizetype i = c.soap.indexOf(abre) + abre.size();
        const QByteArray doc = c.soap.mid(i, c.soap.indexOf(QByteArray("</") + c.resultado + ">") - i);
        zk::esocial::DocXml d = zk::esocial::leXmlSeguro(doc, QStringLiteral("retorno"));
        const auto erros = zk::esocial::valida(
            zk::esocial::esquema(pastaEsquemas() + QStringLiteral("/comunicacao/") + QLatin1String(c.esquema)),
            d.get());
        QStringList l;
        for (const auto& e : erros)
            l << e.mensagem;
        EXPECT_TRUE(l.isEmpty()) << l.join(u'\n').toStdString();
    }
}
