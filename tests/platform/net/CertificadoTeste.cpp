/*
 * Makes a self-signed EC certificate in memory with OpenSSL and returns it and its private key as
 * PEM text. geraCertificado fills the X509 object field by field, signs it last and writes both
 * objects to memory BIOs, whose bytes texto copies out. The key, the certificate and the BIOs sit
 * in unique_ptrs, so they are still freed when exige throws at a failed step.
 */
#include "CertificadoTeste.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace zktest {

namespace {

template <typename T, void (*Libera)(T*)> struct Liberador {
    void operator()(T* p) const { Libera(p); }
};
using Chave = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using Certificado = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;

void exige(bool ok, const char* passo)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + passo);
}

void extensao(X509* x, int nid, const char* valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject are the same object because the certificate signs itself.
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    exige(e != nullptr, "extension");
    X509_add_ext(x, e, -1);
    // X509_add_ext stores a copy, so the extension made here must still be freed.
    X509_EXTENSION_free(e);
}

QByteArray texto(BIO* b)
{
    // BIO_get_mem_data only points into the BIO's own buffer, hence the copy.
    char* dados = nullptr;
    const long n = BIO_get_mem_data(b, &dados);
    return QByteArray(dados, qsizetype(n));
}

} // namespace

CertificadoTeste geraCertificado()
{
    Chave chave(EVP_EC_gen("P-256"));
    exige(chave != nullptr, "key");
    Certificado x(X509_new());
    exige(x != nullptr, "certificate");
    // Versions count from zero: 2 means X.509 v3, the first with extensions.
    X509_set_version(x.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 24 * 3600);
    X509_set_pubkey(x.get(), chave.get());
    X509_NAME* nome = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(
        nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x.get(), nome);
    extensao(x.get(), NID_subject_alt_name, "IP:127.0.0.1");
    extensao(x.get(), NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers every field set above, so nothing may change after it.
    exige(X509_sign(x.get(), chave.get(), EVP_sha256()) > 0, "signature");

    Bio cert(BIO_new(BIO_s_mem()));
    Bio priv(BIO_new(BIO_s_mem()));
    exige(PEM_write_bio_X509(cert.get(), x.get()) == 1, "certificate PEM");
    exige(PEM_write_bio_PrivateKey(priv.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    return { texto(cert.get()), texto(priv.get()) };
}

} // namespace zktest
