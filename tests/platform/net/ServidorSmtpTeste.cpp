/*
 * Plays an SMTP server on a thread of its own, accepts one user and password, and keeps each
 * message it receives for the test to inspect. The constructor returns once run is listening.
 * Every connection has a Sessao whose state decides whether the next bytes are a command, a
 * credential or message data. Messages are stored raw under m_mutex; the MensagemSmtp methods
 * parse headers, text and attachments from them only when asked.
 */
#include "ServidorSmtpTeste.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWaitCondition>

#include <memory>

namespace zktest {

namespace {
// One condition for all servers of this class; the loop on m_pronto in the constructor tells whose
// start was signalled.
QWaitCondition g_prontoSmtp;

// State of one connection, shared by its lambdas. The two AuthLogin states follow each other:
// first the name, then the password.
struct Sessao {
    enum Estado { Comando, AuthPlain, AuthLoginUsuario, AuthLoginSenha, Dados } estado = Comando;
    QByteArray buffer;
    QString usuario;
    // The name given in AUTH LOGIN waits here for its password; usuario is set only after confere
    // accepts the pair.
    QString usuarioLogin;
    bool autenticado = false;
    MensagemSmtp atual;
};

// Parts of a multipart message: headers and decoded body of each.
struct Parte {
    QByteArray cabecalhos;
    QByteArray corpo;
};

// Splits at the first boundary declared in the message and decodes each body as base64, whatever
// encoding its headers name. A message without a quoted boundary yields no parts.
QList<Parte> partes(const QByteArray& dados)
{
    QList<Parte> out;
    const QRegularExpression re(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto m = re.match(QString::fromLatin1(dados));
    if (!m.hasMatch())
        return out;
    const QByteArray sep = "--" + m.captured(1).toLatin1();
    QByteArray texto = dados;
    qsizetype pos = texto.indexOf(sep + "\r\n");
    while (pos >= 0) {
        const qsizetype inicio = pos + sep.size() + 2;
        // The closing delimiter also starts with sep, so this finds the end of the last part too.
        // A part with no delimiter after it is left out.
        const qsizetype fim = texto.indexOf("\r\n" + sep, inicio);
        if (fim < 0)
            break;
        const QByteArray bloco = texto.mid(inicio, fim - inicio);
        const qsizetype meio = bloco.indexOf("\r\n\r\n");
        Parte p;
        p.cabecalhos = bloco.left(meio);
        p.corpo = QByteArray::fromBase64(bloco.mid(meio + 4));
        out << p;
        // fim + 2 is where the delimiter that ended this part begins, and it may open the next
        // one. The closing delimiter has "--" instead of a line break after sep, so it does not
        // match and the loop ends.
        pos = texto.indexOf(sep + "\r\n", fim + 2);
    }
    return out;
}

QString nomeDaParte(const Parte& p)
{
    const QRegularExpression re(QStringLiteral("filename=\"([^\"]+)\""));
    const auto m = re.match(QString::fromLatin1(p.cabecalhos));
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

QString MensagemSmtp::texto() const
{
    // The first text/plain part that is not an attachment is the message text. It is read as UTF-8
    // unless its headers say iso-8859-1.
    for (const Parte& p : partes(dados)) {
        if (!p.cabecalhos.contains("text/plain") || p.cabecalhos.contains("filename="))
            continue;
        if (p.cabecalhos.contains("iso-8859-1"))
            return QString::fromLatin1(p.corpo);
        return QString::fromUtf8(p.corpo);
    }
    return {};
}

QStringList MensagemSmtp::anexos() const
{
    QStringList out;
    for (const Parte& p : partes(dados))
        if (!nomeDaParte(p).isEmpty())
            out << nomeDaParte(p);
    return out;
}

QByteArray MensagemSmtp::anexo(const QString& nome) const
{
    // The first attachment of that name wins. An empty result can mean either no such attachment
    // or an empty one.
    for (const Parte& p : partes(dados))
        if (nomeDaParte(p) == nome)
            return p.corpo;
    return {};
}

QString MensagemSmtp::cabecalho(const QByteArray& nome) const
{
    const qsizetype fim = dados.indexOf("\r\n\r\n");
    for (const QByteArray& linha : dados.left(fim).split('\n')) {
        // The name must match in case and start the line; a value folded onto further lines gives
        // only its first line.
        if (!linha.startsWith(nome + ':'))
            continue;
        QString v = QString::fromUtf8(linha.mid(nome.size() + 1).trimmed());
        // Decodes the first base64 encoded word and keeps the text around it: "=?UTF-8?B?QW5h?= x"
        // becomes "Ana x".
        const QRegularExpression ew(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
        const auto m = ew.match(v);
        if (m.hasMatch())
            v.replace(m.capturedStart(), m.capturedLength(), QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())));
        return v;
    }
    return {};
}

ServidorSmtpTeste::ServidorSmtpTeste(const QString& usuario, const QString& senha)
    : m_usuario(usuario)
    , m_senha(senha)
{
    // Holding the mutex from before start until the wait keeps the signal from run from being
    // missed.
    QMutexLocker l(&m_inicio);
    start();
    while (!m_pronto)
        g_prontoSmtp.wait(&m_inicio);
}

ServidorSmtpTeste::~ServidorSmtpTeste()
{
    quit();
    wait();
}

QList<MensagemSmtp> ServidorSmtpTeste::mensagens() const
{
    QMutexLocker l(&m_mutex);
    return m_mensagens;
}

int ServidorSmtpTeste::logins() const
{
    // Counts attempts, refused ones included, because confere increments before it compares.
    QMutexLocker l(&m_mutex);
    return m_logins;
}

void ServidorSmtpTeste::run()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this, &servidor] {
        while (QTcpSocket* s = servidor.nextPendingConnection()) {
            auto sessao = std::make_shared<Sessao>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            s->write("220 teste ESMTP\r\n");
            // Ends each form of AUTH. The state returns to Comando whatever the outcome, so a
            // refused client can try again on the same connection.
            const auto confere = [this, s, sessao](const QString& u, const QString& p) {
                {
                    QMutexLocker l(&m_mutex);
                    ++m_logins;
                }
                sessao->estado = Sessao::Comando;
                if (u == m_usuario && p == m_senha) {
                    sessao->autenticado = true;
                    sessao->usuario = u;
                    s->write("235 2.7.0 Authentication successful\r\n");
                } else {
                    s->write("535 5.7.8 Username and Password not accepted\r\n");
                }
            };
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, sessao, confere] {
                sessao->buffer += s->readAll();
                // One read may hold several commands or only part of one. The loop consumes what
                // is complete and returns when the rest must wait for the next readyRead.
                while (true) {
                    if (sessao->estado == Sessao::Dados) {
                        const qsizetype fim = sessao->buffer.indexOf("\r\n.\r\n");
                        if (fim < 0)
                            return;
                        // Keeps the line break that ends the last line but drops the dot line: for
                        // "Oi\r\n.\r\n" fim is 2, so 4 bytes are kept and 7 leave the buffer.
                        QByteArray d = sessao->buffer.left(fim + 2);
                        sessao->buffer.remove(0, fim + 5);
                        // Undoes dot-stuffing: the sender doubles a dot that starts a line. The
                        // first line has no line break before it, so it needs its own check below.
                        d.replace("\r\n..", "\r\n.");
                        if (d.startsWith(".."))
                            d.remove(0, 1);
                        sessao->atual.dados = d;
                        sessao->atual.usuario = sessao->usuario;
                        {
                            // Stored before the 250 reply, so a client that has seen the reply can
                            // count on mensagens holding the message.
                            QMutexLocker l(&m_mutex);
                            m_mensagens.append(sessao->atual);
                        }
                        // The next message on this connection starts empty, while the login stays
                        // in sessao.
                        sessao->atual = {};
                        sessao->estado = Sessao::Comando;
                        s->write("250 2.0.0 OK queued\r\n");
                        continue;
                    }
                    const qsizetype nl = sessao->buffer.indexOf("\r\n");
                    if (nl < 0)
                        return;
                    const QByteArray linha = sessao->buffer.left(nl);
                    sessao->buffer.remove(0, nl + 2);
                    // The verb is upper-cased so that commands match in any case: "mail
                    // FROM:<ana>" gives "MAIL" and the argument "FROM:<ana>".
                    const QByteArray cmd = linha.left(linha.indexOf(' ') < 0 ? linha.size() : linha.indexOf(' ')).toUpper();
                    const QByteArray arg = linha.indexOf(' ') < 0 ? QByteArray() : linha.mid(linha.indexOf(' ') + 1).trimmed();
                    switch (sessao->estado) {
                    case Sessao::AuthPlain: {
                        // A PLAIN response is an authorisation identity, the user and the
                        // password, separated by NUL bytes, hence fields 1 and 2. Missing fields
                        // read as empty strings.
                        const QList<QByteArray> p = QByteArray::fromBase64(linha).split('\0');
                        confere(QString::fromUtf8(p.value(1)), QString::fromUtf8(p.value(2)));
                        // Continues the while loop, so a credential line is never parsed as a
                        // command.
                        continue;
                    }
                    case Sessao::AuthLoginUsuario:
                        sessao->usuarioLogin = QString::fromUtf8(QByteArray::fromBase64(linha));
                        sessao->estado = Sessao::AuthLoginSenha;
                        s->write("334 UGFzc3dvcmQ6\r\n");
                        continue;
                    case Sessao::AuthLoginSenha:
                        confere(sessao->usuarioLogin, QString::fromUtf8(QByteArray::fromBase64(linha)));
                        continue;
                    default:
                        break;
                    }
                    if (cmd == "EHLO" || cmd == "HELO") {
                        // A hyphen after the code announces another reply line; a space marks the
                        // last one.
                        s->write("250-teste\r\n250-AUTH PLAIN LOGIN\r\n250 SIZE 60000000\r\n");
                    } else if (cmd == "AUTH") {
                        const QList<QByteArray> a = arg.split(' ');
                        if (a.value(0).toUpper() == "PLAIN") {
                            // The client may send its credentials on the AUTH line itself;
                            // otherwise an empty challenge asks for them and the next line is read
                            // in state AuthPlain.
                            if (a.size() > 1) {
                                const QList<QByteArray> p = QByteArray::fromBase64(a.value(1)).split('\0');
                                confere(QString::fromUtf8(p.value(1)), QString::fromUtf8(p.value(2)));
                            } else {
                                sessao->estado = Sessao::AuthPlain;
                                s->write("334 \r\n");
                            }
                        } else if (a.value(0).toUpper() == "LOGIN") {
                            // A name on the AUTH line skips the step that asks for it and goes
                            // straight to the password.
                            if (a.size() > 1) {
                                sessao->usuarioLogin = QString::fromUtf8(QByteArray::fromBase64(a.value(1)));
                                sessao->estado = Sessao::AuthLoginSenha;
                                s->write("334 UGFzc3dvcmQ6\r\n");
                            } else {
                                sessao->estado = Sessao::AuthLoginUsuario;
                                s->write("334 VXNlcm5hbWU6\r\n");
                            }
                        } else {
                            s->write("504 5.5.4 Unrecognized authentication type\r\n");
                        }
                    } else if (cmd == "MAIL") {
                        if (!sessao->autenticado) {
                            s->write("530 5.7.0 Authentication required\r\n");
                        } else {
                            // Each MAIL starts a new envelope, so recipients of an unfinished
                            // message do not carry over.
                            sessao->atual = {};
                            // Takes what stands between the angle brackets: in "FROM:<ana> SIZE=9"
                            // they are at 5 and 9, so 3 characters from 6 give "ana".
                            sessao->atual.remetente = QString::fromUtf8(arg.mid(arg.indexOf('<') + 1, arg.indexOf('>') - arg.indexOf('<') - 1));
                            s->write("250 2.1.0 OK\r\n");
                        }
                    } else if (cmd == "RCPT") {
                        sessao->atual.destinatarios << QString::fromUtf8(arg.mid(arg.indexOf('<') + 1, arg.indexOf('>') - arg.indexOf('<') - 1));
                        s->write("250 2.1.5 OK\r\n");
                    } else if (cmd == "DATA") {
                        // The next pass of the loop reads message data, including bytes that
                        // already arrived with this command.
                        sessao->estado = Sessao::Dados;
                        s->write("354 Go ahead\r\n");
                    } else if (cmd == "RSET" || cmd == "NOOP") {
                        s->write("250 2.0.0 OK\r\n");
                    } else if (cmd == "QUIT") {
                        s->write("221 2.0.0 Bye\r\n");
                        s->disconnectFromHost();
                        return;
                    } else {
                        s->write("502 5.5.1 Unrecognized command\r\n");
                    }
                }
            });
        }
    });
    {
        // The port is set under the lock before m_pronto, so it is known once the constructor
        // returns.
        QMutexLocker l(&m_inicio);
        m_porta = servidor.serverPort();
        m_pronto = true;
        g_prontoSmtp.wakeAll();
    }
    exec();
}

} // namespace zktest
