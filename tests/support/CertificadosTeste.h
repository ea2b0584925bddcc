#pragma once
// Throw-away certificates for the eSocial tests, made with OpenSSL: a CA,
// server certificates for 127.0.0.1 and A1 certificates as ICP-Brasil
// issues them (the CNPJ in an otherName of the alternative names, the A1
// policy), with chosen validity, as PKCS#12 with or without the key.

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace zktest {

struct CertificadoEmitido {
    std::shared_ptr<EVP_PKEY> chave;
    std::shared_ptr<X509> cert;

    QByteArray certificadoPem() const;
    QByteArray chavePem() const;
    QByteArray pkcs12(const QByteArray& senha, bool comChave = true) const;
};

struct Emissao {
    QString cn = QStringLiteral("EMPRESA TESTE LTDA:12345678000195");
    QString cnpj = QStringLiteral("12345678000195"); // otherName 2.16.76.1.3.3; empty: none
    QString politica = QStringLiteral("2.16.76.1.2.1.51"); // empty: none
    int diasAntes = 1; // not before: now minus these days
    int diasDepois = 365; // not after: now plus these days (negative: already expired)
    bool servidor = false; // a TLS server certificate for 127.0.0.1
    long serie = 0; // 0: a fresh one
};

class AutoridadeTeste {
public:
    explicit AutoridadeTeste(const QString& nome = QStringLiteral("AC TESTE ZORVIK"));
    QByteArray certificadoPem() const { return m_raiz.certificadoPem(); }
    CertificadoEmitido emite(const Emissao& e) const;
    // The CA's certificate in a file (for a CA bundle); the path.
    QString gravaPem(const QString& pasta) const;

private:
    CertificadoEmitido m_raiz;
    QString m_nome;
};

} // namespace zktest
