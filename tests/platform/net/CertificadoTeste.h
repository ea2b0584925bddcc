#pragma once
// A self-signed certificate for 127.0.0.1 made at run time (EC P-256, valid
// for a day), for the tests' https servers; the client trusts it through a
// CA file of its own.

#include <QByteArray>

namespace zktest {

struct CertificadoTeste {
    QByteArray certificadoPem;
    QByteArray chavePem;
};

// Throws std::runtime_error when OpenSSL cannot make one.
CertificadoTeste geraCertificado();

} // namespace zktest
