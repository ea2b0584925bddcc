#include "platform/os/InstanciaUnica.h"

#include "platform/os/Folders.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kPedido = "FECHAR\n";
} // namespace

InstanciaUnica::InstanciaUnica(const QString& pastaUsuario, QObject* parent)
    : QObject(parent)
    , m_pasta(pastaUsuario)
{
}

InstanciaUnica::~InstanciaUnica()
{
    if (m_servidor)
        m_servidor->close();
    if (m_lock)
        m_lock->unlock();
}

bool InstanciaUnica::mesmoUsuario(qintptr descritor)
{
    struct ucred cred { };
    socklen_t tamanho = sizeof cred;
    if (descritor < 0 || ::getsockopt(int(descritor), SOL_SOCKET, SO_PEERCRED, &cred, &tamanho) != 0
        || tamanho != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
}

QStringList InstanciaUnica::locaisServidor() const
{
    QStringList locais;
    // The runtime folder only when it is what it should be: ours and closed
    // to everyone else.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && zk::os::isPrivateFolder(runtime)) {
        // One name per per-user folder, so each folder has its own copy.
        const QByteArray h
            = QCryptographicHash::hash(QDir(m_pasta).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex();
        locais << QDir(runtime).filePath(QStringLiteral("zorvik-") + QString::fromLatin1(h.left(20)));
    }
    locais << QDir(m_pasta).absoluteFilePath(QStringLiteral("Zorvik.socket"));
    return locais;
}

QString InstanciaUnica::nomeServidor() const
{
    return escutando() ? m_servidor->fullServerName() : QString();
}

bool InstanciaUnica::escutando() const
{
    return m_servidor && m_servidor->isListening();
}

bool InstanciaUnica::adquire()
{
    if (!trava())
        return false;
    escuta();
    return true;
}

bool InstanciaUnica::trava()
{
    zk::os::createPrivateFolder(m_pasta);
    m_lock = std::make_unique<QLockFile>(QDir(m_pasta).filePath(QStringLiteral("Zorvik.lock")));
    m_lock->setStaleLockTime(0);
    m_primeira = m_lock->tryLock(0);
    return m_primeira;
}

void InstanciaUnica::escuta()
{
    if (!m_primeira || m_servidor)
        return;
    m_servidor = std::make_unique<QLocalServer>();
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    QStringList falhas;
    for (const QString& local : locaisServidor()) {
        // We hold the lock, so a socket left there is a dead copy's.
        QLocalServer::removeServer(local);
        if (m_servidor->listen(local))
            break;
        falhas << local + QStringLiteral(": ") + m_servidor->errorString();
    }
    if (!m_servidor->isListening()) {
        qWarning().noquote() << "single instance: not listening, a second copy cannot ask this one to close:"
                             << falhas.join(QStringLiteral("; "));
        return;
    }
    connect(m_servidor.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_servidor->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (!mesmoUsuario(s->socketDescriptor())) {
                // Someone else's process: no answer, no request taken.
                s->abort();
                s->deleteLater();
                continue;
            }
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->canReadLine() && s->readLine() == kPedido) {
                    s->write("OK\n");
                    s->flush();
                    emit fechamentoPedido();
                }
            });
        }
    });
}

bool InstanciaUnica::pedeFechamento(int esperaMs)
{
    for (const QString& local : locaisServidor()) {
        QLocalSocket s;
        s.connectToServer(local);
        if (!s.waitForConnected(esperaMs))
            continue;
        // Only the user's own copy is asked, and only its answer counts.
        if (!mesmoUsuario(s.socketDescriptor()))
            continue;
        s.write(kPedido);
        if (!s.waitForBytesWritten(esperaMs))
            return false;
        const bool ok = s.waitForReadyRead(esperaMs) && s.readLine().startsWith("OK");
        s.disconnectFromServer();
        return ok;
    }
    return false;
}
