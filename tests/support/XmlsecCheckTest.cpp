// The xmlsec1 check: an event the engine signs verifies, and one character
// changed in what the signature covers, or a CA that did not issue the
// signer's certificate, makes xmlsec1 refuse it.

#include "support/XmlsecCheck.h"

#include "esocial/Amostras.h"
#include "esocial/engine/MotorESocial.h"
#include "support/CertificadosTeste.h"
#include "support/ToolCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(XmlsecCheck, ASignedEventVerifiesAndFailsOnceTamperedOrUnderAnotherCA)
{
    ZK_REQUIRE_TOOLS(QStringLiteral("xmlsec1"));
    const zktest::AutoridadeTeste ac;
    const QByteArray senha = QByteArrayLiteral("senha");
    zk::esocial::MotorESocial m;
    m.pastaEsquemas = zktest::esocial::pastaEsquemas();
    m.defineCertificados({ { QStringLiteral("A1"), ac.emite({}).pkcs12(senha), senha } });
    const QByteArray assinado = m.assinarEvento(m.gerarXmlPorTx2(zktest::esocial::tx2S2220()));
    QTemporaryDir pasta;
    const QString caPem = ac.gravaPem(pasta.path());
    EXPECT_EQ(zktest::verificaComXmlsec1(assinado, caPem), QString());

    // One character changed just after `depois`.
    const auto muda = [&](const char* depois) {
        QByteArray x = assinado;
        const qsizetype p = x.indexOf(depois);
        EXPECT_GE(p, 0) << depois;
        char& ch = x[p + qsizetype(qstrlen(depois))];
        ch = ch == '1' ? '2' : '1';
        return x;
    };
    QTemporaryDir outraPasta;
    const QString outraCa = zktest::AutoridadeTeste(QStringLiteral("AC OUTRA")).gravaPem(outraPasta.path());
    const struct {
        const char* nome;
        QByteArray xml;
        QString ca;
        const char* motivo; // what xmlsec1 says
    } casos[] = {
        { "a signed element's text", muda("<cpfTrab>"), caPem, "data and digest do not match" },
        { "the event's Id", muda("<evtMonit Id=\"ID"), caPem, "data and digest do not match" },
        { "the signature value", muda("<SignatureValue>"), caPem, "signature verification failed" },
        { "a CA that did not issue the signer's certificate", assinado, outraCa,
            "unable to get local issuer certificate" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString v = zktest::verificaComXmlsec1(c.xml, c.ca);
        EXPECT_TRUE(v.contains(QLatin1String(c.motivo))) << v.toStdString();
    }
}

} // namespace
