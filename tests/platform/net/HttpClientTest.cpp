// The HTTP client against a server of the test's own on 127.0.0.1.
#include "platform/net/HttpClient.h"
#include "CertificadoTeste.h"
#include "ServidorHttpTeste.h"
#include "support/Vigia.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace zk::net;
using zktest::PedidoHttp;
using zktest::RespostaHttp;
using zktest::ServidorHttpTeste;

TEST(HttpClient, ReportsStatusBodyAndHeadersForEachStatus)
{
    ServidorHttpTeste servidor([](const PedidoHttp& p) {
        RespostaHttp r;
        r.status = p.caminho.mid(1).toInt();
        r.corpo = "corpo " + p.caminho;
        return r;
    });
    HttpClient http;
    for (int status : { 200, 401, 404, 500 }) {
        const HttpResult r = http.get(servidor.base() + QString::number(status));
        EXPECT_TRUE(r.completed()) << status;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.ok(), status == 200);
        EXPECT_EQ(r.body, "corpo /" + QByteArray::number(status));
        EXPECT_EQ(r.header("content-type"), "application/json");
    }
}

TEST(HttpClient, SendsHeadersAndPostBody)
{
    ServidorHttpTeste servidor([](const PedidoHttp& p) {
        RespostaHttp r;
        r.corpo = p.corpo;
        return r;
    });
    HttpClient http;
    const HttpResult r = http.post(servidor.base() + QStringLiteral("enviar"), "{\"a\":1}", "application/json",
        { { "Authorization", "segredo" } });
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.body, "{\"a\":1}");
    const PedidoHttp p = servidor.pedidos().value(0);
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.caminho, "/enviar");
    EXPECT_EQ(p.cabecalho("Authorization"), "segredo");
    EXPECT_EQ(p.cabecalho("Content-Type"), "application/json");
}

TEST(HttpClient, TimesOutWhenTheServerNeverAnswers)
{
    ServidorHttpTeste servidor([](const PedidoHttp&) {
        RespostaHttp r;
        r.semResposta = true;
        return r;
    });
    HttpClient http;
    const HttpResult r = [&] {
        // A request whose time-out never fires would hang here for ever.
        const zktest::Vigia vigia("a request with a 300 ms time-out", 60);
        return http.get(servidor.base(), {}, 300);
    }();
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(servidor.pedidos().size(), 1); // it gave up waiting for the answer, not for the connection
}

TEST(HttpClient, CancelFromAnotherThreadOrFromTheProgressCallback)
{
    ServidorHttpTeste servidor([](const PedidoHttp&) {
        RespostaHttp r;
        r.semResposta = true;
        return r;
    });
    {
        HttpClient http;
        // Cancelled once the server holds the request, so the cancel ends a
        // request in flight. Its time-out is far past the guard: a cancel that
        // is ignored, or seen only when the time-out ends the wait, trips it.
        std::thread t([&http, &servidor] {
            for (int i = 0; i < 6000 && servidor.pedidos().isEmpty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            http.cancel();
        });
        const zktest::Vigia vigia("a request cancelled from another thread", 60);
        const HttpResult r = http.get(servidor.base(), {}, 600000);
        t.join();
        EXPECT_EQ(r.error, HttpError::Cancelled);
        EXPECT_EQ(servidor.pedidos().size(), 1);
    }
    {
        HttpClient http;
        int chamadas = 0;
        http.setProgress([&chamadas](qint64, qint64) { return ++chamadas < 2; });
        const HttpResult r = http.get(servidor.base(), {}, 20000);
        EXPECT_EQ(r.error, HttpError::Cancelled);
        EXPECT_GE(chamadas, 2);
    }
}

TEST(HttpClient, ProgressSeesTheBodyArrive)
{
    const QByteArray grande(200000, 'x');
    ServidorHttpTeste servidor([grande](const PedidoHttp&) {
        RespostaHttp r;
        r.tipo = "application/octet-stream";
        r.corpo = grande;
        return r;
    });
    HttpClient http;
    qint64 ultimo = 0, total = 0;
    http.setProgress([&](qint64 recebido, qint64 t) {
        ultimo = recebido;
        total = t;
        return true;
    });
    const HttpResult r = http.get(servidor.base());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.body.size(), grande.size());
    EXPECT_EQ(ultimo, grande.size());
    EXPECT_EQ(total, grande.size());
}

TEST(HttpClient, RefusedConnectionAndUnverifiedTlsAreErrors)
{
    quint16 porta;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        porta = s.serverPort();
    } // closed again: nothing listens there now
    HttpClient http;
    const HttpResult r = http.get(QStringLiteral("http://127.0.0.1:%1/").arg(porta), {}, 3000);
    EXPECT_EQ(r.error, HttpError::Connection);

    // A plain-text server spoken to over https fails the TLS handshake.
    ServidorHttpTeste servidor([](const PedidoHttp&) { return RespostaHttp {}; });
    const HttpResult t = http.get(QStringLiteral("https://127.0.0.1:%1/").arg(servidor.porta()), {}, 3000);
    EXPECT_FALSE(t.completed());
    EXPECT_NE(t.error, HttpError::None);
}

TEST(HttpClient, OnlyHttpSchemesAreAccepted)
{
    HttpClient http;
    const HttpResult r = http.get(QStringLiteral("file:///etc/passwd"));
    EXPECT_FALSE(r.completed());
    EXPECT_TRUE(r.body.isEmpty());
}

// What was asked over https never goes on in plain text: a redirect to an
// http address is not followed (the plain server sees nothing), one to https
// is. A plain request to this machine, as the tests make, may still be
// redirected over plain http.
TEST(HttpClient, RedirectsFromHttpsAreFollowedOnlyToHttps)
{
    const zktest::CertificadoTeste cert = zktest::geraCertificado();
    QTemporaryDir dir;
    QFile ca(dir.filePath(QStringLiteral("ca.pem")));
    ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
    ca.write(cert.certificadoPem);
    ca.close();

    ServidorHttpTeste plano([](const PedidoHttp& p) {
        RespostaHttp r;
        if (p.caminho.startsWith("/vai/")) {
            r.status = 302;
            r.cabecalhos = { { "Location", p.caminho.mid(4) } }; // "/vai/x" -> "/x" on the same server
        }
        r.corpo = "plano " + p.caminho;
        return r;
    });
    ServidorHttpTeste tls(
        [&](const PedidoHttp& p) {
            RespostaHttp r;
            if (p.caminho == "/para-http") {
                r.status = 302;
                r.cabecalhos = { { "Location", (plano.base() + QStringLiteral("alvo")).toUtf8() } };
            } else if (p.caminho == "/para-https") {
                r.status = 301;
                r.cabecalhos = { { "Location", "/alvo" } };
            }
            r.corpo = "seguro " + p.caminho;
            return r;
        },
        cert.certificadoPem, cert.chavePem);

    HttpClient http;
    const auto pede = [&](const QString& url) {
        HttpRequest r;
        r.url = url;
        r.caBundle = ca.fileName();
        r.timeoutMs = 10000;
        return http.send(r);
    };
    const HttpResult seguro = pede(tls.base() + QStringLiteral("para-https"));
    ASSERT_TRUE(seguro.ok()) << seguro.errorText.toStdString();
    EXPECT_EQ(seguro.body, "seguro /alvo");

    const HttpResult rebaixado = pede(tls.base() + QStringLiteral("para-http"));
    EXPECT_FALSE(rebaixado.completed());
    EXPECT_TRUE(rebaixado.body.isEmpty());
    EXPECT_TRUE(plano.pedidos().isEmpty()) << "the plain server was reached";

    const HttpResult local = pede(plano.base() + QStringLiteral("vai/alvo"));
    ASSERT_TRUE(local.ok()) << local.errorText.toStdString();
    EXPECT_EQ(local.body, "plano /alvo");
}
