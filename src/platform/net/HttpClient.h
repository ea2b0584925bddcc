#pragma once
// HTTP and HTTPS requests over libcurl, for the web services and downloads of
// the program (company-data lookup, version check, invoice service).
//
// A request runs synchronously on the calling thread; cancel() may be called
// from another thread or from the progress callback and ends the transfer at
// its next step. TLS peers are always verified, and redirects are followed
// to https addresses only (a plain request to a loopback address, as the
// tests make, may also be redirected over plain http on). Failures (no connection,
// TLS, time-out, cancel) come back in HttpResult, never as exceptions; an
// HTTP error status is a completed request with that status. Header values
// (tokens) and certificate passwords never appear in error texts. TLS is 1.2
// or later.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>

namespace zk::net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QString url;
    HttpHeaders headers;
    QByteArray body;
    int connectTimeoutMs = 15000;
    int timeoutMs = 60000;     // whole transfer; 0: no limit
    QString caBundle;          // empty: the system's certificate store
    qint64 maxBodyBytes = 256LL * 1024 * 1024;
    // TLS client certificate with its key, as PKCS#12 bytes and password
    // (kept in memory, never written to a file); empty: none.
    QByteArray clientPkcs12;
    QByteArray clientPkcs12Password;
};

enum class HttpError { None, Connection, Tls, Timeout, Cancelled, TooLarge, Other };

struct HttpResult {
    HttpError error = HttpError::None;
    QString errorText; // technical, for logs
    int status = 0;    // HTTP status when the server answered
    HttpHeaders headers;
    QByteArray body;

    bool completed() const { return error == HttpError::None; }
    // Completed with a 2xx status.
    bool ok() const { return completed() && status >= 200 && status < 300; }
    QByteArray header(const QByteArray& name) const; // first match, case ignored
};

class HttpClient {
public:
    // Bytes received so far and expected (0 when unknown); return false to
    // cancel.
    using Progress = std::function<bool(qint64 received, qint64 total)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setProgress(Progress progress) { m_progress = std::move(progress); }

    HttpResult send(const HttpRequest& request);
    HttpResult get(const QString& url, const HttpHeaders& headers = {}, int timeoutMs = 60000);
    HttpResult post(const QString& url, const QByteArray& body, const QByteArray& contentType,
                    const HttpHeaders& headers = {}, int timeoutMs = 60000);

    // Ends the running request (or the next one, until it starts).
    void cancel() { m_cancel.store(true); }

private:
    friend struct HttpTransfer;
    Progress m_progress;
    std::atomic<bool> m_cancel{false};
};

} // namespace zk::net
