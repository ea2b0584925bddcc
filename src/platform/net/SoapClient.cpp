/*
 * Wraps HttpClient to make SOAP calls: call() copies the request into an HTTP POST, sends it and
 * scans a completed answer for a fault. envelope() is a separate helper whose result the caller
 * may put in the request, since call() sends the envelope as given.
 */
#include "platform/net/SoapClient.h"

#include <QRegularExpression>

namespace zk::net {

namespace {

// The text of the first element with the local name, in a fault (a plain
// scan: a fault is small and its text only goes into an error message).
QString elemento(const QByteArray& corpo, const char* nome)
{
    const QString t = QString::fromUtf8(corpo);
    // Accepts a namespace prefix and attributes. An element that holds child elements does not
    // match and gives empty text.
    const QRegularExpression re(
        QStringLiteral("<(?:[A-Za-z0-9_]+:)?%1(?:\\s[^>]*)?>([^<]*)</").arg(QLatin1String(nome)));
    const auto m = re.match(t);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

QByteArray SoapClient::envelope(const QByteArray& body)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>")
        + body + QByteArrayLiteral("</soap:Body></soap:Envelope>");
}

SoapResult SoapClient::call(const SoapRequest& request)
{
    HttpRequest r;
    r.method = QByteArrayLiteral("POST");
    r.url = request.url;
    r.body = request.envelope;
    r.headers = { { QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/xml; charset=utf-8") },
        { QByteArrayLiteral("SOAPAction"), '"' + request.action + '"' } };
    r.caBundle = request.caBundle;
    r.clientPkcs12 = request.clientPkcs12;
    r.clientPkcs12Password = request.clientPkcs12Password;
    r.connectTimeoutMs = request.connectTimeoutMs;
    r.timeoutMs = request.timeoutMs;
    r.maxBodyBytes = request.maxAnswerBytes;
    SoapResult s;
    s.http = m_http.send(r);
    // Tests completed(), not ok(), because SOAP 1.1 faults come with HTTP status 500. The byte
    // search spares ordinary answers the pattern.
    if (s.http.completed() && s.http.body.contains("Fault")) {
        const bool ehFault = QString::fromUtf8(s.http.body.left(4096))
                                 .contains(QRegularExpression(QStringLiteral("<(?:[A-Za-z0-9_]+:)?Fault[\\s>]")));
        if (ehFault) {
            s.faultCode = elemento(s.http.body, "faultcode");
            s.faultString = elemento(s.http.body, "faultstring");
            // Keeps fault() true when neither text could be found.
            if (s.faultCode.isEmpty() && s.faultString.isEmpty())
                s.faultString = QStringLiteral("soap:Fault");
        }
    }
    return s;
}

} // namespace zk::net
