/*
 * Builds X.509 certificates in memory with OpenSSL and exports them as PEM or PKCS#12.
 * AutoridadeTeste's constructor has monta make a self-signed root, and emite hands that root back
 * to monta as the issuer, so the root's key signs each certificate it emits. Key and certificate
 * travel in shared pointers, so copies of a CertificadoEmitido share the same OpenSSL objects. The
 * exporters write to a memory BIO, which bioTexto empties and frees.
 */
#include "support/CertificadosTeste.h"

#include <QDir>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace zktest {

namespace {

std::shared_ptr<EVP_PKEY> novaChave()
{
    EVP_PKEY* k = EVP_RSA_gen(2048);
    if (!k)
        throw std::runtime_error("EVP_RSA_gen");
    // The header only forward-declares EVP_PKEY, so the pointer carries OpenSSL's own release
    // function as its deleter.
    return { k, EVP_PKEY_free };
}

// Takes ownership of the BIO: callers must not use or free it afterwards.
QByteArray bioTexto(BIO* b)
{
    char* d = nullptr;
    // d points into the BIO's own buffer, so the bytes are copied into r before BIO_free.
    const long n = BIO_get_mem_data(b, &d);
    QByteArray r(d, int(n));
    BIO_free(b);
    return r;
}

// Adds one extension written in OpenSSL's configuration syntax, where a leading "critical," sets
// the critical flag. The issuer's certificate goes into the context because "keyid" is read from
// it.
void extensao(X509* cert, X509* emissor, int nid, const QByteArray& valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emissor, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor.constData());
    if (!ext)
        throw std::runtime_error("X509V3_EXT_conf_nid " + valor.toStdString());
    // X509_add_ext stores a copy, at the end because of the -1, so ext still has to be freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Shared by all authorities in the process. It is incremented before use, so the first automatic
// serial is 1001; an explicit serie leaves it alone.
std::atomic<long> g_serie { 1000 };

// A null emissor makes the certificate its own issuer, signed with its own new key; ca picks the
// set of extensions.
CertificadoEmitido monta(const Emissao& e, const CertificadoEmitido* emissor, bool ca)
{
    CertificadoEmitido r;
    r.chave = novaChave();
    X509* c = X509_new();
    r.cert = std::shared_ptr<X509>(c, X509_free);
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), e.serie ? e.serie : ++g_serie);
    // Offsets are in seconds from now: diasAntes 1 gives -86400, and a diasDepois of -1 ends the
    // validity a day ago.
    X509_gmtime_adj(X509_getm_notBefore(c), -long(e.diasAntes) * 86400);
    X509_gmtime_adj(X509_getm_notAfter(c), long(e.diasDepois) * 86400);
    X509_set_pubkey(c, r.chave.get());
    X509_NAME* nome = X509_get_subject_name(c);
    const QByteArray cn = e.cn.toUtf8();
    X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509* assinante = emissor ? emissor->cert.get() : c;
    if (emissor) {
        X509_set_issuer_name(c, X509_get_subject_name(emissor->cert.get()));
    } else {
        // The name is copied, so C and CN must already be in it.
        X509_set_issuer_name(c, nome);
    }
    if (ca) {
        extensao(c, assinante, NID_basic_constraints, "critical,CA:TRUE");
        extensao(c, assinante, NID_key_usage, "critical,keyCertSign,cRLSign");
        extensao(c, assinante, NID_subject_key_identifier, "hash");
    } else {
        extensao(c, assinante, NID_basic_constraints, "CA:FALSE");
        extensao(c, assinante, NID_subject_key_identifier, "hash");
        // Copies the issuer's subject key identifier, which the root received when monta built it
        // with ca set.
        extensao(c, assinante, NID_authority_key_identifier, "keyid");
        if (e.servidor) {
            extensao(c, assinante, NID_key_usage, "critical,digitalSignature,keyEncipherment");
            extensao(c, assinante, NID_ext_key_usage, "serverAuth");
            extensao(c, assinante, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        } else {
            extensao(c, assinante, NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
            extensao(c, assinante, NID_ext_key_usage, "clientAuth,emailProtection");
            if (!e.cnpj.isEmpty())
                extensao(c, assinante, NID_subject_alt_name, "otherName:2.16.76.1.3.3;UTF8:" + e.cnpj.toUtf8());
            if (!e.politica.isEmpty()) {
                CERTIFICATEPOLICIES* pols = sk_POLICYINFO_new_null();
                POLICYINFO* pol = POLICYINFO_new();
                // POLICYINFO_new has already filled policyid, so that object is released before
                // the pointer is replaced.
                ASN1_OBJECT_free(pol->policyid);
                pol->policyid = OBJ_txt2obj(e.politica.toLatin1().constData(), 1);
                sk_POLICYINFO_push(pols, pol);
                // The extension receives an encoded copy; freeing pols afterwards also frees pol
                // and its identifier.
                X509_add1_ext_i2d(c, NID_certificate_policies, pols, 0, X509V3_ADD_DEFAULT);
                CERTIFICATEPOLICIES_free(pols);
            }
        }
    }
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(c, emissor ? emissor->chave.get() : r.chave.get(), EVP_sha256());
    return r;
}

} // namespace

QByteArray CertificadoEmitido::certificadoPem() const
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, cert.get());
    return bioTexto(b);
}

QByteArray CertificadoEmitido::chavePem() const
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(b, chave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return bioTexto(b);
}

QByteArray CertificadoEmitido::pkcs12(const QByteArray& senha, bool comChave) const
{
    PKCS12* p = PKCS12_create(
        senha.constData(), "zorvik", comChave ? chave.get() : nullptr, cert.get(), nullptr, 0, 0, 0, 0, 0);
    if (!p)
        throw std::runtime_error("PKCS12_create");
    BIO* b = BIO_new(BIO_s_mem());
    i2d_PKCS12_bio(b, p);
    PKCS12_free(p);
    return bioTexto(b);
}

AutoridadeTeste::AutoridadeTeste(const QString& nome)
    : m_nome(nome)
{
    // The root starts two days back, so a certificate with the default diasAntes of 1 begins
    // inside its validity. The cnpj and politica defaults in e have no effect, since monta reads
    // them only when ca is false.
    Emissao e;
    e.cn = nome;
    e.diasAntes = 2;
    e.diasDepois = 3650;
    m_raiz = monta(e, nullptr, true);
}

CertificadoEmitido AutoridadeTeste::emite(const Emissao& e) const
{
    return monta(e, &m_raiz, false);
}

QString AutoridadeTeste::gravaPem(const QString& pasta) const
{
    QDir().mkpath(pasta);
    const QString caminho = QDir(pasta).filePath(QStringLiteral("ca-%1.pem").arg(qHash(m_nome)));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("CA file");
    f.write(certificadoPem());
    return caminho;
}

} // namespace zktest
