/*
 * Runs an HTTP request through libcurl and turns its outcome into an HttpResult. get() and post()
 * fill an HttpRequest; send() sets up a fresh curl handle, blocks in curl_easy_perform and maps
 * curl's code to an HttpError. While it blocks, curl calls back into HttpTransfer, which fills the
 * same result and watches the client's cancel flag. send() takes that flag at its start and clears
 * it again when a transfer ends.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/SmtpClient.h"

#include <QUrl>
#include <curl/curl.h>

#include <mutex>

namespace zk::net {

namespace {

// curl_global_init must run before the first handle is made; the constructor calls this, and
// threads that arrive together wait for the first.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// Lives on send()'s stack for one transfer; curl hands its address back as self. The callbacks are
// static because curl takes plain C function pointers.
struct HttpTransfer {
    HttpClient* client = nullptr;
    HttpResult* result = nullptr;
    qint64 maxBody = 0;
    bool tooLarge = false;

    static size_t onBody(char* data, size_t size, size_t n, void* self)
    {
        auto* t = static_cast<HttpTransfer*>(self);
        const size_t bytes = size * n;
        // The limit is tested before the chunk is added: with maxBody 10 and 8 bytes held, a chunk
        // of 2 fits and one of 3 is refused whole. tooLarge lets send() tell this from other write
        // errors.
        if (t->result->body.size() + qint64(bytes) > t->maxBody) {
            t->tooLarge = true;
            return 0; // makes curl stop with a write error
        }
        t->result->body.append(data, qsizetype(bytes));
        return bytes;
    }

    static size_t onHeader(char* data, size_t size, size_t n, void* self)
    {
        auto* t = static_cast<HttpTransfer*>(self);
        const size_t bytes = size * n;
        const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
        if (line.startsWith("HTTP/")) {
            t->result->headers.clear(); // a redirect or 100-continue starts over
        } else {
            const int colon = line.indexOf(':');
            // The blank line that ends the headers also arrives here; it has no colon (-1) and is
            // dropped, as is a line that begins with one.
            if (colon > 0)
                t->result->headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
        }
        return bytes;
    }

    static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t)
    {
        auto* t = static_cast<HttpTransfer*>(self);
        // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which send() reports
        // as Cancelled.
        if (t->client->m_cancel.load())
            return 1;
        if (t->client->m_progress && !t->client->m_progress(qint64(dlnow), qint64(dltotal))) {
            t->client->m_cancel.store(true);
            return 1;
        }
        return 0;
    }
};

// Gives an empty array both for a missing header and for one with an empty value.
QByteArray HttpResult::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

HttpClient::HttpClient()
{
    initCurl();
}

HttpClient::~HttpClient() = default;

HttpResult HttpClient::send(const HttpRequest& request)
{
    HttpResult result;
    // A cancel() that came before the start is used up here: this call ends without touching the
    // network and the next one can run.
    if (m_cancel.exchange(false)) {
        result.error = HttpError::Cancelled;
        result.errorText = QStringLiteral("cancelled");
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = HttpError::Other;
        result.errorText = QStringLiteral("curl_easy_init failed");
        return result;
    }
    HttpTransfer transfer { this, &result, request.maxBodyBytes, false };
    char errorBuffer[CURL_ERROR_SIZE] = {};

    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Without this curl may use signals to time out name look-ups, which does not go together with
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect goes on over https only, so what was asked over https never
    // continues in plain text. A plain request to this machine (the tests'
    // servers) may be sent on as plain as it came.
    const QUrl inicio(request.url);
    const bool locais
        = inicio.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0 && isLoopbackHost(inicio.host());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, locais ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!request.clientPkcs12.isEmpty()) {
        // CURL_BLOB_COPY makes curl take its own copy, so the blob may go out of scope before the
        // transfer.
        curl_blob blob { const_cast<char*>(request.clientPkcs12.constData()), size_t(request.clientPkcs12.size()), CURL_BLOB_COPY };
        curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(curl, CURLOPT_KEYPASSWD, request.clientPkcs12Password.constData());
    }
    const QByteArray ca = request.caBundle.toLocal8Bit();
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; without this line onProgress would not run and cancel()
    // would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const QByteArray method = request.method.toUpper();
    if (method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    }
    // An empty POST sets the fields too: without them curl would take the body from its read
    // callback. The size is given because the body may hold zero bytes. curl keeps the pointer
    // without copying, so request.body must stay unchanged until the transfer ends.
    if (method != "GET" || !request.body.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }

    curl_slist* headerList = nullptr;
    for (const auto& h : request.headers) {
        const QByteArray line = h.first + ": " + h.second;
        headerList = curl_slist_append(headerList, line.constData());
    }
    // An empty Expect keeps POSTs from waiting on 100-continue.
    headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);

    const CURLcode rc = curl_easy_perform(curl);
    // Read after a failure as well: a body over the limit behind a 200 gives status 200 with
    // TooLarge, so the status alone does not mean success. It stays 0 when no answer came.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);

    if (rc != CURLE_OK) {
        result.errorText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
        switch (rc) {
        case CURLE_OPERATION_TIMEDOUT:
            result.error = HttpError::Timeout;
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            result.error = HttpError::Cancelled;
            break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            result.error = HttpError::Connection;
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            result.error = HttpError::Tls;
            break;
        case CURLE_WRITE_ERROR:
            result.error = transfer.tooLarge ? HttpError::TooLarge : HttpError::Other;
            break;
        default:
            result.error = HttpError::Other;
        }
        result.body.clear();
    }
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    // Drops a cancel() aimed at this transfer so that it does not end the next one.
    m_cancel.store(false);
    return result;
}

HttpResult HttpClient::get(const QString& url, const HttpHeaders& headers, int timeoutMs)
{
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    r.timeoutMs = timeoutMs;
    return send(r);
}

HttpResult HttpClient::post(const QString& url, const QByteArray& body, const QByteArray& contentType,
    const HttpHeaders& headers, int timeoutMs)
{
    HttpRequest r;
    r.method = QByteArrayLiteral("POST");
    r.url = url;
    r.body = body;
    r.headers = headers;
    if (!contentType.isEmpty())
        r.headers.prepend({ QByteArrayLiteral("Content-Type"), contentType });
    r.timeoutMs = timeoutMs;
    return send(r);
}

} // namespace zk::net
