/*
 * Serves canned HTTP or HTTPS answers from a thread of its own. The constructor starts the thread
 * and blocks until run has a listening port; from then on the sockets, the parser and the test's
 * handler all run in that thread's event loop. Bytes gather in a buffer per connection until
 * analisa finds a whole request, which is recorded under m_mutex, handed to the handler and
 * answered, after which the connection closes.
 */
#include "ServidorHttpTeste.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWaitCondition>

namespace zktest {

namespace {
// Shared by all servers of this class, so a wake-up may be meant for another one; each constructor
// rechecks its own m_pronto.
QWaitCondition g_pronto;

// Accepted connections start TLS as the server side when a certificate is set.
class Servidor : public QTcpServer {
public:
    Servidor(const QByteArray& certificado, const QByteArray& chave) : m_certificado(certificado), m_chave(chave) {}

protected:
    void incomingConnection(qintptr descritor) override
    {
        if (m_certificado.isEmpty()) {
            QTcpServer::incomingConnection(descritor);
            return;
        }
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descritor)) {
            delete s;
            return;
        }
        s->setLocalCertificate(QSslCertificate(m_certificado, QSsl::Pem));
        s->setPrivateKey(QSslKey(m_chave, QSsl::Ec, QSsl::Pem));
        s->startServerEncryption();
        // The handshake has only begun here. The socket can be queued at once because readyRead
        // comes later, with the decrypted bytes.
        addPendingConnection(s);
    }

private:
    QByteArray m_certificado;
    QByteArray m_chave;
};

// Parses a complete request out of the buffer; false while more is needed.
bool analisa(const QByteArray& buf, PedidoHttp& p)
{
    const int fim = buf.indexOf("\r\n\r\n");
    if (fim < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed removes.
    const QList<QByteArray> linhas = buf.left(fim).split('\n');
    const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
    p.metodo = primeira.value(0);
    p.caminho = primeira.value(1);
    p.cabecalhos.clear();
    qsizetype tamanho = 0;
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray l = linhas[i].trimmed();
        const int c = l.indexOf(':');
        if (c <= 0)
            continue;
        p.cabecalhos.append({l.left(c).trimmed(), l.mid(c + 1).trimmed()});
        if (l.left(c).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0)
            tamanho = l.mid(c + 1).trimmed().toLongLong();
    }
    // The blank line takes 4 bytes: with fim at 60 and a Content-Length of 7, the request is
    // complete at 71 bytes. Without that header the body counts as empty.
    if (buf.size() < fim + 4 + tamanho)
        return false;
    p.corpo = buf.mid(fim + 4, tamanho);
    return true;
}

QByteArray razao(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
} // namespace

QByteArray PedidoHttp::cabecalho(const QByteArray& nome) const
{
    // Header names compare without regard to case; the first match wins, and a missing header
    // gives an empty array.
    for (const auto& c : cabecalhos)
        if (c.first.compare(nome, Qt::CaseInsensitive) == 0)
            return c.second;
    return {};
}

ServidorHttpTeste::ServidorHttpTeste(Tratador tratador) : ServidorHttpTeste(std::move(tratador), {}, {})
{
}

ServidorHttpTeste::ServidorHttpTeste(Tratador tratador, QByteArray certificadoPem, QByteArray chavePem)
    : m_tratador(std::move(tratador)), m_certificado(std::move(certificadoPem)), m_chave(std::move(chavePem))
{
    // Locked before start, so run cannot set m_pronto and signal between the check and the wait.
    // wait releases the mutex while it sleeps, which lets run get in.
    QMutexLocker l(&m_inicio);
    start();
    while (!m_pronto)
        g_pronto.wait(&m_inicio);
}

ServidorHttpTeste::~ServidorHttpTeste()
{
    // The thread must have ended before the members go, since run and its lambdas use them through
    // this.
    quit();
    wait();
}

QString ServidorHttpTeste::base() const
{
    return (m_certificado.isEmpty() ? QStringLiteral("http://127.0.0.1:%1/") : QStringLiteral("https://127.0.0.1:%1/"))
        .arg(m_porta);
}

QList<PedidoHttp> ServidorHttpTeste::pedidos() const
{
    QMutexLocker l(&m_mutex);
    return m_pedidos;
}

void ServidorHttpTeste::run()
{
    // Created inside run so that the listener and its sockets belong to this thread and get their
    // events from exec below.
    Servidor servidor(m_certificado, m_chave);
    servidor.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this, &servidor] {
        while (QTcpSocket* s = servidor.nextPendingConnection()) {
            // The buffer outlives this lambda and is freed with its socket.
            auto* buf = new QByteArray;
            QObject::connect(s, &QObject::destroyed, [buf] { delete buf; });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
                // A request may come in several reads; the whole buffer is parsed again after each
                // one until it is complete.
                buf->append(s->readAll());
                PedidoHttp p;
                if (!analisa(*buf, p))
                    return;
                buf->clear();
                {
                    // Recorded before the handler runs, so pedidos also shows requests that get no
                    // answer. The lock ends before the call, so a handler may itself call pedidos.
                    QMutexLocker l(&m_mutex);
                    m_pedidos.append(p);
                }
                const RespostaHttp r = m_tratador(p);
                if (r.semResposta)
                    return;
                QByteArray extras;
                for (const auto& c : r.cabecalhos)
                    extras += c.first + ": " + c.second + "\r\n";
                const QByteArray texto = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + razao(r.status)
                                         + "\r\n" + extras + "Content-Type: " + r.tipo + "\r\nContent-Length: "
                                         + QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n"
                                         + r.corpo;
                // With the socket as context, the timer's call is dropped if the client leaves and
                // the socket is deleted during the delay.
                QTimer::singleShot(r.atrasoMs, s, [s, texto] {
                    s->write(texto);
                    s->disconnectFromHost();
                });
            });
        }
    });
    {
        QMutexLocker l(&m_inicio);
        m_porta = servidor.serverPort();
        m_pronto = true;
        g_pronto.wakeAll();
    }
    exec();
}

} // namespace zktest
