#pragma once
// A1 certificates: a PKCS#12 (bytes and password) opened with OpenSSL, what
// the screens show of it (holder, serial, expiry, CNPJ, type), and the key
// and certificate the signature and the TLS client use.
//
// Opening refuses a wrong password, a file without a private key and a
// certificate outside its validity, before anything is signed or sent. The
// password is kept only for the TLS client and never goes into a message.
// A3 tokens (smart cards) are not supported.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace zk::esocial {

struct InfoCertificado {
    QString titular; // the subject's CN without the ":" suffix
    QString serie; // serial number, hexadecimal
    QDateTime validoDe;
    QDateTime validoAte;
    QString cnpj; // ICP-Brasil otherName of the CNPJ, else the CN's ":" suffix
    QString tipo; // "A1", "A3" or "Desconhecido" (from the policy OIDs)
    bool temChave = false;
};

class CertificadoA1 {
public:
    // Reads the file's certificate; raises ErroESocial on a wrong password or
    // a damaged file. `exigeUso` also refuses a file without key and a
    // certificate outside its validity at `agora`.
    static CertificadoA1 abre(const QByteArray& pkcs12, const QByteArray& senha, bool exigeUso = true,
        const QDateTime& agora = QDateTime::currentDateTimeUtc());

    // Raises when `agora` is outside the certificate's validity.
    static void confereValidade(const InfoCertificado& info, const QDateTime& agora);

    const InfoCertificado& info() const { return m_info; }
    EVP_PKEY* chave() const { return m_chave.get(); }
    X509* certificado() const { return m_cert.get(); }
    const QByteArray& pkcs12() const { return m_pkcs12; }
    const QByteArray& senha() const { return m_senha; }
    QByteArray certificadoPem() const;

private:
    struct LiberaChave {
        void operator()(EVP_PKEY* k) const;
    };
    struct LiberaCert {
        void operator()(X509* c) const;
    };
    std::shared_ptr<EVP_PKEY> m_chave;
    std::shared_ptr<X509> m_cert;
    InfoCertificado m_info;
    QByteArray m_pkcs12;
    QByteArray m_senha;
};

// What the certificate says, for listings (no key or validity demanded).
InfoCertificado leInfoCertificado(X509* cert);

} // namespace zk::esocial
