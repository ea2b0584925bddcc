#pragma once
// Postcode look-up: the addresses of a Brazilian postcode (CEP) from a web
// service, for the address boxes of the registry screens. CepService is the
// interface the screens hold (tests put their own in its place);
// CepServiceHttp asks a JSON service of the ViaCEP form (GET base + 8 digits
// + "/json/", answer {"cep","logradouro","complemento","bairro",
// "localidade","uf","ibge"}, or {"erro": true} for an unknown postcode) or
// an array of such objects. The base address comes from the caller (an
// installation setting). Any failure (connection, time-out, status, body)
// gives an empty list; nothing throws.

#include <QList>
#include <QString>

namespace zk::net {

struct Endereco {
    QString cep;         // 8 digits
    QString tipoLogradouro; // "Rua"; empty when the service gives it inside the street
    QString logradouro;
    QString complemento;
    QString bairro;
    QString municipio;
    QString uf;
    QString ibge; // municipality code
};

class CepService {
public:
    virtual ~CepService() = default;
    // `cep` may be masked; anything but 8 digits gives no address.
    virtual QList<Endereco> busca(const QString& cep) = 0;
};

class CepServiceHttp : public CepService {
public:
    explicit CepServiceHttp(QString base, int timeoutMs = 10000);
    QList<Endereco> busca(const QString& cep) override;

    // The answer's addresses (exposed for tests).
    static QList<Endereco> interpreta(const QByteArray& corpo);

private:
    QString m_base;
    int m_timeoutMs;
};

} // namespace zk::net
