/*
 * Checks a message and its server settings, builds the MIME text in memory and hands it to libcurl
 * for delivery over SMTP. send() refuses bad settings, unencrypted connections and malformed
 * addresses before it opens a connection, then lets buildMessage() make the whole text, which curl
 * pulls through Upload::read. onDebug meanwhile keeps the server's latest reply line for the
 * result. The small helpers at the top keep header values on one line and encode what is not plain
 * ASCII. isLoopbackHost() also serves the HTTP client's redirect rule.
 */
#include "platform/net/SmtpClient.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QUuid>

#include <curl/curl.h>

#include <mutex>

namespace zk::net {

namespace {

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Header values never carry line breaks: a subject or a name typed with one
// must not add headers of its own.
QString oneLine(const QString& s)
{
    // Each break becomes one space, so "a\r\nb" turns into "a", two spaces and "b".
    QString t = s;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

// Printable ASCII only: a tab or another control character also counts as not ASCII and sends the
// text to the encoded form. Empty text passes.
bool isAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return false;
    return true;
}

// RFC 2047 encoded word when the text is not plain ASCII.
QByteArray headerText(const QString& s)
{
    const QString t = oneLine(s);
    if (isAscii(t))
        return t.toLatin1();
    // For example "é" is C3 A9 in UTF-8 and gives "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

// A check of shape, not of existence: one @ with something on both sides. "a@b" passes, "Ana
// <a@b>" does not. Keeping out spaces, commas and angle brackets matters because the address is
// later put between < and > and joined into comma-separated lists.
bool validAddress(const QString& a)
{
    static const QRegularExpression re(QStringLiteral("^[^\\s<>()\",;:@]+@[^\\s<>()\",;:@]+$"));
    return re.match(a).hasMatch();
}

// Blank entries vanish here, so they never reach validAddress(); duplicates stay.
QStringList cleanAddresses(const QStringList& list)
{
    QStringList out;
    for (const QString& a : list) {
        const QString t = a.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// MIME allows at most 76 base64 characters a line. 100 bytes give 136 characters, split into 76
// and 60; with two line ends that is 140, just what the reserve asks for (136 + 2 + 2). Empty data
// gives no line.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

QByteArray contentType(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return "application/pdf";
    if (ext == QLatin1String("rtf"))
        return "application/rtf";
    if (ext == QLatin1String("txt"))
        return "text/plain";
    if (ext == QLatin1String("docx"))
        return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    if (ext == QLatin1String("xlsx"))
        return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    return "application/octet-stream";
}

// The C locale keeps day and month names in English, as the mail format demands. The sign is taken
// apart from the digits: -10800 seconds is -180 minutes and gives "-0300", 19800 gives "+0530".
QByteArray rfc2822Date(const QDateTime& d)
{
    const QLocale c = QLocale::c();
    const int offset = d.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (c.toString(d, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
    // Called by curl until it returns 0, the end of the data. Ten bytes with a buffer of four go
    // out as 4, 4, 2 and 0.
    static size_t read(char* buffer, size_t size, size_t n, void* self)
    {
        auto* u = static_cast<Upload*>(self);
        const size_t left = size_t(u->data.size() - u->pos);
        const size_t len = std::min(left, size * n);
        memcpy(buffer, u->data.constData() + u->pos, len);
        u->pos += qsizetype(len);
        return len;
    }
};

// Only what the server says is kept; what we send (the login included) is not.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self)
{
    if (type == CURLINFO_HEADER_IN) {
        const QString line = QString::fromUtf8(data, qsizetype(size)).trimmed();
        if (!line.isEmpty())
            *static_cast<QString*>(self) = line;
    }
    return 0;
}

} // namespace

bool isLoopbackHost(const QString& host)
{
    QString h = host.trimmed().toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h == QLatin1String("localhost") || h == QLatin1String("::1"))
        return true;
    static const QRegularExpression v4(QStringLiteral("^127\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch mt = v4.match(h);
    if (!mt.hasMatch())
        return false;
    for (int i = 1; i <= 3; ++i)
        if (mt.captured(i).toInt() > 255)
            return false;
    return true;
}

SmtpClient::SmtpClient()
{
    initCurl();
}

// An unreadable attachment gives an empty array and sets *error; otherwise *error is left as it
// was. The bcc list is not written into the headers; send() passes it to the server as recipients.
QByteArray SmtpClient::buildMessage(const MailMessage& m, QString* error)
{
    // The boundary holds an underscore, which base64 does not use, so no encoded part can contain
    // it.
    const QByteArray boundary = "=_zorvik_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QStringList to = cleanAddresses(m.to);
    const QStringList cc = cleanAddresses(m.cc);
    const QDateTime date = m.date.isValid() ? m.date : QDateTime::currentDateTime();
    const QString from = oneLine(m.fromAddress);
    QByteArray out;
    out += "Date: " + rfc2822Date(date) + "\r\n";
    out += "From: ";
    if (!oneLine(m.fromName).isEmpty())
        out += headerText(m.fromName) + ' ';
    out += '<' + from.toUtf8() + ">\r\n";
    if (!to.isEmpty())
        out += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    if (!cc.isEmpty())
        out += "Cc: " + cc.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    out += "Subject: " + headerText(m.subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + "@zorvik>\r\n";
    if (m.readReceipt)
        out += "Disposition-Notification-To: <" + from.toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    // The quotes are needed because the boundary holds "=". The blank line ends the message
    // headers, and the sentence after it is a preamble that MIME readers skip.
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "This is a multi-part message in MIME format.\r\n";

    QString body = m.body;
    // Going through "\n" first keeps an existing "\r\n" from becoming "\r\r\n".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QStringEncoder latin1(QStringConverter::Latin1);
    bool fitsLatin1 = true;
    // One character above 0xff moves the whole body to UTF-8: "ação" stays ISO-8859-1, while a "€"
    // (0x20AC) does not fit.
    for (const QChar c : body)
        if (c.unicode() > 0xff)
            fitsLatin1 = false;
    out += "--" + boundary + "\r\n";
    out += fitsLatin1 ? "Content-Type: text/plain; charset=iso-8859-1\r\n"
                      : "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(fitsLatin1 ? QByteArray(latin1.encode(body)) : body.toUtf8());

    for (const MailAttachment& a : m.attachments) {
        QFile f(a.path);
        // One unreadable file gives up the whole message, so it does not go out with an attachment
        // missing.
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("anexo ilegível: %1").arg(a.path);
            return {};
        }
        const QString name = oneLine(a.fileName.isEmpty() ? QFileInfo(a.path).fileName() : a.fileName);
        QByteArray quoted = headerText(name);
        // A quote inside the name would end the quoted parameter early. Encoded words hold none,
        // so this changes plain ASCII names alone.
        quoted.replace('"', "");
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + contentType(name) + "; name=\"" + quoted + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + quoted + "\"\r\n\r\n";
        out += base64Lines(f.readAll());
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

SmtpResult SmtpClient::send(const SmtpSettings& s, const MailMessage& m)
{
    SmtpResult r;
    const QString host = s.host.trimmed();
    if (host.isEmpty() || s.port <= 0 || s.port > 65535) {
        r.errorText = QStringLiteral("Servidor SMTP ou porta não configurados.");
        return r;
    }
    SmtpSecurity security = s.security;
    // Port 465 expects TLS from the first byte; another port, such as 587, starts in plain text
    // and must switch by STARTTLS.
    if (security == SmtpSecurity::Automatic)
        security = s.port == 465 ? SmtpSecurity::ImplicitTls : SmtpSecurity::StartTls;
    if (security == SmtpSecurity::Plain && !(s.allowPlainOnLoopback && isLoopbackHost(host))) {
        r.errorText = QStringLiteral("Conexão sem criptografia recusada para o servidor %1.").arg(host);
        return r;
    }
    const QString from = oneLine(m.fromAddress);
    const QStringList rcpt = cleanAddresses(m.to) + cleanAddresses(m.cc) + cleanAddresses(m.bcc);
    // The sender is checked along with the recipients, so an empty sender is refused here as an
    // invalid address.
    QStringList todos = rcpt;
    todos << from;
    for (const QString& a : std::as_const(todos)) {
        if (!validAddress(a)) {
            r.errorText = QStringLiteral("Endereço de e-mail inválido: %1").arg(a);
            return r;
        }
    }
    if (rcpt.isEmpty()) {
        r.errorText = QStringLiteral("Nenhum destinatário.");
        return r;
    }
    QString buildError;
    Upload upload;
    upload.data = buildMessage(m, &buildError);
    if (!buildError.isEmpty()) {
        r.errorText = buildError;
        return r;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        r.errorText = QStringLiteral("curl_easy_init failed");
        return r;
    }
    // An IPv6 address needs brackets in a URL, or its colons would be read as the port separator:
    // "::1" becomes "[::1]".
    const QString hostPart = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                                 ? QLatin1Char('[') + host + QLatin1Char(']')
                                 : host;
    const QByteArray url = (QLatin1String(security == SmtpSecurity::ImplicitTls ? "smtps://" : "smtp://") + hostPart
                            + QLatin1Char(':') + QString::number(s.port) + QStringLiteral("/zorvik"))
                               .toUtf8();
    const QByteArray user = s.user.toUtf8();
    // Not const like its neighbours, because it is overwritten after the transfer.
    QByteArray password = s.password.toUtf8();
    const QByteArray mailFrom = '<' + from.toUtf8() + '>';
    const QByteArray ca = s.caBundle.toLocal8Bit();
    curl_slist* recipients = nullptr;
    // curl_slist_append copies the text, so the temporary may go; the list itself must live until
    // the transfer is over.
    for (const QString& a : rcpt)
        recipients = curl_slist_append(recipients, ('<' + a.toUtf8() + '>').constData());
    char errbuf[CURL_ERROR_SIZE] = {};
    QString lastReply;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(s.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(s.timeoutMs));
    // CURLUSESSL_ALL fails the transfer when the server does not offer STARTTLS, where
    // CURLUSESSL_TRY would go on in plain text.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, security == SmtpSecurity::Plain ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Upload::read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Without upload mode curl would not send a message but issue a command such as VRFY or HELP.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    // curl calls the debug function only in verbose mode; with onDebug set, the trace goes there
    // and not to stderr.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &lastReply);

    const CURLcode code = curl_easy_perform(curl);
    long response = 0;
    // The reply code must be read before the cleanup, which ends the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    password.fill('\0');

    r.serverCode = int(response);
    r.serverReply = lastReply;
    if (code == CURLE_OK) {
        r.ok = true;
        return r;
    }
    QString why = QString::fromUtf8(errbuf).trimmed();
    if (why.isEmpty())
        why = QString::fromUtf8(curl_easy_strerror(code));
    r.errorText = why;
    // Only a refusal (4xx or 5xx) explains the failure. After a time-out the last reply may still
    // be a 250 and would mislead.
    if (!lastReply.isEmpty() && !lastReply.startsWith(QLatin1Char('2')) && !lastReply.startsWith(QLatin1Char('3')))
        r.errorText += QStringLiteral(" (%1)").arg(lastReply);
    return r;
}

} // namespace zk::net
