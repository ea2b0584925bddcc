#pragma once
// A small SMTP server on 127.0.0.1 for the tests of the e-mail sender: EHLO,
// AUTH PLAIN and LOGIN against one user and password, MAIL, RCPT, DATA,
// RSET, NOOP and QUIT, without TLS. It runs on its own thread (the client
// blocks the test's thread) and keeps every accepted message.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

namespace zktest {

struct MensagemSmtp {
    QString usuario;   // who logged in
    QString remetente; // MAIL FROM
    QStringList destinatarios;
    QByteArray dados;  // the message as sent (dots unstuffed)

    // Decoded body of the first text/plain part, and the attachments' file names.
    QString texto() const;
    QStringList anexos() const;
    QByteArray anexo(const QString& nome) const;
    QString cabecalho(const QByteArray& nome) const; // decoded when RFC 2047
};

class ServidorSmtpTeste : public QThread {
public:
    ServidorSmtpTeste(const QString& usuario, const QString& senha);
    ~ServidorSmtpTeste() override;

    quint16 porta() const { return m_porta; }
    QList<MensagemSmtp> mensagens() const;
    int logins() const; // AUTH attempts

protected:
    void run() override;

private:
    QString m_usuario;
    QString m_senha;
    quint16 m_porta = 0;
    mutable QMutex m_mutex;
    QList<MensagemSmtp> m_mensagens;
    int m_logins = 0;
    QMutex m_inicio;
    bool m_pronto = false;
};

} // namespace zktest
