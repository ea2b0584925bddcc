/*
 * Lets one copy per user folder run by combining a lock file with a local socket whose name both
 * copies derive from that folder. adquire() decides who is first, and only the holder of the lock
 * opens the socket. A later copy sends one text line through pedeFechamento(), and the holder
 * answers and emits a signal.
 */
#include "core/shell/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
const QByteArray kPedido = "FECHAR\n";
} // namespace

InstanciaUnica::InstanciaUnica(const QString& pastaUsuario, QObject* parent) : QObject(parent), m_pasta(pastaUsuario)
{
}

InstanciaUnica::~InstanciaUnica()
{
    // The socket closes before the lock is released, so a copy that then gets the lock does not
    // meet this server still listening.
    if (m_servidor)
        m_servidor->close();
    if (m_lock)
        m_lock->unlock();
}

QString InstanciaUnica::nomeServidor() const
{
    // A short name in the system's socket folder, unique per per-user folder.
    const QByteArray h = QCryptographicHash::hash(QDir(m_pasta).absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    // The name is always 27 characters: 7 for the prefix and 20 hex digits of the hash, however
    // long the folder path is.
    return QStringLiteral("zorvik-") + QString::fromLatin1(h.left(20));
}

bool InstanciaUnica::adquire()
{
    QDir().mkpath(m_pasta);
    m_lock = std::make_unique<QLockFile>(QDir(m_pasta).filePath(QStringLiteral("Zorvik.lock")));
    // With 0, age alone never makes the lock stale, so a copy that runs for hours keeps it.
    m_lock->setStaleLockTime(0);
    m_primeira = m_lock->tryLock(0);
    if (!m_primeira)
        return false;
    m_servidor = std::make_unique<QLocalServer>();
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed copy can block listen() on Unix. Removing it is done only
    // with the lock held, so it cannot belong to a live holder.
    QLocalServer::removeServer(nomeServidor());
    m_servidor->listen(nomeServidor());
    connect(m_servidor.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_servidor->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // A request that arrives in pieces waits here for its line end; the next readyRead
                // tries again.
                if (s->canReadLine() && s->readLine() == kPedido) {
                    // The answer is flushed before the signal, because a slot may end the program
                    // while the other copy is still waiting.
                    s->write("OK\n");
                    s->flush();
                    emit fechamentoPedido();
                }
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    return true;
}

bool InstanciaUnica::pedeFechamento(int esperaMs)
{
    QLocalSocket s;
    s.connectToServer(nomeServidor());
    // The wait applies to each of three steps, so the default 3000 ms can add up to 9000 ms.
    if (!s.waitForConnected(esperaMs))
        return false;
    s.write(kPedido);
    if (!s.waitForBytesWritten(esperaMs))
        return false;
    // True means that the request was acknowledged, not that the other copy has already ended.
    const bool ok = s.waitForReadyRead(esperaMs) && s.readLine().startsWith("OK");
    s.disconnectFromServer();
    return ok;
}
