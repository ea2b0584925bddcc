#pragma once
// SOAP 1.1 over HTTPS (HttpClient): POSTs an envelope with its SOAPAction
// and gives back the body of the answer. With a client certificate the
// connection is mutual TLS; peer and host are always verified against the
// given CA bundle. Transport failures, HTTP errors and SOAP faults come back
// as a SoapResult with the technical text, never as exceptions.

#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QString>

namespace zk::net {

struct SoapRequest {
    QString url;
    QByteArray action; // the SOAPAction of the operation (from its WSDL)
    QByteArray envelope; // the whole soap:Envelope, UTF-8
    QString caBundle;
    QByteArray clientPkcs12;
    QByteArray clientPkcs12Password;
    int connectTimeoutMs = 15000;
    int timeoutMs = 60000;
    qint64 maxAnswerBytes = 8LL * 1024 * 1024;
};

struct SoapResult {
    HttpResult http;
    QString faultCode; // a soap:Fault's faultcode, when the answer is a fault
    QString faultString;

    bool ok() const { return http.ok() && faultCode.isEmpty() && faultString.isEmpty(); }
    bool fault() const { return !faultCode.isEmpty() || !faultString.isEmpty(); }
};

class SoapClient {
public:
    SoapResult call(const SoapRequest& request);

    // The envelope around a body element (already serialised).
    static QByteArray envelope(const QByteArray& body);

private:
    HttpClient m_http;
};

} // namespace zk::net
