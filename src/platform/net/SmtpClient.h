#pragma once
// Sends one e-mail message over SMTP with libcurl, for the e-mail composer.
// The connection is encrypted: implicit TLS (port 465, or when asked) or a
// STARTTLS that must succeed; the server's certificate and host name are
// always checked. Plain text is accepted only towards a loopback address and
// only when the caller allows it (the tests' own server).
//
// send() blocks the calling thread and never throws: failures (no
// connection, TLS, refused login, refused recipient, time-out) come back in
// SmtpResult with the server's last reply. The password is only handed to
// libcurl; it never appears in results, texts or logs.
//
// The message is built here as MIME: a text/plain part (ISO-8859-1 when the
// text fits it, UTF-8 otherwise) and one base64 part per attachment.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zk::net {

enum class SmtpSecurity { Automatic, ImplicitTls, StartTls, Plain };

struct SmtpSettings {
    QString host;
    int port = 465;
    QString user;
    QString password;
    SmtpSecurity security = SmtpSecurity::Automatic; // 465: implicit TLS; other ports: STARTTLS
    bool allowPlainOnLoopback = false;               // tests only
    QString caBundle;                                // empty: the system's certificate store
    int connectTimeoutMs = 20000;
    int timeoutMs = 180000;
};

struct MailAttachment {
    QString path;     // read when the message is built
    QString fileName; // empty: the file's own name
};

struct MailMessage {
    QString fromAddress;
    QString fromName;
    QStringList to;
    QStringList cc;
    QStringList bcc; // receive the message, are not shown in it
    QString subject;
    QString body;
    QList<MailAttachment> attachments;
    bool readReceipt = false; // Disposition-Notification-To: the sender
    QDateTime date;           // invalid: now
};

struct SmtpResult {
    bool ok = false;
    int serverCode = 0;  // last reply code of the server
    QString serverReply; // the server's last reply line (its reason on failure)
    QString errorText;   // what failed, for the user and the log (no secrets)
};

class SmtpClient {
public:
    SmtpClient();
    SmtpResult send(const SmtpSettings& settings, const MailMessage& message);

    // The MIME text that send() transmits; throws nothing (an attachment
    // that cannot be read is reported by send()).
    static QByteArray buildMessage(const MailMessage& message, QString* error = nullptr);
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool isLoopbackHost(const QString& host);

} // namespace zk::net
