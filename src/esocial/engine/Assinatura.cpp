/*
 * Signs an XML document with the key of an opened certificate, and checks such a signature against
 * given roots. Both entry points call iniciaXmlSec first, read the text with leXmlSeguro and let
 * xmlsec work on the parsed tree. xmlsec reports its errors through a global callback, so a
 * ColetaErros on the stack gathers those of the current thread while one operation runs. Signing
 * raises ErroESocial on failure, whereas verification puts the reason of a failed check into its
 * result.
 */
#include "esocial/engine/Assinatura.h"

#include "esocial/engine/Certificado.h"
#include "esocial/engine/Erros.h"
#include "esocial/engine/Xml.h"

#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <mutex>

namespace zk::esocial {

namespace {

// Where coletaErro writes on this thread; null outside the life of a ColetaErros, and then reports
// are dropped. Being per thread, it keeps simultaneous signatures from mixing their messages.
thread_local QStringList* t_erros = nullptr;

void coletaErro(const char* file, int line, const char* func, const char* errorObject, const char* errorSubject,
    int reason, const char* msg)
{
    (void)file;
    (void)line;
    (void)func;
    if (t_erros)
        t_erros->append(QStringLiteral("%1 %2: %3 (%4)")
                            .arg(QString::fromUtf8(errorObject ? errorObject : ""),
                                QString::fromUtf8(errorSubject ? errorSubject : ""), QString::fromUtf8(msg ? msg : ""))
                            .arg(reason));
}

// Holds a pointer to its own member, so it must stay where it was built. Two must not be nested on
// one thread: the end of the inner one also stops the outer one's collection.
struct ColetaErros {
    QStringList erros;
    ColetaErros() { t_erros = &erros; }
    ~ColetaErros() { t_erros = nullptr; }
    QString texto() const { return erros.join(QStringLiteral("; ")); }
};

// The template comes with line breaks between its elements; the signature
// is written compact, as the event is.
void semEspacos(xmlNodePtr no)
{
    // The next sibling is taken before the node may be freed. Text with content stays, so only
    // blank nodes between elements go.
    for (xmlNodePtr c = no->children; c;) {
        xmlNodePtr prox = c->next;
        if (c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE)
            semEspacos(c);
        c = prox;
    }
}

// Searches the whole tree below the root, so a Signature nested deep inside also counts: assinaXml
// refuses such a document as already signed.
xmlNodePtr assinaturaDe(xmlNodePtr raizNo)
{
    return xmlSecFindNode(raizNo, xmlSecNodeSignature, xmlSecDSigNs);
}

} // namespace

void iniciaXmlSec()
{
    static std::once_flag once;
    // Remembers the outcome of the single attempt: after a failed start each later call raises the
    // same error without trying again.
    static bool ok = false;
    std::call_once(once, [] {
        iniciaXml();
        ok = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecOpenSSLAppInit(nullptr) >= 0
            && xmlSecOpenSSLInit() >= 0;
        xmlSecErrorsSetCallback(coletaErro);
        xmlSecBase64SetDefaultLineSize(1 << 20); // digest, value and certificate on one line each
        xmlSecSetDefaultLineFeed(BAD_CAST "");
    });
    if (!ok)
        throw ErroESocial(QStringLiteral("Não foi possível iniciar a biblioteca de assinatura digital (xmlsec)."));
}

QByteArray assinaXml(const QByteArray& xml, const CertificadoA1& certificado, const QString& oQue)
{
    iniciaXmlSec();
    if (!certificado.chave())
        throw ErroESocial(QStringLiteral("O certificado digital não contém a chave privada e não pode assinar."));
    DocXml doc = leXmlSeguro(xml, oQue);
    xmlNodePtr r = raiz(doc.get());
    if (assinaturaDe(r))
        throw ErroESocial(QStringLiteral("O conteúdo %1 já está assinado.").arg(de(oQue)));

    ColetaErros coleta;
    xmlNodePtr sig
        = xmlSecTmplSignatureCreate(doc.get(), xmlSecTransformInclC14NId, xmlSecTransformRsaSha256Id, nullptr);
    if (!sig)
        throw ErroESocial(QStringLiteral("Falha ao montar a assinatura %1.").arg(de(oQue)), coleta.texto());
    xmlAddChild(r, sig);
    // The empty URI refers to the whole document. The enveloped transform comes before C14N
    // because it removes the Signature from the node set, which C14N then turns into the bytes
    // that are hashed.
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha256Id, nullptr, BAD_CAST "", nullptr);
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId)
        || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        throw ErroESocial(QStringLiteral("Falha ao montar a assinatura %1.").arg(de(oQue)), coleta.texto());
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
    xmlNodePtr x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509))
        throw ErroESocial(QStringLiteral("Falha ao montar a assinatura %1.").arg(de(oQue)), coleta.texto());
    // Has to happen before signing: blanks inside SignedInfo are part of the signed bytes, so
    // removing them afterwards would invalidate the signature value.
    semEspacos(sig);

    // The signing key: the private key with the signer's certificate only.
    EVP_PKEY_up_ref(certificado.chave());
    // Adopting takes over one reference, which is why the count was raised just before: the
    // certificate object keeps its own. If adoption fails the extra reference is still ours and is
    // released by hand.
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(certificado.chave());
    if (!valor) {
        EVP_PKEY_free(certificado.chave());
        throw ErroESocial(QStringLiteral("A chave do certificado digital não pôde ser usada."), coleta.texto());
    }
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    xmlSecKeySetValue(chave, valor);
    xmlSecKeyDataPtr dados = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    // Both calls take ownership of the certificate they get, so each receives its own duplicate
    // and the one held by CertificadoA1 is untouched.
    xmlSecOpenSSLKeyDataX509AdoptKeyCert(dados, X509_dup(certificado.certificado()));
    xmlSecOpenSSLKeyDataX509AdoptCert(dados, X509_dup(certificado.certificado()));
    xmlSecKeyAdoptData(chave, dados);

    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = chave; // freed with the context
    // Fills in the digest, the signature value and the X509 data of the template, in place in the
    // tree.
    const int rc = xmlSecDSigCtxSign(ctx, sig);
    // Destroyed before the result is tested, so the context and the key are released on failure
    // too.
    xmlSecDSigCtxDestroy(ctx);
    if (rc < 0)
        throw ErroESocial(QStringLiteral("Falha ao assinar %1.").arg(oQue), coleta.texto());
    return serializa(doc.get());
}

// An unreadable document, a missing Signature or unusable roots come back as valida = false with
// detalhe set; only a failed library start raises.
ResultadoVerificacao verificaAssinatura(const QByteArray& xml, const QByteArray& raizesPem)
{
    iniciaXmlSec();
    ResultadoVerificacao r;
    DocXml doc;
    try {
        doc = leXmlSeguro(xml, QStringLiteral("o documento assinado"));
    } catch (const ErroESocial& e) {
        r.detalhe = e.message() + u' ' + e.detail();
        return r;
    }
    xmlNodePtr sig = assinaturaDe(raiz(doc.get()));
    if (!sig) {
        r.detalhe = QStringLiteral("sem Signature");
        return r;
    }
    ColetaErros coleta;
    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    if (!mngr || xmlSecOpenSSLAppDefaultKeysMngrInit(mngr) < 0) {
        xmlSecKeysMngrDestroy(mngr);
        r.detalhe = QStringLiteral("keys manager: ") + coleta.texto();
        return r;
    }
    if (xmlSecOpenSSLAppKeysMngrCertLoadMemory(mngr, reinterpret_cast<const xmlSecByte*>(raizesPem.constData()),
            static_cast<xmlSecSize>(raizesPem.size()), xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted)
        < 0) {
        xmlSecKeysMngrDestroy(mngr);
        r.detalhe = QStringLiteral("CA: ") + coleta.texto();
        return r;
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
    const int rc = xmlSecDSigCtxVerify(ctx, sig);
    // Both conditions are needed: rc tells whether the processing ran, status whether the
    // signature matched. A changed document can give rc = 0 with a status other than succeeded.
    r.valida = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (!r.valida)
        r.detalhe = rc < 0 ? coleta.texto() : QStringLiteral("assinatura não confere");
    xmlSecDSigCtxDestroy(ctx);
    xmlSecKeysMngrDestroy(mngr);
    return r;
}

} // namespace zk::esocial
