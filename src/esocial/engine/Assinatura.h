#pragma once
// Enveloped XML signature of an eSocial document (xmlsec with OpenSSL):
// `Signature` as the last child of the root, Reference URI="" with the
// enveloped-signature and inclusive C14N transforms, SHA-256 digest,
// RSA-SHA256 and the signer's certificate in KeyInfo/X509Data. The signed
// text is the serialisation of the signed tree, returned as it is.
//
// Failures raise ErroESocial.

#include <QByteArray>
#include <QString>

namespace zk::esocial {

class CertificadoA1;

void iniciaXmlSec();

// Signs the document (UTF-8 text with or without its declaration).
QByteArray assinaXml(
    const QByteArray& xml, const CertificadoA1& certificado, const QString& oQue = QStringLiteral("o evento"));

struct ResultadoVerificacao {
    bool valida = false;
    QString detalhe;
};

// Verifies the enveloped signature of the document with the certificate in
// its KeyInfo, which must chain to one of the PEM certificates in `raizesPem`.
ResultadoVerificacao verificaAssinatura(const QByteArray& xml, const QByteArray& raizesPem);

} // namespace zk::esocial
