// A1 certificates and the enveloped signature of events: what a certificate
// says, the refusals before signing, and a signature that verifies and stops
// verifying after one byte of the event changes.

#include "Amostras.h"

#include "esocial/engine/Assinatura.h"
#include "esocial/engine/Certificado.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/MotorESocial.h"
#include "support/CertificadosTeste.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zk::esocial;
using namespace zktest::esocial;

namespace {

// The refusal test searches the error texts for this value, so keep it unlike anything a message
// could contain by chance. AmbienteServico.h declares a constant of the same name in
// zktest::esocial; including it here would make the name ambiguous in the tests below.
const QByteArray kSenha = QByteArrayLiteral("s3nh@-Secreta");

// The CA and one good certificate are made once for the suite and shared by its tests. A test that
// needs other certificates has `ac` issue them and leaves `a1` as it is.
class AssinaturaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The CA comes first because it issues the certificate. TearDownTestSuite releases them in
        // the reverse order.
        ac = new zktest::AutoridadeTeste();
        a1 = new zktest::CertificadoEmitido(ac->emite({}));
    }
    static void TearDownTestSuite()
    {
        delete a1;
        delete ac;
    }

    // An engine with a single registered certificate and no nomeCertificado set, so signing has
    // just this one to use. The password can be given separately to try a wrong one.
    MotorESocial motorCom(const QByteArray& pkcs12, const QByteArray& senha = kSenha)
    {
        MotorESocial m;
        m.pastaEsquemas = pastaEsquemas();
        m.defineCertificados({ { QStringLiteral("EMPRESA TESTE"), pkcs12, senha } });
        return m;
    }

    static inline zktest::AutoridadeTeste* ac = nullptr;
    static inline zktest::CertificadoEmitido* a1 = nullptr;
};

} // namespace

TEST_F(AssinaturaTest, ACertificateGivesItsHolderSerialExpiryCnpjAndType)
{
    // The emission values are filled by position: common name, CNPJ for the otherName, policy OID.
    // Reordering the members of Emissao would silently shift them. An empty QString leaves that
    // part out, and {} keeps the defaults, which give EMPRESA TESTE LTDA. With no otherName,
    // "OUTRA LTDA:98765432000110" is split at the colon into holder and CNPJ.
    const struct {
        const char* nome;
        zktest::Emissao emissao;
        const char* titular;
        const char* cnpj;
        const char* tipo;
    } casos[] = {
        { "A1 with the CNPJ otherName", {}, "EMPRESA TESTE LTDA", "12345678000195", "A1" },
        { "alphanumeric CNPJ", { QStringLiteral("NOVA EMPRESA:12ABC345000135"), QStringLiteral("12ABC345000135") },
            "NOVA EMPRESA", "12ABC345000135", "A1" },
        { "no otherName: the CN's suffix", { QStringLiteral("OUTRA LTDA:98765432000110"), QString() }, "OUTRA LTDA",
            "98765432000110", "A1" },
        { "A3 policy",
            { QStringLiteral("TOKEN LTDA"), QStringLiteral("11222333000181"), QStringLiteral("2.16.76.1.2.3.10") },
            "TOKEN LTDA", "11222333000181", "A3" },
        { "no policy", { QStringLiteral("SEM POLITICA"), QStringLiteral("11222333000181"), QString() }, "SEM POLITICA",
            "11222333000181", "Desconhecido" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        zktest::Emissao e = c.emissao;
        // Set on a copy, as the case itself is const. The number must come back as upper-case
        // hexadecimal text without a prefix, "1A2B3C".
        e.serie = 0x1A2B3C;
        const InfoCertificado i = CertificadoA1::abre(ac->emite(e).pkcs12(kSenha), kSenha).info();
        EXPECT_EQ(i.titular, QLatin1String(c.titular));
        EXPECT_EQ(i.cnpj, QLatin1String(c.cnpj));
        EXPECT_EQ(i.tipo, QLatin1String(c.tipo));
        EXPECT_EQ(i.serie, QStringLiteral("1A2B3C"));
        EXPECT_TRUE(i.temChave);
        // Certificates are issued for a year by default. The day of tolerance absorbs daysTo()
        // counting calendar days between two moments taken at different times.
        EXPECT_NEAR(double(QDateTime::currentDateTimeUtc().daysTo(i.validoAte)), 365.0, 1.0);
    }
}

TEST_F(AssinaturaTest, UnusableCertificatesAreRefusedBeforeSigning)
{
    // The validity is given in days around today: 400 before and -1 after make a certificate that
    // ended yesterday, and -10 before makes one that starts in ten days.
    zktest::Emissao vencido;
    vencido.diasAntes = 400;
    vencido.diasDepois = -1;
    zktest::Emissao futuro;
    futuro.diasAntes = -10;
    const struct {
        const char* nome;
        QByteArray pkcs12;
        QByteArray senha;
        const char* trecho;
    } casos[] = {
        { "expired", ac->emite(vencido).pkcs12(kSenha), kSenha, "está vencido desde" },
        { "not yet valid", ac->emite(futuro).pkcs12(kSenha), kSenha, "ainda não é válido" },
        { "without key", a1->pkcs12(kSenha, false), kSenha, "não contém a chave privada" },
        { "wrong password", a1->pkcs12(kSenha), QByteArrayLiteral("outra-senha"),
            "senha do certificado digital está incorreta" },
        { "not a PKCS#12", QByteArrayLiteral("-----BEGIN CERTIFICATE-----"), kSenha, "não é um certificado A1" },
    };
    // The XML is made once with a good certificate, so a refusal inside the loop can concern only
    // the certificate under test.
    const QByteArray xml = motorCom(a1->pkcs12(kSenha)).gerarXmlPorTx2(tx2S2220());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            // The engine is built inside the try as well, so the refusal counts whether it is
            // raised at registration or at signing.
            motorCom(c.pkcs12, c.senha).assinarEvento(xml);
            ADD_FAILURE() << "signed";
        } catch (const ErroESocial& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.trecho))) << e.message().toStdString();
            // Neither password may appear in the full error text, whichever of them the case used.
            for (const QByteArray& s : { kSenha, QByteArrayLiteral("outra-senha") })
                EXPECT_FALSE(e.fullText().contains(QString::fromLatin1(s)));
        }
    }
}

TEST_F(AssinaturaTest, ASignedEventVerifiesAndFailsAfterOneByteChanges)
{
    MotorESocial m = motorCom(a1->pkcs12(kSenha));
    const QByteArray original = m.gerarXmlPorTx2(tx2S2220());
    const QByteArray assinado = m.assinarEvento(original);

    // The shape the government checks.
    const QString t = QString::fromUtf8(assinado);
    // The signature must stand directly after the event element, inside eSocial, and declare its
    // own namespace.
    EXPECT_TRUE(t.contains(QStringLiteral("</evtMonit><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_TRUE(
        t.endsWith(QStringLiteral("</Signature></eSocial>\n")) || t.endsWith(QStringLiteral("</Signature></eSocial>")));
    // These are compared as exact text, so attribute order and quoting count too. The empty URI
    // makes the reference cover the whole document, and the two transforms form one literal so
    // that their order is checked: the signature is taken out first, then the rest is
    // canonicalized.
    for (const char* parte :
        { "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
            "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>",
            "<Reference URI=\"\">",
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
            "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>",
            "<KeyInfo><X509Data><X509Certificate>" })
        EXPECT_TRUE(t.contains(QLatin1String(parte))) << parte << "\n"
                                                      << t.mid(t.indexOf(QStringLiteral("<Signature"))).toStdString();
    // Only the signer's certificate goes in, without the chain.
    EXPECT_EQ(t.count(QStringLiteral("<X509Certificate>")), 1);
    // Compact, as the event: no line breaks inside the signature.
    EXPECT_FALSE(t.mid(t.indexOf(QStringLiteral("<Signature"))).trimmed().contains(u'\n'));
    // The event itself is untouched by the signature.
    EXPECT_TRUE(assinado.contains(
        original.mid(original.indexOf("<evtMonit"), original.indexOf("</evtMonit>") - original.indexOf("<evtMonit"))));

    EXPECT_TRUE(verificaAssinatura(assinado, ac->certificadoPem()).valida)
        << verificaAssinatura(assinado, ac->certificadoPem()).detalhe.toStdString();
    // Works on a copy, because the untouched signed text is needed again below.
    QByteArray alterado = assinado;
    // "<cpfTrab>" is 9 characters long, so `p` is the first digit of the CPF. That digit is 1 in
    // the sample and becomes 2; the choice between two values guarantees a real change whatever
    // digit is there.
    const qsizetype p = alterado.indexOf("<cpfTrab>") + 9;
    alterado[p] = alterado[p] == '1' ? '2' : '1';
    EXPECT_FALSE(verificaAssinatura(alterado, ac->certificadoPem()).valida);
    // A certificate of another CA is not trusted.
    zktest::AutoridadeTeste outra(QStringLiteral("AC OUTRA"));
    // The bytes are intact this time and only the CA differs, so `valida` depends on who issued
    // the certificate as well as on the digest.
    EXPECT_FALSE(verificaAssinatura(assinado, outra.certificadoPem()).valida);
    // Signing twice is refused.
    EXPECT_THROW(m.assinarEvento(assinado), ErroESocial);
}

TEST_F(AssinaturaTest, TheRegisteredCertificatesAreListedAndOneIsChosenByName)
{
    zktest::Emissao outro;
    outro.cn = QStringLiteral("CLINICA DOIS:11222333000181");
    MotorESocial m;
    m.pastaEsquemas = pastaEsquemas();
    // An entry without a name is listed under its holder's, one with a name under that name. The
    // third has a wrong password: registering it raises no error, but it is missing from the list.
    m.defineCertificados({ { QString(), a1->pkcs12(kSenha), kSenha },
        { QStringLiteral("Clínica dois"), ac->emite(outro).pkcs12(kSenha), kSenha },
        { QString(), a1->pkcs12(kSenha), QByteArrayLiteral("errada") } });
    EXPECT_EQ(m.listarCertificados(QStringLiteral("\r\n")), QStringLiteral("EMPRESA TESTE LTDA\r\nClínica dois"));
    m.nomeCertificado = QStringLiteral("Clínica dois");
    const QByteArray assinado = m.assinarEvento(m.gerarXmlPorTx2(tx2S2220()));
    EXPECT_TRUE(verificaAssinatura(assinado, ac->certificadoPem()).valida);
    // The certificate opened once is still checked at every use.
    m.relogio = [] { return QDateTime::currentDateTime().addYears(2); };
    // Two years ahead lies beyond the one-year validity, so the refusal shows that the engine's
    // clock is consulted again after a successful signature.
    EXPECT_THROW(m.assinarEvento(m.gerarXmlPorTx2(tx2S2220())), ErroESocial);
    // An empty clock goes back to the real time. Otherwise the next refusal could come from the
    // expiry and not from the unknown name.
    m.relogio = {};
    m.nomeCertificado = QStringLiteral("Não cadastrado");
    EXPECT_THROW(m.assinarEvento(m.gerarXmlPorTx2(tx2S2220())), ErroESocial);
}
